// The columns of the span rows, declared once.
#include "layout/span_rows.h"

using rows::kRequired;

RowQuery SupportsInOrder() {
    return RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"});
}

std::span<const rows::Column<SpanDivisionRow>> SpanDivisionRow::Columns() {
    using R = SpanDivisionRow;
    static const rows::Column<R> columns[] = {{"CenterStake", &R::CenterStake, kRequired},
                                              {"CrossAngle", &R::CrossAngle},
                                              {"StartStake", &R::StartStake}};
    return columns;
}

RowQuery SpanDivisionWith(const char* column) { return RowQuery::All().Requiring({column}); }

RowQuery SpanLengths() { return RowQuery::All().Requiring({"SpanLength"}); }
