// The point where a line through the centre line at a stake, turned from the centre line's tangent
// by a given angle (the skew of an abutment, for instance), meets the left or the right edge of the
// bridge deck. The cone slopes of the layout plan stand on these points.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"

// angle: radians counter-clockwise from the tangent at the stake; negative finds the right edge,
// zero or positive the left one. 1 with the nearest crossing (drawing units) written to point; 0 when
// the line misses that edge, the stake lies off the route, or a table cannot be read.
int DeckEdgePointAtStake(CDaoDatabase* db, double stake, double angle, AcGePoint3d* point);
