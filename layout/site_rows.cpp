// The columns of the site rows, declared once.
#include "layout/site_rows.h"

using rows::kRequired;

std::span<const rows::Column<BoreholeRow>> BoreholeRow::Columns() {
    using R = BoreholeRow;
    // Static because the returned span only points at the array; a plain local one would be gone
    // on return. The same holds for the three arrays below.
    static const rows::Column<R> columns[] = {
        {"DrillNumber", &R::DrillNumber}, {"DrillStake", &R::DrillStake, kRequired}, {"StratumNum", &R::StratumNum}};
    return columns;
}

std::span<const rows::Column<StratumRow>> StratumRow::Columns() {
    using R = StratumRow;
    static const rows::Column<R> columns[] = {
        {"DrillNumber", &R::DrillNumber}, {"StratumName", &R::StratumName}, {"StratumElev", &R::StratumElev, kRequired}};
    return columns;
}

std::span<const rows::Column<HydrologyRow>> HydrologyRow::Columns() {
    using R = HydrologyRow;
    // No column is marked required here, unlike in the other three tables. The fields start at 0
    // in the struct, so a 0 may also be a field never filled.
    static const rows::Column<R> columns[] = {
        {"SW", &R::SW}, {"LW", &R::LW}, {"HW", &R::HW}, {"BM", &R::BM}, {"HM", &R::HM},
        {"b", &R::b},   {"h", &R::h},   {"MainRouteStake", &R::MainRouteStake}};
    return columns;
}

std::span<const rows::Column<CrossingRoadRow>> CrossingRoadRow::Columns() {
    using R = CrossingRoadRow;
    // All three are marked required; this is the one row type here with no optional column.
    static const rows::Column<R> columns[] = {{"StartStake", &R::StartStake, kRequired},
                                              {"CrosswayWidth", &R::CrosswayWidth, kRequired},
                                              {"Pitch", &R::Pitch, kRequired}};
    return columns;
}
