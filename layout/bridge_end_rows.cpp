// The columns of the bridge-end rows, declared once.
#include "layout/bridge_end_rows.h"

using rows::kRequired;

std::span<const rows::Column<ConeSlopeRow>> ConeSlopeRow::Columns() {
    using R = ConeSlopeRow;
    static const rows::Column<R> columns[] = {{"Position", &R::Position},
                                              {"TopOffset", &R::TopOffset, kRequired},
                                              {"ConeSlope", &R::ConeSlope, kRequired},
                                              {"EmbankmentSlope", &R::EmbankmentSlope, kRequired}};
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

std::span<const rows::Column<GuardRailRow>> GuardRailRow::Columns() {
    static const rows::Column<GuardRailRow> columns[] = {{"FenceType", &GuardRailRow::FenceType}};
    return columns;
}
