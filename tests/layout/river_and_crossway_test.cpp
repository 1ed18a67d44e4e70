// The river and the crossing road in the layout plan: where their lines stand for the drawing's
// scale, the road's width and pitch and the river's flow; the crossing road's elevation label; and
// what a cancel, a missing table or a stake off the route leave behind.
#include <cmath>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "drafting/osnap_mode.h"
#include "layout/crossing_road.h"
#include "layout/river.h"
#include "platform/ed/sysvar.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double w = LayoutTest::kSymbol;
constexpr double th = LayoutTest::kNoteHeight;

// A straight route from K12+000 along the plan's +x, the stake s at ((s - 12000) × 100, 0); level
// ground at 100 m from 11900 to 12100.
const char* const kRoute =
    "INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '左偏', 0, 0, 0, 1000.0, 0, 0, 0, 0, 0, 0);\n"
    "INSERT INTO [地形资料表] VALUES (11900.0, 100.0), (12100.0, 100.0);\n";

void ExpectNear(AcGePoint3d expected, AcGePoint3d actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-6);
    EXPECT_NEAR(expected.y, actual.y, 1e-6);
}

class RiverAndCrosswayTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"桥梁", "注释"}) CreateLayer(layer, "Continuous", 7);
    }
};

TEST_F(RiverAndCrosswayTest, TheRoadsEdgesAndLeaderFollowTheScaleWidthAndPitch) {
    struct Case {
        double scale, width, pitch;
    } cases[] = {{500, 900, 90}, {1000, 900, 90}, {500, 700, 60}, {1000, 700, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.width << " " << c.pitch);
        OpenLayoutProject(std::string(kRoute) + "INSERT INTO [被交道路信息表] VALUES (12050.0, " +
                          std::to_string(c.width) + ", " + std::to_string(c.pitch) + ", 5.0);\n");
        g_DrawingParameters.TotalScale = c.scale;
        ASSERT_EQ(1, DrawCrossingRoad(project(), g_DrawingParameters));
        const double L = c.scale, h = c.width * 0.5, a = c.pitch * M_PI / 180;
        std::vector<Seen> plan = Group("Crossway_H");
        ASSERT_EQ(4u, plan.size()) << "two edges, the leader, the label";
        for (int i = 0; i < 2; ++i) {
            const double x = 5000 + (i == 0 ? -h : h);
            ASSERT_EQ(2u, plan[i].points.size());
            ExpectNear(AcGePoint3d(x + L * std::cos(a), L * std::sin(a), 0), plan[i].points[0]);
            ExpectNear(AcGePoint3d(x - L * std::cos(a), -L * std::sin(a), 0), plan[i].points[1]);
            EXPECT_EQ("桥梁", plan[i].layer);
        }
        const double k = 0.1 * L * std::sqrt(0.5);
        ASSERT_EQ(3u, plan[2].points.size());
        ExpectNear(AcGePoint3d(5000, 0, 0), plan[2].points[0]);
        ExpectNear(AcGePoint3d(5000 + k, k, 0), plan[2].points[1]);
        ExpectNear(AcGePoint3d(5000 + k + L, k, 0), plan[2].points[2]);
        EXPECT_EQ("K12+50.00", plan[3].text);
        ExpectNear(AcGePoint3d(5000 + k + L / 2, k + th / 2, 0), plan[3].points[0]);
        ExpectNear(AcGePoint3d(5000 - h, 0, 0), StoredBasePoint(project(), "Crossway_H"));
    }
}

TEST_F(RiverAndCrosswayTest, TheElevationLabelStandsOnTheGroundAndIsReplacedOnARedraw) {
    OpenLayoutProject(std::string(kRoute) + "INSERT INTO [被交道路信息表] VALUES (12010.0, 900.0, 90.0, 5.0), "
                                            "(12050.0, 900.0, 90.0, 5.0);\n");
    g_DrawingCoordinateSystems.SECSX = -1200000;
    g_DrawingCoordinateSystems.SECSY = -9000;
    ASSERT_EQ(1, DrawCrossingRoad(project(), g_DrawingParameters));
    ASSERT_EQ(1, DrawCrossingRoad(project(), g_DrawingParameters));
    std::vector<Seen> elevation = Group("Crossway_V");
    ASSERT_EQ(2u, elevation.size()) << "the leader and the label, once";
    const double L = 100, k = 0.1 * L * std::sqrt(0.5);
    ExpectNear(AcGePoint3d(5000, 1000, 0), elevation[0].points[0]);
    EXPECT_EQ("K12+50.00", elevation[1].text) << "only the last row is drawn";
    EXPECT_NE(0, elevation[1].widthFactor) << "the style's width factor, not 0";
    ExpectNear(AcGePoint3d(5000 + k + L / 2, 1000 + k + th / 2, 0), elevation[1].points[0]);
    ExpectNear(elevation[1].points[0], StoredBasePoint(project(), "Crossway_V"));
    EXPECT_EQ(4u, Group("Crossway_H").size());
}

