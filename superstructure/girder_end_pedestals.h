// Pedestals (垫石) in the layout elevation: where a support's cap top lies well under the soffit of
// a girder end resting on it (a cap lowered for a deeper girder on its other side), the gap is
// filled by a pedestal under that end, so that no girder is drawn floating over its support.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"

// Up to this gap (cm) between the cap top and a girder's soffit is the bearing's own room, which the
// elevation does not draw at its scale; a larger gap is a pedestal.
inline constexpr double kBearingRoom = 20.0;

// The outline of the pedestal under the girder end whose soffit point is `end` (drawing units, cm),
// the soffit running on to `otherEnd`: as wide as the bearing zone, twice distToBearing from the
// end toward mid-span, centred on the bearing line; from the cap top (drawing y) up to the soffit.
// 4 points, or 0 when the gap at the bearing line is no more than the bearing's room or the girder
// has no bearing distance.
int PedestalOutline(AcGePoint3d end, AcGePoint3d otherEnd, double distToBearing, double capTopY, AcGePoint3d out[4]);

// The pedestals under both ends of span `span` (from 1) of database db, whose girder hangs in the
// layout elevation as DrawHungGirderBody hangs it from the project's profile (centred on
// midSpanStake, length and depth cm): the start rests on support span − 1, the end on support span,
// each cap top as the layout elevation places it. On layer 桥梁 in the outline width, into the
// span's group. A support whose cap top cannot be found, or a girder end without a deck point, gets
// none.
void DrawGirderEndPedestals(CDaoDatabase* db, CDaoDatabase* project, int span, double midSpanStake, double length,
                            double depth, double distToBearing, const char* group, double outlineWidth);
