// The columns of the hollow-slab layout row, declared once.
#include "superstructure/slab_rows.h"

// Binds the layout row's fields to their database column names in one static table, with
// TransverseDist alone marked as scaled, and builds the query that selects a row by its span
// number.
std::span<const rows::Column<SlabLayoutRow>> SlabLayoutRow::Columns() {
    using R = SlabLayoutRow;
    static const rows::Column<R> columns[] = {
        {"SlabInWhichSpan", &R::SlabInWhichSpan},
        {"SlabsEverySpan", &R::SlabsEverySpan},
        {"TransverseDist", &R::TransverseDist, rows::kScaled},
        {"TransverseSlope", &R::TransverseSlope},
        {"InsideSlabType", &R::InsideSlabType},
        {"OutsideSlabType", &R::OutsideSlabType},
    };
    return columns;
}

RowQuery SlabLayoutRowOf(int span) { return RowQuery::Where(SlabLayoutRow::kTable, "SlabInWhichSpan", span); }
