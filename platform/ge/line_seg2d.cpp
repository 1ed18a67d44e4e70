// Nearest point, on-test and crossing of plane segments, through the curve kernel.
#include "platform/ge/line_seg2d.h"
#include "platform/ge/curve.h"

// Hands the segment to the curve kernel as a line at elevation zero and brings the answer back to
// the plane; isOn builds on closestPointTo.
AcGePoint2d AcGeLineSeg2d::closestPointTo(const AcGePoint2d& p) const {
    return ge::closestPoint(ge::Curve::line(start_, end_), asPnt3d(p)).convert2d();
}

bool AcGeLineSeg2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
    return closestPointTo(p).distanceTo(p) <= tol.equalPoint();
}

bool AcGeLineSeg2d::intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& point, const AcGeTol&) const {
    auto hits = ge::intersect(ge::Curve::line(start_, end_), ge::Curve::line(other.start_, other.end_),
                              ge::Extend::kOnBothOperands);
    if (hits.empty()) return false;
    // Two straight segments cross at most once, so the first hit suffices. Without a hit, point
    // stays unchanged.
    point = hits.front().convert2d();
    return true;
}
