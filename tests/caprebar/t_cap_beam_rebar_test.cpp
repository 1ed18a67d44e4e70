// MLGJ32 on the demo's T cap: the elevation's chains over the blocks, chamfers and columns, the plan's
// main bars by their lists, columns and stirrup numbers, the records the views write (cage bars, side
// bar, stirrups at full height and in the end zones) for several rows, the cage view's labels, the
// whole sheet with its tags, concrete and weld length, a refused detail, rows no drawing can take and
// a project without the table.
#include "caprebar/t_cap_beam_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "caprebar/plan_columns.h"
#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/opened_object.h"
#include "tests/caprebar/cap_sheet_fixture.h"

namespace {

class TCapBeamRebarTest : public CapSheetTest {
protected:
    void Run() override {
        Answers("@dialog 1098:select=\"1号墩帽梁(T形)\" OK\n");
        DrawTCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    }
    DoubleColumnCapBeamRecord DemoRow() {
        std::vector<DoubleColumnCapBeamRecord> rows;
        EXPECT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
        return rows.empty() ? DoubleColumnCapBeamRecord() : rows.front();
    }
    // The views alone on a list of the test's own; the bars they added.
    struct Views {
        CapBars bars;
        std::optional<TCapBeamLayout> layout;
        std::unique_ptr<TCapBeamRun> run;
        std::vector<RebarBar> records;
        int afterSupport = 0, afterSpan = 0;  // the next number after each section
    };
    void DrawViews(Views& v, const DoubleColumnCapBeamRecord& row) {
        const TCapBeamLayoutResult computed = ComputeTCapBeamLayout(row);
        ASSERT_TRUE(computed.layout) << (computed.refusal && computed.refusal->field ? computed.refusal->field : "");
        v.layout = computed.layout;
        const DrawingParameters& style = g_DrawingParameters;
        v.run = std::make_unique<TCapBeamRun>(*v.layout, v.bars, AnnotationTextHeight(style), style);
        DrawTCapBeamElevation(*v.run);
        DrawTCapBeamPlan(*v.run);
        DrawTCapBeamSection(*v.run, 1);
        v.afterSupport = v.bars.NextNumber();
        DrawTCapBeamSection(*v.run, 2);
        v.afterSpan = v.bars.NextNumber();
        DrawTCapBeamCageView(*v.run);
        v.records = v.bars.Bars();
    }
};

TEST_F(TCapBeamRebarTest, TheElevationsChains) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    struct Case {
        const char* name;
        void (*change)(DoubleColumnCapBeamRecord&);
        std::vector<std::string> blocks, faces, axes;
    };
    const Case cases[] = {
        {"the demo cap", [](DoubleColumnCapBeamRecord&) {}, {"25", "30", "1040", "30", "25"},
         {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}},
        {"blocks flush with the ends: no end dimensions",
         [](DoubleColumnCapBeamRecord& r) { r.BlockLeft = r.BlockRight = 0; }, {"30", "1090", "30"},
         {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}},
        {"blocks of no thickness: no block dimensions", [](DoubleColumnCapBeamRecord& r) { r.BlockThickness = 0; },
         {"25", "1100", "25"}, {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}},
        // (a cantilever too short for bends outside the left column: the bars start over it)
        {"a = wc/2 + cl: no chamfer-to-face dimension on the left",
         [](DoubleColumnCapBeamRecord& r) {
             r.FirstColumn = 160, r.BentBars = "25@0,55,-55,55/2,2", r.ShortBars = "25@30/3,3\r\n25@-30/3,3|25@30/3,3";
         },
         {"25", "30", "1040", "30", "25"},
         {"100", "120", "120", "230", "100"}, {"160", "600", "390"}},
        {"an asymmetric beam", [](DoubleColumnCapBeamRecord& r) { r.FirstColumn = 300; },
         {"25", "30", "1040", "30", "25"}, {"100", "140", "120", "120", "90", "100"}, {"300", "600", "250"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EraseNamedGroup("LM");
        DoubleColumnCapBeamRecord row = DemoRow();
        k.change(row);
        const TCapBeamLayoutResult computed = ComputeTCapBeamLayout(row);
        ASSERT_TRUE(computed.layout) << (computed.refusal && computed.refusal->field ? computed.refusal->field : "");
        CapBars bars;
        TCapBeamRun run(*computed.layout, bars, h, g_DrawingParameters);
        DrawTCapBeamElevation(run);
        const std::vector<Seen> seen = Drawn("LM");
        EXPECT_EQ(HorizontalChainAt(seen, row.BlockHeight + 2 * h), k.blocks);
        std::set<double> below;
        for (const Seen& s : OfKind(seen, "dimension"))
            if (s.points[0].x != s.points[1].x && s.points[2].y < -row.H) below.insert(s.points[2].y);
        ASSERT_EQ(below.size(), 2u);
        EXPECT_EQ(*below.rbegin(), -1.25 * row.H);
        EXPECT_EQ(HorizontalChainAt(seen, *below.rbegin()), k.faces);
        EXPECT_EQ(HorizontalChainAt(seen, *below.begin()), k.axes);
        // The outline: 14 vertices, the chamfer 100 × 40 at the right end.
        int outlines = 0;
        for (const Seen& s : seen)
            if (s.layer == "结构" && s.closed && s.points.size() == 14) {
                ++outlines;
                ExpectPoint(s.points[10], 1150, -110);
                ExpectPoint(s.points[11], 1050, -150);
            }
        EXPECT_EQ(outlines, 1);
    }
}

// The plan draws every main bar: the cages' (at -50, 0 and 50 across the centre line) and the
// others of the lists, a listed bar on a cage's place being the cage's.
TEST_F(TCapBeamRebarTest, ThePlansMainBarsTheCagesAndTheListsOthers) {
    const struct {
        const char* top;
        std::vector<double> ys;
    } cases[] = {
        {"8*25", {-100, -75, -50, -25, 0, 25, 50, 75, 100}},
        {"3*25", {-100, -75, -50, -25, 0, 50}},  // short of the far cover: drawn as listed
        {"10+3*12.5+10", {-100, -90, -77.5, -65, -50, -42.5, 0, 50}},  // -52.5 is the cage's bar at -50
        {"", {-100, -50, 0, 50}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.top);
        DoubleColumnCapBeamRecord row = DemoRow();
        row.TopBars = k.top;
        Views v;
        DrawViews(v, row);
        std::vector<double> top, bottom;
        for (const Seen& s : Drawn("PM"))
            if (s.layer == "钢筋" && s.points.size() == 2 && s.points[1].x == 575) {
                if (s.points[0].x == 5) top.push_back(s.points[0].y);
                if (s.points[0].x == 1145) bottom.push_back(s.points[0].y);
            }
        std::sort(top.begin(), top.end());
        std::sort(bottom.begin(), bottom.end());
        EXPECT_EQ(top, k.ys);
        // "7*20" from -70: the middle cage stands between two listed bars.
        EXPECT_EQ(bottom, (std::vector<double>{-70, -50, -30, -10, 0, 10, 30, 50, 70}));
    }
}

// The lists' own texts stand on the width chains of the plan and the sections, written as every
// other chain writes a repetition.
TEST_F(TCapBeamRebarTest, TheWidthChainsWriteTheListsWithTimes) {
    Views v;
    DrawViews(v, DemoRow());
    auto texts = [&](const char* g) {
        std::vector<std::string> out;
        for (const Seen& s : OfKind(Drawn(g), "dimension")) out.push_back(s.text);
        return out;
    };
    for (const char* g : {"PM", "HDM_1", "HDM_2"}) {
        SCOPED_TRACE(g);
        const std::vector<std::string> seen = texts(g);
        EXPECT_NE(std::find(seen.begin(), seen.end(), "8×25"), seen.end());
        for (const std::string& t : seen) EXPECT_EQ(t.find('*'), std::string::npos) << t;
    }
    const std::vector<std::string> plan = texts("PM");
    EXPECT_NE(std::find(plan.begin(), plan.end(), "7×20"), plan.end());
    EXPECT_EQ(SpacingListText("NULL"), CString());
    EXPECT_EQ(SpacingListText("10+3*12.5+10"), CString("10+3×12.5+10"));
}

// A list's text spans the width its bars fill: where it stops short of the far cover, the chain
// says the rest on its own, so the chain adds up to the width over it.
TEST_F(TCapBeamRebarTest, AListShortOfTheFarCoverLeavesTheRestOnTheChain) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const struct {
        const char* what;
        double topWidth;
        const char* topBars;
        std::vector<std::string> across;
    } cases[] = {
        {"the demo: the list fills the width", 220, "8*25", {"10", "200", "10"}},
        {"a flange twice as wide", 440, "8*25", {"10", "200", "220", "10"}},
        {"one bar", 220, "NULL", {"10", "200", "10"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        DoubleColumnCapBeamRecord row = DemoRow();
        row.TopWidth = k.topWidth, row.TopBars = k.topBars;
        Views v;
        DrawViews(v, row);
        EXPECT_EQ(HorizontalChainAt(Drawn("HDM_1"), 2 * h), k.across);
    }
}

TEST_F(TCapBeamRebarTest, PlanColumns) {
    const struct {
        const char* shape;
        double along, across;
        std::size_t entities, arcs;
    } cases[] = {{"圆形", 120, 120, 1, 0},
                 {"矩形", 100, 100, 1, 0},   // a square
                 {"圆端形", 100, 100, 4, 2},  // a circle of two halves and two sides of no length
                 {"圆端形", 100, 160, 4, 2},
                 {"八角形", 100, 100, 0, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.shape << " " << k.across);
        EraseNamedGroup("COL");
        DrawPlanColumn(AcGePoint3d(300, 0, 0), k.shape, k.along, k.across, "COL");
        const std::vector<Seen> seen = Drawn("COL");
        EXPECT_EQ(seen.size(), k.entities);
        std::size_t arcs = 0;
        for (const Seen& s : OfKind(seen, "polyline")) {
            const bool arc = std::any_of(s.bulges.begin(), s.bulges.end(), [](double b) { return b != 0; });
            arcs += arc && !s.closed;
            if (s.closed && s.points.size() == 4) {
                EXPECT_NEAR(std::fabs(s.points[2].x - s.points[0].x), k.across, 1e-9);
                EXPECT_NEAR(std::fabs(s.points[2].y - s.points[0].y), k.along, 1e-9);
            }
            if (!arc && !s.closed && s.points.size() == 2) {
                EXPECT_NEAR(std::fabs(s.points[1].x - s.points[0].x), k.across - k.along, 1e-9);
                EXPECT_NEAR(std::fabs(s.points[0].y), k.along / 2, 1e-9);
            }
        }
        EXPECT_EQ(arcs, k.arcs);
    }
}

TEST_F(TCapBeamRebarTest, WhatTheViewsRecord) {
    struct Case {
        const char* name;
        void (*change)(DoubleColumnCapBeamRecord&);
        std::size_t cageBars;  // N1, N2, the bent bar and the short bars (four of one shape: one bar)
        // The side bar, the stirrups (full then end zone; a stirrup and its mirror image one bar, one
        // the end zones leave unchanged too), then the main bars outside the cages where they are not
        // the cages' own (another diameter): the top ones of N1's shape, the bottom ones of N2's.
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {"the demo cap: four legs with a ledge", [](DoubleColumnCapBeamRecord&) {}, 4, {"2", "7", "7"}},
        {"no ledge, two legs: one closed stirrup", [](DoubleColumnCapBeamRecord& r) { r.Ledge = 0, r.Legs = 2; }, 4,
         {"2", "7", "7"}},
        {"three legs: flange (the same in the end zones), web, tie", [](DoubleColumnCapBeamRecord& r) { r.Legs = 3; }, 4,
         {"2", "6", "4", "4", "2 hooked", "2 hooked"}},
        {"five legs: tie, left and right", [](DoubleColumnCapBeamRecord& r) { r.Legs = 5; }, 4,
         {"2", "2 hooked", "2 hooked", "7", "7"}},
        {"no ledge, three legs: the tie recorded as with one",
         [](DoubleColumnCapBeamRecord& r) { r.Ledge = 0, r.Legs = 3; }, 4, {"2", "7", "7", "2 hooked", "2 hooked"}},
        {"no chamfer: full height only", [](DoubleColumnCapBeamRecord& r) { r.ChamferLength = 0; }, 4, {"2", "7"}},
        {"eight legs: no stirrup", [](DoubleColumnCapBeamRecord& r) { r.Legs = 8; }, 4, {"2"}},
        {"no side-bar rows: no side-bar record", [](DoubleColumnCapBeamRecord& r) { r.SideBars = 0; }, 4,
         {"7", "7"}},
        {"no bent bar: the short bars follow N2", [](DoubleColumnCapBeamRecord& r) { r.BentBars = ""; }, 3,
         {"2", "7", "7"}},
        {"other main bars thinner than the cages': bars of their own",
         [](DoubleColumnCapBeamRecord& r) { r.TopOtherDiameter = r.BottomOtherDiameter = 25; }, 4,
         {"2", "7", "7", "4", "6"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DoubleColumnCapBeamRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        ASSERT_GE(v.records.size(), k.cageBars);
        for (std::size_t i = 0; i < k.cageBars; ++i) EXPECT_EQ(v.records[i].grade, 2);
        // The short bars: one bar, four a cage.
        EXPECT_EQ(v.records[k.cageBars - 1].points.size(), 4u);
        EXPECT_EQ(v.records[k.cageBars - 1].count, 12);
        EXPECT_EQ(Shapes(v.records, k.cageBars), k.rest);
        // The mid-span section writes nothing.
        EXPECT_EQ(v.afterSpan, v.afterSupport);
        EXPECT_EQ(v.afterSpan, static_cast<int>(v.records.size()) + 1);
    }
}

TEST_F(TCapBeamRebarTest, TheDemoCapsRecordsAndTheirNumbersInThePlan) {
    Views v;
    DrawViews(v, DemoRow());
    ASSERT_EQ(v.records.size(), 7u);
    // N1 and N2 of the three cages and the main bars outside them, all 28 thick: six of the nine top
    // bars, six of the eight bottom bars (the middle cage stands between two of them); the bent bar;
    // the four short bars of a cage, one bar and its mirror image each side of a column.
    const int cageCounts[] = {3 + 6, 3 + 6, 3, 4 * 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v.records[i].count, cageCounts[i]) << i;
    // The side bar: the average of the four rows drawn, both faces, its ends moved in to that length.
    const RebarBar& side = v.records[4];
    double sum = 0;
    int rows = 0;
    for (const Seen& s : Drawn("LM"))
        if (s.layer == "钢筋" && s.points.size() == 2 && s.points[0].y == s.points[1].y && s.points[0].y > -140 &&
            s.points[0].y < -20) {
            sum += s.points[1].x - s.points[0].x;
            ++rows;
        }
    ASSERT_EQ(rows, 4);
    EXPECT_NEAR(side.lengths[0], sum / 4, 1e-5);
    EXPECT_EQ(side.count, 8);
    EXPECT_EQ(side.grade, 1);
    EXPECT_NEAR(side.points[1].x - side.points[0].x, sum / 4, 1e-5);
    EXPECT_NEAR(side.points[0].x + side.points[1].x, 1150, 1e-5);
    // The stirrups: the left one and its mirror image at full height (6) and in the end zones (7),
    // counted by the plan; one circle a class, the end zone's 2h under the full height's (both
    // classes' last marks lie in the right half).
    const TPlanStirrups& plan = v.run->plan;
    EXPECT_EQ(plan.endZone, 12);
    EXPECT_EQ(v.records[5].count, 2 * plan.full);
    EXPECT_EQ(v.records[6].count, 2 * plan.endZone);
    EXPECT_EQ(v.records[5].grade, 2);
    std::multimap<std::string, AcGePoint3d> circles;
    for (const Seen& s : OfKind(Drawn("PM"), "text")) circles.insert({s.text, s.points[0]});
    for (const char* n : {"6", "7"}) ASSERT_EQ(circles.count(n), 1u) << n;
    const double h = AnnotationTextHeight(g_DrawingParameters);
    EXPECT_NEAR(circles.find("6")->second.y - circles.find("7")->second.y, 2 * h, 1e-9);
    // The side-bar number under both faces of both sections.
    for (const char* g : {"HDM_1", "HDM_2"}) {
        const std::vector<std::string> texts = Texts(OfKind(Drawn(g), "text"));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 2) << g;
    }
    // Every main bar drawn in both sections as thick as it is, the cages' and the others, the others'
    // numbers (N1's and N2's) led to from a bar.
    for (const char* g : {"HDM_1", "HDM_2"}) {
        SCOPED_TRACE(g);
        std::vector<double> top, bottom;
        for (const BarDot& d : BarDots(Drawn(g))) {
            const bool atTop = std::fabs(d.centre.y + 5) < 1e-9, atBottom = std::fabs(d.centre.y + 145) < 1e-9;
            if (atTop) top.push_back(d.centre.x);
            if (atBottom) bottom.push_back(d.centre.x);
            if (atTop || atBottom) {
                EXPECT_NEAR(d.radius, 1.4, 1e-9);  // every main bar 28 thick
            }
        }
        std::sort(top.begin(), top.end());
        std::sort(bottom.begin(), bottom.end());
        EXPECT_EQ(top, (std::vector<double>{10, 35, 60, 85, 110, 135, 160, 185, 210}));
        EXPECT_EQ(bottom, (std::vector<double>{40, 60, 80, 100, 110, 120, 140, 160, 180}));
        const std::vector<std::string> texts = Texts(OfKind(Drawn(g), "text"));
        for (const char* n : {"1", "2"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), n), 1) << n;
    }

    // The cage view labels the bars with their numbers: N3 the bent bar, N4 the short bars.
    std::set<std::string> labels;
    for (const std::string& t : Texts(OfKind(Drawn("GuJia"), "text")))
        if (!t.empty() && t[0] == 'N') labels.insert(t);
    EXPECT_EQ(labels, (std::set<std::string>{"N1", "N2", "N3", "N4"}));
    const std::vector<std::string> titles = Texts(OfKind(Drawn("GuJia"), "text"));
    EXPECT_NE(std::find(titles.begin(), titles.end(), "骨架A"), titles.end());
}

TEST_F(TCapBeamRebarTest, TheDemoCapOnItsSheet) {
    Run();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia", "STEEL_1_STYLEOBJECT", "STEEL_7_STYLEOBJECT",
                          "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("STEEL_8_STYLEOBJECT"));
    // The schedule lists the bars drawn, each once: the main bars outside the cages with the cages'.
    ASSERT_EQ(ReadAllRebarBars().size(), 7u);
    EXPECT_EQ(ReadRebarBar("1")->count, 9);
    EXPECT_EQ(ReadRebarBar("5")->count, 8);
    EXPECT_NE(BlockText("STEEL_TABLE").find("一个帽梁钢筋明细表"), std::string::npos);
    // The concrete: the T prism 31000 × 1150 less two wedges of 333,333 cm³.
    EXPECT_NE(BlockText("Table2").find("35.0"), std::string::npos) << BlockText("Table2");
    EXPECT_NE(BlockText("Corvane_Note").find("不小于14.0cm"), std::string::npos);
    ExpectTagsAlignedToElevation({{"PM", KindPlan, AlignPointX}, {"HDM_1", KindSection, AlignPointY},
                                  {"HDM_2", KindSection, AlignPointY}, {"GuJia", KindRebarDetail, AlignPointX},
                                  {"Table2", KindTable, 0}, {"STEEL_3_STYLEOBJECT", KindRebarDetail, 0},
                                  {"Corvane_Note", KindNotes, 0}});
    EXPECT_TRUE(Framed());
}

TEST_F(TCapBeamRebarTest, TheWeldFollowsTheThickestBar) {
    OpenDemo("UPDATE [双柱墩帽梁钢筋布置信息表] SET [上缘骨架钢筋直径]=25, [下缘骨架钢筋直径]=25, [上缘非骨架筋直径]=25,"
             " [下缘非骨架筋直径]=25;\n");
    Run();
    EXPECT_NE(BlockText("Corvane_Note").find("不小于12.5cm"), std::string::npos) << BlockText("Corvane_Note");
}

TEST_F(TCapBeamRebarTest, ARefusedDetailKeepsTheViewsAndTheDetailsBefore) {
    g_refusedBar = 3;
    Run();
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT"})
        EXPECT_TRUE(Has(g)) << g;
    for (const char* g : {"STEEL_3_STYLEOBJECT", "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
}

TEST_F(TCapBeamRebarTest, RowsNoDrawingCanTakeAreRefusedBeforeAnythingIsDrawn) {
    ExpectRefusedBeforeAnythingIsDrawn("[双柱墩帽梁钢筋布置信息表]", "1号墩帽梁(T形)",
                               {{"[骨架片数]=0", "骨架片数"},
                                {"[跨中箍筋间距]=0", "跨中箍筋间距"},
                                {"[上缘主筋布置方式]='8x25'", "上缘主筋布置方式"},
                                // bars past the far cover, outside the concrete
                                {"[上缘主筋布置方式]='9*25'", "上缘主筋布置方式"},
                                {"[上缘主筋布置方式]='1e308'", "上缘主筋布置方式"},
                                {"[下缘主筋布置方式]='7*21'", "下缘主筋布置方式"},
                                {"[骨架间距]=80", "骨架间距"},  // the outer cages' bottom bars beside the web
                                {"[骨架弯起钢筋位置]='25@-50,50/2,2'", "骨架弯起钢筋位置"},
                                {"[骨架短斜筋位置]='25@-30/2'", "骨架短斜筋位置"},
                                {"[骨架弯起钢筋位置]='25@-1e300,1,5,9/2,2'", "骨架弯起钢筋位置"},
                                {"[帽梁长度]=11500000", "帽梁长度"},
                                // a column off the beam: the sections over it and between stand nowhere
                                {"[左立柱距离]=2750", "左立柱距离为2750，右立柱（中线距帽梁左端3350）"},
                                {"[立柱间距]=6000", "立柱间距为6000，乘1大于帽梁长度1150减两端各65"},
                                // hanging past the end, or through each other
                                {"[左立柱距离]=50", "左立柱距离为50，左立柱自-10至110（立柱横桥向宽120），伸出帽梁左端"},
                                {"[立柱间距]=100, [左立柱距离]=525", "立柱间距为100，小于立柱横桥向宽120，相邻两立柱相交；须不小于120"}});
}

// What the sheet computes with, which the solid and the tendon sheet do not need: an empty field is
// named when the cap is chosen, and nothing is drawn.
TEST_F(TCapBeamRebarTest, TheSheetsOwnFieldsAreAskedOfItsRow) {
    for (const char* column : {"上缘保护层", "上缘非骨架筋直径", "箍筋肢数"}) {
        SCOPED_TRACE(column);
        OpenDemo(std::string("UPDATE [双柱墩帽梁钢筋布置信息表] SET [") + column + "]=NULL;\n");
        const std::size_t before = MessageBoxes().size();
        Run();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("1号墩帽梁(T形)"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(column), std::string::npos) << MessageBoxes().back();
        EXPECT_TRUE(ModelSpace().empty());
    }
}

TEST_F(TCapBeamRebarTest, AProjectWithoutTheTableSaysSo) {
    OpenDemo("DROP TABLE [双柱墩帽梁钢筋布置信息表];\n");
    DrawTCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("没有建立双柱墩帽梁钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
