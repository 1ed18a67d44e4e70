// The plane geometry of the clip tools: the boundary ring made clean from a picked polyline's
// vertices, its convexity and orientation, a concave ring cut into convex loops, where a point lies
// against the ring, and how an entity's extents lie against the loops.
//
// A ring is a list of points whose last repeats the first: n points, n - 1 edges, edge i from point
// i to point i + 1. Everything is in the plane; z is dropped.
#pragma once
#include <vector>
#include "platform/ge/clip_boundary2d.h"
#include "platform/ge/point.h"

class AcDbEntity;

using ClipRing = std::vector<AcGePoint2d>;

// The ring of the points: runs of equal points collapsed to one, the first repeated at the end when
// the last differs from it, then its self-crossing loops cut out. Empty for no points.
ClipRing MakeClipRing(const AcGePoint3d* points, int count);
// Cuts out, in place, the loops the ring makes where an edge crosses a later one: the part between
// the crossing edges goes and the crossing point takes its place. The ring's last edge is never
// taken as the later edge, and each edge gives up one crossing per pass.
void RemoveRingLoops(ClipRing& ring);
// The turn at b of the path a -> b -> c: +1 left, -1 right, 0 straight on or straight back.
int TurnDirection(AcGePoint2d a, AcGePoint2d b, AcGePoint2d c);
// 1 when the turns at points 1 to n - 2 all go the way of the first turn (straight ones aside).
int IsRingConvex(const ClipRing& ring);
// +1 counter-clockwise, -1 clockwise, 0 undecided: the turn at the lowest (then rightmost) point.
int RingOrientation(const ClipRing& ring);
// Cuts the ring at its first reflex corner along the corner's edge and splits the two parts again
// until each is convex, appending them to loops. 0 when no cut was found (nothing appended).
int SplitIntoConvexLoops(const ClipRing& ring, int orientation, std::vector<ClipRing>& loops);
// 0 on the ring (a vertex or an edge), 1 outside, 2 inside.
int ClassifyPointInRing(const ClipRing& ring, AcGePoint2d point);
// How the rectangle of the entity's extents lies against the convex loop (a rectangle of no width or
// height is given 0.001): the clip condition, kInvalid when the test cannot be made.
AcGe::ClipCondition ClassifyExtentsAgainstLoop(const AcDbEntity* entity, const ClipRing& loop);
// The loops a clip tests against: the convex loops of the boundary, or the ring itself when it is
// convex (no loops).
const std::vector<ClipRing>& ClipLoops(const ClipRing& ring, std::vector<ClipRing>& single);
// 1 when the extents lie wholly inside some loop.
int ExtentsInsideSomeLoop(const AcDbEntity* entity, const ClipRing& ring);
// 1 when no loop finds the extents inside, crossing it or apart from it: they surround every loop
// (or the test fails for every loop).
int ExtentsEncloseEveryLoop(const AcDbEntity* entity, const ClipRing& ring);
