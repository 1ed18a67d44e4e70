// The wall bodies' shape in their views, from their values, the placement and the view's base
// point: the corners the polygonal thin wall's and the rib abutment's drawers draw, and where their
// rebar drawings place their bars.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"
#include "substructure/component_drawer.h"

// The polygonal thin wall in plan, unturned: plan x across the bridge (along the cap), plan y along
// it, the first end at y = P.y + S/2. corners: the section's twelve corners in drawing order, from
// the first end's inner right corner round the first end block, down the left side, round the
// second end block and up the right side; an end without block and transition makes corners meet.
// The step line runs across the section at K from the first end, from its right edge to its left
// (only for a step shorter than the section).
struct PolygonThinWallPlan {
    std::array<AcGePoint3d, 12> corners;
    bool hasStep = false;
    AcGePoint3d stepRight, stepLeft;
};
PolygonThinWallPlan PolygonThinWallPlanAt(const PolygonThinWallBodyValues& wall, AcGePoint3d P);

// The polygonal thin wall's elevation, scaled by `scale` about E: the outline (the top's right and
// left ends along the crossfall, the foot's left and right ends) and the edges the step and the
// inner faces show, each solid or hidden by the signs of the side offset t and the step height J, in
// drawing order. gradient: the crossfall (%).
struct PolygonThinWallElevation {
    std::array<AcGePoint3d, 4> outline;
    struct Edge {
        AcGePoint3d from, to;
        bool solid;
    };
    std::vector<Edge> edges;
};
PolygonThinWallElevation PolygonThinWallElevationAt(const PolygonThinWallBodyValues& wall, double gradient, AcGePoint3d E,
                                                    double scale);

// The polygonal thin wall's side view at D (along the bridge, the first end on the left): the
// outline from the first end's top down, along the foot, up the second end, back along the top to
// the step and down the step; the bottom and the step's lower corner dropped by `drop` (the layout
// elevation's crossfall from the design point to the cap centre). faces: where the end blocks and
// transitions meet, each {x, solid} (a transition narrower than the middle part is hidden).
struct PolygonThinWallSide {
    std::array<AcGePoint3d, 6> outline;
    struct Face {
        double x;
        bool solid;
    };
    std::vector<Face> faces;
    // The top's height at x: level from the second end back to the step, then straight up to the
    // first end.
    double TopAt(double x) const;
    double x0 = 0, y = 0, K = 0, rise = 0;  // the first end, the top, the step's length and fall
};
PolygonThinWallSide PolygonThinWallSideAt(const PolygonThinWallBodyValues& wall, double drop, AcGePoint3d D);

// The rib abutment's ribs in plan, unturned: a rib point with offsets u across the rib from its
// centre line and v along the bridge is (P.x + xi + u + v·cot θ, P.y + v). For each rib its top
// face's two far corners (at v = B/2), its top's near edge (at v = -B/2), its foot's two corners
// (at the battered foot, which the crossfall lengthens or shortens; the start abutment sees it
// reversed) and where it passes under the cap's edge (capWidth, the body offset from the cap), each
// pair from u = +w/2 to u = -w/2.
struct RibPlan {
    std::array<AcGePoint3d, 2> topFar, topNear, foot, capEdge;
};
std::vector<RibPlan> RibAbutmentPlanAt(const RibAbutmentBodyValues& ribs, const PierPlacement& placement,
                                       double capWidth, AcGePoint3d P);

// The rib abutment's ribs in elevation, scaled by `scale` about E: each rib's left top, left foot,
// right foot and right top; the tops follow the crossfall (gradient, %), the feet lie at one level.
std::vector<std::array<AcGePoint3d, 4>> RibAbutmentElevationAt(const RibAbutmentBodyValues& ribs, double gradient,
                                                               AcGePoint3d E, double scale);
// The feet's level in elevation.
double RibFootLevel(const RibAbutmentBodyValues& ribs, double gradient, AcGePoint3d E, double scale);

// The rib abutment's side view at D, scaled by `scale`: the rib's rear top, rear foot, front foot
// (reaching out by the batter) and front top, as the start abutment faces; mirrored about D's
// vertical for every other abutment.
std::array<AcGePoint3d, 4> RibAbutmentSideAt(const RibAbutmentBodyValues& ribs, bool startAbutment, AcGePoint3d D,
                                             double scale);
