// Deck-edge points on skew lines: both edges and half widths of each cross-section kind on a
// straight, lines that miss the edge, and the nearer of two crossings on a curve, where the edge is
// the chord polyline through offset samples every 2 m.
#include "route/skew_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/plane_geometry.h"
#include "project/drawing_coordinate_systems.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

const AcGePoint3d kUnset(-777, -777, -777);

std::string GeneralSql(const char* transectType, double left, double right, double divider) {
    char sql[256];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO [一般信息表] ([TransectType], [LeftBridgeWidth], [RightBridgeWidth], [BridgeWidth], "
                  "[DividerWidth]) VALUES ('%s', %.3f, %.3f, %.3f, %.3f);\n",
                  transectType, left, right, left + right + divider, divider);
    return sql;
}

// A straight of the given length from the origin along the drawing's x axis: survey azimuth equal
// to the frame's rotation.
std::string StraightSql(double length) {
    char sql[256];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, %.3f, %.12f, %.12f, 0, 0, 0, %.3f);\n",
                  length, kHalfPi, kHalfPi, length);
    return sql;
}

class SkewEdgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DrawingCoordinateSystems = {};
        g_DrawingCoordinateSystems.GCSA = kHalfPi;
    }
};

TEST_F(SkewEdgeTest, OnAStraight) {
    const double quarter = kHalfPi, diagonal = kHalfPi / 2;
    struct Case {
        const char* what;
        std::string general;
        double length, stake, angle;
        int result;
        AcGePoint3d point;
    } cases[] = {
        {"left edge, square", GeneralSql("整体式", 6, 6, 0), 100, 50, quarter, 1, {5000, 600, 0}},
        {"right edge, square", GeneralSql("整体式", 6, 6, 0), 100, 50, -quarter, 1, {5000, -600, 0}},
        {"halves share the divider", GeneralSql("分离式(左右半桥相同)", 6, 6, 2), 100, 50, quarter, 1, {5000, 700, 0}},
        {"different halves", GeneralSql("分离式(左右半桥不同)", 5, 7, 2), 100, 50, -quarter, 1, {5000, -800, 0}},
        {"skewed forward to the left", GeneralSql("整体式", 6, 6, 0), 100, 50, diagonal, 1, {5600, 600, 0}},
        {"skewed backward to the right", GeneralSql("整体式", 6, 6, 0), 100, 50, -3 * diagonal, 1, {4400, -600, 0}},
        {"between two samples", GeneralSql("整体式", 6, 6, 0), 100, 51.3, quarter, 1, {5130, 600, 0}},
        {"along the edge: parallel", GeneralSql("整体式", 6, 6, 0), 100, 50, 0.0, 0, kUnset},
        // The edges end at the last sample, 100 m, when the chain runs on to 101 m.
        {"past the last sample", GeneralSql("整体式", 6, 6, 0), 101, 100.5, quarter, 0, kUnset},
        {"at the chain's end", GeneralSql("整体式", 6, 6, 0), 100, 100, quarter, 1, {10000, 600, 0}},
        {"off the route", GeneralSql("整体式", 6, 6, 0), 100, 120, quarter, 0, kUnset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.general + StraightSql(c.length));
        AcGePoint3d got = kUnset;
        EXPECT_EQ(c.result, DeckEdgePointAtStake(project.db(), c.stake, c.angle, &got));
        EXPECT_NEAR(c.point.x, got.x, 1e-6);
        EXPECT_NEAR(c.point.y, got.y, 1e-6);
    }
}

TEST_F(SkewEdgeTest, TablesThatCannotServe) {
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"no alignment table", "DROP TABLE [平曲线资料表];" + GeneralSql("整体式", 6, 6, 0)},
        {"no general information", "DROP TABLE [一般信息表];" + StraightSql(100)},
        {"no general row", StraightSql(100)},
        {"a NULL width",
         "INSERT INTO [一般信息表] ([TransectType], [LeftBridgeWidth], [RightBridgeWidth], [BridgeWidth], "
         "[DividerWidth]) VALUES ('整体式', NULL, 6, 12, 0);" +
             StraightSql(100)},
        {"no alignment rows", GeneralSql("整体式", 6, 6, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        AcGePoint3d got = kUnset;
        EXPECT_EQ(0, DeckEdgePointAtStake(project.db(), 50, kHalfPi, &got));
        EXPECT_EQ(kUnset, got);
    }
}

// A left-turning circle of radius 1000 m from the origin, heading up the plan: its centre is at
// (-1000 m, 0). A line turned 0.2 rad left of the tangent enters the inner (left) edge circle of
// radius 994 m twice, both ahead; the nearer crossing lies on the edge chord between two samples.
TEST_F(SkewEdgeTest, OnACurveTheNearerCrossing) {
    const double r = 1000.0, inner = 994.0, length = 600.0, stake = 100.0, skew = 0.2;
    const double endAngle = length / r;
    char row[320];
    // Plan (x, y) is survey (Y, X) in this frame.
    std::snprintf(row, sizeof row,
                  "INSERT INTO [平曲线资料表] VALUES (0, '圆曲线', '左偏', %.3f, %.3f, 0, %.3f, 0, %.15f, 0, 0, "
                  "%.10f, %.10f);\n",
                  r, r, length, -endAngle, r * std::sin(endAngle), -r + r * std::cos(endAngle));
    TestProject project(GeneralSql("整体式", 6, 6, 0) + row);

    // All in drawing units about the centre.
    const double cx = -r * 100, R = r * 100, Ri = inner * 100;
    auto onCircle = [&](double radius, double l) {
        double t = l / r;
        return AcGePoint3d(cx + radius * std::cos(t), radius * std::sin(t), 0);
    };
    AcGePoint3d p = onCircle(R, stake);
    double dir = kHalfPi + stake / r + skew;
    // Where the line meets the inner circle first, then the chord between the samples around it.
    double ux = std::cos(dir), uy = std::sin(dir);
    double fx = p.x - cx, fy = p.y;
    double b = fx * ux + fy * uy, cc = fx * fx + fy * fy - Ri * Ri;
    double t1 = -b - std::sqrt(b * b - cc);
    AcGePoint3d nearCircle(p.x + t1 * ux, p.y + t1 * uy, 0);
    double along = std::atan2(nearCircle.y, nearCircle.x - cx) * r;  // metres along the route
    double k = std::floor(along / 2.0) * 2.0;
    AcGePoint3d e0 = onCircle(Ri, k), e1 = onCircle(Ri, k + 2.0);
    double ex = e1.x - e0.x, ey = e1.y - e0.y;
    double s = ((e0.x - p.x) * ey - (e0.y - p.y) * ex) / (ux * ey - uy * ex);
    AcGePoint3d want(p.x + s * ux, p.y + s * uy, 0);

    AcGePoint3d got = kUnset;
    ASSERT_EQ(1, DeckEdgePointAtStake(project.db(), stake, skew, &got));
    EXPECT_NEAR(want.x, got.x, 0.001);
    EXPECT_NEAR(want.y, got.y, 0.001);
    // And it is the nearer one: some 33 m ahead, not 365 m.
    EXPECT_LT(Distance2d(p, got), 5000.0);
}

}  // namespace
