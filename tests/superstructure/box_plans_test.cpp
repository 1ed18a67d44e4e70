// The four box kinds' general plans reached through the drawer: which plan each kind draws, into
// which group, only for the general drawing; and the demo's continuous spans along the route, written
// for the independent checks and a look, with variable-depth plans beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "host/svg.h"
#include "platform/db/dimension.h"
#include "platform/dao/make_project.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "superstructure/box_girder_kinds.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

// Span 2 (stakes 100 to 130 on a straight along +x) of the structure type with its girder row and
// the section rows of the type.
const char* kStraight = "INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 300, 0, 0, 0, 0, 300, 0);\n";
// A left-hand circle of 150 m from stake 0.
const char* kTightCircle =
    "INSERT INTO [平曲线资料表] VALUES (0, '圆曲线', '左偏', 150, 150, 0, 300, 0, -2, 0, 0, 136.394614, -212.422025);\n";

std::string SpanTwo(const std::string& structureType, const std::string& girderRow, const std::string& sections,
                    const char* route = kStraight) {
    return std::string(route) +
           "INSERT INTO [上构布置明细表] VALUES (1, '" + structureType + "', 30.0), (2, '" + structureType +
           "', 30.0);\n"
           "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0), (2, 130.0);\n" +
           girderRow + sections;
}

std::string SingleCellSections() {
    std::string rows;
    for (const char* position : {"跨中", "支点"})
        rows += std::string("INSERT INTO [单箱单室箱梁横断面信息表] ([Position], [TopWidth], [BottomWidth], "
                            "[SuspendWidth1], [SuspendWidth2], [WebPly], [CavityTopWidth], [CavityBotWidth]) "
                            "VALUES ('2_") + position + "', 1200, 600, 250, 50, " +
                (std::string(position) == "跨中" ? "45" : "70") + ", 60, 30);\n";
    return rows;
}

std::string MultiCellSections() {
    std::string rows;
    for (const char* position : {"跨中", "支点"})
        rows += std::string("INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [TopWidth], "
                            "[BottomWidth], [SuspendWidth1], [SuspendWidth2], [OutWebPly], [CenterWebPly], "
                            "[CavityTopWidth], [CavityBotWidth]) VALUES ('2_") +
                position + "', 3, 1600, 1000, 200, 50, " + (std::string(position) == "跨中" ? "50, 40" : "70, 60") +
                ", 60, 30);\n";
    return rows;
}

std::string MultiBoxSections() {
    std::string rows;
    for (const char* position : {"跨中", "支点"})
        rows += std::string("INSERT INTO [多箱单室箱梁横断面信息表] ([Position], [BoxNumber], [TopWidth], "
                            "[BottomWidth], [BottomSpace], [SuspendWidth1], [SuspendWidth2], [ConnectWidth1], "
                            "[ConnectWidth2], [WebPly], [CavityTopWidth], [CavityBotWidth]) VALUES ('2_") +
                position + "', 2, 1050, 300, 100, 50, 100, 10, 30, " +
                (std::string(position) == "跨中" ? "20" : "35") + ", 10, 15);\n";
    return rows;
}

class BoxPlans : public SuperstructureTest {
protected:
    void SetUp() override {
        SuperstructureTest::SetUp();
        for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
        CreateArrowBlock();
        for (const TextStyleRow& row : TextStyleTable) {
            CreateTrueTypeTextStyle(row.name, "宋体", row.height * 10, row.widthFactor, 0);
            CreateDimStyle(row.name, row.name);
        }
        g_DrawingParameters.NoteTextStyle = "中文_6号";
        g_DrawingParameters.DimTextStyle = "中文_6号";
        g_DrawingParameters.ThickLineWidth = 3.5;
        out_ = std::string(TRAVENNA_TEST_OUT) + "/boxgirder";
        std::filesystem::create_directories(out_);
    }
    // The plan of the span through a client's drawer, the rotation question answered.
    void DrawPlan(CDaoDatabase* db, int span, const std::string& answer, const char* drawingKind = "一般构造图") {
        CBoxGirderDrawer drawer;
        drawer.SetDrawingKind(drawingKind);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(span);
        Answers(answer + "\n");
        drawer.DrawPlan(db, AcGePoint3d(1000, 1000, 0));
    }
    void Write(const std::string& name) {
        EXPECT_EQ(drawing().saveAs(out_ + "/" + name + ".dxf"), Acad::eOk);
        std::ofstream(out_ + "/" + name + ".svg") << host::modelSpaceSvg(drawing());
    }
    int Dimensions(const char* group) const {
        int n = 0;
        for (AcDbObjectId id : GroupEntityIds(group)) {
            Opened<AcDbEntity> e(id);
            if (e && AcDbDimension::cast(e.get())) ++n;
        }
        return n;
    }
    std::string out_;
};

