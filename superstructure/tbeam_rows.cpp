// The columns of the T-beam layout row, declared once.
#include "superstructure/tbeam_rows.h"

// Pairs each column name with the row member holding its value, while the query below selects a
// span's row by the first of these columns.
std::span<const rows::Column<TBeamLayoutRow>> TBeamLayoutRow::Columns() {
    using R = TBeamLayoutRow;
    // Static because the returned span only points at this array, which must outlive the call.
    static const rows::Column<R> columns[] = {
        {"TBeamInWhichSpan", &R::TBeamInWhichSpan},
        {"TBeamsEverySpan", &R::TBeamsEverySpan, rows::kCount},
        {"TransverseDist", &R::TransverseDist, rows::kScaled},
        {"TransverseSlope", &R::TransverseSlope},
        {"InsideTBeamType", &R::InsideTBeamType},
        {"OutsideTBeamType", &R::OutsideTBeamType},
    };
    return columns;
}

RowQuery TBeamLayoutRowOf(int span) { return RowQuery::Where(TBeamLayoutRow::kTable, "TBeamInWhichSpan", span); }
