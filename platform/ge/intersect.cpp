// Intersections of two curves with extension: every segment of one against every segment of the
// other, a crossing kept when it falls on both (or on an allowed extension), then ordered along
// the first curve with points that coincide reported once.
//
// Curves that overlap (collinear lines, the same circle) have no isolated crossing there and give
// no points for the overlap, as the drawers expect of parallel construction lines.
// Both curves are taken in the plane of the first: the result lies at its elevation.
#include <algorithm>
#include "platform/ge/curve.h"
#include "platform/ge/segment.h"

namespace ge {

std::vector<AcGePoint3d> intersect(const Curve& a, const Curve& b, Extend mode) {
    bool extendA = mode == Extend::kExtendThis || mode == Extend::kExtendBoth;
    bool extendB = mode == Extend::kExtendArg || mode == Extend::kExtendBoth;
    auto segsA = detail::segmentsOf(a, extendA);
    auto segsB = detail::segmentsOf(b, extendB);

    struct Hit {
        double param;
        AcGePoint2d point;
    };
    std::vector<Hit> hits;
    for (const auto& sa : segsA)
        for (const auto& sb : segsB)
            for (const AcGePoint2d& p : detail::carrierIntersections(sa, sb)) {
                auto ta = detail::fractionOf(sa, p);
                if (!ta || !detail::fractionOf(sb, p)) continue;
                hits.push_back({sa.paramAt(*ta), p});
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
