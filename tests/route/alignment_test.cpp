// The horizontal alignment read from a project: stake to point and direction, point to stake, type
// and radius at a stake, on every element type and at the element boundaries, the failures of the
// table, and the rows kept while a command runs.
//
// Expected points come from a route built here independently: each element's heading runs with a
// curvature that is constant (straight, circle) or linear in the distance (clothoid), and its points
// are the integral of that heading by Simpson's rule. The table rows are written from the same model.
#include "route/alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "draw/plane_geometry.h"
#include "project/drawing_coordinate_systems.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

// ---- the independent route model, in survey coordinates ----

struct ModelElement {
    const char* type;    // code page 936, as stored
    const char* direct;  // "左偏" or "右偏"
    double r1, r2, length;
};

struct SurveyState {
    double x, y, azimuth;  // survey X, Y and azimuth (from X towards Y)
};

double Curvature(double r) { return r == 0 ? 0 : 1 / r; }

// Azimuth turned over l metres: a right turn runs from X towards Y, so it adds.
double Turned(const ModelElement& e, double l) {
    double sigma = std::string(e.direct) == "右偏" ? 1.0 : -1.0;
    double k1 = Curvature(e.r1), k2 = Curvature(e.r2);
    return sigma * (k1 * l + (k2 - k1) * l * l / (2 * e.length));
}

SurveyState Advance(const ModelElement& e, SurveyState from, double l) {
    const int n = 2000;
    double h = l / n, sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
        double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        double az = from.azimuth + Turned(e, i * h);
        sx += w * std::cos(az);
        sy += w * std::sin(az);
    }
    return {from.x + sx * h / 3, from.y + sy * h / 3, from.azimuth + Turned(e, l)};
}

double AValue(const ModelElement& e) {
    double dk = std::abs(Curvature(e.r2) - Curvature(e.r1));
    return dk == 0 ? 0 : std::sqrt(e.length / dk);
}

// Every type, both turns, spirals entering and leaving straights and running between two radii.
const ModelElement kRoute[] = {
    {"直线", "右偏", 0, 0, 100},           // 1000
    {"缓和曲线", "右偏", 0, 200, 50},      // 1100
    {"圆曲线", "右偏", 200, 200, 100},     // 1150
    {"缓和曲线", "右偏", 200, 0, 50},      // 1250
    {"直线", "左偏", 0, 0, 80},            // 1300
    {"缓和曲线", "左偏", 0, 300, 60},      // 1380
    {"圆曲线", "左偏", 300, 300, 60},      // 1440
    {"缓和曲线", "左偏", 300, 150, 40},    // 1500
    {"圆曲线", "左偏", 150, 150, 30},      // 1540
    {"缓和曲线", "左偏", 150, 300, 40},    // 1570
    {"圆曲线", "左偏", 300, 300, 30},      // 1610
    {"缓和曲线", "左偏", 300, 0, 60},      // 1640
    {"直线", "右偏", 0, 0, 50},            // 1700 .. 1750
};
constexpr double kFirstStake = 1000.0;
constexpr double kChainEnd = 1750.0;
const SurveyState kStart{3456000.0, 512000.0, 0.3};

struct ModelPoint {
    SurveyState at;
    bool onRoute;
};

// The route at a stake (half-open elements; the end of the chain belongs to the last one).
ModelPoint ModelAt(double stake) {
    SurveyState s = kStart;
    double begin = kFirstStake;
    for (std::size_t i = 0; i < std::size(kRoute); ++i) {
        const ModelElement& e = kRoute[i];
        bool last = i + 1 == std::size(kRoute);
        if (stake >= begin && (stake < begin + e.length || (last && stake == begin + e.length)))
            return {Advance(e, s, stake - begin), true};
        s = Advance(e, s, e.length);
        begin += e.length;
    }
    return {s, false};
}

