// DZMLGJ: the rebar drawing of a single-column pier's cap beam, cantilevering both ways from its
// column, from one row of [独柱墩帽梁钢筋布置信息表]: the elevation "LM" with the main bars N1 and N2
// along top and bottom, the cage bars of every type, the stirrups in four height groups and the side
// bars; the plan "PM" with the top main bars and every stirrup led, group by group, to its numbers;
// the section "HDM" at the axis with the cages' dots and letters, the loops and the tie; one view of
// each cage type "GuJia_A" ... "GuJia_D"; then every bar the views added to the sheet's list becomes
// a detail as wide as the bar and a schedule row, followed by the
// material table with the elevation's area times the width and the notes with the weld length, on
// one framed sheet. Every view is built at the origin.
#pragma once
#include <array>
#include <string>

#include "caprebar/cap_bars.h"
#include "caprebar/single_column_cap_layout.h"
#include "rebar/bar_sheet.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"

extern const MemberRebarTexts kSingleColumnCapTexts;

// What one run keeps from view to view: the layout, the list of bars, the grade code of the bar added
// last, the side bars' number, the stirrups' height groups and the plan's label points.
struct SingleColumnCapRun {
    SingleColumnCapRun(const SingleColumnCapLayout& layout, CapBars& bars, double h, const DrawingParameters& style)
        : layout(layout), bars(bars), h(h), style(style) {}
    const SingleColumnCapLayout& layout;
    CapBars& bars;
    double h = 0;
    const DrawingParameters& style;  // the command's: line widths, the dimension text style
    int grade = 2;
    int sideBarNumber = 0;  // 0: no side bar recorded
    std::array<std::vector<int>, 4> cageNumbers;  // a cage type's bars' numbers, as the elevation added them
    StirrupGroupSums groups;
    std::array<AcGePoint3d, 4> labels{};  // by StirrupGroup
};

// The views, in the order they must be drawn: the elevation's groups and the plan's label points
// feed the section.
void DrawSingleColumnCapElevation(SingleColumnCapRun& run);
void DrawSingleColumnCapPlan(SingleColumnCapRun& run);
void DrawSingleColumnCapSection(SingleColumnCapRun& run);
void DrawSingleColumnCapCageViews(SingleColumnCapRun& run);

// The details as wide as their bars (PlaceBarDetailOfWidth) in the style given, as the command
// places them.
bool PlaceWideBarDetail(const RebarBar& bar, const DrawingParameters& style, PlacedDetail& detail);
// The whole drawing on the current drawing, each detail placed by `place`.
void DrawSingleColumnCapRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void DZMLGJ();
