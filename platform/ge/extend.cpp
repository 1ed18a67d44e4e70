// Lengthening a curve to a point on its extension: the start end is tried first, then the end.
#include <cmath>
#include "platform/ge/curve.h"
#include "platform/ge/segment.h"

namespace ge {

namespace {

// Tries the given ends in order and returns a copy of the curve with the first fitting end moved
// to p; the public overloads differ only in the ends they list. An end fits when p, seen in plan,
// lies within tol of that end segment's extension and strictly beyond the end.
std::optional<Curve> extendAt(const Curve& c, const AcGePoint3d& p, std::initializer_list<bool> ends, double tol) {
    if (c.kind == Curve::Kind::Circle || (c.kind == Curve::Kind::Polyline && c.closed)) return std::nullopt;
    auto segs = detail::segmentsOf(c, true);
    if (segs.empty()) return std::nullopt;
    AcGePoint2d q = p.convert2d();
    for (bool atStart : ends) {
        detail::Segment s = atStart ? segs.front() : segs.back();
        // Opening only the side being tried keeps the projection from running past the segment's
        // other end.
        s.extendBack = atStart;
        s.extendForward = !atStart;
        if (s.degenerate()) continue;
        double t = detail::nearestFraction(s, q);
        if (s.at(t).distanceTo(q) > tol || (atStart ? t >= 0 : t <= 1)) continue;
        Curve out = c;
        switch (c.kind) {
        case Curve::Kind::Line:
            out.points[atStart ? 0 : 1] = q;
            return out;
        case Curve::Kind::Arc:
            (atStart ? out.startAngle : out.endAngle) = (q - c.center).angle();
            return out;
        case Curve::Kind::Polyline: {
            // The last piece keeps its bulge at the vertex it starts from, one before the vertex
            // that moves. An arc piece of sweep π/2 reached at t = 1.5 grows to 3π/4.
            std::size_t i = atStart ? 0 : out.points.size() - 2;
            out.points[atStart ? 0 : out.points.size() - 1] = q;
            // An arc piece keeps its circle: its sweep grows by the part added.
            if (s.isArc) out.bulges[i] = std::tan(s.sweep * (atStart ? 1 - t : t) / 4);
            return out;
        }
        case Curve::Kind::Circle:
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Curve> extendTo(const Curve& c, const AcGePoint3d& p, double tol) { return extendAt(c, p, {true, false}, tol); }

std::optional<Curve> extendTo(const Curve& c, const AcGePoint3d& p, bool atStart, double tol) {
    return extendAt(c, p, {atStart}, tol);
}

}  // namespace ge
