// Offsets: a positive distance lies right of travel. Lines, arcs and circles, then open and closed
// polylines with arc pieces in both directions and both signs, corners joined, collapsing arcs
// dropped and outlines that vanish giving nothing.
#include "tests/platform/ge/curve_test_support.h"

namespace {

using ge::Curve;
using namespace gets;

// x, y, bulge of each vertex.
using Vertices = std::vector<std::vector<double>>;

::testing::AssertionResult sameVertices(const Curve& c, const Vertices& want) {
    bool ok = c.kind == Curve::Kind::Polyline && c.points.size() == want.size();
    for (std::size_t i = 0; ok && i < want.size(); ++i)
        ok = std::hypot(c.points[i].x - want[i][0], c.points[i].y - want[i][1]) <= 1e-9 &&
             std::fabs(c.bulges[i] - want[i][2]) <= 1e-9;
    if (ok) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "got";
    for (std::size_t i = 0; i < c.points.size(); ++i) r << " " << c.points[i] << "b" << c.bulges[i];
    return r;
}

TEST(Offset, LineMovesToTheRightOfTravelForPositiveDistance) {
    auto right = ge::offset(line(0, 0, 10, 0), 2);
    auto left = ge::offset(line(0, 0, 10, 0), -2);
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(right[0].points, (std::vector<AcGePoint2d>{{0, -2}, {10, -2}}));
    EXPECT_EQ(left[0].points, (std::vector<AcGePoint2d>{{0, 2}, {10, 2}}));
}

struct RadiusCase {
    std::string name;
    Curve curve;
    double distance;
    double radius;  // 0: no offset
};
void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class OffsetRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(OffsetRadiusTest, GrowsOutwardAndCollapsesToNothing) {
    const auto& c = GetParam();
    auto out = ge::offset(c.curve, c.distance);
    if (c.radius == 0) {
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, c.curve.kind);
    EXPECT_DOUBLE_EQ(out[0].radius, c.radius);
    EXPECT_DOUBLE_EQ(out[0].startAngle, c.curve.startAngle);
    EXPECT_DOUBLE_EQ(out[0].endAngle, c.curve.endAngle);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetRadiusTest,
                         ::testing::Values(RadiusCase{"ArcOut", Curve::arc({0, 0}, 5, 0, 1), 2, 7},
                                           RadiusCase{"ArcIn", Curve::arc({0, 0}, 5, 0, 1), -2, 3},
                                           RadiusCase{"ArcToNothing", Curve::arc({0, 0}, 5, 0, 1), -5, 0},
                                           RadiusCase{"CircleOut", Curve::circle({1, 1}, 5), 1, 6},
                                           RadiusCase{"CirclePastCentre", Curve::circle({1, 1}, 5), -6, 0}),
                         [](const auto& info) { return info.param.name; });

struct PolylineCase {
    std::string name;
    Curve curve;
    double distance;
    Vertices want;  // empty: no offset
};
void PrintTo(const PolylineCase& c, std::ostream* os) { *os << c.name; }

// Counter-clockwise stadium: straight bottom, half circle up the right, straight top, half circle
// down the left.
const Curve kStadiumCcw = pline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 1}}, true);
// The same outline travelled clockwise.
const Curve kStadiumCw = pline({{0, 0, -1}, {0, 10, 0}, {10, 10, -1}, {10, 0, 0}}, true);
const Curve kSquareCcw = pline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
const Curve kSquareCw = pline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true);
// Open: along the bottom, round a half circle, back along the top.
const Curve kHairpin = pline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}});

