// AcDbSpline: a non-rational B-spline, made from control points and knots or fitted through fit
// points. A fit is always cubic (fewer than four points: the highest degree they allow), whatever
// order is asked for, as the host's fitted splines are; the fit points are kept beside the control
// points and knots computed from them, and both are written so that every reader can draw it.
// Another program's spline given by its fit points alone is drawn, picked and moved through the
// control points fitted to them, and written back as it came (its fit points and end tangents, no
// control points); the weights of a rational one are kept as read (it is drawn as if they were 1).
#pragma once
#include <optional>
#include <vector>
#include "platform/db/curve.h"

class AcDbSpline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbSpline)
    ACDB_CLONEABLE(AcDbSpline)
public:
    AcDbSpline() = default;
    AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
    AcDbSpline(int degree, bool rational, bool closed, bool periodic, const AcGePoint3dArray& controlPoints,
               const AcGeDoubleArray& knots, const AcGeDoubleArray& weights, double controlPtTol = 0.0,
               double knotTol = 0.0);
    // No curve: too few distinct fit points, or no control points.
    bool isNull() const { return cps_.size() < 2; }
    int degree() const { return degree_; }
    bool isRational() const { return false; }
    bool isPeriodic() const override { return false; }
    bool isClosed() const override;
    bool hasFitData() const { return !fits_.empty(); }
    int numControlPoints() const { return static_cast<int>(cps_.size()); }
    Acad::ErrorStatus getControlPointAt(int i, AcGePoint3d& p) const;
    // Moving a control point drops the fit data (the curve no longer passes the fit points).
    Acad::ErrorStatus setControlPointAt(int i, const AcGePoint3d& p);
    int numFitPoints() const { return static_cast<int>(fits_.size()); }
    Acad::ErrorStatus getFitPointAt(int i, AcGePoint3d& p) const;
    int numKnots() const { return static_cast<int>(knots_.size()); }
    double knotAt(int i) const { return knots_[i]; }
    double fitTolerance() const { return fitTol_; }
    // The same curve at the higher degree: every inner knot is inserted until each span is a Bezier
    // piece, and each piece is raised. The fit data goes. eInvalidInput for a degree not above the
    // present one, a null spline, or knots that do not clamp both ends.
    Acad::ErrorStatus elevateDegree(int newDegree);

    Acad::ErrorStatus getStartParam(double& p) const override;
    Acad::ErrorStatus getEndParam(double& p) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& p, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& d) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& p, AcGePoint3d& closest, bool extend = false) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const override;
    // The kernel sees the spline as a fine polyline through points on it (intersections, offsets).
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
    std::string dxfInMissing() const override;
    void dxfInDone() override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    // Points along the curve with their parameters, and their extents: computed once and kept
    // until the curve changes (a long spline has thousands of spans, and its extents are asked for
    // again and again while a sheet is arranged).
    struct Samples {
        std::vector<AcGePoint3d> pts;
        std::vector<double> params;
        AcDbExtents extents;
    };
    void fit();
    const Samples& samples() const;
    std::optional<double> nearestParam(const AcGePoint3d& p) const;
    mutable std::optional<Samples> sampled_;
    // Read with fit points alone: the control points are this layer's fit, not the file's (the
    // file's degree is what is written).
    bool fitOnly_ = false;
    short fileDegree_ = 3;
    std::vector<double> weights_;
    std::optional<AcGePoint3d> startTangent_, endTangent_;
    short degree_ = 3;
    short flags_ = 8;  // planar
    std::vector<double> knots_;
    std::vector<AcGePoint3d> cps_, fits_;
    double fitTol_ = 0, knotTol_ = 1e-10, cpTol_ = 1e-10;
    AcGeVector3d normal_{0, 0, 1};
};

namespace db {
// The point at u of the B-spline of degree p over the knots U and the control points P (de Boor),
// u taken within the curve's range [U[p], U[P.size()]]; the knots must number P.size() + p + 1. A
// rational curve is evaluated on its control points lifted by their weights (x w, y w, w) and the
// point divided back by its last coordinate.
AcGePoint3d deBoor(int p, const std::vector<double>& U, const std::vector<AcGePoint3d>& P, double u);
}  // namespace db
