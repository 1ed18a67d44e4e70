// Circular and transition elements: points and directions checked against geometry built here
// independently (the circle through its centre; the clothoid by integrating the tangent angle with
// Simpson's rule), the end of an element, the foot of a point, and the degenerate elements.
#include "route/route_element.h"

#include <cmath>

#include <gtest/gtest.h>

#include "draw/plane_geometry.h"

namespace {

// Computes points and headings a second way and compares them with the element functions within
// tolerances. The spiral tests mostly share one table of elements, with integrated() supplying the
// expected position and turned() the expected turning. Outputs are often preset to sentinels such
// as kUnset or -5, so that a value left alone by a refused call can be told from one that was
// written. The projection tests work backwards: they offset a point sideways from a known place on
// an element and check what the search reports.
const AcGePoint3d kUnset(-777, -777, -777);

// The tolerance applies to each coordinate separately. A tolerance of 0 demands equality, which
// the tests use for outputs that must be copied or left alone.
void expectPoint(const AcGePoint3d& expected, const AcGePoint3d& got, double tol, const std::string& what = "") {
    EXPECT_NEAR(expected.x, got.x, tol) << what;
    EXPECT_NEAR(expected.y, got.y, tol) << what;
    EXPECT_NEAR(expected.z, got.z, tol) << what;
}

// Leaves z out, because SpiralPointAtLength treats it apart from the plan position: depending on s
// it is copied, kept or set to 0.
void expectPlan(const AcGePoint3d& expected, const AcGePoint3d& got, double tol, const std::string& what) {
    EXPECT_NEAR(expected.x, got.x, tol) << what;
    EXPECT_NEAR(expected.y, got.y, tol) << what;
}

// ---- independent reference: a spiral is a curve whose curvature runs linearly along it ----

struct Spiral {
    // Names the case in failure messages. The side of the turn is not stored in the struct; it is
    // passed separately as sigma or turn.
    const char* what;
    double r1, r2, length;  // radii 0 = infinite
};

// Radius 0 stands for a straight end, so it maps to curvature 0 instead of being divided by.
double curvature(double r) { return r == 0 ? 0 : 1 / r; }

// Turning angle from the start to s.
double turned(const Spiral& sp, double s) {
    double k1 = curvature(sp.r1), k2 = curvature(sp.r2);
    // Integral of the linear curvature from 0 to s; length must not be 0. For radii 0 and 200 over
    // 50 m at s = 50 it gives 0.005 * 2500 / 100 = 0.125 rad, half of what a circle of radius 200
    // turns in the same distance.
    return k1 * s + (k2 - k1) * s * s / (2 * sp.length);
}

// Composite Simpson over the heading, 4000 intervals.
AcGePoint3d integrated(const Spiral& sp, AcGePoint3d start, double alpha, double sigma, double s) {
    const int n = 4000;
    double h = s / n, sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
        // The weights run 1, 4, 2, 4, ... 4, 1. This pattern is right only for an even n, so keep
        // it even when changing the interval count.
        double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        // Sigma mirrors the curve about its start tangent: +1 turns left, -1 turns right.
        double heading = alpha + sigma * turned(sp, i * h);
        sx += w * std::cos(heading);
        sy += w * std::sin(heading);
    }
    // The common factor h / 3 is applied once, after the sum; z is carried over from the start.
    return {start.x + sx * h / 3, start.y + sy * h / 3, start.z};
}

// Realistic transition elements: A from 100 to 600 m, lengths up to 200 m.
const Spiral kSpirals[] = {
    {"entry A100 L50", 0, 200, 50},
    {"entry A150 L150", 0, 150, 150},
    {"entry A300 L200", 0, 450, 200},
    {"entry A600 L200", 0, 1800, 200},
    {"exit A100 L50", 200, 0, 50},
    {"exit A300 L200", 450, 0, 200},
    {"tightening A316 L100", 1000, 500, 100},
    {"tightening A212 L150", 300, 150, 150},
    {"easing A219 L80", 400, 1200, 80},
    {"easing A600 L120", 1000, 1500, 120},
};

// ---- circular elements ----

