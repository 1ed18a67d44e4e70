// The columns of the rows at the supports' stakes, declared once.
#include "project/support_stake_rows.h"

using rows::kRequired;

std::span<const rows::Column<ExpansionJointRow>> ExpansionJointRow::Columns() {
    using R = ExpansionJointRow;
    static const rows::Column<R> columns[] = {{"JointStake", &R::JointStake, kRequired}};
    return columns;
}

std::span<const rows::Column<ApproachSlabRecord>> ApproachSlabRecord::Columns() {
    using R = ApproachSlabRecord;
    static const rows::Column<R> columns[] = {
        {"Position", &R::Position},
        {"DivideNum", &R::DivideNum, kRequired},
        {"StartStake", &R::StartStake, kRequired},
        {"Length", &R::Length, kRequired},
        {"StartWidth", &R::StartWidth, kRequired},
        {"EndWidth", &R::EndWidth, kRequired},
        {"StartAngle", &R::StartAngle, kRequired},
        {"EndAngle", &R::EndAngle, kRequired},
        {"CenterHeight", &R::CenterHeight, kRequired},
        {"EndHeight", &R::EndHeight, kRequired},
        {"StartBotWidth1", &R::StartBotWidth1, kRequired},
        {"StartBotWidth2", &R::StartBotWidth2, kRequired},
        {"EndBotWidth1", &R::EndBotWidth1, kRequired},
        {"EndBotWidth2", &R::EndBotWidth2, kRequired},
    };
    return columns;
}
