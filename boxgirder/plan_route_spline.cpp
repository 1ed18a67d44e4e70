// TEMPORARY stand-in for the route's offset spline until route/route_offset_spline.h is on main:
// the whole alignment sampled every metre, moved sideways, cut at the two end lines.
#include "boxgirder/plan_route_spline.h"

#include <cmath>
#include <vector>

#include "draw/plane_geometry.h"
#include "route/alignment.h"

std::unique_ptr<AcDbSpline> PlanRouteOffsetSpline(CDaoDatabase* db, double s0, double s1, double off0, double ang0,
                                                  double off1, double ang1) {
    if (!(s0 < s1)) return nullptr;
    PlacedAlignment alignment;
    if (!LoadPlacedAlignment(db, &alignment) || alignment.rows.empty()) return nullptr;
    const double first = alignment.rows.front().StartPointStake;
    const double last = alignment.rows.back().StartPointStake + alignment.rows.back().CurveLength;
    const double turn = ang0 >= 0 && ang1 >= 0 ? kHalfPi : -kHalfPi;
    std::vector<AcGePoint3d> samples;
    const int n = static_cast<int>(std::floor(last - first)) + 1;
    for (int i = 0; i < n; ++i) {
        const double stake = first + i;
        AcGePoint3d a;
        double theta = 0;
        if (!PointAtStake(alignment, stake, &a) || !DirectionAtStake(alignment, stake, &theta)) continue;
        const double off = n > 1 ? off0 + (off1 - off0) * i / (n - 1) : off0;
        AcGePoint3d q = a;
        PolarPoint(a, theta + turn, off * 100, &q);
        samples.push_back(q);
    }
    AcGePoint3d p0, p1;
    double t0 = 0, t1 = 0;
    if (!PointAtStake(alignment, s0, &p0) || !DirectionAtStake(alignment, s0, &t0) ||
        !PointAtStake(alignment, s1, &p1) || !DirectionAtStake(alignment, s1, &t1))
        return nullptr;
    AcGePoint3d q0 = p0, q1 = p1;
    PolarPoint(p0, t0 + ang0, 100, &q0);
    PolarPoint(p1, t1 + ang1, 100, &q1);
    // The first segment that meets the start line, the last that meets the end line.
    auto meets = [](AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d* x) {
        if (!IntersectLines(a, b, c, d, x)) return false;
        const double t = std::abs(b.x - a.x) > std::abs(b.y - a.y) ? (x->x - a.x) / (b.x - a.x) : (x->y - a.y) / (b.y - a.y);
        return t >= 0 && t <= 1;
    };
    std::size_t begin = 0, end = samples.size();
    AcGePoint3d x0, x1;
    while (begin + 1 < samples.size() && !meets(samples[begin], samples[begin + 1], p0, q0, &x0)) ++begin;
    while (end >= 2 && !meets(samples[end - 2], samples[end - 1], p1, q1, &x1)) --end;
    if (begin + 1 >= samples.size() || end < 2 || end - 1 <= begin) return nullptr;
    AcGePoint3dArray fit;
    fit.append(x0);
    for (std::size_t i = begin + 1; i + 1 < end; ++i) fit.append(samples[i]);
    fit.append(x1);
    return std::make_unique<AcDbSpline>(fit, 26, 0.0);
}
