// Points and tangent directions on one circular or transition (clothoid) element of the route's
// horizontal alignment, the end of a whole transition element, its length from the clothoid
// parameter, and the foot of a point on a transition element. Straights are PolarPoint.
//
// An element starts at S with tangent direction alpha; R1 and R2 are its radii at start and end
// (0 for infinite); L its length; s the distance along it from S. turn >= 0 turns left
// (counter-clockwise), turn < 0 right. Lengths may be in any one unit: drawing centimetres for
// the stake-to-point operations, metres for the foot of a point.
//
// 1 means the output was written; 0 leaves it as the caller set it (no such element, a series
// that did not converge, or a degenerate element that would give no finite answer).
#pragma once
#include "platform/ge/point.h"

int ArcPointAtLength(AcGePoint3d start, double alpha, double s, double radius, double turn, AcGePoint3d* out);
// The direction is not reduced to any range.
int ArcAngleAtLength(double alpha, double s, double radius, double turn, double* out);

// Only x and y of the output are written, except at s = 0 (start, with its z) and at the very end
// of a spiral leaving into a straight (z = 0).
int SpiralPointAtLength(AcGePoint3d start, double r1, double alpha, double r2, double length, double turn, double s,
                        AcGePoint3d* out);
int SpiralEndPoint(AcGePoint3d start, double r1, double alpha, double r2, double length, double turn,
                   AcGePoint3d* out);
// Directions of magnitude 2π or more are brought back with fmod, keeping their sign.
int SpiralAngleAtLength(double r1, double alpha, double r2, double length, double s, double turn, double* out);
int SpiralEndAngle(double r1, double alpha, double r2, double length, double turn, double* out);
int SpiralLengthFromA(double r1, double r2, double a, double* out);
// *length = -1.0 (and nothing else written) when the scan finds no foot: the element is scanned in
// steps of 0.25 of the caller's unit, so a foot in its last part beyond the last whole step is missed.
int ProjectPointOnSpiral(const AcGePoint3d& start, double r1, double alpha, double r2, double length, double turn,
                         AcGePoint3d p, double* outLength, double* direction, AcGePoint3d* foot);

// Clothoid coordinates at distance l from its origin, where the radius is rho, by the power series;
// tolRef = l * 1e-6 from every caller. 1 when the series met its stop rule within 11 terms;
// 0 otherwise, with *out holding the sum so far.
int SpiralSeriesX(double l, double rho, double tolRef, double* out);
int SpiralSeriesY(double l, double rho, double tolRef, double* out);
