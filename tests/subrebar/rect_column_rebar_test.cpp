// The rectangular-column rebar drawing: the cross-ties' places, the schedule of the classes (two
// piers of one class in one block under the first's number, the material times their columns), the
// bars' lengths and hooks, what the face views draw (their height, the stirrup leaders, the side
// view's marks, the chain texts) and the section, and RectBody on the demo project's variant.
#include "subrebar/rect_column_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "subrebar/rect_section_rebar.h"
#include "rebarsheet/rebar_view_marks.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "tests/common/opened_object.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

std::vector<std::string> DimensionTexts(const std::vector<Seen>& seen) {
    std::vector<std::string> out;
    for (const Seen& s : seen)
        if (s.kind == "dimension") out.push_back(s.text);
    return out;
}

RectColumnRebarRecord Rect(int pier, int columns, double L) {
    RectColumnRebarRecord c;
    c.PierNo = static_cast<short>(pier);
    c.ColumnCount = static_cast<short>(columns);
    c.SectionWidth = 120;
    c.SectionDepth = 100;
    c.BodyHeight = L;
    c.BottomAnchorage = 60;
    c.TopAnchorage = 50;
    c.WidthBarIntervals = 6;
    c.WidthBarSpacing = 16;
    c.DepthBarIntervals = 5;
    c.DepthBarSpacing = 16;
    c.MainBarDiameter = 25;
    c.SideBarDiameter = 20;
    c.StirrupDiameter = 10;
    c.TieDiameter = 10;
    c.StirrupSpacing = 10;
    c.TieLevelSpacing = 40;
    c.TiesPerLevel = 2;
    c.MainBarGrade = 2;
    c.SideBarGrade = 2;
    c.TieGrade = 1;
    c.StirrupGrade = 1;
    return c;
}

RebarMemberChoice<RectColumnRebarRecord> Choice(const std::vector<RectColumnRebarRecord>& kept, int chosen = 0) {
    RebarMemberChoice<RectColumnRebarRecord> choice;
    choice.chosen = kept[chosen];
    choice.kept = kept;
    choice.classes = FormRebarClasses(kept);
    return choice;
}

std::vector<std::string> Cells(const std::vector<RebarScheduleBlock>& blocks, CString RebarScheduleLine::*cell) {
    std::vector<std::string> out;
    for (const RebarScheduleBlock& b : blocks)
        for (const RebarScheduleLine& l : ScheduleLines(b)) out.push_back(static_cast<LPCTSTR>(l.*cell));
    return out;
}

TEST(CrossTies, BesideEveryPthBarFromEitherSideAndOneByTheAxisForAnOddCount) {
    struct Case {
        int k1, q;
        std::vector<double> x;  // in s1 = 10, offset e = 1
    };
    const Case cases[] = {
        {8, 3, {-21, 21, 1}},  // p 2: -2 s1 - e, 2 s1 + e, e
        {6, 2, {-11, 11}},     // p 2: -(s1 + e), s1 + e
        {6, 1, {1}},
        {6, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k1 " << c.k1 << ", q " << c.q);
        const std::vector<double> x = CrossTiePositions(c.k1, 10, c.q, 1);
        ASSERT_EQ(x.size(), c.x.size());
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-9);
    }
}

