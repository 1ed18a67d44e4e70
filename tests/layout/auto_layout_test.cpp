// The automatic layout run: which spans get a section, their labels, and the run's progress.
#include <string>
#include <vector>

#include "layout/auto_layout.h"
#include "platform/win/message_box.h"
#include "tests/layout/layout_fixture.h"

namespace {

TEST(ChooseAutoSectionsTest, TheFirstTheLastAndEverySpanUnlikeThem) {
    const PierTypeNames pier{"盖梁", "柱式墩身", "桩接", "桩基础"};
    const PierTypeNames abutment{"台帽", "肋板式台身", "承台", "桩基础"};
    const PierTypeNames wall{"盖梁", "薄壁墩身", "承台", "桩基础"};
    struct Case {
        const char* name;
        std::vector<CString> spans;
        std::vector<PierTypeNames> piers;
        std::vector<AutoSection> sections;
    } cases[] = {
        {"one span", {"T梁"}, {abutment, abutment}, {{1, "向左"}}},
        {"two spans", {"T梁", "T梁"}, {abutment, pier, abutment}, {{1, "向左"}, {2, "向右"}}},
        {"five spans on identical piers",
         {"T梁", "T梁", "T梁", "T梁", "T梁"},
         {abutment, pier, pier, pier, pier, abutment},
         {{1, "向左"}, {5, "向右"}}},
        {"a new span 3",
         {"T梁", "T梁", "箱梁", "T梁", "T梁"},
         {abutment, pier, pier, pier, pier, abutment},
         {{1, "向左"}, {3, "向右"}, {5, "向右"}}},
        {"span 2 like span 1 but unlike the last",
         {"T梁", "T梁", "箱梁"},
         {abutment, abutment, wall, abutment},
         {{1, "向左"}, {3, "向右"}}},
        {"a pier of its own",
         {"T梁", "T梁", "T梁", "T梁"},
         {abutment, pier, wall, pier, abutment},
         {{1, "向左"}, {3, "向右"}, {4, "向右"}}},
        {"fewer span types than spans", {"T梁"}, {abutment, pier, abutment}, {}},
        {"no span", {}, {abutment}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseAutoSections(c.spans, c.piers), c.sections);
    }
}

TEST(AutoSectionLabelsTest, RomanToTwelveThenDigits) {
    const char* const numbers[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ", "13", "14"};
    for (int k = 0; k < static_cast<int>(std::size(numbers)); ++k) {
        SCOPED_TRACE(k);
        EXPECT_STREQ(static_cast<LPCTSTR>(AutoSectionNumber(k)), numbers[k]);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(AutoSectionTitle(k))), std::string(numbers[k]) + "—" + numbers[k]);
    }
}

}  // namespace

#include "draw/layers.h"
#include "draw/text_styles.h"
#include "layout/layout_views.h"
#include "layout/sheet_arrangement.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/progress_log.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "project/registry_settings.h"

namespace {

// The run on the demo bridge, with LM, PM and FactTbl reachable on the command line.
class AutoLayoutRunTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"桥梁", "结构", "标题", "排图", "图框"}) CreateLayer(layer, "Continuous", 2);
        g_DrawingParameters.ThickLineWidth = 0.7;
        g_DrawingParameters.LocalScale = 100;
        WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
        acedRegCmds->addCommand("RunTest", "LM", "LM", ACRX_CMD_MODAL, LM);
        acedRegCmds->addCommand("RunTest", "PM", "PM", ACRX_CMD_MODAL, PM);
        acedRegCmds->addCommand("RunTest", "FactTbl", "FactTbl", ACRX_CMD_MODAL, FactTbl);
        OpenProjectOf(layouttest::DemoRows());
    }
    void TearDown() override {
        acedRegCmds->removeGroup("RunTest");
        LayoutTest::TearDown();
    }
    // The automatic layout drawn with the texts and symbols of the demo's 1:800 sheet (texts 200 high).
    void DrawOnTheDemosSheet() {
        CreateTrueTypeTextStyle("注释800", "宋体", 200, 0.7, 0.0);
        g_DrawingParameters.NoteTextStyle = "注释800";
        g_DrawingParameters.DimTextStyle = "注释800";
        g_DrawingParameters.SymbolScale = 80;
        autoDrawBridgeLayout();
    }
};

TEST_F(AutoLayoutRunTest, TheNestedCommandsTakeTheirOwnAnswersAndTheMeterGoesToTen) {
    Answers("left for the script\n");
    const size_t before = ed::meterLog().size();
    autoDrawBridgeLayout();
    const std::vector<int> positions(ed::meterLog().begin() + before, ed::meterLog().end());
    const std::vector<int> expected = {0, 1, 2, 2, 2, 2, 2, 4, 6, 7, 8, 9, 10};  // the last support is 5
    EXPECT_EQ(positions, expected);
    EXPECT_FALSE(ed::meterShown());
    char rest[200] = "";
    ASSERT_EQ(acedGetString(1, "", rest), RTNORM);
    EXPECT_STREQ(rest, "left for the script");
}

}  // namespace

#include <algorithm>
#include <cmath>

#include "draw/graph_tags.h"
#include "draw/model_space.h"
#include "draw/annotation_text.h"
#include "draw/text_styles.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "project/drawing_coordinate_systems.h"
#include "substructure/pier_abutment_assembly.h"
#include "substructure/member_rows.h"
#include "substructure/pier_views.h"
#include "draw/sheet_blocks.h"
#include "platform/db/block_reference.h"
#include "draw/group_base_points.h"

