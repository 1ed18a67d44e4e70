// AcDbCurve: the curve operations of lines, arcs, circles, polylines and splines — intersections
// with extension modes, closest point, parameter and point at parameter, derivative, distance,
// split and offset. Each curve hands itself to the curve kernel (platform/ge/curve.h) as a
// ge::Curve; results come back as entities of the same kind with the same layer, colour and linetype.
#pragma once
#include "platform/db/entity.h"
#include "platform/ge/curve.h"

using AcDbVoidPtrArray = AcArray<void*>;

class AcDbCurve : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbCurve)
public:
    AcDbCurve() = default;
    AcDbCurve(const AcDbCurve&) = default;

    virtual bool isClosed() const;
    virtual bool isPeriodic() const { return false; }
    virtual Acad::ErrorStatus getStartParam(double& p) const;
    virtual Acad::ErrorStatus getEndParam(double& p) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const;
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const;
    // eInvalidInput when the point is not on the curve.
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& p, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& p, double& dist) const;
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& p) const;
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& d) const;
    Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& d) const;
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& p, AcGePoint3d& closest, bool extend = false) const;
    // New curves (in no database; the caller owns them) offset by dist: positive to the right of travel.
    virtual Acad::ErrorStatus getOffsetCurves(double dist, AcDbVoidPtrArray& curves) const;
    // New curves cut at the parameters / points, in order along the curve.
    virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const;
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const;
    virtual Acad::ErrorStatus getArea(double& area) const;

    // The curve as the kernel sees it; false when it cannot be expressed.
    virtual bool toGeCurve(ge::Curve& c) const = 0;
    // An entity for a kernel curve, with the layer, colour and linetype of like.
    static AcDbCurve* fromGeCurve(const ge::Curve& c, const AcDbEntity* like);

protected:
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points) const override;
};