TEST(ArcElement, PointsAndDirectionsLieOnTheCircle) {
    struct Case { double alpha, s, r, turn; };
    const Case cases[] = {
        {0.0, 50, 200, 1}, {0.0, 50, 200, -1}, {2.3, 314, 150, 1}, {4.1, 300, 800, -1},
        {5.9, 900, 350, 0}, {1.0, 1e-3, 5000, -1}, {3.0, 25000, 40000, 1},
    };
    const AcGePoint3d s0(100, 200, 7);
    for (const Case& c : cases) {
        // A turn of 0 counts as left, which the fifth case relies on.
        double sigma = c.turn >= 0 ? 1 : -1;
        // The centre lies one radius away, a quarter turn to the turning side of the start
        // heading. For the first case, heading 0 and radius 200 to the left, that is (100, 400).
        AcGePoint3d centre(s0.x + c.r * std::cos(c.alpha + sigma * M_PI / 2),
                           s0.y + c.r * std::sin(c.alpha + sigma * M_PI / 2), 7);
        // Seen from the centre, the start lies opposite to that quarter turn, and travelling s
        // sweeps s / r. In the first case the direction goes from -1.571 by 50 / 200 = 0.25 to
        // -1.321 rad.
        double at = c.alpha - sigma * M_PI / 2 + sigma * c.s / c.r;  // direction from the centre
        AcGePoint3d expected(centre.x + c.r * std::cos(at), centre.y + c.r * std::sin(at), 7);

        AcGePoint3d out = kUnset;
        EXPECT_EQ(1, ArcPointAtLength(s0, c.alpha, c.s, c.r, c.turn, &out));
        expectPoint(expected, out, 1e-6, std::to_string(c.s));

        double dir = -1;
        EXPECT_EQ(1, ArcAngleAtLength(c.alpha, c.s, c.r, c.turn, &dir));
        EXPECT_NEAR(c.alpha + sigma * c.s / c.r, dir, 1e-12);
    }
}

TEST(ArcElement, DirectionIsNotReduced) {
    double dir = 0;
    // 6 + 1000 / 100 = 16 rad is more than two full turns and must come back as it is. The spiral
    // functions differ here: they reduce such directions.
    ASSERT_EQ(1, ArcAngleAtLength(6.0, 1000, 100, 1, &dir));
    EXPECT_DOUBLE_EQ(16.0, dir);
    ASSERT_EQ(1, ArcAngleAtLength(-6.0, 1000, 100, -1, &dir));
    EXPECT_DOUBLE_EQ(-16.0, dir);
}

TEST(ArcElement, ZeroRadiusGivesNoAnswer) {
    AcGePoint3d out = kUnset;
    double dir = -5;
    // A refused call returns 0 and must not write its output, so both sentinels have to survive.
    EXPECT_EQ(0, ArcPointAtLength(AcGePoint3d(1, 2, 3), 0.5, 10, 0, 1, &out));
    EXPECT_EQ(0, ArcAngleAtLength(0.5, 10, 0, 1, &dir));
    expectPoint(kUnset, out, 0);
    EXPECT_EQ(-5, dir);
}

// ---- the clothoid series ----

TEST(ClothoidSeries, MatchesIntegratedClothoid) {
    struct Case { double a, l; };
    const Case cases[] = {{100, 50}, {100, 141}, {150, 150}, {300, 200}, {600, 200}, {250, 0.5}, {200, 400}};
    for (const Case& c : cases) {
        // The end radius follows from a * a = radius * length: 10000 / 50 = 200 for the first
        // case. With the start at the origin and heading 0, the integrated end point is directly
        // comparable with the two series. The last case is the sharpest, turning 400 / (2 * 100) =
        // 2 rad.
        Spiral sp{"", 0, c.a * c.a / c.l, c.l};
        AcGePoint3d ref = integrated(sp, AcGePoint3d(0, 0, 0), 0, 1, c.l);
        double x = 0, y = 0;
        double rho = c.a * c.a / c.l;
        EXPECT_EQ(1, SpiralSeriesX(c.l, rho, c.l * 1e-6, &x));
        EXPECT_EQ(1, SpiralSeriesY(c.l, rho, c.l * 1e-6, &y));
        EXPECT_NEAR(ref.x, x, 1e-6) << c.a << " " << c.l;
        EXPECT_NEAR(ref.y, y, 1e-6) << c.a << " " << c.l;
    }
}

