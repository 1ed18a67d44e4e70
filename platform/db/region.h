// AcDbRegion: a plane area bounded by one closed loop of lines, arcs, circles and lightweight
// polylines, and its area properties. Regions here live in memory only: the host's drawings keep a
// region as solid-modeller data that this host does not write, so a region is never appended to a
// drawing (checkGeometry refuses it) and is never read from a file.
#pragma once
#include <vector>
#include "platform/db/curve.h"

class AcDbRegion : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbRegion)
    ACDB_CLONEABLE(AcDbRegion)
public:
    AcDbRegion() = default;

    // One new region (the caller owns it) per closed loop the curves make: closed curves are loops
    // of their own, open ones are joined end to end, either way round. A loop that crosses itself or
    // encloses no area makes no region; curves of other kinds, or left over, are passed by.
    // eInvalidInput when no region results.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

    Acad::ErrorStatus getArea(double& area) const;
    Acad::ErrorStatus getPerimeter(double& perimeter) const;
    // The properties in the plane frame of origin, xAxis and yAxis (unit, perpendicular): the centroid
    // and extents in that frame, the second moments about its axes (momInertia[0] about the x axis,
    // the integral of y²; [1] about the y axis), the product of inertia, the principal moments and
    // axes about the centroid and the radii of gyration about the frame's axes.
    Acad::ErrorStatus getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                  double& perimeter, double& area, AcGePoint2d& centroid, double momInertia[2],
                                  double& prodInertia, double prinMoments[2], AcGeVector2d prinAxes[2],
                                  double radiiGyration[2], AcGePoint2d& extentsLow, AcGePoint2d& extentsHigh) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus checkGeometry() const override { return Acad::eNotApplicable; }

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;

private:
    friend class AcDb3dSolid;  // sweeps the boundary
    // The boundary, counter-clockwise: straight or circular pieces end to end, the last ending
    // where the first starts.
    std::vector<ge::Piece> boundary_;
    double elevation_ = 0;
};
