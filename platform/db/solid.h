// AcDbSolid: a filled triangle or quadrilateral (a three-corner solid repeats its third corner).
// Corners are in the host's order: 0, 1, then 3 and 2 make the far edge.
#pragma once
#include "platform/db/entity.h"

class AcDbSolid : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbSolid)
    ACDB_CLONEABLE(AcDbSolid)
public:
    AcDbSolid() = default;
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2) : p_{p0, p1, p2, p2} {}
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) : p_{p0, p1, p2, p3} {}
    Acad::ErrorStatus getPointAt(int i, AcGePoint3d& p) const;
    Acad::ErrorStatus setPointAt(int i, const AcGePoint3d& p);
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    AcGePoint3d p_[4];
    double thickness_ = 0;
    AcGeVector3d normal_{0, 0, 1};
};
