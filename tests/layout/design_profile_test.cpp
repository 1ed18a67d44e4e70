// The design line: the turn points the stretch needs, the tangent points and arcs of the vertical
// curves (side and radius, also offset for the guard rails), the cuts at the stretch ends, the
// warnings for radii at the profile's ends, and a profile that falls short keeping the old line.
#include <cmath>
#include <string>

#include "draw/named_groups.h"
#include "layout/design_profile.h"
#include "platform/win/message_box.h"
#include "project/drawing_coordinate_systems.h"
#include "platform/text/encoding.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

std::vector<TurnPointRow> TurnPoints(std::initializer_list<TurnPointRow> rows) { return rows; }

// A point of the profile's grade line through (s0, e0) with grade g, at stake s (drawing units).
AcGePoint3d OnGrade(double s0, double e0, double g, double s) { return AcGePoint3d(s * 100, (e0 + g * (s - s0)) * 100, 0); }

// The radius of a bulged piece from its chord and bulge.
double RadiusOf(const Seen& arc) {
    const double chord = arc.points[0].distanceTo(arc.points[1]);
    return chord / (2 * std::sin(2 * std::atan(std::fabs(arc.bulges[0]))));
}

TEST(ProfilePlanTest, ACrestOfTenThousandMetresFromTwoPerCentToMinusOne) {
    // +2 % to -1 %: t = 50 x 10000 x atan(0.03), about 14996 cm; the curve begins some 150 m before
    // the turn point and bulges up (side -1).
    const auto tp = TurnPoints({{0, 100, 0}, {1000, 120, 10000}, {2000, 110, 0}});
    const AcGePoint3d ps = OnGrade(0, 100, 0.02, 500), pe = OnGrade(1000, 120, -0.01, 1500);
    ProfilePlan plan = PlanVerticalProfile(tp, ps, pe, 0, 0, 0, 0);
    ASSERT_EQ(3u, plan.segments.size());
    const double t = 50 * 10000 * std::atan(0.03);
    EXPECT_NEAR(14996, t, 0.5);
    const ProfileSegment& curve = plan.segments[1];
    EXPECT_FALSE(plan.segments[0].arc);
    EXPECT_TRUE(curve.arc);
    EXPECT_EQ(-1, curve.side);
    EXPECT_DOUBLE_EQ(1000000, curve.radius);
    EXPECT_NEAR(t, curve.from.distanceTo(AcGePoint3d(100000, 12000, 0)), 1e-6) << "t before the turn point";
    EXPECT_NEAR(t, curve.to.distanceTo(AcGePoint3d(100000, 12000, 0)), 1e-6) << "t after it";
    EXPECT_NEAR(85007.5, curve.from.x, 0.5);
    EXPECT_EQ(ps, plan.segments[0].from);
    EXPECT_EQ(pe, plan.segments[2].to);
    EXPECT_FALSE(plan.firstRadiusWarning || plan.lastRadiusWarning);
}