std::string RouteSql() {
    std::string sql;
    SurveyState s = kStart;
    double begin = kFirstStake;
    for (const ModelElement& e : kRoute) {
        SurveyState end = Advance(e, s, e.length);
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO [平曲线资料表] VALUES (%.6f, '%s', '%s', %.6f, %.6f, %.12f, %.6f, %.15f, %.15f, "
                      "%.10f, %.10f, %.10f, %.10f);\n",
                      begin, e.type, e.direct, e.r1, e.r2, AValue(e), e.length, s.azimuth, end.azimuth, s.x, s.y,
                      end.x, end.y);
        sql += row;
        s = end;
        begin += e.length;
    }
    return sql;
}

// A plan frame turned well away from the survey axes, with the route's start at the origin.
constexpr double kFrameAngle = 1.2;

void SetPlanFrame() {
    g_DrawingCoordinateSystems = {};
    g_DrawingCoordinateSystems.GCSA = kFrameAngle;
    g_DrawingCoordinateSystems.GCSX = -(kStart.x * std::cos(kFrameAngle) + kStart.y * std::sin(kFrameAngle));
    g_DrawingCoordinateSystems.GCSY = -(kStart.x * std::sin(kFrameAngle) - kStart.y * std::cos(kFrameAngle));
}

AcGePoint3d PlanOf(const SurveyState& s) {
    const auto& cs = g_DrawingCoordinateSystems;
    return {100 * (cs.GCSX + s.x * std::cos(cs.GCSA) + s.y * std::sin(cs.GCSA)),
            100 * (cs.GCSY + s.x * std::sin(cs.GCSA) - s.y * std::cos(cs.GCSA)), 0};
}

double DirectionOf(const SurveyState& s) { return g_DrawingCoordinateSystems.GCSA - s.azimuth; }

const AcGePoint3d kUnsetPoint(-777, -777, -777);
constexpr double kUnsetValue = -777;
// A tenth of a millimetre, in drawing units.
constexpr double kPointTol = 0.01;

class AlignmentTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlanFrame(); }
    TestProject project{RouteSql()};
};

// Stakes in the middle and at the ends of elements of every type, the end of the chain, and off it.
const double kStakes[] = {1000.0, 1050.0, 1099.999, 1100.0, 1125.0, 1150.0, 1200.0,  1250.0, 1275.0,
                          1299.99, 1300.0, 1340.0,  1410.0, 1440.0, 1470.0, 1500.0, 1520.0,  1555.0,
                          1570.0,  1590.0, 1625.0,  1640.0, 1680.0, 1700.0, 1749.9, kChainEnd, 999.999,
                          1750.001};

TEST_F(AlignmentTest, StakeToPointFollowsEveryElement) {
    for (double stake : kStakes) {
        SCOPED_TRACE(stake);
        ModelPoint model = ModelAt(stake);
        AcGePoint3d got = kUnsetPoint;
        ASSERT_EQ(1, StakeToPoint(project.db(), stake, &got));
        AcGePoint3d want = model.onRoute ? PlanOf(model.at) : kUnsetPoint;
        EXPECT_NEAR(want.x, got.x, kPointTol);
        EXPECT_NEAR(want.y, got.y, kPointTol);
    }
}

TEST_F(AlignmentTest, StakeToAzimuthFollowsEveryElement) {
    for (double stake : kStakes) {
        SCOPED_TRACE(stake);
        ModelPoint model = ModelAt(stake);
        double got = kUnsetValue;
        ASSERT_EQ(1, StakeToAzimuth(project.db(), stake, &got));
        EXPECT_NEAR(model.onRoute ? DirectionOf(model.at) : kUnsetValue, got, 1e-9);
    }
}

TEST_F(AlignmentTest, BatchFormsGiveTheSingleAnswers) {
    std::vector<AcGePoint3d> points(std::size(kStakes), kUnsetPoint);
    std::vector<double> angles(std::size(kStakes), kUnsetValue);
    ASSERT_EQ(1, StakeToPoints(project.db(), static_cast<int>(std::size(kStakes)), kStakes, points.data()));
    ASSERT_EQ(1, StakesToAzimuths(project.db(), static_cast<int>(std::size(kStakes)), kStakes, angles.data()));
    for (std::size_t i = 0; i < std::size(kStakes); ++i) {
        AcGePoint3d one = kUnsetPoint;
        double angle = kUnsetValue;
        StakeToPoint(project.db(), kStakes[i], &one);
        StakeToAzimuth(project.db(), kStakes[i], &angle);
        EXPECT_EQ(one.x, points[i].x) << kStakes[i];
        EXPECT_EQ(one.y, points[i].y) << kStakes[i];
        EXPECT_EQ(angle, angles[i]) << kStakes[i];
    }
}

