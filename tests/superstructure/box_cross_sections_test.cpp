// The four box kinds' cross-sections reached through the drawer: the girder height by kind,
// Position and section, the record by section, where each form stands and who empties its group,
// each kind's section rules, an unknown section type, and the demo's continuous spans.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "host/svg.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "superstructure/box_girder_kinds.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

// A single-cell section row: mid-span 1200 wide, the support 1000, deck falling 2 % to both sides.
std::string SingleCellRows(int span) {
    std::string rows;
    for (const auto& [position, width] : {std::pair<std::string, int>{"跨中", 1200}, {"支点", 1000}})
        rows += "INSERT INTO [单箱单室箱梁横断面信息表] ([Position], [TopWidth], [BottomWidth], [SuspendWidth1], "
                "[SuspendWidth2], [TopDeckPly], [BottomDeckPly], [WebPly], [SuspendHeight1], [SuspendHeight2], "
                "[SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], "
                "[CavityBotWidth], [CavityBotHeight]) VALUES ('" +
                std::to_string(span) + "_" + position + "', " + std::to_string(width) +
                ", 600, 200, 50, 25, 22, 45, 20, 35, 55, 2, -2, 60, 20, 30, 15);\n";
    return rows;
}

// Span 2 of the structure type with its girder row.
std::string SpanTwo(const std::string& structureType, const std::string& girderRow) {
    return "INSERT INTO [上构布置明细表] VALUES (1, '" + structureType + "', 30.0), (2, '" + structureType +
           "', 30.0);\n"
           "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0), (2, 130.0);\n" +
           girderRow;
}

std::string GirderRow(const std::string& structureType, const std::string& position,
                      const std::string& transectType = "单箱单室") {
    if (structureType == "简支等截面箱梁桥")
        return "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxHeight], [BoxLength]) "
               "VALUES (2, '" + transectType + "', 160, 2996);\n";
    if (structureType == "简支变截面箱梁桥")
        return "INSERT INTO [简支变截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxEndHeight], "
               "[BoxCenterHeight], [BoxLength]) VALUES (2, '" + transectType + "', 250, 150, 2996);\n";
    if (structureType == "连续等截面箱梁桥")
        return "INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], "
               "[BoxLength]) VALUES (2, '" + position + "', '" + transectType + "', 170, 3000);\n";
    return "INSERT INTO [连续变截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
           "[BoxEndHeightL], [BoxEndHeightR], [BoxCenterHeight]) VALUES (2, '" + position + "', '" + transectType +
           "', 3000, 300, 280, 150);\n";
}

class BoxCrossSections : public SuperstructureTest {
protected:
    void SetUp() override {
        SuperstructureTest::SetUp();
        CreateLayer("点划线", "Continuous", 1);
    }
    // The section of span 2 through a client's drawer, as the layout and the member drawings ask.
    CBoxGirderDrawer& Draw(const char* drawingKind, int position, double scale, AcGePoint3d base,
                           AcGePoint3d point = AcGePoint3d()) {
        drawer_ = std::make_unique<CBoxGirderDrawer>();
        drawer_->SetDrawingKind(drawingKind);
        drawer_->SetProject(g_ProjectDatabase);
        drawer_->SetDrawingParameters(g_DrawingParameters);
        drawer_->SetSpanNumber(2);
        drawer_->SetGirderSectionBasePoint(base);
        drawer_->DrawCrossSection(project(), position, scale, 0, 0, 0, point);
        return *drawer_;
    }

private:
    std::unique_ptr<CBoxGirderDrawer> drawer_;
};