namespace {

// The reference of a sheet block: its position and sheet tag.
struct SheetReference {
    bool found = false;
    AcGePoint3d position;
    int kind = 0, graphId = 0, ordinal = 0;
};

SheetReference ReferenceOf(const char* block) {
    SheetReference r;
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return r;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return r;
    r.found = true;
    r.position = reference->position();
    GetGraphData(reference, &r.kind, &r.graphId, &r.ordinal);
    reference->close();
    return r;
}

// How far the sheet moved a block's view along x: its reference's position less the block's base
// point (where the reference stood, the view unmoved, before the arrangement).
double SheetShiftX(const char* block) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return NAN;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return NAN;
    const double x = reference->position().x;
    const AcDbObjectId definitionId = reference->blockTableRecord();
    reference->close();
    AcDbBlockTableRecord* definition = nullptr;
    if (acdbOpenObject(definition, definitionId, AcDb::kForRead) != Acad::eOk) return NAN;
    const double base = definition->origin().x;
    definition->close();
    return x - base;
}

// Every column of the design-factor table stands under its stake in the elevation (x = stake x 100
// + SECSX in both views), so the arranged sheet moves the two views by one x, whether it comes from
// the automatic run or from the elements drawn and arranged by hand. The plan is narrower than the stretch the table covers,
// so centring the table under it moves every column off its stake.
TEST_F(AutoLayoutRunTest, TheFactorTableColumnsStandUnderTheElevationsStakes) {
    const struct {
        const char* name;
        void (*run)();
    } cases[] = {
        {"LM, PM, FactTbl and the arrangement by hand",
         [] {
             ads_point origin = {0, 0, 0}, plan = {0, -6000, 0}, table = {0, -3000, 0};
             acedCommand(RTSTR, "LM", RTPOINT, origin, RTNONE);
             acedCommand(RTSTR, "PM", RTPOINT, plan, RTREAL, 0.0, RTNONE);
             acedCommand(RTSTR, "FactTbl", RTPOINT, table, RTNONE);
             BridgeLayoutArrange();
         }},
        {"the automatic run", [] { autoDrawBridgeLayout(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        ASSERT_TRUE(ReferenceOf("Parameter").found);
        ASSERT_TRUE(ReferenceOf("Element").found);
        EXPECT_NEAR(SheetShiftX("Parameter"), SheetShiftX("Element"), 1e-6);
        EXPECT_NEAR(SheetShiftX("Plan"), SheetShiftX("Element"), 1e-6);
    }
}

// The cut marks on the elevation: the 3-point marks on layer 标题, each as its corner and the end of
// its stroke, by x (the elevation block keeps model coordinates). Upper marks' strokes run down from
// the corner, lower marks' up.
struct CutMark {
    AcGePoint3d corner, strokeEnd;
};
AcDbBlockTableRecord* OpenElevationBlock() {
    AcDbBlockTable* table = nullptr;
    if (WorkingDatabase()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* block = nullptr;
    const bool found = table->getAt("Element", block, AcDb::kForRead) == Acad::eOk;
    table->close();
    return found ? block : nullptr;
}
std::vector<CutMark> CutMarks(bool upper) {
    std::vector<CutMark> marks;
    AcDbBlockTableRecord* block = OpenElevationBlock();
    if (!block) return marks;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbPolyline* mark = nullptr;
        if (acdbOpenObject(mark, id, AcDb::kForRead) != Acad::eOk) continue;
        if (std::string(mark->layer()) == "标题" && mark->numVerts() == 3) {
            CutMark m;
            mark->getPointAt(1, m.corner);
            mark->getPointAt(2, m.strokeEnd);
            if ((m.strokeEnd.y > m.corner.y) != upper && std::fabs(m.strokeEnd.x - m.corner.x) < 1e-6) marks.push_back(m);
        }
        mark->close();
    }
    block->close();
    std::sort(marks.begin(), marks.end(), [](const CutMark& a, const CutMark& b) { return a.corner.x < b.corner.x; });
    return marks;
}
std::vector<AcGePoint3d> LowerCutMarks() {
    std::vector<AcGePoint3d> corners;
    for (const CutMark& m : CutMarks(false)) corners.push_back(m.corner);
    return corners;
}

// The dimension texts of the elevation (the span lengths among them): their positions, each
// centred on its base line.
std::vector<AcGePoint3d> SpanTextPositions() {
    std::vector<AcGePoint3d> positions;
    AcDbBlockTableRecord* block = OpenElevationBlock();
    if (!block) return positions;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbDimension* dimension = nullptr;
        if (acdbOpenObject(dimension, id, AcDb::kForRead) != Acad::eOk) continue;
        for (const std::unique_ptr<AcDbEntity>& part : dimension->buildGeometry())
            if (const auto* text = dynamic_cast<const AcDbText*>(part.get())) positions.push_back(text->alignmentPoint());
        dimension->close();
    }
    block->close();
    return positions;
}

// The upper cut marks stand at the middle of their spans, where the span lengths are written: each
// stroke ends over the span text under it. On the demo's 1:800 sheet (texts 200 high) the span
// texts reach from 1029 to 1329 over pier 2's design elevation 629, and a mark at the design line's
// height + 800 (1414) with its stroke 240 long struck them.
TEST_F(AutoLayoutRunTest, TheUpperCutMarksStandOverTheSpanTexts) {
    DrawOnTheDemosSheet();
    const std::vector<CutMark> marks = CutMarks(true);
    ASSERT_EQ(marks.size(), 3u);
    const double th = AnnotationTextHeight(g_DrawingParameters);
    for (const CutMark& m : marks) {
        SCOPED_TRACE(m.corner.x);
        int under = 0;
        for (const AcGePoint3d& text : SpanTextPositions()) {
            if (std::fabs(text.x - m.corner.x) > 2 * th) continue;
            ++under;
            EXPECT_GT(m.strokeEnd.y, text.y + th) << "the stroke strikes the span text";
        }
        EXPECT_EQ(under, 1) << "the mark stands over one span text";
    }
}

// The water levels are drawn once the supports stand, so that a level's line stops short of a
// support's elevation written on its level: on the demo's sheet LW 92.50's line ran on into pier 4's
// pile-top elevation 90.300 and read as its level.
TEST_F(AutoLayoutRunTest, AWaterLevelsLineStopsShortOfTheTextsOnItsLevel) {
    DrawOnTheDemosSheet();
    const double th = AnnotationTextHeight(g_DrawingParameters);
    struct Line {
        AcGePoint3d from, to;
    };
    std::vector<Line> lines;
    std::vector<AcDbExtents> texts;
    AcDbBlockTableRecord* block = OpenElevationBlock();
    ASSERT_TRUE(block);
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const auto* p = AcDbPolyline::cast(e); p && std::string(p->layer()) == "水文" && p->numVerts() == 2) {
            Line l;
            p->getPointAt(0, l.from);
            p->getPointAt(1, l.to);
            // The water line of a level's symbol (ending at the ground, it may be shorter than its
            // 30 w), not the two short ones under it, 8 w and 4 w long.
            if (std::fabs(l.from.y - l.to.y) < 1e-6 && l.to.x - l.from.x > 8.5 * g_DrawingParameters.SymbolScale)
                lines.push_back(l);
        } else if (AcDbText::cast(e)) {
            AcDbExtents x;
            if (e->getGeomExtents(x) == Acad::eOk) texts.push_back(x);
        }
        e->close();
    }
    block->close();
    ASSERT_EQ(lines.size(), 2u) << "SW and LW";
    for (const Line& l : lines) {
        SCOPED_TRACE(l.from.y);
        for (const AcDbExtents& t : texts) {
            if (!(t.minPoint().y <= l.from.y && l.from.y <= t.maxPoint().y) || t.minPoint().x <= l.from.x) continue;
            EXPECT_GE(t.minPoint().x - l.to.x, th - 1e-6) << "a text at " << t.minPoint().x << " on the line's level";
        }
    }
}

