// AcDbPoint: a point entity.
#pragma once
#include "platform/db/entity.h"

// Keeps a position, a thickness and a normal, of which the position alone decides the extents and
// the grip and is what a transform moves. The setters accept any value and return eOk, and
// dxfClass ties the three fields to their DXF groups.
class AcDbPoint : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbPoint)
    ACDB_CLONEABLE(AcDbPoint)
public:
    AcDbPoint() = default;
    explicit AcDbPoint(const AcGePoint3d& p) : position_(p) {}
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p) { position_ = p; return Acad::eOk; }
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double t) { thickness_ = t; return Acad::eOk; }
    // Both corners are the same point, so the box has zero size.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override { ext.set(position_, position_); return Acad::eOk; }
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override {
        pts.append(position_);
        return Acad::eOk;
    }
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override { position_.transformBy(m); return Acad::eOk; }
private:
    AcGePoint3d position_;
    double thickness_ = 0;
    AcGeVector3d normal_{0, 0, 1};
};
