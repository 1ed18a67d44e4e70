// The columns of the span rows, declared once.
#include "layout/span_rows.h"

#include <algorithm>

#include "platform/ed/print.h"

using rows::kRequired;

// The order matters beyond the drawing: ReadSupportsOnce compares neighbouring rows only, so equal
// numbers must come together.
RowQuery SupportsInOrder() {
    return RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"});
}

RowQuery SpanDivisionWith(const char* column) { return RowQuery::All().Requiring({column}); }

RowQuery SpanLengths() { return RowQuery::All().Requiring({"SpanLength"}); }

RowRead ReadSupportsOnce(CDaoDatabase* db, std::vector<SubstructureRow>* supports) {
    const RowRead read = ReadAllRows(db, *supports, SupportsInOrder());
    if (!read) return read;
    std::vector<SubstructureRow> once;
    for (std::size_t i = 0; i < supports->size();) {
        // Rows i to j - 1 share one number. With numbers 0, 1, 1, 2 and i = 1, j stops at 3: two
        // rows are reported, the first is kept and the walk goes on at 3.
        std::size_t j = i + 1;
        while (j < supports->size() && (*supports)[j].PierAbutNum == (*supports)[i].PierAbutNum) ++j;
        if (j - i > 1)
            acutPrintf("\n%s中%d号墩台有%zu行数据，只用第一行。", SubstructureRow::kTable, (*supports)[i].PierAbutNum, j - i);
        once.push_back((*supports)[i]);
        i = j;
    }
    *supports = std::move(once);
    return read;
}

// The rows must ascend by number, since back() is taken as the highest and k never steps back.
std::vector<int> SayMissingSupports(const std::vector<SubstructureRow>& supports, int spanCount, const char* notDrawn) {
    // Supports count from 0, so n spans end at support n. Rows 0, 1, 3 with 4 spans give last = 4,
    // and 2 and 4 are missing.
    const int last = std::max(supports.empty() ? 0 : static_cast<int>(supports.back().PierAbutNum), spanCount);
    std::vector<int> missing;
    std::size_t k = 0;
    for (int number = 0; number <= last; ++number) {
        while (k < supports.size() && supports[k].PierAbutNum < number) ++k;
        if (k < supports.size() && supports[k].PierAbutNum == number) continue;
        missing.push_back(number);
        acutPrintf("\n%s中没有%d号墩台的数据，%s。", SubstructureRow::kTable, number, notDrawn);
    }
    return missing;
}
