// The layout stretch from the two abutments.
#include "layout/layout_stretch.h"

namespace {

double Reach(const SubstructureRow& abutment) { return abutment.BodyType == "U型桥台台身" ? 30.0 : 20.0; }

}  // namespace

// A U abutment at stake 100 and another type at 220 give 70 to 240.
LayoutStretch LayoutStretchOf(const SubstructureRow& first, const SubstructureRow& last) {
    return {first.PierAbutStake - Reach(first), last.PierAbutStake + Reach(last)};
}

RowRead ReadSupports(CDaoDatabase* db, std::vector<SubstructureRow>* supports) {
    RowRead read = ReadAllRows(db, *supports, SupportsInOrder());
    // An empty table becomes a failed read, so callers may take front() and back() once the result
    // tests true.
    if (read && supports->empty()) {
        read.status = RowStatus::NoRow;
        read.message.Format("%s中没有数据。", SubstructureRow::kTable);
    }
    return read;
}
