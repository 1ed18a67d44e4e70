// The bars of one welded cage in its plane, as every cap-beam drawing lays them from its cage texts.
// A cage is built bar on bar: each layer (the texts' kT from the top, kB from the bottom) holds one
// bar's run. Two bars whose runs lie in one layer over one stretch take one place, and a bar passing
// through another (a leg through a run or a tail, a run through a leg) crosses it in the cage's one
// plane; no site can build either: refused, naming the texts, the lines and the layers, with the
// layers that clear it (two bars through each other first exchange their top or their bottom layers:
// the bar bent further out runs over the other at the top and under it at the bottom), else the
// later bar's own layer or bend. A bar whose legs cross each other (its bottom run turning back
// between two columns), that leaves the cage past the main bars' end legs or that comes out of its
// concrete's cover is refused too, with the bend offsets that keep it in; where no bend offset does,
// with the value of one of the beam's own fields that draws. Where bars only meet (touching, a bar ending on another's side, two
// tails laid on the bottom main bar's chamfer run, as every cage's bars are laid there), they are
// built side by side and welded: the cage view says so, naming the bars.
//
// Lengths cm, diameters mm, in the frame of the view the points come from.
#pragma once
#include <array>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"

// One cage type's bars as its texts give them, and how they are laid: the points of a bent bar and of
// a short bar at a column (from 0), in one frame; the top and bottom main bars in it (their nominal
// diameters); the main bars' end legs, which the cage's bars keep between (x); the bottom main bar's
// chamfer runs, on which bars are laid side by side (none with square ends).
struct CageTexts {
    const char* bentField;   // "骨架A弯起钢筋位置"
    CString bentText;
    const char* shortField;  // "骨架A短斜筋位置"
    CString shortText;
    std::vector<BentBarLine> bent;
    std::vector<std::vector<ShortBarItem>> shortBars;  // one list a column
};
// Each bar is laid with the cage's bent-bar lines as they stand (`lines`, the bar's own among them
// where it is a bent bar): a layer may stand on the bars laid above it.
struct CageLaying {
    std::function<std::vector<AcGePoint3d>(std::size_t index, const std::vector<BentBarLine>& lines)> bent;
    std::function<std::vector<AcGePoint3d>(int column, std::size_t item, const ShortBarItem&,
                                           const std::vector<BentBarLine>& lines)>
        shortBar;
    std::vector<AcGePoint3d> top, bottom;  // N1 and N2
    double topDiameter = 0, bottomDiameter = 0;
    double left = 0, right = 0;
    std::vector<std::array<AcGePoint3d, 2>> chamferRuns;
    // The concrete the cage stands in, the beam's outline in the same frame (its corners in order;
    // none: the bars are not held to it): every bar's outer face keeps kLeastStirrupCover inside it.
    std::vector<AcGePoint2d> concrete;
    // Whether no bar may pass through N1 or N2 either (a cage whose tails all lie along the bottom's
    // runs); else the tails laid at N2 meet it there, though a value a refusal asks never puts one
    // through them.
    bool offMainBars = false;
};

// How far a bar (its points, its outer diameter cm) keeps its outer face inside an outline (corners in
// order, any simple polygon), measured along its whole length: the least clear cover and where it is
// (below 0: the bar leaves the concrete there).
struct BarClearance {
    double clear = 0;
    AcGePoint3d at;
};
BarClearance BarClearOfFaces(const std::vector<AcGePoint2d>& outline, const std::vector<AcGePoint3d>& bar, double outer);

// A field of the beam's row (its label, value and the bounds of its values, both left out) and whether
// the beam draws with it at a value, its other fields as the row holds them.
struct BeamFieldThatDraws {
    const char* label;
    double value, low, high;
    std::function<bool(double)> draws;
};
// Those of a beam's row (`members`, lengths in cm), each drawing where `compute` gives the beam a
// layout with the field so: the values searched up to four times the largest of them.
template <class Row, class Compute>
std::vector<BeamFieldThatDraws> RowFieldsThatDraw(const Row& row, std::initializer_list<double Row::*> members,
                                                  Compute compute) {
    double most = 0;
    for (double Row::*m : members) most = std::max(most, 4 * row.*m);
    std::vector<BeamFieldThatDraws> fields;
    for (double Row::*m : members)
        fields.push_back({rows::LabelOf(m), row.*m, 0, most, [row, m, compute](double v) {
                              Row changed = row;
                              changed.*m = v;
                              return compute(changed).layout.has_value();
                          }});
    return fields;
}
// Of the fields (lengths, cm), the one whose value nearest its own that draws is the least change, with
// that value; none where no field draws at any value.
struct NearestDrawing {
    const char* label = nullptr;
    double value = 0;
    CString range;  // what the refusal says of the field's values that draw: "须不大于263.5"
};
std::optional<NearestDrawing> NearestFieldThatDraws(const std::vector<BeamFieldThatDraws>& fields);

// The first fault of the cages' bars (the cage types in their order) in the one form of the beam's
// (`member`) table, with the change of every text of every cage that clears it (each later bar's
// layer or bend, each misfit's offsets, worked out again until the cage is whole); where no such change
// keeps every bar in, the value of the one of `beam`'s fields nearest its own that draws. None where
// every bar keeps its own place in its cage. While an AdviceSearch lives the fault carries no advice.
struct CageOfType {
    CageTexts texts;
    CageLaying laying;
};
std::optional<Refusal> CageBarsRefusal(const CString& member, const char* table, const std::vector<CageOfType>& cages,
                                            const std::vector<BeamFieldThatDraws>& beam = {});

// A bar of a cage as its view draws it: its points, nominal diameter (mm) and number (1 N1, 2 N2).
struct CageViewBar {
    std::vector<AcGePoint3d> points;
    double diameter = 0;
    int number = 0;
};
// Where two bars of a cage meet (touching, one ending on another's side, tails side by side on the chamfer run,
// `chamferRuns` as in CageLaying) and are built side by side: "注：N3与N4、N5与N2相接处及N3与N4沿N2斜段
// 搭接处，两筋并排布置并焊接。"; "" where no two meet.
CString CageMeetingsNote(const std::vector<CageViewBar>& bars, const std::vector<std::array<AcGePoint3d, 2>>& chamferRuns);
