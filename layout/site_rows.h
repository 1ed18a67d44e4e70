// The site data of the project as rows: the boreholes ([钻孔资料表]) and their strata ([钻孔描述表]),
// the hydrology ([水文资料表]) and the road the bridge crosses ([被交道路信息表]); the ground profile
// along the route ([地形资料表]) is the route's GroundPointRow. Stakes and elevations are metres.
#pragma once
#include "route/route_rows.h"
#include "project/project_rows.h"

struct BoreholeRow {
    static constexpr const char* kTable = "钻孔资料表";
    static std::span<const rows::Column<BoreholeRow>> Columns();
    CString DrillNumber;
    double DrillStake = 0;
    short StratumNum = 0;  // how many strata the borehole describes
};

struct StratumRow {
    static constexpr const char* kTable = "钻孔描述表";
    static std::span<const rows::Column<StratumRow>> Columns();
    CString DrillNumber;
    CString StratumName;
    double StratumElev = 0;  // the stratum's lower boundary
};

struct HydrologyRow {
    static constexpr const char* kTable = "水文资料表";
    static std::span<const rows::Column<HydrologyRow>> Columns();
    double SW = 0;  // the two water levels
    double LW = 0;
    double HW = 0;  // the navigation frame: water level at its bottom, clear width and height,
    double BM = 0;  // the cut of each upper corner across and down, and the channel's stake
    double HM = 0;
    double b = 0;
    double h = 0;
    double MainRouteStake = 0;
};

struct CrossingRoadRow {
    static constexpr const char* kTable = "被交道路信息表";
    static std::span<const rows::Column<CrossingRoadRow>> Columns();
    double StartStake = 0;     // of the road's centre on the route, m
    double CrosswayWidth = 0;  // cm
    double Pitch = 0;          // degrees from the route's forward direction to the road, anticlockwise
};
