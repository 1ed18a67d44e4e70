// AcDbLine: a straight line from a start to an end point.
#pragma once
#include "platform/db/curve.h"

class AcDbLine : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbLine)
    ACDB_CLONEABLE(AcDbLine)
public:
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
    AcGePoint3d startPoint() const { return start_; }
    AcGePoint3d endPoint() const { return end_; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& p) { start_ = p; return Acad::eOk; }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& p) { end_ = p; return Acad::eOk; }
    double thickness() const { return thickness_; }
    Acad::ErrorStatus setThickness(double t) { thickness_ = t; return Acad::eOk; }
    AcGeVector3d normal() const { return normal_; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& n) { normal_ = n; return Acad::eOk; }

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override { p = start_; return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override { p = end_; return Acad::eOk; }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    AcGePoint3d start_, end_;
    double thickness_ = 0;
    AcGeVector3d normal_{0, 0, 1};
};
