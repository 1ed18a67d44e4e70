// The skyline packer that places graph groups onto a sheet from its top edge (y = 0) downwards,
// and the rounding of a ratio up to a sheet scale of two significant digits.
//
// The profile is a row of steps from left to right; each step's strip of the sheet is free below
// its level. Levels never decrease to the right, so the first step is the deepest; the next group
// always goes on the last step, after the packer has decided whether to drop it onto wider, deeper
// steps on the left.
#pragma once
#include <vector>
#include "draw/graph_groups.h"

struct ProfileStep {
    double x = 0;
    double level = 0;
    double width = 0;
};

using PlacementProfile = std::vector<ProfileStep>;

// No group may reach below the limit: one of height h fits on a step only if level - h >= limit.
inline constexpr double kNoLimit = -1e50;

// Places groups[*index], groups[*index + 1], ... while they fit; *index ends at the first group not
// placed. The level of the profile's first step (minus the height used).
double PlaceGroupsOnProfile(GraphGroupArray& groups, PlacementProfile& profile, double limit, int* index);
bool FitOnProfile(PlacementProfile& profile, double width, double height, double limit);
void PlaceGroupOnProfile(GraphGroup& group, PlacementProfile& profile);
void InsertColumnSteps(GraphGroup group, PlacementProfile& profile, int position);
bool MergeLastProfileStep(PlacementProfile& profile);
// a / b rounded up to two significant digits (3.14 gives 3.2, 0.123 gives 0.13). 0 when the
// quotient is not a positive finite number (a zero divisor, nothing to scale).
double RoundScaleUp(double a, double b);