// The whole run says the room at every support once, one line a girder end short of it, whether the
// run draws a section there (pier 2, under Ⅱ—Ⅱ) or not (pier 3): the elevation says it, the
// section does not again. Each advice done, the run says nothing of it.
TEST_F(AutoLayoutRunTest, EveryShortSupportIsSaidOnceByTheElevation) {
    const struct {
        const char* rows;
        const char* support;
        int lines;            // girder ends short on it
        const char* mended;
    } cases[] = {
        {"UPDATE [下构布置信息表] SET DeckToCapTop = 185 WHERE PierAbutNum = 3;", "3号桥墩上第", 2,
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200 WHERE PierAbutNum = 3;"},
        {"UPDATE [下构布置信息表] SET DeckToCapTop = 185 WHERE PierAbutNum = 2;", "2号桥墩上第", 2,
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200 WHERE PierAbutNum = 2;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenProjectOf(layouttest::DemoRows() + c.rows + "\n");
        ClearTranscript();
        autoDrawBridgeLayout();
        const std::string said = Transcript();
        int lines = 0;
        for (std::size_t at = said.find(c.support); at != std::string::npos; at = said.find(c.support, at + 1)) ++lines;
        EXPECT_EQ(c.lines, lines) << said;
        EXPECT_EQ(std::string::npos, said.find("上的梁底距")) << "no section's own line: " << said;
        OpenProjectOf(layouttest::DemoRows() + c.mended + "\n");
        ClearTranscript();
        autoDrawBridgeLayout();
        EXPECT_EQ(std::string::npos, Transcript().find("不足支座")) << Transcript();
    }
}

// A refusal the run meets is said and noted, though the room at every support is measured first from
// the same rows without a word: a girder row the sections cannot lay is said by each section drawn
// over it (Ⅰ—Ⅰ in span 1, Ⅱ—Ⅱ in span 2), and one the elevation cannot hang by the elevation too,
// each once, never by the measure of the supports; and the run is refused with it.
TEST_F(AutoLayoutRunTest, ARefusalTheRunMeetsIsSaidThoughTheRoomIsMeasuredQuietlyFromTheSameRows) {
    const std::string noSizes = "数据库中没有T梁尺寸信息";
    const struct {
        const char* what;
        const char* rows;
        std::vector<std::string> said;
    } cases[] = {
        {"T-beams fewer than two (the sections)", "UPDATE [T梁布置信息表] SET TBeamsEverySpan = 1;",
         {"T梁布置信息表中第1跨的T梁少于两片（TBeamsEverySpan为1），无法绘制横断面。请修改TBeamsEverySpan。", "T梁布置信息表中第2跨的T梁少于两片（TBeamsEverySpan为1），无法绘制横断面。请修改TBeamsEverySpan。"}},
        {"no middle T-beam row (the sections)", "DELETE FROM [中梁尺寸信息表];", {noSizes, noSizes}},
        {"no edge T-beam row (the elevation of spans 1 and 2, then the sections; the sheet asks of its girders)",
         "DELETE FROM [边梁尺寸信息表];",
         {noSizes, noSizes, noSizes, noSizes, "桥型图中图形元素不完整\n是否继续生成最后图形?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(layouttest::DemoRows() + c.rows + "\n");
        win::messageBoxLog().clear();
        rx::clearRunSetbacks();
        autoDrawBridgeLayout();
        EXPECT_EQ(c.said, MessageBoxes());
        const std::vector<std::string>& refused = rx::runSetbacks().refused;
        ASSERT_FALSE(refused.empty());
        EXPECT_NE(refused.front().find(text::toUtf8(c.said.front())), std::string::npos) << refused.front();
    }
}

// Rows that cannot stand together are refused before anything is drawn or written, in one box that
// names the tables, the rows and the values that agree: girders would stand on nothing or past their
// supports, the views would disagree, the profile would give elevations of a curve it does not have.
// A pier the ground rises above is refused once, by its number, stake and why, the others drawn and no
// height written.
TEST_F(AutoLayoutRunTest, RowsThatCannotStandTogetherAreRefusedBeforeAnythingIsDrawnOrWritten) {
    const struct {
        const char* what;
        const char* rows;
        std::vector<std::string> said;  // in the one box
        bool drawn;
    } cases[] = {
        {"a support's stake off the span table", "UPDATE [下构布置信息表] SET PierAbutStake = 12465 WHERE PierAbutNum = 3;",
         {"[上构布置明细表]第3孔的SpanLength为30，[下构布置信息表]中2号、3号墩台的PierAbutStake为12440、12465，相距25",
          "不能用于绘图。请将[下构布置信息表]中3号墩台的PierAbutStake改为12470。"},
         false},
        {"the start abutment off its span: moved back, not the span made 22 (its T-beams would not fit)",
         "UPDATE [下构布置信息表] SET PierAbutStake = 12398 WHERE PierAbutNum = 0;",
         {"不能用于绘图。请将[下构布置信息表]中0号墩台的PierAbutStake改为12400。"}, false},
        {"the last span typed 2 cm long: the end abutment moves with its joint, approach slab and the bridge's centre",
         "UPDATE [上构布置明细表] SET SpanLength = 30.02 WHERE SpanNumber = 5;",
         {"请将[下构布置信息表]中5号墩台的PierAbutStake改为12530.02，随之将[伸缩缝信息表]中JointStake为12530的行改为12530.02、"
          "[桥头搭板信息表]中终点行的StartStake改为12530.02、[桥孔划分信息表]的CenterStake改为12465.01；"
          "或将[上构布置明细表]第5孔的SpanLength改为30。"},
         false},
        {"a joint at no support", "UPDATE [伸缩缝信息表] SET JointStake = 12445 WHERE JointStake = 12440;",
         {"您的伸缩缝数据有误!第2道伸缩缝：[伸缩缝信息表]的JointStake（伸缩缝桩号）为12445",
          "请将JointStake改为12440（最近的2号墩台的PierAbutStake）。"},
         false},
        {"a curve whose tangent runs past the profile's end",
         "DELETE FROM [竖曲线资料表] WHERE TurnPointStake > 12460; INSERT INTO [竖曲线资料表] VALUES (12480.0, 105.25, 0.0);",
         {"第2行（变坡点桩号12450）：[竖曲线资料表]的TurnPointRadii（竖曲线半径）为8000，其切线长206.7",
          "越过相距30的第3行（变坡点桩号12480）", "请将第2行的TurnPointRadii改为1161"},
         false},
        {"a crest's radius written below 0", "UPDATE [竖曲线资料表] SET TurnPointRadii = -8000 WHERE TurnPointStake = 12450;",
         {"[竖曲线资料表]的TurnPointRadii（竖曲线半径）为-8000，须不小于0", "请将第2行的TurnPointRadii改为8000。"}, false},
        {"a support at 180 degrees, along the route as at 0", "UPDATE [下构布置信息表] SET PierAbutAngle = 180 WHERE PierAbutNum = 1;",
         {"PierAbutAngle（斜交角度）为180，墩台轴线与路线平行，须大于0且小于180"}, false},
        {"a 9 m deck on 12 m of girders", "UPDATE [一般信息表] SET LeftBridgeWidth = 3;",
         {"桥面宽900（[一般信息表]的LeftBridgeWidth 3与RightBridgeWidth 6之和），而第1、2、3、4、5孔的梁宽1200",
          "请将[一般信息表]的LeftBridgeWidth改为6，或将各孔的梁改为与桥面同宽。"},
         false},
        {"halves placed by their centre lines apart from the plan's",
         "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)', LeftBridgeWidth = 12, RightBridgeWidth = 12, "
         "DividerWidth = 1, Dist1 = 6, Dist2 = 6.5;",
         {"[一般信息表]的Dist1为6", "请将Dist1改为6.5。"}, false},
        {"the box's middle span longer than its BoxLength",
         "UPDATE [上构布置明细表] SET SpanLength = 35 WHERE SpanNumber = 4; "
         "UPDATE [下构布置信息表] SET PierAbutStake = PierAbutStake + 5 WHERE PierAbutNum >= 4; "
         "UPDATE [伸缩缝信息表] SET JointStake = 12535 WHERE JointStake = 12530; "
         "UPDATE [桥头搭板信息表] SET StartStake = 12535 WHERE StartStake = 12530;",
         {"InWhichSpan为4的行的BoxLength为3000，[上构布置明细表]第4孔的SpanLength为35", "BoxLength改为3500。"}, false},
        {"two supports at one stake", "UPDATE [下构布置信息表] SET PierAbutStake = 12440 WHERE PierAbutNum = 3;",
         {"2号、3号墩台的PierAbutStake同为12440（两墩台重合）"}, false},
        {"a span of no length", "UPDATE [上构布置明细表] SET SpanLength = 0 WHERE SpanNumber = 3;",
         {"第3孔的SpanLength为0", "请将[上构布置明细表]第3孔的SpanLength改为30。"}, false},
        {"numbered against the stakes", "UPDATE [下构布置信息表] SET PierAbutStake = 12390 WHERE PierAbutNum = 1;",
         {"[下构布置信息表]的PierAbutStake须随PierAbutNum增大", "1号墩台的PierAbutStake为12390，小于0号墩台的12400"}, false},
        {"the route's first row with its start typed without its leading digits",
         "UPDATE [平曲线资料表] SET StartPointX = 56000 WHERE StartPointStake = 12000;",
         {"第1行（起点桩号12000）：[平曲线资料表]的StartPointX为56000", "请将第1行（起点桩号12000）的StartPointX改为3456000。"},
         false},
        {"the ground above pier 2's cap",
         "UPDATE [地形资料表] SET Elevation = 110 WHERE Stake = 12440;",
         {"墩柱数据错误！2号墩（K12+440.000）：左柱高为", "[地形资料表]在此的地面高程为110.000"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Heights the layout would write, were it drawn.
        OpenProjectOf(layouttest::DemoRows() + "UPDATE [圆形截面柱式墩身信息表] SET H = 1000;" + c.rows + "\n");
        std::vector<CircularColumnBodyRow> before, after;
        ASSERT_TRUE(ReadAllRows(project(), before));
        win::messageBoxLog().clear();
        rx::clearRunSetbacks();
        autoDrawBridgeLayout();
        ASSERT_EQ(MessageBoxes().size(), 1u) << ::testing::PrintToString(MessageBoxes());
        for (const std::string& part : c.said) EXPECT_NE(MessageBoxes()[0].find(part), std::string::npos) << MessageBoxes()[0];
        EXPECT_FALSE(rx::runSetbacks().refused.empty());
        ASSERT_TRUE(ReadAllRows(project(), after));
        int written = 0;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) written += before[i].H != after[i].H;
        EXPECT_EQ(written, 0);
        EXPECT_EQ(ModelSpace().empty(), !c.drawn);
    }
}

// A run refused after its elevation is drawn (the ground ending short of a support, the ground above a
// cap) has worked out every column's height and stored the views' base points, and writes none: every
// body row and every base point stays as it was, and the run says what it left unwritten.
TEST_F(AutoLayoutRunTest, ARunRefusedAfterItsElevationIsDrawnWritesNoHeight) {
    const struct {
        const char* what;
        const char* rows;
    } cases[] = {
        {"the ground ending short of a support", "DELETE FROM [地形资料表] WHERE Stake > 12470;"},
        {"the ground above pier 2's cap", "UPDATE [地形资料表] SET Elevation = 110 WHERE Stake = 12440;"},
    };
    auto bodyRows = [&] {
        std::vector<CircularColumnBodyRow> rows;
        EXPECT_TRUE(ReadAllRows(project(), rows));
        std::vector<std::vector<double>> values;
        for (const CircularColumnBodyRow& r : rows) values.push_back({double(r.PierAbutmentNum), double(r.n), r.D, r.H, r.S});
        return values;
    };
    // The views' base points the run stores as it draws: kept only by a run that draws unrefused.
    auto basePoints = [&] {
        std::vector<GroupBasePointRow> rows;
        ReadAllRows(project(), rows, RowQuery::All(), 1.0);
        std::vector<std::pair<std::string, std::vector<double>>> values;
        for (const GroupBasePointRow& r : rows)
            values.push_back({static_cast<LPCTSTR>(r.GroupName), {r.BasePointX.value_or(0), r.BasePointY.value_or(0)}});
        return values;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(layouttest::DemoRows() + "UPDATE [圆形截面柱式墩身信息表] SET H = 1000;" + c.rows + "\n");
        const auto before = bodyRows();
        const auto stored = basePoints();
        rx::clearRunSetbacks();
        ClearTranscript();
        autoDrawBridgeLayout();
        EXPECT_FALSE(rx::runSetbacks().refused.empty());
        EXPECT_FALSE(ModelSpace().empty());
        EXPECT_EQ(bodyRows(), before);
        EXPECT_EQ(basePoints(), stored);
        EXPECT_TRUE(Printed("墩台身高度未写入项目"));
    }
    // The same rows whole: the heights are written.
    OpenProjectOf(layouttest::DemoRows() + "UPDATE [圆形截面柱式墩身信息表] SET H = 1000;\n");
    const auto before = bodyRows();
    rx::clearRunSetbacks();
    autoDrawBridgeLayout();
    EXPECT_TRUE(rx::runSetbacks().refused.empty());
    EXPECT_NE(bodyRows(), before);
}

// Each section's lower cut mark lies below the lowest foundation of the support the section shows
// (its pile tips): Ⅰ—Ⅰ in span 1 looking at abutment 0, Ⅱ—Ⅱ in span 2 at pier 2, Ⅲ—Ⅲ in span 5 at
// abutment 5, each cut at the middle of its span.
TEST_F(AutoLayoutRunTest, TheLowerCutMarksLieBelowTheFoundationsTheSectionsShow) {
    autoDrawBridgeLayout();
    const std::vector<AcGePoint3d> marks = LowerCutMarks();
    const struct {
        const char* section;
        double cutStake;
        int support;
    } cases[] = {{"Ⅰ—Ⅰ", 12410, 0}, {"Ⅱ—Ⅱ", 12430, 2}, {"Ⅲ—Ⅲ", 12515, 5}};
    ASSERT_EQ(marks.size(), std::size(cases));
    const DrawingCoordinateSystems cs = g_DrawingCoordinateSystems;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].section);
        EXPECT_NEAR(marks[i].x, cases[i].cutStake * 100 + cs.SECSX, 1e-6);
        PierAbutmentAssembly support(cases[i].support, project());
        ASSERT_TRUE(support.IsAssemblyLoaded());
        const std::vector<double> elevations = CollectControlElevations(support);
        ASSERT_FALSE(elevations.empty());
        const double lowest = *std::min_element(elevations.begin(), elevations.end());
        EXPECT_LT(marks[i].y, lowest * 100 + cs.SECSY);
        EXPECT_GT(marks[i].y, lowest * 100 + cs.SECSY - 500) << "a cut reaching far below the foundation";
    }
}

TEST_F(AutoLayoutRunTest, TheDemoSheetKeepsThePlanInPlaceAndTheSectionOrdinalsGoOnAcrossRuns) {
    autoDrawBridgeLayout();
    const char* const sections[] = {"_1_-1_", "_2_1_", "_5_1_"};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run == 1) autoDrawBridgeLayout();
        const SheetReference plan = ReferenceOf("Plan");
        ASSERT_TRUE(plan.found);
        EXPECT_NEAR(plan.position.y, -6000, 1e-6);  // where PM drew the design line
        AcGePoint3d stored(0, 0, 0);
        ASSERT_EQ(ReadGroupBasePoint(project(), "CenterLine_H", "桥型布置图绘图状态表", &stored), 1);
        EXPECT_NEAR(stored.x, plan.position.x, 1e-6);
        EXPECT_NEAR(stored.y, plan.position.y, 1e-6);
        const struct {
            const char* block;
            int kind;
        } mains[] = {{"Element", 1}, {"Plan", 2}, {"Parameter", 3}};
        for (const auto& m : mains) {
            SCOPED_TRACE(m.block);
            const SheetReference r = ReferenceOf(m.block);
            ASSERT_TRUE(r.found);
            EXPECT_EQ(r.kind, m.kind);
            EXPECT_EQ(r.ordinal, 1);
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(sections[i]);
            const SheetReference r = ReferenceOf(sections[i]);
            ASSERT_TRUE(r.found);
            EXPECT_EQ(r.kind, 4);
            EXPECT_EQ(r.ordinal, 3 * run + i + 1);
            AcGePoint3d section(0, 0, 0);
            ASSERT_EQ(ReadGroupBasePoint(project(), sections[i], "桥型布置图绘图状态表", &section), 1);
            EXPECT_NEAR(section.x, r.position.x, 1e-6);
        }
        EXPECT_FALSE(ReferenceOf("_3_1_").found);
        EXPECT_TRUE(ReferenceOf("Breadth").found);
    }
}

}  // namespace

