// Each segment is cut by the outline's edges in turn (the parametric clip of a segment against a
// convex polygon); what is left of it, if anything, lies inside.
#include "platform/ge/clip_boundary2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Clips an open polyline against a convex outline and classifies the result. set() must succeed
// first: it stores the corners counter-clockwise without repeats, which clipSegment relies on.
// clipPolyline then has conditionOf cut the segments one by one, join the surviving pieces and,
// when nothing survives, count how the polyline winds round the outline.
constexpr double kTol = 1e-9;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The winding number of the closed polyline about p.
int windingNumber(const AcGePoint2dArray& pts, const AcGePoint2d& p) {
    int w = 0;
    int n = pts.length();
    for (int i = 0; i < n; ++i) {
        const AcGePoint2d& a = pts[i];
        const AcGePoint2d& b = pts[(i + 1) % n];
        // Taking one end of the y range as closed and the other as open counts a vertex level with
        // p once, not twice.
        if (a.y <= p.y) {
            if (b.y > p.y && cross(a, b, p) > 0) ++w;
        } else if (b.y <= p.y && cross(a, b, p) < 0) {
            --w;
        }
    }
    return w;
}

}  // namespace

// Accepts opposite corners in either order. A rectangle without width, such as (0,0) to (0,5),
// shrinks to two distinct points and is refused.
AcGe::ClipError AcGeClipBoundary2d::set(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB) {
    AcGePoint2dArray r;
    double x0 = std::min(cornerA.x, cornerB.x), x1 = std::max(cornerA.x, cornerB.x);
    double y0 = std::min(cornerA.y, cornerB.y), y1 = std::max(cornerA.y, cornerB.y);
    r.append({x0, y0});
    r.append({x1, y0});
    r.append({x1, y1});
    r.append({x0, y1});
    return set(r);
}

AcGe::ClipError AcGeClipBoundary2d::set(const AcGePoint2dArray& boundary) {
    // Cleared first, so a refused outline leaves the object invalid even if it held a good one
    // before.
    valid_ = false;
    corners_.setLogicalLength(0);
    for (int i = 0; i < boundary.length(); ++i) {
        const AcGePoint2d& p = boundary[i];
        // A repeated corner would make a zero-length edge, and clipSegment divides by edge length.
        if (corners_.length() > 0 && p.isEqualTo(corners_.last())) continue;
        corners_.append(p);
    }
    while (corners_.length() > 1 && corners_.last().isEqualTo(corners_.first())) corners_.removeLast();
    int n = corners_.length();
    if (n < 3) return AcGe::eInvalidClipBoundary;
    // Convex: every turn one way (straight corners allowed), and some turn at all.
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        double c = cross(corners_[i], corners_[(i + 1) % n], corners_[(i + 2) % n]);
        if (std::fabs(c) <= kTol) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return AcGe::eInvalidClipBoundary;
        sign = s;
    }
    if (sign == 0) return AcGe::eInvalidClipBoundary;
    // clipSegment takes the left of each edge as inside, which needs counter-clockwise corners.
    if (sign < 0) std::reverse(corners_.begin(), corners_.end());
    valid_ = true;
    return AcGe::eOk;
}

bool AcGeClipBoundary2d::clipSegment(const AcGePoint2d& a, const AcGePoint2d& b, double& t0, double& t1) const {
    t0 = 0;
    t1 = 1;
    int n = corners_.length();
    for (int i = 0; i < n; ++i) {
        const AcGePoint2d& e0 = corners_[i];
        const AcGePoint2d& e1 = corners_[(i + 1) % n];
        // Inside lies left of each edge: f(t) = cross(e0, e1, a + t(b - a)) >= 0.
        double fa = cross(e0, e1, a), fb = cross(e0, e1, b);
        double scale = e0.distanceTo(e1);
        // Dividing by the edge length turns the cross products into signed distances, so kTol is a
        // length here.
        double da = fa / scale, db = fb / scale;
        if (da < -kTol && db < -kTol) return false;
        if (da >= -kTol && db >= -kTol) continue;
        // The parameter where the distance reaches zero. In a square from 0 to 10, the segment
        // (-5,5) to (5,5) has da = -5 and db = 5 at the left edge, so t0 becomes 0.5.
        double t = da / (da - db);
        if (da < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // A remainder no longer than kTol counts as nothing, so merely touching a corner isn't being
    // inside.
    return (t1 - t0) * a.distanceTo(b) > kTol;
}

AcGe::ClipCondition AcGeClipBoundary2d::conditionOf(const AcGePoint2dArray& raw, AcGePoint2dArray& clipped,
                                                     AcGeIntArray* labels) const {
    // Emptied before raw is read, so the two must be different arrays.
    clipped.setLogicalLength(0);
    if (labels) labels->setLogicalLength(0);
    int n = raw.length();
    // No closing segment is added; a closed shape has to repeat its first point.
    int segments = n - 1;
    bool anyInside = false, anyOutside = false;
    for (int i = 0; i < segments; ++i) {
        const AcGePoint2d& a = raw[i];
        const AcGePoint2d& b = raw[i + 1];
        double t0 = 0, t1 = 0;
        if (!clipSegment(a, b, t0, t1)) {
            anyOutside = true;
            continue;
        }
        anyInside = true;
        if (t0 > kTol || t1 < 1 - kTol) anyOutside = true;
        AcGePoint2d p0 = a + (b - a) * t0, p1 = a + (b - a) * t1;
        // A piece that starts where the last one ended shares that point. With the same square,
        // (-5,5), (5,5), (5,15) gives (0,5), (5,5), (5,10) with labels 0, 0, 1.
        if (clipped.length() == 0 || !clipped.last().isEqualTo(p0)) {
            clipped.append(p0);
            if (labels) labels->append(i);
        }
        clipped.append(p1);
        if (labels) labels->append(i);
    }
    if (anyInside && !anyOutside) return AcGe::kAllSegmentsInside;
    if (anyInside) return AcGe::kSegmentsIntersect;
    AcGePoint2d mean(0, 0);
    // The mean of a convex outline's corners lies inside it, giving a test point for the winding
    // count.
    for (const AcGePoint2d& c : corners_) mean = mean + (c - AcGePoint2d(0, 0)) / corners_.length();
    // The sign only tells the direction of travel, so it is dropped: one turn either way is odd,
    // two are even.
    int w = std::abs(windingNumber(raw, mean));
    if (w == 0) return AcGe::kAllSegmentsOutsideZeroWinds;
    return w % 2 ? AcGe::kAllSegmentsOutsideOddWinds : AcGe::kAllSegmentsOutsideEvenWinds;
}

// A polyline wholly outside still returns eOk with clipped empty, so callers must read condition.
// Without a valid outline, clipped and the labels are left as they were.
AcGe::ClipError AcGeClipBoundary2d::clipPolyline(const AcGePoint2dArray& raw, AcGePoint2dArray& clipped,
                                                 AcGe::ClipCondition& condition, AcGeIntArray* sourceLabels) const {
    condition = AcGe::kInvalid;
    if (!valid_) return AcGe::eNotInitialized;
    condition = conditionOf(raw, clipped, sourceLabels);
    return AcGe::eOk;
}