// Each kind draws its own plan into SUBox_2_H: the constant-depth kinds along the route without
// dimensions, the variable-depth kinds straight with them; the layout drawing draws no plan.
TEST_F(BoxPlans, EachKindDrawsItsPlan) {
    struct Case {
        const char* structureType;
        std::string girderRow;
        bool dimensioned;
    };
    const Case cases[] = {
        {"简支等截面箱梁桥",
         "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [DistToBearing], "
         "[DiaphragmWidth], [WebChangeSect], [CavityTopWidth], [CavityBotWidth], [StartPitch], [EndPitch]) "
         "VALUES (2, '单箱单室', 2996, 50, 150, 300, 60, 40, 90, 90);\n",
         false},
        {"连续等截面箱梁桥",
         "INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
         "[DistToBearing], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], "
         "[CavityTopWidth], [CavityBotWidth], [StartPitch], [EndPitch]) "
         "VALUES (2, '中跨', '单箱单室', 3000, 50, 150, 150, 300, 300, 60, 40, 90, 90);\n",
         false},
        {"简支变截面箱梁桥",
         "INSERT INTO [简支变截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [DistToBearing], "
         "[DiaphragmWidth], [WebChangeSect], [CavityTopWidth], [CavityBotWidth], [StartPitch], [EndPitch]) "
         "VALUES (2, '单箱单室', 2996, 50, 150, 300, 60, 40, 90, 90);\n",
         true},
        {"连续变截面箱梁桥",
         "INSERT INTO [连续变截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
         "[DistToBearing], [DiaphragmPlyL], [DiaphragmPlyR], [WebChangeSect1], [WebChangeSect2], "
         "[CavityTopWidth1], [CavityBotWidth1], [CavityTopWidth2], [CavityBotWidth2], [StartPitch], [EndPitch]) "
         "VALUES (2, '左边跨', '单箱单室', 3000, 50, 150, 200, 300, 250, 60, 40, 60, 40, 90, 90);\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structureType);
        OpenProjectOf(SpanTwo(c.structureType, c.girderRow, SingleCellSections()));
        EraseGroupsMatching("SUBox");
        DrawPlan(project(), 2, "", "桥型图");
        EXPECT_TRUE(GroupEntityIds("SUBox_2_H").empty());
        DrawPlan(project(), 2, "");
        EXPECT_GT(GroupEntityIds("SUBox_2_H").size(), 20u);
        EXPECT_EQ(Dimensions("SUBox_2_H") > 0, c.dimensioned);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// The demo's continuous spans along the route, each built at the origin: span 3 on the clothoid with
// its chord horizontal, span 4 turned by its start tangent, span 5 on the 600 m circle unturned.
TEST_F(BoxPlans, DemoSpansFollowTheRoute) {
    CDaoDatabase* demo = OpenDemoProjectAtOrigin();
    ASSERT_TRUE(demo);
    struct Case {
        int span;
        const char* answer;
        const char* file;
    };
    const Case cases[] = {{3, "2", "demo-span3-plan"}, {4, "1", "demo-span4-plan"}, {5, "", "demo-span5-plan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        EraseGroupsMatching("SUBox");
        DrawPlan(demo, c.span, c.answer);
        const std::string group = "SUBox_" + std::to_string(c.span) + "_H";
        const std::vector<DrawnPolyline> lines = GroupPolylines(group.c_str());
        ASSERT_GT(lines.size(), 25u);
        // The centre line first, from the girder's start at the origin.
        const DrawnPolyline& centre = lines[0];
        EXPECT_EQ(centre.layer, "点划线");
        EXPECT_NEAR(centre.points.front().x, 0, 0.05);
        EXPECT_NEAR(centre.points.front().y, 0, 0.05);
        const AcGePoint3d last = centre.points.back();
        // "1": the start tangent along +x; "2": the end tangents turned equally to either side of +x
        // (the chord on a circle). The pieces of the line run between metre samples: their directions
        // are the tangent's within half a metre of curve.
        const std::size_t n = centre.points.size();
        const double first = std::atan2(centre.points[1].y - centre.points[0].y, centre.points[1].x - centre.points[0].x);
        const double end = std::atan2(centre.points[n - 1].y - centre.points[n - 2].y,
                                      centre.points[n - 1].x - centre.points[n - 2].x);
        const double turned = std::string(c.answer) == "2" ? first + end : std::string(c.answer) == "1" ? first : 0;
        EXPECT_NEAR(turned, 0, 2e-3);
        EXPECT_NEAR(std::hypot(last.x, last.y), c.span == 4 ? 3000 : 2996, 1);
        Write(c.file);
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

// Variable-depth plans for a look: a simply supported single box with skew ends, a continuous left
// side span of two boxes.
TEST_F(BoxPlans, VariableDepthPlansForALook) {
    OpenProjectOf(SpanTwo("简支变截面箱梁桥",
                        "INSERT INTO [简支变截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], "
                        "[DistToBearing], [DiaphragmWidth], [WebChangeSect], [CavityTopWidth], [CavityBotWidth], "
                        "[StartPitch], [EndPitch]) VALUES (2, '单箱单室', 2996, 50, 150, 300, 60, 40, 75, 75);\n",
                        SingleCellSections()));
    DrawPlan(project(), 2, "");
    EXPECT_GT(Dimensions("SUBox_2_H"), 6);
    Write("variable-single-cell-plan");
    EraseGroupsMatching("SUBox");
    OpenProjectOf(SpanTwo("连续变截面箱梁桥",
                        "INSERT INTO [连续变截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], "
                        "[BoxLength], [DistToBearing], [DiaphragmPlyL], [DiaphragmPlyR], [WebChangeSect1], "
                        "[WebChangeSect2], [CavityTopWidth1], [CavityBotWidth1], [CavityTopWidth2], "
                        "[CavityBotWidth2], [StartPitch], [EndPitch]) VALUES (2, '左边跨', '多箱单室', 3000, 50, "
                        "150, 200, 300, 250, 60, 40, 60, 40, 90, 90);\n",
                        MultiBoxSections()));
    DrawPlan(project(), 2, "");
    EXPECT_GT(Dimensions("SUBox_2_H"), 6);
    Write("variable-multi-box-plan");
    EXPECT_TRUE(MessageBoxes().empty());
}

// Constant-depth plans with skew ends on a tight curve, for a look: three cells and three boxes.
TEST_F(BoxPlans, SkewPlansAlongACurveForALook) {
    const std::string girder =
        "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxLength], [DistToBearing], "
        "[DiaphragmWidth], [WebChangeSect], [CavityTopWidth], [CavityBotWidth], [StartPitch], [EndPitch]) "
        "VALUES (2, '%s', 2996, 50, 150, 300, 60, 40, 70, 110);\n";
    for (const char* type : {"单箱多室", "多箱单室"}) {
        SCOPED_TRACE(type);
        std::string row = girder;
        row.replace(row.find("%s"), 2, type);
        std::string sections = std::string(type) == "单箱多室" ? MultiCellSections() : MultiBoxSections();
        if (std::string(type) == "多箱单室") sections.replace(sections.find("', 2, 1050"), 10, "', 3, 1450");
        if (std::string(type) == "多箱单室") sections.replace(sections.find("', 2, 1050"), 10, "', 3, 1450");
        OpenProjectOf(SpanTwo("简支等截面箱梁桥", row, sections, kTightCircle));
        EraseGroupsMatching("SUBox");
        DrawPlan(project(), 2, "1");
        EXPECT_GT(GroupEntityIds("SUBox_2_H").size(), 40u);
        EXPECT_TRUE(MessageBoxes().empty());
        Write(std::string(type) == "单箱多室" ? "skew-multi-cell-plan" : "skew-multi-box-plan");
    }
}

}  // namespace