#include "draw/entity_creators.h"

namespace {

class SheetArrangementTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"排图", "图框", "标题"}) CreateLayer(layer, "Continuous", 2);
    }
    void Line(const char* group, double x, double y) {
        AddLinePolyline(AcGePoint3d(x, y, 0), AcGePoint3d(x + 1000, y, 0), group, 0);
    }
    // Arranges a drawing of the views' groups and a section group "_1_0_" without a stored base
    // point, the last support numbered as given.
    void ArrangeWithLastSupport(int last, bool sectionBlock);
};

// Refused until the centre is marked in both views; where its row cannot be marked, saying why.
TEST_F(SheetArrangementTest, NothingIsArrangedBeforeTheBridgeCentreIsMarkedInBothViews) {
    const struct {
        const char* centre;
        const char* said;
    } cases[] = {
        {"", "绘图尚未完成"},
        {"INSERT INTO [桥孔划分信息表] VALUES (115, 180, 100, 1, 2);\n",
         "绘图尚未完成！桥中心：[桥孔划分信息表]的CrossAngle（交角）为180，桥中心线与路线平行，须大于0且小于180（度），"
         "不能用于绘图。请修改CrossAngle。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        OpenLayoutProject(std::string("INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 100.0), (1, 130.0);\n") +
                          c.centre);
        Line("CenterStake_V", 0, 0);
        BridgeLayoutArrange();
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_EQ(MessageBoxes().back(), c.said);
        EXPECT_FALSE(ReferenceOf("Element").found);
    }
}

