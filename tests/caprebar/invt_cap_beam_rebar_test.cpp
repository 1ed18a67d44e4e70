// MLGJ22 on the demo's inverted-T cap: the records the views write (cage bars, side bar, stirrups at
// full height and in the chamfer zones, the tie, the braces) for several rows, the elevation's
// dimension over the left chamfer, the plan's columns, the flat underside, the whole sheet with its
// tags, materials, concrete and weld length, a refused detail, sections no beam has, rows no drawing
// can take, an empty or missing table and a cancelled list.
#include "caprebar/invt_cap_beam_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/opened_object.h"
#include "tests/caprebar/cap_sheet_fixture.h"

namespace {

constexpr const char* kTable = "[倒T形截面双柱墩帽梁钢筋布置信息表]";

class InvtCapBeamRebarTest : public CapSheetTest {
protected:
    void Run() override {
        Answers("@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n");
        DrawInvtCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    }
    void Change(const std::string& set) { OpenDemo(std::string("UPDATE ") + kTable + " SET " + set + ";\n"); }
    InvertedTCapBeamRebarRecord DemoRow() {
        std::vector<InvertedTCapBeamRebarRecord> rows;
        EXPECT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
        return rows.empty() ? InvertedTCapBeamRebarRecord() : rows.front();
    }
    // The views alone on a list of the test's own; the bars they added.
    struct Views {
        CapBars bars;
        std::optional<InvtCapBeamLayout> layout;
        std::unique_ptr<InvtCapBeamRun> run;
        std::vector<RebarBar> records;
        int afterSupport = 0, afterSpan = 0;
    };
    void DrawViews(Views& v, const InvertedTCapBeamRebarRecord& row) {
        const InvtCapBeamLayoutResult computed = ComputeInvtCapBeamLayout(row);
        ASSERT_TRUE(computed.layout) << (computed.refusal && computed.refusal->field ? computed.refusal->field : "");
        v.layout = computed.layout;
        const DrawingParameters& style = g_DrawingParameters;
        v.run = std::make_unique<InvtCapBeamRun>(*v.layout, v.bars, AnnotationTextHeight(style), style);
        DrawInvtCapBeamElevation(*v.run);
        DrawInvtCapBeamPlan(*v.run);
        DrawInvtCapBeamSection(*v.run, 1);
        v.afterSupport = v.bars.NextNumber();
        DrawInvtCapBeamSection(*v.run, 2);
        v.afterSpan = v.bars.NextNumber();
        DrawInvtCapBeamCageView(*v.run);
        v.records = v.bars.Bars();
    }
};

TEST_F(InvtCapBeamRebarTest, WhatTheViewsRecord) {
    struct Case {
        const char* name;
        void (*change)(InvertedTCapBeamRebarRecord&);
        std::size_t cageBars;  // N1, N2, bent bars and short bars (each and its mirror image one bar)
        // The side bar, each stirrup shape at full height and in the chamfer zones (a shape and its
        // mirror image one bar), then the main bars outside the cages: on the ledges and on the stem
        // (N1's shape), under the ledges and under the stem (N2's).
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {"the demo: five legs", [](InvertedTCapBeamRebarRecord&) {}, 6,
         {"2", "8", "8", "5", "5", "2 hooked", "2 hooked", "4", "4", "6", "6"}},
        {"two legs: the outer stirrup only", [](InvertedTCapBeamRebarRecord& r) { r.Legs = 2; }, 6,
         {"2", "8", "8", "4", "4", "6", "6"}},
        {"seven legs: two inner, one the other's mirror image", [](InvertedTCapBeamRebarRecord& r) { r.Legs = 7; }, 6,
         {"2", "8", "8", "5", "5", "2 hooked", "2 hooked", "4", "4", "6", "6"}},
        {"eight legs: middle, left, right (the left's mirror image)",
         [](InvertedTCapBeamRebarRecord& r) { r.Legs = 8; }, 6,
         {"2", "8", "8", "5", "5", "5", "5", "4", "4", "6", "6"}},
        // (the square ends' legs come down nearer the ends: the outer bent bar's bends nearer the axes)
        {"no chamfer: no second record",
         [](InvertedTCapBeamRebarRecord& r) { r.B2 = 0, r.BentBars = "25@-60,60,-60,60/3,2\r\n25@-80,80,-80,80/2,3"; }, 5,
         {"2", "8", "5", "2 hooked", "4", "4", "6", "6"}},
        {"braces: once, after the tie", [](InvertedTCapBeamRebarRecord& r) { r.Braces = true; }, 6,
         {"2", "8", "8", "5", "5", "2 hooked", "2 hooked", "2 hooked", "4", "4", "6", "6"}},
        {"no side-bar rows: no side-bar record", [](InvertedTCapBeamRebarRecord& r) { r.SideBars = 0; }, 6,
         {"8", "8", "5", "5", "2 hooked", "2 hooked", "4", "4", "6", "6"}},
        {"no bent bar: the short bars follow N2", [](InvertedTCapBeamRebarRecord& r) { r.BentBars = ""; }, 4,
         {"2", "8", "8", "5", "5", "2 hooked", "2 hooked", "4", "4", "6", "6"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        ASSERT_GE(v.records.size(), k.cageBars);
        for (std::size_t i = 0; i < k.cageBars; ++i) EXPECT_EQ(v.records[i].grade, 2);
        EXPECT_EQ(v.records[0].count, 2);  // one a cage
        EXPECT_EQ(Shapes(v.records, k.cageBars), k.rest);
        EXPECT_EQ(v.afterSpan, v.afterSupport);  // the mid-span section writes nothing
        EXPECT_EQ(v.afterSpan, static_cast<int>(v.records.size()) + 1);
    }
}

TEST_F(InvtCapBeamRebarTest, TheDemoCapsCountsAndNumbers) {
    Views v;
    DrawViews(v, DemoRow());
    ASSERT_EQ(v.records.size(), 17u);
    // The short bars: each side of a column one bar and its mirror image the other side.
    EXPECT_EQ(v.records[4].count, 4);
    EXPECT_EQ(v.records[5].count, 4);
    // The side bar: five rows a face, both faces.
    EXPECT_EQ(v.records[6].count, 10);
    EXPECT_EQ(v.records[6].grade, 1);
    // The stirrups: 89 stations, the outermost 20 from each end (inside the main bars' end legs), 12 of
    // them less than 100 from an end.
    const InvtStirrupSplit& split = v.run->split;
    EXPECT_EQ(split.full, 77);
    EXPECT_EQ(split.chamfer, 12);
    for (int i = 7; i < 13; ++i) {
        EXPECT_EQ(v.records[i].count, (i - 7) % 2 == 0 ? 77 : 12) << i;
        EXPECT_EQ(v.records[i].grade, 2);
        EXPECT_EQ(v.records[i].diameter, 12);
    }
    // The chamfer-zone shapes are shorter than the full-height ones.
    for (int i : {7, 9, 11}) EXPECT_LT(v.records[i + 1].lengths[0], v.records[i].lengths[0]) << i;
    // The tie N12 at the middle bars runs from the stem's top inset (60 - 3) down to the bottom bars'
    // level (-117): 174, drawn with a U-hook at each end. The ribbed 12 mm bar's row gives a U-hook
    // no allowance: 6.25 d each, 174 + 2 × 7.5 = 189. The chamfer zones' ties N13 on their mean leg
    // take the same two hooks.
    const RebarBar& tie = v.records[11];
    EXPECT_EQ(tie.startHookAngle, 180);
    EXPECT_EQ(tie.endHookAngle, 180);
    EXPECT_NEAR(tie.points[0].distanceTo(tie.points[1]), 174, 1e-9);
    EXPECT_NEAR(tie.lengths[0], 189, 1e-9);
    const RebarBar& lower = v.records[12];
    EXPECT_NEAR(lower.lengths[0], lower.points[0].distanceTo(lower.points[1]) + 15, 1e-9);
    // The stirrups' numbers beside the support section, the side bars' under each face of both.
    std::vector<std::string> texts = Texts(OfKind(Drawn("HDM_1"), "text"));
    for (const char* n : {"8", "9", "10", "11", "12", "13"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), n), texts.end()) << n;
    for (const char* g : {"HDM_1", "HDM_2"}) {
        texts = Texts(OfKind(Drawn(g), "text"));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "7"), 2) << g;
    }
    // The main bars outside the two cages, of the other bars' diameter: the ten of the ledges and five
    // of the stem's seven of N1's shape at their levels, the bottom's thirteen of N2's, rising under
    // the ledges (eight) and the stem (five).
    const int others[] = {10, 5, 8, 5};
    for (int i = 0; i < 4; ++i) {
        const RebarBar& r = v.records[13 + i];
        EXPECT_EQ(r.count, others[i]) << i;
        EXPECT_EQ(r.diameter, 20);
        EXPECT_EQ(r.points.size(), i < 2 ? 4u : 6u);
        // The top run at the cover under its level; a bottom bar's legs 10 under the level over it.
        if (i < 2) {
            EXPECT_NEAR(r.points[1].y, i == 0 ? -5 : 55, 1e-9) << i;
        } else {
            EXPECT_NEAR(r.points[2].y, -115, 1e-9) << i;
            EXPECT_NEAR(r.points[0].y, i == 2 ? -10 : 50, 1e-9) << i;
        }
    }
    EXPECT_EQ(v.records[14].points, v.records[0].points);  // the stem's are N1's
    EXPECT_EQ(v.records[16].points, v.records[1].points);  // under the stem, N2's
    // The sections: two cages at the stem's outer bars, their stacked bars there alone; every bar as
    // thick as it is; the main bars' numbers beside both.
    for (const char* g : {"HDM_1", "HDM_2"}) {
        SCOPED_TRACE(g);
        std::set<double> stacked;
        int stemTop = 0, thick = 0;
        for (const BarDot& d : BarDots(Drawn(g))) {
            if (d.centre.x > 60 && d.centre.x < 160 && d.centre.y < 55 - 1e-9 && d.centre.y > -115 + 1e-9 &&
                d.radius > 1)
                stacked.insert(d.centre.x);
            if (std::fabs(d.centre.y - 55) < 1e-9) ++stemTop, thick += d.radius > 1.2;
        }
        EXPECT_EQ(stacked, (std::set<double>{65, 155}));
        EXPECT_EQ(stemTop, 7);
        EXPECT_EQ(thick, 2);
        const std::vector<std::string> texts = Texts(OfKind(Drawn(g), "text"));
        for (const char* n : {"14", "15", "16", "17"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), n), 1) << n;
    }
    // The cage view labels N1, N2 and the bars N3 to N6.
    std::set<std::string> labels;
    for (const std::string& t : Texts(OfKind(Drawn("GuJia"), "text")))
        if (!t.empty() && t[0] == 'N') labels.insert(t);
    EXPECT_EQ(labels, (std::set<std::string>{"N1", "N2", "N3", "N4", "N5", "N6"}));
    // No cages: no cage bar to record, view or schedule; the row is refused naming the count.
    InvertedTCapBeamRebarRecord none = DemoRow();
    none.Cages = 0;
    const InvtCapBeamLayoutResult refused = ComputeInvtCapBeamLayout(none);
    EXPECT_FALSE(refused.layout);
    ASSERT_TRUE(refused.refusal);
    EXPECT_STREQ(refused.refusal->field, "骨架片数");
}

