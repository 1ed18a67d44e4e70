// A web's bent bar on a curved girder. In plan a web beside the centre line runs longer (outside the
// curve) or shorter (inside it) than the elevation draws it, by the same amount for every metre of
// girder: its skeleton's bottom chord shows how much, over the chord's run. A bent bar grows by that
// rate times its own extent along the girder, in its runs between bends (along the bottom in a span,
// along the top over a support); its tails and 45° legs keep their shapes and are carried along.
#pragma once
#include <vector>

#include "platform/ge/point.h"

// The web's growth over its length: the bottom chord's run in the web's plan less its run in the
// elevation, over the latter; 0 for a chord without a run.
double WebGrowthRate(double planRun, double elevationRun);

// The bar grown by `rate` (growth a unit of girder): every horizontal run between the bar's end
// pieces grows by the rate times the stretch of girder it stands for, from halfway along the bends
// before it to halfway along those after it (the bar's end at either end of the bar), so that the bar
// grows by the rate times its extent. A bar without such a run is returned as drawn.
std::vector<AcGePoint3d> GrownBentBar(const std::vector<AcGePoint3d>& bar, double rate);
