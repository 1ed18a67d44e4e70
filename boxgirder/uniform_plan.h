// The constant-depth plan: the frame the three section types draw with. Every point is first found
// on the route (stakes in metres, offsets in centimetres perpendicular to the alignment) and then
// carried by the plan's transform, which puts the girder's start on the alignment at the origin and
// turns the plan as asked.
//
// Layers and widths: outlines on "桥梁" and hidden lines on "虚线" with the outline width; the
// centre line, bearing lines and pier axes on "点划线" with the drawing's polyline width (-1).
#pragma once
#include <memory>
#include <vector>

#include "boxgirder/plan_view.h"
#include "platform/db/spline.h"
#include "platform/ge/matrix.h"

// Left and right of the alignment looking towards rising stakes: the left half is seen from above,
// the right half from below.
enum class PlanSide { Left, Right };

// An offset line along the route, carried by the plan's transform. It keeps its curve for cuts; a
// line whose stakes do not rise has no curve, draws nothing and takes no cut.
struct PlanOffsetLine {
    std::unique_ptr<AcDbSpline> curve;
    std::vector<AcGePoint3d> points;  // the fit points, the drawn polyline's vertices
    bool Built() const { return curve != nullptr; }
};

// The rotation of the plan: 0 none, 1 the start tangent along +x, 2 the direction halfway between
// the two end tangents (on a circle the chord between the girder ends) along +x.
// The angle the plan is turned back by, from the route's directions at the two girder ends. Mode 2
// takes the half-way direction on the circle, so that 359 and 1 degrees give 0, not 180.
double PlanRotationAngle(int mode, double startDirection, double endDirection);
// The transform: rotation by -angle about the alignment's start point A0, then the move of A0 to the
// base point.
AcGeMatrix3d PlanTransform(AcGePoint3d a0, AcGePoint3d basePoint, double angle);

class UniformPlan {
public:
    UniformPlan(const BoxPlanView& view, const char* group, const AcGeMatrix3d& transform);
    ~UniformPlan();

    const BoxSectionDims& M() const { return view_.MidSpanSection; }
    const BoxSectionDims& S() const { return view_.SupportSection; }
    const BoxGirderSpanData& G() const { return view_.Girder; }
    PlanSpan Span() const { return span_; }
    double S0() const { return view_.Girder.GirderStartStake; }
    double S1() const { return view_.Girder.GirderEndStake; }
    // The pitches in radians.
    double Phi0() const { return phi0_; }
    double Phi1() const { return phi1_; }
    const PlanEndMembers& Start() const { return start_; }
    const PlanEndMembers& End() const { return end_; }

    // The offset line from stake s0 to s1 at the offset on the side, its ends on the skew lines of
    // the girder's start and end pitch: built (BuildOffsetLine) and drawn into the group with the
    // width on the current layer (AddPlanOffsetLine).
    PlanOffsetLine BuildOffsetLine(double s0, double s1, double offset, PlanSide side) const;
    void DrawOffsetLine(const PlanOffsetLine& line, double width) const;
    PlanOffsetLine AddPlanOffsetLine(double s0, double s1, double offset, PlanSide side, double width) const;
    // On the current layer with the drawing's polyline width: the alignment from s0 to s1, its ends
    // square to it.
    void AddCentreLine(double s0, double s1) const;
    // The point at the offset from the alignment on the skew line of pitch phi through the stake.
    AcGePoint3d PlanSkewPoint(double stake, PlanSide side, double offset, double phi) const;
    // The alignment's point at the stake, transformed (A'(s)).
    AcGePoint3d RoutePoint(double stake) const;
    // Where the unbounded line through p and q first meets the line; the fallback when it does not.
    AcGePoint3d CutOnPlanOffsetLine(AcGePoint3d p, AcGePoint3d q, const PlanOffsetLine& line,
                                    AcGePoint3d fallback) const;

    // Entities into the group, on the current layer.
    void Line(AcGePoint3d a, AcGePoint3d b, double width) const;
    void Polyline(std::initializer_list<AcGePoint3d> points, double width) const;
    double OutlineWidth() const { return view_.Parameters.ThickLineWidth; }
    // Says on the command line, naming the span, why a part is not drawn.
    void Refuse(const char* what) const;

private:
    PlanOffsetLine BuildLine(double s0, double s1, double offset, double a0, double a1) const;

    const BoxPlanView& view_;
    const char* group_;
    AcGeMatrix3d transform_;
    double phi0_, phi1_;
    PlanSpan span_;
    PlanEndMembers start_, end_;
    mutable bool toldMissing_ = false;
};

void DrawUniformSingleCellPlan(const UniformPlan& p);
void DrawUniformMultiCellPlan(const UniformPlan& p);
void DrawUniformMultiBoxPlan(const UniformPlan& p);

// The stakes of one girder end, metres: the end, the bearing line, the diaphragm's inner face, where
// the web reaches its mid-span thickness, the ends of the bottom and the top haunch along the
// diaphragm; and the end's pitch in radians. Lengths run into the girder from either end.
struct PlanEndStakes {
    double s, g, d, w, b, t, phi;
};
PlanEndStakes PlanStartStakes(const UniformPlan& p);
PlanEndStakes PlanEndStakesOf(const UniformPlan& p);

// What both single-box types draw first: on "桥梁" the deck edge (left) and the bottom-slab edge
// (right) along the girder; across it at each end the girder-end line from one to the other (cut onto
// both: outline at a free end, the pier axis on "点划线" over a pier, none for a Position of no
// meaning); then on "点划线" the bearing lines of the free ends, from the deck edge to the
// bottom-slab edge on their skew lines.
void DrawSingleBoxPlanEdges(const UniformPlan& p);
