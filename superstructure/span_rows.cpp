// The columns of the span and pier rows, declared once.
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

std::span<const rows::Column<PierStakeRow>> PierStakeRow::Columns() {
    using R = PierStakeRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutNum", &R::PierAbutNum},
        {"PierAbutStake", &R::PierAbutStake, rows::kRequired},
    };
    return columns;
}

RowQuery SpanRowOf(int span) { return RowQuery::Where(SpanRow::kTable, "SpanNumber", span); }

RowQuery PierRowOf(int pier) { return RowQuery::Where(PierStakeRow::kTable, "PierAbutNum", pier); }
