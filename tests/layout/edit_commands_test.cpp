// The layout's edit commands: what each hands the site library, what it draws again afterwards (and
// what it leaves alone), and the origin moves.
#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "layout/boreholes.h"
#include "layout/design_profile.h"
#include "layout/edit_commands.h"
#include "layout/elevation_ruler.h"
#include "layout/ground_line.h"
#include "layout/navigation_clearance.h"
#include "layout/origin_moves.h"
#include "layout/plan_design_line.h"
#include "layout/plan_outline.h"
#include "layout/water_levels.h"
#include "platform/companion/site_library.h"
#include "platform/input/stream.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// Abutments at 1000 and 1060 (the stretch 980 to 1080), the ground from 980 (its first point at the
// origin when "0,0" is picked), a profile over it, both water levels, and two boreholes.
const char* const kSite =
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType, PierAbutAngle) VALUES "
    "(0, 1000.0, '肋板式台身', 90), (1, 1030.0, '桥墩', 90), (2, 1060.0, '肋板式台身', 90);\n"
    "INSERT INTO [地形资料表] VALUES (980.0, 100.0), (1030.0, 95.0), (1080.0, 102.0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (900.0, 110.0, 0.0), (1200.0, 113.0, 0.0);\n"
    "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 20.0, 4.0, 2.0, 1.0, 1030.0);\n"
    "INSERT INTO [钻孔资料表] VALUES ('ZK1', 1010.0, 1), ('ZK2', 1050.0, 1);\n"
    "INSERT INTO [钻孔描述表] VALUES ('ZK1', '卵石土', 90.0), ('ZK2', '卵石土', 90.0);\n";

// A straight route from 900 to 1200 for the plan.
const char* const kRoute = "INSERT INTO [平曲线资料表] VALUES (900, '直线', '左偏', 0, 0, 0, 300, 0, 0, 0, 0, 300, 0);\n";

// A library that records what it was asked and answers as set.
struct Recorder : companion::SiteLibraryApi {
    int EditGroundLine(CDaoDatabase*, double stake) override {
        calls.push_back("EditGroundLine " + std::to_string(stake));
        return groundResult;
    }
    void EditDesignLine(CDaoDatabase*, double value) override { calls.push_back("EditDesignLine " + std::to_string(value)); }
    void EditDrill(CDaoDatabase*, const char* group) override { calls.push_back(std::string("EditDrill ") + group); }
    void EditWater(CDaoDatabase*, double& a, double& b) override {
        calls.push_back("EditWater " + std::to_string(a) + " " + std::to_string(b));
        a = moveA;
        b = moveB;
    }
    void EditNavigat(CDaoDatabase*) override { calls.push_back("EditNavigat"); }
    void EditCentLine(CDaoDatabase*) override { calls.push_back("EditCentLine"); }
    void EditEdge(CDaoDatabase*) override { calls.push_back("EditEdge"); }
    std::vector<std::string> calls;
    int groundResult = 1;
    double moveA = 0, moveB = 0;
};

class EditCommandsTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        companion::SetSiteLibrary(&library);
    }
    void DrawGroundAndRuler() {
        Answers("0,0\n");
        GroundLine();
        Ruler();
    }
    static std::vector<AcDbObjectId> Ids(const char* group) {
        AcDbObjectIdArray ids = GroupEntityIds(group);
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
    Recorder library;
};

TEST_F(EditCommandsTest, AnEditedGroundRedrawsTheGroundLineAndWhatTheDrawingHolds) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    const std::vector<AcDbObjectId> ground = Ids("GROUNDLINE_V"), ruler = Ids("Scale_V");
    ASSERT_FALSE(ground.empty());
    ASSERT_FALSE(ruler.empty());
    Answers("0,0\n\n");  // the pick on the ground's first point; Enter keeps the ground line's base
    EditGround();
    EXPECT_EQ(std::vector<std::string>{"EditGroundLine 980.000000"}, library.calls);
    EXPECT_NE(ground, Ids("GROUNDLINE_V")) << "drawn again";
    EXPECT_NE(ruler, Ids("Scale_V"));
    for (const char* absent : {"CenterLine_V", "WaterLevel_SW_V", "WaterLevel_LW_V", "Drill_ZK1_V"})
        EXPECT_TRUE(IsNamedGroupEmpty(absent)) << absent << ": nothing else is drawn";
}

TEST_F(EditCommandsTest, AnUnchangedGroundStillRedrawsTheOthers) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    VertLine();
    WaterLine();
    Drill();
    library.groundResult = 0;
    const std::vector<AcDbObjectId> ground = Ids("GROUNDLINE_V"), ruler = Ids("Scale_V"),
                                    design = Ids("CenterLine_V"), water = Ids("WaterLevel_SW_V"),
                                    hole = Ids("Drill_ZK1_V");
    Answers("0,0\n");
    EditGround();
    EXPECT_EQ(ground, Ids("GROUNDLINE_V")) << "the ground line stays";
    EXPECT_EQ(hole, Ids("Drill_ZK1_V")) << "the boreholes follow the ground only";
    EXPECT_NE(ruler, Ids("Scale_V"));
    EXPECT_NE(design, Ids("CenterLine_V"));
    EXPECT_NE(water, Ids("WaterLevel_SW_V"));
    // An edited ground redraws the boreholes too.
    library.groundResult = 1;
    Answers("0,0\n\n");
    EditGround();
    EXPECT_NE(hole, Ids("Drill_ZK1_V"));
}

