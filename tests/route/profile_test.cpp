// Design elevations on grades and vertical curves and from the subgrade design table, the choice
// between them, ground elevations, the crossing of design line and ground, the vertical-curve radius
// near a stake, and the messages of tables that cannot serve.
//
// Vertical curves are checked on symmetric crests and sags, where the centre of the circle lies
// straight above or below the turn point and the elevation has a closed form.
#include "route/profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

constexpr double kUnset = -777.0;
constexpr double kMm = 0.0001;  // a tenth of a millimetre

const char* const kNoVerticalTable = "数据库中不存在竖曲线资料表！";
const char* const kOutsideProfile = "竖曲线资料数据不足。\n竖曲线起终点必须在桥梁起终点范围以外各30米以上！";
const char* const kNoGroundTable = "数据库中不存在地形资料表！";
const char* const kSubgradeTooShort = "所求高程点桩号不在路基设计表范围内。";
const char* const kSubgradeStartsLate = "路基设计表数据不足。请适当放大数据导入范围\n";

std::string TurnPointsSql(const std::string& values) { return "INSERT INTO [竖曲线资料表] VALUES " + values + ";\n"; }

// The symmetric curve around a turn point at (k, h) with grades +g / -g (crest) or -g / +g (sag):
// the chord ends lie t along each grade line, the centre on the vertical through the turn point.
double SymmetricCurve(double k, double h, double g, double r, bool crest, double s) {
    double t = std::abs(2 * g) * r * 0.5;
    double a = std::atan(g);
    double chordHalf = t * std::cos(a);
    double chordY = h - (crest ? 1 : -1) * t * std::sin(a);
    double rise = std::sqrt(r * r - chordHalf * chordHalf);
    double centreY = crest ? chordY - rise : chordY + rise;
    double dx = s - k;
    return crest ? centreY + std::sqrt(r * r - dx * dx) : centreY - std::sqrt(r * r - dx * dx);
}

TEST(VerticalCurveTest, GradesCurvesAndEnds) {
    // A crest at 100 (T = 20) and a sag at 300 (T = 30) joined by a grade of -1 %.
    TestProject project(
        TurnPointsSql("(0, 100.0, 0), (100, 101.0, 2000), (300, 99.0, 3000), (400, 100.0, 0)"));
    struct Case {
        double stake;
        double elevation;
    } cases[] = {
        {0.0, 100.0},                                                  // first turn point
        {50.0, 100.5},                                                 // incoming grade
        {80.0, SymmetricCurve(100, 101, 0.01, 2000, true, 80)},       // where the crest begins
        {90.0, SymmetricCurve(100, 101, 0.01, 2000, true, 90)},       // on the crest
        {100.0, SymmetricCurve(100, 101, 0.01, 2000, true, 100)},     // over the turn point
        {115.0, SymmetricCurve(100, 101, 0.01, 2000, true, 115)},
        {200.0, 100.0},                                                // grade between the curves
        {285.0, SymmetricCurve(300, 99, 0.01, 3000, false, 285)},     // in the sag
        {300.0, SymmetricCurve(300, 99, 0.01, 3000, false, 300)},
        {350.0, 99.5},                                                 // outgoing grade
        {400.0, 100.0},                                                // last turn point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        double e = kUnset;
        ASSERT_EQ(1, VerticalCurveElevation(project.db(), c.stake, &e));
        EXPECT_NEAR(c.elevation, e, kMm);
        double design = kUnset;
        ASSERT_EQ(1, DesignElevationAtStake(project.db(), c.stake, &design));
        EXPECT_EQ(e, design);
    }
}

