// Loading a box girder's structure: where the girder lies in its spans, the fall-back to outlines,
// the thickness checks and the reader's messages.
#include <gtest/gtest.h>

#include <functional>

#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

// Checks how LoadBoxStructure turns a girder's database rows into Spans, a final Mode, a return
// value and messages. Most tests shape a TestGirder, write it with OpenGirder, build a
// CBoxGirderRebarDrawer over a span range with an asked mode, and load it. There are two kinds of
// bad outcome: data that allows only outlines still returns 1 but sets Mode to 0, while data that
// cannot be drawn returns 0. TakeMessages empties the message list as it reads it, so the tests
// that compare messages after editing the data call it once before building the drawer. The last
// tests check what the drawer offers without a load.
class StructureLoadingTest : public BoxRebarTest {};

// Stands alone when the choice of spans rules out bars, and is the first half of a longer message
// when a span's section differs from the first span's.
constexpr const char* kRebarRefused = "您的数据不能绘制钢筋图,系统将仅绘制箱梁结构轮廓!";
// Replaces kRebarRefused for a variable-depth girder, and is posted in the outline mode as well.
constexpr const char* kVariableDepth = "很抱歉,当前版本不能绘制变截面箱梁桥的钢筋部分!";

// The box is 2996 cm long in a 30 m span, so 4 cm are left over and split evenly: the girder
// starts 2 cm after the pier at 100 and ends 2 cm before the one at 130. The pier stakes
// themselves do not move. A single simply supported span also keeps the rebar mode it asked for.
TEST_F(StructureLoadingTest, SimplySupportedGirderIsCentredInItsSpan) {
    TestGirder g;
    g.structureType = "简支等截面箱梁桥";
    g.spanLengths = {30};
    g.boxLengths = {2996};
    OpenGirder(g);
    CBoxGirderRebarDrawer drawer(project(), 1, 1, 1, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ASSERT_EQ(drawer.Spans.size(), 1u);
    const BoxSectionRecord& r = drawer.Spans[0];
    EXPECT_NEAR(r.GirderStartStake, 100.02, 1e-9);
    EXPECT_NEAR(r.GirderEndStake, 129.98, 1e-9);
    EXPECT_NEAR(r.PierStakeStart, 100.0, 1e-9);
    EXPECT_NEAR(r.PierStakeEnd, 130.0, 1e-9);
    EXPECT_EQ(r.SpanPosition, "单跨");
    EXPECT_EQ(drawer.Mode, 1);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(StructureLoadingTest, ContinuousGirderRunsFromPierAxisToPierAxis) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ASSERT_EQ(drawer.Spans.size(), 3u);
    // At the inner piers the boxes meet on the axis, so the gap falls wholly at the girder's two
    // outer ends. The first box is 2996 cm long and is measured back from its right pier: 130 -
    // 29.96 = 100.04. The last one runs forward from 160 to 189.96.
    const double starts[] = {100.04, 130.0, 160.0}, ends[] = {130.0, 160.0, 189.96};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(drawer.Spans[i].GirderStartStake, starts[i], 1e-9);
        EXPECT_NEAR(drawer.Spans[i].GirderEndStake, ends[i], 1e-9);
    }
    // The record's members: one depth, no straight soffit stretches, each end's diaphragm, the
    // slopes as fractions, a single box's bottom slope on both sides.
    const BoxSectionRecord& r = drawer.Spans[1];
    EXPECT_EQ(r.EndHeightL, 180);
    EXPECT_EQ(r.CenterHeight, 180);
    EXPECT_EQ(r.EndLineLengthL, -1);
    EXPECT_EQ(r.BoxNumber, 1);
    EXPECT_DOUBLE_EQ(r.Section[0].TopLeftSlope, 0.02);
    // Section[1] is the support section: the mid-span slab of 22 plus the haunch height of 15
    // gives 37, the sum the load insists on.
    EXPECT_DOUBLE_EQ(r.Section[1].BottomDeckPly, 37);
    EXPECT_EQ(r.Section[0].SuspendHeight4, r.Section[0].SuspendHeight3);
}

