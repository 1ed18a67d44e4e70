// The ordinate of a filleted broken-line profile (a prestressing tendon's height along a beam) at
// any abscissa. Profiles are held side by side in parallel arrays indexed by profile number k
// (1-based): counts[k - 1] points, abscissas xs[k - 1] (increasing), ordinates ys[k - 1] and the
// fillet radius of each inner point radii[k - 1] (0 leaves the corner sharp).
#pragma once

// The value that stands for "no ordinate".
inline constexpr double kNoProfileValue = -100;

// The ordinate at x; kNoProfileValue when the profile has fewer than two points, x lies outside
// its abscissas, or no ordinate can be had there (a fillet too tight for its radius, abscissas that
// do not increase).
double EvaluateCurvedProfile(int k, double x, const int* counts, double** xs, double** ys, double** radii);
// 1 with *out the ordinate; 0 (out unwritten) where the first answers kNoProfileValue.
int TryEvaluateCurvedProfile(int k, double x, const int* counts, double** xs, double** ys, double** radii,
                             double* out);
