// The columns of the span rows, declared once.
#include "layout/span_rows.h"

using rows::kRequired;

RowQuery SupportsInOrder() {
    return RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"});
}

std::span<const rows::Column<SpanDivisionRow>> SpanDivisionRow::Columns() {
    using R = SpanDivisionRow;
    static const rows::Column<R> columns[] = {{"CenterStake", &R::CenterStake, kRequired},
                                              {"StartStake", &R::StartStake, kRequired}};
    return columns;
}

std::span<const rows::Column<SpanLengthRow>> SpanLengthRow::Columns() {
    using R = SpanLengthRow;
    static const rows::Column<R> columns[] = {{"SpanLength", &R::SpanLength, kRequired}};
    return columns;
}

std::span<const rows::Column<SpanStructureRow>> SpanStructureRow::Columns() {
    static const rows::Column<SpanStructureRow> columns[] = {{"StructureType", &SpanStructureRow::StructureType}};
    return columns;
}
