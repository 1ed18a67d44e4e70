// The columns of the rows at the supports' stakes, declared once.
#include "project/support_stake_rows.h"

using rows::kRequired;

// The table is a function static, built on the first call and kept until the program ends, so the
// span handed out stays valid after the return.
std::span<const rows::Column<ExpansionJointRow>> ExpansionJointRow::Columns() {
    using R = ExpansionJointRow;
    static const rows::Column<R> columns[] = {{"JointStake", &R::JointStake, kRequired}};
    return columns;
}

std::span<const rows::Column<ApproachSlabRecord>> ApproachSlabRecord::Columns() {
    using R = ApproachSlabRecord;
    // Position is the one column without kRequired. Length, widths and thicknesses must be above
    // zero, the four bottom widths may be 0, and DivideNum, the stake and both angles carry
    // kRequired alone, with no bound on their value.
    static const rows::Column<R> columns[] = {
        {"Position", &R::Position},
        {"DivideNum", &R::DivideNum, kRequired},
        {"StartStake", &R::StartStake, kRequired},
        {"Length", &R::Length, kRequired | rows::kAboveZero},
        {"StartWidth", &R::StartWidth, kRequired | rows::kAboveZero},
        {"EndWidth", &R::EndWidth, kRequired | rows::kAboveZero},
        {"StartAngle", &R::StartAngle, kRequired},
        {"EndAngle", &R::EndAngle, kRequired},
        {"CenterHeight", &R::CenterHeight, kRequired | rows::kAboveZero},
        {"EndHeight", &R::EndHeight, kRequired | rows::kAboveZero},
        {"StartBotWidth1", &R::StartBotWidth1, kRequired | rows::kNotBelowZero},
        {"StartBotWidth2", &R::StartBotWidth2, kRequired | rows::kNotBelowZero},
        {"EndBotWidth1", &R::EndBotWidth1, kRequired | rows::kNotBelowZero},
        {"EndBotWidth2", &R::EndBotWidth2, kRequired | rows::kNotBelowZero},
    };
    return columns;
}
