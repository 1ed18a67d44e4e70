// The rebar drawing of a rib-plate abutment's ear wall (EQGJ), from [肋板式桥台耳墙钢筋布置信息表]:
// the front section across the wall, the plan skewed by the wall's angle, the side elevation with
// the sloping bottom bar, whose cuts with the rows and hoops give the lengths of the bars that end on
// it; the details of the six bars, the schedule, the material table and the notes.
//
// The wall is L long from its free end to its fixed end, the back wall's front face; the back wall
// stands beside its last b, the cap's rear face b before the fixed end. The wall is Hf high at its
// free end and H1 + H2 deep where its bottom, sloping down from the free end, reaches the cap's
// bottom: b before the fixed end as the ear-wall row gives it. The abutment's cap row gives the wall
// the abutment's member sheet draws: a5 behind the cap's rear face and the back wall's a14 long, a7
// high at its free end, a7 + a8 deep from its top to the cap's bottom over a cap a3 deep, full depth
// over its last a4; where the project has that row the sheet draws its wall, and where the two rows
// differ says so, naming both tables and their values.
//
//   1 the rows reaching the free end, one at each face (and one between in row 0 of a wall over 30)
//   2 the other upper rows, ending on the sloping bottom                   mean A2, with their range
//   3 the zone-2 rows 5 or more below the cap's top, la beyond the fixed end  mean A3, with their range
//   4 the bottom bar at each face: down the free end, along the slope and the bottom, la beyond
//   5 the U hoops of zone 2, 6 those of zone 1, their legs down to the bottom bar   A5, A6
// The upper rows (1 and 2: zone 1's and any of zone 2 above the cap's top or less than 5 below it)
// end 5 inside the fixed end; where the back wall leaves them less than the lower rows' anchorage
// (la for bar 3's diameter, as many diameters for theirs) they end in a standard 90° hook down the
// back wall's front face, its leg 12 diameters (longer where that still falls short); where the hook
// of one row would reach the next row's, every other row ends that much shorter (a bar's outer
// diameter and its clear distance, to the whole centimetre), the hooks lying inside the rows below.
#pragma once
#include <optional>
#include <vector>

#include "project/drawing_parameters.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/member_rebar_rows.h"
#include "substructure/member_rows.h"

// The rows and hoops of one bar group cut at the bottom bar: the lengths of those that meet it, and
// the stations (rows: their depth; hoops: their distance from the free end) of those that miss it.
struct BottomBarCuts {
    std::vector<double> lengths;
    std::vector<double> missed;
    // The mean length; 0 with none cut.
    double Mean() const;
};

// What the views, details and tables compute from the row (cm; angles in radians).
struct EarWallLayout {
    double a = 0, sinA = 1;  // the wall's angle to the abutment's axis
    double tw = 0;           // t / sin a: the wall's width along the abutment's axis
    double H = 0;            // H1 + H2
    double theta = 0;        // the slope's angle below the horizontal
    double od4 = 0, od5 = 0;  // outer diameters of bars 4 and 5
    int k1 = 0;               // rows from the top that reach the free end
    // The rows' depths below the top: those that end at the fixed end (bars 1 and 2, the first
    // `reaching` of them reaching the free end) and those anchored la beyond it into the cap (bar 3).
    std::vector<double> upper, lower;
    int reaching = 0;
    int c1 = 0, c2 = 0, c3 = 0, c5 = 0, c6 = 0;  // bar counts
    bool middleBar = false;   // a third bar in row 0 of a wall over 30 thick
    std::vector<AcGePoint3d> Q;  // the bottom bar Q0-Q3, the side elevation's top of the free end at the origin
    double P4 = 0;               // its length along its vertices
    std::vector<double> hoops1, hoops2;  // hoop stations from the free end, zone 1 and zone 2
    // The bar groups as the bottom bar cuts them: the rows of bars 1, 2 and 3, each from its end at the
    // fixed end (or beyond it) to the bottom bar, the hoops' heights.
    BottomBarCuts rows1, rows2, rows3, heights6, heights5;
    double A2 = 0, A3 = 0, A5 = 0, A6 = 0;           // their mean lengths (bars 2 and 3; the hoops' legs)
    double leg1 = 0, leg2 = 0;  // the hook legs of bars 1 and 2 down the back wall's face (0: straight)
    double stagger = 0;         // how much shorter every other zone-1 row ends (0: each 5 inside the fixed end)
    double volume = 0;                                // concrete, m³
};
EarWallLayout ComputeEarWallLayout(const EarWallRebarRecord& row);

// The rows laid in the wall drawn: the zone-1 rows r1 apart from 5 below the top, the zone-2 rows r2
// apart at the ear-wall row's depth below its own cap top, so below the cap top drawn (where the cap
// row gives the wall another, the zone-1 rows go on r1 apart down to r1 above them, or stop there);
// a zone-2 row above the cap top or less than the cover (5) below it has no concrete to be anchored
// in beyond the fixed end and ends there with the upper rows, whichever row gives the wall. The
// depth of each row below the top, in order.
struct EarWallRows {
    std::vector<double> upper, lower;
};
EarWallRows EarWallRowsOf(const EarWallRebarRecord& row);

