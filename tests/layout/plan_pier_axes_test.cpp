// The pier axes in the layout plan: each support's axis across the deck at its skew, the halves'
// axes, the bridge-centre axis with its stake note, the plan's title, and nothing before the
// design line exists.
//
// The route is the fixture frame's straight: stake 12000 at the origin, along +x, its left +y.
#include "layout/plan_pier_axes.h"

#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "tests/layout/layout_fixture.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

const char* const kRoute =
    "INSERT INTO [平曲线资料表] VALUES (12000, '直线', '左偏', 0, 0, 0, 1000, 0, 0, 0, 0, 1000, 0);\n"
    "INSERT INTO [图形布置信息表] (DrawingName) VALUES ('桥型布置图');\n";

std::string General(const char* transect, const char* leftOrRight, double wL, double wR, double dW) {
    char row[512];
    std::snprintf(row, sizeof row,
                  "INSERT INTO [一般信息表] VALUES ('测试桥', '测试项目', '测试院', 'K', '%s', '%s', '按竖曲线计算', "
                  "'按长度分配', '甲镇', '乙市', %f, %f, %f, %f, 0, 0, 0);\n",
                  transect, leftOrRight, wL + wR + dW, wL, wR, dW);
    return row;
}

// Supports at 12300, 12330 (skew given) and 12360; the bridge centre at 12345.678, crossing angle given.
std::string Bridge(double pierAngle, double crossAngle) {
    char rows[512];
    std::snprintf(rows, sizeof rows,
                  "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, PierAbutAngle) VALUES "
                  "(0, 12300, 90), (1, 12330, %f), (2, 12360, 90);\n"
                  "INSERT INTO [桥孔划分信息表] VALUES (12345.678, %f, 12300, 1, 2);\n",
                  pierAngle, crossAngle);
    return rows;
}

class PlanPierAxesTest : public LayoutTest {
protected:
    void Open(const std::string& general, const std::string& bridge, bool designLine = true) {
        OpenProjectOf(general + kRoute + bridge);
        EraseNamedGroup("CenterLine_H");
        if (designLine) AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(100000, 0, 0), "CenterLine_H", 0);
    }
    // The axis line of a group: its first polyline (the centre's group holds the note's leader too).
    std::vector<AcGePoint3d> Axis(const char* group) {
        auto lines = Group(group, "polyline");
        return lines.empty() ? std::vector<AcGePoint3d>{} : lines[0].points;
    }
};

