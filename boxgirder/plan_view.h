// The general plan of a box-girder span, in its two forms:
//   - the constant-depth plan, which follows the real alignment: every longitudinal line runs along
//     the route at its offset, every line across the girder lies on the skew line through its
//     stake; the half left of the route (looking towards rising stakes) is seen from above, the
//     right half from below; it asks once how to turn the plan and carries no dimensions;
//   - the variable-depth plan, drawn straight along +x with skew ends and dimensioned: above the
//     axis the girder seen from above, below it the bottom slab and the cells.
// The constant-depth plan follows the alignment of the view's project (the open project).
// Both are built with the left end's centre at the origin (PlanBasePoint becomes the origin), empty
// their group first, draw into it and make the layer current at entry current again. The section
// type is TransectType: "单箱单室", "单箱多室" or "多箱单室" (any other text draws the frame's part
// only).
#pragma once
#include "boxgirder/box_girder_span_data.h"
#include "boxgirder/box_section_dims.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// What a plan reads of its drawer.
struct BoxPlanView {
    CString TransectType;
    BoxSectionDims MidSpanSection;
    BoxSectionDims SupportSection;
    BoxGirderSpanData Girder;
    // The continuous kinds take the members of each end from their own columns and draw the ends
    // by Girder.Position; the simply supported kinds have one set of members for both ends.
    bool Continuous = false;
    int SpanNumber = 0;  // named in what the plan says on the command line
    CDaoDatabase* Project = nullptr;  // whose alignment the constant-depth plan follows
    DrawingParameters Parameters;     // the drawing's: the outline width, the notes and dimension styles
    AcGePoint3d PlanBasePoint;  // written: the origin
};

// The rotation question of the constant-depth plan.
constexpr const char* kPlanRotationKeywords = "0 1 2";
constexpr const char* kPlanRotationPrompt = "\n请输入平面图旋转方式<0-不旋转;1-起点水平;2-起终点连线水平>:<0>";

// basePoint only chooses how the base point is set; the plan is built at the origin whatever it is.
// True when the group was drawn anew; false when the plan was given up (a pitch the plan cannot
// take, the rotation question cancelled) and the group holds what it held.
bool DrawUniformBoxPlan(BoxPlanView& view, const char* group, AcGePoint3d basePoint);
bool DrawVariableBoxPlan(BoxPlanView& view, const char* group, AcGePoint3d basePoint);

// The members of one girder end as the plans read them (centimetres along the girder): the end
// diaphragm, the web's change from its support to its mid-span thickness beyond it, and the top and
// bottom haunches between the diaphragm and the cells.
struct PlanEndMembers {
    double diaphragm = 0;
    double webChange = 0;
    double cavityTop = 0;
    double cavityBot = 0;
};
// The constant-depth kinds: DiaphragmWidth and WebChangeSect at both ends, or DiaphragmWidthL/R and
// WebChangeSect1/2; the girder record's CavityTopWidth and CavityBotWidth at both ends.
void UniformPlanEnds(const BoxPlanView& view, PlanEndMembers* start, PlanEndMembers* end);
// The variable-depth kinds: the same simply supported members, or DiaphragmPlyL/R, WebChangeSect1/2,
// CavityTopWidth1/2 and CavityBotWidth1/2.
void VariablePlanEnds(const BoxPlanView& view, PlanEndMembers* start, PlanEndMembers* end);

// How the girder's two ends are drawn: a free end (an abutment, or either end of a simply supported
// girder) or an end over a pier, by the continuous kinds' Position.
enum class PlanSpan { SimplySupported, LeftSide, Middle, RightSide, Other };
PlanSpan PlanSpanOf(const BoxPlanView& view);

// A pitch is usable strictly between 0 and 180 degrees; otherwise the plan says so on the command
// line (naming the span) and gives false.
bool PlanPitchesUsable(const BoxPlanView& view);
