// MLGJ22: the rebar drawing of a double-column pier's cap beam of inverted-T section (a bottom flange
// with a ledge each side of a stem) from one row of [倒T形截面双柱墩帽梁钢筋布置信息表]: the elevation
// "LM" with the cage bars, stirrups and side bars; the half plan "PM" (the top left, the bottom right)
// with the main bars of the ledges, the stem and the bottom and a line for every stirrup; the support
// and mid-span sections "HDM_1", "HDM_2" with the outer stirrup around the flange, the inner ones on
// the stem, the tie and the braces; one cage view "GuJia"; then every bar the views added to the
// sheet's list becomes a numbered detail and schedule row, followed by the material table with the concrete of the chamfered beam and the notes with the weld length, on one
// framed sheet. Every view is built at the origin.
#pragma once
#include <string>
#include <vector>

#include "caprebar/cap_bars.h"
#include "caprebar/invt_cap_beam_layout.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"

extern const MemberRebarTexts kInvtCapBeamTexts;

// What one run keeps from view to view: the layout, the list of bars, the side bars' number for the
// sections, the stirrup stations and their split into full-height and chamfer-zone stirrups, the
// numbers of the main bars outside the cages (one a shape) and a bar of each to lead its number from.
struct InvtCapBeamRun {
    InvtCapBeamRun(const InvtCapBeamLayout& layout, CapBars& bars, double h, const DrawingParameters& style) : layout(layout), bars(bars), h(h), style(style) {}
    const InvtCapBeamLayout& layout;
    CapBars& bars;
    double h = 0;
    const DrawingParameters& style;  // the command's: line widths, the dimension text style
    int sideBarNumber = 0;  // 0: no side bar recorded
    std::vector<int> cageNumbers;  // the cage's bent and short bars' numbers, as the elevation added them
    std::vector<StirrupStation> stations;
    InvtStirrupSplit split;
    struct OtherBarsRecord {
        int number = 0;
        AcGePoint3d at;  // a bar of the record in the section
    };
    std::vector<OtherBarsRecord> otherBars;
};

// The views, in the order they must be drawn: the elevation finds the stations the others use.
void DrawInvtCapBeamElevation(InvtCapBeamRun& run);
void DrawInvtCapBeamPlan(InvtCapBeamRun& run);
void DrawInvtCapBeamSection(InvtCapBeamRun& run, int section);  // 1 support (records), 2 mid-span
void DrawInvtCapBeamCageView(InvtCapBeamRun& run);

// "结构尺寸不合理,请检查!" in a box with the stop sign, and after it which sizes of the row make no
// section and what a designer changes: a stem height without a stem width, a bottom wider than the
// beam.
void SayUnreasonableSection(const InvertedTCapBeamRebarRecord& row);

// The whole drawing on the current drawing, each detail placed by `place`.
void DrawInvtCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void MLGJ22();
