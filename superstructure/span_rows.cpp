// The columns of the span rows, declared once, and the span and pier queries.
#include "superstructure/span_rows.h"

std::span<const rows::Column<SpanRow>> SpanRow::Columns() {
    using R = SpanRow;
    static const rows::Column<R> columns[] = {
        {"SpanNumber", &R::SpanNumber},
        {"StructureType", &R::StructureType},
        {"SpanLength", &R::SpanLength},
    };
    return columns;
}

RowQuery SpanRowOf(int span) { return RowQuery::Where(SpanRow::kTable, "SpanNumber", span); }

RowQuery PierRowOf(int pier) {
    return RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier).Requiring({"PierAbutStake"});
}
