// The columns of the bridge-end rows, declared once.
#include "layout/bridge_end_rows.h"

using rows::kRequired;

// Position alone goes without kRequired; the three figures the cone geometry is worked from carry
// it.
std::span<const rows::Column<ConeSlopeRow>> ConeSlopeRow::Columns() {
    using R = ConeSlopeRow;
    // Static because the returned span only refers to this array and would dangle if the array
    // were an ordinary local.
    static const rows::Column<R> columns[] = {{"Position", &R::Position},
                                              {"TopOffset", &R::TopOffset, kRequired},
                                              {"ConeSlope", &R::ConeSlope, kRequired},
                                              {"EmbankmentSlope", &R::EmbankmentSlope, kRequired}};
    return columns;
}

std::span<const rows::Column<GuardRailRow>> GuardRailRow::Columns() {
    // Static for the same reason as the cone columns.
    static const rows::Column<GuardRailRow> columns[] = {{"FenceType", &GuardRailRow::FenceType}};
    return columns;
}
