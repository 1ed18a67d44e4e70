// The cone slopes of the layout plan: the quarter cone, the toe lines, the break line and the slope
// lines of each side at each end, the data that leave them out, and the sides each project draws.
//
// The route is the fixture frame's straight: stake 1000 at the plan's origin along +x, its left +y,
// the deck 6 m each side. The design line lies level at 100 m; the elevation's origin is (0, 0), so
// stake s lies at x = 100 s in the elevation and x = 100 (s - 1000) in the plan.
#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "layout/cone_slopes_plan.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double kDegree = 0.017453292519944444;

const char* const kRoute =
    "INSERT INTO [平曲线资料表] VALUES (1000, '直线', '左偏', 0, 0, 0, 400, 0, 0, 0, 0, 400, 0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (900.0, 100.0, 0.0), (1500.0, 100.0, 0.0);\n";
const char* const kLevelGround = "INSERT INTO [地形资料表] VALUES (900.0, 90.0), (1500.0, 90.0);\n";

// Abutments at 1100 and 1300 skewed as given (the start's), the stretch 1080 to 1320; cones 2 m
// beyond them falling 1 in m, side slopes 1 in n.
std::string Ends(double angle, double m, double n) {
    char rows[640];
    std::snprintf(rows, sizeof rows,
                  "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType, PierAbutAngle) VALUES "
                  "(0, 1100, '肋板式台身', %f), (1, 1200, '圆形截面柱式墩身', 90), (2, 1300, '肋板式台身', 90);\n"
                  "INSERT INTO [锥坡信息表] VALUES ('起点', 2.0, %f, %f), ('终点', 2.0, %f, %f);\n",
                  angle, m, n, m, n);
    return rows;
}

class ConeSlopesPlanTest : public LayoutTest {
protected:
    // The polyline of the group through exactly these many points; null when there is none.
    const Seen* WithPoints(const std::vector<Seen>& group, size_t count) {
        for (const Seen& s : group)
            if (s.kind == "polyline" && s.points.size() == count) return &s;
        return nullptr;
    }
    static size_t Count(const std::vector<Seen>& group, size_t points) {
        size_t n = 0;
        for (const Seen& s : group) n += s.kind == "polyline" && s.points.size() == points;
        return n;
    }
};

void ExpectNear(const AcGePoint3d& want, const AcGePoint3d& got) {
    EXPECT_NEAR(want.x, got.x, 1e-6);
    EXPECT_NEAR(want.y, got.y, 1e-6);
}

TEST_F(ConeSlopesPlanTest, ASquareStartsConeToeBreakAndSlopeLines) {
    OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, 1, 1.5));
    ASSERT_EQ(1, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
    // The cone's top at 1098 is 10 m over the ground: falling 1 in 1 it meets the ground 10 m on;
    // the side slope 1 in 1.5 is 15 m wide.
    for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        const std::vector<Seen> group = Group(side > 0 ? "Prick_H_QD_L" : "Prick_H_QD_R");
        ASSERT_FALSE(group.empty());
        EXPECT_EQ("地形地物", group[0].layer);
        const Seen* cone = WithPoints(group, 61);
        ASSERT_NE(nullptr, cone);
        // From the deck edge 10 m on (the cone along the edge) round to the toe 15 m out.
        const AcGePoint3d a = cone->points.front(), b = cone->points.back();
        const AcGePoint3d along(10800, side * 600, 0), across(9800, side * 2100, 0);
        EXPECT_TRUE((std::abs(a.x - along.x) < 1e-6 && std::abs(b.y - across.y) < 1e-6) ||
                    (std::abs(b.x - along.x) < 1e-6 && std::abs(a.y - across.y) < 1e-6));
        // The toe line from the embankment's end at 1080 to the cone's top.
        bool toe = false;
        for (const Seen& s : group)
            if (s.kind == "polyline" && s.points.size() == 2 && std::abs(s.points[0].x - 8000) < 1e-6 &&
                std::abs(s.points[1].x - 9800) < 1e-6 && std::abs(s.points[0].y - side * 2100) < 1e-6 &&
                std::abs(s.points[1].y - side * 2100) < 1e-6)
                toe = true;
        EXPECT_TRUE(toe) << "toe line at 15 m from 1080 to 1098";
        // The break line: six points from the toe at 1080 to the route.
        const Seen* brk = WithPoints(group, 6);
        ASSERT_NE(nullptr, brk);
        ExpectNear(AcGePoint3d(8000, side * 2100, 0), brk->points.front());
        ExpectNear(AcGePoint3d(8000, 0, 0), brk->points.back());
        // Slope lines every 0.2 m (0.002 x the scale 100) from 1080.2, from the edge down a third
        // of the slope, then two thirds, alternately.
        std::vector<const Seen*> slopes;
        for (const Seen& s : group)
            if (s.kind == "polyline" && s.points.size() == 2 && std::abs(s.points[0].y - side * 600) < 1e-6 &&
                std::abs(s.points[0].x - s.points[1].x) < 1e-6 && s.points[0].x > 8000 && s.points[0].x < 9790)
                slopes.push_back(&s);
        ASSERT_GE(slopes.size(), 89u);
        EXPECT_LE(slopes.size(), 90u);
        ExpectNear(AcGePoint3d(8020, side * 600, 0), slopes[0]->points[0]);
        ExpectNear(AcGePoint3d(8020, side * 1100, 0), slopes[0]->points[1]);
        ExpectNear(AcGePoint3d(8040, side * 1600, 0), slopes[1]->points[1]);
    }
}

