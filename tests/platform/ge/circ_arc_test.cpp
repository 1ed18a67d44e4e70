// Arcs: end points of counter-clockwise and clockwise plane arcs, their crossings in order along the
// arc, and the arc through three points with its collinear case.
#include <gtest/gtest.h>
#include <cmath>
#include "platform/ge/circ_arc2d.h"
#include "platform/ge/circ_arc3d.h"

namespace {

constexpr double kPi = 3.141592653589793;
const AcGeTol kTight(1e-9, 1e-9);

TEST(CircArc2d, EndPointsFollowTheAngles) {
    AcGeCircArc2d ccw({1, 1}, 2, 0, kPi / 2);
    EXPECT_TRUE(ccw.startPoint().isEqualTo({3, 1}, kTight));
    EXPECT_TRUE(ccw.endPoint().isEqualTo({1, 3}, kTight));
    AcGeCircArc2d cw({1, 1}, 2, kPi / 2, 0, true);
    EXPECT_TRUE(cw.isClockWise());
    EXPECT_TRUE(cw.startPoint().isEqualTo({1, 3}, kTight));
    EXPECT_TRUE(cw.endPoint().isEqualTo({3, 1}, kTight));
}

TEST(CircArc2d, CrossingsComeInTheArcsOwnDirection) {
    // The upper half of the unit circle, both ways, against the line y = 0.5.
    AcGeLineSeg2d chord({-2, 0.5}, {2, 0.5});
    double x = std::sqrt(0.75);
    struct {
        AcGeCircArc2d arc;
        AcGePoint2d first, second;
    } cases[] = {
        {AcGeCircArc2d({0, 0}, 1, 0, kPi), {x, 0.5}, {-x, 0.5}},
        {AcGeCircArc2d({0, 0}, 1, kPi, 0, true), {-x, 0.5}, {x, 0.5}},
    };
    for (const auto& c : cases) {
        int n = 0;
        AcGePoint2d p1, p2;
        ASSERT_TRUE(c.arc.intersectWith(chord, n, p1, p2));
        ASSERT_EQ(n, 2);
        EXPECT_TRUE(p1.isEqualTo(c.first, kTight));
        EXPECT_TRUE(p2.isEqualTo(c.second, kTight));
    }
    int n = -1;
    AcGePoint2d p1, p2;
    EXPECT_FALSE(AcGeCircArc2d({0, 0}, 1, 0, kPi).intersectWith(AcGeLineSeg2d({-2, -0.5}, {2, -0.5}), n, p1, p2));
    EXPECT_EQ(n, 0);
}

TEST(CircArc2d, ArcsTouchingGiveOnePoint) {
    int n = 0;
    AcGePoint2d p1, p2;
    ASSERT_TRUE(AcGeCircArc2d({0, 0}, 1, -1, 1).intersectWith(AcGeCircArc2d({2, 0}, 1, 2, 4), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({1, 0}, kTight));
}

TEST(CircArc3d, ThroughThreePoints) {
    AcGeCircArc3d arc(AcGePoint3d(1, 0, 2), AcGePoint3d(0, 1, 2), AcGePoint3d(-1, 0, 2));
    ASSERT_TRUE(arc.isValid());
    EXPECT_TRUE(arc.center().isEqualTo({0, 0, 2}, kTight));
    EXPECT_NEAR(arc.radius(), 1, 1e-12);
    EXPECT_TRUE(arc.normal().isEqualTo({0, 0, 1}, kTight));
    EXPECT_TRUE(arc.startPoint().isEqualTo({1, 0, 2}, kTight));
    EXPECT_TRUE(arc.endPoint().isEqualTo({-1, 0, 2}, kTight));
    // Taken the other way round it turns about −z.
    AcGeCircArc3d back(AcGePoint3d(-1, 0, 2), AcGePoint3d(0, 1, 2), AcGePoint3d(1, 0, 2));
    EXPECT_TRUE(back.normal().isEqualTo({0, 0, -1}, kTight));
    EXPECT_TRUE(back.endPoint().isEqualTo({1, 0, 2}, kTight));
}

TEST(CircArc3d, CollinearPointsGiveNoArc) {
    EXPECT_FALSE(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(3, 3, 0)).isValid());
    EXPECT_FALSE(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(3, 3, 0)).isValid());
}

TEST(CircArc3d, ClockwiseArcAboutMinusZ) {
    // A polyline's clockwise arc piece: angles turn about −z, so 90° lies at −y.
    AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 2, 0, kPi / 2);
    EXPECT_TRUE(arc.endPoint().isEqualTo({0, -2, 0}, kTight));
}

}  // namespace
