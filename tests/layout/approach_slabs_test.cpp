// The approach slabs: the section turned to the grade about its top start point, under the
// pavement; the plan's strips across the road; and the checks made before the old slabs go.
#include <cmath>
#include <string>

#include "draw/named_groups.h"
#include "layout/approach_slabs.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// A straight route from 12000 along the plan's +x; the profile rising 2 % from 100 m at 12000.
// Slabs 8 m long and 12 m wide at 12392 (three strips) and 12530 (one), 30 cm thick at the ends
// and 35 in the middle, 50 cm level then 50 cm sloping at each end; 10 cm of pavement.
const char* const kSlabs =
    "INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '左偏', 0, 0, 0, 1000.0, 0, 0, 0, 0, 0, 0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (12000.0, 100.0, 0.0), (13000.0, 120.0, 0.0);\n"
    "INSERT INTO [桥面铺装信息表] VALUES (10.0, 10.0, 10.0);\n"
    "INSERT INTO [桥头搭板信息表] VALUES ('起点', 3, 12392.0, 800.0, 1200.0, 1200.0, 90.0, 90.0, 35.0, 30.0, "
    "50.0, 50.0, 50.0, 50.0), ('终点', 1, 12530.0, 800.0, 1200.0, 1200.0, 90.0, 90.0, 35.0, 30.0, 50.0, 50.0, 50.0, "
    "50.0);\n";

class ApproachSlabsTest : public LayoutTest {};

TEST_F(ApproachSlabsTest, TheSectionTurnsToTheGradeAboutItsTopStart) {
    OpenLayoutProject(kSlabs);
    ASSERT_EQ(1, DrawApproachSlabElevation(project()));
    std::vector<Seen> slabs = Group("Gangplank_V");
    ASSERT_EQ(2u, slabs.size());
    const double a = std::atan(0.02);
    EXPECT_NEAR(1.146, a * 180 / M_PI, 5e-4);
    // The top start under 10 cm of pavement at 107.84 m; the top end 800 along the grade from it.
    const AcGePoint3d top(1239200, 10784 - 10, 0);
    const Seen& s = slabs[0];
    ASSERT_EQ(8u, s.points.size());
    EXPECT_TRUE(s.closed);
    EXPECT_EQ("虚线", s.layer);
    EXPECT_NEAR(0, s.points[0].distanceTo(top), 1e-6);
    EXPECT_NEAR(top.x + 800 * std::cos(a), s.points[7].x, 1e-6);
    EXPECT_NEAR(top.y + 800 * std::sin(a), s.points[7].y, 1e-6);
    EXPECT_NEAR(top.x + 30 * std::sin(a), s.points[1].x, 1e-6) << "the end thickness square to the top";
    EXPECT_NEAR(top.y - 30 * std::cos(a), s.points[1].y, 1e-6);
    EXPECT_NEAR(35, std::fabs((s.points[3] - s.points[0]).crossProduct(s.points[7] - s.points[0]).z) / 800, 1e-6)
        << "the middle 35 under the top";
    EXPECT_EQ(AcGePoint3d(1253000, 10000 + 530 * 2 - 10, 0), StoredBasePoint(project(), "Gangplank_V"))
        << "the second slab's top start";
}

TEST_F(ApproachSlabsTest, ALevelGradeAndNoPavementLeaveAPlainRectangleOnTheDesignLine) {
    OpenLayoutProject(std::string(kSlabs) +
                      "DROP TABLE [桥面铺装信息表];\nUPDATE [竖曲线资料表] SET TurnPointElev = 100.0;\n"
                      "UPDATE [桥头搭板信息表] SET CenterHeight = 30.0, StartBotWidth1 = 0, StartBotWidth2 = 0, "
                      "EndBotWidth1 = 0, EndBotWidth2 = 0;");
    ASSERT_EQ(1, DrawApproachSlabElevation(project()));
    const Seen s = Group("Gangplank_V")[0];
    const double x0 = 1239200, y0 = 10000;
    const std::vector<AcGePoint3d> expected = {{x0, y0, 0},           {x0, y0 - 30, 0},       {x0, y0 - 30, 0},
                                               {x0, y0 - 30, 0},      {x0 + 800, y0 - 30, 0}, {x0 + 800, y0 - 30, 0},
                                               {x0 + 800, y0 - 30, 0}, {x0 + 800, y0, 0}};
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(0, s.points[i].distanceTo(expected[i]), 1e-6) << i;
}

