// The columns of the plan's rows, declared once.
#include "layout/plan_rows.h"

using rows::kRequired;

std::span<const rows::Column<ExpansionJointRow>> ExpansionJointRow::Columns() {
    using R = ExpansionJointRow;
    static const rows::Column<R> columns[] = {{"JointStake", &R::JointStake, kRequired}};
    return columns;
}

std::span<const rows::Column<BridgeCentreRow>> BridgeCentreRow::Columns() {
    using R = BridgeCentreRow;
    static const rows::Column<R> columns[] = {{"CenterStake", &R::CenterStake, kRequired},
                                              {"CrossAngle", &R::CrossAngle, kRequired}};
    return columns;
}