TEST_F(BoxCrossSections, TheGirderHeightByKindPositionAndSection) {
    struct Case {
        const char* structureType;
        const char* position;
        int section;
        const char* group;
        double height;
    };
    const Case cases[] = {
        {"简支等截面箱梁桥", "", 0, "SUBox_2_0_S_Z_0", 160},   {"简支等截面箱梁桥", "", 1, "SUBox_2_1_S_Z_0", 160},
        {"简支变截面箱梁桥", "", 0, "SSBox_2_0_S_Z_0", 150},   {"简支变截面箱梁桥", "", 1, "SSBox_2_1_S_Z_0", 250},
        {"连续等截面箱梁桥", "中跨", 0, "CUBox_2_0_S_Z_0", 170}, {"连续等截面箱梁桥", "中跨", 1, "CUBox_2_1_S_Z_0", 170},
        {"连续变截面箱梁桥", "左边跨", 0, "CSBox_2_0_S_Z_0", 300}, {"连续变截面箱梁桥", "左边跨", 1, "CSBox_2_1_S_Z_0", 280},
        {"连续变截面箱梁桥", "中跨", 0, "CSBox_2_0_S_Z_0", 150},   {"连续变截面箱梁桥", "中跨", 1, "CSBox_2_1_S_Z_0", 300},
        {"连续变截面箱梁桥", "右边跨", 0, "CSBox_2_0_S_Z_0", 280}, {"连续变截面箱梁桥", "右边跨", 1, "CSBox_2_1_S_Z_0", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.structureType) + c.position + std::to_string(c.section));
        OpenProjectOf(SpanTwo(c.structureType, GirderRow(c.structureType, c.position)) + SingleCellRows(2));
        // The layout form at the caller's point hands the crown back: H over the flat bottom.
        CBoxGirderDrawer& layout = Draw("桥型图", c.section, 1.0, AcGePoint3d(500, 600, 0));
        EXPECT_EQ(layout.DeckCentrePoint, AcGePoint3d(500, 600 + c.height, 0));
        EXPECT_DOUBLE_EQ(layout.LeftCrossfall, 0.02);
        EXPECT_DOUBLE_EQ(layout.RightCrossfall, -0.02);
        const auto drawn = GroupPolylines(c.group);
        ASSERT_EQ(drawn.size(), 3u);
        // The section's own record: 1200 wide at mid-span, 1000 at the support.
        EXPECT_DOUBLE_EQ(drawn[0].points[5].x - drawn[0].points[7].x, c.section == 0 ? 1200 : 1000);
        EXPECT_EQ(drawn[0].points[0], AcGePoint3d(200, 600, 0));
        // The general form at the origin, drawn at twice the size.
        Draw("一般构造图", c.section, 2.0, AcGePoint3d(500, 600, 0), AcGePoint3d(300, 400, 0));
        const auto general = GroupPolylines(c.group);
        ASSERT_FALSE(general.empty());
        EXPECT_EQ(general[0].points[0], AcGePoint3d(-600, 0, 0));
        EXPECT_DOUBLE_EQ(general[0].points[6].y, 2 * c.height);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

// The dispatcher empties a layout section's group before drawing it; the general section empties
// its own. Drawing a section again replaces it.
TEST_F(BoxCrossSections, ASectionDrawnAgainReplacesItsGroup) {
    OpenProjectOf(SpanTwo("简支等截面箱梁桥", GirderRow("简支等截面箱梁桥", "")) + SingleCellRows(2));
    for (const char* kind : {"桥型图", "一般构造图"}) {
        SCOPED_TRACE(kind);
        AddLinePolyline(AcGePoint3d(0, -900, 0), AcGePoint3d(10, -900, 0), "SUBox_2_0_S_Z_0", 0);
        Draw(kind, 0, 1.0, AcGePoint3d(500, 600, 0));
        const size_t once = GroupEntityIds("SUBox_2_0_S_Z_0").size();
        Draw(kind, 0, 1.0, AcGePoint3d(500, 600, 0));
        EXPECT_EQ(GroupEntityIds("SUBox_2_0_S_Z_0").size(), once);
        for (const DrawnPolyline& p : GroupPolylines("SUBox_2_0_S_Z_0")) EXPECT_NE(p.points[0].y, -900);
    }
}

// Each kind draws its sections by its family's rules: one box of a multi-box section is drawn by the
// continuous drawers' sections only.
TEST_F(BoxCrossSections, EachKindDrawsByItsFamilysRules) {
    struct Case {
        const char* structureType;
        const char* drawingKind;
        const char* group;
        bool drawn;
    };
    const Case cases[] = {
        {"简支等截面箱梁桥", "桥型图", "SUBox_2_0_S_Z_0", false},  {"简支等截面箱梁桥", "一般构造图", "SUBox_2_0_S_Z_0", false},
        {"简支变截面箱梁桥", "一般构造图", "SSBox_2_0_S_Z_0", false}, {"连续等截面箱梁桥", "桥型图", "CUBox_2_0_S_Z_0", false},
        {"连续等截面箱梁桥", "一般构造图", "CUBox_2_0_S_Z_0", true},  {"连续变截面箱梁桥", "桥型图", "CSBox_2_0_S_Z_0", true},
        {"连续变截面箱梁桥", "一般构造图", "CSBox_2_0_S_Z_0", true},
    };
    const std::string oneBox =
        "INSERT INTO [多箱单室箱梁横断面信息表] ([Position], [BoxNumber], [TopWidth], [BottomWidth], [BottomSpace], "
        "[SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [WebPly], [SuspendHeight1], "
        "[SuspendHeight2], [SuspendHeight3]) VALUES ('2_跨中', 1, 620, 300, 120, 80, 60, 20, 20, 25, 18, 25, 30), "
        "('2_支点', 1, 620, 300, 120, 80, 60, 20, 20, 25, 18, 25, 30);\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.structureType) + c.drawingKind);
        OpenProjectOf(SpanTwo(c.structureType, GirderRow(c.structureType, "中跨", "多箱单室")) + oneBox);
        const size_t said = Transcript().size();
        Draw(c.drawingKind, 0, 1.0, AcGePoint3d(500, 600, 0));
        size_t outlines = 0;  // the outline, the cell and the centre line; the labels and title aside
        for (const DrawnPolyline& p : GroupPolylines(c.group)) outlines += p.layer != "注释" && p.layer != "标题";
        EXPECT_EQ(outlines, c.drawn ? 3u : 0u);
        const std::string message = Transcript().substr(said);
        EXPECT_EQ(message.find("多箱单室箱梁的箱数为1,少于2个,横断面未画出。") != std::string::npos, !c.drawn) << message;
    }
}