TEST_F(SheetArrangementTest, ASectionWithoutARowStartsAtTheOriginAndIsStoredWhereItWasArranged) {
    ArrangeWithLastSupport(1, true);
}

TEST_F(SheetArrangementTest, ALastSupportNumberedZeroMakesNoSectionBlockButTheViewsAreArranged) {
    ArrangeWithLastSupport(0, false);
}

}  // namespace

void SheetArrangementTest::ArrangeWithLastSupport(int last, bool sectionBlock) {
    struct {
        int last;
        bool sectionBlock;
    } c{last, sectionBlock};
    {
        OpenLayoutProject(
            "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 100.0), (" + std::to_string(c.last) +
            ", 130.0);\n"
            "INSERT INTO [桥型布置图绘图状态表] VALUES ('GROUNDLINE_V', 100.0, 50.0), ('FactorTable', 0.0, -3000.0);\n");
        Line("CenterStake_V", 0, 0);
        Line("GROUNDLINE_V", 0, 0);
        Line("CenterStake_H", 0, -6000);
        Line("CenterLine_H", 0, -6000);
        Line("FactorTable", 0, -3000);
        Line("_1_0_", 0, 10000);
        BridgeLayoutArrange();
        const SheetReference plan = ReferenceOf("Plan");
        ASSERT_TRUE(plan.found);
        // No "CenterLine_H" row: the plan's block stands at (G.x, 0) and is moved back there.
        EXPECT_NEAR(plan.position.x, 100, 1e-6);
        EXPECT_NEAR(plan.position.y, 0, 1e-6);
        const SheetReference section = ReferenceOf("_1_0_");
        EXPECT_EQ(section.found, c.sectionBlock);
        AcGePoint3d stored(-1, -1, 0);
        EXPECT_EQ(ReadGroupBasePoint(project(), "_1_0_", "桥型布置图绘图状态表", &stored), c.sectionBlock ? 1 : 0);
        if (c.sectionBlock) {
            EXPECT_EQ(section.ordinal, 1);
            EXPECT_NEAR(stored.x, section.position.x, 1e-6);
            EXPECT_NEAR(stored.y, section.position.y, 1e-6);
        }
        EXPECT_TRUE(ReferenceOf("Element").found);
        EXPECT_TRUE(ReferenceOf("Parameter").found);
    }
}

