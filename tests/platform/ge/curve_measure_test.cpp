// Parameters, points, first derivatives, distances and nearest points of lines, arcs, circles and
// polylines: the conventions every drawer relies on.
#include "tests/platform/ge/curve_test_support.h"

namespace {

using ge::Curve;
using namespace gets;

// (0,0) → (10,0), then a counter-clockwise half circle about (10,5) up to (10,10).
const Curve kHook = pline({{0, 0, 0}, {10, 0, 1}, {10, 10}});

// One parameter on a curve and what must be found there. The derivative is taken with respect to
// the curve's own parameter, so its length depends on the kind: 1 on a line, the radius on an arc
// or circle, and the piece's length on these polyline pieces. The distance is measured along the
// curve from its start.
struct ParamCase {
    std::string name;
    Curve curve;
    double param;
    AcGePoint3d point;
    AcGeVector3d derivative;
    double dist;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; failures then show the case name.
void PrintTo(const ParamCase& c, std::ostream* os) { *os << c.name; }

// A polyline parameter is the piece's index plus the fraction along it. On kHook, 0.25 is a
// quarter of the first piece, (2.5, 0), and 1.5 is halfway round the half circle of radius 5, at
// (15, 5), after 10 + 5π/2 of length. At the inner vertex 1 the derivative is that of the arc
// leaving it, 5π long; at parameter 2 no piece follows, so the last one supplies it.
const std::vector<ParamCase> kParamCases = {
    {"line middle", line(0, 0, 0, 8), 3, {0, 3, 0}, {0, 1, 0}, 3},
    {"arc quarter", Curve::arc({1, 1}, 2, 0, kPi), kPi / 2, {1, 3, 0}, {-2, 0, 0}, kPi},
    // The end angle below the start: the arc runs on through 2π.
    {"arc past 2π", Curve::arc({0, 0}, 1, 3 * kPi / 2, kPi / 2), 2 * kPi, {1, 0, 0}, {0, 1, 0}, kPi / 2},
    {"circle start", Curve::circle({0, 0}, 3), 0, {3, 0, 0}, {0, 3, 0}, 0},
    {"polyline straight piece", kHook, 0.25, {2.5, 0, 0}, {10, 0, 0}, 2.5},
    {"polyline arc piece", kHook, 1.5, {15, 5, 0}, {0, 5 * kPi, 0}, 10 + 5 * kPi / 2},
    {"polyline inner vertex takes the next piece", kHook, 1, {10, 0, 0}, {5 * kPi, 0, 0}, 10},
    {"polyline end", kHook, 2, {10, 10, 0}, {-5 * kPi, 0, 0}, 10 + 5 * kPi},
};

class ParamTest : public ::testing::TestWithParam<ParamCase> {};

// Checks the forward functions against the table, then goes back from distance and from point to a
// parameter. The way back is compared through the point it yields, not the number, because on a
// circle 0 and 2π name the same point.
TEST_P(ParamTest, PointDerivativeAndDistanceAgree) {
    const auto& c = GetParam();
    auto p = ge::pointAtParam(c.curve, c.param);
    auto d = ge::firstDerivative(c.curve, c.param);
    auto dist = ge::distAtParam(c.curve, c.param);
    // The optionals are dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(p && d && dist);
    EXPECT_TRUE(near(*p, c.point)) << *p;
    EXPECT_TRUE(d->isEqualTo(c.derivative, AcGeTol(1e-9, 1e-9))) << d->x << ", " << d->y;
    EXPECT_NEAR(*dist, c.dist, 1e-9);
    auto back = ge::paramAtDist(c.curve, c.dist);
    ASSERT_TRUE(back);
    EXPECT_TRUE(near(*ge::pointAtParam(c.curve, *back), c.point));
    auto param = ge::paramAtPoint(c.curve, c.point);
    ASSERT_TRUE(param);
    EXPECT_TRUE(near(*ge::pointAtParam(c.curve, *param), c.point));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParamTest, ::testing::ValuesIn(kParamCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within the suite, so two cases may not differ in punctuation alone. The cast is
    // needed because isalnum is undefined for negative char values, which the bytes of "π" can be.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// A line's parameter is its length, hence 5 for the 3-4-5 triangle. A polyline's end parameter
// counts its pieces: three vertices give 2 when open and 3 when closed, since the closing piece
// counts too.
TEST(CurveParams, RangesFollowTheConventions) {
    EXPECT_DOUBLE_EQ(line(0, 0, 3, 4).endParam(), 5);
    Curve arc = Curve::arc({0, 0}, 1, 5, 1);  // end below start: 2π added
    EXPECT_DOUBLE_EQ(arc.startParam(), 5);
    EXPECT_NEAR(arc.endParam(), 1 + 2 * kPi, 1e-12);
    EXPECT_NEAR(Curve::circle({0, 0}, 1).endParam(), 2 * kPi, 1e-12);
    EXPECT_EQ(kHook.endParam(), 2);
    EXPECT_EQ(pline({{0, 0}, {1, 0}, {1, 1}}, true).endParam(), 3);
}

// Values outside the range give an empty result and aren't clamped to an end. kHook runs from 0 to
// 2 and is 10 + 5π long, so the parameters and distances tried lie on both sides of its range.
TEST(CurveParams, OutsideTheRangeThereIsNothing) {
    for (double p : {-0.5, 2.5}) {
        EXPECT_FALSE(ge::pointAtParam(kHook, p)) << p;
        EXPECT_FALSE(ge::firstDerivative(kHook, p)) << p;
        EXPECT_FALSE(ge::distAtParam(kHook, p)) << p;
    }
    EXPECT_FALSE(ge::paramAtDist(kHook, kHook.length() + 1));
    EXPECT_FALSE(ge::paramAtDist(kHook, -1));
}

struct OnCurveCase {
    std::string name;
    Curve curve;
    AcGePoint3d point;
    std::optional<double> param;  // empty: not on the curve
};
void PrintTo(const OnCurveCase& c, std::ostream* os) { *os << c.name; }

// The closing piece of the triangle is piece 2, from (10, 10) to (0, 0), so (5, 5) is at 2.5. Its
// start could be 0 or 3, and 0 is expected. The centre of kHook's bulge, (10, 5), lies on the
// chord between the arc's ends, so a search that took the piece for a straight line would wrongly
// find it.
const std::vector<OnCurveCase> kOnCurveCases = {
    {"line start", line(0, 0, 10, 0), {0, 0, 0}, 0.0},
    {"beside a line", line(0, 0, 10, 0), {5, 0.001, 0}, std::nullopt},
    {"past a line's end", line(0, 0, 10, 0), {10.5, 0, 0}, std::nullopt},
    {"above a line", line(0, 0, 10, 0), {5, 0, 1}, std::nullopt},
    {"on the arc's circle but not the arc", Curve::arc({0, 0}, 5, 0, kPi), {0, -5, 0}, std::nullopt},
    {"closed polyline's start", pline({{0, 0}, {10, 0}, {10, 10}}, true), {0, 0, 0}, 0.0},
    {"closing piece", pline({{0, 0}, {10, 0}, {10, 10}}, true), {5, 5, 0}, 2.5},
    {"inside a closed polyline", pline({{0, 0}, {10, 0}, {10, 10}}, true), {6, 5, 0}, std::nullopt},
    {"on a bulge", kHook, {15, 5, 0}, 1.5},
    {"at the bulge's centre", kHook, {10, 5, 0}, std::nullopt},
};

class OnCurveTest : public ::testing::TestWithParam<OnCurveCase> {};

TEST_P(OnCurveTest, ParamAtPointOnlyOnTheCurve) {
    const auto& c = GetParam();
    auto param = ge::paramAtPoint(c.curve, c.point);
    // Once both sides agree on being empty or not, the check below may dereference both.
    ASSERT_EQ(param.has_value(), c.param.has_value());
    if (param) {
        EXPECT_NEAR(*param, *c.param, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OnCurveTest, ::testing::ValuesIn(kOnCurveCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

struct ClosestCase {
    std::string name;
    Curve curve;
    AcGePoint3d from;
    bool extend;
    AcGePoint3d want;
};
void PrintTo(const ClosestCase& c, std::ostream* os) { *os << c.name; }

// Without extension the answer stays on the curve: from (1, -10) the arc's end (5, 0) wins over
// (-5, 0), with squared distances 116 and 136. With extension a line runs on, an arc becomes its
// whole circle, and an open polyline continues its first piece backwards. A height off the plane,
// as in the circle case, doesn't carry over to the result.
const std::vector<ClosestCase> kClosestCases = {
    {"foot on a line", line(0, 0, 10, 0), {4, 3, 0}, false, {4, 0, 0}},
    {"line end", line(0, 0, 10, 0), {14, 3, 0}, false, {10, 0, 0}},
    {"line extended", line(0, 0, 10, 0), {14, 3, 0}, true, {14, 0, 0}},
    {"arc along the radius", Curve::arc({0, 0}, 5, 0, kPi), {0, 10, 0}, false, {0, 5, 0}},
    {"arc end", Curve::arc({0, 0}, 5, 0, kPi), {1, -10, 0}, false, {5, 0, 0}},
    {"arc extended to its circle", Curve::arc({0, 0}, 5, 0, kPi), {0, -10, 0}, true, {0, -5, 0}},
    {"circle", Curve::circle({0, 0}, 5), {-3, -4, 7}, false, {-3, -4, 0}},
    {"bulge", kHook, {20, 5, 0}, false, {15, 5, 0}},
    {"polyline extended back", kHook, {-4, 2, 0}, true, {-4, 0, 0}},
};

class ClosestTest : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestTest, FindsTheNearestPoint) {
    const auto& c = GetParam();
    EXPECT_TRUE(near(ge::closestPoint(c.curve, c.from, c.extend), c.want)) << ge::closestPoint(c.curve, c.from, c.extend);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosestTest, ::testing::ValuesIn(kClosestCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The nearest point takes its z from the curve, not from the point asked about, whereas
// paramAtPoint needs a point that is already at the curve's height.
TEST(CurveParams, PointsLieAtTheCurvesElevation) {
    Curve c = Curve::line({0, 0}, {10, 0}, 2.5);
    EXPECT_DOUBLE_EQ(ge::pointAtParam(c, 5)->z, 2.5);
    EXPECT_DOUBLE_EQ(ge::closestPoint(c, {5, 5, 0}).z, 2.5);
    EXPECT_TRUE(ge::paramAtPoint(c, {5, 0, 2.5}));
}

}  // namespace
