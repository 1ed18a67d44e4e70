// The deck in the layout plan: the edge curves over the layout stretch cut along the abutments'
// axes, the joints across the deck at the supports' skews, and the halves each project draws.
//
// The route is the fixture frame's straight: stake 1000 at the origin, along +x, its left +y; a
// stake s lies at x = (s - 1000) x 100.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/expansion_joints.h"
#include "layout/plan_halves.h"
#include "layout/plan_outline.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

const char* const kRoute = "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 400, 0, 0, 0, 0, 400, 0);\n";

std::string General(const char* transect, const char* leftOrRight, double wL, double wR, double dW) {
    char row[512];
    std::snprintf(row, sizeof row,
                  "INSERT INTO [一般信息表] VALUES ('测试桥', '测试项目', '测试院', 'K', '%s', '%s', '按竖曲线计算', "
                  "'按长度分配', '甲镇', '乙市', %f, %f, %f, %f, 0, 0, 0);\n",
                  transect, leftOrRight, wL + wR + dW, wL, wR, dW);
    return row;
}

// Supports at 1100, 1200 and 1300 with the first and last skews given.
std::string Supports(double firstAngle, double lastAngle, const char* lastBody = "肋板式台身") {
    char rows[512];
    std::snprintf(rows, sizeof rows,
                  "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType, PierAbutAngle) VALUES "
                  "(0, 1100, '肋板式台身', %f), (1, 1200, '圆形截面柱式墩身', 90), (2, 1300, '%s', %f);\n",
                  firstAngle, lastBody, lastAngle);
    return rows;
}

const char* const kJoints =
    "INSERT INTO [伸缩缝信息表] VALUES (1100, 'D80'), (1300, 'D80');\n"
    "INSERT INTO [桥孔划分信息表] VALUES (1200, 90, 1100, 1, 2);\n";

class PlanDeckTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        CreateLayer("桥梁", "Continuous", 1);
    }
    void Open(const std::string& general, const std::string& rows) {
        OpenProjectOf(general + "INSERT INTO [图形布置信息表] (DrawingName) VALUES ('桥型布置图');\n" + kRoute + rows);
    }
    std::vector<std::vector<AcGePoint3d>> Curves(const char* group) {
        std::vector<std::vector<AcGePoint3d>> curves;
        for (const layouttest::Seen& s : Group(group, "spline")) {
            EXPECT_EQ("路线", s.layer);
            curves.push_back(s.points);
        }
        return curves;
    }
};

