// AcGeCircArc3d: a circular arc in space. Angles turn about the normal (right hand) from the
// reference vector; the arc runs from its start angle to its end angle. An arc through three
// points that lie on one line does not exist: it is left invalid, with radius 0.
#pragma once
#include "platform/ge/point.h"

class AcGeCircArc3d {
public:
    AcGeCircArc3d() = default;
    // Reference vector: +x when the normal is ±z, else the normal's arbitrary perpendicular.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle = 0,
                  double endAngle = 6.283185307179586);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                  double startAngle, double endAngle);
    // The arc from p1 through p2 to p3: start angle 0 at p1, normal such that it runs counter-clockwise.
    AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) { set(p1, p2, p3); }
    AcGeCircArc3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    bool isValid() const { return radius_ > 0; }
    AcGePoint3d center() const { return center_; }
    AcGeVector3d normal() const { return normal_; }
    AcGeVector3d refVec() const { return ref_; }
    double radius() const { return radius_; }
    double startAng() const { return start_; }
    double endAng() const { return end_; }
    AcGePoint3d startPoint() const { return pointAtAngle(start_); }
    AcGePoint3d endPoint() const { return pointAtAngle(end_); }

private:
    AcGePoint3d pointAtAngle(double a) const;
    AcGePoint3d center_;
    AcGeVector3d normal_{0, 0, 1}, ref_{1, 0, 0};
    double radius_ = 0, start_ = 0, end_ = 0;
};
