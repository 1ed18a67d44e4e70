// Points and crossings of plane arcs, through the curve kernel (which keeps arcs counter-clockwise:
// a clockwise arc is the same points taken from its end angle, and its crossings come back reversed).
#include "platform/ge/circ_arc2d.h"
#include <algorithm>
#include <cmath>
#include "platform/ge/curve.h"

namespace {

ge::Curve kernelArc(const AcGeCircArc2d& a) {
    return a.isClockWise() ? ge::Curve::arc(a.center(), a.radius(), a.endAng(), a.startAng())
                           : ge::Curve::arc(a.center(), a.radius(), a.startAng(), a.endAng());
}

bool report(const AcGeCircArc2d& arc, std::vector<AcGePoint3d> hits, int& count, AcGePoint2d& p1, AcGePoint2d& p2) {
    if (arc.isClockWise()) std::reverse(hits.begin(), hits.end());
    count = static_cast<int>(std::min<std::size_t>(hits.size(), 2));
    if (count > 0) p1 = hits[0].convert2d();
    if (count > 1) p2 = hits[1].convert2d();
    return count > 0;
}

}  // namespace

AcGePoint2d AcGeCircArc2d::startPoint() const {
    return center_ + AcGeVector2d(std::cos(start_), std::sin(start_)) * radius_;
}

AcGePoint2d AcGeCircArc2d::endPoint() const { return center_ + AcGeVector2d(std::cos(end_), std::sin(end_)) * radius_; }

bool AcGeCircArc2d::intersectWith(const AcGeLineSeg2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2) const {
    auto hits = ge::intersect(kernelArc(*this), ge::Curve::line(line.startPoint(), line.endPoint()),
                              ge::Extend::kOnBothOperands);
    return report(*this, std::move(hits), count, p1, p2);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2) const {
    auto hits = ge::intersect(kernelArc(*this), kernelArc(arc), ge::Extend::kOnBothOperands);
    return report(*this, std::move(hits), count, p1, p2);
}