TEST_F(EditCommandsTest, EditGroundRedrawsThePlansDesignLineAndOutline) {
    OpenLayoutProject(std::string(kSite) + kRoute);
    DrawGroundAndRuler();
    Answers("0,-6000\n0\n");
    CentLine();
    OutLine();
    const std::vector<AcDbObjectId> line = Ids("CenterLine_H"), outline = Ids("OutLine_H");
    ASSERT_FALSE(line.empty());
    ASSERT_FALSE(outline.empty());
    library.groundResult = 0;
    Answers("0,0\n\n\n");  // the pick; the design line's start and rotation kept by Enter
    EditGround();
    EXPECT_NE(line, Ids("CenterLine_H"));
    EXPECT_NE(outline, Ids("OutLine_H"));
    EXPECT_FALSE(Ids("CenterLine_H").empty());
    EXPECT_FALSE(Ids("OutLine_H").empty());
}

// The plan's rotation edited in the route's row (the stand-in's "field=value" lines): the design
// line and the outline are drawn again in the new frame, which the design line's rotation answer
// fixes; a cancel at that answer keeps the old line.
TEST_F(EditCommandsTest, EditPlanRedrawsTheDesignLineAndTheOutline) {
    companion::SetSiteLibrary(nullptr);
    OpenLayoutProject(std::string(kSite) + kRoute);
    DrawGroundAndRuler();
    Answers("0,-6000\n0\n");
    CentLine();
    OutLine();
    const std::vector<AcDbObjectId> line = Ids("CenterLine_H"), outline = Ids("OutLine_H");
    Answers("1\nCurveLength=250\n\n0,-6000\n90\n");
    EditPlan();
    std::vector<Seen> drawn = Group("CenterLine_H", "spline");
    ASSERT_EQ(1u, drawn.size());
    EXPECT_NEAR(drawn[0].points.front().x, drawn[0].points.back().x, 1e-6) << "turned to run straight up";
    EXPECT_GT(drawn[0].points.back().y, drawn[0].points.front().y);
    EXPECT_NE(outline, Ids("OutLine_H"));
    for (const Seen& edge : Group("OutLine_H", "spline"))
        EXPECT_NEAR(std::abs(edge.points.front().x - drawn[0].points.front().x), 600, 1e-6);

    const std::vector<AcDbObjectId> turned = Ids("CenterLine_H");
    Answers("1\n\n0,-6000\n@cancel\n");
    EditPlan();
    EXPECT_EQ(turned, Ids("CenterLine_H")) << "a cancel keeps the line";
}

TEST_F(EditCommandsTest, APickOffTheGroundLineEditsNothing) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    const std::vector<AcDbObjectId> ruler = Ids("Scale_V");
    Answers("500,5000\n");
    EditGround();
    EXPECT_TRUE(library.calls.empty());
    EXPECT_EQ(ruler, Ids("Scale_V"));
}

TEST_F(EditCommandsTest, EditDrillRedrawsThePickedBoreholeOnly) {
    companion::SetSiteLibrary(nullptr);  // the stand-in: "field=value" lines
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    Drill();
    const std::vector<AcDbObjectId> other = Ids("Drill_ZK2_V");
    const AcGePoint3d zk1Base = StoredBasePoint(project(), "Drill_ZK1_V");
    const AcGePoint3d onColumn = Group("Drill_ZK1_V", "polyline").at(0).points.at(1);
    Answers(std::to_string(onColumn.x) + "," + std::to_string(onColumn.y) + "\nDrillStake=1020\n\n");
    EditDrill();
    EXPECT_NEAR(4000 - kSymbol, Group("Drill_ZK1_V", "polyline").at(0).points.at(0).x, 1e-6) << "at its new stake";
    EXPECT_EQ(other, Ids("Drill_ZK2_V")) << "ZK2 untouched";
    EXPECT_EQ(zk1Base, StoredBasePoint(project(), "Drill_ZK1_V")) << "no base point written";
}

