// The columns of the plan's rows, declared once.
#include "layout/plan_rows.h"

using rows::kRequired;

std::span<const rows::Column<ExpansionJointRow>> ExpansionJointRow::Columns() {
    using R = ExpansionJointRow;
    static const rows::Column<R> columns[] = {{"JointStake", &R::JointStake, kRequired}};
    return columns;
}

