// Plane geometry: polar points, frame conversions, line and circle intersections, feet, on-segment
// and on-arc tests, projection onto a circular element, segment offsets.
#include "draw/plane_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Checks the plane geometry functions by running tables of inputs with hand-worked answers through
// them. The functions return 1 or 0 and, apart from the plain yes-or-no tests and Distance2d,
// write their result through pointers, so most tests preset the outputs with a value no answer has
// and see whether it was replaced. Angles are in radians, counter-clockwise from +x. Several cases
// sit at large coordinates or just on either side of a tolerance, because that is where a changed
// formula would first differ.
const double kDeg = M_PI / 180;  // full-precision degree, for building inputs

AcGePoint3d P(double x, double y, double z = 0) { return {x, y, z}; }

// With a tolerance of 0 this demands exact equality, which is how tests prove that an output was
// left untouched.
void expectPoint(const AcGePoint3d& expected, const AcGePoint3d& got, double tol, const char* what = "") {
    EXPECT_NEAR(expected.x, got.x, tol) << what;
    EXPECT_NEAR(expected.y, got.y, tol) << what;
    EXPECT_NEAR(expected.z, got.z, tol) << what;
}

// Stands for an output that was not written. Most functions leave it in place when they return 0;
// IntersectLines is different and writes a point of its own.
const AcGePoint3d kUnset(-777, -777, -777);

TEST(PolarPoint, MovesInPlanAndKeepsOriginZ) {
    struct Case { AcGePoint3d origin; double angle, dist; AcGePoint3d expected; };
    // The result takes the origin's z, and a negative distance goes the opposite way: -5 at angle
    // 1.0 subtracts from both coordinates.
    const Case cases[] = {
        {P(1, 2, 5), 0, 10, P(11, 2, 5)},
        {P(0, 0, -3), M_PI / 2, 2, P(0, 2, -3)},
        {P(10, 10), M_PI, 4, P(6, 10)},
        {P(0, 0), 225 * kDeg, std::sqrt(2.0), P(-1, -1)},
        {P(3, 4), 1.0, -5, P(3 - 5 * std::cos(1.0), 4 - 5 * std::sin(1.0))},
    };
    for (const Case& c : cases) {
        AcGePoint3d out = kUnset;
        EXPECT_EQ(1, PolarPoint(c.origin, c.angle, c.dist, &out));
        expectPoint(c.expected, out, 1e-12);
    }
}

TEST(AngleOfPoints, GivesDirectionInZeroToTwoPi) {
    struct Case { AcGePoint3d a, b; double expected; };
    const Case cases[] = {
        {P(0, 0), P(5, 0), 0},
        {P(1, 1), P(1, 3), M_PI / 2},
        {P(0, 0), P(-2, 0), M_PI},
        {P(0, 0), P(0, -1), 1.5 * M_PI},
        {P(0, 0), P(1, -1e-9), 2 * M_PI - 1e-9},
        {P(0, 0, 5), P(1, 1, -5), M_PI / 4},
    };
    for (const Case& c : cases) {
        // The start value lies outside the range of valid angles, so an output that was not
        // written fails.
        double out = -1;
        EXPECT_EQ(1, AngleOfPoints(c.a, c.b, &out));
        EXPECT_NEAR(c.expected, out, 1e-12);
        // The bound is strict: a direction a hair below +x must give nearly 2 pi, not a tiny
        // negative angle, and due east must give 0.
        EXPECT_LT(out, 2 * M_PI);
    }
}

// The plan offsets 3 and 4 give 5 although the points lie 100 apart in z.
TEST(Distance2d, IgnoresZ) { EXPECT_DOUBLE_EQ(5.0, Distance2d(P(0, 0, 0), P(3, 4, 100))); }