// A point beside the route, on either side, goes back to the stake it was set out from.
TEST_F(AlignmentTest, PointToStakeFindsTheFootOnEveryElement) {
    const double stakes[] = {1000.5, 1050.0, 1110.0, 1149.0, 1200.0, 1262.0, 1340.0, 1400.0,
                             1470.0, 1520.0, 1555.0, 1590.0, 1625.0, 1670.0, 1725.0};
    for (double stake : stakes) {
        for (double offset : {-5.0, 5.0}) {
            SCOPED_TRACE(::testing::Message() << stake << " offset " << offset);
            SurveyState on = ModelAt(stake).at;
            AcGePoint3d foot = PlanOf(on);
            double normal = DirectionOf(on) + 1.5707963267948966;
            AcGePoint3d beside(foot.x + 100 * offset * std::cos(normal), foot.y + 100 * offset * std::sin(normal), 0);
            double gotStake = kUnsetValue;
            AcGePoint3d gotFoot = kUnsetPoint;
            ASSERT_EQ(1, PointToStake(project.db(), beside, &gotStake, &gotFoot));
            EXPECT_NEAR(stake, gotStake, 1e-4);
            EXPECT_NEAR(foot.x, gotFoot.x, kPointTol);
            EXPECT_NEAR(foot.y, gotFoot.y, kPointTol);
            EXPECT_EQ(0.0, gotFoot.z);
        }
    }
}

TEST_F(AlignmentTest, CurveTypeAtStakeTakesTheRowThatStartsAtABoundary) {
    struct Case {
        double stake;
        const char* type;  // nullptr: nothing written
    } cases[] = {
        {1000.0, "直线"},      {1099.999, "直线"},  {1100.0, "缓和曲线"}, {1150.0, "圆曲线"},
        {1249.0, "圆曲线"},    {1250.0, "缓和曲线"}, {1300.0, "直线"},     {kChainEnd, "直线"},
        {999.999, nullptr},    {1750.001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        char* type = nullptr;
        ASSERT_EQ(1, CurveTypeAtStake(project.db(), c.stake, &type));
        if (c.type) {
            ASSERT_NE(nullptr, type);
            EXPECT_STREQ(c.type, type);
        } else {
            EXPECT_EQ(nullptr, type);
        }
        std::free(type);
    }
}

// Radii from the curvature, which runs linearly along a transition element.
TEST_F(AlignmentTest, CurveRadiusAtStakeOnEveryElement) {
    auto along = [](double k1, double k2, double l, double len) { return 1 / (k1 + (k2 - k1) * l / len); };
    struct Case {
        double stake;
        double radius;
    } cases[] = {
        {1050.0, 0.0},                                   // straight
        {1125.0, along(0, 1.0 / 200, 25, 50)},           // entering a circle
        {1200.0, 200.0},                                 // circle
        {1260.0, along(1.0 / 200, 0, 10, 50)},           // leaving a circle
        {1520.0, along(1.0 / 300, 1.0 / 150, 20, 40)},   // tightening between two circles
        {1580.0, along(1.0 / 150, 1.0 / 300, 10, 40)},   // opening between two circles
        {1100.0, 0.0},                                   // where a spiral leaves the straight
        {kChainEnd, kUnsetValue},                        // half-open: past the last element
        {999.0, kUnsetValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        double radius = kUnsetValue;
        ASSERT_EQ(1, CurveRadiusAtStake(project.db(), c.stake, &radius));
        EXPECT_NEAR(c.radius, radius, 1e-6);
    }
}

// ---- a corner of two straights: the tie rules and feet beyond an element's end ----

class CornerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DrawingCoordinateSystems = {};
        g_DrawingCoordinateSystems.GCSA = kHalfPi;  // survey X up the plan, Y to the right
    }
    // Along survey X from (0, 0), then a right-angle turn to run along survey Y.
    TestProject project{
        "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 100, 0, 0, 0, 0, 100, 0);\n"
        "INSERT INTO [平曲线资料表] VALUES (100, '直线', '右偏', 0, 0, 0, 100, 1.570796326795, 1.570796326795, "
        "100, 0, 100, 100);\n"};
};

