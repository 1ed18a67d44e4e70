// MLGJ1: the rebar drawing of a multi-column pier or abutment cap beam (墩台帽梁钢筋构造图) from one
// row of [墩台帽梁钢筋布置信息表]: the elevation "LM" with the main bars, the welded cages, the
// stirrup zones and the distribution bars; the plan "PM" with its stirrups sorted into categories;
// the support section "HDM_1" and the mid-span section "HDM_2"; one view "GuJia_A" … "GuJia_D" a cage
// type; then every bar the views added to the sheet's list becomes a numbered detail and schedule
// row, followed by the material table and the notes with the weld
// length, on one framed sheet. Every view is built at the origin.
#pragma once
#include <array>
#include <vector>

#include "caprebar/cap_beam_closing.h"
#include "caprebar/cap_beam_layout.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"

extern const MemberRebarTexts kCapBeamTexts;

// What one run keeps from view to view: the layout, the list the bars go to, the grade code of the
// bar added last, the numbers the sections label, and the plan's stirrup categories with
// the points where their type numbers go.
struct CapBeamRun {
    CapBeamRun(const CapBeamRebarLayout& layout, CapBars& bars, double h, const DrawingParameters& style)
        : layout(layout), bars(bars), h(h), style(style), planNumbers(style, h, "PM") {}
    const CapBeamRebarLayout& layout;
    CapBars& bars;
    double h = 0;
    const DrawingParameters& style;  // the command's: line widths, the dimension text style
    int grade = 2;
    int topBarNumber = 0, sideBarNumber = 0;
    int fullStirrups = 0, cutStirrups = 0;  // the elevation's, for the ties
    std::array<std::vector<int>, 4> cageNumbers;  // a cage type's bars' numbers, as the elevation added them
    std::vector<StirrupStation> stations;
    PlanStirrupField field;
    std::array<AcGePoint3d, 4> numberAt{};  // where each category's next type number goes
    // The type numbers in the plan: categories whose callouts end together keep their numbers apart.
    NumberCircles planNumbers;
};

// The elevation's outline: 14 vertices from the top-left corner over the two stopper blocks, down the
// right end and its chamfer, back along the bottom and up the left chamfer.
std::vector<AcGePoint3d> CapBeamOutline(const CapBeamRebarLayout& layout);

// The views, in the order they must be drawn: the plan's categories feed the sections.
void DrawCapBeamElevation(CapBeamRun& run);
void DrawCapBeamPlan(CapBeamRun& run);
void DrawCapBeamSection(CapBeamRun& run, int section);  // 1 support, 2 mid-span
// A cage type's view, its bars labelled with the numbers the elevation added them under.
void DrawCageView(CapBeamRun& run, const CageType& type);

// The whole drawing on the current drawing, each detail placed by `place`.
void DrawCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void MLGJ1();