TEST(UnitVectorAtAngle, IsUnitAndPointsAlongAngleEvenFarFromOrigin) {
    struct Case { AcGePoint3d at; double angle; };
    // At coordinates around 4e7 neighbouring doubles lie about 7e-9 apart, so a direction taken
    // from differences of such points is coarse. It gets a tolerance of 1e-7 below, while the
    // length must still be 1 within 1e-12.
    const Case cases[] = {{P(0, 0), 0.3}, {P(-5, 2), 2.5}, {P(3.5e7, 4.2e7), 4.0}, {P(1e5, -1e5), 6.2}};
    for (const Case& c : cases) {
        AcGeVector3d v;
        EXPECT_EQ(1, UnitVectorAtAngle(c.at, c.angle, &v));
        EXPECT_NEAR(1.0, v.length(), 1e-12);
        EXPECT_NEAR(std::cos(c.angle), v.x, 1e-7);
        EXPECT_NEAR(std::sin(c.angle), v.y, 1e-7);
        EXPECT_EQ(0.0, v.z);
    }
}

TEST(AngleBetweenSegments, IsUnsignedAndUsesAllThreeCoordinates) {
    struct Case { AcGePoint3d a, b, c, d; double expected; };
    // The segments need not touch; only their directions count. Turning the second from up to down
    // leaves the angle at a quarter turn, so no sign is given. In the last case the second segment
    // runs along z and would have no direction at all in plan.
    const Case cases[] = {
        {P(0, 0), P(10, 0), P(5, 5), P(5, 7), M_PI / 2},
        {P(0, 0), P(10, 0), P(5, 5), P(5, 3), M_PI / 2},
        {P(0, 0), P(10, 0), P(0, 0), P(-1, 0), M_PI},
        {P(0, 0), P(3, 3), P(7, 1), P(8, 2), 0},
        {P(0, 0, 0), P(1, 0, 0), P(0, 0, 0), P(0, 0, 4), M_PI / 2},
    };
    for (const Case& c : cases) {
        double out = -1;
        EXPECT_EQ(1, AngleBetweenSegments(c.a, c.b, c.c, c.d, &out));
        EXPECT_NEAR(c.expected, out, 1e-12);
    }
}

TEST(SubtractFromValue, TurnsAzimuthIntoDrawingDirection) {
    double dir = 0.25;  // azimuth
    // The pointer is both input and output: the value is replaced by the first argument minus
    // itself.
    EXPECT_EQ(1, SubtractFromValue(kHalfPi, &dir));
    EXPECT_DOUBLE_EQ(kHalfPi - 0.25, dir);
}

TEST(MetreConversions, ScaleByHundredAndLeaveZOfOutputAlone) {
    // The z of 7 differs from the input's 3, which shows that only x and y are written: 100 + 1.5
    // * 100 = 250 and 200 - 2 * 100 = 0.
    AcGePoint3d out(0, 0, 7);
    EXPECT_EQ(1, OffsetPointByMetres(P(100, 200, 3), 1.5, -2.0, &out));
    expectPoint(P(250, 0, 7), out, 1e-12);

    double dx = 0, dy = 0;
    // Second point minus first, divided by 100: 250 gives 2.5 and -50 gives -0.5.
    EXPECT_EQ(1, PointDeltaInMetres(P(100, 200), P(350, 150), &dx, &dy));
    EXPECT_DOUBLE_EQ(2.5, dx);
    EXPECT_DOUBLE_EQ(-0.5, dy);
}

TEST(LocalFrame, AlongRunsWithThetaAndRightLiesClockwise) {
    struct Case { double ox, oy, theta; double along, right; };
    const Case cases[] = {
        {0, 0, 0, 10, 5},            // right of +x is -y
        {100, -50, M_PI / 2, 10, 5}, // right of +y is +x
        {0, 0, kHalfPi, 10, 0},      // the plan frame of a drawing turned a quarter: survey X is plan +y
        {3.5e5, 2.8e6, 2.2, -120.5, 48.25},
        {-7, 9, 5.5, 0, -3},
    };
    for (const Case& c : cases) {
        // The output starts with z 42 and the local point has z 9; the conversion must keep 42.
        AcGePoint3d g(1, 2, 42);
        EXPECT_EQ(1, LocalToGlobalPoint(c.ox, c.oy, c.theta, P(c.along, c.right, 9), &g));
        // Along is the direction (cos, sin) and right is (sin, -cos). At theta 0 a point 10 along
        // and 5 right therefore lands at (10, -5).
        AcGePoint3d expected(c.ox + c.along * std::cos(c.theta) + c.right * std::sin(c.theta),
                             c.oy + c.along * std::sin(c.theta) - c.right * std::cos(c.theta), 42);
        expectPoint(expected, g, 1e-6);

        AcGePoint3d back(0, 0, 43);
        // The way back must return the original along and right values. It too leaves z alone, so
        // the 43 set above stays.
        EXPECT_EQ(1, GlobalToLocalPoint(c.ox, c.oy, c.theta, g, &back));
        expectPoint(P(c.along, c.right, 43), back, 1e-6);
    }
}

