// The type-3 (stepped) pier cap's shape in its three views, from its values and the view's base
// point (the cap centre on the high part's top: P in plan, E in elevation, Q in the side view).
// Plan: a parallelogram whose ends run parallel to the route, the high part on the +y side, the
// ledge on the -y side. Elevation: the cap top along the crossfall about the centre, the ledge's top
// c4 - c5 lower. Side view: the high part on the left, the ledge on the right, y = 0 at the high
// part's top.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/caps/cap_values.h"

struct PierCap3Plan {
    std::array<AcGePoint3d, 4> outline;  // +x+y, -x+y, -x-y, +x-y
    std::array<AcGePoint3d, 2> step;     // where the high part meets the ledge, +x end first
    std::array<AcGePoint3d, 4> soffit;   // the bottom face inside the chamfers, corner for corner
    // The blocks' lines, parallel to the ends: on the high part from the top edge down to the step,
    // on the ledge from the bottom edge up to it; a block at a setback of 0 shows its inner line only.
    struct BlockLine {
        AcGePoint3d from, to;
    };
    std::vector<BlockLine> blockLines;
};
PierCap3Plan PierCap3PlanAt(const PierCap3Values& cap, AcGePoint3d P);

// The elevation scaled by `scale` about E. The high part's closed outline: 0 … 3 its left block,
// 4 the left end's top, 5 … 8 the soffit with its end chamfers, 9 the right end's top, 10 … 13 its
// right block. The ledge's open outline in front of it: 0, 1 the right end from the high part's top
// down to the ledge's top, 2 … 5 its right block, 6 … 9 its left block, 10, 11 the left end back
// up. A block that is not there has its four corners on the end's top.
struct PierCap3Elevation {
    std::array<AcGePoint3d, 14> high;
    std::array<AcGePoint3d, 12> ledge;
};
PierCap3Elevation PierCap3ElevationAt(const PierCap3Values& cap, AcGePoint3d E, double scale);

// The side view's section: the high part's top at the left, down with the chamfers, the ledge's
// top at the right, up the step.
struct PierCap3Side {
    std::array<AcGePoint3d, 8> section;
};
PierCap3Side PierCap3SideAt(const PierCap3Values& cap, AcGePoint3d Q);