TEST_F(PlanPierAxesTest, EachSupportsAxisCrossesTheDeckAtItsSkew) {
    struct Case {
        const char* name;
        double angle;
        AcGePoint3d left, right;  // the pier's axis ends
    };
    const double k = 1 / std::sin(60 * kDegree);
    const Case cases[] = {
        // A 6 + 6 m deck: half a metre beyond each edge.
        {"square", 90, {33000, 650, 0}, {33000, -650, 0}},
        {"at 60°, 1/sin 60° longer", 60,
         {33000 - 650 * k * std::sin(30 * kDegree), 650 * k * std::cos(30 * kDegree), 0},
         {33000 + 650 * k * std::sin(30 * kDegree), -650 * k * std::cos(30 * kDegree), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(General("整体式", "全桥", 6, 6, 0), Bridge(c.angle, 90));
        ASSERT_EQ(1, DrawPlanPierNumbers(project(), g_DrawingParameters));
        std::vector<AcGePoint3d> axis = Axis("Pier_1_H_Number");
        ASSERT_EQ(2u, axis.size());
        EXPECT_TRUE(axis[0].isEqualTo(c.left, AcGeTol(1e-6, 1e-6)));
        EXPECT_TRUE(axis[1].isEqualTo(c.right, AcGeTol(1e-6, 1e-6)));
        EXPECT_EQ("点划线", Group("Pier_1_H_Number")[0].layer);
        // The abutments at both ends in groups of their own.
        EXPECT_TRUE(Axis("Abut_0_H_Number")[0].isEqualTo(AcGePoint3d(30000, 650, 0), AcGeTol(1e-6, 1e-6)));
        EXPECT_TRUE(Axis("Abut_2_H_Number")[1].isEqualTo(AcGePoint3d(36000, -650, 0), AcGeTol(1e-6, 1e-6)));
    }
}

TEST_F(PlanPierAxesTest, TheAxesOfTwoUnlikeHalvesReachHalfAMetreIntoTheDivider) {
    struct Case {
        const char* leftOrRight;
        const char* group;
        double from, to;  // y of the axis ends
    };
    // Widths 6 (left) and 5 (right), divider 3.
    const Case cases[] = {{"左半桥", "Pier_1_H_Number_L", 800, 100}, {"右半桥", "Pier_1_H_Number_R", -100, -700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOrRight);
        Open(General("分离式(左右半桥不同)", c.leftOrRight, 6, 5, 3), Bridge(90, 90));
        ASSERT_EQ(1, DrawPlanPierNumbers(project(), g_DrawingParameters));
        std::vector<AcGePoint3d> axis = Axis(c.group);
        ASSERT_EQ(2u, axis.size());
        EXPECT_NEAR(c.from, axis[0].y, 1e-9);
        EXPECT_NEAR(c.to, axis[1].y, 1e-9);
        EXPECT_TRUE(Group("Pier_1_H_Number").empty());
    }
}

TEST_F(PlanPierAxesTest, TheCentreAxisReachesFartherOnTheWiderSide) {
    Open(General("整体式", "全桥", 8, 5, 0), Bridge(90, 90));
    ASSERT_EQ(1, DrawPlanPierNumbers(project(), g_DrawingParameters));
    std::vector<AcGePoint3d> axis = Axis("CenterStake_H");
    ASSERT_EQ(2u, axis.size());
    // 8.5 m to the left of the route, 5.5 m to the right.
    EXPECT_TRUE(axis[0].isEqualTo(AcGePoint3d(34567.8, 850, 0), AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(axis[1].isEqualTo(AcGePoint3d(34567.8, -550, 0), AcGeTol(1e-6, 1e-6)));
    // The title six text heights above the left end; the stake note at the centre.
    std::vector<layouttest::Seen> title = Group("Title_H", "text");
    ASSERT_EQ(1u, title.size());
    EXPECT_EQ("平面", title[0].text);
    EXPECT_NEAR(34567.8, title[0].points[0].x, 1e-6);
    EXPECT_GT(title[0].points[0].y, 850 + 5 * kNoteHeight);
    EXPECT_LT(title[0].points[0].y, 850 + 7 * kNoteHeight);
    const std::vector<std::string> note = GroupTexts("CenterStake_H");
    ASSERT_EQ(2u, note.size());
    EXPECT_EQ("桥中心桩号", note[0]);
    EXPECT_EQ("K12+345.678", note[1]);
}

TEST_F(PlanPierAxesTest, ASkewCrossingTurnsTheCentreAxisLikeAPier) {
    Open(General("整体式", "全桥", 6, 6, 0), Bridge(60, 60));
    ASSERT_EQ(1, DrawPlanPierNumbers(project(), g_DrawingParameters));
    const std::vector<AcGePoint3d> pier = Axis("Pier_1_H_Number"), centre = Axis("CenterStake_H");
    ASSERT_EQ(2u, centre.size());
    const AcGeVector3d p = pier[1] - pier[0], c = centre[1] - centre[0];
    EXPECT_NEAR(p.length(), c.length(), 1e-6);
    EXPECT_NEAR(0.0, p.x * c.y - p.y * c.x, 1e-6);
    EXPECT_GT(p.dotProduct(c), 0.0);
}

TEST_F(PlanPierAxesTest, NothingIsDrawnBeforeTheDesignLine) {
    Open(General("整体式", "全桥", 6, 6, 0), Bridge(90, 90), false);
    EXPECT_EQ(1, DrawPlanPierNumbers(project(), g_DrawingParameters));
    for (const char* g : {"Abut_0_H_Number", "Pier_1_H_Number", "CenterStake_H", "Title_H"})
        EXPECT_TRUE(Group(g).empty()) << g;
}

TEST_F(PlanPierAxesTest, AMissingTableIsNamedInABox) {
    struct Case {
        const char* drop;
        const char* box;
    };
    const Case cases[] = {{"DROP TABLE [下构布置信息表];", "数据库中没有下构布置信息"},
                          {"DROP TABLE [一般信息表];", "数据库中没有一般信息"},
                          {"DROP TABLE [桥孔划分信息表];", "数据库中没有桥孔划分信息"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        EraseNamedGroup("Pier_1_H_Number");
        Open(General("整体式", "全桥", 6, 6, 0), Bridge(90, 90) + c.drop);
        EXPECT_EQ(0, DrawPlanPierNumbers(project(), g_DrawingParameters));
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_EQ(c.box, MessageBoxes().back());
        EXPECT_TRUE(Group("Pier_1_H_Number").empty());
    }
}

}  // namespace
