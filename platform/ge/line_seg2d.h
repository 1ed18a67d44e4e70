// AcGeLineSeg2d: a bounded straight segment in the plane.
#pragma once
#include "platform/ge/point.h"

class AcGeLineSeg2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : start_(start), end_(end) {}
    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end) {
        start_ = start;
        end_ = end;
        return *this;
    }
    AcGePoint2d startPoint() const { return start_; }
    AcGePoint2d endPoint() const { return end_; }
    AcGePoint2d midPoint() const { return start_ + (end_ - start_) * 0.5; }
    // Unit vector from start to end (zero for a segment of no length).
    AcGeVector2d direction() const { return (end_ - start_).normal(); }
    double length() const { return start_.distanceTo(end_); }

    AcGePoint2d closestPointTo(const AcGePoint2d& p) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // The crossing of two segments, both bounded; false when they miss, are parallel or overlap.
    bool intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint2d start_, end_;
};