// The series stop once a term and the next differ little; where the terms stop shrinking fast
// (tangent angles beyond about 4.33 rad for y and 4.67 for x) the 11 terms run out first.
TEST(ClothoidSeries, GivesUpBeyondItsRange) {
    struct Case { double tangentAngle; int xOk, yOk; };
    const Case cases[] = {{1.0, 1, 1}, {4.0, 1, 1}, {4.5, 1, 0}, {5.0, 0, 0}};
    for (const Case& c : cases) {
        // Solves tangent angle = l / (2 * rho) for rho. At 4.5 rad and l = 100 the radius is about
        // 11.1, where x still converges but y does not.
        double l = 100, rho = l / (2 * c.tangentAngle), x = 0, y = 0;
        EXPECT_EQ(c.xOk, SpiralSeriesX(l, rho, l * 1e-6, &x)) << c.tangentAngle;
        EXPECT_EQ(c.yOk, SpiralSeriesY(l, rho, l * 1e-6, &y)) << c.tangentAngle;
    }
}

// ---- transition elements ----

TEST(SpiralElement, PointsMatchIntegrationToTheMillimetre) {
    // A start away from the origin, together with headings in two opposite quadrants, exposes sign
    // and offset mistakes that a start at zero could hide.
    const AcGePoint3d start(3250.5, -1875.25, 5);
    for (const Spiral& sp : kSpirals) {
        for (double turn : {1.0, -1.0}) {
            for (double alpha : {0.7, 4.0}) {
                for (double frac : {0.37, 0.81, 1.0}) {
                    double s = frac * sp.length;
                    std::string what = std::string(sp.what) + (turn > 0 ? " left" : " right") + " s=" +
                                       std::to_string(s) + " alpha=" + std::to_string(alpha);
                    // Turn is exactly 1 or -1 here, so it can serve as the reference's sigma
                    // unchanged.
                    AcGePoint3d expected = integrated(sp, start, alpha, turn, s);
                    AcGePoint3d out(0, 0, 5);
                    ASSERT_EQ(1, SpiralPointAtLength(start, sp.r1, alpha, sp.r2, sp.length, turn, s, &out)) << what;
                    expectPlan(expected, out, 1e-3, what);
                }
            }
        }
    }
}

TEST(SpiralElement, DrawingUnitsGiveTheSamePlaceToTheMillimetre) {
    // The stake-to-point operations pass centimetres.
    const AcGePoint3d start(325050, -187525, 0);
    for (const Spiral& sp : kSpirals) {
        // Scaling radii and length together keeps the shape and the turning angles, and a radius
        // of 0 stays 0, so straight ends remain straight. The tolerance of 0.1 below is then a
        // millimetre in centimetres.
        Spiral cm{sp.what, sp.r1 * 100, sp.r2 * 100, sp.length * 100};
        for (double turn : {1.0, -1.0}) {
            double s = 0.63 * cm.length;
            AcGePoint3d expected = integrated(cm, start, 2.2, turn, s);
            AcGePoint3d out;
            ASSERT_EQ(1, SpiralPointAtLength(start, cm.r1, 2.2, cm.r2, cm.length, turn, s, &out)) << sp.what;
            expectPlan(expected, out, 0.1, sp.what);
        }
    }
}

TEST(SpiralElement, DirectionsFollowTheCurvature) {
    for (const Spiral& sp : kSpirals) {
        for (double turn : {1.0, -1.0}) {
            for (double frac : {0.0, 0.25, 0.9, 1.0}) {
                double s = frac * sp.length, dir = -99;
                // SpiralAngleAtLength takes s before turn, the reverse of SpiralPointAtLength.
                // Both are plain numbers, so a swap would go unnoticed by the compiler.
                ASSERT_EQ(1, SpiralAngleAtLength(sp.r1, 1.2, sp.r2, sp.length, s, turn, &dir)) << sp.what;
                // The elements turn by at most 0.75 rad, so from 1.2 the heading stays between 0
                // and a full turn. No reduction takes place and the plain sum can be compared.
                EXPECT_NEAR(1.2 + turn * turned(sp, s), dir, 1e-9) << sp.what << " s=" << s;
            }
            double end = -99;
            ASSERT_EQ(1, SpiralEndAngle(sp.r1, 1.2, sp.r2, sp.length, turn, &end)) << sp.what;
            EXPECT_NEAR(1.2 + turn * turned(sp, sp.length), end, 1e-9) << sp.what;
        }
    }
}

