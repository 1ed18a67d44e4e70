// Intersections of two curves with extension: every segment of one against every segment of the
// other, a crossing kept when it falls on both (or on an allowed extension), then ordered along
// the first curve with points that coincide reported once.
//
// Curves that overlap (collinear lines, the same circle) have no isolated crossing there and give
// no points for the overlap, as the drawers expect of parallel construction lines.
// Both curves are taken in the plane of the first: the result lies at its elevation.
#include <algorithm>
#include <cmath>
#include "platform/ge/curve.h"
#include "platform/ge/segment.h"

namespace ge {
namespace {

// The box a segment's crossings can lie in: its ends' box, an arc's whole circle, unbounded for a
// segment that may be extended. Padded well beyond the tolerance a crossing is judged with, so a
// pair whose boxes part has no crossing to find.
struct Box {
    double x0 = -HUGE_VAL, y0 = -HUGE_VAL, x1 = HUGE_VAL, y1 = HUGE_VAL;
};

bool overlap(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// Far from the origin a computed crossing strays by the coordinates' rounding.
double padFor(double size) { return 1e-6 + 1e-9 * size; }

Box straightBox(const AcGePoint2d& a, const AcGePoint2d& b) {
    const double pad = padFor(std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}));
    return {std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad};
}

Box boxOf(const detail::Segment& s) {
    if (s.extendBack || s.extendForward) return {};
    if (!s.isArc) return straightBox(s.start, s.end);
    const double pad = padFor(std::max({std::fabs(s.start.x), std::fabs(s.start.y), std::fabs(s.end.x),
                                        std::fabs(s.end.y), std::fabs(s.center.x) + s.radius,
                                        std::fabs(s.center.y) + s.radius}));
    return {s.center.x - s.radius - pad, s.center.y - s.radius - pad, s.center.x + s.radius + pad,
            s.center.y + s.radius + pad};
}

// The infinite line a straight segment that may be extended runs along. Its crossings lie on it (to
// the rounding of the coordinates), so a segment whose box lies wholly on one side of it, clear by
// more than the padding, has none with it: an extended stake line tries only the pieces of a long
// polyline that it passes, not all of them.
struct Carrier {
    bool extended = false;
    AcGePoint2d origin;
    AcGeVector2d along;
    double clear = 0;  // the padding, scaled by the length of along
};

Carrier carrierOf(const detail::Segment& s) {
    Carrier c;
    if (s.isArc || !(s.extendBack || s.extendForward)) return c;
    c.extended = true;
    c.origin = s.start;
    c.along = s.end - s.start;
    c.clear = padFor(std::max({std::fabs(s.start.x), std::fabs(s.start.y), std::fabs(s.end.x), std::fabs(s.end.y)})) *
              c.along.length();
    return c;
}

// Whether the box lies wholly on one side of the extended line (never for a box without bounds, nor
// for geometry that is not finite: the comparisons fail).
bool apart(const Carrier& c, const Box& b) {
    if (!c.extended) return false;
    int left = 0, right = 0;
    for (const double x : {b.x0, b.x1})
        for (const double y : {b.y0, b.y1}) {
            const double side = c.along.x * (y - c.origin.y) - c.along.y * (x - c.origin.x);
            if (side > c.clear) ++left;
            else if (side < -c.clear) ++right;
        }
    return left == 4 || right == 4;
}

// A straight piece of a polyline that cannot be extended and whose box parts from the box given or
// lies beside the extended line given: passed by without making its segment.
bool straightPieceApart(const Curve& c, int i, bool extend, const Box& box, const Carrier& line) {
    if (c.kind != Curve::Kind::Polyline || (extend && !c.closed && (i == 0 || i == c.numPieces() - 1))) return false;
    if (static_cast<size_t>(i) < c.bulges.size() && c.bulges[static_cast<size_t>(i)] != 0) return false;
    const size_t n = c.points.size();
    const Box piece = straightBox(c.points[static_cast<size_t>(i)], c.points[(static_cast<size_t>(i) + 1) % n]);
    return !overlap(box, piece) || apart(line, piece);
}

}  // namespace

std::vector<AcGePoint3d> intersect(const Curve& a, const Curve& b, Extend mode) {
    bool extendA = mode == Extend::kExtendThis || mode == Extend::kExtendBoth;
    bool extendB = mode == Extend::kExtendArg || mode == Extend::kExtendBoth;
    const auto segsA = detail::segmentsOf(a, extendA);
    // A single line or arc against a long polyline (a stake line across a slab's edge) builds no list
    // of the polyline's segments: each is made where it is tried.
    const int countB = detail::segmentCount(b);
    const std::vector<detail::Segment> segsB =
        segsA.size() > 1 ? detail::segmentsOf(b, extendB) : std::vector<detail::Segment>{};

    struct Hit {
        double param;
        AcGePoint2d point;
    };
    std::vector<Hit> hits;
    for (const auto& sa : segsA) {
        const Box boxA = boxOf(sa);
        const Carrier lineA = carrierOf(sa);
        for (int j = 0; j < countB; ++j) {
            if (segsB.empty() && straightPieceApart(b, j, extendB, boxA, lineA)) continue;
            const detail::Segment sb = segsB.empty() ? detail::segmentAt(b, j, extendB) : segsB[j];
            const Box boxB = boxOf(sb);
            if (!overlap(boxA, boxB) || apart(lineA, boxB) || apart(carrierOf(sb), boxA)) continue;
            for (const AcGePoint2d& p : detail::carrierIntersections(sa, sb)) {
                auto ta = detail::fractionOf(sa, p);
                if (!ta || !detail::fractionOf(sb, p)) continue;
                hits.push_back({sa.paramAt(*ta), p});
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.param < y.param; });

    std::vector<AcGePoint3d> out;
    for (const Hit& h : hits) {
        AcGePoint3d p(h.point.x, h.point.y, a.elevation);
        // A vertex shared by two pieces (of either curve) comes up more than once: keep the first.
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const AcGePoint3d& q) { return q.distanceTo(p) <= detail::kSamePointTol; });
        if (!seen) out.push_back(p);
    }
    return out;
}

}  // namespace ge