// What a list of spacings adds up to: "4×12.5+10+6×15" is 4 × 12.5 + 10 + 6 × 15.
double ListLength(const std::string& text) {
    double sum = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t plus = std::min(text.find('+', from), text.size());
        const std::string term = text.substr(from, plus - from);
        const std::size_t times = term.find("×");
        sum += times == std::string::npos ? std::stod(term)
                                          : std::stod(term.substr(0, times)) * std::stod(term.substr(times + std::string("×").size()));
        from = plus + 1;
    }
    return sum;
}

// The plan's width chains at both ends: every text adds up to the width it stands on, the top
// bars' three lists at the left end with the room between them.
TEST_F(InvtCapBeamRebarTest, ThePlansWidthChainsAddUpToTheWidthsTheyStandOn) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const struct {
        const char* name;
        void (*change)(InvertedTCapBeamRebarRecord&);
        const char* leftText;
    } cases[] = {
        {"the demo", [](InvertedTCapBeamRebarRecord&) {}, "4×12.5+10+6×15+10+4×12.5"},
        {"ledge lists of three spaces", [](InvertedTCapBeamRebarRecord& r) { r.TopLeftBars = r.TopRightBars = "3*12.5"; },
         "3×12.5+22.5+6×15+22.5+3×12.5"},
        {"a ledge of one bar", [](InvertedTCapBeamRebarRecord& r) { r.TopLeftBars = "NULL"; }, "60+6×15+10+4×12.5"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        std::vector<std::string> texts;
        for (const Seen& s : Drawn("PM")) {
            if (s.kind != "dimension" || s.text.empty() || s.points[0].x != s.points[1].x) continue;
            const double x = s.points[2].x;
            if (std::fabs(x + 2 * h) > 1e-9 && std::fabs(x - row.B1 - 2 * h) > 1e-9) continue;
            EXPECT_NEAR(ListLength(s.text), std::fabs(s.points[1].y - s.points[0].y), 0.05) << s.text;
            if (x < 0) texts.push_back(s.text);
        }
        EXPECT_EQ(texts, std::vector<std::string>{k.leftText});
    }
}