TEST(ProfilePlanTest, CutsAtTheStretchEnds) {
    const auto tp = TurnPoints({{0, 100, 0}, {1000, 120, 10000}, {2000, 110, 0}});
    struct Case {
        const char* what;
        double start, end;
        std::vector<bool> arcs;  // the pieces drawn
    } cases[] = {
        {"wholly on the first grade line", 100, 600, {false}},
        {"wholly on the last grade line", 1300, 1900, {false}},
        {"the end inside the curve: the arc to the end, full radius", 500, 1000, {false, true}},
        {"the start inside the curve", 1000, 1500, {true, false}},
        {"both ends inside the curve", 900, 1100, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcGePoint3d ps(c.start * 100, 0, 0), pe(c.end * 100, 0, 0);
        ProfilePlan plan = PlanVerticalProfile(tp, ps, pe, 0, 0, 0, 0);
        ASSERT_EQ(c.arcs.size(), plan.segments.size());
        for (size_t i = 0; i < c.arcs.size(); ++i) {
            EXPECT_EQ(c.arcs[i], plan.segments[i].arc);
            if (plan.segments[i].arc) {
                EXPECT_DOUBLE_EQ(1000000, plan.segments[i].radius);
            }
        }
        EXPECT_EQ(ps, plan.segments.front().from);
        EXPECT_EQ(pe, plan.segments.back().to);
    }
}

TEST(ProfilePlanTest, AnOffsetRaisesTheTurnPointsAndMovesTheRadii) {
    // A crest then a sag, offset 0.95 m upward as the guard rail draws it: crest radii grow by the
    // offset, sag radii shrink by it, whatever the direction.
    const auto tp = TurnPoints({{0, 100, 0}, {1000, 120, 10000}, {2000, 110, 8000}, {3000, 130, 0}});
    const double d = 0.95;
    for (double direction : {0.0, -1.0}) {
        SCOPED_TRACE(direction);
        const double shift = direction >= 0 ? d : -d;
        const AcGePoint3d ps(10000, (102 + shift) * 100, 0), pe(290000, 0, 0);
        ProfilePlan plan = PlanVerticalProfile(tp, ps, pe, direction, d, 0, 0);
        std::vector<ProfileSegment> arcs;
        for (const ProfileSegment& s : plan.segments)
            if (s.arc) arcs.push_back(s);
        ASSERT_EQ(2u, arcs.size());
        EXPECT_DOUBLE_EQ((10000 + d) * 100, arcs[0].radius);
        EXPECT_EQ(-1, arcs[0].side);
        EXPECT_DOUBLE_EQ((8000 - d) * 100, arcs[1].radius);
        EXPECT_EQ(1, arcs[1].side);
        // The grade line after the crest runs through the shifted turn point (1000, 120 + shift).
        const ProfileSegment& grade = plan.segments[2];
        const double g = (grade.to.y - grade.from.y) / (grade.to.x - grade.from.x);
        EXPECT_NEAR((120 + shift) * 100, grade.from.y + g * (100000 - grade.from.x), 1e-6);
    }
}

TEST(ProfilePlanTest, RadiiAtTheProfileEndsAndInnerPointsWithoutOne) {
    struct Case {
        const char* what;
        std::vector<TurnPointRow> tp;
        double start, end;
        bool firstWarning, lastWarning;
        size_t pieces;
    } cases[] = {
        // Neither end's grade line is drawn: where its curve ends is not known.
        {"radii at both ends reaching in", {{0, 100, 40000}, {1000, 120, 0}, {2000, 110, 30000}}, 500, 1500, true,
         true, 0},
        {"a first radius, the stretch starting after its grade line", {{0, 100, 100}, {1000, 120, 0}, {2000, 110, 0}},
         1200, 1500, false, false, 1},
        {"an inner turn point without a radius: no arc", {{0, 100, 0}, {1000, 120, 0}, {2000, 110, 0}}, 500, 1500,
         false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfilePlan plan = PlanVerticalProfile(c.tp, AcGePoint3d(c.start * 100, 0, 0), AcGePoint3d(c.end * 100, 0, 0),
                                               0, 0, 0, 0);
        EXPECT_EQ(c.firstWarning, plan.firstRadiusWarning);
        EXPECT_EQ(c.lastWarning, plan.lastRadiusWarning);
        EXPECT_EQ(c.pieces, plan.segments.size());
        for (const ProfileSegment& s : plan.segments) EXPECT_FALSE(s.arc);
    }
}

class DesignLineTest : public LayoutTest {};

std::string Supports(const char* body) {
    return std::string("INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType) VALUES (0, 1000.0, '") +
           body + "'), (1, 1050.0, '桥墩'), (2, 1100.0, '" + body + "');\n";
}

std::string Profile(double first, double last) {
    return "INSERT INTO [竖曲线资料表] VALUES (" + std::to_string(first) + ", 100.0, 0.0), (1050.0, 102.0, 1000.0), (" +
           std::to_string(last) + ", 101.0, 0.0);\n";
}

TEST_F(DesignLineTest, TheProfileMustCoverTheStretch) {
    struct Case {
        const char* body;
        double first, last;
        bool drawn;
    } cases[] = {
        {"肋板式台身", 980, 1120, true},          {"肋板式台身", 980.01, 1120, false},
        {"肋板式台身", 980, 1119.99, false},      {"U型桥台台身", 970, 1130, true},
        {"U型桥台台身", 980, 1130, false},        {"U型桥台台身", 970, 1120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " " + std::to_string(c.first) + " " + std::to_string(c.last));
        OpenLayoutProject(Supports(c.body) + Profile(c.first, c.last));
        EraseNamedGroup("CenterLine_V");
        win::messageBoxLog().clear();
        EXPECT_EQ(c.drawn ? 1 : 0, DrawElevationDesignLine(project()));
        EXPECT_EQ(c.drawn, !IsNamedGroupEmpty("CENTERLINE_V"));
        EXPECT_EQ(c.drawn, MessageBoxes().empty());
    }
}

TEST_F(DesignLineTest, VertLineDrawsOnLayerRouteAndStoresItsStart) {
    OpenLayoutProject(Supports("肋板式台身") + Profile(980, 1120));
    g_DrawingCoordinateSystems.SECSX = -98000;
    g_DrawingCoordinateSystems.SECSY = -9000;
    VertLine();
    std::vector<Seen> pieces = Group("CenterLine_V");
    ASSERT_EQ(3u, pieces.size()) << "grade, crest curve, grade";
    for (const Seen& s : pieces) EXPECT_EQ("路线", s.layer);
    EXPECT_NE(0.0, pieces[1].bulges[0]);
    EXPECT_NEAR(100000, RadiusOf(pieces[1]), 1e-3);
    // The stretch starts at 980 on the grade line from (980, 100): the origin puts it at (0, 1000).
    EXPECT_NEAR(0, pieces[0].points[0].x, 1e-9);
    EXPECT_NEAR(1000, pieces[0].points[0].y, 1e-9);
    EXPECT_EQ(AcGePoint3d(0, 1000, 0), StoredBasePoint(project(), "CenterLine_V"));
}

TEST_F(DesignLineTest, AProfileThatFallsShortKeepsTheOldLine) {
    OpenLayoutProject(Supports("肋板式台身") + Profile(980, 1120));
    ASSERT_EQ(1, DrawElevationDesignLine(project()));
    const size_t drawn = Group("CenterLine_V").size();
    const std::string good = Supports("肋板式台身") + Profile(980, 1120);
    struct Case {
        std::string rows;
        const char* message;
    } cases[] = {
        {Supports("肋板式台身") + Profile(980, 1110),
         "竖曲线资料数据不足。\n竖曲线起终点必须在桥梁起终点范围以外各30米以上！设计线：[竖曲线资料表]的"
         "TurnPointStake（变坡点桩号）为980至1110，须自不大于"},
        {good + "DROP TABLE [竖曲线资料表];", "数据库中不存在竖曲线资料表！"},
        {good + "DROP TABLE [下构布置信息表];", "数据库中无下构布置信息！"},
        {good + "DELETE FROM [下构布置信息表];", "数据库中无下构布置信息！"},
        {Supports("肋板式台身") + "INSERT INTO [竖曲线资料表] VALUES (980.0, 100.0, 0.0), (1060.0, 102.0, 0.0), "
                                "(1050.0, 101.0, 0.0), (1120.0, 101.0, 0.0);",
         "竖曲线资料表中的变坡点桩号必须逐点增大！第3个变坡点：[竖曲线资料表]的TurnPointStake（变坡点桩号）为1050，"
         "不大于第2个变坡点的1060，变坡点桩号须逐点增大，不能用于绘图。请修改TurnPointStake。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenLayoutProject(c.rows);
        win::messageBoxLog().clear();
        EXPECT_EQ(0, DrawElevationDesignLine(project()));
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_EQ(MessageBoxes().front().rfind(c.message, 0), 0u) << text::toUtf8(MessageBoxes().front());
        EXPECT_EQ(drawn, Group("CenterLine_V").size()) << "the old design line stays";
    }
}

TEST_F(DesignLineTest, EndRadiiAreToldAndTheRestIsDrawn) {
    OpenLayoutProject(Supports("肋板式台身") +
                      "INSERT INTO [竖曲线资料表] VALUES (900.0, 100.0, 30000.0), (1050.0, 102.0, 1000.0), "
                      "(1200.0, 101.0, 30000.0);\n");
    EXPECT_EQ(1, DrawElevationDesignLine(project()));
    std::vector<std::string> boxes = MessageBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(0u, boxes[0].find("竖曲线起点数据不足。"));
    EXPECT_EQ(0u, boxes[1].find("竖曲线终点数据不足。"));
    // Neither end's grade line: only the inner turn point's curve.
    std::vector<Seen> pieces = Group("CenterLine_V");
    ASSERT_EQ(1u, pieces.size());
    EXPECT_NE(0.0, pieces[0].bulges[0]);
}

TEST_F(DesignLineTest, AGuardRailLineIsDrawnIntoItsOwnGroupWithoutErasingIt) {
    OpenLayoutProject(Supports("肋板式台身") + Profile(980, 1120));
    EXPECT_EQ(0, DrawVerticalProfile(project(), "Fence_V", 1100, 1000, 0, 0.95)) << "start after end";
    ASSERT_EQ(1, DrawVerticalProfile(project(), "Fence_V", 1000, 1100, 0, 0.95));
    ASSERT_EQ(1, DrawVerticalProfile(project(), "Fence_V", 1000, 1100, -1, 0.95));
    std::vector<Seen> lines = Group("Fence_V");
    ASSERT_EQ(6u, lines.size());
    // 1000 lies on the first grade line: 100 + 20 x 2/70, raised and lowered by 95 cm.
    const double design = (100 + 20 * 2.0 / 70) * 100;
    EXPECT_NEAR(design + 95, lines[0].points[0].y, 1e-6);
    EXPECT_NEAR(design - 95, lines[3].points[0].y, 1e-6);
    EXPECT_NEAR((1000 + 0.95) * 100, RadiusOf(lines[1]), 1e-3);
    EXPECT_NEAR((1000 + 0.95) * 100, RadiusOf(lines[4]), 1e-3) << "a crest grows downward too";
}

}  // namespace
