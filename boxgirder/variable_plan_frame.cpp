/*
 * Redraws one span's plan into a named group: the base point is asked for, unusable pitches end
 * the run, the group's former content is erased, and the section type picks the drawing function.
 * That function works through a VariablePlan, which turns stations and offsets into points along
 * the skewed ends and sends lines and dimensions to the group. The plan keeps references to the
 * view and to one dimension builder shared by its dimensions, so both must outlive it. Lines land
 * on whichever layer is current, so the layer has to be set before they are drawn.
 */
#include <cmath>
#include <vector>

#include "boxgirder/variable_plan.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/text_styles.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"

namespace {

constexpr const char* kBasePointPrompt = "\n请定位箱梁平面图左端中心点:";
constexpr double kSupportOverhang = 20;

struct SectionType {
    const char* transectType;
    void (*draw)(const VariablePlan& p);
};

const SectionType kSectionTypes[] = {
    {"单箱单室", DrawVariableSingleCellPlan},
    {"单箱多室", DrawVariableMultiCellPlan},
    {"多箱单室", DrawVariableMultiBoxPlan},
};


// The notes style's own height, 0 included; a drawing without the style spaces its dimension lines
// by the height a text would get.
double NoteHeight(const char* noteStyle) {
    double h = 0;
    if (GetTextStyleHeight(noteStyle, &h)) return h;
    return TextStyleHeightOrDefault(noteStyle);
}

// Only a span of no meaning is remapped, and only on request. SupportLines always requests it,
// while the outline leaves the choice to its caller, so such a span can have support lines but no
// outline edges.
PlanSpan SpanRules(const VariablePlan& p, bool otherIsRightSide) {
    return p.Span() == PlanSpan::Other && otherIsRightSide ? PlanSpan::RightSide : p.Span();
}

}  // namespace

VariablePlan::VariablePlan(const BoxPlanView& view, const char* group, DimensionBuilder& dims, double h)
    : view_(view), group_(group), dims_(dims), h_(h), span_(PlanSpanOf(view)) {
    // XL and XR divide by these tangents, so a pitch of 0 has no station line. At 45 degrees tS_
    // is 1 and XL(0, 100) lies at x = -100; near 90 the shift vanishes and the end is square.
    tS_ = std::tan(view.Girder.StartPitch * ge::kDegToRad);
    tE_ = std::tan(view.Girder.EndPitch * ge::kDegToRad);
    VariablePlanEnds(view, &left_, &right_);
}

// y1 and y2 only fix the direction of the station line, so any two different offsets give the same
// corner.
AcGePoint3d VariablePlan::LeftCorner(double d, double y1, double y2, AcGePoint3d a, AcGePoint3d b,
                                     AcGePoint3d faceEnd) const {
    AcGePoint3d corner;
    return IntersectLines(XL(d, y1), XL(d, y2), a, b, &corner) ? corner : faceEnd;
}

AcGePoint3d VariablePlan::RightCorner(double d, double y1, double y2, AcGePoint3d a, AcGePoint3d b,
                                      AcGePoint3d faceEnd) const {
    AcGePoint3d corner;
    return IntersectLines(XR(d, y1), XR(d, y2), a, b, &corner) ? corner : faceEnd;
}

void VariablePlan::Line(AcGePoint3d a, AcGePoint3d b, double width) const { AddLinePolyline(a, b, group_, width); }

// Each pair of neighbours becomes an entity of its own, six points giving five lines; fewer than
// two points draw nothing.
void VariablePlan::Chain(std::initializer_list<AcGePoint3d> points, double width) const {
    const AcGePoint3d* p = points.begin();
    for (std::size_t i = 1; i < points.size(); ++i) Line(p[i - 1], p[i], width);
}

void VariablePlan::Open(std::initializer_list<AcGePoint3d> points, double width) const {
    const std::vector<AcGePoint3d> v(points);
    AddPolylineRange(v.data(), static_cast<int>(v.size()), group_, width, 1);
}

