// Nearest point, on-test and crossing of segments in space.
#include "platform/ge/line_seg3d.h"
#include <algorithm>
#include <cmath>

// Works on the vectors directly: closestPointTo projects onto the carrier line and clamps to the
// ends, isOn measures the distance to that point, and intersectWith solves for both carriers at
// once.
AcGePoint3d AcGeLineSeg3d::closestPointTo(const AcGePoint3d& p) const {
    AcGeVector3d d = end_ - start_;
    double len2 = d.lengthSqrd();
    if (len2 == 0) return start_;
    return start_ + d * std::clamp((p - start_).dotProduct(d) / len2, 0.0, 1.0);
}

bool AcGeLineSeg3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
    return closestPointTo(p).distanceTo(p) <= tol.equalPoint();
}

bool AcGeLineSeg3d::intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& point, const AcGeTol& tol) const {
    // The nearest points of the two carrier lines, then both must lie on their segments and meet.
    AcGeVector3d u = end_ - start_, v = other.end_ - other.start_, w = start_ - other.start_;
    double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v), d = u.dotProduct(w), e = v.dotProduct(w);
    double den = a * c - b * b;
    // Refuses segments without length and near-parallel ones before the division; den / (a * c) is
    // the squared sine of the angle between them.
    if (a == 0 || c == 0 || std::fabs(den) <= 1e-12 * a * c) return false;
    double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
    // s and t are fractions, so the tolerance is divided by each length: 0.001 on a segment 10
    // long allows 0.0001.
    double slackS = tol.equalPoint() / std::sqrt(a), slackT = tol.equalPoint() / std::sqrt(c);
    if (s < -slackS || s > 1 + slackS || t < -slackT || t > 1 + slackT) return false;
    AcGePoint3d p = start_ + u * s, q = other.start_ + v * t;
    if (p.distanceTo(q) > std::max(tol.equalPoint(), 1e-9 * std::max(1.0, std::sqrt(a + c)))) return false;
    point = p;
    return true;
}
