// The route's project tables as declared rows: the horizontal alignment [平曲线资料表], the vertical
// curves [竖曲线资料表], the subgrade design table [路基设计表], the ground line [地形资料表], and the deck
// crossfall sections [桥面横坡资料表]. Columns are
// declared in the schema's order (resources/project/schema.sql), which the crossfall sections are
// read by. The route computes with every number of these tables, so each is Required: a null or a
// text fails the read with a message naming the table and the column, never a 0 taken for a stake.
#pragma once
#include <optional>
#include "project/project_rows.h"
#include "project/vocabulary.h"

// One row of [平曲线资料表]. Radii of 0 are infinite; angles are survey azimuths, measured from the
// survey X axis towards the survey Y axis, which lies 90° clockwise from X in the plan.
struct RouteElement {
    static constexpr const char* kTable = "平曲线资料表";
    static std::span<const rows::Column<RouteElement>> Columns();
    double StartPointStake = 0.0;
    double StartPointRadii = 0.0;
    double StartPointAngle = 0.0;
    double A_Value = 0.0;
    double CurveLength = 0.0;
    double EndPointRadii = 0.0;
    double EndPointAngle = 0.0;
    double StartPointX = 0.0;
    double StartPointY = 0.0;
    double EndPointX = 0.0;
    double EndPointY = 0.0;
    CString CurveDirect;  // "左偏" or "右偏"
    CString CurveType;    // "直线", "圆曲线" or "缓和曲线"
};

// A grade-change point of the vertical profile, in stake order.
struct TurnPointRow {
    static constexpr const char* kTable = "竖曲线资料表";
    static std::span<const rows::Column<TurnPointRow>> Columns();
    double TurnPointStake = 0.0;
    double TurnPointElev = 0.0;
    double TurnPointRadii = 0.0;
};

// A cross-section of the subgrade design table: the distances and elevations of its edge points.
struct SubgradeRow {
    static constexpr const char* kTable = "路基设计表";
    static std::span<const rows::Column<SubgradeRow>> Columns();
    double CenterStake = 0.0;
    double Dist1 = 0.0;
    double Dist2 = 0.0;
    double Dist5 = 0.0;
    double Dist6 = 0.0;
    double Elev1 = 0.0;
    double Elev2 = 0.0;
    double Elev5 = 0.0;
    double Elev6 = 0.0;
};

// A point of the ground line along the route.
struct GroundPointRow {
    static constexpr const char* kTable = "地形资料表";
    static std::span<const rows::Column<GroundPointRow>> Columns();
    double Stake = 0.0;
    double Elevation = 0.0;
};

// A section of constant deck crossfall, percent, positive when the left is low.
struct CrossfallSectionRow {
    static constexpr const char* kTable = "桥面横坡资料表";
    static std::span<const rows::Column<CrossfallSectionRow>> Columns();
    double StartStake = 0.0;
    double EndStake = 0.0;
    double LeftSlope = 0.0;
    double RightSlope = 0.0;
};