TEST_F(EditCommandsTest, EditDrillOnSomethingElseDrawsNothing) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    AddLinePolyline(AcGePoint3d(-5000, -5000, 0), AcGePoint3d(-4000, -5000, 0), nullptr, 0);
    Answers("-4500,-5000\n");
    EditDrill();
    EXPECT_TRUE(library.calls.empty()) << "an entity in no group";
    const AcGePoint3d onGround = Group("GROUNDLINE_V").at(0).points.at(1);
    Answers(std::to_string(onGround.x) + "," + std::to_string(onGround.y) + "\n");
    EditDrill();
    EXPECT_EQ(std::vector<std::string>{"EditDrill GROUNDLINE_V"}, library.calls);
    EXPECT_FALSE(IsNamedGroupEmpty("GROUNDLINE_V")) << "a group without a number is left alone";
    // A group with a number that no borehole has: told, nothing drawn.
    AddLinePolyline(AcGePoint3d(-5000, -6000, 0), AcGePoint3d(-4000, -6000, 0), "Flag_SW_V", 0);
    Answers("-4500,-6000\n");
    EditDrill();
    EXPECT_TRUE(Printed("钻孔资料表中没有钻孔SW，未绘制。")) << Transcript();
    EXPECT_TRUE(IsNamedGroupEmpty("Drill_SW_V"));
}

TEST_F(EditCommandsTest, EditWaterMovesTheLevelsAsTheLibrarySays) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    WaterLine();
    const AcGePoint3d sw = StoredBasePoint(project(), "WaterLevel_SW_V"), lw = StoredBasePoint(project(), "WaterLevel_LW_V");
    library.moveA = 2.5;
    EditWater();
    EXPECT_EQ(std::vector<std::string>{"EditWater 0.000000 0.000000"}, library.calls);
    EXPECT_EQ(AcGePoint3d(sw.x + 250, sw.y, 0), StoredBasePoint(project(), "WaterLevel_SW_V"));
    EXPECT_NEAR(sw.x + 250, Group("WaterLevel_SW_V").at(0).points.at(0).x, 1e-6);
    EXPECT_EQ(lw, StoredBasePoint(project(), "WaterLevel_LW_V"));
}

TEST_F(EditCommandsTest, EditVertErasesTheDesignLineAndHandsItsCommandToTheHost) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    VertLine();
    EditVert();
    EXPECT_EQ(std::vector<std::string>{"EditDesignLine 100.000000"}, library.calls);
    EXPECT_TRUE(IsNamedGroupEmpty("CenterLine_V"));
    auto line = input::Stream::instance().next();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ("VertLine", line->text);
}

TEST_F(EditCommandsTest, EditNaviRedrawsTheFrameEditOutNothing) {
    OpenLayoutProject(kSite);
    EditNavi();
    EXPECT_FALSE(IsNamedGroupEmpty("SeaRouteFrame_V"));
    EditOut();
    EXPECT_EQ((std::vector<std::string>{"EditNavigat", "EditEdge"}), library.calls);
}

TEST_F(EditCommandsTest, TheEditCommandsWantAProject) {
    g_ProjectDatabase = nullptr;
    for (void (*command)() : {EditGround, EditVert, EditDrill, EditWater, EditNavi, EditPlan, EditOut}) command();
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(Printed("请先打开工程项目。"));
}

TEST_F(EditCommandsTest, MoveLMShiftsTheSelectionAndTheElevationOrigin) {
    OpenLayoutProject(kSite);
    DrawGroundAndRuler();
    const AcGePoint3d first = Group("GROUNDLINE_V").at(0).points.at(0);
    const double secsx = g_DrawingCoordinateSystems.SECSX, secsy = g_DrawingCoordinateSystems.SECSY;
    Answers("G\nGROUNDLINE_V\n\n0,0\n1000,-500\n");
    MoveLM();
    EXPECT_EQ(AcGePoint3d(first.x + 1000, first.y - 500, 0), Group("GROUNDLINE_V").at(0).points.at(0));
    EXPECT_EQ(secsx + 1000, g_DrawingCoordinateSystems.SECSX);
    EXPECT_EQ(secsy - 500, g_DrawingCoordinateSystems.SECSY);
    // A cancel at the end point moves nothing.
    Answers("G\nGROUNDLINE_V\n\n0,0\n");
    MoveLM();
    EXPECT_EQ(secsx + 1000, g_DrawingCoordinateSystems.SECSX);
    EXPECT_EQ(AcGePoint3d(first.x + 1000, first.y - 500, 0), Group("GROUNDLINE_V").at(0).points.at(0));
}

TEST_F(EditCommandsTest, MovePMShiftsThePlanOriginInItsOwnMetres) {
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), "CenterLine_H", 0);
    g_DrawingCoordinateSystems.GCSX = 5;
    g_DrawingCoordinateSystems.GCSY = 7;
    Answers("G\nCenterLine_H\n\n0,0\n1000,-500\n");
    MovePM();
    EXPECT_EQ(AcGePoint3d(1000, -500, 0), Group("CenterLine_H").at(0).points.at(0));
    EXPECT_DOUBLE_EQ(15, g_DrawingCoordinateSystems.GCSX) << "1000 drawing units are 10 m of the plan";
    EXPECT_DOUBLE_EQ(2, g_DrawingCoordinateSystems.GCSY);
}

}  // namespace