TEST(RectColumnSchedule, PiersOfOneSectionAndOneDesignShareABlockUnderAllTheirNumbers) {
    // Piers 1 and 4 equal but for their numbers and column counts; pier 2 another height.
    const RebarMemberChoice<RectColumnRebarRecord> choice = Choice({Rect(1, 2, 980), Rect(2, 2, 1145), Rect(4, 3, 980)});
    const std::vector<RebarScheduleBlock> blocks = RectColumnScheduleBlocks(choice);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].members, 5);
    EXPECT_EQ(Cells(blocks, &RebarScheduleLine::pier),
              (std::vector<std::string>{" ", "1,4", " ", " ", " ", "2", " ", " "}));
    EXPECT_EQ(Cells(blocks, &RebarScheduleLine::parameter),
              (std::vector<std::string>{" ", "L=980.0", "N=98", " ", " ", "L=1145.0", "N=114", " "}));
    EXPECT_EQ(Cells(blocks, &RebarScheduleLine::diameter),
              (std::vector<std::string>{"&25", "&20", "^10", "^10", "&25", "&20", "^10", "^10"}));
    // La 60 and Lt 50: the vertical bars L + 110 long; 2 k1 + 2 and 2 k2 - 2 of them; stirrups every
    // 10 over L + 110 and one more; tie levels every 40, two ties a level.
    const std::vector<std::string> lengths = Cells(blocks, &RebarScheduleLine::length);
    EXPECT_EQ(lengths[0], "1090.0");
    EXPECT_EQ(lengths[1], "1090.0");
    EXPECT_EQ(Cells(blocks, &RebarScheduleLine::count),
              (std::vector<std::string>{"14", "8", "110", "54", "14", "8", "126", "62"}));
    const RectColumnOuterDiameters bars = RectColumnOuterDiametersOf(choice.chosen);
    EXPECT_EQ(lengths[2], std::string(FormatNumber("%.1f", 2 * (96 + 80 + 0.2 * (bars.od1 + bars.od3) + 9))));
    EXPECT_EQ(lengths[3], std::string(FormatNumber("%.1f", 2 * 3.5 + 80 + 0.1 * (bars.od1 + bars.od4))));
    EXPECT_NEAR(RectColumnConcreteVolume(choice), 5 * 1.2 * 1.0 * 9.8 + 2 * 1.2 * 1.0 * 11.45, 1e-9);
    const std::string notes = RectColumnNotes(choice);
    EXPECT_NE(notes.find("\n2.本图适用于第1、2、4号墩台墩柱。"), std::string::npos);
    EXPECT_NE(notes.find("\n3.本图中钢筋大样标注数据为第1号桥墩墩柱数据"), std::string::npos);
}

TEST(RectColumnBars, HooksTailsAndGrades) {
    // The stirrup's hook by its outer diameter: 8.0 mm and less 5, above 9.
    for (const auto& [outer, hook] : {std::pair{7.0, 5.0}, {8.0, 5.0}, {9.0, 9.0}, {11.3, 9.0}})
        EXPECT_EQ(RectStirrupHook(outer), hook) << outer;
    // The tie's tail is its bar's 90° hook allowance, of the plain or the ribbed row.
    EXPECT_EQ(RectTieTail(10, 1), FindRebarSpec(10, 0).hook90);
    EXPECT_EQ(RectTieTail(12, 2), FindRebarSpec(12, 1).hook90);
    RectColumnRebarRecord c = Rect(1, 2, 980);
    for (const auto& [grade, text] : {std::pair{1, "^25"}, {2, "&25"}, {3, "&25"}}) {
        c.MainBarGrade = static_cast<short>(grade);
        EXPECT_EQ(std::string(ScheduleLines(RectColumnScheduleBlocks(Choice({c}))[0])[0].diameter), text) << grade;
    }
}

class RectColumnViewTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    // The lowest and the highest y of the face view's outline (layer 结构).
    std::pair<double, double> OutlineSpan(const char* group) {
        double low = 1e300, high = -1e300;
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.layer == "结构")
                for (const AcGePoint3d& p : s.points) low = std::min(low, p.y), high = std::max(high, p.y);
        return {low, high};
    }
};

