// The columns of the span rows, declared once.
#include "layout/span_rows.h"

using rows::kRequired;

RowQuery SupportsInOrder() {
    return RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"});
}

RowQuery SpanDivisionWith(const char* column) { return RowQuery::All().Requiring({column}); }

RowQuery SpanLengths() { return RowQuery::All().Requiring({"SpanLength"}); }
