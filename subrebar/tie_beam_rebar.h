// The rebar drawing of a pier's tie beam (XLGJ), the beam joining the pile heads under a row of
// columns, from [桥墩系梁钢筋布置信息表]: the elevation between the column stubs and pile heads, the
// plan with the beam's edges cut at the pile circles, the cross-section, the details of N1 (the
// straight longitudinal bars, which reach La into each outer pile) and N2 (the closed stirrups,
// n + 1 to a bay), the schedule, the material table and the notes on one framed sheet.
#pragma once
#include <vector>

#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/member_rebar_rows.h"

// What the views, details and tables compute from the row.
struct TieBeamLayout {
    int n = 0;           // stirrup spaces in a bay (n + 1 stirrups), (S - Dp) / a2 + 1 truncated
    double e1 = 0, e2 = 0;  // outer diameters of N1 and N2, cm
    double off = 0;      // main-bar centre to stirrup centre line
    double k = 0;        // stirrup end allowance
    double hm = 0, vm = 0;  // bar margins of the section across and over the height
    double xs = 0, xe = 0;  // N1's ends in the elevation and the plan
    double L1 = 0, L2 = 0;  // N1 and N2 lengths
    int c1 = 0, c2 = 0;     // N1 and N2 counts
    double edge = 0;     // a bay's beam edge between the two pile circles (plan)
    double volume = 0;   // concrete, m³: the bays between the pile circles, as the plan draws them, × H
    double Axis(int j) const { return axisStart + j * spacing; }
    double Middle(int j) const { return Axis(j) + spacing / 2; }
    double axisStart = 0, spacing = 0;
};
TieBeamLayout ComputeTieBeamLayout(const TieBeamRebarRecord& row);

// The main bars' runs across the beam's width and up its height.
std::vector<FaceBarRun> TieBeamFaceRuns(const TieBeamRebarRecord& row, const TieBeamLayout& layout);
// The gaps the outer rows leave to the faces (BarGap): said where wider than their spacing.
std::vector<BarGap> TieBeamBarGaps(const TieBeamRebarRecord& row);

// Refuses (said, naming the pier and the column) a row whose plan cannot be drawn: fewer than two
// columns, piles no wider than the beam (its edges would not cut them), a stirrup spacing of 0; and
// (naming the columns by their meaning and the figures) main bars whose stirrup stands out of the
// beam, or that run out of the far face of an outer pile.
bool CheckTieBeamRecord(const TieBeamRebarRecord& row);

// N1 and N2 with their details in the elevation's and the section's frame.
std::vector<RebarBar> TieBeamBars(const TieBeamRebarRecord& row, const TieBeamLayout& layout);

extern const MemberRebarTexts kTieBeamTexts;

void DrawTieBeamElevation(const TieBeamRebarRecord& row, const TieBeamLayout& layout, const DrawingParameters& style);
void DrawTieBeamPlan(const TieBeamRebarRecord& row, const TieBeamLayout& layout, const DrawingParameters& style);
void DrawTieBeamSection(const TieBeamRebarRecord& row, const TieBeamLayout& layout, const DrawingParameters& style);

// The whole drawing, its details placed by `place`.
void DrawTieBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void XLGJ();
