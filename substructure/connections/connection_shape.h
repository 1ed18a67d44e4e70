// The connections' shape in their views, from their values and the view's base point: the corners
// the connection drawers draw, and where the pile caps' and tie beams' rebar drawings place their
// bars. Plan x runs along the pier's axis, plan y along the bridge; elevation and side views are
// scaled by `scale` about their base point where the drawer scales them.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/connections/connection_values.h"

// The type-1 pile cap: in plan, unturned, the parallelogram whose long edges run along x and whose
// short edges make the skew θ with x, from its (+x, +y) corner counter-clockwise; in elevation the
// rectangle L long from its right top corner counter-clockwise; in the side view the rectangle as
// wide as the cap is across the pier axis (B / sin θ), the same way round.
std::array<AcGePoint3d, 4> PileCap1PlanAt(const PileCap1Values& cap, AcGePoint3d P);
std::array<AcGePoint3d, 4> PileCap1ElevationAt(const PileCap1Values& cap, AcGePoint3d E, double scale);
std::array<AcGePoint3d, 4> PileCap1SideAt(const PileCap1Values& cap, AcGePoint3d D);

// The type-2 pile cap in plan, unturned: the outline of 8n - 4 points, the tops of the blocks left
// to right with the set-back walls over each gap, then the bottoms right to left; and the space
// between the two walls over each gap (none when the walls touch).
struct PileCap2Plan {
    std::vector<AcGePoint3d> outline;
    std::vector<std::array<AcGePoint3d, 4>> holes;
};
PileCap2Plan PileCap2PlanAt(const PileCap2Values& cap, AcGePoint3d P);
// In elevation: the outline from its right top corner clockwise, and the x of the block faces at
// each gap (unscaled, the faces run from E's level down H).
struct PileCap2Elevation {
    std::array<AcGePoint3d, 4> outline;
    std::vector<double> blockFaces;
};
PileCap2Elevation PileCap2ElevationAt(const PileCap2Values& cap, AcGePoint3d E, double scale);
// In the side view at D: the outline from its right top corner clockwise, and the x offsets of the
// walls' faces seen through the block (outer faces, then the hole's).
struct PileCap2Side {
    std::array<AcGePoint3d, 4> outline;
    std::vector<double> wallFaces;
};
PileCap2Side PileCap2SideAt(const PileCap2Values& cap, AcGePoint3d D);

// The pile hats: their centres in plan, unturned; a rectangular hat's corners about a centre (from
// its (+x, +y) corner counter-clockwise); each hat in elevation (right top, left top, left foot,
// right foot, scaled); the side view's outline at D, the same way round.
std::vector<AcGePoint3d> PileHatCentresAt(const PileHatValues& hats, AcGePoint3d P);
std::array<AcGePoint3d, 4> PileHatCornersAt(const PileHatValues& hats, AcGePoint3d centre);
std::vector<std::array<AcGePoint3d, 4>> PileHatElevationAt(const PileHatValues& hats, AcGePoint3d E, double scale);
std::array<AcGePoint3d, 4> PileHatSideAt(const PileHatValues& hats, AcGePoint3d D);

// The tie beams, one a span between two piles: in plan, unturned, each beam's corners from its
// (+x, +y) corner counter-clockwise (its long faces [0]–[1] and [2]–[3]); in elevation each beam's
// right top, left top, left foot, right foot (scaled); the side view's section at D from its left top
// corner down, across and up.
std::vector<std::array<AcGePoint3d, 4>> TieBeamPlanAt(const TieBeamValues& beams, AcGePoint3d P);
std::vector<std::array<AcGePoint3d, 4>> TieBeamElevationAt(const TieBeamValues& beams, AcGePoint3d E, double scale);
std::array<AcGePoint3d, 4> TieBeamSideAt(const TieBeamValues& beams, AcGePoint3d D);