TEST(SpiralElement, EndPointIsThePointAtFullLength) {
    const AcGePoint3d start(10, 20, 3);
    for (const Spiral& sp : kSpirals) {
        for (double turn : {1.0, -1.0}) {
            AcGePoint3d end(0, 0, 9), atL(0, 0, 9);
            ASSERT_EQ(1, SpiralEndPoint(start, sp.r1, 0.4, sp.r2, sp.length, turn, &end)) << sp.what;
            ASSERT_EQ(1, SpiralPointAtLength(start, sp.r1, 0.4, sp.r2, sp.length, turn, sp.length, &atL));
            // The end point is checked twice: against the general function to 1e-5, and below
            // against the integral to 1e-3, so an error shared by both functions would show as
            // well.
            EXPECT_NEAR(atL.x, end.x, 1e-5) << sp.what;
            EXPECT_NEAR(atL.y, end.y, 1e-5) << sp.what;
            EXPECT_EQ(9, end.z) << sp.what;  // only x and y are written
            expectPlan(integrated(sp, start, 0.4, turn, sp.length), end, 1e-3, sp.what);
        }
    }
}

TEST(SpiralElement, StartAndExitEndCarryTheirOwnZ) {
    const AcGePoint3d start(10, 20, 3);
    for (const Spiral& sp : kSpirals) {
        AcGePoint3d out(0, 0, 9);
        // At s = 0 the start is returned exactly, its z of 3 included, replacing the 9 already in
        // the output.
        ASSERT_EQ(1, SpiralPointAtLength(start, sp.r1, 0.4, sp.r2, sp.length, 1, 0, &out));
        expectPoint(start, out, 0, sp.what);
    }
    AcGePoint3d out(0, 0, 9);
    // At the full length of an element that runs out to a straight, z becomes 0 although the start
    // has 3. Half a metre earlier, at 49.5, the caller's z is not touched.
    ASSERT_EQ(1, SpiralPointAtLength(start, 200, 0.4, 0, 50, 1, 50, &out));
    EXPECT_EQ(0, out.z);
    out.z = 9;
    ASSERT_EQ(1, SpiralPointAtLength(start, 200, 0.4, 0, 50, 1, 49.5, &out));
    EXPECT_EQ(9, out.z);  // left as it was
}

TEST(SpiralElement, TurnZeroIsLeft) {
    AcGePoint3d left, zero;
    double dl = 0, dz = 0;
    SpiralPointAtLength(AcGePoint3d(0, 0, 0), 0, 0.3, 200, 50, 1, 30, &left);
    SpiralPointAtLength(AcGePoint3d(0, 0, 0), 0, 0.3, 200, 50, 0, 30, &zero);
    SpiralAngleAtLength(0, 0.3, 200, 50, 30, 1, &dl);
    SpiralAngleAtLength(0, 0.3, 200, 50, 30, 0, &dz);
    // Zero tolerance: turn 0 has to give the very same numbers as turn 1, not merely close ones.
    expectPoint(left, zero, 0);
    EXPECT_EQ(dl, dz);
}

TEST(SpiralElement, EntryEndTurnsByLengthOverTwoRadii) {
    double end = 0;
    // 50 / (2 * 200) = 0.125 rad, added to the start heading of 1.0 for a left turn and subtracted
    // for a right one.
    ASSERT_EQ(1, SpiralEndAngle(0, 1.0, 200, 50, 1, &end));
    EXPECT_NEAR(1.125, end, 1e-12);
    ASSERT_EQ(1, SpiralEndAngle(0, 1.0, 200, 50, -1, &end));
    EXPECT_NEAR(0.875, end, 1e-12);
}

