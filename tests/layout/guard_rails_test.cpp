// The guard rails: the elevation line over the design profile between the first and the last
// abutment by number, and the tables that stop them.
#include <cmath>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/guard_rails.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double kDegree = 0.017453292519944444;

// A straight route from K12+000 along the plan's +x; the profile rising 2 % from 100 m at 12000;
// supports numbered 0 to 5 out of order, the first abutment (0) at 12010 skewed 60°, the last (5)
// at 12090 square.
std::string Support(int number, double stake, double angle) {
    return "(" + std::to_string(number) + ", " + std::to_string(stake) +
           ", '1类墩帽', '柱式墩身', '系梁', '单排桩基础', 0, 0, " + std::to_string(angle) +
           ", 0, 0, 0, 0, 0, 0, 0, 0, 0)";
}
const std::string kRails =
    "INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '左偏', 0, 0, 0, 1000.0, 0, 0, 0, 0, 0, 0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (11000.0, 80.0, 0.0), (13000.0, 120.0, 0.0);\n"
    "INSERT INTO [防撞护栏信息表] VALUES ('组合式护栏');\n"
    "INSERT INTO [下构布置信息表] VALUES " + Support(3, 12060, 90) + ", " + Support(0, 12010, 60) + ", " +
    Support(5, 12090, 90) + ", " + Support(1, 12030, 90) + ";\n";

class GuardRailsTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        CreateLayer("桥梁", "Continuous", 7);
    }
};

TEST_F(GuardRailsTest, TheElevationLineRunsAboveTheProfileFromTheFirstToTheLastAbutment) {
    OpenLayoutProject(kRails);
    g_DrawingCoordinateSystems.SECSX = -1200000;
    g_DrawingCoordinateSystems.SECSY = -10000;
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "Fence_V", 0);
    ASSERT_EQ(1, DrawGuardRailElevation(project()));
    std::vector<Seen> line = Group("Fence_V");
    ASSERT_EQ(1u, line.size()) << "the old line is gone";
    ASSERT_EQ(2u, line[0].points.size());
    EXPECT_NEAR(1000, line[0].points[0].x, 1e-6);
    EXPECT_NEAR((100.2 + 0.95) * 100 - 10000, line[0].points[0].y, 1e-6);
    EXPECT_NEAR(9000, line[0].points[1].x, 1e-6);
    EXPECT_NEAR((101.8 + 0.95) * 100 - 10000, line[0].points[1].y, 1e-6);
    EXPECT_EQ(AcGePoint3d(1000, 0, 0), StoredBasePoint(project(), "Fence_V"));
}

TEST_F(GuardRailsTest, TablesThatStopTheRailsLeaveTheOldOnes) {
    struct Case {
        const char* sql;
        const char* said;
    } cases[] = {
        {"DROP TABLE [防撞护栏信息表];", "数据库中没有防撞护栏信息表"},
        {"DELETE FROM [防撞护栏信息表];", "防撞护栏信息表中没有数据"},
        {"DELETE FROM [下构布置信息表];", "下构布置信息表中没有数据"},
        {"DELETE FROM [一般信息表];", "一般信息表中没有数据"},
        {"UPDATE [下构布置信息表] SET PierAbutAngle = NULL;", "PierAbutAngle"},
        {"UPDATE [一般信息表] SET DividerWidth = NULL;", "DividerWidth"},
    };
    int (*const drawers[])(CDaoDatabase*) = {DrawGuardRailElevation, DrawGuardRailPlan, DrawGuardRails};
    for (const Case& c : cases) {
        for (auto drawer : drawers) {
            SCOPED_TRACE(c.sql);
            OpenLayoutProject(kRails + c.sql);
            for (const char* group : {"Fence_V", "Fence_H"}) {
                EraseNamedGroup(group);
                AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), group, 0);
            }
            EXPECT_EQ(0, drawer(project()));
            EXPECT_EQ(1u, Group("Fence_V").size());
            EXPECT_EQ(1u, Group("Fence_H").size());
            EXPECT_TRUE(Printed(c.said) || !MessageBoxes().empty()) << Transcript();
        }
    }
}

// The route runs from K12+000 at the plan's origin along +x, its left +y: a rail at offset d lies
// at y = +-100 d, and the end lines stand at x = (stake - 12000) x 100.
// A one-piece deck has its rails at its edges only; a deck of two halves also along the divider.
TEST_F(GuardRailsTest, ThePlanRailsLieHalfAMetreInsideTheEdgesAndOutsideTheDivider) {
    const double cot60 = 1 / std::tan(60 * kDegree);
    struct Case {
        const char* name;
        const char* general;
        std::vector<double> offsets;  // m from the route, left +
    } cases[] = {
        {"one piece, 6 m each side, no divider", "", {5.5, -5.5}},
        {"two halves of 10 m, divider 2 m",
         "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)', LeftBridgeWidth = 10, RightBridgeWidth = 10, "
         "DividerWidth = 2;",
         {10.5, -10.5, 1.5, -1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLayoutProject(kRails + c.general);
        ASSERT_EQ(1, DrawGuardRailPlan(project()));
        std::vector<Seen> rails = Group("Fence_H", "spline");
        ASSERT_EQ(c.offsets.size(), rails.size());
        // Left outer, right outer, left inner, right inner; the first abutment (number 0) at 12010
        // skewed 60°, the last (number 5) at 12090 square.
        const std::vector<double>& offsets = c.offsets;
        for (size_t k = 0; k < offsets.size(); ++k) {
            SCOPED_TRACE(k);
            const double y = offsets[k] * 100;
            EXPECT_EQ("路线", rails[k].layer);
            for (const AcGePoint3d& p : rails[k].points) EXPECT_NEAR(y, p.y, 1e-6);
            EXPECT_NEAR(1000 - y * cot60, rails[k].points.front().x, 1e-6);
            EXPECT_NEAR(9000, rails[k].points.back().x, 1e-6);
        }
        EXPECT_EQ(AcGePoint3d(1201000 + g_DrawingCoordinateSystems.SECSX, 0, 0), StoredBasePoint(project(), "Fence_H"));
        EXPECT_TRUE(IsNamedGroupEmpty("Fence_V")) << "the plan alone";
    }
}

TEST_F(GuardRailsTest, FenceReplacesBothViewsAndEachViewsDrawerOnlyItsOwn) {
    OpenLayoutProject(kRails);
    g_DrawingCoordinateSystems.SECSX = -1200000;
    Fence();
    ASSERT_EQ(2u, Group("Fence_H").size());
    ASSERT_EQ(1u, Group("Fence_V").size());
    EXPECT_EQ(AcGePoint3d(1000, 0, 0), StoredBasePoint(project(), "Fence_V"));
    EXPECT_EQ(AcGePoint3d(1000, 0, 0), StoredBasePoint(project(), "Fence_H"));
    Fence();
    EXPECT_EQ(2u, Group("Fence_H").size());
    EXPECT_EQ(1u, Group("Fence_V").size());
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), "Fence_V", 0);
    ASSERT_EQ(1, DrawGuardRailPlan(project()));
    EXPECT_EQ(2u, Group("Fence_H").size());
    EXPECT_EQ(2u, Group("Fence_V").size()) << "the plan drawer leaves the elevation alone";
}

}  // namespace
