// Every element of the layout elevation, the design-factor table, the approach slabs, the crossing
// road, the guard rail's elevation and the river drawn on the demo project, as the bridge layout
// drawing set up by Init has them; and the plan's elements. The drawing and its SVG are left in the
// tests' drawing folder, where the independent DXF reader checks the drawing.
#include <fstream>
#include <string>

#include "draw/named_groups.h"
#include "host/svg.h"
#include "layout/approach_slabs.h"
#include "layout/boreholes.h"
#include "layout/cone_slopes_elevation.h"
#include "layout/cone_slopes_plan.h"
#include "layout/crossing_road.h"
#include "layout/design_profile.h"
#include "layout/elevation_marks.h"
#include "layout/elevation_ruler.h"
#include "layout/expansion_joints.h"
#include "layout/factor_table.h"
#include "layout/ground_line.h"
#include "layout/guard_rails.h"
#include "layout/navigation_clearance.h"
#include "layout/plan_design_line.h"
#include "layout/plan_outline.h"
#include "layout/plan_pier_axes.h"
#include "layout/river.h"
#include "layout/site_names.h"
#include "layout/water_levels.h"
#include "route/alignment.h"
#include "shell/drawing_setup.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "tests/layout/layout_fixture.h"

namespace {

class EveryElementTest : public LayoutTest {};

TEST_F(EveryElementTest, TheDemoProjectsElevationTableAndSlabs) {
    ASSERT_TRUE(OpenDemoProject());
    // The drawing set up as Init sets up the project's 桥型布置图: its scale, styles and layers.
    WriteRegistryString("Current Drawing", "DrawingName", "桥型布置图");
    WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
    LoadDrawingState();
    ASSERT_EQ(800.0, g_DrawingParameters.TotalScale);

    Answers("0,0\n");
    GroundLine();
    VertLine();
    Ruler();
    Drill();
    WaterLine();
    Navigate();
    SiteName();
    PrickLm();
    DrawLayoutElevationMarks(CommandContext());
    EXPECT_EQ(1, DrawApproachSlabElevation(g_ProjectDatabase));
    EXPECT_EQ(1, DrawFactorTable(g_ProjectDatabase, AcGePoint3d(0, -5500, 0), g_DrawingParameters));
    // The plan frame puts the route's straight along +x under the table, K12+400 at (2000, -9000).
    g_DrawingCoordinateSystems.GCSA = 0.785398163;
    AcGePoint3d at(0, 0, 0);
    {
        AlignmentCacheScope cache;
        ASSERT_EQ(1, StakeToPoint(g_ProjectDatabase, 12400, &at));
    }
    g_DrawingCoordinateSystems.GCSX = (2000 - at.x) / 100;
    g_DrawingCoordinateSystems.GCSY = (-9000 - at.y) / 100;
    EXPECT_EQ(1, DrawApproachSlabPlan(g_ProjectDatabase));
    // The crossing road, the guard rail over the profile, and the river between the banks of the
    // channel (tops K12+420 and K12+510, toes K12+470 and K12+500 on the ground line) flowing at 75°.
    EXPECT_EQ(1, DrawCrossingRoad(g_ProjectDatabase, g_DrawingParameters));
    EXPECT_EQ(1, DrawGuardRailElevation(g_ProjectDatabase));
    Answers("4000,-370\n9000,-740\n13000,-460\n12000,-630\n75\n");
    EXPECT_EQ(1, DrawRiverPlan(g_ProjectDatabase, g_DrawingParameters));

    for (const char* group :
         {"GROUNDLINE_V", "CenterLine_V", "Scale_V", "Drill_ZK1_V", "Drill_ZK2_V", "Drill_ZK3_V", "WaterLevel_SW_V",
          "WaterLevel_LW_V", "SeaRouteFrame_V", "BackwardSite_V", "ForwardSite_V", "PRICK_V", "PA_0_V_Number",
          "PA_5_V_Number", "SpanLength_4_V", "CenterStake_V", "Title_V", "Gangplank_V", "FactorTable", "Gangplank_H",
          "Crossway_H", "Crossway_V", "Fence_V", "River_H"})
        EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
    EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front();
    EXPECT_FALSE(Printed("未绘制")) << Transcript();
    EXPECT_FALSE(Printed("锥坡不能完全与地面线相交"));

    const std::string dxf = OutPath("layout_every_element.dxf");
    ASSERT_EQ(Acad::eOk, drawing().saveAs(dxf)) << drawing().lastError();
    std::ofstream(OutPath("layout_every_element.svg")) << host::modelSpaceSvg(drawing());
}

// The plan under the elevation's ground line: the design line from the elevation's start 60 m below
// it, leaving towards +x, the deck edges and joints, the pier axes with the bridge centre and the
// approach slabs, the guard rails, the cone slopes and the crossing road, each where the plan frame
// puts it.
TEST_F(EveryElementTest, TheDemoProjectsPlan) {
    ASSERT_TRUE(OpenDemoProject());
    WriteRegistryString("Current Drawing", "DrawingName", "桥型布置图");
    WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
    LoadDrawingState();

    Answers("0,0\n0,-6000\n0\n");
    GroundLine();
    CentLine();
    OutLine();
    Joint();
    Fence();
    PrickPm();
    CrossWay();
    DrawLayoutPlanPierNumbers(CommandContext());
    EXPECT_EQ(1, DrawApproachSlabPlan(g_ProjectDatabase));

    // K12+380, where the plan starts, lies under the elevation's first ground point.
    AcGePoint3d start(0, 0, 0);
    {
        AlignmentCacheScope cache;
        ASSERT_EQ(1, StakeToPoint(g_ProjectDatabase, 12380, &start));
    }
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, -6000, 0), AcGeTol(1e-6, 1e-6)));
    for (const char* group : {"CenterLine_H", "OutLine_H", "Joint_H", "Abut_0_H_Number", "Pier_1_H_Number",
                              "Abut_5_H_Number", "CenterStake_H", "Title_H", "Gangplank_H", "Fence_H", "Fence_V",
                              "Prick_H_QD_L", "Prick_H_QD_R", "Prick_H_ZD_L", "Prick_H_ZD_R", "Crossway_H"})
        EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
    EXPECT_TRUE(MessageBoxes().empty()) << MessageBoxes().front();
    EXPECT_FALSE(Printed("未绘制")) << Transcript();

    const std::string dxf = OutPath("layout_plan.dxf");
    ASSERT_EQ(Acad::eOk, drawing().saveAs(dxf)) << drawing().lastError();
    std::ofstream(OutPath("layout_plan.svg")) << host::modelSpaceSvg(drawing());
}

}  // namespace
