// The bars of one welded cage in its plane, as every cap-beam drawing lays them from its cage texts.
// A cage is built bar on bar: each layer (the texts' kT from the top, kB from the bottom) holds one
// bar's run. Two bars whose runs lie in one layer over one stretch take one place, and a bar passing
// through another (a leg through a run or a tail, a run through a leg) crosses it in the cage's one
// plane; no site can build either: refused, naming the texts, the lines and the layers, with the
// layers that clear it (two bars through each other first exchange their top or their bottom layers:
// the bar bent further out runs over the other at the top and under it at the bottom), else the
// later bar's own layer or bend. A bar whose legs cross each other (its bottom run turning back
// between two columns) or that leaves the cage past the main bars' end legs is refused too, with the
// bend offsets that keep it in. Where bars only meet (touching, a bar ending on another's side, two
// tails laid on the bottom main bar's chamfer run, as every cage's bars are laid there), they are
// built side by side and welded: the cage view says so, naming the bars.
//
// Lengths cm, diameters mm, in the frame of the view the points come from.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_layout_fault.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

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
};

// The first fault of the cages' bars (the cage types in their order) in the one form of the beam's
// (`member`) table, with the change of every text of every cage that clears it (each later bar's
// layer or bend, each misfit's offsets, worked out again until the cage is whole); none where every
// bar keeps its own place in its cage.
struct CageOfType {
    CageTexts texts;
    CageLaying laying;
};
std::optional<CapLayoutFault> CageBarsFault(const CString& member, const char* table, const std::vector<CageOfType>& cages);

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
