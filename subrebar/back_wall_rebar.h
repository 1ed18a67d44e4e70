// The rebar drawing of a rib-plate abutment's back wall (BQGJ), from [肋板式桥台背墙钢筋布置信息表]
// and the abutment's cap row, which says where the ear walls stand and how thick and high they are:
// the elevation between the ear walls, the plan skewed by the wall's angle, the side section with
// the corbel, the details of the five bars, the schedule, the material table and the notes.
//
//   1 inverted U across the thickness, la into the cap     nv + 3 (every vertical-bar station)
//   2 horizontal rows, lh into the ear walls               n + 1 in the top row, two in each other
//   3 the corbel's longitudinal bars                       4
//   4 the corbel's bent bars                               nv + 3
//   5 the corbel's vertical bars                           at every second station
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/member_rebar_rows.h"
#include "substructure/caps/abutment_cap_shape.h"
#include "substructure/member_rows.h"

// What the abutment's cap row gives the back wall.
struct BackWallCap {
    double te = 0;    // the ear walls' thickness
    double Hc = 0;    // their top above the cap's top
    CString arrangement;  // "左有耳墙", "右有耳墙" or "左右有耳墙"
    std::optional<AbutmentCapRow> row;  // the row itself, whose sizes of the wall and corbel the member sheet draws
};

// What the views, details and tables compute from the two rows (cm; the angle in radians).
struct BackWallLayout {
    double a = 0, sinA = 1;  // the wall's angle to the road
    double te = 0, Hc = 0;   // the ear walls' thickness and their top above the cap's top
    double w = 0;            // an ear wall's width along the wall, te / sin a
    double sn = 0;           // the spacing across the thickness, (t - 10)/n
    double od[6] = {};       // outer diameters of bars 1 to 5, cm
    int nv = 0;              // vertical-bar spaces of s: stations 5, 5 + e, ..., L - 5
    double e = 0;
    std::vector<double> stations;  // from the wall's left end
    std::vector<double> rows;      // the horizontal rows' depths below the wall's top
    EarWalls walls;
    double xStart = 0, xEnd = 0;   // the horizontal bars' ends from the wall's left end
    double phi = 0;                // the corbel's underside slope, atan(bs/bp)
    double r = 0, c = 0;           // (OD1 + OD2)/2; bar 4's cover to its centre line
    double volume = 0;             // concrete, m³
};
BackWallLayout ComputeBackWallLayout(const BackWallRebarRecord& row, const BackWallCap& cap);

// The cap row of the abutment (its number's label the chosen one); none, said on the command line
// ("\n没有 桩柱式、肋板式桥台帽梁信息表。"), when the table or the row is missing.
std::optional<BackWallCap> ReadBackWallCap(CDaoDatabase* project, int abutment);

// The sizes the back wall's row and the cap row both give (the wall's thickness, height and length
// between the ear walls, the corbel's length, projection, its top's drop and the depths of its face
// and of its sloping underside), each column with its meaning: the sheet draws the back wall's row
// and says those the cap row gives apart (rebarsheet/rebar_drawing_frame.h).
std::vector<RepeatedLayoutSize> BackWallLayoutSizes(const BackWallRebarRecord& row, const AbutmentCapRow& cap);

// Refuses (said, naming the abutment and the column) a row or an arrangement the drawing cannot
// work with, and (naming the columns by their meaning and the figures, and what to change) bars that
// stand out of the wall: rows below the cap's top, vertical bars through the cap's underside,
// horizontal bars through an ear wall's outer face.
bool CheckBackWallRecord(const BackWallRebarRecord& row, const BackWallCap& cap);
// The gap (BarGap) the lowest row leaves above the cap's top, against the rows' widest spacing: said
// where wider.
std::vector<BarGap> BackWallBarGaps(const BackWallRebarRecord& row);

// The side section's bars 1, 4 and 5 and the plan's bar 3, which the details take over.
struct BackWallSection {
    AcGePoint3d S;               // the wall's front face at its top
    std::vector<AcGePoint3d> U;  // bar 1
    std::vector<AcGePoint3d> W;  // bar 4
    AcGePoint3d bar5Top, bar5Bottom;
    double S1 = 0, S2 = 0, S3 = 0;  // bar 4's legs as cut: the first along the road
};
BackWallSection BackWallSectionOf(const BackWallRebarRecord& row, const BackWallLayout& layout);

// The plan's wall and corbel (from the wall's end at the ear wall's width along the road) and the
// ties N5 seen end-on in the corbel, a bar off their station diagonally.
struct BackWallPlan {
    std::array<AcGePoint3d, 4> wall, corbel;
    std::vector<AcGePoint3d> dots5;
};
BackWallPlan BackWallPlanOf(const BackWallRebarRecord& row, const BackWallLayout& layout);
// Where a skew sharp enough carries a tie N5 out of the corbel, the refusal in the one form naming
// alpha and the range of it that keeps them inside (rebarsheet/bar_outline.h); else none.
std::optional<Refusal> BackWallOutsideRefusal(const BackWallRebarRecord& row, const BackWallCap& cap);

// The five bars with their details (elevation, plan and section coordinates, the views at the
// origin).
std::vector<RebarBar> BackWallBars(const BackWallRebarRecord& row, const BackWallLayout& layout, double h);

extern const MemberRebarTexts kBackWallTexts;

// The three views, each into its group at the origin, in the style given.
void DrawBackWallElevation(const BackWallRebarRecord& row, const BackWallCap& cap, const BackWallLayout& layout,
                           const DrawingParameters& style);
void DrawBackWallPlan(const BackWallRebarRecord& row, const BackWallLayout& layout, const DrawingParameters& style);
void DrawBackWallSection(const BackWallRebarRecord& row, const BackWallLayout& layout, const DrawingParameters& style);

// The whole drawing, its details placed by `place`.
void DrawBackWallRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void BQGJ();