// A section type none of the three stops at the reader (its message), and nothing is drawn.
TEST_F(BoxCrossSections, AnUnknownSectionTypeIsSaidAndNothingDrawn) {
    CreateLayer("结构", "Continuous", 2);
    for (const char* kind : {"桥型图", "一般构造图"}) {
        SCOPED_TRACE(kind);
        OpenProjectOf(SpanTwo("连续等截面箱梁桥", GirderRow("连续等截面箱梁桥", "中跨", "双箱单室")) + SingleCellRows(2));
        SetCurrentLayer("结构");
        const size_t before = MessageBoxes().size();
        Draw(kind, 1, 1.0, AcGePoint3d(500, 600, 0));
        EXPECT_TRUE(ModelSpace().empty());
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back(), "数据错误：第2跨：[连续等截面箱梁立面、平面信息表]的TransectType（横断面类型）为“双箱单室”，不是箱梁图所画的横断面类型（单箱单室、单箱多室、多箱单室）"
         "，不能用于绘图。请将TransectType改为单箱单室、单箱多室、多箱单室之一。");
        char* layer = nullptr;
        GetCurrentLayer(&layer);
        EXPECT_STREQ(layer, "结构");
        std::free(layer);
    }
}

// The demo's continuous spans: the layout section (the simply supported drawers' section) and the
// general section (the continuous drawers') of each span and position give the same outline, cell
// and centre line, point for point. Span 3's general sections and the layout sections of spans 3 to
// 5 are written for the independent checks and a look.
class DemoBoxSections : public BoxCrossSections {
protected:
    void SetUp() override {
        BoxCrossSections::SetUp();
        out_ = std::string(TRAVENNA_TEST_OUT) + "/boxgirder";
        std::filesystem::create_directories(out_);
        demo_ = OpenDemoProject();
        ASSERT_TRUE(demo_);
        // An A3 drawing at 1:100: text and dimension styles at their paper heights times 10.
        CreateArrowBlock();
        for (const TextStyleRow& row : TextStyleTable) {
            CreateTrueTypeTextStyle(row.name, "宋体", row.height * 10, row.widthFactor, 0);
            CreateDimStyle(row.name, row.name);
        }
        for (const char* layer : {"桥梁", "点划线", "标注", "注释"}) CreateLayer(layer, "Continuous", 7);
        SetLayerLinetypeAndColor("桥梁", "Continuous", 4);
        SetLayerLinetypeAndColor("点划线", "Continuous", 1);
        SetLayerLinetypeAndColor("标注", "Continuous", 3);
        g_DrawingParameters.NoteTextStyle = "中文_6号";
        g_DrawingParameters.DimTextStyle = "中文_6号";
        g_DrawingParameters.ThickLineWidth = 3.5;
    }
    std::vector<DrawnPolyline> Section(const char* drawingKind, int span, int position, AcGePoint3d base) {
        CBoxGirderDrawer drawer;
        drawer.SetDrawingKind(drawingKind);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(span);
        drawer.SetGirderSectionBasePoint(base);
        drawer.DrawCrossSection(demo_, position, 2.0, 0, 0, 0, AcGePoint3d());
        CString group;
        group.Format("CUBox_%d_%d_S_Z_0", span, position);
        std::vector<DrawnPolyline> bridge;
        for (const DrawnPolyline& p : GroupPolylines(group))
            if (p.layer == "桥梁" || p.layer == "点划线") bridge.push_back(p);
        return bridge;
    }
    void Write(const std::string& name) {
        EXPECT_EQ(drawing().saveAs(out_ + "/" + name + ".dxf"), Acad::eOk);
        std::ofstream(out_ + "/" + name + ".svg") << host::modelSpaceSvg(drawing());
    }
    std::string out_;
    CDaoDatabase* demo_ = nullptr;  // the open project
};