// At a scale of 0.5 the box length goes from 2996 to 1498 and the top width from 1200 to 600. The
// slope is a ratio and the stake a position along the route, so both must come through unscaled; a
// scaled stake would put the girder elsewhere on the route.
TEST_F(StructureLoadingTest, ReaderScaleMultipliesLengthsNotStakesOrSlopes) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(0.5), 1);
    EXPECT_EQ(drawer.Spans[0].BoxLength, 1498);
    EXPECT_EQ(drawer.Spans[0].Section[0].TopWidth, 600);
    EXPECT_DOUBLE_EQ(drawer.Spans[0].Section[0].TopLeftSlope, 0.02);
    EXPECT_NEAR(drawer.Spans[0].PierStakeEnd, 130.0, 1e-9);
}

// One girder and span range with the mode asked for and the mode left after loading. The change
// edits the default girder before it is written to the database, and messages is the complete
// expected list, so an empty one asserts silence.
struct ModeCase {
    const char* name;
    std::function<void(TestGirder&)> change;
    int firstSpan, lastSpan, askedMode;
    int expectedMode;
    std::vector<std::string> messages;
};

// The rebar mode survives for a continuous girder taken from its left side span to its right one.
// Starting at a middle span, taking one continuous span alone or taking two simply supported spans
// turns it to 0. That is reported only if bars were asked for, whereas variable depth is reported
// in either mode.
TEST_F(StructureLoadingTest, GirdersThatAllowOnlyOutlinesFallBackToThem) {
    const ModeCase cases[] = {
        {"左边跨, 中跨, 右边跨 keep the mode", [](TestGirder&) {}, 1, 3, 1, 1, {}},
        {"中跨 first: outlines, said in a rebar mode",
         [](TestGirder& g) {
             g.positions = {"中跨", "中跨", "右边跨"};
             // A middle span has no expansion gap at its ends, so its box is as long as the span,
             // 3000 rather than 2996. The lengths change together with the positions to keep the
             // rows consistent.
             g.boxLengths = {3000, 3000, 2996};
         },
         1, 3, 2, 0, {kRebarRefused}},
        {"中跨 first in the outline mode: no word",
         [](TestGirder& g) {
             g.positions = {"中跨", "中跨", "右边跨"};
             g.boxLengths = {3000, 3000, 2996};
         },
         1, 3, 0, 0, {}},
        {"one continuous span", [](TestGirder&) {}, 1, 1, 3, 0, {kRebarRefused}},
        {"two simply supported spans",
         [](TestGirder& g) {
             g.structureType = "简支等截面箱梁桥";
             g.spanLengths = {30, 30};
             g.boxLengths = {2996, 2996};
         },
         1, 2, 1, 0, {kRebarRefused}},
        {"a variable-depth girder, even as outlines",
         [](TestGirder& g) {
             g.structureType = "连续变截面箱梁桥";
             // The support depth stays at 180, so a centre height of 120 makes the soffit rise
             // towards mid-span.
             g.centerHeight = 120;
         },
         1, 3, 0, 0, {kVariableDepth}},
        {"a variable-depth girder in a rebar mode",
         [](TestGirder& g) {
             g.structureType = "连续变截面箱梁桥";
             g.centerHeight = 120;
         },
         1, 3, 1, 0, {kVariableDepth}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        c.change(g);
        OpenGirder(g);
        // Drops whatever was posted while opening the girder, so that the comparison below sees
        // only what the drawer's constructor and the load say.
        TakeMessages();
        CBoxGirderRebarDrawer drawer(project(), c.firstSpan, c.lastSpan, c.askedMode, g_DrawingParameters);
        EXPECT_EQ(drawer.LoadBoxStructure(1.0), 1);
        EXPECT_EQ(drawer.Mode, c.expectedMode);
        EXPECT_EQ(TakeMessages(), c.messages);
    }
}

// The outlines are drawn, the box saying which field of which span differs from the first span's.
TEST_F(StructureLoadingTest, SpanOfAnotherSectionFallsBackToOutlines) {
    // Each statement alters one field in one later span. The expected reason names the table, the
    // span, the field and both values, with span 1 as the reference.
    const struct {
        const char* change;
        const char* why;
    } cases[] = {
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopWidth] = 1300 WHERE [Position] = '2_支点'",
         "[单箱单室箱梁横断面信息表]中第2跨支点断面的TopWidth为1300，第1跨的为1200，一联各跨的横断面须相同才能绘制钢筋。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [BottomWidth] = 550 WHERE [Position] = '3_跨中'",
         "[单箱单室箱梁横断面信息表]中第3跨跨中断面的BottomWidth为550，第1跨的为600，一联各跨的横断面须相同才能绘制钢筋。"},
        // A deeper span: its sections' bars were drawn at the first span's depth, out of its concrete.
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight] = 200 WHERE [InWhichSpan] = 3",
         "[连续等截面箱梁立面、平面信息表]中第3跨的BoxHeight（梁高）为200，第1跨的为180，一联各跨的横断面须相同才能绘制钢筋。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        OpenGirder(TestGirder{}, std::string(c.change) + ";\n");
        TakeMessages();
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
        EXPECT_EQ(drawer.LoadBoxStructure(1.0), 1);
        EXPECT_EQ(drawer.Mode, 0);
        // The general refusal and the reason arrive joined in a single message, not as two; a
        // second message would fail the comparison.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{std::string(kRebarRefused) + c.why});
    }
}

