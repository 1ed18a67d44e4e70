// Chains across a skewed member: dimensions measured along x, their texts kept clear of each other,
// whose extension lines lean along the member's skewed ends instead of standing square to the line.
#pragma once
#include <vector>

#include "rebarsheet/rebar_view_marks.h"

// The chain placed by `dimensions` (its line through y), then every dimension it added to the
// group given the oblique angle (radians) of its extension lines.
void ObliqueAcross(ClearDimensions& dimensions, const char* group, const std::vector<ClearDimensions::Dimension>& chain,
                   double lineY, double oblique);
