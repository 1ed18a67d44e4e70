// The rebar drawing of the bored piles of one pier or abutment (PileHT), from
// [桩基础钢筋布置信息表]: a schematic elevation of one pile with its bars (heights in multiples of the
// diameter D, true lengths only as texts), one cross-section (two when some pile of that diameter
// has longer and shorter main bars), the detail of every bar kind, the schedule of every pile of
// that diameter in the bridge by classes of equal piles, the bridge's material quantities for them
// and the notes, on one framed sheet.
//
// The bars, numbered without longer and shorter main bars (with them):
//   N1 main bars (N1 the longer, N2 the shorter), flared above the pile head into the cap, or under
//   a column straight up into it a hoop's width inside its main bars, cranked in at 1 : 6 below the
//   head;
//   N2 (N3) stiffening hoops every 2 m; N3 (N4) positioning bars, four a hoop but the end ones;
//   N4 (N5) the spiral, dense at the pile head; N5 (N6) the four anchorage hoops 20 to 80 above the
//   pile head (under a column round the bars in it, inside the column's main bars).
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "draw/dimension_builder.h"
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/spiral_zones.h"
#include "subrebar/rebar_layout_rows.h"

// What the piles of the drawn diameter have: some a foot without main bars (L3), some longer and
// shorter main bars (L2). The schematic elevation draws L3 e high and L2 f high.
struct PileZones {
    bool hasL3 = false;
    bool hasL2 = false;
    double e = 0;  // D/2 with both, D with L3 only, else 0
    double f = 0;  // D with L2, else 0
};
PileZones PileZonesOf(const std::vector<PileRebarRecord>& kept);

// The bar numbers of the drawing.
struct PileBarNumbers {
    int mainLong = 1, mainShort = 0, stiffener = 2, positioning = 3, spiral = 4, anchorHoop = 5;
};
PileBarNumbers PileBarNumbersOf(const PileZones& zones);

// Values of one pile row that its details and its schedule rows share (cm).
double PileMainBarLength(const PileRebarRecord& pile, bool shorter);
double PileStiffenerRadius(const PileRebarRecord& pile);
int PileStiffenerCount(const PileRebarRecord& pile);
// The spiral's dense zone at the head as laid (subrebar/spiral_zones.h): a pile whose spiral runs
// shorter than the dense zone its row gives is dense all along it.
SpiralZones PileSpiralZones(const PileRebarRecord& p);
// What the sheet says of a pile whose dense zone it shortened; "" where it laid it as given.
CString ShortenedPileZoneLine(const PileRebarRecord& p);
// The fewest main bars a bored pile is given (JTG 3363): the bar-clash advice lists no fewer.
inline constexpr int kFewestPileMainBars = 8;
// What the sheet says of a pile given fewer main bars, which it draws as given; "" where it has
// enough.
CString FewPileMainBarsLine(const PileRebarRecord& p);
double PileSpiralLength(const PileRebarRecord& pile);
double PileAnchorHoopRadius(const PileRebarRecord& pile);

// Refuses (said, naming the pier and the column) a row the drawing cannot work with: a length,
// count or spacing below 0; bars of its section closer than a bar's diameter (rebarsheet/bar_room.h);
// a pile under a column whose bars and the column's cannot meet as the sheets draw them
// (subrebar/column_on_pile.h); a pile too short for its bars (PileLengthRefusal).
bool CheckPileRebarRow(const PileRebarRecord& pile);
// The refusal of a pile too short for its bars, none where it is long enough: the shorter main bars
// need length below the longer bars' zone and, under a column, below the crank into it; the
// stiffening hoops two at least, from the first (at the crank's foot, or below the column's bars)
// down. It names every condition the length must meet, each with its figures, and what draws: the
// least length, or the zones short enough for the length the row gives.
std::optional<Refusal> PileLengthRefusal(const PileRebarRecord& pile);

// Every kept row (and the chosen one) told what stands on its piles (subrebar/column_on_pile.h),
// and the classes formed again: equal piles under a column and in a cap are two classes. A column
// whose rebar row is missing is said: its bars are taken at the pile's cover and of the pile's size.
void SetPileHeadColumns(CDaoDatabase* project, RebarMemberChoice<PileRebarRecord>& choice);

// The column's bars in the pile's upper section, turned as the crossing has the two rings, as rings
// of the radius given (the pile's bars filled); drawn only where the two cages meet.
void DrawColumnBarsInPileSection(AcGePoint3d centre, const PileRebarRecord& pile, const char* group,
                                 double ringRadius);
// The pile's section (its bars, count of them, led to the marker as leaderMode says) with the
// column's bars where they stand in it. That section is a detail of its own scale, 1:20 where the
// sheet's is smaller (a Ø150 pile is 7.5 mm across at 1:200): drawn as at 1:20 and grown to it, its
// bars at their outer diameters, its title followed by its scale.
void DrawPileSection(AcGePoint3d centre, const PileRebarRecord& pile, int count, int leaderMode, const char* marker,
                     const char* title, const char* group, const DrawingParameters& style);

// The bars of one pile row in the drawing's numbering, with their details' points and labels (the
// positioning bar's detail sized by the notes height h). A pile without shorter main bars among
// piles of the diameter that have them has its longer bars only: none of the shorter.
std::vector<RebarBar> PileBars(const PileRebarRecord& pile, const PileZones& zones, double h);
// The bars whose details the sheet of a pile shows: its bars but those it has none of (a pier
// without the shorter main bars showed a detail "0&28" of them).
std::vector<RebarBar> PileDetailBars(const PileRebarRecord& pile, const PileZones& zones, double h);
// The dimensions a pile's detail adds once it stands: the positioning bar's true sizes, the spiral's
// width, length and pitches; in the dimension style of the parameters given.
void PileDetailDimensions(const RebarBar& bar, const PlacedDetail& detail, const PileZones& zones,
                          const PileRebarRecord& pile, DimensionBuilder& dimension, const DrawingParameters& style);

// The bars a pile's schedule lists: its bars, the four anchorage hoops of flared main bars one line
// each at its own length (they grow with the bars, 20 to 80 above the head: a mean "平均507.6" gave
// a bender none of the four).
std::vector<RebarBar> PileScheduledBars(const PileRebarRecord& pile, const PileZones& zones);
// The schedule: one block a class, in class order, of 5 rows (6 with longer and shorter main bars),
// three more where the anchorage hoops are listed one by one.
std::vector<RebarScheduleBlock> PileScheduleBlocks(const RebarMemberChoice<PileRebarRecord>& choice,
                                                   const PileZones& zones);
// The concrete of the piles of every class, m³.
double PileConcreteVolume(const RebarMemberChoice<PileRebarRecord>& choice);
// What the notes say of the piles under columns: where the column's bars and the pile's pass each
// other and how the rings are turned (piers of the same figures in one line), naming the section that
// draws the column's bars, section.
std::vector<CString> PileColumnCageNotes(const std::vector<PileRebarRecord>& kept, const char* section);
// The notes after their first line.
std::string PileNotes(const RebarMemberChoice<PileRebarRecord>& choice, const PileZones& zones);

// The title of the section the column's bars are drawn in: the only one, or the upper one where
// the piles have longer and shorter main bars.
const char* PileUpperSectionTitle(const PileZones& zones);

void DrawPileElevationRebar(AcGePoint3d base, const PileRebarRecord& pile, const PileZones& zones, const char* group,
                            const DrawingParameters& style);

void PileHT();