TEST_F(ConeSlopesPlanTest, TheEndMirrorsTheStart) {
    OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, 1, 1.5));
    ASSERT_EQ(1, DrawLayoutConeSlopePlanEnd(project(), g_DrawingParameters));
    EXPECT_TRUE(IsNamedGroupEmpty("Prick_H_QD_L"));
    const std::vector<Seen> group = Group("Prick_H_ZD_L");
    const Seen* cone = WithPoints(group, 61);
    ASSERT_NE(nullptr, cone);
    // The top at 1302, the cone 10 m back into the bridge; the break line at 1320.
    EXPECT_NEAR(29200, std::min(cone->points.front().x, cone->points.back().x), 1e-6);
    const Seen* brk = WithPoints(group, 6);
    ASSERT_NE(nullptr, brk);
    ExpectNear(AcGePoint3d(32000, 2100, 0), brk->points.front());
    ExpectNear(AcGePoint3d(32000, 0, 0), brk->points.back());
    EXPECT_FALSE(IsNamedGroupEmpty("Prick_H_ZD_R"));
}

TEST_F(ConeSlopesPlanTest, ASkewWidensTheSlopesAlongTheAbutmentLine) {
    OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(60, 1, 1.5));
    ASSERT_EQ(1, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
    const std::vector<Seen> left = Group("Prick_H_QD_L"), right = Group("Prick_H_QD_R");
    const Seen* brk = WithPoints(left, 6);
    ASSERT_NE(nullptr, brk);
    // 15 m / sin 60° along the abutment line (120° from the route) from the edge at 1080.
    const double cot60 = 1 / std::tan(60 * kDegree);
    ExpectNear(AcGePoint3d(8000 - 2100 * cot60, 2100, 0), brk->points.front());
    const Seen* rightBreak = WithPoints(right, 6);
    ASSERT_NE(nullptr, rightBreak);
    ExpectNear(AcGePoint3d(8000 + 2100 * cot60, -2100, 0), rightBreak->points.front());
}