// The rows' chain down the wall's face, as the front section and the side elevation dimension it:
// from the top to each row and to the bottom bar (5 above the bottom) and the bottom, a run of equal
// steps after the first one link "n×s" (`count` steps), steps of no length left out.
struct EarWallChainLink {
    double from = 0, to = 0;  // depths below the top
    int count = 1;
};
std::vector<EarWallChainLink> EarWallRowChain(const EarWallLayout& layout);
// Where the wall drawn is the cap row's and its rows, laid from the cap's top, make another chain
// than the ear-wall row's own wall ("5、12×15、5×20、30、5" where the row's reads 4×20): the line
// said of the chain drawn beside the chain the row's counts and spacings make; "" where the two
// chains are one.
CString EarWallChainDrawn(const EarWallRebarRecord& row, const EarWallRebarRecord& wall, const EarWallLayout& layout);

// Where a line from `start` in the direction `towards` (extended both ways) first meets the
// polyline going from its start; none when it meets no segment of it.
std::optional<AcGePoint3d> FirstCut(AcGePoint3d start, AcGeVector3d towards, const std::vector<AcGePoint3d>& polyline);

// The anchorage the zone-1 rows need beyond the back wall's rear face for a bar of the diameter
// (mm): as many diameters as la is of bar 3's; and the leg of the 90° hook down the back wall's
// front face where the b - 5 straight in the back wall falls short of it (0 where it does not, or
// where la is 0): 12 diameters, or what is still short where the rows end `stagger` shorter.
double UpperRowAnchorage(const EarWallRebarRecord& row, double diameter);
double UpperRowLeg(const EarWallRebarRecord& row, double diameter, double stagger = 0);
// Where zone-1 row k (from the top, from 0) ends: 5 inside the fixed end, every other row the
// stagger shorter.
double UpperRowEnd(const EarWallRebarRecord& row, const EarWallLayout& layout, int k);

// The wall the sheet draws: the ear-wall row's, or where the project has the abutment's cap row, the
// cap row's, which the abutment's member sheet draws (L = a5 + a14 / sin alpha, t = a6, Hf = a7, H1 =
// a7 + a8 - a3, H2 = a3, full depth over a4, the back wall a14 deep); `said` then names both tables
// and each value they give apart, each cap column with its meaning ("帽梁表a5（耳墙长）"). `refused`
// says, naming the table and the values, a wall no sheet can draw: a bottom with no slope (L not
// over its full-depth part), a wall no thicker than its two faces' covers, a free end not between
// nothing and the full depth, a fixed end not over the cap, a full-depth part shorter than the back
// wall.
struct EarWallShape {
    EarWallRebarRecord wall;
    CString said, refused;
};
EarWallShape EarWallShapeOf(const EarWallRebarRecord& row, const AbutmentCapRow* cap);

// The refusal, naming the ear-wall row's columns by their meaning and the figures, of bars that
// cannot be placed in the wall drawn (the cap row given where the project has it): rows not between
// the top's cover and the bottom bar; hoops past the fixed end's cover; the lower rows and the bottom
// bar running la past the cap's front face; a skew that leaves the free end's hoop without its cover
// in the plan (EarWallSkewRefusal). None when they can.
std::optional<Refusal> EarWallBarsRefusal(const EarWallRebarRecord& wall, const AbutmentCapRow* cap);
// The plan cuts the wall's free end along the abutment, at alpha to the wall: the first hoop, 5 in
// along the wall, keeps 5 sin alpha to that face. Where its outer face keeps less than
// kLeastStirrupCover, the refusal in the one form naming alpha and the range of it that draws; else
// none.
std::optional<Refusal> EarWallSkewRefusal(const EarWallRebarRecord& wall);
// The gaps (BarGap) the wall's bars leave: the lowest row above the bottom bar (against the widest
// spacing the row gives, r1, r2, r3), the last hoop short of the fixed end's cover (against the
// hoops' widest spacing); said where wider.
std::vector<BarGap> EarWallBarGaps(const EarWallRebarRecord& wall);

// Refuses (said, naming the abutment and the column) a row the drawing cannot work with.
bool CheckEarWallRecord(const EarWallRebarRecord& row);

// The bars with their details (side elevation and front section coordinates, the views at the
// origin); a group without bars, or whose lines all miss the bottom bar, has none.
std::vector<RebarBar> EarWallBars(const EarWallRebarRecord& row, const EarWallLayout& layout);

extern const MemberRebarTexts kEarWallTexts;

void DrawEarWallFrontSection(const EarWallRebarRecord& row, const EarWallLayout& layout,
                             const DrawingParameters& style);
void DrawEarWallPlan(const EarWallRebarRecord& row, const EarWallLayout& layout, const DrawingParameters& style);
void DrawEarWallSideElevation(const EarWallRebarRecord& row, const EarWallLayout& layout,
                              const DrawingParameters& style);

// The whole drawing, its details placed by `place`.
void DrawEarWallRebarSheet(const DrawingContext& context, const BarDetailPlacer& place);
void EQGJ();
