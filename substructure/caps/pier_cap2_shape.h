// The type-2 pier cap's shape in its three views, from its values and the view's base point (the
// cap centre on the top surface: P in plan, E in elevation, Q in the side view). The plan outline
// is not skewed; only the block lines run parallel to the route.
#pragma once
#include <array>
#include "platform/ge/point.h"
#include "substructure/caps/cap_values.h"

struct PierCap2Plan {
    // The straight middle's +y edge (0, 1), the left tip (2), the -y edge (3, 4), the right tip (5):
    // a pointed cap joins them with straight lines, a round-ended one with half-circles through the
    // tips.
    std::array<AcGePoint3d, 6> outline;
    // Each block's two lines from the +y edge to the -y edge: [0], [1] the face towards the tip (at
    // the setback), [2], [3] the inner face.
    std::array<AcGePoint3d, 4> leftBlock, rightBlock;
};
// The skew angle must not be 0 (CheckCapSkew).
PierCap2Plan PierCap2PlanAt(const PierCap2Values& cap, AcGePoint3d P);

// The elevation in cap units about the cap centre on the top (the top along the crossfall, the
// soffit H below it), to be scaled onto the drawing: 0 … 3 the left block (inner foot first), 4 the
// left tip's top, 5 its foot, 6 the right tip's foot, 7 its top, 8 … 11 the right block (outer foot
// first). A side without a block has its four corners on the tip's top.
struct PierCap2Elevation {
    std::array<AcGePoint3d, 12> outline;
};
PierCap2Elevation PierCap2ElevationOf(const PierCap2Values& cap);

// The side view's end face with the blocks standing on it: top left, foot left, foot right, top right.
struct PierCap2Side {
    std::array<AcGePoint3d, 4> endFace;
};
PierCap2Side PierCap2SideAt(const PierCap2Values& cap, AcGePoint3d Q);
