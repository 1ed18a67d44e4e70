// The multi-column cap beam's bars as functions of its row: the values derived from the row, the
// main bars N1 and N2, the bent and short diagonal bars of the welded cages, the stirrup stations
// along the beam and their legs, boxes and types across it, the distribution bars. Every view
// draws from these; nothing here draws.
//
// Frames: the elevation has its origin at the top-left corner of the beam body (x along the beam,
// y up); a cage view at the cage's top at the left end; a section at its top-left corner; the plan
// on the beam's centre line at the left end. Lengths cm, diameters mm where they are read.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "caprebar/cage_fit.h"
#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "caprebar/cap_beam_rows.h"
#include "platform/ge/point.h"

// No cap beam holds more stirrups: a count past it is a length or pitch mistyped, not a sheet.
inline constexpr double kMostCapStirrups = 100000;

// A cage type A to D: how many cages of it stand across the width and what its bars are.
struct CageType {
    char letter = 'A';
    int cages = 0;  // 0: the type is absent
    std::vector<BentBarLine> bent;
    std::vector<std::vector<ShortBarItem>> shortBars;  // one list a column
    // The layers the sections show: stacked at the top over the supports, at the bottom in the
    // spans (at least the main bar's own layer).
    int maxKT = 1, maxKB = 1;
};

// What the welded cages' bars need of their beam, whichever cap beam they stand in: its columns, its
// chamfers, the covers and outer diameters of the main bars, and the one rule the beams differ in.
struct CageBeam {
    int n = 0;  // columns
    double L = 0;
    double firstColumn = 0, spacing = 0;   // a and S
    double rightEnd = 0;                   // the last column's axis to the right end
    double topCover = 0, bottomCover = 0;  // to the main bars' centre lines
    double chamferLength = 0, chamferHeight = 0;
    double Dtop = 0, Dbot = 0;  // outer diameters of the top and bottom main bars, cm
    double theta = 0;           // chamfer angle
    bool squareEnds = false;    // no chamfer: N2 turns square at the bottom cover, no bar follows a chamfer
    // A tail that would run past N2's vertical leg is cut back at it (the multi-column cap beam; the
    // T-section cap beam keeps its tails whole).
    bool cutTailsAtLegs = true;

    double Axis(int i) const { return firstColumn + i * spacing; }
};

struct CapBeamRebarLayout {
    CapBeamRebarRecord row;
    CageBeam beam;  // the top part's values 0 when the top has no step
    bool hasTop = false;
    bool squareEnds = false;  // no chamfer: the bottom main bar turns square at the cover
    double theta = 0;         // chamfer angle
    double skew = 0;          // θs, radians
    int n = 0;                // columns
    int cages = 0;            // c
    double sp = 0;            // cage spacing across the width
    double rightEnd = 0;      // the last column's axis to the right end
    double endKeep = 0;       // an end's outermost stirrup inside it at least (CapEndStirrupKeep)
    double Dtop = 0, Dbot = 0, Dstirrup = 0, DtopBar = 0, DtopStirrup = 0;  // outer diameters, cm
    std::array<CageType, 4> types;
    double volume = 0;        // m³

    double Axis(int i) const { return row.FirstColumn + i * row.ColumnSpacing; }
    // The cage's height between the covers.
    double CageHeight() const { return row.H - row.StepDepth - row.TopCover - row.BottomCover; }
};

// The intersection of the lines ab and cd; `fallback` when they are parallel.
AcGePoint3d MeetOfLines(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d fallback);

// The grade code of a text: 1 for "Ⅰ级", 2 for "Ⅱ级", any other the code before it.
int CapBeamGradeCode(const CString& text, int previous);
// 0 (plain) for "Ⅰ级", else 1 (ribbed): the bar table's kind for an outer diameter.
int CapBeamBarKind(const CString& text);

