// Intersections of lines, arcs, circles and polylines under every extension mode: which points are
// found, in which order (along the first curve), and that shared vertices come once.
#include "tests/platform/ge/curve_test_support.h"

namespace {

using ge::Curve;
using ge::Extend;
using namespace gets;

// The mode reads from a's side: kExtendThis lengthens a and kExtendArg lengthens b. The expected
// points are x, y pairs in order along a, so swapping the operands can change the order as well as
// the meaning of the mode.
struct Case {
    std::string name;
    Curve a, b;
    Extend mode;
    std::vector<std::pair<double, double>> want;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Upper half of the circle of radius 5 about the origin.
const Curve kUpperArc = Curve::arc({0, 0}, 5, 0, kPi);
// Left half of the circle of radius 5 about (6, 0).
const Curve kLeftArc = Curve::arc({6, 0}, 5, kPi / 2, 3 * kPi / 2);
// (0,0) → (10,0) bulging below along the circle about (5,0), then up to (10,10).
const Curve kBulged = pline({{0, 0, 1}, {10, 0}, {10, 10}});
// Its start (0, 0) belongs to both the first and the closing piece, which makes it the test for a
// crossing found at both ends of the parameter range.
const Curve kSquare = pline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
// Open, so its end pieces can be lengthened: the first back along y = 0 and the last up along x =
// 10.
const Curve kOpenL = pline({{0, 0}, {10, 0}, {10, 10}});
// A long zigzag along the x axis, crossing it at 15, 25, 35 and 45.
const Curve kZigzag = pline({{10, 5}, {20, -5}, {30, 5}, {40, -5}, {50, 5}});

// Curves that share a whole stretch, such as overlapping lines or the same circle twice, give no
// points. Order follows the first curve: on the circle (4, 3), at about 37°, comes before (-4, 3),
// at about 143°, and extending the upper arc puts (3, -4), at about -53°, ahead of its start. In
// the case with a vertex a hair off, y = 0 cuts the two pieces about 2e-9 either side of x = 50,
// and these must merge into one point.
const std::vector<Case> kCases = {
    // line × line
    {"crossing lines", line(0, 0, 10, 0), line(5, -5, 5, 5), Extend::kOnBothOperands, {{5, 0}}},
    {"short first, on both", line(0, 0, 4, 0), line(5, -5, 5, 5), Extend::kOnBothOperands, {}},
    {"short first, extend this", line(0, 0, 4, 0), line(5, -5, 5, 5), Extend::kExtendThis, {{5, 0}}},
    {"short first, extend arg", line(0, 0, 4, 0), line(5, -5, 5, 5), Extend::kExtendArg, {}},
    {"short second, extend arg", line(0, 0, 10, 0), line(5, 1, 5, 5), Extend::kExtendArg, {{5, 0}}},
    {"short second, extend this", line(0, 0, 10, 0), line(5, 1, 5, 5), Extend::kExtendThis, {}},
    {"both short, extend both", line(0, 0, 4, 0), line(5, 1, 5, 5), Extend::kExtendBoth, {{5, 0}}},
    {"both short, extend this", line(0, 0, 4, 0), line(5, 1, 5, 5), Extend::kExtendThis, {}},
    {"behind the start, extend this", line(0, 0, 4, 0), line(-3, -1, -3, 1), Extend::kExtendThis, {{-3, 0}}},
    {"touching at an end", line(0, 0, 10, 0), line(10, 0, 10, 5), Extend::kOnBothOperands, {{10, 0}}},
    {"parallel", line(0, 0, 10, 0), line(0, 1, 10, 1), Extend::kExtendBoth, {}},
    {"overlapping", line(0, 0, 10, 0), line(5, 0, 15, 0), Extend::kExtendBoth, {}},
    // line × circle: along the line, both ways round
    {"line through circle", line(-10, 0, 10, 0), Curve::circle({0, 0}, 5), Extend::kOnBothOperands, {{-5, 0}, {5, 0}}},
    {"reversed line through circle", line(10, 0, -10, 0), Curve::circle({0, 0}, 5), Extend::kOnBothOperands,
     {{5, 0}, {-5, 0}}},
    {"tangent line", line(-10, 5, 10, 5), Curve::circle({0, 0}, 5), Extend::kOnBothOperands, {{0, 5}}},
    {"line inside circle", line(-1, 0, 1, 0), Curve::circle({0, 0}, 5), Extend::kOnBothOperands, {}},
    {"line inside circle, extend this", line(-1, 0, 1, 0), Curve::circle({0, 0}, 5), Extend::kExtendThis,
     {{-5, 0}, {5, 0}}},
    {"circle first, along the circle", Curve::circle({0, 0}, 5), line(-10, 3, 10, 3), Extend::kOnBothOperands,
     {{4, 3}, {-4, 3}}},
    // line × arc
    {"line across upper arc", line(3, -10, 3, 10), kUpperArc, Extend::kOnBothOperands, {{3, 4}}},
    {"line across upper arc, extend arg", line(3, -10, 3, 10), kUpperArc, Extend::kExtendArg, {{3, -4}, {3, 4}}},
    {"line short of arc", line(3, -10, 3, 0), kUpperArc, Extend::kOnBothOperands, {}},
    {"line short of arc, extend this", line(3, -10, 3, 0), kUpperArc, Extend::kExtendThis, {{3, 4}}},
    {"line short of arc, extend both", line(3, -10, 3, 0), kUpperArc, Extend::kExtendBoth, {{3, -4}, {3, 4}}},
    // arc × arc and circle × circle
    {"arcs crossing once", kUpperArc, kLeftArc, Extend::kOnBothOperands, {{3, 4}}},
    // Extended, the first arc meets the lower point just before its start: that one comes first.
    {"arcs, first extended", kUpperArc, kLeftArc, Extend::kExtendThis, {{3, -4}, {3, 4}}},
    {"tangent circles", Curve::circle({0, 0}, 5), Curve::circle({10, 0}, 5), Extend::kOnBothOperands, {{5, 0}}},
    {"inner tangent circles", Curve::circle({0, 0}, 5), Curve::circle({2, 0}, 3), Extend::kOnBothOperands, {{5, 0}}},
    {"same circle", Curve::circle({0, 0}, 5), Curve::circle({0, 0}, 5), Extend::kOnBothOperands, {}},
    // polylines with bulges
    {"line across bulge", line(-5, -3, 20, -3), kBulged, Extend::kOnBothOperands, {{1, -3}, {9, -3}}},
    {"reversed line across bulge", line(20, -3, -5, -3), kBulged, Extend::kOnBothOperands, {{9, -3}, {1, -3}}},
    {"bulged polyline first", kBulged, line(20, -3, -5, -3), Extend::kOnBothOperands, {{1, -3}, {9, -3}}},
    {"line across straight piece", line(-5, 5, 20, 5), kBulged, Extend::kOnBothOperands, {{10, 5}}},
    {"line short of bulge, extend this", line(5, -20, 5, -10), kBulged, Extend::kExtendThis, {{5, -5}}},
    // shared vertices once, order along the first curve
    {"through an inner vertex", line(5, -5, 15, 5), kOpenL, Extend::kOnBothOperands, {{10, 0}}},
    {"through the closing vertex", line(-5, 5, 5, -5), kSquare, Extend::kOnBothOperands, {{0, 0}}},
    {"square first", kSquare, line(-5, 5, 15, 5), Extend::kOnBothOperands, {{10, 5}, {0, 5}}},
    {"line first", line(-5, 5, 15, 5), kSquare, Extend::kOnBothOperands, {{0, 5}, {10, 5}}},
    // extension of open polylines through their end pieces; closed ones never extend
    {"open polyline extended back", kOpenL, line(-5, -10, -5, 10), Extend::kExtendThis, {{-5, 0}}},
    {"open polyline extended forward", kOpenL, line(0, 20, 20, 20), Extend::kExtendThis, {{10, 20}}},
    {"open polyline not extended", kOpenL, line(-5, -10, -5, 10), Extend::kExtendArg, {}},
    {"closed polyline has no extension", kSquare, line(-5, -10, -5, 10), Extend::kExtendThis, {}},
    {"polyline argument extended", line(-5, -10, -5, 10), kOpenL, Extend::kExtendArg, {{-5, 0}}},
    // a short line extended far along a long polyline: every piece it passes, and only those
    {"extended line along a zigzag", line(0, 0, 1, 0), kZigzag, Extend::kExtendThis, {{15, 0}, {25, 0}, {35, 0}, {45, 0}}},
    {"reversed extended line along a zigzag", line(1, 0, 0, 0), kZigzag, Extend::kExtendThis,
     {{45, 0}, {35, 0}, {25, 0}, {15, 0}}},
    {"extended line across a zigzag", line(20, 100, 20, 99), kZigzag, Extend::kExtendThis, {{20, -5}}},
    {"zigzag first, line argument extended", kZigzag, line(1, 0, 0, 0), Extend::kExtendArg,
     {{15, 0}, {25, 0}, {35, 0}, {45, 0}}},
    {"extended line beside a zigzag", line(0, 6, 1, 6), kZigzag, Extend::kExtendThis, {}},
    {"extended line through a vertex a hair off it", line(0, 0, 1, 0), pline({{40, -5}, {50, 1e-9}, {60, -5}}),
     Extend::kExtendThis, {{50, 0}}},
    {"extended line across a bulge far along", line(0, -3, 1, -3), kBulged, Extend::kExtendThis, {{1, -3}, {9, -3}}},
    {"extended line far from the origin", line(500000, 3000000, 500001, 3000000),
     pline({{500010, 3000005}, {500020, 2999995}, {500030, 3000005}}), Extend::kExtendThis,
     {{500015, 3000000}, {500025, 3000000}}},
};

class IntersectTest : public ::testing::TestWithParam<Case> {};

// Count, order and position are checked together, so a shared vertex reported twice fails just as
// a missing point does.
TEST_P(IntersectTest, FindsThePointsInOrder) {
    const Case& c = GetParam();
    // The tolerance is wider than the helper's default of 1e-9. Doubles near 3000000 are about
    // 4.7e-10 apart, so a few rounding steps in the case far from the origin would use up the
    // default, and the merged vertex may lie 2e-9 from its ideal place.
    EXPECT_TRUE(samePoints(ge::intersect(c.a, c.b, c.mode), c.want, 1e-8));
}

// The table's names have to stay distinct after this replacement, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Cases, IntersectTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The curves lie at heights 3 and 0 and still cross, so crossings are found in plan, and z is
// taken from the first operand only.
TEST(Intersect, PointsLieAtTheElevationOfTheFirstCurve) {
    auto pts = ge::intersect(Curve::line({0, 0}, {10, 0}, 3), line(5, -5, 5, 5), Extend::kOnBothOperands);
    // Stops before pts[0] is read from an empty result.
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_DOUBLE_EQ(pts[0].z, 3);
}

}  // namespace

namespace {

// Comparisons with NaN are false, so a range test written to reject values outside its limits
// would let NaN through. Such a curve must give no points, both when its ends limit it and when
// extension lifts those limits.
TEST(Intersect, CorruptCoordinatesGiveNothing) {
    const double nan = std::nan("");
    for (Extend mode : {Extend::kOnBothOperands, Extend::kExtendBoth})
        EXPECT_TRUE(ge::intersect(gets::line(0, 0, nan, 0), gets::line(5, -5, 5, 5), mode).empty());
    // The point asked about equals the line's intact start, yet a line whose other end is NaN must
    // not claim to contain it.
    EXPECT_FALSE(ge::paramAtPoint(gets::line(0, 0, nan, 0), {0, 0, 0}));
}

}  // namespace
