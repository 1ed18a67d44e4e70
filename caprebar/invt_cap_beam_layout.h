// The inverted-T cap beam's bars as functions of its row: the values derived from the row, the main-bar
// spacing lists of the ledges, the stem and the bottom, the stirrup stations along the beam and their
// split into full-height and chamfer-zone stirrups, the section's outline, its stirrups, tie and
// braces, and the concrete. The cages are those of every cap beam (two columns, tails kept whole).
// Nothing here draws.
//
// Frames: the elevation and the sections have their origin at the top of the left ledge (at the left
// end, and at the left outer face), y up, the stem rising H2 above it; the cage view at the stem's top
// at the left end; the plan on the beam's centre line at the left end. Lengths cm, diameters mm where
// they are read.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "caprebar/cap_beam_layout.h"
#include "caprebar/invt_cap_beam_rows.h"
#include "caprebar/t_cap_beam_layout.h"
#include "platform/ge/point.h"

struct InvtCapBeamLayout {
    InvertedTCapBeamRebarRecord row;  // W2 = W when the outer faces have no height
    CageBeam beam;                    // two columns; tails never cut back at N2's legs
    bool chamfered = false;           // B2 and H5 both above 0: else square ends, no chamfer zone
    double a = 0;                     // chamfer angle
    double dt = 0, db = 0;            // cage bars at the top and the bottom, cm
    double dtOther = 0, dbOther = 0;  // the other main bars at the top and the bottom, cm
    double ds = 0, dh = 0;            // side bars and stirrups, cm
    double Dt = 0, Db = 0;            // outer diameters of the cage's main bars, cm
    double Dc = 0;                    // between the centres of the top and bottom main bars
    int nColTop = 0;                  // stirrups over a column top, centred on its axis
    int sideGrade = 2, stirrupGrade = 2;
    std::vector<BentBarLine> bent;
    std::vector<std::vector<ShortBarItem>> shortBars;  // the left column's, the right column's
    int maxI = 0, maxJ = 0;  // the bent bars' deepest rows from the top and from the bottom
    MainBarSpacingList topLeft, topMiddle, topRight, bottom;
    std::vector<double> cageX;  // the cages across the section, at stem bars spread evenly over the stem's
    double volume = 0;  // m³

    double Axis(int k) const { return row.A + k * row.C; }
};

// A main bar outside the cages across the section: its x, and the level of the concrete's top over
// it (the ledge's or the stem's), which its shape along the beam follows.
struct InvtOtherBar {
    double x = 0, level = 0;
};
// The ledges' bars and the stem's others, left to right.
std::vector<InvtOtherBar> InvtTopOtherBars(const InvtCapBeamLayout& layout);
// The bottom list's bars but the cages' (a listed bar nearer a cage's than a bar is thick).
std::vector<InvtOtherBar> InvtBottomOtherBars(const InvtCapBeamLayout& layout);

// The derived values; `unreasonable` for a section no beam has (a stem height without a stem width,
// a bottom wider than the beam), or the column of the row that no drawing can take (the caller names
// it): a length, width or height of 0 or less, a chamfer as high as the ledge, no room for the cage
// between the covers, fewer than 0 cages or more than the stem has bars, a stirrup count outside 2 to
// 9, a stirrup, column or side-bar spacing of 0 or less, a spacing list that does not parse or puts a
// bar off its ledge, stem or bottom, a position text that does not parse.
struct InvtCapBeamLayoutResult {
    InvtCapBeamLayoutResult() = default;
    InvtCapBeamLayoutResult(Refusal refusal) : refusal(std::move(refusal)) {}
    std::optional<InvtCapBeamLayout> layout;
    bool unreasonable = false;
    std::optional<Refusal> refusal;
};
InvtCapBeamLayoutResult ComputeInvtCapBeamLayout(const InvertedTCapBeamRebarRecord& row);
// How far inside each end the outermost stirrups stand at least (CapEndStirrupKeep).
double InvtEndStirrupKeep(const InvertedTCapBeamRebarRecord& row);
// The sizes alone (a length, count or spacing below 0, the section no beam has, a length, width or
// height of 0 or less, a chamfer as high as the ledge): what the beam's solid needs; no layout.
InvtCapBeamLayoutResult CheckInvtCapBeamSizes(const InvertedTCapBeamRebarRecord& row);

