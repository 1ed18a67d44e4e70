// The demo project's box girder (spans 3 to 5): it loads for the rebar drawings as it stands, and
// its outline drawing is written for the DXF checks (boxrebar/demo-girder-*.dxf and .svg).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draw/named_groups.h"
#include "host/svg.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

class DemoGirderTest : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        UseSheetLayersAndStyles();
        out_ = std::string(TRAVENNA_TEST_OUT) + "/boxrebar";
        std::filesystem::create_directories(out_);
    }
    // Moves every entity of the group by (dx, dy), as a sheet arrangement would lay the views out.
    static void MoveGroup(const char* group, double dx, double dy) {
        const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0));
        for (AcDbObjectId id : GroupEntityIds(group)) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
            e->transformBy(move);
            e->close();
        }
    }
    void Write(const std::string& name) {
        EXPECT_EQ(drawing().saveAs(out_ + "/" + name + ".dxf"), Acad::eOk);
        std::ofstream(out_ + "/" + name + ".svg") << host::modelSpaceSvg(drawing());
    }
    std::string out_;
};

TEST_F(DemoGirderTest, LoadsForTheRebarDrawingsWithoutAWord) {
    ASSERT_TRUE(OpenDemoProject());
    TakeMessages();
    CBoxGirderRebarDrawer drawer(project(), 3, 5, 1, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    EXPECT_EQ(drawer.ReadBoxRebarTable(), 1);
    EXPECT_EQ(drawer.Mode, 1);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(drawer.RebarTable.TopUpperLongComboCount, 2);
    EXPECT_EQ(drawer.RebarTable.GrooveWidth, 15);
    EXPECT_EQ(drawer.RebarTable.SkeletonBentBarCount, 2);
    EXPECT_DOUBLE_EQ(drawer.AxisOffset, 0);
    // The girder starts on the abutment side of pier 2, 4 cm off its axis, and ends 4 cm short of
    // abutment 5.
    EXPECT_NEAR(drawer.Spans.front().GirderStartStake, 12440.04, 1e-9);
    EXPECT_NEAR(drawer.Spans.back().GirderEndStake, 12529.96, 1e-9);
}

TEST_F(DemoGirderTest, SectionsOfTheOutlineDrawing) {
    ASSERT_TRUE(OpenDemoProject());
    CBoxGirderRebarDrawer drawer(project(), 3, 5, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    GirderSheetViews views;
    ASSERT_EQ(drawer.DrawBoxSectionViews(false, views), 1);
    // One girder depth: span 3's mid-span and left support sections are all it draws.
    EXPECT_EQ(ViewPolylines("Box_3_5_S_3_0").size(), 2u);
    EXPECT_EQ(ViewPolylines("Box_3_5_S_3_-1").size(), 2u);
    EXPECT_EQ(views.widths.topUpper.size(), 7u);
    Write("demo-girder-sections");
}

}  // namespace

namespace {

TEST_F(DemoGirderTest, WholeOutlineDrawing) {
    ASSERT_TRUE(OpenDemoProject());
    CBoxGirderRebarDrawer drawer(project(), 3, 5, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    GirderSheetViews views;
    ASSERT_EQ(drawer.DrawBoxSectionViews(false, views), 1);
    ASSERT_EQ(drawer.DrawBoxElevationView(false, views), 1);
    ASSERT_EQ(drawer.DrawBoxPlanView(false, views), 1);
    // Laid out as on a sheet: the sections left of the elevation, the plans under it.
    MoveGroup("Box_3_5_S_3_0", -1500, 0);
    MoveGroup("Box_3_5_S_3_-1", -3000, 0);
    MoveGroup("Box_3_5_H_TOP", 0, -1500);
    MoveGroup("Box_3_5_H_BOTTOM", 0, -3500);
    Write("demo-girder-outlines");
}

}  // namespace
