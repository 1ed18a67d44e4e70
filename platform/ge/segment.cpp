// Segments of curves: building them from lines, arcs, circles and polyline pieces, and the
// line and circle geometry the intersection, nearest-point and offset code is made of.
#include "platform/ge/segment.h"
#include <algorithm>
#include <cmath>

namespace ge::detail {

namespace {

// fmod keeps the sign of its first argument, so a negative remainder is raised by one turn. A tiny
// negative angle can round up to 2π itself, which fractionOf copes with: it takes a whole turn as
// the start, or as t = 1 on a full circle.
double wrap(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

AcGePoint2d polar(const AcGePoint2d& c, double angle, double r) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

}  // namespace

bool Segment::degenerate() const {
    // Geometry that is not finite (a corrupt drawing) takes part in nothing.
    for (double v : {start.x, start.y, end.x, end.y, center.x, center.y, radius, startAngle, sweep})
        if (!std::isfinite(v)) return true;
    // The squared length against the squared tolerance: no root taken for every pair of segments tried.
    const double dx = end.x - start.x, dy = end.y - start.y;
    // An arc is measured by its length and not by its chord, since a full circle starts and ends
    // at the same point.
    return isArc ? radius <= kLengthTol || std::fabs(sweep) * radius <= kLengthTol
                 : dx * dx + dy * dy <= kLengthTol * kLengthTol;
}

double Segment::length() const { return isArc ? std::fabs(sweep) * radius : start.distanceTo(end); }

AcGePoint2d Segment::at(double t) const {
    if (isArc) return polar(center, startAngle + t * sweep, radius);
    return start + (end - start) * t;
}

AcGeVector2d Segment::derivative(double t) const {
    if (isArc) {
        double a = startAngle + t * sweep;
        // The signed sweep turns the tangent round for a clockwise arc, and the vector's length is
        // the arc's length because t covers the whole sweep.
        return AcGeVector2d(-std::sin(a), std::cos(a)) * (radius * sweep);
    }
    return end - start;
}

Segment segmentOf(const Piece& p) {
    Segment s;
    s.start = p.start;
    s.end = p.end;
    if (p.bulge == 0) return s;
    double chord = p.start.distanceTo(p.end);
    // A piece this short stays straight whatever its bulge, which also keeps the division by the
    // chord below sound.
    if (chord <= kLengthTol) return s;
    // bulge = tan(sweep/4); the centre lies cot(sweep/2)·chord/2 to the left of the chord's middle.
    double b = p.bulge;
    AcGeVector2d along = (p.end - p.start) / chord;
    AcGePoint2d mid = p.start + (p.end - p.start) * 0.5;
    s.isArc = true;
    s.sweep = 4 * std::atan(b);
    // With a chord of 4 and a bulge of 0.5 the centre lies 2 · 0.75 / 1 = 1.5 to the left and the
    // radius is 4 · 1.25 / 2 = 2.5. A negative bulge moves the centre to the right, and a bulge
    // beyond ±1 (more than half a turn) moves it across the chord.
    s.center = mid + along.perpVector() * (chord / 2 * (1 - b * b) / (2 * b));
    s.radius = chord * (1 + b * b) / (4 * std::fabs(b));
    s.startAngle = (p.start - s.center).angle();
    return s;
}

int segmentCount(const Curve& c) {
    // The clamp matters to segmentsOf, where a negative count would turn into a huge size in
    // reserve.
    return c.kind == Curve::Kind::Polyline ? std::max(c.numPieces(), 0) : 1;
}

Segment segmentAt(const Curve& c, int i, bool extend) {
    Segment s;
    switch (c.kind) {
    case Curve::Kind::Line:
        if (c.points.size() >= 2) { s.start = c.points[0]; s.end = c.points[1]; }
        // A line's parameter is the distance from its start, an arc's is the angle itself, and a
        // polyline's is the piece index plus the fraction, so 2.5 is halfway along the third
        // piece.
        s.paramSpan = s.length();
        s.extendBack = s.extendForward = extend;
        break;
    case Curve::Kind::Arc:
    case Curve::Kind::Circle:
        s.isArc = true;
        s.center = c.center;
        s.radius = c.radius;
        s.startAngle = c.kind == Curve::Kind::Arc ? c.startAngle : 0;
        s.sweep = c.endParam() - c.startParam();
        s.start = polar(s.center, s.startAngle, s.radius);
        s.end = polar(s.center, s.startAngle + s.sweep, s.radius);
        s.param0 = s.startAngle;
        s.paramSpan = s.sweep;
        s.extendBack = s.extendForward = extend && c.kind == Curve::Kind::Arc;
        break;
    case Curve::Kind::Polyline: {
        s = segmentOf(c.piece(i));
        s.param0 = i;
        s.paramSpan = 1;
        // An open polyline may be extended at its two ends only.
        const bool open = extend && !c.closed;
        s.extendBack = open && i == 0;
        s.extendForward = open && i == c.numPieces() - 1;
        break;
    }
    }
    return s;
}

std::vector<Segment> segmentsOf(const Curve& c, bool extend) {
    const int n = segmentCount(c);
    std::vector<Segment> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(segmentAt(c, i, extend));
    return out;
}

std::optional<double> fractionOf(const Segment& s, const AcGePoint2d& p) {
    double len = s.length();
    if (len <= kLengthTol) return std::nullopt;
    // The length tolerance as a fraction of this segment: 1e-9 for a length of 10.
    double tol = kLengthTol / len;
    if (!s.isArc) {
        AcGeVector2d d = s.end - s.start;
        double t = (p - s.start).dotProduct(d) / d.lengthSqrd();
        // Points beyond the tolerance are refused first; what is left just outside an end that may
        // not be extended is then snapped onto that end.
        if (t < -tol && !s.extendBack) return std::nullopt;
        if (t > 1 + tol && !s.extendForward) return std::nullopt;
        if (t < 0 && !s.extendBack) t = 0;
        if (t > 1 && !s.extendForward) t = 1;
        return t;
    }
    // Angle travelled from the start in the arc's own direction, in [0, 2π).
    double a = (p - s.center).angle() - s.startAngle;
    double forward = wrap(s.sweep > 0 ? a : -a);
    double span = std::fabs(s.sweep);
    double t = forward / span;
    double full = kTwoPi / span;  // t of a whole turn
    if (t <= 1 + tol) return std::min(t, 1.0);
    if (full - t <= tol) return 0.0;  // just before the start, within tolerance
    double past = t - 1, before = full - t;
    // In the gap of an arc extended both ways the nearer end wins, a tie going forward. For a
    // quarter arc full is 4, so a point three quarters of a turn on has t = 3, past = 2 and before
    // = 1, and comes back as -1.
    if (s.extendForward && (!s.extendBack || past <= before)) return t;
    if (s.extendBack) return t - full;
    return std::nullopt;
}

double nearestFraction(const Segment& s, const AcGePoint2d& p) {
    if (s.length() <= kLengthTol) return 0;
    if (!s.isArc) {
        AcGeVector2d d = s.end - s.start;
        double t = (p - s.start).dotProduct(d) / d.lengthSqrd();
        if (!s.extendBack) t = std::max(t, 0.0);
        if (!s.extendForward) t = std::min(t, 1.0);
        return t;
    }
    // The centre has no direction to project along, so a point there falls through to the choice
    // between the ends, as does one whose projection lands in the arc's gap.
    if (p.distanceTo(s.center) > kLengthTol) {
        AcGePoint2d onCircle = s.center + (p - s.center).normal() * s.radius;
        if (auto t = fractionOf(s, onCircle)) return *t;
    }
    return p.distanceTo(s.start) <= p.distanceTo(s.end) ? 0.0 : 1.0;
}

namespace {

std::vector<AcGePoint2d> lineLine(const Segment& a, const Segment& b) {
    AcGeVector2d u = a.end - a.start, v = b.end - b.start;
    double cross = u.crossProduct(v);
    // The cross product is taken relative to both lengths, so the test depends on the angle
    // between the lines alone.
    if (std::fabs(cross) <= 1e-12 * u.length() * v.length()) return {};  // parallel or the same line
    // Crossing with v removes b's own parameter from the equation. t is not limited to 0..1, as
    // the lines are infinite here.
    double t = (b.start - a.start).crossProduct(v) / cross;
    return {a.start + u * t};
}

std::vector<AcGePoint2d> lineCircle(const Segment& line, const AcGePoint2d& c, double r) {
    AcGeVector2d u = (line.end - line.start).normal();
    AcGePoint2d foot = line.start + u * (c - line.start).dotProduct(u);
    double h = foot.distanceTo(c);
    if (h > r + kLengthTol) return {};
    // Taking the tangent band out first also keeps the root below positive.
    if (h >= r - kLengthTol) return {foot};  // tangent: one point
    double w = std::sqrt(r * r - h * h);
    return {foot - u * w, foot + u * w};
}

std::vector<AcGePoint2d> circleCircle(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2) {
    double d = c1.distanceTo(c2);
    if (d <= kLengthTol) return {};  // concentric, the same circle included
    AcGeVector2d u = (c2 - c1) / d;
    if (d > r1 + r2 + kLengthTol || d < std::fabs(r1 - r2) - kLengthTol) return {};
    if (std::fabs(d - (r1 + r2)) <= kLengthTol) return {c1 + u * r1};
    // One circle touches the other from inside, on the far side of the smaller one's centre: with
    // r1 = 1, r2 = 3 and d = 2 the point is c1 - u, 3 away from c2.
    if (std::fabs(d - std::fabs(r1 - r2)) <= kLengthTol) return {c1 + u * (r1 > r2 ? r1 : -r1)};
    // The distance from c1 to the common chord: radii 3 and 4 with d = 5 give along = 1.8 and h =
    // 2.4.
    double along = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    AcGePoint2d m = c1 + u * along;
    return {m - u.perpVector() * h, m + u.perpVector() * h};
}

}  // namespace

std::vector<AcGePoint2d> carrierIntersections(const Segment& a, const Segment& b) {
    // The helpers divide by lengths and normalise directions, so segments without length must be
    // turned away here. Points are not checked against either segment's range; fractionOf does
    // that.
    if (a.degenerate() || b.degenerate()) return {};
    if (!a.isArc && !b.isArc) return lineLine(a, b);
    if (!a.isArc) return lineCircle(a, b.center, b.radius);
    if (!b.isArc) return lineCircle(b, a.center, a.radius);
    return circleCircle(a.center, a.radius, b.center, b.radius);
}

}  // namespace ge::detail
