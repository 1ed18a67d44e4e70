// The rebar drawing of a type-1 pile cap (CT1GJ), a block L long, B wide and H thick on a
// rectangular group of piles, from [一类承台钢筋布置信息表]: the elevation (a side face), the plan in
// two halves (the bottom face left, the top face right), the section (an end face), the details of
// its six bars, the schedule, the material table and the notes on one framed sheet.
//
// The bars: N1 bottom bars along the length on N2, N2 the lowest bars across the width (both with a
// 90° hook at each end); N3 and N4 the top bars along and across, bent down the end and side faces;
// N5 and N6 the horizontal side bars of the end and side faces, one in each of the K layers below
// the top layer.
#pragma once
#include <vector>

#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/member_rebar_rows.h"

// A bar of the cap: its detail in the frame of the view showing it lengthwise (top-left corner at
// the origin), its labelled segments, count and cut length.
using PileCapBar = RebarBar;

struct PileCapBarLayout {
    double d[7] = {};           // d[1] to d[6]: outer diameters, cm
    int m1 = 0, m2 = 0, K = 0;  // spaces along the length and across the width; side-bar layers
    double e1 = 0, e2 = 0;      // end gaps of the two runs
    double wx = 0, wy = 0;      // the pile group's margins, twice over
    std::vector<double> u;      // stations along the length from the left end face (m1 + 3)
    std::vector<double> v;      // stations across the width from the top side face (m2 + 3)
    std::vector<double> t;      // layers down from the top face (K + 1)
    double hk1 = 0, hk2 = 0, bd3 = 0, bd4 = 0;  // 90° hook allowances of N1, N2; 90° bend deductions of N3, N4
    std::vector<PileCapBar> bars;               // N1 to N6
    double volume = 0;                          // concrete, m³
};
// h draws the hooks of N1 and N2 in their details.
PileCapBarLayout ComputePileCapBarLayout(const PileCapRebarRecord& row, double h);

// Refuses (said, naming the cap and the column) a spacing of 0 or less, a run with no spacing
// between its end bars (L - 10 < s1, B - 10 < s2), a bottom layer above the top cover, and a pile
// group of no pile, of piles on one another or wider than the cap.
bool CheckPileCapRecord(const PileCapRebarRecord& row);

extern const MemberRebarTexts kPileCapTexts;

// The three views, each into its group at the origin, in the style given.
void DrawPileCapRebarElevation(const PileCapRebarRecord& row, const PileCapBarLayout& layout, int number,
                               const DrawingParameters& style);
void DrawPileCapRebarPlan(const PileCapRebarRecord& row, const PileCapBarLayout& layout, int number,
                          const DrawingParameters& style);
void DrawPileCapRebarSection(const PileCapRebarRecord& row, const PileCapBarLayout& layout, int number,
                             const DrawingParameters& style);

void DrawPileCapRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void CT1GJ();
