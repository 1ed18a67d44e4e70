// AcDbCircle.
#include "platform/db/circle.h"

using namespace db;

// Gives the circle its radius check, extents, grips, transform and DXF fields, and describes it to
// the curve kernel. The operations inherited from AcDbCurve rest on toGeCurve, so a change there
// reaches all of them.
ACDB_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, "CIRCLE")

Acad::ErrorStatus AcDbCircle::setRadius(double r) {
    // The negated test also turns away NaN, which r < 0 would let through; zero is accepted.
    if (!(r >= 0)) return Acad::eInvalidInput;
    radius_ = r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& ext) const {
    AcGeVector3d d(radius_, radius_, 0);
    ext.set(center_ - d, center_ + d);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    pts.append(center_);
    pts.append(center_ + AcGeVector3d(radius_, 0, 0));
    pts.append(center_ + AcGeVector3d(0, radius_, 0));
    pts.append(center_ + AcGeVector3d(-radius_, 0, 0));
    pts.append(center_ + AcGeVector3d(0, -radius_, 0));
    return Acad::eOk;
}

bool AcDbCircle::toGeCurve(ge::Curve& c) const {
    // The kernel curve is planar, so x and y become its 2D centre and z travels as the elevation.
    c = ge::Curve::circle(center_.convert2d(), radius_, center_.z);
    return true;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& m) {
    center_.transformBy(m);
    radius_ *= m.scale();
    return Acad::eOk;
}

DxfSection AcDbCircle::circleSection() {
    return DxfSection{"AcDbCircle", {field<&AcDbCircle::thickness_>(39, kOmitZero), field<&AcDbCircle::center_>(10),
                                     field<&AcDbCircle::radius_>(40), field<&AcDbCircle::normal_>(210, kOmitZAxis)}};
}

const DxfClass& AcDbCircle::dxfClass() const {
    static const DxfClass c = DxfClass::derive(entityDxf(), "CIRCLE", {circleSection()});
    return c;
}
