// A column standing straight on its pile (the pier has no 承台 or 桩帽 over its piles: a tie beam or
// nothing) carries its main bars 90 cm down into the pile, and the pile's main bars go up 90 cm into
// the column, inside the column's bars with the anchorage hoops round them, cranked in at 1 : 6
// below the head where the column's bars leave them a narrower circle than the pile's own. The pile
// sheet and the column sheets both draw where the two meet; this is what all of them read of it,
// built once from the pier's rows:
//   the column's width from its own table ([圆形截面柱式墩身信息表], [矩形截面柱式墩身信息表]: a
//   rectangular column's narrower side); its main bars from its rebar row (a round column's ring at
//   MainBarCover from its face, flared below as its sheet flares them; a rectangular column's
//   k1 s1 × k2 s2 cage its anchorage deep), kept inside the face its own table gives; a column without
//   its rebar row taken with as many bars as the pile's, of the pile's size, at the pile's cover from
//   its face, straight, and that said;
//   the pile's bars, spiral and anchorage hoops from its row of [桩基础钢筋布置信息表].
// The sheets refuse what cannot be built by one rule (rebarsheet/bar_room.h).
//
// Lengths in cm; plan positions from the pile's axis.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "subrebar/pile_column_crossing.h"

class CDaoDatabase;
struct PileRebarRecord;

struct ColumnOnPile {
    int pier = 0;
    // The column: its width (0: no column stands straight on the pile), the tables it is taken from
    // as said ("[…]" or "[…]、[…]"), and what was taken for its missing rebar row ("" none).
    double width = 0;
    std::string columnTables, said;
    // Its main bars where they pass the pile head, the least distance of one from the axis, their
    // outer and nominal diameters, how far below the head they reach and how much they lean out a
    // unit down.
    std::vector<AcGePoint2d> bars;
    double nearest = 0, outer = 0, diameter = 0, reach = 0, flare = 0;
    // A round column's: its bars' cover to their centres (its rebar row's MainBarCover, or the pile's
    // where it has no row) and its bars' outward lean below as an angle (BottomFlareAngle, degrees; 0
    // where they stand straight or it has no row); `round` false for a rectangular column.
    bool round = false;
    double cover = 0, flareAngle = 0;
    // The pile: its diameter, its main bars (count, outer and nominal diameter), their axis circle
    // below the head, the circle they stand on over it and the crank's rise between (0: straight up);
    // the spiral's inner face from the axis and its diameter; the anchorage hoops' outer diameter.
    double pileD = 0;
    int pileBars = 0;
    double pileOuter = 0, pileDiameter = 0, pileAxis = 0, top = 0, rise = 0;
    double spiralInner = 0, spiralDiameter = 0, hoopOuter = 0;
    // The stiffening hoops: their ring's centre line from the axis, their outer and nominal
    // diameters; the depth of the first below the head: at the crank's foot (`rise`, the head where
    // none), or where the column's bars reach down past it and would run through it there (closer to
    // its ring than a bar's diameter, clear), below their ends by that room, to the next 10 cm
    // (`hoopMoved`; `hoopClear` the room it would have had, `hoopBarRadius` the nearest bar's radius).
    double stiffenerRing = 0, stiffenerOuter = 0, stiffenerDiameter = 0;
    double firstHoop = 0, hoopClear = 0, hoopBarRadius = 0;
    bool hoopMoved = false;
    // Where the pile's bars cranking out pass the column's bars below the head, and the room left.
    CageCrossing crossing;
    // Where that room is less than a bar's diameter, the counts that pass clear, each within what its
    // own sheet takes of its ring (rebarsheet/bar_room.h): the pile's main bars' under the column's bars
    // as they are; a round column's (from its rebar row, `columnRebarTable`) over the pile's bars as
    // they are; and where neither count alone passes, the counts both share.
    std::vector<int> pileCountsClear, columnCountsClear, sharedCountsClear;
    std::string columnRebarTable;
    // The fewest main bars tried of each (LeastMainBars; the column's 0 where it has no ring).
    int leastPileBars = 0, leastColumnBars = 0;

    bool Standing() const { return width > 0; }
    // The crank's run in plan.
    double Run() const { return pileAxis - top; }
    // The column's bars' outer face farthest from the axis over their reach.
    double BarsOuterFace() const;
};

// What the column's rebar row gives of its main bars: a round column's `ring` bars evenly round a
// circle `nearest` from its axis, or a rectangular column's cage at the places given; their outer and
// nominal diameters, how far below the pile head they reach and their lean a unit down. A cage of no
// bar is a missing row; `table` names the rebar table either way.
struct ColumnCage {
    int ring = 0;
    std::vector<AcGePoint2d> bars;
    double nearest = 0, outer = 0, diameter = 0;  // cm
    double across = 0;  // a round column's diameter as its rebar row gives it, cm
    double reach = 0, flare = 0;
    const char* table = "";
};

// The centre line's radius of a pile's stiffening hoops, inside its main bars.
double PileStiffenerRing(const PileRebarRecord& pile);

// The fewest main bars a member of its kind is given, the least count the bar-clash advice offers
// either sheet: a bored pile eight (JTG 3363); a round column `across` wide with bars of `diameter`
// (cm) six, and bars enough for 0.5 % of its section (JTG 3362's least ratio of a column's main
// bars: 18 Φ25 in a Ø150 column).
enum class MainBarMember { kPile, kRoundColumn };
int LeastMainBars(MainBarMember member, double across, double diameter);

// The column standing on the pile of that row, `width` wide (0: none), its own table and its cage;
// where the two rings cannot pass each other, the counts that can.
ColumnOnPile ColumnOnPileOf(const PileRebarRecord& pile, double width, const char* columnTable,
                            const ColumnCage& cage);
// What stands on the pile of that row, from the pier's rows.
ColumnOnPile ReadColumnOnPile(CDaoDatabase* project, const PileRebarRecord& pile);
// The same for the pier's pile as its row of [桩基础钢筋布置信息表] gives it (nothing stands where the
// table has no row of the pier).
ColumnOnPile ReadColumnOnPile(CDaoDatabase* project, int pier);

// Every kept row of a column sheet (and its chosen one) told the pile its column stands on.
template <typename Choice>
void ReadColumnsOnPiles(CDaoDatabase* project, Choice& choice) {
    choice.chosen.OnPile = ReadColumnOnPile(project, choice.chosen.PierNo);
    for (auto& row : choice.kept) row.OnPile = ReadColumnOnPile(project, row.PierNo);
}

// The column standing straight on the pier's piles: its width, 0 where a cap (承台, 桩帽) stands over
// them or the pier's rows say no column.
double PileHeadColumnWidth(CDaoDatabase* project, int pier);

// Why the column and the pile cannot meet as the sheets draw them ("数据错误：…，不能绘图。"), none
// where they can: a column wider than the pile or its bars past the pile's face; the column's bars
// carried into the pile closer to its spiral, or to each other, than a bar's diameter, clear; the
// pile's bars too many for the circle inside the column's bars, or closer to each other there, or
// to the column's bars where they pass them, than a bar's diameter. Every sheet of the two says it,
// and what a designer changes: where the rings cannot pass each other, the counts that pass clear
// (a larger pile changes nothing there: its bars go up into the column whatever its size).
std::optional<Refusal> ColumnOnPileRefusal(const ColumnOnPile& meeting);
// What the pile sheet says of a first stiffening hoop set below the column bars' reach ("" none).
CString MovedHoopNote(const ColumnOnPile& meeting);