// The elevation's cage frame: the cage top at the stem's top, the bottom at the underside.
CageFrame InvtCageFrame(const InvtCapBeamLayout& layout);
// The cage view's: the cage top at its origin.
CageFrame InvtCageViewFrame(const InvtCapBeamLayout& layout);

// The stirrups along the beam in the zones' order: both column tops (centred on the axes), the left
// column's outer dense zone and cantilever, the right column's, the inner dense zones and the middle
// (stirrup_runs.h). A cantilever ends at its last stirrup at least 5 inside the beam's end; a station
// off the beam is dropped.
std::vector<StirrupStation> InvtStirrupStations(const InvtCapBeamLayout& layout);

// An elevation stirrup: from the top cover down to the bottom cover, or where it stands beyond N2's
// chamfer corners, to N2's chamfer run.
ElevationStirrup InvtElevationStirrup(const InvtCapBeamLayout& layout, const CageFrame& frame, double x);

// The stations split: those less than B2 from an end stand in a chamfer zone, with their mean height
// from the top cover down to N2's chamfer run.
struct InvtStirrupSplit {
    int full = 0, chamfer = 0;
    double meanHeight = 0;  // 0 with no chamfer-zone stirrup
    double lowest = 0, highest = 0;  // the chamfer-zone stirrups' heights' extremes
};
InvtStirrupSplit SplitInvtStirrups(const InvtCapBeamLayout& layout, const std::vector<StirrupStation>& stations);

// The section's closed outline, 10 points from the left ledge top at the left outer face.
std::array<AcGePoint3d, 10> InvtSectionOutline(const InvtCapBeamLayout& layout);
// The same from the row alone (the solid of the beam is swept from it).
std::array<AcGePoint3d, 10> InvtSectionOutline(const InvertedTCapBeamRebarRecord& row);

// The section's bars across it: the outer stirrup around the flange (open, 8 points: start, six
// corners, end), the closed inner stirrups on the stem (corners top-left, top-right, bottom-right,
// bottom-left) in drawing order, the single-leg tie of an odd count (top, bottom) and the two braces
// (lowest side bar to the opposite stem corner). `raise` lifts every bottom run: 0 for the full-height
// stirrups, Dc less the mean height for the chamfer zones.
struct InvtSectionStirrups {
    std::array<AcGePoint3d, 8> outer{};
    std::vector<std::array<AcGePoint3d, 4>> inner;
    std::optional<std::array<AcGePoint3d, 2>> tie;
    std::array<std::array<AcGePoint3d, 2>, 2> braces{};
};
InvtSectionStirrups InvtStirrups(const InvtCapBeamLayout& layout, double raise);

// A closed stirrup as its record holds it: the top-left corner δ to the left, the other three
// corners, the top-left corner δ up; δ 5 for a stirrup thinner than 1 cm, else 9.
std::vector<AcGePoint3d> ClosedStirrupRecord(const std::array<AcGePoint3d, 4>& corners, double stirrupCm);

// The x of the side faces at a height above the underside (the outer faces, or the slopes below H4).
std::array<double, 2> InvtFacesAt(const InvtCapBeamLayout& layout, double aboveUnderside);
// The side bars of a row at a height above the underside, x of the left one and of the right: the
// side cover inside the faces there, across; on the slopes below H4, where they lie flatter, as far
// in as keeps them clear inside the stirrup's leg along the slope.
std::array<double, 2> InvtSideBarPlaces(const InvtCapBeamLayout& layout, double aboveUnderside);

// The concrete (m³): the section over the length less the two chamfer wedges (none with square ends).
double InvtCapBeamVolume(const InvertedTCapBeamRebarRecord& row);