TEST_F(CornerTest, AtTheCornerTheLaterElementGivesTheDirection) {
    double angle = kUnsetValue;
    ASSERT_EQ(1, StakeToAzimuth(project.db(), 100.0, &angle));
    EXPECT_NEAR(0.0, angle, 1e-12);
    AcGePoint3d p = kUnsetPoint;
    ASSERT_EQ(1, StakeToPoint(project.db(), 100.0, &p));
    EXPECT_NEAR(0.0, p.x, kPointTol);
    EXPECT_NEAR(10000.0, p.y, kPointTol);
}

TEST_F(CornerTest, PointToStakeSkipsFeetBeyondAnElementsEnds) {
    struct Case {
        const char* what;
        AcGePoint3d point;  // drawing units
        double stake;       // kUnsetValue: no foot anywhere
    } cases[] = {
        {"beside the first straight", {-300, 4000, 0}, 40.0},
        {"past the first straight's end, beside the second", {5000, 10500, 0}, 150.0},
        {"outside the corner, beyond both", {-1000, 11000, 0}, kUnsetValue},
        {"on the corner", {0, 10000, 0}, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double stake = kUnsetValue;
        AcGePoint3d foot = kUnsetPoint;
        ASSERT_EQ(1, PointToStake(project.db(), c.point, &stake, &foot));
        EXPECT_NEAR(c.stake, stake, 1e-6);
    }
}

// ---- a table that cannot serve ----

TEST(AlignmentTableTest, MissingEmptyOrIncompleteTables) {
    g_DrawingCoordinateSystems = {};
    struct Case {
        const char* what;
        std::string sql;
        int result;
    } cases[] = {
        {"no table", "DROP TABLE [平曲线资料表];", 0},
        {"no rows", "", 1},
        {"a NULL stake", "INSERT INTO [平曲线资料表] VALUES (NULL, '直线', '右偏', 0, 0, 0, 100, 0, 0, 0, 0, 100, 0);", 0},
        {"a text where a length belongs",
         "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 'long', 0, 0, 0, 0, 100, 0);", 0},
        {"no such column",
         "ALTER TABLE [平曲线资料表] DROP COLUMN [A_Value];\n"
         "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 100, 0, 0, 0, 0, 100, 0);",
         0},
        {"an element type of no meaning", "INSERT INTO [平曲线资料表] VALUES (0, '回头曲线', '右偏', 0, 0, 0, 100, 0, 0, 0, 0, 100, 0);", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        AcGePoint3d point = kUnsetPoint, foot = kUnsetPoint;
        double angle = kUnsetValue, stake = kUnsetValue, radius = kUnsetValue;
        char* type = nullptr;
        EXPECT_EQ(c.result, StakeToPoint(project.db(), 10.0, &point));
        EXPECT_EQ(c.result, StakeToAzimuth(project.db(), 10.0, &angle));
        EXPECT_EQ(c.result, PointToStake(project.db(), AcGePoint3d(10, 500, 0), &stake, &foot));
        EXPECT_EQ(c.result, CurveRadiusAtStake(project.db(), 10.0, &radius));
        EXPECT_EQ(c.result, CurveTypeAtStake(project.db(), 110.0, &type));
        // Nothing is written, whatever the result.
        EXPECT_EQ(kUnsetPoint, point);
        EXPECT_EQ(kUnsetValue, angle);
        EXPECT_EQ(kUnsetValue, stake);
        EXPECT_EQ(kUnsetPoint, foot);
        EXPECT_EQ(kUnsetValue, radius);
        EXPECT_EQ(nullptr, type);
    }
    AcGePoint3d point = kUnsetPoint;
    EXPECT_EQ(0, StakeToPoint(nullptr, 10.0, &point));
}

// A circle must turn one way or the other to have points; its radius needs no turn.
TEST(AlignmentTableTest, ACircleOfNoTurnHasARadiusButNoPoints) {
    g_DrawingCoordinateSystems = {};
    TestProject project("INSERT INTO [平曲线资料表] VALUES (0, '圆曲线', NULL, 100, 100, 0, 50, 0, 0.5, 0, 0, 48, 12);");
    AcGePoint3d point = kUnsetPoint, foot = kUnsetPoint;
    double angle = kUnsetValue, stake = kUnsetValue, radius = kUnsetValue;
    EXPECT_EQ(1, StakeToPoint(project.db(), 10.0, &point));
    EXPECT_EQ(1, StakeToAzimuth(project.db(), 10.0, &angle));
    EXPECT_EQ(1, PointToStake(project.db(), AcGePoint3d(1000, 500, 0), &stake, &foot));
    EXPECT_EQ(1, CurveRadiusAtStake(project.db(), 10.0, &radius));
    EXPECT_EQ(kUnsetPoint, point);
    EXPECT_EQ(kUnsetValue, angle);
    EXPECT_EQ(kUnsetValue, stake);
    EXPECT_EQ(100.0, radius);
}

// ---- rows kept for a command ----

// The rows as one chain: the model route of every element kind joins; a coordinate, a length or a
// direction typed wrong is refused naming its row, and where one field explains the break the value
// given, applied, joins the chain again.
TEST_F(AlignmentTest, RowsThatDoNotJoinAreRefusedWithTheValueThatJoinsThem) {
    std::vector<RouteElement> rows;
    ASSERT_TRUE(ReadRouteRows(project.db(), &rows));
    EXPECT_FALSE(AlignmentJoinRefusal(rows));
    const struct {
        const char* what;
        std::size_t row;
        double RouteElement::*field;
        double value;
        std::vector<std::string> said;  // each in the refusal
        // The field and the value the advice names, applied to the row; none: no value is given.
        double RouteElement::*advised = nullptr;
    } cases[] = {
        {"the first row's start typed without its leading digits", 0, &RouteElement::StartPointX, 56000,
         {"数据错误：第1行（起点桩号1000）：[平曲线资料表]的StartPointX为56000，按其StartPointAngle、CurveLength自起点推得终点",
          "请将第1行（起点桩号1000）的StartPointX改为3456000。"},
         &RouteElement::StartPointX},
        {"a spiral's start off its neighbours", 1, &RouteElement::StartPointY, 5120,
         {"第2行（起点桩号1100）：[平曲线资料表]的StartPointY为5120", "StartPointY改为"}, &RouteElement::StartPointY},
        {"a circle's end point", 2, &RouteElement::EndPointX, 0, {"第3行（起点桩号1150）：[平曲线资料表]的EndPointX为0", "EndPointX改为"},
         &RouteElement::EndPointX},
        {"the last row's end point", 12, &RouteElement::EndPointY, 1, {"第13行（起点桩号1700）：[平曲线资料表]的EndPointY为1"},
         &RouteElement::EndPointY},
        {"a length that leaves a gap of stakes", 4, &RouteElement::CurveLength, 70,
         {"第5行（起点桩号1300）：[平曲线资料表]的CurveLength为70，而第6行（起点桩号1380）起于其后80",
          "请将第5行（起点桩号1300）的CurveLength改为80。"},
         &RouteElement::CurveLength},
        {"a row's start stake typed wrong between its neighbours", 5, &RouteElement::StartPointStake, 0,
         {"第6行（起点桩号0）：[平曲线资料表]的StartPointStake为0，而第5行（起点桩号1300）的起点桩号加其长度CurveLength 80为1380",
          "请将第6行（起点桩号0）的StartPointStake改为1380。"},
         &RouteElement::StartPointStake},
        {"the last row's start stake", 12, &RouteElement::StartPointStake, 17000,
         {"请将第13行（起点桩号17000）的StartPointStake改为1700。"}, &RouteElement::StartPointStake},
        {"the first row's start stake", 0, &RouteElement::StartPointStake, 100,
         {"第1行（起点桩号100）：[平曲线资料表]的StartPointStake为100，其长度CurveLength 100达200，而第2行（起点桩号1100）起于1100",
          "请将第1行（起点桩号100）的StartPointStake改为1000。"},
         &RouteElement::StartPointStake},
        {"a transition's start radius off the straight before it", 1, &RouteElement::StartPointRadii, 0.01,
         {"第2行（起点桩号1100）：[平曲线资料表]的StartPointRadii为0.01，而第1行（起点桩号1000）的EndPointRadii为0",
          "请将第2行（起点桩号1100）的StartPointRadii改为0。"},
         &RouteElement::StartPointRadii},
        {"a transition's end radius off the circle after it", 1, &RouteElement::EndPointRadii, 20,
         {"第2行（起点桩号1100）：[平曲线资料表]的EndPointRadii为20，而第3行（起点桩号1150）的StartPointRadii为200",
          "请将第2行（起点桩号1100）的EndPointRadii改为200。"},
         &RouteElement::EndPointRadii},
        {"a circle's start radius of 0: the transition's", 2, &RouteElement::StartPointRadii, 0,
         {"[平曲线资料表]的StartPointRadii为0，圆曲线的半径须大于0", "请将第3行（起点桩号1150）的StartPointRadii改为200。"},
         &RouteElement::StartPointRadii},
        {"a circle's start radius not its own", 2, &RouteElement::StartPointRadii, 250,
         {"请将第3行（起点桩号1150）的StartPointRadii改为200。"}, &RouteElement::StartPointRadii},
        {"the last but one row's length of 0", 11, &RouteElement::CurveLength, 0,
         {"请将第12行（起点桩号1640）的CurveLength改为60。"}, &RouteElement::CurveLength},
        {"the first row's length", 0, &RouteElement::CurveLength, 90, {"请将第1行（起点桩号1000）的CurveLength改为100。"},
         &RouteElement::CurveLength},
        {"a direction typed wrong: no one coordinate explains it", 0, &RouteElement::StartPointAngle, 0.9,
         {"第1行（起点桩号1000）：[平曲线资料表]的EndPointX、EndPointY为", "请核对第1行（起点桩号1000）的StartPointX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RouteElement> slipped = rows;
        slipped[c.row].*c.field = c.value;
        const std::optional<Refusal> refusal = AlignmentJoinRefusal(slipped);
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
        if (!c.advised) continue;
        // "…的StartPointX改为3456000。": the value after the field's 改为, applied as written.
        const std::string name = c.field == &RouteElement::StartPointX  ? "StartPointX"
                                 : c.field == &RouteElement::StartPointY ? "StartPointY"
                                 : c.field == &RouteElement::EndPointX   ? "EndPointX"
                                 : c.field == &RouteElement::EndPointY   ? "EndPointY"
                                 : c.field == &RouteElement::StartPointStake ? "StartPointStake"
                                 : c.field == &RouteElement::StartPointRadii ? "StartPointRadii"
                                 : c.field == &RouteElement::EndPointRadii   ? "EndPointRadii"
                                                                         : "CurveLength";
        const std::size_t at = refused.find(name + "改为");
        ASSERT_NE(at, std::string::npos) << refused;
        slipped[c.row].*c.advised = std::atof(refused.c_str() + at + name.size() + std::string("改为").size());
        EXPECT_FALSE(AlignmentJoinRefusal(slipped)) << "after " << refused;
    }
}

// Rows laid by the model from its start, as the table holds them.
std::vector<RouteElement> ModelRows(const std::vector<ModelElement>& route) {
    std::vector<RouteElement> rows;
    SurveyState s = kStart;
    double begin = kFirstStake;
    for (const ModelElement& m : route) {
        const SurveyState end = Advance(m, s, m.length);
        RouteElement e;
        e.StartPointStake = begin;
        e.CurveType = m.type;
        e.CurveDirect = m.direct;
        e.StartPointRadii = m.r1;
        e.EndPointRadii = m.r2;
        e.A_Value = AValue(m);
        e.CurveLength = m.length;
        e.StartPointAngle = s.azimuth;
        e.EndPointAngle = end.azimuth;
        e.StartPointX = s.x;
        e.StartPointY = s.y;
        e.EndPointX = end.x;
        e.EndPointY = end.y;
        rows.push_back(e);
        s = end;
        begin += m.length;
    }
    return rows;
}

// Without a transition the radius may change where two rows meet: a straight into a circle, a circle
// into one of another radius, as on a low-speed road.
TEST_F(AlignmentTest, RowsMeetingWithoutATransitionMayChangeTheirRadius) {
    const std::vector<RouteElement> rows = ModelRows({{"直线", "右偏", 0, 0, 100},
                                                      {"圆曲线", "右偏", 150, 150, 80},
                                                      {"圆曲线", "左偏", 300, 300, 60},
                                                      {"直线", "左偏", 0, 0, 50}});
    EXPECT_FALSE(AlignmentJoinRefusal(rows));
}

TEST_F(AlignmentTest, KeptRowsGiveTheSameAnswers) {
    std::vector<AcGePoint3d> fresh(std::size(kStakes), kUnsetPoint), kept(std::size(kStakes), kUnsetPoint);
    for (std::size_t i = 0; i < std::size(kStakes); ++i) StakeToPoint(project.db(), kStakes[i], &fresh[i]);
    {
        AlignmentCacheScope scope;
        for (std::size_t i = 0; i < std::size(kStakes); ++i) StakeToPoint(project.db(), kStakes[i], &kept[i]);
    }
    for (std::size_t i = 0; i < std::size(kStakes); ++i) {
        EXPECT_EQ(fresh[i].x, kept[i].x) << kStakes[i];
        EXPECT_EQ(fresh[i].y, kept[i].y) << kStakes[i];
    }
}

// Moves the first element's start to the given metres along survey X through the given connection.
void MoveFirstStart(CDaoDatabase* db, double metres) {
    CDaoRecordset rs(db);
    rs.Open(dbOpenDynaset, "Select * From [平曲线资料表]");
    rs.MoveFirst();
    rs.Edit();
    rs.SetFieldValue("StartPointX", COleVariant(kStart.x + metres));
    rs.Update();
    rs.Close();
}

void MoveFirstStartFromOutside(const TestProject& p, double metres) {
    CDaoDatabase other;
    other.Open(p.path().c_str());
    MoveFirstStart(&other, metres);
}

// The program's own writes are seen by the next query in the same scope; another connection's
// commit by the first query after a scope opens.
TEST_F(AlignmentTest, KeptRowsFollowAChangedProject) {
    AlignmentCacheScope scope;
    AcGePoint3d before = kUnsetPoint;
    ASSERT_EQ(1, StakeToPoint(project.db(), 1050.0, &before));
    const double dx = 100 * std::cos(kFrameAngle), dy = 100 * std::sin(kFrameAngle);

    struct Step {
        const char* what;
        void (*change)(TestProject&);
        double shift;    // metres along survey X since the first answer
        bool nextScope;  // seen once another scope opens
    } steps[] = {
        {"a row written on this connection", [](TestProject& p) { MoveFirstStart(p.db(), 1.0); }, 1.0, false},
        {"a row written by another connection", [](TestProject& p) { MoveFirstStartFromOutside(p, 3.0); }, 3.0, true},
        {"the project opened again after another connection wrote",
         [](TestProject& p) {
             MoveFirstStartFromOutside(p, 5.0);
             p.db()->Close();
             p.db()->Open(p.path().c_str());
         },
         5.0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(project);
        std::optional<AlignmentCacheScope> opened;
        if (step.nextScope) opened.emplace();
        AcGePoint3d after = kUnsetPoint;
        ASSERT_EQ(1, StakeToPoint(project.db(), 1050.0, &after));
        EXPECT_NEAR(before.x + step.shift * dx, after.x, kPointTol);
        EXPECT_NEAR(before.y + step.shift * dy, after.y, kPointTol);
    }
    project.db()->DeleteTableDef("平曲线资料表");
    AcGePoint3d gone = kUnsetPoint;
    EXPECT_EQ(0, StakeToPoint(project.db(), 1050.0, &gone));
}

}  // namespace