// The derived values, or the column of the row that no drawing can take (the caller names it):
// fewer than two cages, a cage letter other than A to D, fewer than two stirrup legs (top legs with
// the step), a spacing or pitch of 0 or less, a skew outside 0° to 180°, a negative chamfer, no
// room for the cage between the covers, no column or no horizontal distribution bar, a cage text
// that does not parse; a cage text written for another number of columns than the beam has, said
// whole, naming the table, the text and both counts.
struct CapBeamLayoutResult {
    CapBeamLayoutResult() = default;
    CapBeamLayoutResult(Refusal refusal) : refusal(std::move(refusal)) {}
    std::optional<CapBeamRebarLayout> layout;
    std::optional<Refusal> refusal;
};
CapBeamLayoutResult ComputeCapBeamLayout(const CapBeamRebarRecord& row);

// Where the cage bars of one view stand: its cage top and bottom, and the bottom main bar there.
struct CageFrame {
    double top = 0, bottom = 0;      // cage top (under the step) and beam bottom
    std::array<AcGePoint3d, 6> q{};  // N2: left leg q0-q1, chamfer run q1-q2, bottom q2-q3, ...
};
// A frame of that cage top and beam bottom.
CageFrame MakeCageFrame(const CageBeam& beam, double top, double bottom);
// The elevation's frame (beam top at y = 0) and a cage view's (cage top at y = 0, no step).
CageFrame ElevationCageFrame(const CapBeamRebarLayout& layout);
CageFrame CageViewFrame(const CapBeamRebarLayout& layout);

// N1: both ends bent down to 10 above the chamfer's top, 5 inside the beam ends.
std::array<AcGePoint3d, 4> TopMainBar(const CageBeam& beam, const CageFrame& frame);
// N2's six vertices in a frame of that cage top and bottom.
std::array<AcGePoint3d, 6> BottomMainBar(const CageBeam& beam, double cageTop, double bottom);

// The centre lines of one bent bar (4n + 2 points when it bends at every offset) and of one short
// diagonal bar at column i (4 points, 7 for a peak over the axis).
std::vector<AcGePoint3d> BentBarPoints(const CageBeam& beam, const CageFrame& frame, const BentBarLine& bar);
std::vector<AcGePoint3d> ShortBarPoints(const CageBeam& beam, const CageFrame& frame, int column, const ShortBarItem& bar);

// How the cage bars of a beam lie in a frame (main bars' diameters mm), for the one rule of a cage's
// bars (cage_fit.h). The laying keeps the beam: it lives no longer than the beam.
CageLaying CapCageLaying(const CageBeam& beam, const CageFrame& frame, double top, double bottom);

// The stirrup stations along the beam, zone by zone.
enum class StirrupZone { ColumnTop, OuterDense, Cantilever, SpanDense, SpanMiddle };
struct StirrupStation {
    double x = 0;
    StirrupZone zone = StirrupZone::ColumnTop;
    int index = 0;  // the column (column tops, outer dense, cantilevers) or the span
    int side = 0;   // -1 left of its column or in the left half of its span, +1 right, 0 mid-span
};
// A column top's `up` stirrups stand centred on its axis, `reach` either side of it; the dense zones
// run on from there, the cantilevers from them to 5 inside the ends, and a span's middle fills what
// its dense zones leave (stirrup_runs.h).
struct StirrupCounts {
    int up = 0;         // over a column top
    double reach = 0;   // its outermost from the axis
    int cl = 0, cr = 0;  // cantilevers
};
StirrupCounts CountStirrups(const CapBeamRebarLayout& layout);
std::vector<StirrupStation> StirrupStations(const CapBeamRebarLayout& layout);

// An elevation stirrup: from the top cover down to the bottom cover, or in the outer zones to the
// bottom main bar's chamfer run when it stands over a chamfer (then `cut` when it ends above the
// bottom cover).
struct ElevationStirrup {
    AcGePoint3d top, bottom;
    bool cut = false;
};
// In the elevation (beam top at y = 0).
ElevationStirrup ElevationStirrupAt(const CageBeam& beam, const CageFrame& frame, const StirrupStation& station);

