// The rebar drawing of a stepped spread footing (KDJC1GJ), two rectangular steps stacked, from
// [台阶状扩大基础钢筋布置信息表]: the lower step (2P + W) × (2Q + L) × H2, on it, centred, the upper
// step W × L × H1. The elevation is the half section Ⅰ-Ⅰ through the lower step (left) beside the
// half section Ⅱ-Ⅱ through the upper step (right), the plan the bottom face (left) beside the top
// face (right) with the section marks, the side view a section along the length; then the details
// of the eight bars, the schedule, the material table and the notes on one framed sheet.
//
// The bars: N1 bottom bars of the lower step across the width in the length projections, turned up
// H2/2; N2 top bars of the upper step across the width, turned down H1 + H2/2; N3 the lower step's
// bars across the width under the upper step, enclosing it; N4 the lower step's side layers and the
// top bars of its length projections; N5 the upper step's U-shaped side bars; N6 the lower step's
// bars along the length, enclosing it; N7 the upper step's stirrups along the length; N8 the ties
// along the stirrups' legs at every fifth length spacing. Covers are 5.
#pragma once
#include <optional>
#include <vector>

#include "platform/mfc/cstring.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/member_rebar_rows.h"

// The stations of bars spread over a length: station 0 at the start, station 1 the first gap on
// (the same point again when the gap is 0: its bar is drawn twice), then a spacing each, except
// that with the last-gap flag the last of the `most` stations is the first gap on again. A station
// beyond the bound (greater for a run upwards, smaller for one downwards) is not drawn and ends the
// run; one exactly on it is drawn. `end` is where the run ended: the first station beyond the bound,
// or the last station; a following run may start there.
struct StationRunResult {
    std::vector<double> stations;
    double end = 0;
};
StationRunResult StationRun(double start, int direction, double gap, double spacing, int most,
                            std::optional<double> bound = std::nullopt, bool lastGap = false);

// trunc(length / spacing) when the spacing fits a whole number of times (the floating remainder
// exactly 0), else one less: the spaces between two end gaps of at least half a spacing.
int FitSpacings(double length, double spacing);

struct SteppedFootingBarLayout {
    double o[9] = {};  // o[1] to o[8]: outer diameters, cm
    int nL = 0, nW = 0, nQ = 0, nP = 0, nU = 0, nD = 0;
    double eL = 0, eW = 0, rQ = 0, rP = 0, rU = 0, rD = 0;
    int c1 = 0, c2 = 0;  // N1's count; N2's and N3's
    double volume = 0;   // concrete, m³
};
SteppedFootingBarLayout ComputeSteppedFootingLayout(const SteppedFootingRebarRecord& row);

// Refuses (said, naming the footing and the column) a spacing of 0 or less and a dimension that
// leaves a count below zero.
bool CheckSteppedFootingRecord(const SteppedFootingRebarRecord& row, const SteppedFootingBarLayout& layout);

// What the plan and the side view hand to the bars: the numbers of bar-6 and bar-7 lines in the
// plan's halves, the number of N8 lines, and the N6 and N7 polylines of the side view.
struct SteppedFootingViewCounts {
    int K6 = 0, K7 = 0, K8 = 0;
    std::vector<AcGePoint3d> n6, n7;
};

using SteppedFootingBar = RebarBar;
std::vector<SteppedFootingBar> SteppedFootingBars(const SteppedFootingRebarRecord& row,
                                                  const SteppedFootingBarLayout& layout,
                                                  const SteppedFootingViewCounts& views, double h);

extern const MemberRebarTexts kSteppedFootingTexts;

// The views, each at the origin in its group "LM_%d", "PM_%d", "CM_%d" of the footing's number: h the
// text height, w the bars' line width, their dimensions in the style's DimTextStyle, their titles in
// its title style.
void DrawSteppedFootingElevation(const SteppedFootingRebarRecord& row, const SteppedFootingBarLayout& layout, double h,
                                 double w, const DrawingParameters& style, const char* group);
// K6 and K7.
void DrawSteppedFootingPlan(const SteppedFootingRebarRecord& row, const SteppedFootingBarLayout& layout, double h,
                            double w, const DrawingParameters& style, const char* group,
                            SteppedFootingViewCounts& counts);
// K8, N6 and N7.
void DrawSteppedFootingSideView(const SteppedFootingRebarRecord& row, const SteppedFootingBarLayout& layout, double h,
                                double w, const DrawingParameters& style, const char* group,
                                SteppedFootingViewCounts& counts);

void DrawSteppedFootingRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void KDJC1GJ();
