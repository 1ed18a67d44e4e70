// The ends and the deck of the bridge as rows: the cone slopes ([锥坡信息表], first row the start,
// second the end) and the crash barriers on the deck's edges ([防撞护栏信息表]); the approach slabs' row
// is the project's (project/support_stake_rows.h), as the deck pavement's is (project/general_rows.h).
#pragma once
#include "project/project_rows.h"
#include "project/support_stake_rows.h"

// The cone table is one the project fills by column position: its columns in schema order.
struct ConeSlopeRow {
    static constexpr const char* kTable = "锥坡信息表";
    static std::span<const rows::Column<ConeSlopeRow>> Columns();
    CString Position;
    double TopOffset = 0;        // the cone's top beyond the abutment stake, away from the bridge, m
    double ConeSlope = 0;        // the cone falls 1 in this; 0: no cone at this end
    double EmbankmentSlope = 0;  // the embankment's side slope, 1 in this; 0: no slope lines
};

struct GuardRailRow {
    static constexpr const char* kTable = "防撞护栏信息表";
    static std::span<const rows::Column<GuardRailRow>> Columns();
    CString FenceType;  // "组合式护栏" or "实体式护栏"
};