// The plan's categories of stirrups, in the order of their callout fractions 1 to 4.
enum StirrupCategory { Skewed = 0, Normal = 1, SkewedInChamfer = 2, InChamfer = 3 };
struct PlanStirrup {
    AcGePoint3d lower, upper;
    StirrupCategory category = Normal;
    const StirrupStation* station = nullptr;  // null for the turned end stirrups
};
struct PlanStirrupField {
    std::vector<PlanStirrup> stirrups;
    std::vector<PlanStirrup> leftEnd, rightEnd;  // the turned stirrups along the skewed ends
    std::array<int, 4> counts{};
    std::array<double, 4> heights{};  // summed chamfer heights (the chamfer categories)
    std::array<double, 4> lowest{}, highest{};  // their extremes
};
// The plan's stirrups of the stations (plan base point at the origin), and what the sections need
// of them.
PlanStirrupField PlanStirrups(const CapBeamRebarLayout& layout, const std::vector<StirrupStation>& stations);
// The callout point of a plan stirrup: sp (k g + 1/2) up it from its lower end (over sin θs when turned).
AcGePoint3d StirrupCalloutPoint(const CapBeamRebarLayout& layout, const PlanStirrup& stirrup);

// The stirrups of a section (top-left corner at the origin): m legs across, a closed box joining legs
// i and i + (m + 1)/2 (so the boxes overlap), and with an odd m the middle leg a single tie, slanted
// from its top to its bottom. A box's width is worked out from the cage positions the legs stand at,
// so that boxes equally wide are so to the last bit and their cut lengths compare equal.
struct StirrupLeg {
    AcGePoint3d top, bottom;
};
struct StirrupBox {
    AcGePoint3d topLeft;
    double width = 0, height = 0;
    // TL, BL, BR, TR.
    std::array<AcGePoint3d, 4> Corners() const;
};
struct SectionStirrups {
    std::vector<StirrupLeg> legs;
    std::vector<StirrupBox> boxes;
    std::optional<StirrupLeg> tie;
};
SectionStirrups MainStirrups(const CapBeamRebarLayout& layout);
// The raised top part's (none without the step).
SectionStirrups TopStirrups(const CapBeamRebarLayout& layout);

// The stirrup types of a section's boxes: for each box and each category with stirrups (normal,
// skewed in a chamfer, skewed, in a chamfer), the box turned or shortened for the category, opened
// with the end overlap e; a cut length equal to a type's found before adds the category's count to it.
struct StirrupType {
    std::array<AcGePoint3d, 5> shape{};
    double cutLength = 0;
    int count = 0;
    StirrupCategory category = Normal;  // the category that found it (its number goes there in the plan)
    // A chamfer category's boxes at their mean height (shape) stand for boxes from the lowest to the
    // highest: those two and their cut lengths (the shape's own in the other categories).
    std::array<AcGePoint3d, 5> lowest{}, highest{};
    double lowestCut = 0, highestCut = 0;
};
std::vector<StirrupType> StirrupTypes(const CapBeamRebarLayout& layout, const std::vector<StirrupBox>& boxes,
                                      const PlanStirrupField& field, double diameter, int kind);

// The horizontal distribution bars (drawn in the elevation) and their one record: the average length,
// both faces.
struct SideBars {
    std::vector<std::array<AcGePoint3d, 2>> bars;
    std::vector<double> lengths;  // each row's
    double average = 0;
    std::array<AcGePoint3d, 2> record{};
};
SideBars HorizontalDistributionBars(const CapBeamRebarLayout& layout, const CageFrame& frame);
// `count` rows from `lowest` above the bottom, `pitch` apart, 5 inside the ends of a beam L long; a
// row at chamfer height runs between N2's chamfer runs. No rows: no bars, an average of 0.
SideBars HorizontalBars(const CageFrame& frame, double L, int count, double lowest, double pitch);
// Top distribution bars in one cap beam.
int TopDistributionBarCount(const CapBeamRebarLayout& layout);
