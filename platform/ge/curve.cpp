// The curve record and its measures: pieces, parameter range, length, the point and first
// derivative at a parameter, distance along the curve, the nearest point and the parameter at a
// point. Intersections, splitting and offsets live in intersect.cpp, split.cpp and offset.cpp.
#include "platform/ge/curve.h"
#include <cmath>
#include <limits>
#include "platform/ge/segment.h"

namespace ge {

using detail::kLengthTol;
using detail::kTwoPi;
using detail::Segment;

// Builds curve records and measures them. The free functions turn a record into segments with
// detail::segmentsOf, pick one segment and a fraction along it, then evaluate that segment. The
// pick is made by parameter in locate, by walked distance in paramAtDist and by nearness in
// nearest. Segment work happens in the plane, so resulting points are lifted to the curve's
// elevation at the end. Queries by parameter or distance accept a small overshoot at the ends and
// answer empty beyond it.
Curve Curve::line(const AcGePoint2d& a, const AcGePoint2d& b, double z) {
    Curve c;
    c.kind = Kind::Line;
    c.points = {a, b};
    c.elevation = z;
    return c;
}

// The angles are stored as given, so endAngle may be smaller than startAngle. Code that needs the
// sweep takes it from endParam() - startParam(), not from the two fields.
Curve Curve::arc(const AcGePoint2d& centre, double r, double startAngle, double endAngle, double z) {
    Curve c;
    c.kind = Kind::Arc;
    c.center = centre;
    c.radius = r;
    c.startAngle = startAngle;
    c.endAngle = endAngle;
    c.elevation = z;
    return c;
}

Curve Curve::circle(const AcGePoint2d& centre, double r, double z) {
    Curve c;
    c.kind = Kind::Circle;
    c.center = centre;
    c.radius = r;
    c.endAngle = kTwoPi;
    c.elevation = z;
    return c;
}

Curve Curve::polyline(std::vector<AcGePoint2d> pts, std::vector<double> bulges, bool closed, double z) {
    Curve c;
    c.kind = Kind::Polyline;
    // Missing bulges become straight pieces and surplus ones are dropped, leaving one bulge per
    // vertex. This must come before pts is moved from, because it needs its size.
    bulges.resize(pts.size(), 0.0);
    c.points = std::move(pts);
    c.bulges = std::move(bulges);
    c.closed = closed;
    c.elevation = z;
    return c;
}

int Curve::numPieces() const {
    if (kind != Kind::Polyline) return 1;
    int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // A closed polyline has one more piece, from the last vertex back to the first: four vertices
    // give four pieces closed and three open.
    return closed ? n : n - 1;
}

Piece Curve::piece(int i) const {
    switch (kind) {
    case Kind::Line:
        return {points.at(0), points.at(1), 0};
    case Kind::Arc: {
        double sweep = endParam() - startParam();
        AcGePoint2d s = center + AcGeVector2d(std::cos(startAngle), std::sin(startAngle)) * radius;
        AcGePoint2d e = center + AcGeVector2d(std::cos(startAngle + sweep), std::sin(startAngle + sweep)) * radius;
        // A quarter turn gives tan(π/8), about 0.414, and a half turn gives 1. The sweep from
        // endParam is above zero, so an arc's bulge is positive until the sweep reaches a whole
        // turn.
        return {s, e, std::tan(sweep / 4)};
    }
    case Kind::Circle: {
        // No piece form: a whole turn has no bulge. The start point, twice.
        AcGePoint2d s = center + AcGeVector2d(radius, 0);
        return {s, s, 0};
    }
    case Kind::Polyline:
        break;
    }
    std::size_t n = points.size();
    std::size_t k = static_cast<std::size_t>(i);
    // The modulo leads the last piece of a closed polyline back to vertex 0. A record filled in
    // without polyline() may hold fewer bulges than vertices; a missing one counts as straight.
    return {points.at(k), points.at((k + 1) % n), k < bulges.size() ? bulges[k] : 0.0};
}

double Curve::startParam() const { return kind == Kind::Arc ? startAngle : 0.0; }

double Curve::endParam() const {
    switch (kind) {
    case Kind::Line:
        return points.size() >= 2 ? points[0].distanceTo(points[1]) : 0.0;
    case Kind::Arc: {
        // An arc runs counter-clockwise; equal angles make a whole turn.
        double sweep = std::fmod(endAngle - startAngle, kTwoPi);
        // fmod keeps the sign of the difference, so an arc from 3π/2 to π/2 gives -π here. Adding
        // a turn makes the sweep π and the end parameter 5π/2, which differs from the stored
        // endAngle.
        if (sweep <= 0) sweep += kTwoPi;
        return startAngle + sweep;
    }
    case Kind::Circle:
        return kTwoPi;
    case Kind::Polyline:
        return numPieces();
    }
    return 0;
}

double Curve::length() const {
    double sum = 0;
    for (const Segment& s : detail::segmentsOf(*this, false)) sum += s.length();
    return sum;
}

namespace {

// A place on a curve: fraction t runs from 0 at the segment's start to 1 at its end. The index is
// meaningful only for the segment list it was found in.
struct Located {
    std::size_t index;
    double t;
};

double paramTol(const Curve& c) {
    return 1e-9 * std::max({1.0, std::fabs(c.startParam()), std::fabs(c.endParam())});
}

// The segment holding a parameter and the fraction along it; empty outside the curve's range.
std::optional<Located> locate(const Curve& c, const std::vector<Segment>& segs, double param) {
    double tol = paramTol(c);
    double lo = c.startParam(), hi = c.endParam();
    if (segs.empty() || param < lo - tol || param > hi + tol) return std::nullopt;
    // Pulls a parameter within tolerance back into the range. Without it, -1e-10 on a polyline
    // would floor to -1 and be cast to an unsigned index.
    param = std::clamp(param, lo, hi);
    if (c.kind != Curve::Kind::Polyline) {
        const Segment& s = segs[0];
        return Located{0, s.paramSpan == 0 ? 0.0 : (param - s.param0) / s.paramSpan};
    }
    std::size_t i = static_cast<std::size_t>(std::floor(param));
    // At the end parameter the floor equals the piece count: with three pieces, 3.0 becomes index
    // 2 and fraction 1. An inner vertex goes to the later piece, so 1.0 is index 1 and fraction 0.
    if (i >= segs.size()) i = segs.size() - 1;
    return Located{i, param - static_cast<double>(i)};
}

AcGePoint3d lift(const AcGePoint2d& p, double z) { return {p.x, p.y, z}; }

// The single vertex of a polyline too short to have pieces.
bool isLoneVertex(const Curve& c) { return c.kind == Curve::Kind::Polyline && c.points.size() == 1; }

}  // namespace

std::optional<AcGePoint3d> pointAtParam(const Curve& c, double param) {
    if (isLoneVertex(c))
        return std::fabs(param) <= paramTol(c) ? std::optional(lift(c.points[0], c.elevation)) : std::nullopt;
    auto segs = detail::segmentsOf(c, false);
    auto at = locate(c, segs, param);
    if (!at) return std::nullopt;
    return lift(segs[at->index].at(at->t), c.elevation);
}

std::optional<AcGeVector3d> firstDerivative(const Curve& c, double param) {
    auto segs = detail::segmentsOf(c, false);
    auto at = locate(c, segs, param);
    if (!at) return std::nullopt;
    const Segment& s = segs[at->index];
    if (s.paramSpan == 0) return AcGeVector3d(0, 0, 0);
    return AcGeVector3d(s.derivative(at->t) / s.paramSpan);
}

std::optional<double> distAtParam(const Curve& c, double param) {
    if (isLoneVertex(c)) return std::fabs(param) <= paramTol(c) ? std::optional(0.0) : std::nullopt;
    auto segs = detail::segmentsOf(c, false);
    auto at = locate(c, segs, param);
    if (!at) return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < at->index; ++i) sum += segs[i].length();
    // Scaling the length by the fraction is exact because straight and circular pieces are both
    // travelled evenly in t.
    return sum + at->t * segs[at->index].length();
}