namespace {

}  // namespace

#include "shell/drawing_setup.h"

namespace {

AcDbExtents ExtentsOf(const char* block) {
    AcDbExtents extents;
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return extents;
    AcDbObjectIdArray ids;
    ids.append(id);
    GetEntitiesExtents(&extents, ids);
    return extents;
}

// The bundled demo project's own 桥型布置图 (sheet size and scale as Init loads them): the arranged
// views and sections must stand inside the sheet frame drawn around them, not across its edge. A
// section scale that draws the sections larger than the sheet at its scale holds them (1:100 and
// 1:200 beside the 1:800 elevation once put them outside the frame, without a word) frames the sheet
// at the scale that holds them, said on the command line.
TEST_F(AutoLayoutRunTest, TheDemoProjectsArrangedDrawingStandsInsideItsSheetFrame) {
    struct Case {
        double sectionScale;  // 0: the drawing's own
        const char* said;     // "" when the frame keeps the drawing's scale
    } cases[] = {{0, ""}, {100, "图形大于所选比例的图幅，图框按1:2200绘制。"}, {200, "图形大于所选比例的图幅，图框按1:1100绘制。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionScale);
        ASSERT_TRUE(OpenDemoProject());
        WriteRegistryString("Current Drawing", "DrawingName", "桥型布置图");
        LoadDrawingState();
        if (c.sectionScale > 0) g_DrawingParameters.LocalScale = c.sectionScale;
        const std::string before = Transcript();
        autoDrawBridgeLayout();
        const std::string said = Transcript().substr(before.size());
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said.find("图框按"), std::string::npos) << said;
        }
        const AcDbExtents sheet = ExtentsOf("Breadth");
        ASSERT_LT(sheet.minPoint().x, sheet.maxPoint().x);
        for (const char* block : {"Element", "Plan", "Parameter", "_1_-1_", "_2_1_", "_5_1_"}) {
            SCOPED_TRACE(block);
            const AcDbExtents view = ExtentsOf(block);
            ASSERT_LT(view.minPoint().x, view.maxPoint().x);
            EXPECT_GT(view.minPoint().x, sheet.minPoint().x);
            EXPECT_GT(view.minPoint().y, sheet.minPoint().y);
            EXPECT_LT(view.maxPoint().x, sheet.maxPoint().x);
            EXPECT_LT(view.maxPoint().y, sheet.maxPoint().y);
        }
    }
}

}  // namespace