TEST_F(InvtCapBeamRebarTest, TheElevationsChamferDimensionAndThePlansColumns) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const struct {
        const char* name;
        void (*change)(InvertedTCapBeamRebarRecord&);
        std::vector<std::string> faces;
    } cases[] = {
        {"the demo", [](InvertedTCapBeamRebarRecord&) {}, {"100", "115", "120", "120", "115", "100"}},
        // (a cantilever too short for bends outside the left column: the bars start over it)
        {"A = B2 + E/2: no chamfer-to-column dimension",
         [](InvertedTCapBeamRebarRecord& r) {
             r.A = 160, r.BentBars = "25@0,60,-60,60/3,2\r\n25@0,90,-90,90/2,3", r.ShortBars = "25@30/4,3\r\n25@-30/4,3|25@30/4,3";
         },
         {"100", "120", "120", "230", "100"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        EXPECT_EQ(HorizontalChainAt(Drawn("LM"), -1.25 * row.H1), k.faces);
    }
    (void)h;
    // A shape the plan does not know: no column in the plan, the stubs in the elevation and sections.
    for (const char* shape : {"圆形", "六边形"}) {
        SCOPED_TRACE(shape);
        InvertedTCapBeamRebarRecord row = DemoRow();
        row.ColumnShape = shape;
        Views v;
        DrawViews(v, row);
        std::size_t hidden = 0;
        for (const Seen& s : Drawn("PM")) hidden += s.layer == "虚线";
        EXPECT_EQ(hidden, std::string(shape) == "圆形" ? 2u : 0u);
        std::size_t stubs = 0;
        for (const Seen& s : Drawn("HDM_1"))
            stubs += s.layer == "结构" && s.points.size() == 2 && s.points[0].x == s.points[1].x && s.points[1].y == -180;
        EXPECT_EQ(stubs, 2u);
    }
}

TEST_F(InvtCapBeamRebarTest, AFlatUndersideIsDrawnAsWideAsTheBeam) {
    InvertedTCapBeamRebarRecord row = DemoRow();
    // The bottom list from the beam's face: its bars under the cages' again.
    row.W2 = row.W - 10, row.H4 = 0, row.BottomBars = "15+12*15+15";
    Views v;
    DrawViews(v, row);
    int outlines = 0;
    for (const Seen& s : Drawn("HDM_1"))
        if (s.layer == "结构" && s.closed && s.points.size() == 10) {
            ++outlines;
            EXPECT_EQ(s.points[7].x, 220);
            EXPECT_EQ(s.points[8].x, 0);
        }
    EXPECT_EQ(outlines, 1);
}

TEST_F(InvtCapBeamRebarTest, TheDemoCapOnItsSheet) {
    Run();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia", "STEEL_1_STYLEOBJECT", "STEEL_17_STYLEOBJECT",
                          "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("STEEL_18_STYLEOBJECT"));
    ASSERT_EQ(ReadAllRebarBars().size(), 17u);
    EXPECT_NE(BlockText("STEEL_TABLE").find("一个帽梁钢筋明细表"), std::string::npos);
    // The materials: each grade and diameter once (N1 and N2 alone ribbed 28, the other main bars 20), then the
    // concrete, the section 31500 over 1150 less two wedges of 509,259 cm³.
    const std::string materials = BlockText("Table2");
    EXPECT_NE(materials.find("一个帽梁材料数量表"), std::string::npos);
    for (const char* item : {"&28(Kg)", "&25(Kg)", "^12(Kg)", "&12(Kg)", "&20(Kg)", "25号混凝土(#)", "35.2"}) {
        const std::size_t at = materials.find(item);
        EXPECT_NE(at, std::string::npos) << item << "\n" << materials;
        EXPECT_EQ(materials.find(item, at + 1), std::string::npos) << item;
    }
    EXPECT_EQ(materials.find("直径(mm)"), std::string::npos);
    EXPECT_NE(BlockText("Corvane_Note").find("不小于14.0cm"), std::string::npos);
    ExpectTagsAlignedToElevation({{"PM", KindPlan, AlignPointX}, {"HDM_1", KindSection, AlignPointY},
                                  {"HDM_2", KindSection, AlignPointY}, {"GuJia", KindRebarDetail, AlignPointX},
                                  {"Table2", KindTable, 0}, {"STEEL_3_STYLEOBJECT", KindRebarDetail, 0},
                                  {"Corvane_Note", KindNotes, 0}});
    EXPECT_TRUE(Framed());
}

TEST_F(InvtCapBeamRebarTest, WeldLengthOfTheCagesBars) {
    Change("[上缘骨架钢筋直径]=25, [下缘骨架钢筋直径]=25");
    Run();
    EXPECT_NE(BlockText("Corvane_Note").find("不小于12.5cm"), std::string::npos) << BlockText("Corvane_Note");
    const std::string materials = BlockText("Table2");
    EXPECT_NE(materials.find("&25(Kg)"), std::string::npos) << materials;
}

TEST_F(InvtCapBeamRebarTest, ARefusedDetailKeepsTheViewsAndTheDetailsBefore) {
    g_refusedBar = 3;
    Run();
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT"})
        EXPECT_TRUE(Has(g)) << g;
    for (const char* g : {"STEEL_3_STYLEOBJECT", "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
}

TEST_F(InvtCapBeamRebarTest, SectionsNoBeamHasAndRowsNoDrawingCanTakeDrawNothing) {
    const struct {
        const char* set;
        const char* box;  // the message box's words
    } cases[] = {{"[帽梁顶宽W1]=0", "结构尺寸不合理,请检查!"},
                 {"[帽梁底宽W2]=230", "结构尺寸不合理,请检查!"},
                 {"[箍筋肢数]=1", "箍筋肢数"},
                 {"[跨中箍筋间距]=0", "跨中箍筋间距"},
                 {"[下缘主筋布置方式]='5+12x15+5'", "下缘主筋布置方式"},
                 // bars off their ledge, stem or bottom, and more cages than the stem has bars
                 {"[上缘左侧主筋布置方式]='5*12.5'", "上缘左侧主筋布置方式"},
                 {"[上缘中部主筋布置方式]='7*15'", "上缘中部主筋布置方式"},
                 {"[下缘主筋布置方式]='1e308'", "下缘主筋布置方式"},
                 {"[骨架片数]=8", "骨架片数"},
                 // no cage: the cage view, the elevation and the schedule would show bars no beam has
                 {"[骨架片数]=0", "骨架片数为0，须不小于1"},
                 // more bars than a cage holds: 20,000 short bars drew for minutes
                 {"[骨架短斜筋位置]=substr(replace(hex(zeroblob(20000)), '00', '|25@-30/2,3'), 2)", "骨架短斜筋位置"},
                 {"[骨架弯起钢筋位置]=substr(replace(hex(zeroblob(5000)), '00', char(10) || '25@-60,60,-60,60/2,2'), 2)",
                  "骨架弯起钢筋位置"},
                 {"[骨架弯起钢筋位置]='25@-60,60/2,2'", "骨架弯起钢筋位置"},
                 {"[骨架短斜筋位置]='25@-30/2'", "骨架短斜筋位置"},
                 {"[骨架弯起钢筋位置]='25@-1e300,1,5,9/2,2'", "骨架弯起钢筋位置"},
                 {"[帽梁长度B1]=11500000", "帽梁长度B1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        Change(c.set);
        const std::size_t before = MessageBoxes().size();
        Run();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find(c.box), std::string::npos) << MessageBoxes().back();
        if (std::string(c.box).find("结构") != 0) {
            EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
            EXPECT_NE(MessageBoxes().back().find("1号墩帽梁(倒T)"), std::string::npos);
        }
        EXPECT_TRUE(ModelSpace().empty());
    }
    // No stem at all is a beam (its bottom bars under the cages' bars).
    Change("[帽梁顶宽W1]=0, [帽梁高度H2]=0, [下缘主筋布置方式]='10+12*15'");
    Run();
    EXPECT_TRUE(Has("HDM_1"));
}

TEST_F(InvtCapBeamRebarTest, AnEmptyOrMissingTableOrACancelledList) {
    OpenDemo(std::string("DELETE FROM ") + kTable + ";\n");
    Run();
    EXPECT_TRUE(Printed("没有建立倒T形截面双柱墩帽梁钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
    OpenDemo(std::string("DROP TABLE ") + kTable + ";\n");
    Run();
    EXPECT_TRUE(Printed("没有建立倒T形截面双柱墩帽梁钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
    OpenDemo();
    Answers("@dialog CANCEL\n");
    DrawInvtCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
