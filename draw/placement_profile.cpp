// The placement profile of the sheet arrangements and the scale rounding.
#include "draw/placement_profile.h"
#include <cmath>

// Packs groups downward from a stepped outline, always at its right end. FitOnProfile tests each
// group and may merge steps to make room; the group then moves onto the last step and its columns
// become new steps. Levels must not fall from left to right, so the front level returned is the
// lowest. *index stops at the first group that did not fit.
double PlaceGroupsOnProfile(GraphGroupArray& groups, PlacementProfile& profile, double limit, int* index) {
    while (*index < static_cast<int>(groups.size())) {
        GraphGroup& g = groups[*index];
        if (!FitOnProfile(profile, g.width, g.height, limit)) break;
        PlaceGroupOnProfile(g, profile);
        ++*index;
    }
    return profile.empty() ? 0 : profile.front().level;
}

// Merges made here stay in the profile even when the answer is false.
bool FitOnProfile(PlacementProfile& profile, double w, double h, double limit) {
    if (profile.empty()) return false;
    while (profile.back().width < w)
        if (!MergeLastProfileStep(profile)) return false;
    if (profile.back().level - h < limit) return false;
    // Drop the group onto the step on the left while the area it would leave empty there is
    // outweighed by the width it gains.
    double e = 0;
    while (profile.size() > 1) {
        const ProfileStep& last = profile[profile.size() - 1];
        const ProfileStep& left = profile[profile.size() - 2];
        if (left.level - h < limit) break;
        // The drop is summed over the merges through e. With a drop of 10, h 30, left width 20 and
        // last width 40, 2 * 20 * 20 = 800 exceeds 10 * 40 = 400, so the steps merge.
        const double g = last.level - left.level + e;
        if (!(2 * (h - g) * left.width > g * last.width)) break;
        MergeLastProfileStep(profile);
        e = g;
    }
    return true;
}

void PlaceGroupOnProfile(GraphGroup& g, PlacementProfile& profile) {
    if (profile.empty()) return;
    const int n = static_cast<int>(profile.size());
    ProfileStep& s = profile[n - 1];
    MoveGraphGroup(g, s.x - g.left, s.level - g.top);
    g.left = s.x;
    g.top = s.level;
    // A step filled exactly is removed, so no step of zero width remains.
    if (s.width == g.width) profile.pop_back();
    else {
        s.x += g.width;
        s.width -= g.width;
    }
    InsertColumnSteps(g, profile, n - 1);
}

void InsertColumnSteps(GraphGroup g, PlacementProfile& profile, int p) {
    double x = g.left;
    int i = 0;
    for (const GraphPart& column : g.parts) {
        if (column.width <= 0) continue;
        // Each merge below lowers i with k, so p + i stays the place just after the previous
        // column.
        int k = p + i;
        profile.insert(profile.begin() + k, ProfileStep{x, g.top - column.height, column.width});
        // A step lower than its left neighbour swallows it: levels stay non-decreasing to the right.
        while (k > 0 && profile[k].level < profile[k - 1].level) {
            profile[k - 1].level = profile[k].level;
            profile[k - 1].width += profile[k].width;
            profile.erase(profile.begin() + k);
            --k;
            --i;
        }
        ++i;
        x += column.width;
    }
}

bool MergeLastProfileStep(PlacementProfile& profile) {
    if (profile.size() < 2) return false;
    profile[profile.size() - 2].width += profile.back().width;
    profile.pop_back();
    return true;
}

double RoundScaleUp(double a, double b) {
    const double c = a / b;
    if (!std::isfinite(c) || c <= 0) return 0;
    // d is the unit of the second significant figure: for c = 123.4 it is 10, and the result is
    // 130.
    const double d = std::pow(10.0, std::floor(std::log10(c) - 1));
    return d * std::ceil(c / d);
}