namespace {

// Ground data that stop short of the bridge: a survey ending before the last abutment or beginning
// after the first, or ending short of the embankment behind the last. An abutment the ground data do
// not reach hangs from the design line like every other: it is drawn from its own rows where the
// whole survey draws it, with its number under its piles; the span lengths, the bridge centre and the
// title stand; only its cone is left out, of the elevation and the plan alike, said with the abutment
// and each view; and the sheet is arranged and framed.
struct ShortGround {
    const char* name;
    const char* sql;
    int unreached;  // the abutment the ground data do not reach, -1 none
    int coneLeftOut;
    int coneDrawn;
};

void PrintTo(const ShortGround& c, std::ostream* os) { *os << c.name; }

class ShortGroundRunTest : public AutoLayoutRunTest, public ::testing::WithParamInterface<ShortGround> {
protected:
    // The elevation and the plan as the automatic run draws them, before it arranges them: short
    // ground data are drawn as they are, without the offer to edit them.
    static void RunLMAndPM() {
        g_AutoLayoutRunning = true;
        ads_point origin = {0, 0, 0}, plan = {0, -6000, 0};
        acedCommand(RTSTR, "LM", RTPOINT, origin, RTNONE);
        acedCommand(RTSTR, "PM", RTPOINT, plan, RTREAL, 0.0, RTNONE);
        g_AutoLayoutRunning = false;
    }
    // A group's points about the elevation origin, so that surveys starting at other stakes compare.
    std::vector<AcGePoint3d> PointsAboutOrigin(const char* group) const {
        std::vector<AcGePoint3d> points;
        const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
        for (const layouttest::Seen& e : Group(group))
            for (const AcGePoint3d& p : e.points) points.emplace_back(p.x - cs.SECSX, p.y - cs.SECSY, 0);
        return points;
    }
    // The elevation's cone entities on the side of the bridge's middle where the abutment stands.
    size_t ElevationConeEntitiesAt(int abutment) const {
        const double middle = 12465 * 100 + g_DrawingCoordinateSystems.SECSX;
        size_t n = 0;
        for (const layouttest::Seen& e : Group("PRICK_V"))
            if (!e.points.empty() && (e.points.front().x < middle) == (abutment == 0)) ++n;
        return n;
    }
    static const char* PlanConeGroup(int abutment, bool left) {
        if (abutment == 0) return left ? "Prick_H_QD_L" : "Prick_H_QD_R";
        return left ? "Prick_H_ZD_L" : "Prick_H_ZD_R";
    }
};

TEST_P(ShortGroundRunTest, TheAbutmentSpansAndTitleStandOnlyTheConeIsLeftOutOfBothViewsAndTheSheetIsFramed) {
    const ShortGround& c = GetParam();
    // What the whole survey draws of the abutment the short one does not reach.
    std::vector<AcGePoint3d> whole;
    if (c.unreached >= 0) {
        RunLMAndPM();
        whole = PointsAboutOrigin(("PA_" + std::to_string(c.unreached) + "_V").c_str());
        ASSERT_FALSE(whole.empty());
    }
    OpenProjectOf(layouttest::DemoRows() + c.sql);
    ClearTranscript();
    RunLMAndPM();

    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE("support " + std::to_string(i));
        const std::string support = "PA_" + std::to_string(i) + "_V";
        EXPECT_FALSE(Group(support.c_str()).empty());
        EXPECT_EQ(GroupTexts((support + "_Number").c_str()), std::vector<std::string>{std::to_string(i)});
        if (i < 5) {
            EXPECT_FALSE(Group(("SpanLength_" + std::to_string(i) + "_V").c_str()).empty());
        }
    }
    if (c.unreached >= 0) {
        EXPECT_EQ(PointsAboutOrigin(("PA_" + std::to_string(c.unreached) + "_V").c_str()), whole)
            << "drawn from its own rows, as the whole survey draws it";
    }
    EXPECT_FALSE(Group("CenterStake_V").empty());
    EXPECT_EQ(GroupTexts("Title_V"), std::vector<std::string>{"立面"});

