// Lengthening a curve to a point on its extension: which end moves, arc pieces keeping their
// circle, and points off the extension refused.
#include "tests/platform/ge/curve_test_support.h"

namespace {

using ge::Curve;
using namespace gets;

// An empty want means that the extension must be refused.
struct ExtendCase {
    std::string name;
    Curve curve;
    AcGePoint3d to;
    std::optional<Curve> want;
};
void PrintTo(const ExtendCase& c, std::ostream* os) { *os << c.name; }

const Curve kOpenL = pline({{0, 0}, {10, 0}, {10, 10}});
const Curve kHook = pline({{0, 0, 0}, {10, 0, 1}, {10, 10}});

// kHook's last piece turns about (10, 5) from (10, 0) by half a circle. Carrying it on to (5, 5)
// adds a quarter turn, so the sweep becomes 3π/2, and the bulge, the tangent of a quarter of the
// sweep, becomes tan(3π/8). The closed polyline is refused although (-4, 0) lies on the line of
// its first piece, because it has no free end.
const std::vector<ExtendCase> kCases = {
    {"line start", line(0, 0, 10, 0), {-3, 0, 0}, line(-3, 0, 10, 0)},
    {"line end", line(0, 0, 10, 0), {14, 0, 0}, line(0, 0, 14, 0)},
    {"point already on the line", line(0, 0, 10, 0), {5, 0, 0}, std::nullopt},
    {"point off the line", line(0, 0, 10, 0), {14, 1, 0}, std::nullopt},
    // (0, −5) lies a quarter turn before the start, three quarters past the end: the start moves.
    {"arc start", Curve::arc({0, 0}, 5, 0, kPi / 2), {0, -5, 0}, Curve::arc({0, 0}, 5, 3 * kPi / 2, kPi / 2)},
    {"polyline first piece", kOpenL, {-4, 0, 0}, pline({{-4, 0}, {10, 0}, {10, 10}})},
    {"polyline last piece", kOpenL, {10, 15, 0}, pline({{0, 0}, {10, 0}, {10, 15}})},
    {"polyline arc piece grows on its circle", kHook, {5, 5, 0},
     pline({{0, 0, 0}, {10, 0, std::tan(3 * kPi / 8)}, {5, 5}})},
    {"closed polyline", pline({{0, 0}, {10, 0}, {10, 10}}, true), {-4, 0, 0}, std::nullopt},
    {"circle", Curve::circle({0, 0}, 1), {1, 0, 0}, std::nullopt},
};

class ExtendTest : public ::testing::TestWithParam<ExtendCase> {};

TEST_P(ExtendTest, MovesTheRightEnd) {
    const auto& c = GetParam();
    auto got = ge::extendTo(c.curve, c.to);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    // Both are empty here, so the refusal was the expected result and there is no curve to
    // compare.
    if (!got) return;
    EXPECT_EQ(got->points, c.want->points);
    // The loop below indexes both lists by the same count, so a difference in size has to stop the
    // test first.
    ASSERT_EQ(got->bulges.size(), c.want->bulges.size());
    for (std::size_t i = 0; i < got->bulges.size(); ++i) EXPECT_NEAR(got->bulges[i], c.want->bulges[i], 1e-12);
    // Angles are compared as plain numbers, so an arc with the right shape but an angle off by a
    // full 2π fails.
    EXPECT_NEAR(got->startAngle, c.want->startAngle, 1e-12);
    EXPECT_NEAR(got->endAngle, c.want->endAngle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