TEST_F(ConeSlopesPlanTest, ARouteThatLeavesTheCutGetsAPointOnTheEdge) {
    // In cut at 1080 and 1085 (ground 104.6 and 105), in fill from 1095: the toe line gains the deck
    // edge where the design line leaves the ground, between 1085 and 1095 (at 1088.3).
    OpenLayoutProject(std::string(kRoute) + Ends(90, 1, 1.5) +
                      "INSERT INTO [地形资料表] VALUES (900.0, 90.0), (1085.0, 105.0), (1095.0, 90.0), (1500.0, 90.0);\n");
    ASSERT_EQ(1, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
    const std::vector<Seen> group = Group("Prick_H_QD_L");
    const Seen* toe = WithPoints(group, 5);
    ASSERT_NE(nullptr, toe);
    EXPECT_NEAR(8500, toe->points[1].x, 1e-6);
    EXPECT_NEAR(600 + 5 * 1.5 * 100, toe->points[1].y, 1e-6) << "|h| in cut";
    EXPECT_NEAR(600, toe->points[2].y, 1e-6);
    EXPECT_NEAR(8833.3, toe->points[2].x, 15);
    EXPECT_NEAR(9500, toe->points[3].x, 1e-6);
}

TEST_F(ConeSlopesPlanTest, RatiosOfZeroAndAShortStretchLeaveTheirPartsOut) {
    struct Case {
        const char* name;
        double m, n, scale;
        bool cone;
        bool slopes;
        double toeY;  // of the toe at 1080
    } cases[] = {
        {"no cone (m = 0)", 0, 1.5, 100, false, true, 2100},
        // The cone's second half axis has no length then: no quarter ellipse either.
        {"no side slope (n = 0): the toe on the edge", 1, 0, 100, false, false, 600},
        {"slope lines 10 m apart on an 18 m stretch", 1, 1.5, 5000, true, false, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, c.m, c.n));
        g_DrawingParameters.TotalScale = c.scale;
        ASSERT_EQ(1, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
        const std::vector<Seen> group = Group("Prick_H_QD_L");
        EXPECT_EQ(c.cone, WithPoints(group, 61) != nullptr);
        const Seen* brk = WithPoints(group, 6);
        ASSERT_NE(nullptr, brk);
        EXPECT_NEAR(c.toeY, brk->points.front().y, 1e-6);
        // Two-point lines: the toe line and, with a cone, its two half axes; the rest slope lines.
        const size_t fixed = 1 + (c.cone ? 2 : 0) + (c.cone ? 5 : 0);
        EXPECT_EQ(c.slopes, Count(group, 2) > fixed) << Count(group, 2);
        g_DrawingParameters.TotalScale = 100;
    }
}

TEST_F(ConeSlopesPlanTest, EachProjectDrawsTheSidesOfItsHalves) {
    struct Case {
        const char* transect;
        const char* leftOrRight;
        const char* halfBridge;
        bool left, right;
    } cases[] = {
        {"整体式", "全桥", "左半桥", true, true},
        {"分离式(左右半桥相同)", "左半桥", "全桥", true, true},
        {"分离式(左右半桥相同)", "左半桥", "右半桥", false, true},
        {"分离式(左右半桥不同)", "左半桥", "全桥", true, false},
        {"分离式(左右半桥不同)", "右半桥", "全桥", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transect) + " " + c.leftOrRight + " " + c.halfBridge);
        OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, 1, 1.5) +
                          "UPDATE [一般信息表] SET TransectType = '" + c.transect + "', LeftOrRight = '" +
                          c.leftOrRight + "';");
        g_DrawingParameters.HalfBridge = c.halfBridge;
        for (const char* g : {"Prick_H_QD_L", "Prick_H_QD_R"}) EraseNamedGroup(g);
        ASSERT_EQ(1, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
        EXPECT_EQ(c.left, !IsNamedGroupEmpty("Prick_H_QD_L"));
        EXPECT_EQ(c.right, !IsNamedGroupEmpty("Prick_H_QD_R"));
    }
    g_DrawingParameters.HalfBridge = "全桥";
}

TEST_F(ConeSlopesPlanTest, DataThatGiveNoGeometryLeaveTheOldDrawing) {
    struct Case {
        const char* sql;
        const char* said;  // on the command line or in a box
    } cases[] = {
        {"DROP TABLE [锥坡信息表];", "当前项目中没有锥坡设计信息。"},
        {"DELETE FROM [锥坡信息表] WHERE Position = '终点';", "锥坡信息表中应有起点和终点两行数据。"},
        {"DROP TABLE [下构布置信息表];", "数据库中不存在下构布置信息表！"},
        {"DELETE FROM [下构布置信息表];", "下构布置信息表中没有数据。"},
        {"DELETE FROM [一般信息表];", "一般信息表中没有数据"},
        {"DELETE FROM [地形资料表];", "地形资料表中没有数据"},
        {"UPDATE [下构布置信息表] SET PierAbutAngle = 0;", "正弦为零"},
        {"UPDATE [下构布置信息表] SET PierAbutAngle = NULL;", "PierAbutAngle"},
        // The embankment's end lies before the route begins.
        {"DELETE FROM [平曲线资料表]; INSERT INTO [平曲线资料表] VALUES "
         "(1090, '直线', '左偏', 0, 0, 0, 400, 0, 0, 0, 0, 400, 0);",
         "未绘制锥坡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, 1, 1.5) + c.sql);
        for (const char* g : {"Prick_H_QD_L", "Prick_H_QD_R"}) {
            EraseNamedGroup(g);
            AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), g, 0);
        }
        EXPECT_EQ(0, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
        EXPECT_EQ(1u, Group("Prick_H_QD_L").size());
        EXPECT_EQ(1u, Group("Prick_H_QD_R").size());
        bool boxed = false;
        for (const std::string& box : MessageBoxes()) boxed |= box.find(c.said) != std::string::npos;
        EXPECT_TRUE(Printed(c.said) || boxed) << Transcript();
    }
}

