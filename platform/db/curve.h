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
    // Lengthens the curve at its start (extendStart) or its end to a point on that end's extension
    // (a line's infinite line, an arc's circle, an open polyline's first or last piece carried on).
    // eInvalidInput when the point is not there; eNotApplicable for a closed curve (a circle, a
    // closed polyline), which has no end to lengthen.
    virtual Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);

    // A line, arc or circle is its own single edge (index 1; the marker 0 of a selection names it
    // too); a polyline's edges are its pieces, counted from 1, the closing piece of a closed one
    // last. A polyline marker outside its pieces names the piece nearest the pick point.
    Acad::ErrorStatus getSubentPathsAtGsMarker(AcDb::SubentType type, int gsMark, const AcGePoint3d& pickPoint,
                                               const AcGeMatrix3d& viewXform, int& numPaths,
                                               AcDbFullSubentPath*& subentPaths, int numInserts = 0,
                                               AcDbObjectId* entAndInsertStack = nullptr) const override;
    // An edge as a new AcDbLine or AcDbArc (a whole circle: a new AcDbCircle) with this curve's
    // layer, colour and linetype.
    AcDbEntity* subentPtr(const AcDbFullSubentPath& path) const override;
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;

    // The curve as the kernel sees it; false when it cannot be expressed.
    virtual bool toGeCurve(ge::Curve& c) const = 0;
    // An entity for a kernel curve, with the layer, colour and linetype of like.
    static AcDbCurve* fromGeCurve(const ge::Curve& c, const AcDbEntity* like);
    // Gives the curve the geometry of a kernel curve of its own kind (a line a line, an arc an arc, a
    // circle a circle, a polyline a polyline, keeping its constant width); false, and no change, for
    // any other pair. The entity keeps everything else (its id, handle, groups and extended data).
    bool setFromGeCurve(const ge::Curve& c);

protected:
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points) const override;
};
