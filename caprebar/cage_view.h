// A welded cage's own view, as every cap-beam drawing shows it (origin at the cage top at the left
// end): the column axes, N1 and N2 of the cage, its bent and short diagonal bars as the elevation
// draws them, each labelled "N%d" with its number, and the chains of the bends along the top and
// the bottom and down both ends.
#pragma once
#include <vector>

#include "caprebar/cage_text.h"
#include "caprebar/cap_beam_layout.h"

struct CageViewBars {
    const std::vector<BentBarLine>& bent;
    const std::vector<std::vector<ShortBarItem>>& shortBars;  // one list a column
};

// `axisHeight` the cage's height the axes reach over (from a quarter above to a quarter below),
// `H` the beam's height (the bottom chain 2h under it); `label` the number of the last bar labelled
// (the cage bars' numbers follow N1 and N2 in the order the elevation writes them). No title.
void DrawCageElevation(const CageBeam& beam, const CageFrame& frame, const CageViewBars& bars, double axisHeight,
                       double H, double h, const char* group, int& label);
