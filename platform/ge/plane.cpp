// Planes: the XY plane and the plane through three points.
#include "platform/ge/plane.h"
#include <cmath>

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1));

AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV) : origin_(origin) {
    AcGeVector3d u = pntU - origin, v = pntV - origin;
    AcGeVector3d n = u.crossProduct(v);
    // Collinear points span no plane: the normal stays zero. Judged relative to the points' spread.
    if (n.lengthSqrd() > 1e-24 * u.lengthSqrd() * v.lengthSqrd() && n.lengthSqrd() > 0) normal_ = n.normal();
}

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
    return isValid() && std::fabs(signedDistanceTo(p)) <= tol.equalPoint();
}
