// The columns of the route's tables, declared once.
#include "route/route_rows.h"

using rows::kRequired;

// Each entry ties a column name to its member, so the order follows this list and not the struct:
// CurveType comes second here and last in RouteElement. The two text columns are the ones without
// kRequired.
std::span<const rows::Column<RouteElement>> RouteElement::Columns() {
    using R = RouteElement;
    // Static because the returned span only points at the array; a plain local would be gone once
    // the call returns.
    static const rows::Column<R> columns[] = {
        {"StartPointStake", &R::StartPointStake, kRequired},
        {"CurveType", &R::CurveType},
        {"CurveDirect", &R::CurveDirect},
        {"StartPointRadii", &R::StartPointRadii, kRequired},
        {"EndPointRadii", &R::EndPointRadii, kRequired},
        {"A_Value", &R::A_Value, kRequired},
        {"CurveLength", &R::CurveLength, kRequired},
        {"StartPointAngle", &R::StartPointAngle, kRequired},
        {"EndPointAngle", &R::EndPointAngle, kRequired},
        {"StartPointX", &R::StartPointX, kRequired},
        {"StartPointY", &R::StartPointY, kRequired},
        {"EndPointX", &R::EndPointX, kRequired},
        {"EndPointY", &R::EndPointY, kRequired},
    };
    // The span takes its length from the array, 13 here, so a column added above needs no count
    // changed.
    return columns;
}

std::span<const rows::Column<TurnPointRow>> TurnPointRow::Columns() {
    using R = TurnPointRow;
    static const rows::Column<R> columns[] = {
        {"TurnPointStake", &R::TurnPointStake, kRequired},
        {"TurnPointElev", &R::TurnPointElev, kRequired},
        {"TurnPointRadii", &R::TurnPointRadii, kRequired},
    };
    return columns;
}

// The entries run left to right, then down: the stake, the four distances, then the four
// elevations.
std::span<const rows::Column<SubgradeRow>> SubgradeRow::Columns() {
    using R = SubgradeRow;
    static const rows::Column<R> columns[] = {
        {"CenterStake", &R::CenterStake, kRequired}, {"Dist1", &R::Dist1, kRequired},
        {"Dist2", &R::Dist2, kRequired},             {"Dist5", &R::Dist5, kRequired},
        {"Dist6", &R::Dist6, kRequired},             {"Elev1", &R::Elev1, kRequired},
        {"Elev2", &R::Elev2, kRequired},             {"Elev5", &R::Elev5, kRequired},
        {"Elev6", &R::Elev6, kRequired},
    };
    return columns;
}

std::span<const rows::Column<GroundPointRow>> GroundPointRow::Columns() {
    using R = GroundPointRow;
    static const rows::Column<R> columns[] = {
        {"Stake", &R::Stake, kRequired},
        {"Elevation", &R::Elevation, kRequired},
    };
    return columns;
}

// All four members are doubles, so two exchanged lines would still compile; where columns are
// taken by position, left and right slopes would then trade places unnoticed.
std::span<const rows::Column<CrossfallSectionRow>> CrossfallSectionRow::Columns() {
    using R = CrossfallSectionRow;
    static const rows::Column<R> columns[] = {
        {"StartStake", &R::StartStake, kRequired},
        {"EndStake", &R::EndStake, kRequired},
        {"LeftSlope", &R::LeftSlope, kRequired},
        {"RightSlope", &R::RightSlope, kRequired},
    };
    return columns;
}
