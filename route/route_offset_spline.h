// A curve beside the route: the deck edges and guard rails of the layout plan, the edges and webs of
// box girders in their plans. It runs at a lateral distance from the centre line of [平曲线资料表]
// and ends on two end lines through the centre line at a start and an end stake, square or skew.
//
// The alignment is sampled every metre from its start, over the stretch between the two stakes and
// a reach of 1000 m (and 20 lateral distances) beyond each, each sample moved sideways square to the
// route, the polyline of moved points cut at the two end lines (each extended without limit) and a
// spline fitted through what remains: its first fit point lies on the start line, its last on the
// end line. Points are drawing units (centimetres) in the current plan frame, like
// StakeToPoint's.
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "platform/db/spline.h"
#include "route/alignment.h"

// s0 < s1: the stakes of the end lines, metres, on the alignment.
// off0, off1: lateral distances (metres) at the alignment's first and last sample, interpolated
// linearly over the samples between (the layout passes equal ones).
// ang0, ang1: the end lines' directions, radians counter-clockwise from the route's tangent at s0
// and s1. Both >= 0 put the curve left of the route (looking forward), both < 0 right of it; the
// layout passes pi - beta (left) or -beta (right), beta being the angle from route to pier axis.
struct RouteOffsetEnds {
    double s0 = 0, s1 = 0;
    double off0 = 0, ang0 = 0;
    double off1 = 0, ang1 = 0;
};

// The fit points of the curve on an alignment already read. 1 with at least two distinct points;
// 0 (points emptied) when s0 >= s1, the angles disagree in sign, the alignment is shorter than one
// metre, an end stake lies on no element, or fewer than two points remain after the cuts.
// Samples in no element of a known type are skipped. An end line of an end whose offset is 0 is
// given a length of 100 so that it keeps its direction.
int RouteOffsetPoints(const PlacedAlignment& alignment, const RouteOffsetEnds& ends, std::vector<AcGePoint3d>* points);
// The same, reading the alignment from db; 0 also when [平曲线资料表] cannot be read or has no rows.
int RouteOffsetPoints(CDaoDatabase* db, const RouteOffsetEnds& ends, std::vector<AcGePoint3d>* points);

// The curve of db's alignment as a new spline that is in no database (the caller owns
// it and may transform it; its fit points are the points above), or null where RouteOffsetPoints
// gives 0. Creates nothing in the drawing and leaves the current layer alone.
AcDbSpline* BuildRouteOffsetSpline(CDaoDatabase* db, double s0, double s1, double off0, double ang0, double off1, double ang1);