TEST_F(RiverAndCrosswayTest, ARoadThatCannotBeDrawnLeavesTheOldOne) {
    struct Case {
        const char* sql;
        const char* said;
    } cases[] = {
        {"DROP TABLE [被交道路信息表];", "数据库中没有被交道路信息表"},
        {"DELETE FROM [被交道路信息表];", "被交道路信息表中没有数据，未绘制被交道路。"},
        {"UPDATE [被交道路信息表] SET Pitch = NULL;", "Pitch"},
        {"UPDATE [被交道路信息表] SET StartStake = 13500.0;", "被交道路桩号不在平曲线范围内"},
        {"DROP TABLE [平曲线资料表];", "平曲线资料表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        OpenLayoutProject(std::string(kRoute) + "INSERT INTO [被交道路信息表] VALUES (12050.0, 900.0, 90.0, 5.0);\n");
        ASSERT_EQ(1, DrawCrossingRoad(project(), g_DrawingParameters));
        OpenLayoutProject(std::string(kRoute) + "INSERT INTO [被交道路信息表] VALUES (12050.0, 900.0, 90.0, 5.0);\n" +
                          c.sql);
        EXPECT_EQ(0, DrawCrossingRoad(project(), g_DrawingParameters));
        EXPECT_TRUE(Printed(c.said) || !MessageBoxes().empty()) << Transcript();
        EXPECT_EQ(4u, Group("Crossway_H").size());
        EXPECT_EQ(2u, Group("Crossway_V").size());
    }
}

TEST_F(RiverAndCrosswayTest, ARoadOffTheGroundIsDrawnInThePlanOnly) {
    OpenLayoutProject(std::string(kRoute) + "INSERT INTO [被交道路信息表] VALUES (12200.0, 900.0, 90.0, 5.0);\n");
    EXPECT_EQ(0, DrawCrossingRoad(project(), g_DrawingParameters));
    EXPECT_EQ(4u, Group("Crossway_H").size());
    EXPECT_TRUE(IsNamedGroupEmpty("Crossway_V"));
    EXPECT_TRUE(Printed("被交道路桩号处没有地面高程")) << Transcript();
}

// The river's fixture: the ground line of the elevation with its vertices at the stakes 12010,
// 12020 (left bank top and toe), 12040 and 12030 (right bank top and toe), the elevation placed
// so that x is (stake - 12000) × 100.
class RiverTest : public RiverAndCrosswayTest {
protected:
    void OpenRiverProject(const std::string& more = "") {
        OpenLayoutProject(std::string(kRoute) + more);
        g_DrawingCoordinateSystems.SECSX = -1200000;
        const AcGePoint3d ground[6] = {{0, 500, 0},   {1000, 500, 0}, {2000, 100, 0},
                                       {3000, 100, 0}, {4000, 500, 0}, {5000, 500, 0}};
        AddPolylineRange(ground, 6, "GROUNDLINE_V", 0, 1);
    }
    static constexpr const char* kPicks = "1000,500\n2000,100\n4000,500\n3000,100\n";
};

TEST_F(RiverTest, AFlowSquareToTheRouteCrossesTheDeckAndPointsLeft) {
    OpenRiverProject("UPDATE [一般信息表] SET RightBridgeWidth = 4.0;\n");
    Answers(std::string(kPicks) + "90\n");
    ASSERT_EQ(1, DrawRiverPlan(project(), g_DrawingParameters));
    std::vector<Seen> river = Group("River_H");
    std::vector<Seen> banks, ticks;
    for (const Seen& s : river)
        if (s.kind == "polyline" && !s.closed) (s.points[0].distanceTo(s.points[1]) > 100 ? banks : ticks).push_back(s);
    ASSERT_EQ(4u, banks.size());
    const double x[4] = {1000, 2000, 4000, 3000};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(AcGePoint3d(x[i], (6 + 5) * w, 0), banks[i].points[0]);
        ExpectNear(AcGePoint3d(x[i], -(4 + 5) * w, 0), banks[i].points[1]);
        EXPECT_EQ("地形地物", banks[i].layer);
    }
    // Ticks every w along the two bank tops (200 long: 19 each), into the river, 4w and 2w by turn.
    ASSERT_EQ(38u, ticks.size());
    EXPECT_NEAR(1000 + 4 * w, ticks[0].points[1].x, 1e-6) << "the left bank's ticks point downstream";
    EXPECT_NEAR(1000 + 2 * w, ticks[1].points[1].x, 1e-6);
    EXPECT_NEAR(4000 - 4 * w, ticks[19].points[1].x, 1e-6) << "the right bank's point back";
    // The arrow between the toes, pointing up (left of the route), its label beside it.
    const AcGePoint3d M(2500, 0, 0);
    std::vector<Seen> closed;
    for (const Seen& s : river)
        if (s.closed) closed.push_back(s);
    ASSERT_EQ(1u, closed.size());
    ASSERT_EQ(7u, closed[0].points.size());
    ExpectNear(AcGePoint3d(M.x - 2 * w, 0, 0), closed[0].points[0]);
    ExpectNear(AcGePoint3d(M.x, 8 * w, 0), closed[0].points[3]);
    std::vector<Seen> label = Group("River_H", "text");
    ASSERT_EQ(1u, label.size());
    EXPECT_EQ("流向", label[0].text);
    EXPECT_NEAR(M_PI / 2, label[0].rotation, 1e-9);
    ExpectNear(AcGePoint3d(M.x - 3 * w, 3 * w, 0), label[0].points[0]);
    EXPECT_NE(0, label[0].widthFactor);
    ExpectNear(AcGePoint3d(M.x - 2 * w, 0, 0), StoredBasePoint(project(), "River_H"));
}

