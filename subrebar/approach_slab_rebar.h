// The rebar drawing of an approach slab (DBGJ), from [桥头搭板钢筋布置信息表]: the elevation along the
// road, the plan of the skewed, tapered slab (which measures what the details need), the details of
// the five bars, the schedule, the material table and the notes.
//
//   1 longitudinal bars below, 2 above       n_l + 1 each, the plan's average length
//   3 transverse bars below, 4 above         n_t + 1 each, the plan's average length
//   5 Z-shaped ties between the layers       as many as the plan staggers over the crossings
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/member_rebar_rows.h"

// What the views and details compute from the row alone (cm; angles in radians).
struct ApproachSlabLayout {
    double A = 0, B = 0;  // the directions of the start and the far end line
    double d[6] = {};     // outer diameters of bars 1 to 5
    double s = 0;         // the transverse bars' spacing along the road, (L - 10)/n_t
};
ApproachSlabLayout ComputeApproachSlabLayout(const ApproachSlabRebarRecord& row);

// What the plan measures for the details and the material table.
struct ApproachSlabPlanResult {
    double AverageLongitudinalLength = 0;  // cm, bars 1 and 2
    double AverageTransverseLength = 0;    // cm, bars 3 and 4
    // The shortest and the longest of each (a skewed or tapered slab's bars differ).
    double ShortestLongitudinalLength = 0, LongestLongitudinalLength = 0;
    double ShortestTransverseLength = 0, LongestTransverseLength = 0;
    int TieCount = 0;                      // bar 5
    double OutlineArea = 0;                // cm²
};

// The plan's points: the outline V0, V1, V3, V2 (V0 and V1 the ends of the start end line, V2 and V3
// of the far one), the bar field's corners K1 to K4 (5 inside each end along the road and 5 inside
// each side along the end lines), the bars and the tie dots. The start end's centre is Q0.
struct ApproachSlabPlan {
    AcGePoint3d V0, V1, V2, V3;
    AcGePoint3d K1, K2, K3, K4;
    using Bar = std::pair<AcGePoint3d, AcGePoint3d>;
    std::vector<Bar> transverse, longitudinal;
    std::vector<AcGePoint3d> ties;
    ApproachSlabPlanResult result;
    // The column of the end line that never meets a side when moved 5 along the road (no bar field);
    // null when the plan is whole.
    const char* unworkable = nullptr;
};
ApproachSlabPlan ComputeApproachSlabPlan(const ApproachSlabRebarRecord& row, const ApproachSlabLayout& layout,
                                         AcGePoint3d Q0);

// Every bar of the plan and every tie inside the outline with its outer face and the least cover of
// an outermost bar (kLeastStirrupCover), the outline convex: a skew or a taper sharp enough carries
// the bar field (laid 5 inside along the road and along the ends) towards a side and past it.
bool ApproachSlabBarsInside(const ApproachSlabRebarRecord& row);
// Where they are not, the refusal in the one form naming the field (an end's angle or width) whose
// change draws the least, its value and the range of it that keeps every bar inside; else none.
std::optional<Refusal> ApproachSlabOutsideRefusal(const ApproachSlabRebarRecord& row);

// Refuses (said, naming the slab and the column) a row the drawing cannot work with: fewer than one
// space of either bar family, an end line not across the road, a slab too small for its covers, or
// a plan without a bar field.
bool CheckApproachSlabRecord(const ApproachSlabRebarRecord& row, const ApproachSlabLayout& layout);

// The five bars with their details (elevation coordinates, its top left corner at the origin).
std::vector<RebarBar> ApproachSlabBars(const ApproachSlabRebarRecord& row, const ApproachSlabLayout& layout,
                                        const ApproachSlabPlanResult& plan);

// The slab's concrete, m³: the plan's outline times the thickness.
double ApproachSlabConcrete(const ApproachSlabRebarRecord& row, const ApproachSlabPlanResult& plan);

extern const MemberRebarTexts kApproachSlabTexts;

void DrawApproachSlabElevation(const ApproachSlabRebarRecord& row, const ApproachSlabLayout& layout,
                               const DrawingParameters& style);
// The plan, its start end under the elevation's left end (x0 the elevation's base x); both views in
// the style given.
ApproachSlabPlanResult DrawApproachSlabRebarPlan(const ApproachSlabRebarRecord& row, const ApproachSlabLayout& layout,
                                                 double x0, const DrawingParameters& style);

// The whole drawing, its details placed by `place`.
void DrawApproachSlabRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void DBGJ();
