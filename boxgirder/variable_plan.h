// The variable-depth plan: the frame the three section types draw with. The girder lies along +x
// from its left end's centre at the origin to its right end's at (L, 0); y is across the girder,
// positive on the half seen from above. Every line across the girder keeps its end's pitch: the
// point at axial distance d from the left end line and offset y is XL(d, y) = (d - y / tS, y), from
// the right end line XR(d, y) = (L - d - y / tE, y), with tS and tE the tangents of the pitches.
//
// Layers and widths: outlines, cells and chamfers below the axis on "桥梁" with the outline width;
// the axis and the support lines on "点划线" and the hidden lines above the axis on "虚线", both
// with the drawing's polyline width (-1); dimensions on "标注" in the style DimTextStyle, their
// lines spaced by H, the height of the notes style.
#pragma once
#include <initializer_list>
#include <vector>

#include "boxgirder/plan_view.h"

struct DimensionBuilder;

class VariablePlan {
public:
    VariablePlan(const BoxPlanView& view, const char* group, DimensionBuilder& dims, double h);

    const BoxSectionDims& M() const { return view_.MidSpanSection; }
    const BoxSectionDims& S() const { return view_.SupportSection; }
    const BoxGirderSpanData& G() const { return view_.Girder; }
    PlanSpan Span() const { return span_; }
    bool Continuous() const { return view_.Continuous; }
    int SpanNumber() const { return view_.SpanNumber; }
    double L() const { return view_.Girder.BoxLength; }
    double H() const { return h_; }
    double TS() const { return tS_; }
    double TE() const { return tE_; }
    // The members of the left and the right end (DL, WL, CTL, CBL and DR, WR, CTR, CBR).
    const PlanEndMembers& Left() const { return left_; }
    const PlanEndMembers& Right() const { return right_; }

    AcGePoint3d XL(double d, double y) const { return AcGePoint3d(d - y / tS_, y, 0); }
    AcGePoint3d XR(double d, double y) const { return AcGePoint3d(L() - d - y / tE_, y, 0); }
    // The point moved along its left (right) station line until its offset has changed by dy.
    AcGePoint3d AlongLeft(AcGePoint3d p, double dy) const { return AcGePoint3d(p.x - dy / tS_, p.y + dy, 0); }
    AcGePoint3d AlongRight(AcGePoint3d p, double dy) const { return AcGePoint3d(p.x - dy / tE_, p.y + dy, 0); }
    // Where the left (right) station line at d, given by its points at offsets y1 and y2, meets the
    // unbounded line a-b. A transition line that lies on the diaphragm face (no transition length)
    // never meets the chamfer's station line: the corner is then its end on the diaphragm face,
    // faceEnd, and the chamfer shrinks to that corner.
    AcGePoint3d LeftCorner(double d, double y1, double y2, AcGePoint3d a, AcGePoint3d b, AcGePoint3d faceEnd) const;
    AcGePoint3d RightCorner(double d, double y1, double y2, AcGePoint3d a, AcGePoint3d b, AcGePoint3d faceEnd) const;

    // Entities into the group, on the current layer.
    void Line(AcGePoint3d a, AcGePoint3d b, double width) const;
    void Chain(std::initializer_list<AcGePoint3d> points, double width) const;  // two-point lines
    void Open(std::initializer_list<AcGePoint3d> points, double width) const;
    void Closed(std::initializer_list<AcGePoint3d> points, double width) const;
    // A line along the whole girder at offset y, from the left end line to the right one.
    void Along(double y, double width) const { Line(XL(0, y), XR(0, y), width); }
    double OutlineWidth() const { return view_.Parameters.ThickLineWidth; }

    // Dimensions of p1 and p2 with their line through p3.
    void Horizontal(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) const;
    void Vertical(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) const;
    // The bearing distance from the left (right) top corner, its extension lines along the end line.
    void BearingDimensionLeft(AcGePoint3d leftTop) const;
    void BearingDimensionRight(AcGePoint3d rightTop) const;

    // On "点划线": the girder axis, 20 beyond both ends.
    void Axis() const;
    // A support line at left (right) station d, 20 beyond yLow and yHigh.
    void SupportLineLeft(double d, double yLow, double yHigh) const;
    void SupportLineRight(double d, double yLow, double yHigh) const;
    // The support lines and bearing dimensions of both ends by the span (bearing lines at
    // DistToBearing at free ends, pier lines on the end lines over piers; a Position of no meaning
    // is the right side span's). dimensionFirst: the simply supported girder dimensions its left
    // bearing before drawing its line.
    void SupportLines(double yLow, double yHigh, AcGePoint3d leftTop, AcGePoint3d rightTop, bool dimensionFirst) const;

    // Says on the command line, naming the span, why a part is not drawn.
    void Refuse(const char* what) const;

private:
    const BoxPlanView& view_;
    const char* group_;
    DimensionBuilder& dims_;
    double h_;
    double tS_, tE_;
    PlanSpan span_;
    PlanEndMembers left_, right_;
};

// On "桥梁": the single box's outline (its four corners at the deck edge above the axis and the
// bottom edge below it; the continuous kind only its girder ends' edges, by Position) and its five
// overall dimensions. otherIsRightSide: a Position of no meaning draws the right side span's edges,
// else none. Gives the left and right top corners.
void DrawSingleBoxPlanOutline(const VariablePlan& p, bool otherIsRightSide, AcGePoint3d* leftTop,
                              AcGePoint3d* rightTop);

void DrawVariableSingleCellPlan(const VariablePlan& p);
void DrawVariableMultiCellPlan(const VariablePlan& p);
void DrawVariableMultiBoxPlan(const VariablePlan& p);
