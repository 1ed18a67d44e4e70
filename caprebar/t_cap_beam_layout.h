// The double-column T-section cap beam's bars as functions of its row: the values derived from the
// row, the main-bar spacing lists across the width, the stirrup stations along the beam, the plan's
// stirrup classes, the section's outline and its stirrups for 2 to 7 legs, and the concrete. Nothing
// here draws.
//
// Frames: the elevation and the cage view have their origin at the top-left corner of the beam body
// (x along the beam, y up); the plan on the beam's centre line at the left end; a section at the top
// of its left side face. Lengths cm, diameters mm where they are read.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "caprebar/cap_beam_layout.h"
#include "caprebar/t_cap_beam_rows.h"
#include "platform/ge/point.h"

// The distances between consecutive main bars across the width, from the first bar on:
// "10+3*12.5+10" gives five spacings and six bars. A spacing asked for before the first or past the
// last is 0.
struct MainBarSpacingList {
    std::vector<double> spacings;
    int Bars() const { return 1 + static_cast<int>(spacings.size()); }
    double At(int i) const;
    // s(from) + ... + s(to - 1); 0 when to <= from.
    double Sum(int from, int to) const;
};
// False for a token that is not a spacing or "count*spacing" (a count below 0, a spacing of 0 or
// less) and for a list no cap holds: more than 100 spacings, or a text of more than 600 bytes; an
// empty text or NULL is one bar.
bool ParseMainBarSpacingList(const CString& text, MainBarSpacingList* out);

struct TCapBeamLayout {
    DoubleColumnCapBeamRecord row;
    CageBeam beam;            // n = 2; tails never cut back at N2's vertical legs
    double dt = 0, db = 0, ds = 0, dh = 0;  // top, bottom cage bars, side bars, stirrups: cm
    double Dt = 0, Db = 0;    // outer diameters of the cage's main bars, cm
    double dtOther = 0, dbOther = 0;  // the main bars outside the cages, top and bottom: cm
    std::vector<BentBarLine> bent;
    std::vector<std::vector<ShortBarItem>> shortBars;  // the left column's, the right column's
    int mmax = 0, kmax = 0;   // the bent bars' deepest rows from the top and from the bottom
    MainBarSpacingList top, bottom;
    std::vector<double> cageX;  // the cages across the section, from its left side face
    double volume = 0;        // m³

    double Axis(int j) const { return row.FirstColumn + j * row.ColumnSpacing; }
};

// The main bars of one face across the section (x from the left side face): the cages' main bars,
// one a cage, and the others of the face's list. A listed bar nearer a cage's than a bar is thick is
// that cage's bar.
struct FaceMainBars {
    std::vector<double> cages, others;
};
FaceMainBars TopFaceBars(const TCapBeamLayout& layout);
FaceMainBars BottomFaceBars(const TCapBeamLayout& layout);

// The derived values, or the column of the row that no drawing can take (the caller names it): a
// length, width or height of 0 or less, a negative ledge or chamfer, ledges meeting under the
// flange, a chamfer as high as the beam, no room for the cage between the covers, fewer than one
// cage, a stirrup, column, cage or side-bar
// spacing of 0 or less, a cage outside the web's bars, a spacing list that does not parse or puts a
// bar past its face's far cover, a position text that does not parse; a bottom wider than the flange
// less its ledges, side bars not a bar's room apart or from the main bars, bars outside the cages
// thicker than theirs or closer to them than a bar run keeps (those two in the bar room's words).
struct TCapBeamLayoutResult {
    TCapBeamLayoutResult() = default;
    TCapBeamLayoutResult(Refusal refusal) : refusal(std::move(refusal)) {}
    std::optional<TCapBeamLayout> layout;
    std::optional<Refusal> refusal;
};
TCapBeamLayoutResult ComputeTCapBeamLayout(const DoubleColumnCapBeamRecord& row);
// How far inside each end the outermost stirrups stand at least (CapEndStirrupKeep).
double TEndStirrupKeep(const DoubleColumnCapBeamRecord& row);
// The size of the row the beam's solid cannot take (the first of those above; first of all a length,
// count or spacing below 0), none where the solid can be drawn.
std::optional<Refusal> TCapBeamSizeRefusal(const DoubleColumnCapBeamRecord& row);

// The elevation's frame: the cage top at the beam top.
CageFrame TCageFrame(const TCapBeamLayout& layout);