TEST(SpiralElement, DirectionsOfTwoPiOrMoreAreReducedKeepingSign) {
    struct Case { double alpha, s, turn, expected; };
    // Only a magnitude of a full turn or more is reduced, and the sign is kept: -7 becomes about
    // -0.717, while -6 stays -6 and is not turned into 0.283. Exactly one full turn gives 0, and
    // 6.2 + 0.125 = 6.325 wraps to about 0.042.
    const Case cases[] = {
        {-7.0, 0, 1, -7.0 + kTwoPi},
        {-6.0, 0, 1, -6.0},
        {6.2, 50, 1, 6.2 + 0.125 - kTwoPi},
        {kTwoPi, 0, 1, 0},
        {-6.2, 50, -1, -6.2 - 0.125 + kTwoPi},
        {6.2, 50, -1, 6.2 - 0.125},
    };
    for (const Case& c : cases) {
        double dir = 99;
        ASSERT_EQ(1, SpiralAngleAtLength(0, c.alpha, 200, 50, c.s, c.turn, &dir));
        EXPECT_NEAR(c.expected, dir, 1e-12) << c.alpha;
        // The expected value is the end direction only for cases at the full 50 m; those at s = 0
        // leave out the 0.125 rad turned along the element.
        if (c.s == 50) {
            double end = 99;
            ASSERT_EQ(1, SpiralEndAngle(0, c.alpha, 200, 50, c.turn, &end));
            EXPECT_NEAR(c.expected, end, 1e-12) << c.alpha;
        }
    }
}

TEST(SpiralElement, EqualOrInfiniteRadiiGiveNoAnswer) {
    struct Case { const char* what; double r1, r2, length; };
    const Case cases[] = {
        {"both infinite", 0, 0, 50},
        {"equal radii", 300, 300, 50},
    };
    const AcGePoint3d start(1, 2, 3);
    for (const Case& c : cases) {
        // Equal curvature at both ends leaves nothing to change along the element, so it is not a
        // spiral. All four functions must return 0 and leave their outputs at the sentinels.
        AcGePoint3d p = kUnset, e = kUnset;
        double dir = -5, end = -5;
        EXPECT_EQ(0, SpiralPointAtLength(start, c.r1, 0.5, c.r2, c.length, 1, 10, &p)) << c.what;
        EXPECT_EQ(0, SpiralEndPoint(start, c.r1, 0.5, c.r2, c.length, 1, &e)) << c.what;
        EXPECT_EQ(0, SpiralAngleAtLength(c.r1, 0.5, c.r2, c.length, 10, 1, &dir)) << c.what;
        EXPECT_EQ(0, SpiralEndAngle(c.r1, 0.5, c.r2, c.length, 1, &end)) << c.what;
        expectPoint(kUnset, p, 0, c.what);
        expectPoint(kUnset, e, 0, c.what);
        EXPECT_EQ(-5, dir) << c.what;
        EXPECT_EQ(-5, end) << c.what;
    }
}

TEST(SpiralElement, ElementOfNoLengthGivesNoPointOrDirection) {
    AcGePoint3d p = kUnset;
    double dir = -5;
    // With length 0 the rate at which curvature changes has no value. The refusal is checked from
    // a straight to radius 200 and, in the last point call, between radii 400 and 200.
    EXPECT_EQ(0, SpiralPointAtLength(AcGePoint3d(1, 2, 3), 0, 0.5, 200, 0, 1, 10, &p));
    EXPECT_EQ(0, SpiralAngleAtLength(0, 0.5, 200, 0, 10, 1, &dir));
    EXPECT_EQ(0, SpiralEndAngle(0, 0.5, 200, 0, 1, &dir));
    EXPECT_EQ(0, SpiralPointAtLength(AcGePoint3d(1, 2, 3), 400, 0.5, 200, 0, 1, 10, &p));
    expectPoint(kUnset, p, 0);
    EXPECT_EQ(-5, dir);
}

TEST(SpiralLengthFromA, FollowsRadiusTimesLength) {
    struct Case { double r1, r2, a; int ok; double expected; };
    // With one straight end the length is a * a / radius, 10000 / 200 = 50. Between two radii the
    // curvature difference takes over: 100000 * (1/500 - 1/1000) = 100, the same in either order.
    // Two straight ends return 0 and leave the output at -5.
    const Case cases[] = {
        {0, 200, 100, 1, 50},
        {200, 0, 100, 1, 50},
        {1000, 500, std::sqrt(100000.0), 1, 100},
        {500, 1000, std::sqrt(100000.0), 1, 100},
        {0, 0, 100, 0, -5},
    };
    for (const Case& c : cases) {
        double out = -5;
        EXPECT_EQ(c.ok, SpiralLengthFromA(c.r1, c.r2, c.a, &out));
        EXPECT_NEAR(c.expected, out, 1e-9);
    }
}

// ---- the foot of a point on a transition element ----

