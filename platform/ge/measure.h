// The numbers a drawing and a project may hold. No size, level, stake or coordinate of a bridge comes
// near 1e10 (in centimetres, 100,000 km), and a product of two such numbers, or one of them turned
// into millimetres, stays finite; a larger number, and ±Inf or NaN, is refused where it is read from
// the project or typed, so that it never reaches the drawing.
#pragma once
#include <cmath>

inline constexpr double kLargestMeasure = 1e10;

inline bool IsMeasure(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestMeasure; }