    EXPECT_EQ(ElevationConeEntitiesAt(c.coneLeftOut), 0u);
    EXPECT_GT(ElevationConeEntitiesAt(c.coneDrawn), 0u);
    for (bool left : {true, false}) {
        EXPECT_TRUE(Group(PlanConeGroup(c.coneLeftOut, left)).empty());
        EXPECT_FALSE(Group(PlanConeGroup(c.coneDrawn, left)).empty());
    }
    const std::string said = "地形资料表未覆盖" + std::to_string(c.coneLeftOut) + "号墩台的锥坡";
    for (const char* view : {"立面图", "平面图"})
        EXPECT_TRUE(Printed(said) && Printed(std::string(view) + "中未绘制该锥坡")) << Transcript();
    if (c.unreached >= 0) {
        EXPECT_TRUE(Printed("地形资料表未覆盖" + std::to_string(c.unreached) + "号墩台的桩号"));
    }
    EXPECT_FALSE(Printed("无法计算")) << "the abutment needs no ground elevation";

    win::messageBoxLog().clear();
    autoDrawBridgeLayout();
    // The one word of the run: the ground data's stakes (ground_line_test).
    ASSERT_EQ(MessageBoxes().size(), 1u) << testing::PrintToString(MessageBoxes());
    EXPECT_NE(MessageBoxes()[0].find("地面线按现有数据绘制。"), std::string::npos);
    for (const char* block : {"Element", "Plan", "Parameter", "_1_-1_", "_2_1_", "_5_1_", "Breadth"}) {
        SCOPED_TRACE(block);
        EXPECT_TRUE(ReferenceOf(block).found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surveys, ShortGroundRunTest,
    ::testing::Values(ShortGround{"EndingBeforeAbutment5", "DELETE FROM [地形资料表] WHERE Stake > 12520;", 5, 5, 0},
                      ShortGround{"StartingAfterAbutment0", "DELETE FROM [地形资料表] WHERE Stake < 12410;", 0, 0, 5},
                      ShortGround{"EndingShortOfTheEmbankment", "DELETE FROM [地形资料表] WHERE Stake > 12540;", -1, 5, 0}),
    [](const ::testing::TestParamInfo<ShortGround>& info) { return std::string(info.param.name); });

}  // namespace