// The data can be spoiled in two ways: change edits the girder's own fields before they are
// written, while extraRows is SQL for states set directly in the tables, such as a deleted row, a
// dropped table or a NULL.
struct RefusalCase {
    const char* name;
    std::function<void(TestGirder&)> change;
    const char* extraRows;
    const char* message;  // null: the load passes
};

TEST_F(StructureLoadingTest, BadOrMissingDataStopsTheLoadWithItsMessage) {
    // Each names the tables, the fields by their meaning, the values and what to change.
    const char* kTopSlab =
        "第1跨箱梁支点顶板厚度不等于跨中顶板厚度加承托高度：[单箱单室箱梁横断面信息表]中Position为'1_支点'的顶板厚度"
        "TopDeckPly为44，'1_跨中'的TopDeckPly为25；[连续等截面箱梁立面、平面信息表]中第1跨的顶板承托高度CavityTopHeight"
        "为20，25+20=45，不等于44。请将支点的TopDeckPly改为45，或改正跨中的TopDeckPly或CavityTopHeight，无法绘制箱梁。";
    // The support slab must equal the mid-span slab plus the haunch height: 22 + 15 = 37, not 45.
    // The message offers 37 as the support value, or a correction of either term.
    const char* kBottomSlab =
        "第1跨箱梁支点底板厚度不等于跨中底板厚度加承托高度：[单箱单室箱梁横断面信息表]中Position为'1_支点'的底板厚度"
        "BottomDeckPly为45，'1_跨中'的BottomDeckPly为22；[连续等截面箱梁立面、平面信息表]中第1跨的底板承托高度"
        "CavityBotHeight为15，22+15=37，不等于45。请将支点的BottomDeckPly改为37，或改正跨中的BottomDeckPly或"
        "CavityBotHeight，无法绘制箱梁。";
    // Zero-length transitions are a fault only because the webs differ, 70 at the support against
    // 45 at mid-span. The later case with equal webs and the same zero lengths loads.
    const char* kWebs =
        "第1跨箱梁支点与跨中的腹板厚度不同而无腹板变厚段：[单箱单室箱梁横断面信息表]中'1_支点'的WebPly为70，'1_跨中'的"
        "WebPly为45；[连续等截面箱梁立面、平面信息表]中第1跨的腹板变厚段长度WebChangeSect1为0、WebChangeSect2为0。"
        "请将腹板变厚段长度填为大于0，或使支点与跨中的腹板厚度相同，无法绘制箱梁。";
    // The thickness sum still holds here, 25 + 20 = 45, so the missing haunch length is the one
    // fault reported.
    const char* kTopHaunch =
        "第1跨箱梁顶板承托有高度而无长度：[连续等截面箱梁立面、平面信息表]中第1跨的顶板承托高度CavityTopHeight为20，"
        "承托长度CavityTopWidth为0。请填写CavityTopWidth，或将CavityTopHeight改为0（支点的顶板厚度随之等于跨中的），"
        "无法绘制箱梁。";
    const char* kBottomHaunch =
        "第1跨箱梁底板承托有高度而无长度：[连续等截面箱梁立面、平面信息表]中第1跨的底板承托高度CavityBotHeight为15，"
        "承托长度CavityBotWidth为0。请填写CavityBotWidth，或将CavityBotHeight改为0（支点的底板厚度随之等于跨中的），"
        "无法绘制箱梁。";
    const RefusalCase cases[] = {
        {"top slab thicker at the support than the haunch makes it",
         [](TestGirder& g) { g.topPly[1] = 44; }, "", kTopSlab},
        {"bottom slab: the demo's old 22 + 15 against 45",
         [](TestGirder& g) { g.bottomPly[1] = 45; }, "", kBottomSlab},
        {"thicker webs at the support without F1 and F2", [](TestGirder& g) { g.webChange = 0; }, "", kWebs},
        {"equal webs need no F1 and F2",
         [](TestGirder& g) {
             g.webChange = 0;
             g.webPly[1] = g.webPly[0];
         },
         "", nullptr},
        {"b = 0 with a = 0",
         [](TestGirder& g) {
             g.a = 0;
             g.b = 0;
             // Without a haunch height the support slab has to equal the mid-span one, 25 + 0 =
             // 25. Left at 45, it would be refused by the thickness check.
             g.topPly[1] = g.topPly[0];
         },
         "", nullptr},
        {"b without a",
         [](TestGirder& g) { g.a = 0; }, "", kTopHaunch},
        {"d without c", [](TestGirder& g) { g.c = 0; }, "", kBottomHaunch},
        {"no row of the span in [上构布置明细表]", [](TestGirder&) {},
         "DELETE FROM [上构布置明细表] WHERE [SpanNumber] = 2;\n", "数据库中没有上构布置信息"},
        {"no girder row of the span", [](TestGirder&) {},
         "DELETE FROM [连续等截面箱梁立面、平面信息表] WHERE [InWhichSpan] = 3;\n", "数据库中没有所需箱梁立面、平面信息"},
        {"no row of the pier", [](TestGirder&) {}, "DELETE FROM [下构布置信息表] WHERE [PierAbutNum] = 2;\n",
         "数据库中没有下构布置信息表"},
        {"no support section of the span", [](TestGirder&) {},
         "DELETE FROM [单箱单室箱梁横断面信息表] WHERE [Position] = '2_支点';\n", "数据库中没有所需箱梁横断面信息"},
        {"no section table", [](TestGirder&) {}, "DROP TABLE [单箱单室箱梁横断面信息表];\n",
         "数据库中没有所需箱梁横断面信息"},
        {"a span length that is no number", [](TestGirder&) {},
         "UPDATE [上构布置明细表] SET [SpanLength] = NULL WHERE [SpanNumber] = 2;\n", "上构布置明细表中的SpanLength不是数值。"},
        {"a pier angle of 0", [](TestGirder& g) { g.pierAngles = {90, 0, 90, 90}; }, "",
         "下构布置信息表中1号墩台的斜交角度PierAbutAngle为0度,应大于0度且小于180度,无法绘制箱梁。"},
        {"a pier angle of 180", [](TestGirder& g) { g.pierAngles = {90, 90, 90, 180}; }, "",
         "下构布置信息表中3号墩台的斜交角度PierAbutAngle为180度,应大于0度且小于180度,无法绘制箱梁。"},
        // A two-cell box: the type named with the types the sheets draw, in the one form.
        {"a section type no sheet draws", [](TestGirder&) {},
         "UPDATE [连续等截面箱梁立面、平面信息表] SET [TransectType] = '单箱双室' WHERE [InWhichSpan] = 2;\n",
         "数据错误：第2跨：[连续等截面箱梁立面、平面信息表]的TransectType（横断面类型）为“单箱双室”，不是箱梁图所画的横断面类型"
         "（单箱单室、单箱多室、多箱单室），不能用于绘图。请将TransectType改为单箱单室、单箱多室、多箱单室之一。"},
        {"a span that is no box girder", [](TestGirder&) {},
         "UPDATE [上构布置明细表] SET [StructureType] = '装配式简支T梁桥' WHERE [SpanNumber] = 2;\n",
         "第2跨的结构类型“装配式简支T梁桥”不是箱梁,无法绘制箱梁图。"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        c.change(g);
        OpenGirder(g, c.extraRows);
        TakeMessages();
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
        // Unlike the cases that fall back to outlines, a refusal returns 0 even though outlines
        // alone might have been enough.
        EXPECT_EQ(drawer.LoadBoxStructure(1.0), c.message ? 0 : 1);
        if (c.message)
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(TakeMessages().empty());
    }
}

// The offset is already set once the drawer is constructed, so no load is needed. It is in
// centimetres: half of the 1 m difference gives 50 for the whole bridge, the left half is
// negative, and an empty side leaves the offset at 0.
TEST_F(StructureLoadingTest, AxisOffsetFollowsTheHalfOfTheBridge) {
    const struct {
        const char* side;
        double offset;  // cm: (7 - 6) / 2 m, -Dist1, Dist2, 0
    } cases[] = {{"全桥", 50}, {"左半桥", -250}, {"右半桥", 350}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        TestGirder g;
        g.generalSide = c.side;
        OpenGirder(g);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
        EXPECT_DOUBLE_EQ(drawer.AxisOffset, c.offset);
    }
}

TEST_F(StructureLoadingTest, WithoutTheGeneralRowTheLoadStops) {
    // The offset would otherwise stand 999999 m off the route.
    OpenGirder(TestGirder{}, "DELETE FROM [一般信息表];\n");
    TakeMessages();
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    // The constructor reports the missing row. The load that follows returns 0 without repeating
    // the message, which is why the list is checked once before the load and again, for emptiness,
    // after it.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有一般信息表"});
    EXPECT_EQ(drawer.LoadBoxStructure(1.0), 0);
    EXPECT_TRUE(drawer.Spans.empty());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(StructureLoadingTest, RouteStakeRangeIsTheAlignmentsFirstAndLastStake) {
    // Adds a 250 m straight from 1000 to 1250 behind the alignment's existing rows, so the start
    // of 0 and the end of 1250 come from different rows.
    OpenGirder(TestGirder{}, "INSERT INTO [平曲线资料表] VALUES (1000.0, '直线', '右偏', 0, 0, 0, 250.0, 0, 0, 1000.0, 0, 1250.0, 0);\n");
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    double start = -1, end = -1;
    drawer.ReadRouteStartStake(&start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1250);

    OpenGirder(TestGirder{}, "DELETE FROM [平曲线资料表];\n");
    TakeMessages();
    CBoxGirderRebarDrawer empty(project(), 1, 3, 0, g_DrawingParameters);
    // The first call overwrote both variables, so they are set back to -1. Finding -1 afterwards
    // shows that an empty table leaves the caller's values untouched and posts a message instead.
    start = end = -1;
    empty.ReadRouteStartStake(&start, &end);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有平曲线资料表"});
}

}  // namespace