TEST_F(RectColumnViewTest, TheFaceViewsAreScaledOnTheSectionWhateverTheHeight) {
    for (double L : {600.0, 1500.0}) {
        SCOPED_TRACE(L);
        DrawRectColumnElevationRebar(AcGePoint3d(0, 0, 0), Rect(1, 2, L), "ELEVATION", g_DrawingParameters);
        // Footing 1.5 La, column 7.75 × 120, cap 1.5 Lt.
        const auto [low, high] = OutlineSpan("ELEVATION");
        EXPECT_NEAR(low, 0, 1e-6);
        EXPECT_NEAR(high, 90 + 930 + 75, 1e-6);
        const std::vector<std::string> texts = DimensionTexts(Drawn("ELEVATION"));
        EXPECT_NE(std::find(texts.begin(), texts.end(), "L"), texts.end());
        // The chains: "6×16" across, the end zones "5×10" and the middle "N×10" (".0" cut).
        for (const char* t : {"6×16", "5×10", "N×10"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    }
}

TEST_F(RectColumnViewTest, StirrupLeadersStandBetweenTheMiddleBars) {
    // k even: at ∓sp/2; k odd: at ∓sp.
    for (const auto& [k, x] : {std::pair{6, 8.0}, {5, 16.0}}) {
        SCOPED_TRACE(k);
        RectColumnRebarRecord c = Rect(1, 2, 980);
        c.WidthBarIntervals = static_cast<short>(k);
        DrawRectColumnElevationRebar(AcGePoint3d(0, 0, 0), c, "ELEVATION", g_DrawingParameters);
        int below = 0, above = 0;
        for (const Seen& s : OfKind(Drawn("ELEVATION"), "leader")) {
            if (std::fabs(s.points.back().x + x) < 1e-6 && std::fabs(s.points.front().x + x) < 1e-6) ++below;
            if (std::fabs(s.points.back().x - x) < 1e-6 && std::fabs(s.points.front().x - x) < 1e-6) ++above;
        }
        EXPECT_GT(below, 0);
        EXPECT_GT(above, 0);
    }
}

TEST_F(RectColumnViewTest, TheSideViewMarksItsOuterBarsOneAndItsInnerBarsTwo) {
    DrawRectColumnSideRebar(AcGePoint3d(0, 0, 0), Rect(1, 2, 980), "SIDE", g_DrawingParameters);
    const std::vector<Seen> texts = OfKind(Drawn("SIDE"), "text");
    const auto markY = [&](const char* mark) {
        for (const Seen& s : texts)
            if (s.text == mark && std::fabs(s.points.front().x + 100) < 1e-6) return s.points.front().y;
        return -1e300;
    };
    const double two = markY("2"), one = markY("1");
    ASSERT_GT(two, -1e300);
    ASSERT_GT(one, -1e300);
    // 2 s lower, but no closer than the circles allow.
    EXPECT_LE(one, two - 2 * 10);
    EXPECT_GE(two - one, 2.5 * 25 - 1e-6);
}

TEST_F(RectColumnViewTest, TheSectionMarksItsFacesAndLeavesOutTheSideMarkWithoutSideBars) {
    for (const auto& [k2, twos] : {std::pair{5, 2}, {1, 0}}) {
        SCOPED_TRACE(k2);
        DrawRectSectionRebar(AcGePoint3d(0, 0, 0), 120, 100, 6, 16, k2, 16, 28, 10, 10, 2, "横断面", "SECTION",
                             g_DrawingParameters);
        const std::vector<std::string> texts = Texts(OfKind(Drawn("SECTION"), "text"));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 2);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), twos);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "N4"), 2);
    }
}

class RectBodyTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo(
            // A pier of the same width and another depth, which the drawing of the 120 × 100 columns
            // leaves out.
            "INSERT INTO [矩形截面柱式墩身钢筋布置信息表] VALUES (7, 2, 120.0, 90.0, 980.0, 60.0, 50.0, 6, 16.0, 5, "
            "14.0, 25.0, 20.0, 10.0, 10.0, 10.0, 40.0, 2, 2, 2, 1, 1);\n");
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
};

TEST_F(RectBodyTest, PierThreesColumnsOnTheirSheet) {
    Answers("@dialog 1098:select=\"3号墩台\" OK\n");
    RectBody();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> groups = GroupNames();
    for (const char* g : {"LM_3", "CM_3", "DM_3", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "STEEL_3_STYLEOBJECT",
                          "STEEL_4_STYLEOBJECT", "STEEL_TABLE", "Table2_3", "Corvane_Note", "Breadth"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 4u);
    EXPECT_EQ(ReadRebarBar("1")->count, 14);
    EXPECT_EQ(ReadRebarBar("2")->count, 8);
    // The details' labels: "L+170.0" along N1 and N2 (anchorages 90 and 80).
    const std::vector<std::string> labels = BlockTexts("STEEL_1_STYLEOBJECT");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "L+170.0"), labels.end());
    // Pier 7 (100 × 90) is in neither the schedule nor the notes.
    const std::vector<std::string> table = BlockTexts("STEEL_TABLE");
    EXPECT_EQ(std::count(table.begin(), table.end(), "&25"), 2);
}