void VariablePlan::Closed(std::initializer_list<AcGePoint3d> points, double width) const {
    const std::vector<AcGePoint3d> v(points);
    AddClosedPolyline(v.data(), static_cast<int>(v.size()), group_, width);
}

void VariablePlan::Horizontal(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) const {
    dims_.SetAll(p1, p2, p3, nullptr, view_.Parameters.DimTextStyle, group_);
    dims_.CreateHorizontal(1.0);
}

void VariablePlan::Vertical(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) const {
    dims_.SetAll(p1, p2, p3, nullptr, view_.Parameters.DimTextStyle, group_);
    dims_.CreateVertical(1.0);
}

// Station lines of one end are parallel, so the point DistToBearing along x from the corner lies
// on the support line itself, and the dimension reads the axial distance at any pitch.
void VariablePlan::BearingDimensionLeft(AcGePoint3d leftTop) const {
    AcGePoint3d bearing;
    PolarPoint(leftTop, 0, G().DistToBearing, &bearing);
    dims_.SetAll(leftTop, bearing, AcGePoint3d(leftTop.x, leftTop.y + h_, 0), nullptr,
                 view_.Parameters.DimTextStyle, group_);
    // The end line leans towards -x as y grows: at a pitch of 60 it runs at 120 degrees, the same
    // direction as -60, hence the minus sign.
    dims_.SetOblique(-G().StartPitch * ge::kDegToRad);
    dims_.rotation = 0;
    dims_.CreateRotated();
}

void VariablePlan::BearingDimensionRight(AcGePoint3d rightTop) const {
    AcGePoint3d bearing;
    PolarPoint(rightTop, ge::kPiShort, G().DistToBearing, &bearing);
    dims_.SetAll(rightTop, bearing, AcGePoint3d(rightTop.x, rightTop.y + h_, 0), nullptr,
                 view_.Parameters.DimTextStyle, group_);
    // The sign is the same as at the left end because XR also subtracts y / tE; only the direction
    // to the bearing point is reversed.
    dims_.SetOblique(-G().EndPitch * ge::kDegToRad);
    dims_.rotation = 0;
    dims_.CreateRotated();
}

// Leaves its layer current. The support line methods set none themselves, so they are to be called
// after this one.
void VariablePlan::Axis() const {
    SetCurrentLayer("点划线");
    Line(AcGePoint3d(-kSupportOverhang, 0, 0), AcGePoint3d(L() + kSupportOverhang, 0, 0), -1);
}

// The overhang is added to the offsets, not to the length, so it follows the skew: offsets -300
// and 600 give a line from -320 to 620 across the girder.
void VariablePlan::SupportLineLeft(double d, double yLow, double yHigh) const {
    Line(XL(d, yLow - kSupportOverhang), XL(d, yHigh + kSupportOverhang), -1);
}

void VariablePlan::SupportLineRight(double d, double yLow, double yHigh) const {
    Line(XR(d, yLow - kSupportOverhang), XR(d, yHigh + kSupportOverhang), -1);
}

void VariablePlan::SupportLines(double yLow, double yHigh, AcGePoint3d leftTop, AcGePoint3d rightTop,
                                bool dimensionFirst) const {
    const double bearing = G().DistToBearing;
    switch (SpanRules(*this, true)) {
        case PlanSpan::SimplySupported:
            if (dimensionFirst) BearingDimensionLeft(leftTop);
            SupportLineLeft(bearing, yLow, yHigh);
            if (!dimensionFirst) BearingDimensionLeft(leftTop);
            SupportLineRight(bearing, yLow, yHigh);
            BearingDimensionRight(rightTop);
            break;
        case PlanSpan::LeftSide:
            SupportLineLeft(bearing, yLow, yHigh);
            BearingDimensionLeft(leftTop);
            // Station 0 is the end line itself, so over a pier there is no bearing distance to
            // dimension.
            SupportLineRight(0, yLow, yHigh);
            break;
        case PlanSpan::Middle:
            SupportLineLeft(0, yLow, yHigh);
            SupportLineRight(0, yLow, yHigh);
            break;
        // Reached by the right side span, and by a span of no meaning after the remapping above.
        default:
            SupportLineLeft(0, yLow, yHigh);
            SupportLineRight(bearing, yLow, yHigh);
            BearingDimensionRight(rightTop);
            break;
    }
}

