// AcGeCircArc2d: a circular arc in the plane, as a polyline reports its arc pieces.
// Angles are measured counter-clockwise from +x; the arc runs from its start angle to its end
// angle in its own direction, counter-clockwise unless it is clockwise (a piece with a negative
// bulge). A whole circle has equal start and end angles.
#pragma once
#include "platform/ge/line_seg2d.h"
#include "platform/ge/point.h"

class AcGeCircArc2d {
public:
    AcGeCircArc2d() = default;
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle, bool isClockWise = false)
        : center_(center), radius_(radius), start_(startAngle), end_(endAngle), clockWise_(isClockWise) {}
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                       bool isClockWise = false) {
        return *this = AcGeCircArc2d(center, radius, startAngle, endAngle, isClockWise);
    }

    AcGePoint2d center() const { return center_; }
    double radius() const { return radius_; }
    double startAng() const { return start_; }
    double endAng() const { return end_; }
    bool isClockWise() const { return clockWise_; }
    AcGePoint2d startPoint() const;
    AcGePoint2d endPoint() const;

    // Crossings with a segment or another arc, both bounded, in order along this arc: count is
    // 0, 1 (a single crossing or a tangent) or 2, and the result is whether there is any.
    bool intersectWith(const AcGeLineSeg2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2) const;
    bool intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2) const;

private:
    AcGePoint2d center_;
    double radius_ = 0, start_ = 0, end_ = 0;
    bool clockWise_ = false;
};
