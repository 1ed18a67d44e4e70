// Slope-indication lines (示坡线): short and long lines drawn alternately from the top of a slope
// towards its foot, between two curves of the drawing; the plan of a quarter cone slope (锥坡) with
// its foot as a quarter ellipse; and the elevation of a cone slope as a fan from its apex down to
// the ground line. The bridge layout drawing draws its embankments and abutment cones with these.
//
// Everything is drawn on the current layer as polylines of the drawing's PLINEWID width, into the
// named group when one is given. The curves are entities of the drawing open for read: any entity
// the curve kernel knows (line, arc, circle, polyline, spline, leader) serves; a line through the
// slope is intersected with it, the line taken as infinite and the curve as it is.
#pragma once
#include "platform/ge/point.h"

class AcDbEntity;

// No slope ever needs more slope lines than this; a spacing that would give more is a mistake (a
// spacing of 1e-5, a drawing scale of 0), refused with a word instead of drawing without end.
inline constexpr double kMostSlopeLines = 10000;

// Lines at x = min(P.x, Q.x) + i·spacing while x < max(P.x, Q.x): along the direction through
// (x, lower point's y), from where it meets one curve towards where it meets the other, 0.6 of the
// way for even i and 0.9 for odd i. The line starts on the base when the bottom lies further along
// the direction's y, else on the bottom. A position where either curve is missed draws nothing and
// the alternation goes on. A spacing of zero or less draws nothing; a spacing that gives more than
// kMostSlopeLines lines draws nothing and says so (false); a direction without x and y takes (0, -1, 0).
bool DrawSlopeLines(const AcDbEntity* base, const AcDbEntity* bottom, AcGePoint3d P, AcGePoint3d Q, double spacing,
                    const char* group, AcGeVector3d direction);

// The quarter cone about its top C: the foot P(t) = C + cos t·(S - C) + sin t·(E - C), 0° <= t <= 90°,
// as 61 points every 1.5° running counter-clockwise about C; slope lines from C towards the points
// 9, 19, 29, 39 and 49 to 1/2, 2/3, 1/2, 2/3 and 1/2 of the way; the edges C-S and C-E. Swapping S and
// E draws the same. Nothing when E lies on the line CS (there is no ellipse).
void DrawConeSlopePlan(AcGePoint3d C, AcGePoint3d S, AcGePoint3d E, const char* group);

// The fan of seven lines from the apex through the points dividing into six a line 100 below the
// apex and 100·m long (towards +x for direction < 0, else towards -x), each drawn to where it meets
// the ground: the whole way for the first and last (the vertical and the 1 : m outline), 0.9 for the
// second and fourth inner ones, 0.6 for the others. A ray that misses the ground ahead of the apex
// stops the fan with a message on the command line; the lines drawn stay.
void DrawConeSlopeElevation(AcGePoint3d apex, double m, const AcDbEntity* ground, int direction, const char* group);
