// The curve beside the route: its fit points on a straight and on an arc, square and skew end
// lines, the two sides, interpolated offsets, and the cases that give no curve.
//
// The plan frame is the fixture's: survey X along the plan's +x, survey Y along -y, so a route
// with azimuth 0 from the survey origin runs along +x from (0, 0) and its left is +y.
#include "route/route_offset_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "project/project_database.h"
#include "tests/common/route_drawing_test.h"

namespace {

constexpr double kQuarter = 1.570796326795;
constexpr double kHalf = 3.14159265359;
constexpr double kDegree = 0.017453292519944444;

// A straight of 100 m from stake 1000 at the survey origin, azimuth 0.
const char* const kStraight =
    "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 100, 0, 0, 0, 0, 100, 0);\n";

// A circle of radius 200 turning left, 100 m from stake 1000; its centre lies at (0, 20000).
const char* const kLeftArc =
    "INSERT INTO [平曲线资料表] VALUES (1000, '圆曲线', '左偏', 200, 200, 0, 100, 0, -0.5, 0, 0, "
    "95.88510772084, -24.48348762192);\n";

class RouteOffsetTest : public RouteDrawingTest {
protected:
    std::vector<AcGePoint3d> Points(const RouteOffsetEnds& ends) {
        std::vector<AcGePoint3d> points;
        result_ = RouteOffsetPoints(project(), ends, &points);
        return points;
    }
    int result_ = -1;
};

TEST_F(RouteOffsetTest, AConstantOffsetOnAStraightEndsOnTheEndLines) {
    struct Case {
        const char* name;
        double ang0, ang1;
        double y;             // of every fit point
        double firstX, lastX;
    };
    const double shift = 500.0 / std::tan(60 * kDegree);  // along the route, of a 60° end line at 5 m
    const Case cases[] = {
        {"left, square", kQuarter, kQuarter, 500, 2000, 6000},
        {"right, square", -kQuarter, -kQuarter, -500, 2000, 6000},
        // The 5 m drawn end line at 60° reaches only 4.33 m across: the cut uses the line extended.
        {"left, skew 60°", kHalf - 60 * kDegree, kHalf - 60 * kDegree, 500, 2000 - shift, 6000 - shift},
        {"right, skew 60°", -60 * kDegree, -60 * kDegree, -500, 2000 + shift, 6000 + shift},
    };
    OpenProjectOf(kStraight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcGePoint3d> pts = Points({1020, 1060, 5, c.ang0, 5, c.ang1});
        ASSERT_EQ(1, result_);
        ASSERT_GE(pts.size(), 2u);
        EXPECT_NEAR(c.firstX, pts.front().x, 1e-6);
        EXPECT_NEAR(c.lastX, pts.back().x, 1e-6);
        for (const AcGePoint3d& p : pts) EXPECT_NEAR(c.y, p.y, 1e-6);
        for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_GT(pts[i].x, pts[i - 1].x);
    }
    // Square ends on whole stakes: the 41 samples from 1020 to 1060, no doubled end point.
    EXPECT_EQ(41u, Points({1020, 1060, 5, kQuarter, 5, kQuarter}).size());
}

// A straight of 1e9 m: the curve over a 40 m stretch is the same as on a short route, and is sampled
// near its stretch only (the whole chain once took a point every metre, and kept every one).
TEST_F(RouteOffsetTest, OnAnEndlessElementOnlyTheStretchIsSampled) {
    OpenProjectOf("INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 1e9, 0, 0, 0, 0, 1e9, 0);\n");
    const std::vector<AcGePoint3d> pts = Points({1020, 1060, 5, kQuarter, 5, kQuarter});
    ASSERT_EQ(1, result_);
    ASSERT_EQ(41u, pts.size());
    EXPECT_NEAR(2000, pts.front().x, 1e-6);
    EXPECT_NEAR(6000, pts.back().x, 1e-6);
    EXPECT_NEAR(500, pts.front().y, 1e-6);
}

TEST_F(RouteOffsetTest, OnAnArcTheCurveKeepsItsDistanceAndEndsOnTheRadialLines) {
    OpenProjectOf(kLeftArc);
    const AcGePoint3d centre(0, 20000, 0);
    struct Case {
        const char* name;
        double ang;
        double radius;  // of the fit points about the arc's centre
    };
    const Case cases[] = {{"left, inside", kQuarter, 19500}, {"right, outside", -kQuarter, 20500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcGePoint3d> pts = Points({1010.5, 1080.25, 5, c.ang, 5, c.ang});
        ASSERT_EQ(1, result_);
        // The samples lie on the offset circle; the two cut ends on the chord between two samples,
        // within its sagitta (1 m chord: 1/8/195 m).
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) EXPECT_NEAR(c.radius, (pts[i] - centre).length(), 1e-6);
        for (const AcGePoint3d& p : {pts.front(), pts.back()}) EXPECT_NEAR(c.radius, (p - centre).length(), 0.07);
        // The first and last points lie on the radii through the end stakes.
        for (auto [stake, p] : {std::pair{1010.5, pts.front()}, std::pair{1080.25, pts.back()}}) {
            const double phi = stake - 1000.0;  // metres along, /200 m radius → radians ×200
            const AcGeVector3d radial(std::sin(phi / 200.0), -std::cos(phi / 200.0), 0);
            const AcGeVector3d towards = p - centre;
            EXPECT_NEAR(0.0, radial.x * towards.y - radial.y * towards.x, 1e-3) << stake;
            EXPECT_GT(radial.dotProduct(towards), 0.0);
        }
    }
}

TEST_F(RouteOffsetTest, OffsetsRunFromTheAlignmentsFirstSampleToItsLast) {
    OpenProjectOf(kStraight);
    // 2 m at stake 1000 and 6 m at 1100, whatever the end stakes.
    std::vector<AcGePoint3d> pts = Points({1025, 1075, 2, kQuarter, 6, kQuarter});
    ASSERT_EQ(1, result_);
    EXPECT_NEAR(2500, pts.front().x, 1e-9);
    EXPECT_NEAR(300, pts.front().y, 1e-9);
    EXPECT_NEAR(7500, pts.back().x, 1e-9);
    EXPECT_NEAR(500, pts.back().y, 1e-9);
}

TEST_F(RouteOffsetTest, AZeroOffsetLiesOnTheRoute) {
    OpenProjectOf(kStraight);
    std::vector<AcGePoint3d> pts = Points({1000, 1100, 0, kQuarter, 0, kQuarter});
    ASSERT_EQ(1, result_);
    ASSERT_EQ(101u, pts.size());
    EXPECT_NEAR(0, pts.front().x, 1e-9);
    EXPECT_NEAR(10000, pts.back().x, 1e-9);
    for (const AcGePoint3d& p : pts) EXPECT_NEAR(0, p.y, 1e-6);
}

TEST_F(RouteOffsetTest, NoCurveWhereNoneCanBeMade) {
    struct Case {
        const char* name;
        const char* rows;
        RouteOffsetEnds ends;
    };
    const Case cases[] = {
        {"s0 = s1", kStraight, {1050, 1050, 5, kQuarter, 5, kQuarter}},
        {"s0 > s1", kStraight, {1060, 1050, 5, kQuarter, 5, kQuarter}},
        {"angles of two signs", kStraight, {1020, 1060, 5, kQuarter, 5, -kQuarter}},
        {"an end off the route", kStraight, {1020, 1160, 5, kQuarter, 5, kQuarter}},
        // End lines along the route never meet the curve: nothing is left after the cut.
        {"end lines along the route", kStraight, {1020, 1060, 5, 0, 5, 0}},
        {"an alignment under 1 m", "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 0.5, 0, 0, 0, 0, 0.5, 0);\n",
         {1000.1, 1000.4, 5, kQuarter, 5, kQuarter}},
        {"no alignment rows", "", {1020, 1060, 5, kQuarter, 5, kQuarter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.rows);
        EXPECT_TRUE(Points(c.ends).empty());
        EXPECT_EQ(0, result_);
        EXPECT_EQ(nullptr, BuildRouteOffsetSpline(g_ProjectDatabase, c.ends.s0, c.ends.s1, c.ends.off0, c.ends.ang0, c.ends.off1,
                                                  c.ends.ang1));
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(RouteOffsetTest, StakesInNoElementAreSkipped) {
    // A gap from 1010 to 1020 between two straights on one line.
    OpenProjectOf(
        "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 10, 0, 0, 0, 0, 10, 0);\n"
        "INSERT INTO [平曲线资料表] VALUES (1020, '直线', '左偏', 0, 0, 0, 10, 0, 0, 20, 0, 30, 0);\n");
    std::vector<AcGePoint3d> pts = Points({1002, 1028, 3, kQuarter, 3, kQuarter});
    ASSERT_EQ(1, result_);
    EXPECT_EQ(8u + 9u, pts.size());  // 1002 … 1009 and 1020 … 1028
    for (const AcGePoint3d& p : pts) {
        EXPECT_NEAR(300, p.y, 1e-9);
        EXPECT_TRUE(p.x <= 900 + 1e-9 || p.x >= 2000 - 1e-9) << p.x;
    }
}

TEST_F(RouteOffsetTest, TheSplineIsTheCallersAndPassesTheFitPoints) {
    OpenProjectOf(kLeftArc);
    std::vector<AcGePoint3d> pts = Points({1010, 1090, 4, -kQuarter, 4, -kQuarter});
    std::unique_ptr<AcDbSpline> spline(BuildRouteOffsetSpline(g_ProjectDatabase, 1010, 1090, 4, -kQuarter, 4, -kQuarter));
    ASSERT_NE(nullptr, spline);
    EXPECT_TRUE(spline->objectId().isNull());
    ASSERT_EQ(static_cast<int>(pts.size()), spline->numFitPoints());
    for (int i = 0; i < spline->numFitPoints(); ++i) {
        AcGePoint3d p;
        spline->getFitPointAt(i, p);
        EXPECT_TRUE(p.isEqualTo(pts[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