TEST(IntersectLines, MeetsOrReportsParallelAndDegenerate) {
    struct Case { const char* what; AcGePoint3d a, b, c, d; int ok; AcGePoint3d expected; };
    // On failure this function writes (0, 0, -1) instead of leaving the output as it was, so
    // callers that look at the point rather than the result depend on this value.
    const AcGePoint3d failed(0, 0, -1.0);
    // The lines are taken as infinite: (0, 0) to (1, 0.5) is extended to x = 10, where y is 5. In
    // the last case the directions differ by 0.001 radians, but the segments are so short that
    // their cross product is only 1e-9, and this counts as parallel.
    const Case cases[] = {
        {"crossing, z from a", P(0, 0, 3), P(10, 10), P(0, 10), P(10, 0), 1, P(5, 5, 3)},
        {"far crossing", P(0, 0), P(1, 0.5), P(10, 0), P(10, 1), 1, P(10, 5)},
        {"horizontal against vertical", P(0.1, 0.7, 2), P(10.3, 0.7), P(0.3, -5), P(0.3, 7), 1, P(0.3, 0.7, 2)},
        {"vertical against horizontal", P(0.3, -5, 1), P(0.3, 7), P(0.1, 0.7), P(10.3, 0.7), 1, P(0.3, 0.7, 1)},
        {"same direction", P(0, 0), P(10, 0), P(0, 1), P(10, 1), 0, failed},
        {"parallel, other length", P(0, 0), P(10, 10), P(0, 1), P(5, 6), 0, failed},
        {"a equals b", P(2, 2), P(2, 2), P(0, 1), P(5, 6), 0, failed},
        {"c equals d", P(0, 0), P(1, 2), P(3, 3), P(3, 3), 0, failed},
        {"short, nearly parallel", P(0, 0), P(1e-3, 0), P(0, 1), P(1e-3, 1 + 1e-6), 0, failed},
    };
    for (const Case& c : cases) {
        AcGePoint3d out = kUnset;
        EXPECT_EQ(c.ok, IntersectLines(c.a, c.b, c.c, c.d, &out)) << c.what;
        expectPoint(c.expected, out, 1e-9, c.what);
    }
}

TEST(IntersectLines, HorizontalAgainstVerticalIsExact) {
    AcGePoint3d out;
    ASSERT_EQ(1, IntersectLines(P(0.1, 0.7), P(10.3, 0.7), P(0.3, -5), P(0.3, 7), &out));
    // Compared without a tolerance: for axis-parallel lines x must be the vertical's own 0.3 and y
    // the horizontal's own 0.7, with no rounding from a general formula.
    EXPECT_EQ(0.3, out.x);
    EXPECT_EQ(0.7, out.y);
}

TEST(PerpendicularFoot, FallsOnInfiniteLineWithZOfPoint) {
    struct Case { AcGePoint3d a, b, p; int ok; AcGePoint3d expected; };
    // The foot may lie past the segment's end, and its z is that of the point, not of the line. In
    // the case with large coordinates the offset (400, -300) is square to (300, 400), so the foot
    // is a itself. Two equal points give no line and leave the output alone.
    const Case cases[] = {
        {P(0, 0), P(10, 0), P(3, 4, 9), 1, P(3, 0, 9)},
        {P(0, 0), P(10, 10), P(0, 10), 1, P(5, 5)},
        {P(0, 0), P(1, 0), P(5, 2), 1, P(5, 0)},  // beyond b
        {P(5.0e5, 3.0e6), P(5.0e5 + 300, 3.0e6 + 400), P(5.0e5 + 400, 3.0e6 - 300), 1, P(5.0e5, 3.0e6)},
        {P(2, 2), P(2, 2), P(5, 2), 0, kUnset},
    };
    for (const Case& c : cases) {
        AcGePoint3d out = kUnset;
        EXPECT_EQ(c.ok, PerpendicularFoot(c.a, c.b, c.p, &out));
        expectPoint(c.expected, out, 1e-6);
    }
}

