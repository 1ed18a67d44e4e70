// A welded cage's bars as every cap-beam drawing shows them: its bent and short diagonal bars drawn
// in the elevation and added to the sheet's list; and its own view (origin at the cage top at the
// left end): the column axes, N1 and N2 of the cage, its bent and short diagonal bars as the
// elevation draws them, each labelled "N%d" with its number, the chains of the bends along the top
// and the bottom and down both ends, and under them the note of where bars meet and are built side
// by side (caprebar/cage_fit.h).
#pragma once
#include <vector>

#include "caprebar/cap_bars.h"
#include "caprebar/cage_text.h"
#include "caprebar/cap_beam_layout.h"
#include "project/drawing_parameters.h"

// The bars' numbers along their legs. Bars lying side by side would put theirs on each other: a
// label goes to the first of a fifth of the way, half way, four fifths (and the points between)
// whose place stands at least two text heights from every label before it in the view, starting at
// the place its number picks; where none does, at the one farthest from them.
class LegLabels {
public:
    LegLabels(const DrawingParameters& style, double h, const char* group) : style_(style), h_(h), group_(group) {}
    // "N%d" of the number along the leg from a to b.
    void Add(AcGePoint3d a, AcGePoint3d b, int number);
    // A place another label of the view already takes.
    void Reserve(AcGePoint3d at) { placed_.push_back(at); }

private:
    const DrawingParameters& style_;
    double h_;
    const char* group_;
    std::vector<AcGePoint3d> placed_;
};

// The dimension stations of a cage view: the points sorted along x; of two at one x the later is
// dropped.
std::vector<AcGePoint3d> DimensionStations(std::vector<AcGePoint3d> points);

struct CageViewBars {
    const std::vector<BentBarLine>& bent;
    const std::vector<std::vector<ShortBarItem>>& shortBars;  // one list a column
};

// The cages' top and bottom main bars N1 and N2 in the elevation (diameters mm), then the bent bars
// and the short bars column by column of a cage type: each drawn as a thick polyline into `group`
// and added (ribbed, `cages` of them) to the list; the bent and short bars' numbers in that order.
void DrawCageMainBars(CapBars& list, const CageBeam& beam, const CageFrame& frame, double top, double bottom,
                      int cages, const char* group, const DrawingParameters& style);
std::vector<int> DrawCageBars(CapBars& list, const CageBeam& beam, const CageFrame& frame, const CageViewBars& bars,
                              int cages, const char* group, const DrawingParameters& style);

// The note of where a cage view's bars meet (CageMeetingsNote), centred at `at` on layer 注释, h high;
// nothing for none.
void DrawCageMeetingsNote(const CString& note, AcGePoint3d at, double h, const char* group, const DrawingParameters& style);

// `axisHeight` the cage's height the axes reach over (from a quarter above to a quarter below),
// `H` the beam's height (the bottom chain 2h under it); `numbers` the bars' numbers as the elevation
// added them (the bent bars, then the short bars column by column: a bar added twice keeps its first
// number). No title.
void DrawCageElevation(const CageBeam& beam, const CageFrame& frame, const CageViewBars& bars, double axisHeight,
                       double H, double h, const char* group, const std::vector<int>& numbers,
                       const DrawingParameters& style);
