// The single-column pier cap beam's bars as functions of its row: the derived geometry (the arms'
// lengths, the end heights and the end segments' bottom slopes), the outline, the main bars N1 and
// N2, the cage types with their bent and short diagonal bars, the side bars, the stirrup zones and
// height groups, the section's legs and loops, and the concrete. Nothing here draws.
//
// Every view stands at the origin: the elevation and the cage views with the beam's upper-left
// corner there (x along the beam, y up), the plan with its upper-left corner there, the section
// with its left side there and its top at the height of the elevation's top at the axis. Lengths cm,
// diameters mm where they are read; slopes as fractions.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "caprebar/single_column_cap_rows.h"
#include "platform/ge/point.h"

// A cage type A to D: how many cages of it stand across the width, its bars, and how many bars its
// top layer shows in the section (the main bar's and the bent bars' and peaks' below it).
struct SingleColumnCageType {
    char letter = 'A';
    int cages = 0;  // 0: the type is absent
    std::vector<BentBarLine> bent;         // offsets {x1, x2} from the axis, layers a (kT) and b (kB)
    std::vector<ShortBarItem> shortBars;   // the first line's items
    int topLayers = 1;
};

struct SingleColumnCapLayout {
    SingleColumnCapBeamRecord row;
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0, H1 = 0, H2 = 0, C = 0;
    double i1 = 0, i2 = 0, i3 = 0;  // fractions
    double L1 = 0, L2 = 0;          // the arms, end to axis
    double HR = 0;                  // the right end's height
    double sL = 0, sR = 0;          // the end segments' bottom slopes
    double oT = 0, oB = 0, oS = 0, oG = 0;  // outer diameters, cm
    double g = 0;                   // N2's end legs inside N1's
    double e = 0;                   // a beam end to N1's end legs
    int n = 0;                      // cages across the width
    double sC = 0;                  // their spacing
    std::array<SingleColumnCageType, 4> types;
    double volume = 0;              // m³

    // The pier axis and the right end; the top at the axis and the bottom there.
    double xA() const { return L1; }
    double xE() const { return L1 + L2; }
    double yA() const { return L1 * i1; }
    double yb() const { return yA() - H1; }
    double Top(double x) const;
    double Bottom(double x) const;
    // P0 ... P7 clockwise from the upper-left corner.
    std::array<AcGePoint3d, 8> Outline() const;
    // The lines at `cover` over the left and the right end segment's bottom (a point and a direction).
    std::array<AcGePoint3d, 2> LeftCoverLine(double cover) const;
    std::array<AcGePoint3d, 2> RightCoverLine(double cover) const;
    // The type of a cage letter; none for a letter other than A to D.
    const SingleColumnCageType* TypeOf(char letter) const;
};

// The derived values, or the column of the row that no drawing can take (the caller names it):
// fewer than two cages or a cage letter other than A to D, fewer than two stirrup legs, a stirrup
// spacing of 0 or less, a length, width or height of 0 or less, so many stirrups that no beam has
// them, a cage text that does not parse.
struct SingleColumnCapLayoutResult {
    SingleColumnCapLayoutResult() = default;
    SingleColumnCapLayoutResult(Refusal refusal) : refusal(std::move(refusal)) {}
    std::optional<SingleColumnCapLayout> layout;
    std::optional<Refusal> refusal;
};
SingleColumnCapLayoutResult ComputeSingleColumnCapLayout(const SingleColumnCapBeamRecord& row);

// N1 (5 vertices: its legs 10 above the bottom, e inside the ends) and N2 (7 vertices: its legs g
// further in, 10 under the top).
std::array<AcGePoint3d, 5> SingleColumnTopBar(const SingleColumnCapLayout& c);
std::array<AcGePoint3d, 7> SingleColumnBottomBar(const SingleColumnCapLayout& c);
// A bent bar of a type (7 vertices R0 ... R6) and a short bar (4 vertices, 7 for a peak at the axis).
std::vector<AcGePoint3d> SingleColumnBentBar(const SingleColumnCapLayout& c, const SingleColumnCageType& type,
                                             std::size_t line);