TEST_F(PlanDeckTest, AOnePieceDecksEdgesRunBesideTheRouteOverTheStretch) {
    struct Case {
        const char* name;
        double firstAngle, lastAngle;
        const char* lastBody;
        double leftStart, rightStart, leftEnd, rightEnd;  // x of the curves' ends
    };
    const double t60 = std::tan(60 * kDegree);
    const Case cases[] = {
        {"square", 90, 90, "肋板式台身", 8000, 8000, 32000, 32000},
        {"a U abutment last: 30 m", 90, 90, "U型桥台台身", 8000, 8000, 33000, 33000},
        // Cut along the abutments' axes: the left edge's end lies back along a 60° axis, the right's ahead.
        {"skew 60° at the first abutment", 60, 90, "肋板式台身", 8000 - 650 / t60, 8000 + 550 / t60, 32000, 32000},
        {"skew 120° at the last", 90, 120, "肋板式台身", 8000, 8000, 32000 + 650 / t60, 32000 - 550 / t60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(General("整体式", "全桥", 6.5, 5.5, 0), Supports(c.firstAngle, c.lastAngle, c.lastBody));
        ASSERT_EQ(1, DrawPlanOutline(project(), g_DrawingParameters));
        auto curves = Curves("OutLine_H");
        ASSERT_EQ(2u, curves.size());
        for (const AcGePoint3d& p : curves[0]) EXPECT_NEAR(650, p.y, 1e-6);
        for (const AcGePoint3d& p : curves[1]) EXPECT_NEAR(-550, p.y, 1e-6);
        EXPECT_NEAR(c.leftStart, curves[0].front().x, 1e-6);
        EXPECT_NEAR(c.rightStart, curves[1].front().x, 1e-6);
        EXPECT_NEAR(c.leftEnd, curves[0].back().x, 1e-6);
        EXPECT_NEAR(c.rightEnd, curves[1].back().x, 1e-6);
    }
}

TEST_F(PlanDeckTest, EachProjectDrawsTheHalvesItHoldsAndTheDrawingShows) {
    struct Case {
        const char* name;
        const char* transect;
        const char* leftOrRight;
        const char* choice;
        std::vector<double> left, right;  // y of the curves of "OutLine_H_L" and "OutLine_H_R"
    };
    // Widths 6 (left) and 5 (right), divider 3: inner edges 1.5 m from the route.
    const Case cases[] = {
        {"two like halves, whole bridge", "分离式(左右半桥相同)", "全桥", "全桥", {750, 150}, {-150, -650}},
        {"two like halves, the left shown", "分离式(左右半桥相同)", "全桥", "左半桥", {750, 150}, {}},
        {"the left of two unlike halves", "分离式(左右半桥不同)", "左半桥", "全桥", {750, 150}, {}},
        {"the right of two unlike halves", "分离式(左右半桥不同)", "右半桥", "全桥", {}, {-150, -650}},
        {"the left project, the right shown", "分离式(左右半桥不同)", "左半桥", "右半桥", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("OutLine_H_L");
        EraseNamedGroup("OutLine_H_R");
        g_DrawingParameters.HalfBridge = c.choice;
        Open(General(c.transect, c.leftOrRight, 6, 5, 3), Supports(90, 90));
        ASSERT_EQ(1, DrawPlanOutline(project(), g_DrawingParameters));
        EXPECT_TRUE(Group("OutLine_H").empty());
        for (auto [group, ys] : {std::pair{"OutLine_H_L", c.left}, std::pair{"OutLine_H_R", c.right}}) {
            auto curves = Curves(group);
            ASSERT_EQ(ys.size(), curves.size()) << group;
            for (std::size_t i = 0; i < ys.size(); ++i)
                for (const AcGePoint3d& p : curves[i]) EXPECT_NEAR(ys[i], p.y, 1e-6) << group;
        }
    }
}

TEST_F(PlanDeckTest, AJointRunsAlongItsSupportsAxisAcrossTheDeck) {
    Open(General("整体式", "全桥", 6.5, 5.5, 0), Supports(90, 60) + kJoints);
    ASSERT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
    auto lines = Group("Joint_H", "polyline");
    auto labels = Group("Joint_H", "text");
    ASSERT_EQ(2u, lines.size());
    ASSERT_EQ(2u, labels.size());
    // Square at 1100: from 6.5 m left to 5.5 m right, thin, on 桥梁.
    EXPECT_TRUE(lines[0].points[0].isEqualTo(AcGePoint3d(10000, 650, 0)));
    EXPECT_TRUE(lines[0].points[1].isEqualTo(AcGePoint3d(10000, -550, 0)));
    EXPECT_EQ("桥梁", lines[0].layer);
    EXPECT_DOUBLE_EQ(0.18, lines[0].width);
    // At 60° it is 1/sin 60° longer, along the axis at 120° from the route.
    const AcGeVector3d joint = lines[1].points[1] - lines[1].points[0];
    EXPECT_NEAR(1200 / std::sin(60 * kDegree), joint.length(), 1e-6);
    EXPECT_NEAR(-60 * kDegree, std::atan2(joint.y, joint.x), 1e-9);
    EXPECT_NEAR(650 / std::tan(60 * kDegree), 30000 - lines[1].points[0].x, 1e-6);
    // The label one text height from the joint's middle, square to it ahead along the route,
    // reading along the joint, on 注释.
    const double h = kNoteHeight;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const AcGePoint3d mid((lines[i].points[0].x + lines[i].points[1].x) / 2,
                              (lines[i].points[0].y + lines[i].points[1].y) / 2, 0);
        const double along = i == 0 ? -90 * kDegree : -60 * kDegree;
        EXPECT_EQ("伸缩缝", labels[i].text);
        EXPECT_EQ("注释", labels[i].layer);
        EXPECT_DOUBLE_EQ(h, labels[i].height);
        EXPECT_TRUE(labels[i].points[0].isEqualTo(
            AcGePoint3d(mid.x + h * std::cos(along + 1.570796326795), mid.y + h * std::sin(along + 1.570796326795), 0)));
        EXPECT_NEAR(0.0, std::sin(labels[i].rotation - along), 1e-9);
        EXPECT_NEAR(1.0, std::cos(labels[i].rotation - along), 1e-9);
    }
    EXPECT_TRUE(StoredBasePoint(project(), "Joint_H").isEqualTo(AcGePoint3d(10000, 0, 0)));
}

TEST_F(PlanDeckTest, JointsOfTheHalvesAndTheirBasePoint) {
    struct Case {
        const char* name;
        const char* transect;
        const char* leftOrRight;
        const char* choice;
        const char* joints;
        std::vector<const char*> groups;
        const char* based;  // the group the base point is stored under, or null
        double baseX;
    };
    const char* reversed = "INSERT INTO [伸缩缝信息表] VALUES (1300, 'D80'), (1100, 'D80');\n"
                           "INSERT INTO [桥孔划分信息表] VALUES (1200, 90, 1100, 1, 2);\n";
    const Case cases[] = {
        {"two like halves, whole", "分离式(左右半桥相同)", "全桥", "全桥", kJoints, {"Joint_H_L", "Joint_H_R"}, "Joint_H_R",
         10000},
        {"the left of two unlike halves", "分离式(左右半桥不同)", "左半桥", "全桥", kJoints, {"Joint_H_L"}, "Joint_H_L",
         10000},
        {"rows in any order: the first row's centre", "整体式", "全桥", "全桥", reversed, {"Joint_H"}, "Joint_H", 30000},
        {"neither half", "分离式(左右半桥不同)", "左半桥", "右半桥", kJoints, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* g : {"Joint_H", "Joint_H_L", "Joint_H_R"}) EraseNamedGroup(g);
        g_DrawingParameters.HalfBridge = c.choice;
        Open(General(c.transect, c.leftOrRight, 6, 5, 3), Supports(90, 90) + c.joints);
        EXPECT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
        for (const char* g : {"Joint_H", "Joint_H_L", "Joint_H_R"}) {
            const bool drawn = std::find_if(c.groups.begin(), c.groups.end(),
                                            [&](const char* x) { return std::string(x) == g; }) != c.groups.end();
            EXPECT_EQ(drawn ? 2u : 0u, Group(g, "polyline").size()) << g;
            const AcGePoint3d stored = StoredBasePoint(project(), g);
            if (c.based && std::string(c.based) == g)
                EXPECT_TRUE(stored.isEqualTo(AcGePoint3d(c.baseX, 0, 0))) << g;
            else
                EXPECT_TRUE(stored.isEqualTo(AcGePoint3d(-1, -1, 0))) << g;
        }
    }
    // The halves' joints: the left from its outer edge to its inner one, the right the other way.
    g_DrawingParameters.HalfBridge = "全桥";
    Open(General("分离式(左右半桥相同)", "全桥", 6, 5, 3), Supports(90, 90) + kJoints);
    ASSERT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
    auto left = Group("Joint_H_L", "polyline"), right = Group("Joint_H_R", "polyline");
    EXPECT_TRUE(left[0].points[0].isEqualTo(AcGePoint3d(10000, 750, 0)));
    EXPECT_TRUE(left[0].points[1].isEqualTo(AcGePoint3d(10000, 150, 0)));
    EXPECT_TRUE(right[0].points[0].isEqualTo(AcGePoint3d(10000, -150, 0)));
    EXPECT_TRUE(right[0].points[1].isEqualTo(AcGePoint3d(10000, -650, 0)));
}

TEST_F(PlanDeckTest, AJointIsMatchedToItsSupportWithinAMicrometre) {
    // A stake stored as 1100 plus a rounding error: the support at 1100 and its skew of 60°.
    Open(General("整体式", "全桥", 6, 6, 0),
         Supports(60, 90) + "INSERT INTO [伸缩缝信息表] VALUES (1100.0000004, 'D80');\n"
                            "INSERT INTO [桥孔划分信息表] VALUES (1200, 90, 1100, 1, 2);\n");
    ASSERT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
    auto lines = Group("Joint_H", "polyline");
    ASSERT_EQ(1u, lines.size());
    EXPECT_NEAR(1200 / std::sin(60 * kDegree), (lines[0].points[1] - lines[0].points[0]).length(), 1e-6);
}

// A joint at no support, or at one along the route, is refused after the table's own words in the
// one form, naming the joint, both tables where they disagree, the field and its value; the joints
// drawn before stay.
TEST_F(PlanDeckTest, AJointAtNoSupportIsADataErrorAndTheOldJointsStay) {
    Open(General("整体式", "全桥", 6, 6, 0), Supports(90, 90) + kJoints);
    ASSERT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
    struct Case {
        const char* name;
        std::string rows;
        const char* said;
    };
    const Case cases[] = {
        {"a stake with no support", Supports(90, 90) + "INSERT INTO [伸缩缝信息表] VALUES (1100, 'D80'), (1250, 'D80');\n",
         "您的伸缩缝数据有误!第2道伸缩缝：[伸缩缝信息表]的JointStake（伸缩缝桩号）为1250，[下构布置信息表]中没有墩台的"
         "PierAbutStake（墩台桩号）与之相同（1100、1200、1300），不能用于绘图。请将JointStake改为1200（最近的1号墩台的PierAbutStake）。"},
        {"a stake 1 mm off", Supports(90, 90) + "INSERT INTO [伸缩缝信息表] VALUES (1100.001, 'D80');\n",
         "您的伸缩缝数据有误!第1道伸缩缝：[伸缩缝信息表]的JointStake（伸缩缝桩号）为1100.001，"},
        {"a stake that is no number", Supports(90, 90) + "INSERT INTO [伸缩缝信息表] VALUES (NULL, 'D80');\n",
         "您的伸缩缝数据有误!"},
        {"a support along the route", Supports(180, 90) + "INSERT INTO [伸缩缝信息表] VALUES (1100, 'D80');\n",
         "您的伸缩缝数据有误!第1道伸缩缝（0号墩台）：[下构布置信息表]的PierAbutAngle（斜交角度）为180，墩台轴线与路线平行，"
         "伸缩缝随之无法与路线相交，不能用于绘图。请修改PierAbutAngle（与路线正交为90）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxes = MessageBoxes().size();
        Open(General("整体式", "全桥", 6, 6, 0), c.rows + "INSERT INTO [桥孔划分信息表] VALUES (1200, 90, 1100, 1, 2);\n");
        EXPECT_EQ(0, DrawExpansionJoints(project(), g_DrawingParameters));
        ASSERT_EQ(boxes + 1, MessageBoxes().size());
        EXPECT_EQ(MessageBoxes().back().rfind(c.said, 0), 0u) << text::toUtf8(MessageBoxes().back());
        EXPECT_EQ(2u, Group("Joint_H", "polyline").size());
    }
}

TEST_F(PlanDeckTest, TheSpanDivisionNeedOnlyBeThere) {
    Open(General("整体式", "全桥", 6, 6, 0),
         Supports(90, 90) + "INSERT INTO [伸缩缝信息表] VALUES (1100, 'D80');\n"
                            "INSERT INTO [桥孔划分信息表] VALUES (NULL, NULL, NULL, NULL, NULL);\n");
    EXPECT_EQ(1, DrawExpansionJoints(project(), g_DrawingParameters));
    EXPECT_EQ(1u, Group("Joint_H", "polyline").size());
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(PlanDeckTest, MissingTablesDrawNothing) {
    struct Case {
        const char* drop;
        int (*drawer)(CDaoDatabase*, const DrawingParameters&);
        const char* group;
    };
    const Case cases[] = {
        {"DROP TABLE [一般信息表];", DrawPlanOutline, "OutLine_H"},
        {"DROP TABLE [下构布置信息表];", DrawPlanOutline, "OutLine_H"},
        {"DROP TABLE [桥孔划分信息表];", DrawExpansionJoints, "Joint_H"},
        {"DROP TABLE [伸缩缝信息表];", DrawExpansionJoints, "Joint_H"},
        {"DROP TABLE [一般信息表];", DrawExpansionJoints, "Joint_H"},
        {"DELETE FROM [伸缩缝信息表];", DrawExpansionJoints, "Joint_H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        Open(General("整体式", "全桥", 6, 6, 0), Supports(90, 90) + kJoints + c.drop);
        EXPECT_EQ(0, c.drawer(project(), g_DrawingParameters));
        EXPECT_TRUE(Group(c.group).empty());
    }
    EXPECT_TRUE(MessageBoxes().empty()) << "told on the command line";
    EXPECT_TRUE(Printed("伸缩缝信息表中没有数据。"));
}

TEST_F(PlanDeckTest, TheOtherHalfIsDrawnFromItsOwnProjectAndACancelDrawsOnlyThisOne) {
    g_DrawingParameters.HalfBridge = "全桥";
    Open(General("分离式(左右半桥不同)", "左半桥", 6, 5, 3), Supports(90, 90));
    Answers("");  // the file dialog: cancelled
    OutLine();
    EXPECT_EQ(2u, Curves("OutLine_H_L").size());
    EXPECT_TRUE(Curves("OutLine_H_R").empty());
    EXPECT_TRUE(Printed("没有打开另半桥项目文件"));

    OpenOtherHalfOf(General("分离式(左右半桥不同)", "右半桥", 6, 5, 3) +
                    "INSERT INTO [图形布置信息表] (DrawingName) VALUES ('桥型布置图');\n" + kRoute + Supports(90, 90));
    OutLine();
    EXPECT_EQ(2u, Curves("OutLine_H_L").size());
    auto right = Curves("OutLine_H_R");
    ASSERT_EQ(2u, right.size());
    EXPECT_NEAR(-150, right[0].front().y, 1e-6);
}

}  // namespace