TEST(VerticalCurveTest, ShortOrEvenProfiles) {
    struct Case {
        const char* what;
        std::string rows;
        double stake;
        int result;
        double elevation;
        const char* message;
    } cases[] = {
        {"two turn points: one grade", "(0, 100.0, 0), (200, 104.0, 0)", 50.0, 1, 101.0, nullptr},
        {"equal grades through a turn point", "(0, 100.0, 0), (100, 101.0, 5000), (200, 102.0, 0)", 100.0, 1, 101.0,
         nullptr},
        {"one turn point", "(0, 100.0, 0)", 0.0, 0, -1.0, nullptr},
        {"a millimetre before the profile", "(0, 100.0, 0), (200, 104.0, 0)", -0.001, 0, -1.0, kOutsideProfile},
        {"a millimetre after the profile", "(0, 100.0, 0), (200, 104.0, 0)", 200.001, 0, -1.0, kOutsideProfile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(TurnPointsSql(c.rows));
        TranscriptCapture transcript;
        double e = kUnset;
        EXPECT_EQ(c.result, VerticalCurveElevation(project.db(), c.stake, &e));
        EXPECT_NEAR(c.elevation, e, kMm);
        if (c.message)
            EXPECT_TRUE(transcript.shows(c.message)) << transcript.text();
        else
            EXPECT_EQ("", transcript.text());
    }
}

// A curve no profile has: a radius below 0 (a crest or a sag is its grades'), or a tangent that runs
// past a neighbouring turn point or into its curve. It is refused naming the turn point's row, its
// radius and the largest that fits, and gives no elevation anywhere; curves that fit, and one whose
// tangent reaches its neighbour exactly, give no word.
TEST(VerticalCurveTest, CurvesNoProfileHasAreRefusedWithARadiusThatFits) {
    const auto rows = [](std::vector<std::array<double, 3>> points) {
        std::vector<TurnPointRow> out;
        for (const auto& p : points) out.push_back({p[0], p[1], p[2]});
        return out;
    };
    const struct {
        const char* what;
        std::vector<TurnPointRow> points;
        std::vector<std::string> said;  // each in the refusal; none: no refusal
    } cases[] = {
        {"the demo's crest", rows({{11800, 100, 0}, {12450, 106.5, 8000}, {13100, 96.75, 0}}), {}},
        {"a tangent reaching its neighbour exactly", rows({{0, 100, 0}, {100, 101, 10000}, {200, 100, 0}}), {}},
        {"a crest written below 0", rows({{11800, 100, 0}, {12450, 106.5, -8000}, {13100, 96.75, 0}}),
         {"数据错误：第2行（变坡点桩号12450）：[竖曲线资料表]的TurnPointRadii（竖曲线半径）为-8000，须不小于0",
          "请将第2行的TurnPointRadii改为8000。"}},
        {"below 0 and too large besides: the largest that fits",
         rows({{0, 100, 0}, {100, 101, -20000}, {200, 100, 0}}), {"为-20000", "请将第2行的TurnPointRadii改为10000。"}},
        {"a tangent past the profile's end", rows({{11800, 100, 0}, {12450, 106.5, 8000}, {12480, 105.25, 0}}),
         {"第2行（变坡点桩号12450）：[竖曲线资料表]的TurnPointRadii（竖曲线半径）为8000，其切线长206.7（两侧纵坡差5.167%乘半径的一半），"
          "越过相距30的第3行（变坡点桩号12480）",
          "请将第2行的TurnPointRadii改为1161（切线长不越过相邻变坡点的最大半径）或更小，或修改相邻变坡点。"}},
        {"two curves overlapping: the longer tangent named, the other's kept",
         rows({{0, 100, 0}, {100, 101, 2000}, {150, 100.5, 6000}, {300, 102, 0}}),
         {"第3行（变坡点桩号150）", "与第2行（变坡点桩号100）竖曲线的切线长20之和超过两点相距的50", "请将第3行的TurnPointRadii改为3000"}},
        {"stakes that do not rise are their own rule's", rows({{0, 100, 0}, {0, 101, 2000}, {200, 100, 0}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = VerticalCurvesRefusal(c.points);
        if (c.said.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
    }
    // Such a profile gives no elevation, not one of a curve it does not have.
    TestProject project(TurnPointsSql("(11800, 100.0, 0), (12450, 106.5, -8000), (13100, 96.75, 0)"));
    double e = kUnset;
    EXPECT_EQ(0, VerticalCurveElevation(project.db(), 12400, &e));
    EXPECT_EQ(kUnset, e);
}

TEST(VerticalCurveTest, TablesThatCannotServe) {
    struct Case {
        const char* what;
        std::string sql;
        const char* message;
    } cases[] = {
        {"no table", "DROP TABLE [竖曲线资料表];", kNoVerticalTable},
        {"no rows", "", nullptr},
        {"a NULL elevation", TurnPointsSql("(0, 100.0, 0), (100, NULL, 0)"), "竖曲线资料表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        TranscriptCapture transcript;
        double e = kUnset, radius = kUnset;
        EXPECT_EQ(0, VerticalCurveElevation(project.db(), 50.0, &e));
        EXPECT_EQ(0, DesignElevationAtStake(project.db(), 50.0, &e));
        if (c.message)
            EXPECT_TRUE(transcript.shows(c.message)) << transcript.text();
        else
            EXPECT_EQ("", transcript.text());
        EXPECT_EQ(c.sql.empty() ? 1 : 0, VerticalCurveRadiusNearStake(project.db(), 50.0, &radius));
        EXPECT_EQ(kUnset, radius);
    }
}

TEST(VerticalCurveTest, RadiusNearATurnPoint) {
    TestProject project(TurnPointsSql("(0, 100.0, 9000), (100, 101.0, 2000), (300, 99.0, 3000), (400, 100.0, 7000)"));
    struct Case {
        double stake;
        double radius;
    } cases[] = {
        {97.0, 2000}, {103.0, 2000}, {100.0, 2000}, {96.999, kUnset}, {103.001, kUnset},
        {300.0, 3000}, {0.0, kUnset},  // the ends carry no curve
        {400.0, kUnset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        double radius = kUnset;
        ASSERT_EQ(1, VerticalCurveRadiusNearStake(project.db(), c.stake, &radius));
        EXPECT_EQ(c.radius, radius);
    }
}

// ---- the subgrade design table ----

// Two cross-sections 20 m apart; each side's two points rise 0.2 m (left, Dist5/Dist6) and 0.8 m
// (right, Dist1/Dist2) towards the centre, and everything rises 2 m from one section to the next.
std::string SubgradeProject(const char* transectType, const char* leftOrRight, const char* method = "按路基设计表计算") {
    char general[512];
    std::snprintf(general, sizeof general,
                  "INSERT INTO [一般信息表] ([TransectType], [LeftOrRight], [高程计算方法], [Dist3]) "
                  "VALUES ('%s', '%s', '%s', 0.0);\n",
                  transectType, leftOrRight, method);
    return std::string(general) +
           "INSERT INTO [路基设计表] VALUES (100, 2, 8, 1, 10, 60.0, 59.2, 50.0, 49.8);\n"
           "INSERT INTO [路基设计表] VALUES (120, 2, 8, 1, 10, 62.0, 61.2, 52.0, 51.8);\n"
           "INSERT INTO [竖曲线资料表] VALUES (0, 10.0, 0), (1000, 10.0, 0);\n";
}

TEST(SubgradeTest, EachSideOfEachCrossSection) {
    // At Dist3 = 0 the line through a side's two points gives: left 50.02, right 60.2 at stake 100.
    struct Case {
        const char* transectType;
        const char* leftOrRight;
        double stake;
        double elevation;
    } cases[] = {
        {"整体式", "全桥", 100.0, 50.02},
        {"整体式", "右半桥", 110.0, 51.02},
        {"分离式(左右半桥相同)", "左半桥", 110.0, 51.02},
        {"分离式(左右半桥相同)", "右半桥", 110.0, 61.2},
        {"分离式(左右半桥不同)", "全桥", 100.0, 60.2},
        {"整体式", "全桥", 120.0, 52.02},  // the last cross-section itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.transectType << " " << c.stake);
        TestProject project(SubgradeProject(c.transectType, c.leftOrRight));
        double e = kUnset, design = kUnset;
        ASSERT_EQ(1, SubgradeTableElevation(project.db(), c.stake, &e));
        EXPECT_NEAR(c.elevation, e, kMm);
        ASSERT_EQ(1, DesignElevationAtStake(project.db(), c.stake, &design));
        EXPECT_EQ(e, design);
    }
}

TEST(SubgradeTest, StakesOutsideTheTable) {
    struct Case {
        double stake;
        const char* message;
    } cases[] = {{99.0, kSubgradeStartsLate}, {120.001, kSubgradeTooShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        TestProject project(SubgradeProject("整体式", "全桥"));
        TranscriptCapture transcript;
        double e = kUnset;
        EXPECT_EQ(0, DesignElevationAtStake(project.db(), c.stake, &e));
        EXPECT_EQ(kUnset, e);
        EXPECT_TRUE(transcript.shows(c.message)) << transcript.text();
    }
}

// Which table gives the design elevation: the vertical curves stand at 10.0 throughout.
TEST(SubgradeTest, TheMethodChoosesTheTable) {
    const std::string onlyCurves = "INSERT INTO [竖曲线资料表] VALUES (0, 10.0, 0), (1000, 10.0, 0);\n";
    struct Case {
        const char* what;
        std::string sql;
        double elevation;
    } cases[] = {
        {"the subgrade method", SubgradeProject("整体式", "全桥"), 51.02},
        {"another method", SubgradeProject("整体式", "全桥", "按竖曲线计算"), 10.0},
        {"no method column",
         "ALTER TABLE [一般信息表] DROP COLUMN [高程计算方法];\n" + onlyCurves, 10.0},
        {"no subgrade table",
         "DROP TABLE [路基设计表];\nINSERT INTO [一般信息表] ([高程计算方法]) VALUES ('按路基设计表计算');\n" + onlyCurves,
         10.0},
        {"an empty subgrade table", "INSERT INTO [一般信息表] ([高程计算方法]) VALUES ('按路基设计表计算');\n" + onlyCurves,
         10.0},
        {"no general information", "DROP TABLE [一般信息表];\n" + onlyCurves, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        double e = kUnset;
        ASSERT_EQ(1, DesignElevationAtStake(project.db(), 110.0, &e));
        EXPECT_NEAR(c.elevation, e, kMm);
    }
}

TEST(SubgradeTest, TablesThatCannotServe) {
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"no general information", "DROP TABLE [一般信息表];"},
        {"no subgrade table", "DROP TABLE [路基设计表];INSERT INTO [一般信息表] ([Dist3]) VALUES (0);"},
        {"a NULL offset", "INSERT INTO [一般信息表] ([Dist3]) VALUES (NULL);" + SubgradeProject("整体式", "全桥")},
        {"a NULL elevation",
         "INSERT INTO [一般信息表] ([TransectType], [Dist3]) VALUES ('整体式', 0);"
         "INSERT INTO [路基设计表] VALUES (100, 2, 8, 1, 10, 60.0, 59.2, NULL, 49.8);"
         "INSERT INTO [路基设计表] VALUES (120, 2, 8, 1, 10, 62.0, 61.2, 52.0, 51.8);"},
        {"a side of no width",
         "INSERT INTO [一般信息表] ([TransectType], [Dist3]) VALUES ('整体式', 0);"
         "INSERT INTO [路基设计表] VALUES (100, 2, 8, 1, 0, 60.0, 59.2, 50.0, 49.8);"
         "INSERT INTO [路基设计表] VALUES (120, 2, 8, 1, 0, 62.0, 61.2, 52.0, 51.8);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        double e = kUnset;
        EXPECT_EQ(0, SubgradeTableElevation(project.db(), 110.0, &e));
        EXPECT_EQ(kUnset, e);
    }
}

TEST(SubgradeTest, AnEmptyTableHasNoElevation) {
    TestProject project("INSERT INTO [一般信息表] ([TransectType], [Dist3]) VALUES ('整体式', 0);");
    TranscriptCapture transcript;
    double e = kUnset;
    EXPECT_EQ(0, SubgradeTableElevation(project.db(), 110.0, &e));
    EXPECT_EQ(kUnset, e);
    EXPECT_TRUE(transcript.shows(kSubgradeTooShort)) << transcript.text();
}

// ---- ground ----

TEST(GroundTest, ElevationsAlongTheGroundLine) {
    TestProject project("INSERT INTO [地形资料表] VALUES (0, 10.0), (100, 20.0), (200, 15.0), (200, 18.0), (300, 18.0);");
    struct Case {
        double stake;
        int result;
        double elevation;
    } cases[] = {
        {0.0, 1, 10.0},   {50.0, 1, 15.0},  {100.0, 1, 20.0}, {150.0, 1, 17.5},
        {200.0, 1, 18.0},  // a vertical step: the later point
        {250.0, 1, 18.0}, {300.0, 1, 18.0}, {-0.001, 0, kUnset}, {300.001, 0, kUnset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        TranscriptCapture transcript;
        double e = kUnset;
        EXPECT_EQ(c.result, GroundElevationAtStake(project.db(), c.stake, &e));
        EXPECT_NEAR(c.elevation, e, kMm);
        EXPECT_EQ("", transcript.text());
    }
}

TEST(GroundTest, TablesThatCannotServe) {
    struct Case {
        const char* what;
        std::string sql;
        double stake;
        int result;
        double elevation;
        const char* message;
    } cases[] = {
        {"no table", "DROP TABLE [地形资料表];", 10.0, 0, kUnset, kNoGroundTable},
        {"no rows", "", 10.0, 0, kUnset, nullptr},
        {"a NULL elevation", "INSERT INTO [地形资料表] VALUES (0, 10.0), (100, NULL);", 10.0, 0, kUnset, "地形资料表"},
        {"a single point, at its stake", "INSERT INTO [地形资料表] VALUES (40, 12.5);", 40.0, 1, 12.5, nullptr},
        {"a single point, elsewhere", "INSERT INTO [地形资料表] VALUES (40, 12.5);", 41.0, 0, kUnset, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(c.sql);
        TranscriptCapture transcript;
        double e = kUnset;
        EXPECT_EQ(c.result, GroundElevationAtStake(project.db(), c.stake, &e));
        EXPECT_EQ(c.elevation, e);
        if (c.message)
            EXPECT_TRUE(transcript.shows(c.message)) << transcript.text();
        else
            EXPECT_EQ("", transcript.text());
    }
}

// ---- design line meets ground ----

// The missing ground table is told in a system box of its own, not the application's.
TEST(GroundTest, AMissingTableIsToldInASystemBox) {
    TestProject project("DROP TABLE [地形资料表];");
    win::messageBoxLog().clear();
    double e = kUnset;
    EXPECT_EQ(0, GroundElevationAtStake(project.db(), 10.0, &e));
    ASSERT_EQ(1u, win::messageBoxLog().size());
    EXPECT_EQ(kNoGroundTable, win::messageBoxLog().back().text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), win::messageBoxLog().back().type);
}

TEST(GroundCrossingTest, HalvesTowardsTheCrossing) {
    const std::string level = "INSERT INTO [竖曲线资料表] VALUES (0, 100.0, 0), (400, 100.0, 0);\n";
    struct Case {
        const char* what;
        std::string ground;
        double a, b;
        int result;
        double stake;  // within a metre: the search stops once both ends are within 0.1 m
    } cases[] = {
        {"rising ground crosses at 100", "(0, 90.0), (400, 130.0)", 0, 200, 1, 100.0},
        {"falling ground crosses at 150", "(0, 115.0), (400, 75.0)", 0, 200, 1, 150.0},
        {"the ground stays below", "(0, 90.0), (400, 95.0)", 0, 200, 0, kUnset},
        {"a cliff the design line never meets within 0.1 m", "(0, 90.0), (100, 90.0), (100, 110.0), (400, 110.0)", 0, 200,
         0, kUnset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(level + "INSERT INTO [地形资料表] VALUES " + c.ground + ";");
        double stake = kUnset;
        EXPECT_EQ(c.result, FindGroundCrossingStake(project.db(), c.a, c.b, &stake));
        EXPECT_NEAR(c.stake, stake, 1.0);
    }
}

TEST(GroundCrossingTest, AMissingProfileEndsTheSearch) {
    TestProject project("DROP TABLE [地形资料表];INSERT INTO [竖曲线资料表] VALUES (0, 100.0, 0), (400, 100.0, 0);");
    TranscriptCapture transcript;
    double stake = kUnset;
    EXPECT_EQ(0, FindGroundCrossingStake(project.db(), 0, 200, &stake));
    EXPECT_EQ(kUnset, stake);
    EXPECT_TRUE(transcript.shows(kNoGroundTable));
}

}  // namespace
