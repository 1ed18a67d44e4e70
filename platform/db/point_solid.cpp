// AcDbPoint and AcDbSolid: their DXF forms and the solid's corners.
#include "platform/db/point.h"
#include "platform/db/solid.h"

using namespace db;

// Describes points and solids to the DXF code through tables that are built once, on the first
// dxfClass call, and shared by all objects of the class. A point needs only plain field entries. A
// solid keeps its corners in the array p_, so it uses custom entries for them, and its extents,
// grips and transform all loop over that same array.
ACDB_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, "POINT")
ACDB_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, "SOLID")

const DxfClass& AcDbPoint::dxfClass() const {
    static const DxfClass c = DxfClass::derive(entityDxf(), "POINT",
        {DxfSection{"AcDbPoint", {field<&AcDbPoint::position_>(10), field<&AcDbPoint::thickness_>(39, kOmitZero),
                                  field<&AcDbPoint::normal_>(210, kOmitZAxis)}}});
    return c;
}

Acad::ErrorStatus AcDbSolid::getPointAt(int i, AcGePoint3d& p) const {
    // Valid corners are 0 to 3; on any other index p is left untouched.
    if (i < 0 || i > 3) return Acad::eInvalidIndex;
    p = p_[i];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(int i, const AcGePoint3d& p) {
    if (i < 0 || i > 3) return Acad::eInvalidIndex;
    p_[i] = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getGeomExtents(AcDbExtents& ext) const {
    // Drops whatever box the caller passed in, so only the four corners count.
    ext.reset();
    for (const AcGePoint3d& p : p_) ext.addPoint(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    for (const AcGePoint3d& p : p_) pts.append(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& m) {
    for (AcGePoint3d& p : p_) p.transformBy(m);
    return Acad::eOk;
}

const DxfClass& AcDbSolid::dxfClass() const {
    using S = AcDbSolid;
    static const DxfClass c = DxfClass::derive(entityDxf(), "SOLID",
        {DxfSection{"AcDbTrace",
                    {custom(10, [](const AcDbObject& o, TagSink& s, int, unsigned) {
                                // The entry for group 10 writes all four corners, as groups 10,
                                // 11, 12 and 13. The entries for 11 to 13 therefore have empty
                                // writers and serve only for reading, each storing its own corner;
                                // a writer there would output the corner twice.
                                auto& k = static_cast<const S&>(o);
                                for (int i = 0; i < 4; ++i) s.point(10 + i, k.p_[i]);
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<S&>(o).p_[0] = t.point(); return true; }),
                     custom(11, [](const AcDbObject&, TagSink&, int, unsigned) {},
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<S&>(o).p_[1] = t.point(); return true; }),
                     custom(12, [](const AcDbObject&, TagSink&, int, unsigned) {},
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<S&>(o).p_[2] = t.point(); return true; }),
                     custom(13, [](const AcDbObject&, TagSink&, int, unsigned) {},
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<S&>(o).p_[3] = t.point(); return true; }),
                     field<&S::thickness_>(39, kOmitZero), field<&S::normal_>(210, kOmitZAxis)}}});
    return c;
}