TEST_F(RectBodyTest, ARowTheDrawingCannotWorkWithStopsBeforeAnyView) {
    for (const char* column : {"StirrupSpacing", "TieLevelSpacing", "WidthBarSpacing", "DepthBarSpacing"}) {
        SCOPED_TRACE(column);
        OpenDemo(std::string("UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [") + column + "]=0 WHERE [PierNo]=2;\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"3号墩台\" OK\n");
        RectBody();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("2号墩台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(column), std::string::npos);
        EXPECT_TRUE(ModelSpace().empty());
    }
    // Values no column holds: none at all, or more bars and ties than its faces hold.
    const struct {
        const char* set;
        const char* column;
    } cases[] = {
        {"[DepthBarIntervals]=0", "DepthBarIntervals"}, {"[SectionWidth]=NULL", "SectionWidth"},
        {"[SectionDepth]=0", "SectionDepth"},           {"[BodyHeight]=NULL", "BodyHeight"},
        {"[WidthBarIntervals]=32767", "WidthBarIntervals"}, {"[DepthBarIntervals]=7", "DepthBarIntervals"},
        {"[TiesPerLevel]=32767", "TiesPerLevel"},
        {"[WidthBarSpacing]=0.001, [WidthBarIntervals]=1000", "WidthBarSpacing"},
        {"[StirrupSpacing]=0.001", "StirrupSpacing"},
        // Bars a diameter apart between their axes, closer than that between their faces.
        {"[WidthBarSpacing]=4", "宽度面钢筋间距WidthBarSpacing 4.0cm）相邻的N1（MainBarDiameter 25mm，外径27.0mm）与N1"},
        {"[DepthBarSpacing]=4.5", "厚度面钢筋间距DepthBarSpacing 4.5cm）相邻的N1（MainBarDiameter 25mm，外径27.0mm）与"
                                  "N2（SideBarDiameter 20mm，外径22.0mm）之间，净距仅2.0cm，小于钢筋直径2.5cm"},
        // Side bars thicker than the corner bars the stirrup wraps would run through it.
        {"[SideBarDiameter]=40", "的SideBarDiameter为40，其外径43.5mm大于MainBarDiameter 25mm的外径27mm，N2钢筋穿过"
                                 "绕于N1钢筋外的箍筋，不能用于绘图。请将SideBarDiameter改为不大于MainBarDiameter 25。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        OpenDemo(std::string("UPDATE [矩形截面柱式墩身钢筋布置信息表] SET ") + c.set + " WHERE [PierNo]=3;\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"3号墩台\" OK\n");
        RectBody();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos) << MessageBoxes().back();
        EXPECT_TRUE(ModelSpace().empty());
    }
    OpenRows("");
    RectBody();
    EXPECT_TRUE(Printed("没有建立矩形截面柱式墩身钢筋布置信息。"));
}

// A column without side bars or ties (DepthBarIntervals 1, TiesPerLevel 0) among columns of its
// section that have them: the sheet's schedule lists those bars, so it details them from the first
// column that has them, said with the columns that have them; its views are the chosen column's. A
// sheet whose columns share no column with every kind draws too: each kind from its own column.
TEST_F(RectBodyTest, AColumnWithoutABarKindItsScheduleListsIsDrawnAsItIsTheKindDetailedFromAnother) {
    const struct {
        const char* set;
        const char* said;
    } cases[] = {
        {"UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [DepthBarIntervals]=1 WHERE [PierNo]=3",
         "本图视图按3号墩台绘制，3号墩台没有N2钢筋；N2钢筋为同列一张全桥明细表的1、2、4号墩台所有，其大样按1号墩台绘制。"},
        {"UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [TiesPerLevel]=0 WHERE [PierNo]=3",
         "本图视图按3号墩台绘制，3号墩台没有N4钢筋；N4钢筋为同列一张全桥明细表的1、2、4号墩台所有，其大样按1号墩台绘制。"},
        {"UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [DepthBarIntervals]=1 WHERE [PierNo]=3;\n"
         "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [TiesPerLevel]=0 WHERE [PierNo]<>3",
         "本图视图按3号墩台绘制，3号墩台没有N2钢筋；N2钢筋为同列一张全桥明细表的1、2、4号墩台所有，其大样按1号墩台绘制。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        OpenDemo(std::string(c.set) + ";\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"3号墩台\" OK\n");
        RectBody();
        EXPECT_EQ(MessageBoxes().size(), before);
        EXPECT_TRUE(Printed(c.said));
        for (const char* bar : {"1", "2", "3", "4"}) EXPECT_TRUE(ReadRebarBar(bar)) << bar;
    }
}

}  // namespace
