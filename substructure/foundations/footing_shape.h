// The spread footings' shape in their views, from their values and the view's base point: the
// corners the footing drawers draw, and where the footings' rebar drawings place their bars. The
// footings stand side by side along the pier's axis (plan and elevation x), centred on the base
// point; plan y runs along the bridge, the footing's sides along y leaning by its skew θ.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/foundations/foundation_values.h"

// The stepped footings in plan, unturned: steps[i][j] is step j (0 the bottom one) of footing i, a
// parallelogram from its (+x, +y) corner counter-clockwise.
struct SteppedFootingPlan {
    std::vector<std::vector<std::array<AcGePoint3d, 4>>> steps;
};
SteppedFootingPlan SteppedFootingPlanAt(const SteppedFootingValues& footing, AcGePoint3d P);

// A stepped footing's steps stacked from its underside, N·t below its top: seen from the front
// (footing i's lengths, about its top centre on E's level, scaled by `scale` about E) or from the
// side (the widths about Q, full size). Each step from the bottom one: foot right, top right, top
// left, foot left; a step above the bottom one is drawn open, its underside the top of the step below.
using FootingSteps = std::vector<std::array<AcGePoint3d, 4>>;
FootingSteps SteppedFootingElevationAt(const SteppedFootingValues& footing, int i, AcGePoint3d E, double scale);
FootingSteps SteppedFootingSideAt(const SteppedFootingValues& footing, AcGePoint3d Q);

// The trapezoid footings in plan, unturned: for footing i its top face and its base, each a
// parallelogram from its (+x, +y) corner counter-clockwise, corner for corner.
struct TrapezoidFootingPlan {
    std::vector<std::array<AcGePoint3d, 4>> top, base;
};
TrapezoidFootingPlan TrapezoidFootingPlanAt(const TrapezoidFootingValues& footing, AcGePoint3d P);

// A trapezoid footing's outline seen from the front (footing i's lengths about its top centre on
// E's level, scaled by `scale` about E) or from the side (the widths about Q, full size): the top
// face right and left ([0], [1]), the sloping faces down to the base slab ([2], [5]) and the slab's
// upright sides ([3], [4] its foot); [2]–[5] is the slab's top edge.
std::array<AcGePoint3d, 6> TrapezoidFootingElevationAt(const TrapezoidFootingValues& footing, int i, AcGePoint3d E,
                                                       double scale);
std::array<AcGePoint3d, 6> TrapezoidFootingSideAt(const TrapezoidFootingValues& footing, AcGePoint3d Q);
