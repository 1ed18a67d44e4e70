// AcDbCircle: centre, radius and normal.
#pragma once
#include "platform/db/curve.h"

// Stores a circle as plain values with small accessors and overrides just what AcDbCurve and the
// DXF layer ask of it. Parameters, distances, splits and intersections are inherited and reach the
// geometry through toGeCurve.
class AcDbCircle : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbCircle)
    ACDB_CLONEABLE(AcDbCircle)
public:
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
        : center_(center), radius_(radius), normal_(normal) {}
    AcGePoint3d center() const { return center_; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& c) { center_ = c; return Acad::eOk; }
    double radius() const { return radius_; }
    // A negative or NaN radius gives eInvalidInput and leaves the old one in place.
    Acad::ErrorStatus setRadius(double r);
    AcGeVector3d normal() const { return normal_; }
    // Stored as given, without scaling to unit length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double t) { thickness_ = t; return Acad::eOk; }
    double circumference() const { return 2 * 3.141592653589793 * radius_; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
    // Static and protected, so a derived class can list the same fields in its own DxfClass.
    static db::DxfSection circleSection();
private:
    AcGePoint3d center_;
    double radius_ = 0;
    AcGeVector3d normal_{0, 0, 1};
    double thickness_ = 0;
};
