// The straight and circular segments every curve of the kernel is broken into, and the plain
// geometry on them: a point at a fraction of a segment, the fraction of a point, the nearest
// point, and where two carriers (the infinite line or the full circle of a segment) meet.
// Internal to the curve kernel: callers use platform/ge/curve.h.
#pragma once
#include <optional>
#include <vector>
#include "platform/ge/curve.h"

namespace ge::detail {

// Lengths below this are nothing: ranges, tangency and ends are judged with it.
constexpr double kLengthTol = 1e-8;
// Points of one result closer than this are one point.
constexpr double kSamePointTol = 1e-6;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// One piece of a curve. t runs 0..1 from start to end; the owning curve's parameter is
// param0 + t * paramSpan. An extended segment also accepts t < 0 (extendBack) or t > 1
// (extendForward): a line along its infinite line, an arc around its full circle.
struct Segment {
    bool isArc = false;
    AcGePoint2d start, end;
    AcGePoint2d center;
    double radius = 0, startAngle = 0, sweep = 0;  // sweep > 0 runs counter-clockwise
    double param0 = 0, paramSpan = 1;
    bool extendBack = false, extendForward = false;

    // No length to speak of, or not finite.
    bool degenerate() const;
    double length() const;
    AcGePoint2d at(double t) const;
    // d(point)/dt.
    AcGeVector2d derivative(double t) const;
    double paramAt(double t) const { return param0 + t * paramSpan; }
};

// The segments of a curve in order; with extend, the ends that may be extended are marked.
std::vector<Segment> segmentsOf(const Curve& c, bool extend);
// How many segments segmentsOf gives a curve, and its i-th of them, without building the list.
int segmentCount(const Curve& c);
Segment segmentAt(const Curve& c, int i, bool extend);

// The segment's t of a point lying on its carrier, when the point falls within the segment or
// its allowed extension (judged with kLengthTol); empty otherwise.
std::optional<double> fractionOf(const Segment& s, const AcGePoint2d& p);

// The nearest point of the segment (or its allowed extension) to p, as a fraction t.
double nearestFraction(const Segment& s, const AcGePoint2d& p);

// Where the carriers of two segments meet: none (parallel, concentric, apart or coincident),
// one (crossing lines, tangency) or two points.
std::vector<AcGePoint2d> carrierIntersections(const Segment& a, const Segment& b);

// A piece as a segment (bulge to centre, radius and sweep).
Segment segmentOf(const Piece& p);

}  // namespace ge::detail
