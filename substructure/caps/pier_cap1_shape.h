// The type-1 pier cap's shape in its three views, from its values and the view's base point: the
// corners the cap drawer draws and dimensions, and where the cap's rebar drawings place their bars.
// The cap centre on the top surface is the base point of all three (P in plan, E in elevation, Q in
// the side view). Plan x runs along the cap axis, plan y across it; the ends run parallel to the
// route, at the skew angle A to the axis.
#pragma once
#include <array>
#include "platform/ge/point.h"
#include "substructure/caps/cap_values.h"

struct PierCap1Plan {
    std::array<AcGePoint3d, 4> outline;  // the parallelogram: +x+y, -x+y, -x-y, +x-y
    std::array<AcGePoint3d, 4> soffit;   // the bottom face inside the chamfers, corner for corner
    // The two faces of each block, parallel to the ends: [0], [1] the face towards the cap end (at
    // the setback), [2], [3] the inner face; each pair from the +y edge to the -y edge.
    std::array<AcGePoint3d, 4> leftBlock, rightBlock;
};
PierCap1Plan PierCap1PlanAt(const PierCap1Values& cap, AcGePoint3d P);

// The elevation's closed outline, scaled by `scale` about E, the top along the crossfall:
// 0 … 3 the left block (inner top corner, its top, its outer top, its outer foot), 4 the left end's
// top, 5 … 8 the soffit with its two end chamfers, 9 the right end's top, 10 … 13 the right block
// (outer foot, outer top, inner top, inner foot). A side without a block has its four corners on
// the end's top.
struct PierCap1Elevation {
    std::array<AcGePoint3d, 14> outline;
};
PierCap1Elevation PierCap1ElevationAt(const PierCap1Values& cap, AcGePoint3d E, double scale);

// The side view's end face with the block standing on it: the block's top at -B/2, down the
// face to the chamfer, the bottom between the chamfers, up the other face to the block's top.
struct PierCap1Side {
    std::array<AcGePoint3d, 6> endFace;
};
PierCap1Side PierCap1SideAt(const PierCap1Values& cap, AcGePoint3d Q);
