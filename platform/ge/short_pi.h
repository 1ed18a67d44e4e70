// The rounded values of π (and the degree factors) the drawings are computed with. Results depend
// on them — angles, rotated points and arc ends come out as the drawings expect only with these
// values — so code that uses them keeps them and never swaps in the exact π.
#pragma once

namespace ge {

inline constexpr double kHalfPiShort = 1.570796326795;
inline constexpr double kPiShort = 3.14159265359;
inline constexpr double kTwoPiShort = 6.28318530718;
inline constexpr double kQuarterPiShort = 0.7853981633975;
// Three quarters and three halves of the shortened π, as the symbols' readable-angle rules take them.
inline constexpr double kThreeQuarterPiShort = kPiShort * 3 / 4;
inline constexpr double kThreeHalfPiShort = kPiShort * 3 / 2;
inline constexpr double kDegToRad = 0.017453292519944444;
inline constexpr double kRadToDeg = 57.29577951307855;

}  // namespace ge
