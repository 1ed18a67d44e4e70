// The offset curve: samples of the whole alignment moved sideways, cut at the two end lines.
//
// Each sample takes the first element in table order (of a known type) whose half-open stretch
// holds its stake, with the table's stakes and lengths as they stand; the chain's exact end takes
// the last element's stored end point and direction.
#include "route/route_offset_spline.h"

#include <algorithm>
#include <cmath>

#include "draw/plane_geometry.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/project_database.h"

namespace {

constexpr double kUnitsPerMetre = 100.0;
// Neighbours closer than this (drawing units) are one point.
constexpr double kSamePoint = 1e-6;
// Metres sampled beyond each end stake, beyond 20 lateral distances.
constexpr double kSampledReach = 1000.0;

struct Sample {
    AcGePoint3d point;
    double tangent = 0.0;
};

bool SampleAt(const PlacedAlignment& alignment, double s, double chainEnd, Sample* out) {
    for (std::size_t i = 0; i < alignment.rows.size(); ++i) {
        const RouteElement& e = alignment.rows[i];
        if (!(e.StartPointStake <= s && s < e.StartPointStake + e.CurveLength)) continue;
        const double u = (s - e.StartPointStake) * kUnitsPerMetre;
        AcGePoint3d p(0, 0, 0);
        double t = 0.0;
        if (ElementPointAtDistance(e, alignment.placements[i], u, &p) &&
            ElementDirectionAtDistance(e, alignment.placements[i], u, &t)) {
            *out = {AcGePoint3d(p.x, p.y, 0), t};
            return true;
        }
    }
    if (s == chainEnd) {
        const ElementPlacement& last = alignment.placements.back();
        *out = {last.end, last.endDirection};
        return true;
    }
    return false;
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Where the unbounded line through p and q meets the segment from a to b, ends included.
bool LineMeetsSegment(AcGePoint3d p, AcGePoint3d q, AcGePoint3d a, AcGePoint3d b, AcGePoint3d* at) {
    const double dx = q.x - p.x, dy = q.y - p.y, ex = b.x - a.x, ey = b.y - a.y;
    const double denominator = Cross(dx, dy, ex, ey);
    const double scale = std::hypot(dx, dy) * std::hypot(ex, ey);
    if (scale == 0.0 || std::abs(denominator) <= 1e-12 * scale) return false;
    const double v = Cross(a.x - p.x, a.y - p.y, dx, dy) / denominator;
    if (v < -1e-9 || v > 1 + 1e-9) return false;
    const double w = std::clamp(v, 0.0, 1.0);
    *at = AcGePoint3d(a.x + w * ex, a.y + w * ey, 0);
    return true;
}

// Drops points from the front until the first segment meets the end line, whose meeting point then
// becomes the first point. A first point on the centre point of the end line stays as it is.
void CutFront(std::vector<AcGePoint3d>& pts, AcGePoint3d centre, AcGePoint3d lineEnd) {
    if (!pts.empty() && pts.front().isEqualTo(centre)) return;
    std::size_t first = 0;
    while (pts.size() - first >= 2) {
        AcGePoint3d at;
        if (LineMeetsSegment(centre, lineEnd, pts[first], pts[first + 1], &at)) {
            pts[first] = at;
            break;
        }
        ++first;
    }
    pts.erase(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(first));
}

// The end line at a stake: from the centre point along the tangent turned by the end's angle, as
// long as the offset (100 drawing units when the offset is 0, which would leave it no direction).
bool EndLine(const PlacedAlignment& alignment, double stake, double angle, double offset, AcGePoint3d* centre,
             AcGePoint3d* lineEnd) {
    AcGePoint3d p(0, 0, 0);
    double tangent = 0.0;
    if (!PointAtStake(alignment, stake, &p) || !DirectionAtStake(alignment, stake, &tangent)) return false;
    *centre = AcGePoint3d(p.x, p.y, 0);
    PolarPoint(*centre, tangent + angle, offset == 0.0 ? 100.0 : offset * kUnitsPerMetre, lineEnd);
    return true;
}

}  // namespace

int RouteOffsetPoints(const PlacedAlignment& alignment, const RouteOffsetEnds& ends, std::vector<AcGePoint3d>* points) {
    points->clear();
    if (ends.s0 >= ends.s1 || alignment.rows.empty()) return 0;
    const bool left = ends.ang0 >= 0 && ends.ang1 >= 0;
    if (!left && !(ends.ang0 < 0 && ends.ang1 < 0)) return 0;

    const double first = alignment.rows.front().StartPointStake;
    const double chainEnd = alignment.rows.back().StartPointStake + alignment.rows.back().CurveLength;
    // A chain under one metre gives one sample and nothing to interpolate over.
    if (!(chainEnd - first >= 1.0)) return 0;

    AcGePoint3d startCentre, startEnd, endCentre, endEnd;
    if (!EndLine(alignment, ends.s0, ends.ang0, ends.off0, &startCentre, &startEnd) ||
        !EndLine(alignment, ends.s1, ends.ang1, ends.off1, &endCentre, &endEnd))
        return 0;

    // The samples first + j (j = 0, 1, ...) up to the chain's end, counted without walking them.
    long count = static_cast<long>(std::floor(chainEnd - first)) + 1;
    while (count > 0 && first + static_cast<double>(count - 1) > chainEnd) --count;
    while (first + static_cast<double>(count) <= chainEnd) ++count;
    // Only the stretch between the end stakes, and a reach beyond each for a skew end line to cut,
    // is sampled: the samples stay the whole chain's (the same stakes, the same offsets), but a chain
    // kilometres long (or an element of 1e9 m) is not sampled and kept whole.
    const double reach = kSampledReach + 20.0 * std::max(std::fabs(ends.off0), std::fabs(ends.off1));
    const long from = static_cast<long>(std::max(0.0, std::floor(ends.s0 - reach - first)));
    const long to = static_cast<long>(std::min(static_cast<double>(count), std::ceil(ends.s1 + reach - first) + 1));
    const double side = left ? ge::kHalfPiShort : -ge::kHalfPiShort;
    std::vector<AcGePoint3d> pts;
    pts.reserve(static_cast<std::size_t>(std::max(0L, to - from)));
    for (long j = from; j < to; ++j) {
        Sample c;
        if (!SampleAt(alignment, first + static_cast<double>(j), chainEnd, &c)) continue;
        const double d = ends.off0 + (ends.off1 - ends.off0) * static_cast<double>(j) / static_cast<double>(count - 1);
        AcGePoint3d moved;
        PolarPoint(c.point, c.tangent + side, d * kUnitsPerMetre, &moved);
        pts.push_back(moved);
    }

    CutFront(pts, startCentre, startEnd);
    std::reverse(pts.begin(), pts.end());
    CutFront(pts, endCentre, endEnd);
    std::reverse(pts.begin(), pts.end());

    for (const AcGePoint3d& p : pts)
        if (points->empty() || Distance2d(points->back(), p) >= kSamePoint) points->push_back(p);
    if (points->size() < 2) {
        points->clear();
        return 0;
    }
    return 1;
}

int RouteOffsetPoints(CDaoDatabase* db, const RouteOffsetEnds& ends, std::vector<AcGePoint3d>* points) {
    points->clear();
    if (ends.s0 >= ends.s1) return 0;
    PlacedAlignment alignment;
    if (!LoadAlignment(db, &alignment)) return 0;
    return RouteOffsetPoints(alignment, ends, points);
}

AcDbSpline* BuildRouteOffsetSpline(CDaoDatabase* db, double s0, double s1, double off0, double ang0, double off1, double ang1) {
    std::vector<AcGePoint3d> points;
    if (!RouteOffsetPoints(db, {s0, s1, off0, ang0, off1, ang1}, &points)) return nullptr;
    auto* spline = new AcDbSpline(AcGePoint3dArray(std::move(points)), 26, 0.0);
    if (spline->isNull()) AfxMessageBox("Failed.", MB_OK);
    return spline;
}