TEST(IsPointOnSegment, AcceptsEndsAndRejectsBeyondOrBeside) {
    struct Case { const char* what; AcGePoint3d a, b, p; int expected; };
    // The tolerance across the segment lies between 1e-8, which passes, and 1e-6, which does not.
    // Being on the line is not enough: (9, 5) is past the end. A segment drawn right to left must
    // behave like one drawn left to right.
    const Case cases[] = {
        {"start", P(1, 1), P(7, 4), P(1, 1), 1},
        {"end", P(1, 1), P(7, 4), P(7, 4), 1},
        {"middle", P(1, 1), P(7, 4), P(4, 2.5), 1},
        {"beyond end on the line", P(1, 1), P(7, 4), P(9, 5), 0},
        {"before start on the line", P(1, 1), P(7, 4), P(-1, 0), 0},
        {"beside diagonal", P(1, 1), P(7, 4), P(4, 2.6), 0},
        {"vertical, hair beside", P(0, 0), P(0, 10), P(1e-8, 5), 1},
        {"vertical, beside", P(0, 0), P(0, 10), P(1e-6, 5), 0},
        {"vertical, past top", P(0, 0), P(0, 10), P(0, 10.001), 0},
        {"horizontal drawn leftwards", P(10, 3), P(0, 3), P(4, 3), 1},
        {"horizontal, past left end", P(10, 3), P(0, 3), P(-0.001, 3), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, IsPointOnSegment(c.a, c.b, c.p)) << c.what;
}

TEST(IntersectLineCircle, ExtendsLineAndOrdersAlongIt) {
    struct Case { const char* what; AcGePoint3d a, b, centre; double r; int ok; AcGePoint3d first, second; };
    // The line y = x + 1 passes through the centre (3, 4), so both crossings lie 5 / sqrt(2),
    // about 3.54, from it in x and in y.
    const double k = 5 / std::sqrt(2.0);
    // The first crossing is the one met first going from a towards b, so swapping the ends swaps
    // the outputs. The z comes from the centre, and a tangent gives the same point twice.
    const Case cases[] = {
        {"through", P(-10, 0), P(10, 0), P(0, 0, 2), 5, 1, P(-5, 0, 2), P(5, 0, 2)},
        {"reversed", P(10, 0), P(-10, 0), P(0, 0), 5, 1, P(5, 0), P(-5, 0)},
        {"short line extended", P(0, 1), P(0.1, 1.1), P(3, 4), 5, 1, P(3 - k, 4 - k), P(3 + k, 4 + k)},
        {"touching", P(-10, 5), P(10, 5), P(0, 0), 5, 1, P(0, 5), P(0, 5)},
        {"missing", P(-10, 6), P(10, 6), P(0, 0), 5, 0, kUnset, kUnset},
        {"no line", P(1, 1), P(1, 1), P(0, 0), 5, 0, kUnset, kUnset},
    };
    for (const Case& c : cases) {
        AcGePoint3d o1 = kUnset, o2 = kUnset;
        EXPECT_EQ(c.ok, IntersectLineCircle(c.a, c.b, c.centre, c.r, &o1, &o2)) << c.what;
        expectPoint(c.first, o1, 1e-9, c.what);
        expectPoint(c.second, o2, 1e-9, c.what);
    }
}

TEST(IntersectLineArcTemp, KeepsOnlyPointsWithinTheArc) {
    struct Case { const char* what; double start, end; AcGePoint3d p, q; int ok; AcGePoint3d first, second; };
    // The height at which x = 4.95 cuts the circle of radius 5, about 0.705. That is some 8
    // degrees from +x, so both crossings lie on the arc from 350 to 10 degrees.
    const double y705 = std::sqrt(25 - 4.95 * 4.95);
    // When just one crossing lies on the arc, both outputs receive it, so a caller has to compare
    // them to learn that there is only one. The arc's two ends count as part of it.
    const Case cases[] = {
        {"both on upper half", 0, M_PI, P(-10, 3), P(10, 3), 1, P(-4, 3), P(4, 3)},
        {"one on upper half", 0, M_PI, P(3, -10), P(3, 10), 1, P(3, 4), P(3, 4)},
        {"none on upper half", 0, M_PI, P(-10, -3), P(10, -3), 0, kUnset, kUnset},
        {"arc through zero", 350 * kDeg, 10 * kDeg, P(4.95, -10), P(4.95, 10), 1, P(4.95, -y705), P(4.95, y705)},
        {"touching the arc", 0, M_PI, P(-10, 5), P(10, 5), 1, P(0, 5), P(0, 5)},
        {"touching the circle off the arc", 0, M_PI, P(-10, -5), P(10, -5), 0, kUnset, kUnset},
        {"at the arc's start", 0, M_PI / 2, P(-10, 0), P(10, 0), 1, P(5, 0), P(5, 0)},
        {"at the arc's end", 0, M_PI / 2, P(0, -10), P(0, 10), 1, P(0, 5), P(0, 5)},
    };
    for (const Case& c : cases) {
        AcGePoint3d o1 = kUnset, o2 = kUnset;
        EXPECT_EQ(c.ok, IntersectLineArcTemp(P(0, 0), 5, c.start, c.end, c.p, c.q, &o1, &o2)) << c.what;
        expectPoint(c.first, o1, 1e-9, c.what);
        expectPoint(c.second, o2, 1e-9, c.what);
    }
}

// Chord from (0, 0) to (10, 0) with radius 13: the two centres are (5, 12) and (5, -12); the line
// x = 5 meets their circles at (5, -1), (5, 25) and (5, 1), (5, -25).
TEST(ChordArc, SignAndFlagChooseCentreAndArc) {
    struct Case {
        const char* what;
        double sign;
        int flag;
        AcGePoint3d crossing;                  // where x = 5 meets the arc IntersectLineChordArc builds
        AcGePoint3d onArc, offArc;             // for the arc IsPointOnChordArc builds
    };
    // For this chord a negative sign with a negative flag gives the short arc above, topping out
    // at 13 - 12 = 1, and a positive sign its mirror image below. A positive flag gives the long
    // arc, reaching 12 + 13 = 25. A flag of zero is read as long by IntersectLineChordArc but as
    // short by IsPointOnChordArc, so the two must not be paired with it.
    const Case cases[] = {
        {"the caller's choice", -1.0, -1, P(5, 1), P(5, 1), P(5, -25)},
        {"sign positive", 1.0, -1, P(5, -1), P(5, -1), P(5, 25)},
        {"flag positive", -1.0, 1, P(5, 25), P(5, 25), P(5, -1)},
        {"flag zero splits the two", -1.0, 0, P(5, 25), P(5, 1), P(5, -25)},
        {"sign zero counts as positive", 0.0, -1, P(5, -1), P(5, -1), P(5, 25)},
    };
    for (const Case& c : cases) {
        AcGePoint3d o1 = kUnset, o2 = kUnset;
        EXPECT_EQ(1, IntersectLineChordArc(P(5, -30), P(5, 30), P(0, 0), P(10, 0), 13, c.sign, c.flag, &o1, &o2))
            << c.what;
        // The line also meets the rest of the circle, but that point is off the arc, so both
        // outputs hold the one that remains.
        expectPoint(c.crossing, o1, 1e-9, c.what);
        expectPoint(c.crossing, o2, 1e-9, c.what);
        EXPECT_EQ(1, IsPointOnChordArc(P(0, 0), P(10, 0), 13, c.sign, c.flag, c.onArc)) << c.what;
        // The rejected point lies on the same full circle, opposite the accepted one, so only the
        // arc's range can rule it out.
        EXPECT_EQ(0, IsPointOnChordArc(P(0, 0), P(10, 0), 13, c.sign, c.flag, c.offArc)) << c.what;
    }
}

TEST(ChordArc, TwoCrossingsComeInOrderAlongTheLine) {
    // The centre is (5, -12), so the line at y = 0.5 passes 12.5 above it and cuts the circle
    // about 3.57 to each side of x = 5. It runs from right to left, so the right crossing comes
    // first.
    const double dx = std::sqrt(169 - 12.5 * 12.5);
    AcGePoint3d o1 = kUnset, o2 = kUnset;
    ASSERT_EQ(1, IntersectLineChordArc(P(20, 0.5), P(-20, 0.5), P(0, 0), P(10, 0), 13, -1.0, -1, &o1, &o2));
    expectPoint(P(5 + dx, 0.5), o1, 1e-9);
    expectPoint(P(5 - dx, 0.5), o2, 1e-9);
}

TEST(ChordArc, PointOffTheCircleOrArcEndsCount) {
    // A point 1e-7 off the radius is already refused here, while IsPointOnArc below still accepts
    // 5e-7.
    EXPECT_EQ(0, IsPointOnChordArc(P(0, 0), P(10, 0), 13, -1.0, -1, P(5, 1.0 + 1e-7)));
    EXPECT_EQ(1, IsPointOnChordArc(P(0, 0), P(10, 0), 13, -1.0, -1, P(0, 0)));
    EXPECT_EQ(1, IsPointOnChordArc(P(0, 0), P(10, 0), 13, -1.0, -1, P(10, 0)));
}

TEST(ChordArc, RadiusOfHalfTheChordGivesSemicircle) {
    // With a radius of half the chord the centre is the chord's midpoint and each arc is a half
    // circle; these settings pick the upper one.
    EXPECT_EQ(1, IsPointOnChordArc(P(0, 0), P(10, 0), 5, -1.0, -1, P(5, 5)));
    EXPECT_EQ(0, IsPointOnChordArc(P(0, 0), P(10, 0), 5, -1.0, -1, P(5, -5)));
}

TEST(ChordArc, RadiusShorterThanHalfTheChordHasNoArc) {
    AcGePoint3d o1 = kUnset, o2 = kUnset;
    // No circle of radius 4 passes through two points 10 apart. The call must say so and leave
    // both outputs alone.
    EXPECT_EQ(0, IntersectLineChordArc(P(5, -30), P(5, 30), P(0, 0), P(10, 0), 4, -1.0, -1, &o1, &o2));
    expectPoint(kUnset, o1, 0);
    expectPoint(kUnset, o2, 0);
    EXPECT_EQ(0, IsPointOnChordArc(P(0, 0), P(10, 0), 4, -1.0, -1, P(5, 4)));
}

TEST(IsPointOnArc, WrapsThroughTwoPiAndChecksRadius) {
    struct Case { const char* what; double start, end; AcGePoint3d p; int expected; };
    // Builds a point from its angle and radius about (1, 2), the centre passed to the function
    // below.
    auto at = [](double deg, double r = 10) { return P(1 + r * std::cos(deg * kDeg), 2 + r * std::sin(deg * kDeg)); };
    // An arc whose start is greater than its end runs through zero: 350 to 10 covers 20 degrees,
    // not 340. The radius may be off by 5e-7 but not by 2e-6.
    const Case cases[] = {
        {"0 deg on 350..10", 350 * kDeg, 10 * kDeg, at(0), 1},
        {"355 deg on 350..10", 350 * kDeg, 10 * kDeg, at(355), 1},
        {"20 deg off 350..10", 350 * kDeg, 10 * kDeg, at(20), 0},
        {"180 deg off 350..10", 350 * kDeg, 10 * kDeg, at(180), 0},
        {"start", 30 * kDeg, 100 * kDeg, at(30.0001), 1},
        {"inside span", 30 * kDeg, 100 * kDeg, at(60), 1},
        {"radius a hair off", 30 * kDeg, 100 * kDeg, at(60, 10 + 5e-7), 1},
        {"radius off", 30 * kDeg, 100 * kDeg, at(60, 10 + 2e-6), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, IsPointOnArc(P(1, 2), 10, c.start, c.end, c.p)) << c.what;
}

// Circular elements on the circle of radius 100 about the origin. Left turns run counter-clockwise
// (centre on the left), right turns clockwise.
TEST(ProjectPointOnArc, FootAlongRadiusAndLengthFromStart) {
    struct Case {
        const char* what;
        double startDeg, endDeg, turn;   // positions of S and E on the circle
        double pDeg, pDist;              // P in polar form about the centre
        int ok;
        double footDeg, lengthDeg;       // expected foot position and swept angle
    };
    // Both ends of the line through P and the centre are tried: a point at 135 degrees has its
    // foot opposite, at -45. For a point at 45 degrees neither 45 nor 225 lies on the arc, so
    // there is no foot. The length is measured from S in the direction of travel, so for a right
    // turn from 30 to -30 the foot at -10 is 40 degrees along.
    const Case cases[] = {
        {"left, outside", -90, 0, 1, -45, 150, 1, -45, 45},
        {"left, inside", -90, 0, 1, -45, 50, 1, -45, 45},
        {"left, radial meets the far side", -90, 0, 1, 135, 150, 1, -45, 45},
        {"left, at the end", -90, 0, 1, 0, 130, 1, 0, 90},
        {"left, radial misses", -90, 0, 1, 45, 150, 0, 0, 0},
        {"left through +x", -30, 30, 1, 10, 120, 1, 10, 40},
        {"left through +x, before zero", -30, 30, 1, -20, 120, 1, -20, 10},
        {"right, outside", 90, 0, -1, 45, 150, 1, 45, 45},
        {"right through +x", 30, -30, -1, -10, 80, 1, -10, 40},
        {"right through +x, before zero", 30, -30, -1, 20, 80, 1, 20, 10},
        {"turn zero is left", -90, 0, 0, -60, 150, 1, -60, 30},
    };
    for (const Case& c : cases) {
        double sigma = c.turn >= 0 ? 1 : -1;
        AcGePoint3d s = P(100 * std::cos(c.startDeg * kDeg), 100 * std::sin(c.startDeg * kDeg));
        AcGePoint3d e = P(100 * std::cos(c.endDeg * kDeg), 100 * std::sin(c.endDeg * kDeg));
        // The directions of travel at S and E are square to the radius: a quarter turn ahead of it
        // for a left turn, behind it for a right turn.
        double a1 = c.startDeg * kDeg + sigma * M_PI / 2, a2 = c.endDeg * kDeg + sigma * M_PI / 2;
        AcGePoint3d p = P(c.pDist * std::cos(c.pDeg * kDeg), c.pDist * std::sin(c.pDeg * kDeg));
        AcGePoint3d foot = kUnset;
        double length = -5;
        EXPECT_EQ(c.ok, ProjectPointOnArc(s, e, a1, a2, c.turn, p, &foot, &length)) << c.what;
        // Without a foot both outputs must be as they were, and the expected foot and length in
        // the table mean nothing.
        if (!c.ok) {
            expectPoint(kUnset, foot, 0, c.what);
            EXPECT_EQ(-5, length) << c.what;
            continue;
        }
        expectPoint(P(100 * std::cos(c.footDeg * kDeg), 100 * std::sin(c.footDeg * kDeg)), foot, 1e-7, c.what);
        // The length is the radius times the swept angle in radians, so 45 degrees give about
        // 78.5.
        EXPECT_NEAR(100 * c.lengthDeg * kDeg, length, 1e-7) << c.what;
    }
}

TEST(ProjectPointOnArc, StraightElementHasNoCentre) {
    AcGePoint3d foot = kUnset;
    double length = -5;
    // Equal directions at both ends mean a straight element: the radii there are parallel and
    // never meet in a centre.
    EXPECT_EQ(0, ProjectPointOnArc(P(0, 0), P(100, 0), 0, 0, 1, P(50, 20), &foot, &length));
    EXPECT_EQ(-5, length);
}

TEST(ProjectPointOnArc, PointOnStartRadiusGivesZeroNotAWholeTurn) {
    // Awkward centres and radii, so that the foot may come out a rounding before the start.
    const AcGePoint3d c = P(123.456, -78.9);
    // If rounding put the foot just before the start, an angle wrapped into 0 to 2 pi would give a
    // whole turn, about 2747 for this radius, instead of 0.
    const double r = 437.21;
    for (double phi0 : {0.3, 1.1, 2.9, 4.4, 5.9, 0.123456789, 3.3333333}) {
        for (double sigma : {1.0, -1.0}) {
            AcGePoint3d s = P(c.x + r * std::cos(phi0), c.y + r * std::sin(phi0));
            AcGePoint3d e = P(c.x + r * std::cos(phi0 + sigma * 0.5), c.y + r * std::sin(phi0 + sigma * 0.5));
            double a1 = phi0 + sigma * M_PI / 2, a2 = phi0 + sigma * 0.5 + sigma * M_PI / 2;
            // P lies on the radius through S, once outside the circle and once inside it, so the
            // foot must be S itself.
            for (double k : {1.7, 0.3}) {
                AcGePoint3d p = P(c.x + k * (s.x - c.x), c.y + k * (s.y - c.y));
                AcGePoint3d foot;
                double length = -5;
                ASSERT_EQ(1, ProjectPointOnArc(s, e, a1, a2, sigma, p, &foot, &length)) << phi0 << " " << sigma;
                EXPECT_NEAR(0, length, 1e-6) << phi0 << " " << sigma << " " << k;
                expectPoint(s, foot, 1e-6);
            }
        }
    }
}

TEST(OffsetSegmentSigned, SideChoosesByPositionNotDirection) {
    struct Case { const char* what; AcGePoint3d a, b; int side; double d; int ok; AcGePoint3d ea, eb; };
    // A distance of 2 across a diagonal moves each coordinate by 2 / sqrt(2), which is this value.
    const double h = std::sqrt(2.0);
    // A side of zero or more moves a horizontal segment down and a vertical one to +x, whichever
    // way it was drawn; a negative side does the opposite. A distance of -2 acts like 2, and each
    // end keeps its own z. A segment without length has no side, so the call fails and leaves both
    // outputs alone.
    const Case cases[] = {
        {"horizontal rightwards, side +", P(0, 0, 1), P(10, 0, 2), 1, 2, 1, P(0, -2, 1), P(10, -2, 2)},
        {"horizontal leftwards, side +", P(10, 0), P(0, 0), 1, 2, 1, P(10, -2), P(0, -2)},
        {"horizontal far from origin, side +", P(123456.789, 89.1), P(123956.789, 89.1), 1, 35, 1,
         P(123456.789, 54.1), P(123956.789, 54.1)},
        {"horizontal rightwards, side -", P(0, 0), P(10, 0), -1, 2, 1, P(0, 2), P(10, 2)},
        {"horizontal leftwards, side -", P(10, 5), P(0, 5), -1, 2, 1, P(10, 7), P(0, 7)},
        {"vertical up, side +", P(0, 0), P(0, 10), 1, 2, 1, P(2, 0), P(2, 10)},
        {"vertical down, side +", P(0, 10), P(0, 0), 0, 2, 1, P(2, 10), P(2, 0)},
        {"vertical up, side -", P(0, 0), P(0, 10), -1, 2, 1, P(-2, 0), P(-2, 10)},
        {"diagonal, side +", P(0, 0), P(10, 10), 1, 2, 1, P(h, -h), P(10 + h, 10 - h)},
        {"diagonal back, side -", P(10, 10), P(0, 0), -1, 2, 1, P(10 - h, 10 + h), P(-h, h)},
        {"negative distance counts by size", P(0, 0), P(10, 0), 1, -2, 1, P(0, -2), P(10, -2)},
        {"zero distance copies", P(1, 2, 3), P(4, 5, 6), 1, 0, 1, P(1, 2, 3), P(4, 5, 6)},
        {"no segment", P(1, 2), P(1, 2), 1, 2, 0, kUnset, kUnset},
    };
    for (const Case& c : cases) {
        AcGePoint3d oa = kUnset, ob = kUnset;
        EXPECT_EQ(c.ok, OffsetSegmentSigned(c.a, c.b, c.side, c.d, &oa, &ob)) << c.what;
        expectPoint(c.ea, oa, 1e-9, c.what);
        expectPoint(c.eb, ob, 1e-9, c.what);
    }
}

}  // namespace
