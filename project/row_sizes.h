// The sizes of a row no member has below 0 (its lengths, counts and spacings, the columns its row
// type declares rows::kNotBelowZero), or at 0 (rows::kAboveZero), and the first of them a row holds
// out of its bound, which every drawing that reads such a row refuses in the one form of a bad value
// (project/refusals.h, BadValueText).
#pragma once
#include <optional>

#include "project/project_rows.h"

// A length, count or spacing of a row: its field (the column, with its meaning where the column is a
// code: "r1（第一区间距）") and its value. No member has one below 0, whatever else it allows.
struct RowSize {
    // A count (short, int) or a size, as the row holds it.
    template <class Number>
    RowSize(const char* field, Number value) : field(field), value(static_cast<double>(value)) {}
    const char* field;
    double value;
};
// The first of a row's sizes below 0, in the order its columns are declared, none where each is 0 or
// more: the sizes are the columns its row type declares rows::kNotBelowZero, and the size found is
// named by its label (rows::Column::label). Every check sweeps its table's lengths, counts and spacings
// first and refuses the first one below 0 in the one form, `bad(size->field, size->value, kNotBelowZeroWhy)`.
template <class Row>
std::optional<RowSize> FirstNegative(const Row& row) {
    for (const rows::Column<Row>& column : Row::Columns())
        if (column.flags & rows::kNotBelowZero)
            if (const std::optional<double> value = column.number(column, row); value && *value < 0)
                return RowSize{column.label, *value};
    return std::nullopt;
}
inline constexpr const char* kNotBelowZeroWhy = "不能小于0";
// The first of a row's sizes no member has at 0 or below, in the order its columns are declared, not
// above 0, none where each is above 0: the columns its row type declares rows::kAboveZero, named by
// their labels. A check refuses it in the one form, `bad(size->field, size->value, kAboveZeroWhy)`.
template <class Row>
std::optional<RowSize> FirstNotAbove(const Row& row) {
    for (const rows::Column<Row>& column : Row::Columns())
        if (column.flags & rows::kAboveZero)
            if (const std::optional<double> value = column.number(column, row); value && !(*value > 0))
                return RowSize{column.label, *value};
    return std::nullopt;
}
inline constexpr const char* kAboveZeroWhy = "须大于0";