TEST_F(RiverTest, TheArrowAndItsLabelTurnWithTheFlow) {
    OpenRiverProject();
    Answers(std::string(kPicks) + "30\n");
    ASSERT_EQ(1, DrawRiverPlan(project(), g_DrawingParameters));
    const double a = 30 * M_PI / 180;
    for (const Seen& s : Group("River_H"))
        if (s.closed) ExpectNear(AcGePoint3d(2500 + 8 * w * std::cos(a), 8 * w * std::sin(a), 0), s.points[3]);
    const Seen label = Group("River_H", "text").at(0);
    EXPECT_NEAR(a, label.rotation, 1e-9) << "the label turned with the arrow, from upright by -60°";
    const double t = a - M_PI / 2;  // the turn
    ExpectNear(AcGePoint3d(2500 - 3 * w * std::cos(t) - 3 * w * std::sin(t), -3 * w * std::sin(t) + 3 * w * std::cos(t), 0),
               label.points[0]);
    const Seen bank = Group("River_H").at(0);
    ExpectNear(AcGePoint3d(1000 + 110 * std::cos(a), 110 * std::sin(a), 0), bank.points[0]);
}

TEST_F(RiverTest, APickOffTheEndPointsIsAskedAgainACancelChangesNothing) {
    OpenRiverProject();
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "River_H", 0);
    SetOsnapMode(4);
    Answers("1500,2000\n1000,500\n2000,100\n");
    EXPECT_EQ(0, DrawRiverPlan(project(), g_DrawingParameters));
    EXPECT_EQ(1u, Group("River_H").size()) << "the old river stays";
    EXPECT_EQ(4, ed::sysvarInt("OSMODE", -1)) << "the user's object snap is back";
    EXPECT_EQ(1, ed::sysvarInt("CMDECHO", -1));
    Answers(std::string(kPicks) + "\n");
    EXPECT_EQ(0, DrawRiverPlan(project(), g_DrawingParameters)) << "no flow angle";
    EXPECT_EQ(1u, Group("River_H").size());
    EXPECT_EQ(4, ed::sysvarInt("OSMODE", -1));
}

TEST_F(RiverTest, ARiverOffTheRouteOrWithoutWidthsIsNotDrawn) {
    struct Case {
        const char* sql;
        const char* said;
    } cases[] = {
        {"UPDATE [平曲线资料表] SET CurveLength = 25.0;", "不在平曲线范围内"},
        {"UPDATE [一般信息表] SET LeftBridgeWidth = NULL;", "LeftBridgeWidth"},
        {"DELETE FROM [一般信息表];", "一般信息表中没有数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        OpenRiverProject(c.sql);
        EraseNamedGroup("River_H");
        AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "River_H", 0);
        Answers(std::string(kPicks) + "90\n");
        EXPECT_EQ(0, DrawRiverPlan(project(), g_DrawingParameters));
        EXPECT_EQ(1u, Group("River_H").size());
        EXPECT_TRUE(Printed(c.said) || !MessageBoxes().empty()) << Transcript();
    }
}

TEST_F(RiverAndCrosswayTest, TheCommandsWantAProject) {
    g_ProjectDatabase = nullptr;
    River();
    CrossWay();
    EXPECT_TRUE(Printed("请先打开工程项目。"));
}

}  // namespace