// The stirrup zones: q stirrups over a column top, centred on its axis (the outermost `reach` from
// it), nl and nr on the cantilevers (the last may reach past the end); the span's middle fills what
// the dense zones leave.
struct TStirrupCounts {
    int q = 0;
    double reach = 0;
    int nl = 0, nr = 0;
};
TStirrupCounts CountTStirrups(const TCapBeamLayout& layout);
// Every stirrup along the beam in the plan's order: the column tops of both columns, the left
// column's outer dense zone and cantilever, the right column's, the inner dense zones, the mid-span
// halves. A cantilever may reach past the beam's end: such stations are kept (the views leave them out).
std::vector<StirrupStation> TStirrupStations(const TCapBeamLayout& layout);
// Whether a station stands on the beam (outer zones may reach past its ends).
bool OnTheBeam(const TCapBeamLayout& layout, const StirrupStation& station);

// The plan's stirrup marks: full height, or in an end zone over a chamfer where the beam is
// shallower; each mark's anchor between two main bars near the middle of its half's width.
struct TPlanMark {
    const StirrupStation* station = nullptr;
    double b = 0;          // the width it spans: the flange's or the web's
    bool endZone = false;
    double height = 0;     // an end-zone mark's: from the top cover down to N2's chamfer run
    double anchorY = 0;    // plan frame
};
struct TPlanStirrups {
    std::vector<TPlanMark> marks;
    int full = 0, endZone = 0;  // FullStirrupCount, EndZoneStirrupCount
    double averageHeight = 0;   // EndZoneAverageHeight (0 with no end-zone mark)
    double lowest = 0, highest = 0;  // the end-zone marks' heights' extremes
};
TPlanStirrups TPlanStirrupMarks(const TCapBeamLayout& layout, const std::vector<StirrupStation>& stations);

// The section: its outline O0 to O7 (O0 the top-left corner at the origin, counter-clockwise; the
// solid of the beam is swept from it too) and the stirrups.
std::array<AcGePoint3d, 8> TSectionOutline(const DoubleColumnCapBeamRecord& row);

// One stirrup shape of the section, as drawn; how it is shortened in the end zones.
enum class TStirrupCut {
    None,      // the flange stirrup: unchanged
    Web,       // the bottom corners to the middles of the slope legs
    Tie,       // the lower end the average height under the upper one
    InnerLeg,  // four and five legs with a ledge: the inner leg shortened, the slope corner moved up
    TopRun,    // the lower run replaced by the top run moved down by the average height
};
struct TStirrupShape {
    std::vector<AcGePoint3d> points;  // a closed shape without its first point repeated
    bool closed = false;
    TStirrupCut cut = TStirrupCut::None;
    int mirror = 1;  // InnerLeg: 1 the left-hand stirrup, -1 its mirror
    // TopRun: the top run's two vertices, the lower run's two and, for each of those, the other end
    // of its leg.
    std::array<int, 2> topRun{}, lowerRun{}, legFrom{};
};
// The shapes in the order they are drawn and recorded: two or three legs, the tie of an odd count,
// four or five legs, six or seven legs. A count outside 2 to 7 has no stirrup, an odd one its tie.
// An inner leg whose end stands beside a cage's top (bottom) bar keeps the bars stacked under (over)
// it their half diameters and the stirrup's clear, its end moved out along its run where they need it.
std::vector<TStirrupShape> TSectionStirrups(const TCapBeamLayout& layout);
// The points a shape is recorded with at full height (a closed one with its first point repeated)
// and in the end zones, where the beam is `averageHeight` deep below the top cover.
std::vector<AcGePoint3d> FullHeightPoints(const TStirrupShape& shape);
std::vector<AcGePoint3d> EndZonePoints(const TCapBeamLayout& layout, const TStirrupShape& shape, double averageHeight);

// The side bars of the row t below the top, x of the left one and of the right: the side cover
// inside the flange's side faces; lower than a side cover over the ledges, inside the lower part's
// sloping faces, across by the side cover or, where the slope lies flatter, by as much as keeps
// them clear inside the stirrup's leg along it.
std::array<double, 2> TSideBarPlaces(const TCapBeamLayout& layout, double t);

// The concrete (m³): the T prism over the length less the two chamfer wedges (none with a square end).
double TCapBeamVolume(const DoubleColumnCapBeamRecord& row);
