// AcGeLineSeg3d: a bounded straight segment in space.
#pragma once
#include "platform/ge/point.h"

class AcGeLineSeg3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) {
        start_ = start;
        end_ = end;
        return *this;
    }
    AcGePoint3d startPoint() const { return start_; }
    AcGePoint3d endPoint() const { return end_; }
    AcGePoint3d midPoint() const { return start_ + (end_ - start_) * 0.5; }
    // Unit vector from start to end (zero for a segment of no length).
    AcGeVector3d direction() const { return (end_ - start_).normal(); }
    double length() const { return start_.distanceTo(end_); }

    AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // The crossing of two segments, both bounded: they must meet within the point tolerance.
    // False when they miss (skew included), are parallel or overlap.
    bool intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint3d start_, end_;
};
