// AcDbArc: a counter-clockwise arc of a circle from a start angle to an end angle (radians, kept
// in [0, 2π)).
#pragma once
#include "platform/db/circle.h"

class AcDbArc : public AcDbCircle {
    ACDB_DECLARE_MEMBERS(AcDbArc)
    ACDB_CLONEABLE(AcDbArc)
public:
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
    double startAngle() const { return start_; }
    double endAngle() const { return end_; }
    // The setters store the angle reduced to one turn and leave the other angle alone, so changing
    // one end also changes the sweep.
    Acad::ErrorStatus setStartAngle(double a);
    Acad::ErrorStatus setEndAngle(double a);
    // The sweep from start to end, greater than 0 and at most 2π for finite angles.
    double totalAngle() const;

    // Holds even when equal angles make the arc a whole turn.
    bool isClosed() const override { return false; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    // Written through the same reduction in constructors, setters and transforms. Both at 0, as by
    // default, describe a full turn.
    double start_ = 0, end_ = 0;
};