TEST_F(ConeSlopesPlanTest, AConeTheGroundDataCannotGiveIsErasedAndSaidWithItsAbutment) {
    // The elevation leaves such a cone out too (cone_slopes_elevation_test): an older drawing of it
    // does not stay in the plan.
    struct Case {
        const char* ground;
        const char* said;
    } cases[] = {
        // Short of the embankment's end at 1080.
        {"(1090.0, 90.0), (1500.0, 90.0)", "地形资料表未覆盖0号墩台的锥坡及其后的路堤"},
        // Ending before the cone's slope line from its top at 1098 reaches the ground at 1108.
        {"(1000.0, 90.0), (1099.0, 90.0)", "0号墩台的锥坡坡线与地面线不相交，平面图中未绘制该锥坡。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        OpenLayoutProject(std::string(kRoute) + Ends(90, 1, 1.5) + "INSERT INTO [地形资料表] VALUES " + c.ground + ";");
        for (const char* g : {"Prick_H_QD_L", "Prick_H_QD_R"}) {
            EraseNamedGroup(g);
            AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), g, 0);
        }
        ClearTranscript();
        EXPECT_EQ(0, DrawLayoutConeSlopePlanStart(project(), g_DrawingParameters));
        EXPECT_TRUE(Group("Prick_H_QD_L").empty());
        EXPECT_TRUE(Group("Prick_H_QD_R").empty());
        EXPECT_TRUE(Printed(c.said)) << Transcript();
        EXPECT_TRUE(Printed("平面图中未绘制该锥坡。")) << Transcript();
    }
}

TEST_F(ConeSlopesPlanTest, TheGroundProfileIsCutByTheFirstSegmentInStakeOrder) {
    OpenLayoutProject(std::string(kRoute) +
                      "INSERT INTO [地形资料表] VALUES (1110.0, 90.0), (900.0, 90.0), (1105.0, 95.0);\n");
    AcGePoint3d crossing(-1, -1, 0);
    double length = -1;
    // From (109800, 10000) falling 1 in 1 towards increasing stake: it meets 900-1105 first (at 95 m
    // the ground there climbs from 90 to 95 over 205 m).
    ASSERT_EQ(1, LoadGroundProfile(project(), AcGePoint3d(109800, 10000, 0), 1, -1, &crossing, &length));
    EXPECT_LT(crossing.x, 110500);
    EXPECT_NEAR(std::hypot(crossing.x - 109800, crossing.y - 10000) * 0.01, length, 1e-9);
    EXPECT_NEAR(10000 - (crossing.x - 109800), crossing.y, 1e-6);
    // Towards decreasing stake, 1 in 2.
    ASSERT_EQ(1, LoadGroundProfile(project(), AcGePoint3d(109800, 10000, 0), 2, 1, &crossing, &length));
    EXPECT_NEAR(10000 + (crossing.x - 109800) / 2, crossing.y, 1e-6);
    EXPECT_EQ(0, LoadGroundProfile(project(), AcGePoint3d(200000, 10000, 0), 1, -1, &crossing, &length))
        << "a line that passes over the whole ground meets it nowhere";
}

TEST_F(ConeSlopesPlanTest, PrickPmWantsThePlansDesignLine) {
    OpenLayoutProject(std::string(kRoute) + kLevelGround + Ends(90, 1, 1.5));
    PrickPm();
    EXPECT_TRUE(IsNamedGroupEmpty("Prick_H_QD_L"));
    EXPECT_TRUE(Printed("图中没有平面设计线")) << Transcript();
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "CenterLine_H", 0);
    PrickPm();
    for (const char* g : {"Prick_H_QD_L", "Prick_H_QD_R", "Prick_H_ZD_L", "Prick_H_ZD_R"})
        EXPECT_FALSE(IsNamedGroupEmpty(g)) << g;
}

}  // namespace
