// The solid shafts' shape in their views, from their values and the view's base point: the corners
// the shaft drawers draw, and where the shafts' rebar drawings place their bars. Plan x runs along
// the cap, plan y along the bridge. A battered face moves outward by H/m at the foot; with a slope
// of 0 the faces are vertical and the foot is the top.
#pragma once
#include <array>
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"

// The rectangular shaft in plan, unturned: top and foot corner for corner, (+x, +y) first and on
// round counter-clockwise.
struct RectSolidBodyPlan {
    std::array<AcGePoint3d, 4> top, foot;
};
RectSolidBodyPlan RectSolidBodyPlanAt(const RectSolidBodyValues& shaft, AcGePoint3d P);

// The rectangular shaft in elevation (scaled by `scale` about E) or in the side view (full size at
// D), its top tilted by the cap's crossfall capGradient (%): whole (the layout drawings: right foot,
// right top, left top, left foot) or broken into a top and a bottom piece three widths tall a width
// apart (the general drawings: the top piece from its right break over the top to its left break,
// the bottom piece from its left break over the foot to its right break).
struct RectSolidBodyView {
    std::array<AcGePoint3d, 4> whole, topPiece, footPiece;
};
RectSolidBodyView RectSolidBodyElevationAt(const RectSolidBodyValues& shaft, double capGradient, AcGePoint3d E,
                                           double scale);
// sideHeight: the shaft's whole height at the design point (ShaftSideHeight), which the side view's
// bottom piece batters over.
RectSolidBodyView RectSolidBodySideAt(const RectSolidBodyValues& shaft, double capGradient, double sideHeight,
                                      AcGePoint3d D);

// The nosed shafts in plan, unturned: the six corners of the top, (+x, +y) first and on round
// counter-clockwise through the left nose's tip ([2]) and the right nose's tip ([5]); the foot's
// corners one for one (only with a batter).
struct NosedSolidBodyPlan {
    std::array<AcGePoint3d, 6> top, foot;
};
NosedSolidBodyPlan PointedSolidBodyPlanAt(const PointedSolidBodyValues& shaft, AcGePoint3d P);
// The round ends are the arcs through [1], [2], [3] and through [4], [5], [0].
NosedSolidBodyPlan RoundEndSolidBodyPlanAt(const RoundEndSolidBodyValues& shaft, AcGePoint3d P);

// The pointed shaft's elevation, scaled by `scale` about E: the top's four corners from the right
// tip to the left one on the crossfall (gradient, %), and the feet under them, the faces drawn
// vertical.
struct PointedSolidBodyElevation {
    std::array<AcGePoint3d, 4> top, foot;
};
PointedSolidBodyElevation PointedSolidBodyElevationAt(const PointedSolidBodyValues& shaft, double gradient,
                                                      AcGePoint3d E, double scale);
// The round-ended shaft's elevation, scaled by `scale` about E: right top, left top, left foot,
// right foot, the foot H under the left top corner and wider by the batter at each end.
std::array<AcGePoint3d, 4> RoundEndSolidBodyElevationAt(const RoundEndSolidBodyValues& shaft, double gradient,
                                                        AcGePoint3d E, double scale);

// The nosed shafts' side view: the shaft whole at Q, sideHeight tall, its faces battering by
// sideHeight/m (right top, left top, left foot, right foot); the nose's ridge runs from Q down.
struct NosedSolidBodySide {
    std::array<AcGePoint3d, 4> outline;
    AcGePoint3d ridgeTop, ridgeFoot;
};
NosedSolidBodySide NosedSolidBodySideAt(const NosedSolidBodyValues& shaft, double sideHeight, AcGePoint3d Q);