const std::vector<PolylineCase> kPolylineCases = {
    {"open with arc, right", kHairpin, 2, {{0, -2, 0}, {10, -2, 1}, {10, 12, 0}, {0, 12, 0}}},
    {"open with arc, left", kHairpin, -2, {{0, 2, 0}, {10, 2, 1}, {10, 8, 0}, {0, 8, 0}}},
    {"open corner extended", pline({{0, 0}, {10, 0}, {10, 10}}), 1, {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}},
    {"open corner trimmed", pline({{0, 0}, {10, 0}, {10, 10}}), -1, {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}},
    {"open line then clockwise arc", pline({{0, 0, 0}, {10, 0, -1}, {10, -10, 0}}), 2,
     {{0, -2, 0}, {10, -2, -1}, {10, -8, 0}}},
    {"ccw square out", kSquareCcw, 1, {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}}},
    {"ccw square in", kSquareCcw, -1, {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}},
    {"ccw square in to a point", kSquareCcw, -5, {}},
    {"ccw square in past the middle", kSquareCcw, -6, {}},
    {"cw square in", kSquareCw, 1, {{1, 1, 0}, {1, 9, 0}, {9, 9, 0}, {9, 1, 0}}},
    {"cw square out", kSquareCw, -1, {{-1, -1, 0}, {-1, 11, 0}, {11, 11, 0}, {11, -1, 0}}},
    {"ccw stadium out", kStadiumCcw, 2, {{0, -2, 0}, {10, -2, 1}, {10, 12, 0}, {0, 12, 1}}},
    {"ccw stadium in", kStadiumCcw, -2, {{0, 2, 0}, {10, 2, 1}, {10, 8, 0}, {0, 8, 1}}},
    {"ccw stadium in, arcs collapse", kStadiumCcw, -6, {}},
    {"cw stadium in", kStadiumCw, 2, {{0, 2, -1}, {0, 8, 0}, {10, 8, -1}, {10, 2, 0}}},
    {"cw stadium out", kStadiumCw, -2, {{0, -2, -1}, {0, 12, 0}, {10, 12, -1}, {10, -2, 0}}},
    // A chamfer shorter than the offset at an outer corner is swallowed by the inward offset.
    {"tiny chamfer dropped", pline({{0, 0}, {10, 0}, {10, 9.999}, {9.999, 10}, {0, 10}}, true), -1,
     {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}},
    // A fillet of radius 1 at an outer corner of a clockwise outline collapses on the inward offset by 2.
    {"fillet collapses, corners meet",
     pline({{0, 0, 0}, {0, 10, 0}, {9, 10, -0.41421356237309503}, {10, 9, 0}, {10, 0, 0}}, true), 2,
     {{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {8, 2, 0}}},
};

class OffsetPolylineTest : public ::testing::TestWithParam<PolylineCase> {};

TEST_P(OffsetPolylineTest, JoinsPiecesAtTheirMeetingPoints) {
    const auto& c = GetParam();
    auto out = ge::offset(c.curve, c.distance);
    if (c.want.empty()) {
        EXPECT_TRUE(out.empty()) << "got " << out.size() << " curves";
        return;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].closed, c.curve.closed);
    EXPECT_TRUE(sameVertices(out[0], c.want));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetPolylineTest, ::testing::ValuesIn(kPolylineCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Offset, NotchNarrowerThanTheOffsetIsBridgedOver) {
    // Along +x with a 1 × 1 notch downwards; offset 2 to the left (up) passes over it.
    auto out = ge::offset(pline({{0, 0}, {10, 0}, {10, -1}, {11, -1}, {11, 0}, {20, 0}}), -2);
    ASSERT_EQ(out.size(), 1u);
    for (const auto& p : out[0].points) EXPECT_NEAR(p.y, 2, 1e-9) << p;
    EXPECT_EQ(out[0].points.front(), AcGePoint2d(0, 2));
    EXPECT_EQ(out[0].points.back(), AcGePoint2d(20, 2));
}

TEST(Offset, ClosedOffsetKeepsOneVertexPerCorner) {
    // Point bars go at the vertices of the offset outline: one per corner of the source.
    auto out = ge::offset(pline({{0, 0}, {20, 0}, {15, 8}, {5, 8}}, true), -1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].points.size(), 4u);
}

}  // namespace