void VariablePlan::Refuse(const char* what) const { acutPrintf("\n第%d跨箱梁平面图: %s", SpanNumber(), what); }

void DrawSingleBoxPlanOutline(const VariablePlan& p, bool otherIsRightSide, AcGePoint3d* leftTop,
                              AcGePoint3d* rightTop) {
    SetCurrentLayer("桥梁");
    const double w = p.OutlineWidth();
    const double top = p.M().TopWidth / 2, bottom = -p.M().BottomWidth / 2;
    const AcGePoint3d p1 = p.XL(0, bottom), p2 = p.XL(0, top), p3 = p.XR(0, top), p4 = p.XR(0, bottom);
    // The edge across the girder is left out where the next span adjoins: p3-p4 for the left side
    // span, p1-p2 for the right, both for a middle one. The dimensions and the two corners are
    // produced in every case, even when no edge is drawn.
    switch (SpanRules(p, otherIsRightSide)) {
        case PlanSpan::SimplySupported:
            p.Closed({p1, p2, p3, p4}, w);
            break;
        case PlanSpan::LeftSide:
            p.Line(p4, p1, w);
            p.Line(p1, p2, w);
            p.Line(p2, p3, w);
            break;
        case PlanSpan::Middle:
            p.Line(p4, p1, w);
            p.Line(p2, p3, w);
            break;
        case PlanSpan::RightSide:
            p.Line(p4, p1, w);
            p.Line(p2, p3, w);
            p.Line(p4, p3, w);
            break;
        case PlanSpan::Other:
            break;
    }
    const double h = p.H();
    const AcGePoint3d origin(0, 0, 0);
    // The pitch decides which left corner lies further out: p2 below 90 degrees, p1 above.
    // Measuring from the smaller x keeps the half widths, at h, and the full width, at 3h, clear
    // of the outline.
    const double xmin = p1.x < p2.x ? p1.x : p2.x;
    p.Horizontal(p1, p4, AcGePoint3d(p1.x, p1.y - 2 * h, 0));
    p.Horizontal(p2, p3, AcGePoint3d(p2.x, p2.y + 3 * h, 0));
    p.Vertical(p2, p1, AcGePoint3d(xmin - 3 * h, p2.y, 0));
    p.Vertical(p2, origin, AcGePoint3d(xmin - h, p2.y, 0));
    p.Vertical(p1, origin, AcGePoint3d(xmin - h, p1.y, 0));
    *leftTop = p2;
    *rightTop = p3;
}

bool DrawVariableBoxPlan(BoxPlanView& view, const char* group, AcGePoint3d basePoint) {
    ScopedCurrentLayer kept;  // the layer current at entry, current again on every way out
    DimensionBuilder dims;
    const double h = NoteHeight(view.Parameters.NoteTextStyle);
    // Neither asks with the origin flag: the plan is built at the origin, the sheet places it.
    if (basePoint == AcGePoint3d(0, 0, 0))
        GetPointOrOrigin(&view.PlanBasePoint, kBasePointPrompt, true);
    else
        GetPointFromBaseOrOrigin(AcGePoint3d(0, 0, 0), &view.PlanBasePoint, kBasePointPrompt, true);
    // A pitch the stations cannot take leaves the plan drawn before as it was.
    if (!PlanPitchesUsable(view)) return false;
    // Must precede the drawing, since the new entities join the group of the same name.
    EraseNamedGroup(group);
    for (const SectionType& type : kSectionTypes) {
        if (view.TransectType != type.transectType) continue;
        VariablePlan p(view, group, dims, h);
        type.draw(p);
        return true;
    }
    // A section type outside the table also ends in true, with the group emptied and nothing
    // drawn; false means only that the pitches were refused.
    return true;
}
