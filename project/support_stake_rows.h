// The rows that stand at the supports' stakes and move with them: the expansion joints
// ([伸缩缝信息表], each at a support's PierAbutStake) and the approach slabs ([桥头搭板信息表], first
// row the start, second the end: the start slab runs up to the first abutment, the end slab on from
// the last). The layout draws them; a remedy that moves supports names them. Stakes are metres.
#pragma once
#include "project/project_rows.h"

struct ExpansionJointRow {
    static constexpr const char* kTable = "伸缩缝信息表";
    static std::span<const rows::Column<ExpansionJointRow>> Columns();
    double JointStake = 0;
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