TEST_F(ApproachSlabsTest, ThePlanStripsAcrossTheRoad) {
    OpenLayoutProject(kSlabs);
    ASSERT_EQ(1, DrawApproachSlabPlan(project()));
    std::vector<Seen> strips = Group("Gangplank_H");
    ASSERT_EQ(4u, strips.size()) << "three strips and one";
    // Square edges at 12392 and 12400; the first strip from the left edge, 4 m wide.
    EXPECT_NEAR(0, strips[0].points[0].distanceTo(AcGePoint3d(39200, 600, 0)), 1e-6) << "left of the route";
    EXPECT_NEAR(0, strips[0].points[1].distanceTo(AcGePoint3d(39200, 200, 0)), 1e-6);
    EXPECT_NEAR(0, strips[0].points[2].distanceTo(AcGePoint3d(40000, 200, 0)), 1e-6);
    EXPECT_NEAR(0, strips[0].points[3].distanceTo(AcGePoint3d(40000, 600, 0)), 1e-6);
    EXPECT_NEAR(0, strips[2].points[1].distanceTo(AcGePoint3d(39200, -600, 0)), 1e-6);
    EXPECT_NEAR(0, strips[3].points[1].distanceTo(AcGePoint3d(53000, -600, 0)), 1e-6) << "DivideNum 1: one piece";
    EXPECT_TRUE(strips[3].closed);
    EXPECT_EQ("虚线", strips[3].layer);
    EXPECT_EQ(AcGePoint3d(1253000, 10000 + 530 * 2 - 10, 0), StoredBasePoint(project(), "Gangplank_H"));
}

TEST_F(ApproachSlabsTest, WhatCannotBeDrawnKeepsTheOldSlabs) {
    OpenLayoutProject(kSlabs);
    ASSERT_EQ(1, DrawApproachSlabElevation(project()));
    ASSERT_EQ(1, DrawApproachSlabPlan(project()));
    struct Case {
        const char* rows;
        bool plan, elevation;  // which drawer refuses
        const char* line;
    } cases[] = {
        {"DROP TABLE [桥头搭板信息表];", true, true, nullptr},
        {"DROP TABLE [一般信息表];", true, true, nullptr},
        {"DELETE FROM [桥头搭板信息表] WHERE Position = '终点';", true, true, "桥头搭板信息表中应有起点和终点两行数据。"},
        {"UPDATE [桥头搭板信息表] SET DivideNum = 0 WHERE Position = '终点';", true, false, "桥头搭板的分块数必须大于0。"},
        // A slab of no length, thickness or width, or whose soffit folds back, is drawn by neither view.
        {"UPDATE [桥头搭板信息表] SET Length = -5 WHERE Position = '终点';", true, true,
         "数据错误：终点桥头搭板：[桥头搭板信息表]的Length为-5，须大于0，不能用于绘图。请修改Length。"},
        {"UPDATE [桥头搭板信息表] SET EndHeight = 0 WHERE Position = '起点';", true, true,
         "数据错误：起点桥头搭板：[桥头搭板信息表]的EndHeight为0，须大于0"},
        {"UPDATE [桥头搭板信息表] SET StartBotWidth2 = -1 WHERE Position = '起点';", true, true,
         "[桥头搭板信息表]的StartBotWidth2为-1，不能小于0"},
        {"UPDATE [桥头搭板信息表] SET Length = 150, StartBotWidth1 = 50, StartBotWidth2 = 50, EndBotWidth1 = 50, "
         "EndBotWidth2 = 50 WHERE Position = '终点';",
         true, true, "Length为150，小于两端底面宽之和200（StartBotWidth1、StartBotWidth2、EndBotWidth1、EndBotWidth2），不能用于绘图。请将Length改为不小于200"},
        {"DELETE FROM [竖曲线资料表];", true, true, nullptr},
        {"UPDATE [桥头搭板信息表] SET StartStake = 13500.0 WHERE Position = '终点';", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenLayoutProject(std::string(kSlabs) + c.rows);
        if (c.elevation) {
            EXPECT_EQ(0, DrawApproachSlabElevation(project()));
        }
        if (c.plan) {
            EXPECT_EQ(0, DrawApproachSlabPlan(project()));
        }
        if (c.line) {
            EXPECT_TRUE(Printed(c.line)) << Transcript();
        }
        EXPECT_EQ(2u, Group("Gangplank_V").size());
        EXPECT_EQ(4u, Group("Gangplank_H").size());
    }
}

}  // namespace
