// The ends and the deck of the bridge as rows: the cone slopes ([锥坡信息表], first row the start,
// second the end), the approach slabs ([桥头搭板信息表], likewise) and the crash barriers on the deck's
// edges ([防撞护栏信息表]); the deck pavement's row is the project's (project/general_rows.h).
#pragma once
#include "project/project_rows.h"

// The cone table is one the project fills by column position: its columns in schema order.
struct ConeSlopeRow {
    static constexpr const char* kTable = "锥坡信息表";
    static std::span<const rows::Column<ConeSlopeRow>> Columns();
    CString Position;
    double TopOffset = 0;        // the cone's top beyond the abutment stake, away from the bridge, m
    double ConeSlope = 0;        // the cone falls 1 in this; 0: no cone at this end
    double EmbankmentSlope = 0;  // the embankment's side slope, 1 in this; 0: no slope lines
};

struct ApproachSlabRecord {
    static constexpr const char* kTable = "桥头搭板信息表";
    static std::span<const rows::Column<ApproachSlabRecord>> Columns();
    CString Position;
    short DivideNum = 0;       // strips of the slab in the plan
    double StartStake = 0;     // m; the slab runs towards increasing stake
    double Length = 0;         // along the route, cm
    double StartWidth = 0;     // cm
    double EndWidth = 0;       // cm
    double StartAngle = 0;     // of the edges to the route, degrees
    double EndAngle = 0;
    double CenterHeight = 0;   // thickness in the middle, cm
    double EndHeight = 0;      // thickness at both ends, cm
    double StartBotWidth1 = 0; // at the start: the bottom at the end thickness, then the slope to the middle, cm
    double StartBotWidth2 = 0;
    double EndBotWidth1 = 0;   // the same at the far end, cm
    double EndBotWidth2 = 0;
};

struct GuardRailRow {
    static constexpr const char* kTable = "防撞护栏信息表";
    static std::span<const rows::Column<GuardRailRow>> Columns();
    CString FenceType;  // "组合式护栏" or "实体式护栏"
};
