// The rows the layout plan's deck elements read beside the supports and the general row: the
// expansion joints ([伸缩缝信息表]) and the bridge centre with the crossing angle of the span
// division ([桥孔划分信息表]). Stakes are metres, angles degrees (90 square).
#pragma once
#include "project/project_rows.h"

struct ExpansionJointRow {
    static constexpr const char* kTable = "伸缩缝信息表";
    static std::span<const rows::Column<ExpansionJointRow>> Columns();
    double JointStake = 0;
};

struct BridgeCentreRow {
    static constexpr const char* kTable = "桥孔划分信息表";
    static std::span<const rows::Column<BridgeCentreRow>> Columns();
    double CenterStake = 0;
    double CrossAngle = 0;  // between the route and the crossed road or river
};