TEST(ProjectPointOnSpiral, FindsTheFootOfAPointBesideTheElement) {
    struct Case { Spiral sp; double turn, s0, offset; };  // offset > 0 to the left of travel
    // The positions include 0.9 m from the start and 0.6 m before the end of an 80 m element, so
    // the search is tried close to both ends as well as inside.
    const Case cases[] = {
        {{"entry", 0, 200, 50}, 1, 37.3, 5},
        {{"entry", 0, 450, 200}, -1, 151.77, 12},
        {{"exit", 200, 0, 50}, -1, 12.61, -3},
        {{"tightening", 1000, 500, 100}, 1, 63.05, -8},
        {{"easing", 400, 1200, 80}, -1, 0.9, 2},
        {{"easing", 400, 1200, 80}, 1, 79.4, 30},
    };
    const AcGePoint3d start(500, -300, 0);
    for (const Case& c : cases) {
        const Spiral& sp = c.sp;
        AcGePoint3d on;
        double dir0;
        ASSERT_EQ(1, SpiralPointAtLength(start, sp.r1, 0.9, sp.r2, sp.length, c.turn, c.s0, &on));
        ASSERT_EQ(1, SpiralAngleAtLength(sp.r1, 0.9, sp.r2, sp.length, c.s0, c.turn, &dir0));
        // Moves sideways along the left normal (-sin, cos) of the heading at s0, so the foot is at
        // s0 by construction. This needs offsets well below the radius of curvature, as they are
        // here.
        AcGePoint3d p(on.x - c.offset * std::sin(dir0), on.y + c.offset * std::cos(dir0), 0);

        double length = -5, dir = -5;
        AcGePoint3d foot = kUnset;
        ASSERT_EQ(1, ProjectPointOnSpiral(start, sp.r1, 0.9, sp.r2, sp.length, c.turn, p, &length, &dir, &foot))
            << sp.what;
        EXPECT_NEAR(c.s0, length, 1e-5) << sp.what;
        // The tighter limit fits the length tolerance: being off by 1e-5 along a radius of at
        // least 200 changes the heading by no more than 5e-8 rad.
        EXPECT_NEAR(dir0, dir, 1e-7) << sp.what;
        expectPoint(AcGePoint3d(on.x, on.y, 0), foot, 1e-5, sp.what);
    }
}

TEST(ProjectPointOnSpiral, MissesFeetOutsideTheWholeSteps) {
    struct Case { const char* what; double length, s0; };
    const Case cases[] = {
        {"element shorter than a step", 0.2, 0.1},
        {"foot beyond the last whole step", 10.2, 10.1},
    };
    const AcGePoint3d start(0, 0, 0);
    for (const Case& c : cases) {
        AcGePoint3d on;
        double dir0;
        ASSERT_EQ(1, SpiralPointAtLength(start, 0, 0.0, 200, c.length, 1, c.s0, &on));
        ASSERT_EQ(1, SpiralAngleAtLength(0, 0.0, 200, c.length, c.s0, 1, &dir0));
        AcGePoint3d p(on.x - std::sin(dir0), on.y + std::cos(dir0), 0);
        double length = -5, dir = -5;
        AcGePoint3d foot = kUnset;
        // A foot that is not found still returns 1. The miss is reported by a length of -1, with
        // direction and foot left unwritten, so a caller has to test the length as well as the
        // result.
        ASSERT_EQ(1, ProjectPointOnSpiral(start, 0, 0.0, 200, c.length, 1, p, &length, &dir, &foot)) << c.what;
        EXPECT_EQ(-1.0, length) << c.what;
        EXPECT_EQ(-5, dir) << c.what;
        expectPoint(kUnset, foot, 0, c.what);
    }
}

TEST(ProjectPointOnSpiral, EqualRadiiGiveNoAnswer) {
    double length = -5, dir = -5;
    AcGePoint3d foot = kUnset;
    // An element that is no spiral returns 0 and leaves the length at -5, which keeps it distinct
    // from a missed foot.
    EXPECT_EQ(0, ProjectPointOnSpiral(AcGePoint3d(0, 0, 0), 300, 0, 300, 50, 1, AcGePoint3d(10, 5, 0), &length, &dir,
                                      &foot));
    EXPECT_EQ(-5, length);
}

}  // namespace
