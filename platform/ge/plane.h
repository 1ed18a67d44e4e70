// AcGePlane: an infinite plane, a point on it and its unit normal. The plane through three points
// takes a point on its U axis, its origin and a point on its V axis, and its normal is U × V;
// three points on one line give no plane (isValid false).
#pragma once
#include "platform/ge/point.h"

class AcGePlane {
public:
    static const AcGePlane kXYPlane;
    AcGePlane() : AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1)) {}
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : origin_(origin), normal_(normal.normal()) {}
    AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV);

    bool isValid() const { return !normal_.isZeroLength(); }
    AcGePoint3d pointOnPlane() const { return origin_; }
    AcGeVector3d normal() const { return normal_; }
    // Positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& p) const { return (p - origin_).dotProduct(normal_); }
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p) const { return p - normal_ * signedDistanceTo(p); }

private:
    AcGePoint3d origin_;
    AcGeVector3d normal_;
};