std::optional<double> paramAtDist(const Curve& c, double dist) {
    auto segs = detail::segmentsOf(c, false);
    double total = c.length();
    double tol = 1e-9 * std::max(1.0, total);
    if (segs.empty() || dist < -tol || dist > total + tol) return std::nullopt;
    dist = std::clamp(dist, 0.0, total);
    double before = 0;
    for (const Segment& s : segs) {
        double len = s.length();
        // The last segment takes whatever remains, so rounding in the running sum cannot lose the
        // end. The test compares addresses, so s must stay a reference. With pieces 3 and 4 long,
        // distance 5 leaves 2 for the second piece: fraction 0.5.
        if (dist <= before + len || &s == &segs.back())
            return s.paramAt(len <= 0 ? 0.0 : std::clamp((dist - before) / len, 0.0, 1.0));
        before += len;
    }
    return c.endParam();
}

namespace {

// The nearest point of the curve to p: the segment and fraction of the first nearest one.
std::optional<Located> nearest(const std::vector<Segment>& segs, const AcGePoint2d& p) {
    std::optional<Located> best;
    double bestDist = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        // A piece without length adds no place its neighbours lack, so it is passed over, but a
        // curve's only segment is still tried.
        if (segs[i].degenerate() && segs.size() > 1) continue;
        double t = detail::nearestFraction(segs[i], p);
        double d = segs[i].at(t).distanceTo(p);
        if (!std::isfinite(d)) continue;
        // Strictly nearer only: a point at a shared vertex belongs to the earlier piece.
        if (d < bestDist - 1e-12) {
            bestDist = d;
            best = Located{i, t};
        }
    }
    return best;
}

}  // namespace

AcGePoint3d closestPoint(const Curve& c, const AcGePoint3d& p, bool extend) {
    if (isLoneVertex(c)) return lift(c.points[0], c.elevation);
    auto segs = detail::segmentsOf(c, extend);
    auto at = nearest(segs, p.convert2d());
    // Reached when no segment could be used, for example when several pieces all have no length.
    // The first vertex then stands for the curve, or the centre when there are no vertices.
    if (!at) return lift(c.points.empty() ? c.center : c.points[0], c.elevation);
    return lift(segs[at->index].at(at->t), c.elevation);
}

std::optional<double> paramAtPoint(const Curve& c, const AcGePoint3d& p, double tol) {
    if (isLoneVertex(c))
        return lift(c.points[0], c.elevation).distanceTo(p) <= tol ? std::optional(0.0) : std::nullopt;
    auto segs = detail::segmentsOf(c, false);
    auto at = nearest(segs, p.convert2d());
    if (!at) return std::nullopt;
    const Segment& s = segs[at->index];
    // The nearest place was sought in plan, but this distance includes z: a point 5 above the
    // curve is refused at the default tolerance.
    if (lift(s.at(at->t), c.elevation).distanceTo(p) > tol) return std::nullopt;
    return s.paramAt(at->t);
}

}  // namespace ge