std::vector<AcGePoint3d> SingleColumnShortBar(const SingleColumnCapLayout& c, const SingleColumnCageType& type,
                                              std::size_t item);

// The side bars, each from its left to its right end, and their one record: the average length, the
// last bar's left end and the point that far to its right. No bars: an average of 0.
struct SingleColumnSideBars {
    std::vector<std::array<AcGePoint3d, 2>> bars;
    std::vector<double> lengths;  // each bar's
    double average = 0;
    std::array<AcGePoint3d, 2> record{};
};
SingleColumnSideBars SingleColumnSideBarLayout(const SingleColumnCapLayout& c);

// The stirrup zones along the beam.
struct SingleColumnStirrupZones {
    int nP = 0;        // column-top spaces (nP + 1 stirrups)
    double zP = 0;     // half the column-top zone
    int half = 0;      // nP / 2
    double Dz = 0;     // a dense zone
    double restL = 0, restR = 0;
    int nAL = 0, nAR = 0;
    double remL = 0, remR = 0;
};
SingleColumnStirrupZones SingleColumnZones(const SingleColumnCapLayout& c);
// The arm count of a rest: its whole part, one more when the fraction is more than a half.
int ArmStirrupCount(double rest, double spacing);

// The four height groups, in the order the records take the end groups first.
enum StirrupGroup { LeftSlope = 0, RightSlope = 1, LeftEnd = 2, RightEnd = 3 };
enum class SingleColumnZone { ColumnTop, LeftDense, LeftArm, RightDense, RightArm };
struct SingleColumnStirrup {
    double x = 0;
    SingleColumnZone zone = SingleColumnZone::ColumnTop;
    int k = 0;
    StirrupGroup group = LeftSlope;
    AcGePoint3d top, bottom;  // in the elevation
};
// Every stirrup in drawing order, with its elevation line.
std::vector<SingleColumnStirrup> SingleColumnStirrups(const SingleColumnCapLayout& c);
// Per group: how many stirrups, their summed elevation lengths and the shortest and the longest.
struct StirrupGroupSums {
    std::array<int, 4> count{};
    std::array<double, 4> sum{}, shortest{}, longest{};
    double Average(int group) const { return count[group] > 0 ? sum[group] / count[group] : 0; }
};
StirrupGroupSums SumStirrupGroups(const std::vector<SingleColumnStirrup>& stirrups);
// The plan's leader row of a group (0 the row of the first cage), n the cages; the right slope takes
// the left slope's when the top's two slopes are equal.
int LeaderRow(const SingleColumnCapLayout& c, StirrupGroup group);

// The section's stirrups (section frame): the legs, the loops (each joins leg i and leg (nL + 1)/2 + i:
// top, bottom, bottom, top) and, with an odd nL, the middle leg as a tie.
struct SingleColumnSection {
    std::vector<AcGePoint3d> legTops, legBottoms;  // by leg
    std::vector<std::array<AcGePoint3d, 4>> loops;
    std::vector<double> loopWidths;
    std::optional<std::array<AcGePoint3d, 2>> tie;
    double hAx = 0;  // a leg's length
};
SingleColumnSection SingleColumnSectionStirrups(const SingleColumnCapLayout& c);
// A loop as recorded: up the hook from its first corner, round, and out along the top by the hook
// (5 with side bars under 1 cm thick, else 9).
std::array<AcGePoint3d, 7> LoopRecordShape(const SingleColumnCapLayout& c, const std::array<AcGePoint3d, 4>& loop);
// The loop types: a loop whose cut length (measured by its width and leg) equals an earlier type's
// exactly joins it.
struct LoopType {
    std::array<AcGePoint3d, 7> shape{};
    double cutLength = 0;
    int count = 0;
};
std::vector<LoopType> SingleColumnLoopTypes(const SingleColumnCapLayout& c, const SingleColumnSection& section, int kind);

// The concrete: the elevation's area times the width, m³.
double SingleColumnCapVolume(const SingleColumnCapLayout& c);