TEST_F(DemoBoxSections, LayoutAndGeneralSectionsOfTheContinuousSpansAgree) {
    for (int span = 3; span <= 5; ++span) {
        for (int position = 0; position <= 1; ++position) {
            SCOPED_TRACE(std::to_string(span) + "/" + std::to_string(position));
            const auto layout = Section("桥型图", span, position, AcGePoint3d());
            const auto general = Section("一般构造图", span, position, AcGePoint3d());
            ASSERT_EQ(layout.size(), 3u);
            ASSERT_EQ(general.size(), layout.size());
            for (size_t i = 0; i < layout.size(); ++i) {
                ASSERT_EQ(general[i].points.size(), layout[i].points.size());
                EXPECT_EQ(general[i].closed, layout[i].closed);
                for (size_t j = 0; j < layout[i].points.size(); ++j) {
                    EXPECT_EQ(general[i].points[j].x, layout[i].points[j].x) << i << "/" << j;
                    EXPECT_EQ(general[i].points[j].y, layout[i].points[j].y) << i << "/" << j;
                }
            }
        }
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DemoBoxSections, SpanThreesGeneralSections) {
    for (int position = 0; position <= 1; ++position) {
        SCOPED_TRACE(position);
        EraseGroupsMatching("CUBox");
        Section("一般构造图", 3, position, AcGePoint3d());
        CString group;
        group.Format("CUBox_3_%d_S_Z_0", position);
        EXPECT_GT(GroupEntityIds(group).size(), 20u);
        Write(position == 0 ? "demo-span3-midspan-section" : "demo-span3-support-section");
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DemoBoxSections, TheContinuousSpansInTheLayoutCrossSections) {
    for (int span = 3; span <= 5; ++span) {
        const auto drawn = Section("桥型图", span, span == 4 ? 0 : 1, AcGePoint3d(3000.0 * (span - 3), 0, 0));
        EXPECT_EQ(drawn.size(), 3u);
    }
    EXPECT_TRUE(MessageBoxes().empty());
    Write("demo-layout-sections");
}

}  // namespace
