// AcDbLine.
#include "platform/db/line.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE")

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& ext) const {
    ext.set(start_, end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    pts.append(start_);
    pts.append(start_ + (end_ - start_) * 0.5);
    pts.append(end_);
    return Acad::eOk;
}

bool AcDbLine::toGeCurve(ge::Curve& c) const {
    c = ge::Curve::line(start_.convert2d(), end_.convert2d(), start_.z);
    return true;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& m) {
    start_.transformBy(m);
    end_.transformBy(m);
    return Acad::eOk;
}

const DxfClass& AcDbLine::dxfClass() const {
    static const DxfClass c = DxfClass::derive(entityDxf(), "LINE",
        {DxfSection{"AcDbLine", {field<&AcDbLine::thickness_>(39, kOmitZero), field<&AcDbLine::start_>(10),
                                 field<&AcDbLine::end_>(11), field<&AcDbLine::normal_>(210, kOmitZAxis)}}});
    return c;
}
