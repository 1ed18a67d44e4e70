// MLGJ32: the rebar drawing of a double-column pier's T-section cap beam (a wide flange over a narrow
// web) from one row of [双柱墩帽梁钢筋布置信息表]: the elevation "LM" with the cage bars, stirrups and
// side bars; the split plan "PM" (top half left, bottom half right) with the main bars and a mark for
// every stirrup; the support and mid-span sections "HDM_1", "HDM_2" with the stirrups as offsets of
// the T; one cage view "GuJia"; then every bar the views added to the sheet's list becomes a
// numbered detail and schedule row, followed by the material table with the
// concrete of the chamfered T and the notes with the weld length, on one framed sheet. Every view is
// built at the origin.
#pragma once
#include <string>
#include <vector>

#include "caprebar/cap_bars.h"
#include "caprebar/dimension_chain.h"
#include "caprebar/t_cap_beam_layout.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"

extern const MemberRebarTexts kTCapBeamTexts;

// What one run keeps from view to view: the layout, the list of bars, the grade code of the bar
// added last, the side bars' and the other main bars' numbers for the sections, and the plan's
// stirrup classes with the points where the sections write their numbers.
struct TCapBeamRun {
    TCapBeamRun(const TCapBeamLayout& layout, CapBars& bars, double h, const DrawingParameters& style)
        : layout(layout), bars(bars), h(h), style(style), planNumbers(style, h, "PM") {}
    const TCapBeamLayout& layout;
    CapBars& bars;
    double h = 0;
    const DrawingParameters& style;  // the command's: line widths, the dimension text style
    int grade = 2;
    int sideBarNumber = 0;  // 0: no side bar recorded
    std::vector<int> cageNumbers;  // the cage's bent and short bars' numbers, as the elevation added them
    // The main bars outside the cages, top and bottom (0: none recorded).
    int topOtherNumber = 0, bottomOtherNumber = 0;
    std::vector<StirrupStation> stations;
    TPlanStirrups plan;
    // Where the next number circle of the full-height and of the end-zone stirrups goes.
    AcGePoint3d fullCallout, endZoneCallout;
    NumberCircles planNumbers;
};

// The views, in the order they must be drawn: the plan's classes feed the sections.
void DrawTCapBeamElevation(TCapBeamRun& run);
void DrawTCapBeamPlan(TCapBeamRun& run);
void DrawTCapBeamSection(TCapBeamRun& run, int section);  // 1 support (records), 2 mid-span
void DrawTCapBeamCageView(TCapBeamRun& run);

// A spacing list's own text on the dimension of the width it fills, its repetitions written with
// "×" as every chain writes them ("8*25" reads "8×25"); empty (the measurement) for a NULL field.
CString SpacingListText(const CString& field);
// The chain across a face `width` wide (from `from` along the unit `along`) whose list of main bars
// starts `cover` inside its near edge: the cover, the list's own width with its text, what the list
// leaves before the far cover where it stops short of it, and the far cover; a list reaching past
// the far cover (by its rounded spacings) ends the chain with the concrete left beyond its last bar.
void AddMainBarListChain(DimensionChain& chain, AcGePoint3d from, AcGeVector3d along, double width, double cover,
                         const MainBarSpacingList& list, const CString& field);

// The whole drawing on the current drawing, each detail placed by `place`.
void DrawTCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void MLGJ32();
