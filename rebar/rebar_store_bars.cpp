// Bars to basis records and back; the store owns the layout, this only carries values across.
#include "rebar/rebar_store_bars.h"

#include <cstdlib>

namespace {

// The number texts the store hands out are its own copies, freed here.
RebarBar TakeBar(RebarBasisRecord& record) {
    RebarBar bar = BarFromBasisRecord(record);
    std::free(record.number);
    record.number = nullptr;
    return bar;
}

}  // namespace

RebarBar BarFromBasisRecord(const RebarBasisRecord& record) {
    RebarBar bar;
    bar.number = record.number ? record.number : "";
    bar.shape = record.detailStyle;
    bar.diameter = record.diameter;
    bar.kind = static_cast<RebarKind>(record.kind);
    bar.grade = record.grade;
    bar.count = record.count;
    bar.lengths = {record.length1, record.length2, record.length3};
    bar.startHook = record.startHook;
    bar.endHook = record.endHook;
    bar.lengthReduction = record.lengthReduction;
    return bar;
}

RebarBasisRecord BasisRecordOf(const RebarBar& bar) {
    RebarBasisRecord record;
    // The store only reads the number; it writes its own copy.
    record.number = const_cast<char*>(bar.number.c_str());
    record.diameter = bar.diameter;
    record.kind = static_cast<int>(bar.kind);
    record.grade = bar.grade;
    record.detailStyle = bar.shape;
    record.length1 = bar.lengths[0];
    record.length2 = bar.lengths[1];
    record.length3 = bar.lengths[2];
    record.count = bar.count;
    record.startHook = bar.startHook;
    record.endHook = bar.endHook;
    record.lengthReduction = bar.lengthReduction;
    return record;
}

std::optional<RebarBar> ReadRebarBar(const std::string& number, int* ordinal) {
    RebarBasisRecord record;
    if (!ReadRebarBasisRecord(number.c_str(), ordinal, &record)) return std::nullopt;
    return TakeBar(record);
}

void WriteRebarBar(int ordinal, const RebarBar& bar) {
    WriteRebarBasisRecord(ordinal, bar.number.c_str(), BasisRecordOf(bar));
}

std::vector<RebarBar> ReadAllRebarBars() {
    int count = 0;
    CountRebarBasisRecords(&count);
    std::vector<RebarBasisRecord> records(static_cast<std::size_t>(count > 0 ? count : 0));
    std::vector<RebarBar> bars;
    if (records.empty() || !ReadAllRebarBasisRecords(records.data())) return bars;
    bars.reserve(records.size());
    for (RebarBasisRecord& record : records) bars.push_back(TakeBar(record));
    return bars;
}

void RemoveRebarBar(const std::string& number) { RemoveRebarBasisRecord(number.c_str()); }

std::string HandleText(AcDbObjectId id) {
    char text[32] = "";
    id.handle().getIntoAsciiBuffer(text);
    return text;
}
