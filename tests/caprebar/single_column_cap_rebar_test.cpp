// DZMLGJ on the demo's single-column cap: the elevation's chains for several rows, what the views
// record (cage bars, side bars, stirrups by height group, ties) and where the plan puts their
// numbers, the section's top and cages, the cage views' labels, the whole sheet with its tags,
// details as wide as their bars, grades from the kinds, concrete and weld length, a refused detail,
// rows no drawing can take and a project without the table.
#include "caprebar/single_column_cap_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "draw/rebar_data_table.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/opened_object.h"
#include "tests/caprebar/cap_sheet_fixture.h"

namespace {

bool PlaceWideAllButRefused(const RebarBar& bar, PlacedDetail& detail) {
    return bar.number != std::to_string(g_refusedBar) && PlaceWideBarDetail(bar, g_DrawingParameters, detail);
}

class SingleColumnCapRebarTest : public CapSheetTest {
protected:
    void Run() override {
        Answers("@dialog 1098:select=\"单柱墩帽梁\" OK\n");
        DrawSingleColumnCapRebarSheet(CommandContext(), PlaceWideAllButRefused);
    }
    SingleColumnCapBeamRecord DemoRow() {
        std::vector<SingleColumnCapBeamRecord> rows;
        EXPECT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
        return rows.empty() ? SingleColumnCapBeamRecord() : rows.front();
    }
    // The views alone on a list of the test's own; the bars they added.
    struct Views {
        CapBars bars;
        std::optional<SingleColumnCapLayout> layout;
        std::unique_ptr<SingleColumnCapRun> run;
        std::vector<RebarBar> records;
    };
    void DrawViews(Views& v, const SingleColumnCapBeamRecord& row) {
        const SingleColumnCapLayoutResult computed = ComputeSingleColumnCapLayout(row);
        ASSERT_TRUE(computed.layout) << (computed.refusal && computed.refusal->field ? computed.refusal->field : "");
        v.layout = computed.layout;
        const DrawingParameters& style = g_DrawingParameters;
        v.run = std::make_unique<SingleColumnCapRun>(*v.layout, v.bars, AnnotationTextHeight(style), style);
        DrawSingleColumnCapElevation(*v.run);
        DrawSingleColumnCapPlan(*v.run);
        DrawSingleColumnCapSection(*v.run);
        const int afterSection = v.bars.NextNumber();
        DrawSingleColumnCapCageViews(*v.run);
        EXPECT_EQ(v.bars.NextNumber(), afterSection);  // the cage views record nothing
        v.records = v.bars.Bars();
    }
};

TEST_F(SingleColumnCapRebarTest, TheElevationsBottomChainAndTitles) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    struct Case {
        const char* name;
        void (*change)(SingleColumnCapBeamRecord&);
        std::vector<std::string> bottom;
    };
    const Case cases[] = {
        {"the demo cap", [](SingleColumnCapBeamRecord&) {}, {"150", "350", "350", "150"}},
        {"no left end segment", [](SingleColumnCapBeamRecord& r) { r.B1 = 0; }, {"350", "350", "150"}},
        {"no right end segment", [](SingleColumnCapBeamRecord& r) { r.B4 = 0; }, {"150", "350", "350"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SingleColumnCapBeamRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        const SingleColumnCapLayout& c = *v.layout;
        const std::vector<Seen> seen = Drawn("LM");
        EXPECT_EQ(HorizontalChainAt(seen, c.yA() - 1.6 * c.H1 - 2 * h), k.bottom);
        // The arms above: end to axis, axis to end.
        EXPECT_EQ(HorizontalChainAt(seen, c.yA() + 2 * h),
                  (std::vector<std::string>{std::to_string(int(c.L1)), std::to_string(int(c.L2))}));
        // The outline's eight corners; the title at 9h whatever the top does at the axis; the
        // section's top at the elevation's top over the axis.
        int outlines = 0;
        for (const Seen& s : seen)
            if (s.layer == "结构" && s.closed && s.points.size() == 8) ++outlines;
        EXPECT_EQ(outlines, 1);
        // Every dimension line stands outside the beam, the height at the axis among them.
        bool axisHeight = false;
        for (const Seen& s : OfKind(seen, "dimension")) {
            const AcGePoint3d line = s.points[2];
            const bool vertical = s.points[0].x == s.points[1].x;
            if (vertical) {
                EXPECT_TRUE(line.x < 0 || line.x > c.xE()) << line.x;
                axisHeight = axisHeight || std::fabs(std::fabs(s.points[0].y - s.points[1].y) - c.H1) < 1e-9;
            } else {
                EXPECT_TRUE(line.y > c.yA() || line.y < c.yb()) << line.y;
            }
        }
        EXPECT_TRUE(axisHeight);
        for (const Seen& s : OfKind(seen, "text"))
            if (s.text == "立面") ExpectPoint(s.points[0], c.L1, 9 * h);
        bool sectionTop = false;
        for (const Seen& s : Drawn("HDM"))
            if (s.layer == "结构" && s.closed && s.points.size() == 4) {
                EXPECT_NEAR(s.points[0].y, c.L1 * 0.02, 1e-12);
                sectionTop = true;
            }
        EXPECT_TRUE(sectionTop);
    }
}

// What the views add: vertex count, count, kind, hooks.
struct WrittenShape {
    std::size_t vertices;
    long count;
    int kind;
    bool hooked;
    bool operator==(const WrittenShape&) const = default;
};
std::vector<WrittenShape> Recorded(const std::vector<RebarBar>& records) {
    std::vector<WrittenShape> out;
    for (const RebarBar& r : records)
        out.push_back({r.points.size(), r.count, static_cast<int>(r.kind), r.startHookAngle == 180 && r.endHookAngle == 180});
    return out;
}

TEST_F(SingleColumnCapRebarTest, WhatTheViewsRecord) {
    Views demo;
    DrawViews(demo, DemoRow());
    const StirrupGroupSums& g = demo.run->groups;
    // N1, N2 for four cages; A's two bent bars and its peak, B's bent bar, two cages each; the side
    // bars of both faces, plain; the one loop type of four legs in the left end and right end groups
    // (one bar: the cap is symmetric), then in the left slope and right slope groups (one bar), two
    // loops a stirrup.
    const std::vector<WrittenShape> expected = {
        {5, 4, 1, false}, {7, 4, 1, false}, {7, 2, 1, false}, {7, 2, 1, false}, {7, 2, 1, false},
        {7, 2, 1, false}, {2, 8, 0, false}, {7, 2 * (g.count[LeftEnd] + g.count[RightEnd]), 1, false},
        {7, 2 * (g.count[LeftSlope] + g.count[RightSlope]), 1, false}};
    EXPECT_EQ(Recorded(demo.records), expected);
    // A loop recorded at its group's height: its legs the group's average long, its cut length so
    // much shorter than at the axis.
    const SingleColumnSection section = SingleColumnSectionStirrups(*demo.layout);
    const RebarBar& end = demo.records[7];
    EXPECT_NEAR(end.points[1].y - end.points[2].y, g.Average(LeftEnd), 1e-9);
    const double axisCut = SingleColumnLoopTypes(*demo.layout, section, 1).front().cutLength;
    EXPECT_NEAR(end.lengths[0], axisCut - 2 * section.hAx + 2 * g.Average(LeftEnd), 1e-9);
    // The side bars: the average of the rows drawn.
    double sum = 0;
    int rows = 0;
    for (const Seen& s : Drawn("LM"))
        if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.width - demo.layout->oS) < 1e-12) {
            sum += s.points[0].distanceTo(s.points[1]);
            ++rows;
        }
    ASSERT_EQ(rows, 4);
    EXPECT_NEAR(demo.records[6].lengths[0], sum / 4, 1e-5);

    struct Case {
        const char* name;
        void (*change)(SingleColumnCapBeamRecord&);
        std::vector<std::string> stirrups;  // after the side bars: vertices, "h" for hooks
    };
    const Case cases[] = {
        {"three legs: a loop and a tie in each group (the ends' alike, the slopes' alike)",
         [](SingleColumnCapBeamRecord& r) { r.Legs = 3; }, {"7", "7", "2h", "2h"}},
        // The right end then stands higher: its loops are not the left end's.
        {"equal slopes: one slope group", [](SingleColumnCapBeamRecord& r) { r.i2 = 2; }, {"7", "7", "7"}},
        // No right-slope stirrup: no column-top stirrup right of the axis, no dense ones, every arm
        // stirrup over the right end segment. The group writes nothing.
        {"a slope group without stirrups",
         [](SingleColumnCapBeamRecord& r) { r.ColumnAcross = 8, r.Dense = 0, r.B3 = 10, r.B4 = 490; },
         {"7", "7", "7"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SingleColumnCapBeamRecord row = DemoRow();
        k.change(row);
        Views v;
        DrawViews(v, row);
        std::vector<std::string> stirrups;
        for (std::size_t i = 7; i < v.records.size(); ++i) {
            const RebarBar& r = v.records[i];
            EXPECT_TRUE(std::isfinite(r.lengths[0]));
            stirrups.push_back(std::to_string(r.points.size()) + (r.startHookAngle == 180 ? "h" : ""));
        }
        EXPECT_EQ(stirrups, k.stirrups);
        // One loop or one tie a stirrup: the ties count every stirrup of their groups.
        int ties = 0, stations = 0;
        for (std::size_t i = 7; i < v.records.size(); ++i)
            if (v.records[i].points.size() == 2) ties += v.records[i].count;
        for (int group = 0; group < 4; ++group) stations += v.run->groups.count[group];
        if (row.Legs == 3) {
            EXPECT_EQ(ties, stations);
        }
    }
    // No side bars: no side-bar record, the stirrups follow the cage bars.
    SingleColumnCapBeamRecord row = DemoRow();
    row.SideBars = 0;
    Views none;
    DrawViews(none, row);
    ASSERT_EQ(none.records.size(), 8u);
    EXPECT_EQ(none.records[6].points.size(), 7u);
    EXPECT_EQ(none.run->sideBarNumber, 0);
}

TEST_F(SingleColumnCapRebarTest, NumbersInThePlanAndLabelsInTheCageViews) {
    Views v;
    DrawViews(v, DemoRow());
    const double h = AnnotationTextHeight(g_DrawingParameters);
    // Each group's number h beyond its leaders' start, in its row: the ends' loops are one bar (8)
    // and their leaders share a row (four cages), where it stands once; the slopes' loops are one bar
    // (9), in each slope's row.
    std::multimap<std::string, AcGePoint3d> circles;
    for (const Seen& s : OfKind(Drawn("PM"), "text")) circles.insert({s.text, s.points[0]});
    EXPECT_EQ(v.run->labels[LeftEnd], v.run->labels[RightEnd]);
    const struct {
        StirrupGroup group;
        const char* number;
    } rows[] = {{LeftEnd, "8"}, {LeftSlope, "9"}, {RightSlope, "9"}};
    for (const auto& row : rows) {
        const AcGePoint3d label = v.run->labels[row.group];
        EXPECT_NEAR(label.y, -5 - (LeaderRow(*v.layout, row.group) + 0.5) * v.layout->sC, 1e-9);
        int found = 0;
        for (auto [it, end] = circles.equal_range(row.number); it != end; ++it)
            found += it->second.isEqualTo(label + AcGeVector3d(h, 0, 0));
        EXPECT_EQ(found, 1) << row.number;
    }
    EXPECT_EQ(circles.count("8"), 1u);
    EXPECT_EQ(circles.count("9"), 2u);
    EXPECT_EQ(circles.count("10"), 0u);
    // The side bars' number under both faces of the section.
    const std::vector<std::string> texts = Texts(OfKind(Drawn("HDM"), "text"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "7"), 2);
    for (const char* letter : {"A", "B"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), letter), 2) << letter;
    // 骨架A labelled from N3 (two bent bars, the peak), 骨架B going on; no view of C or D.
    const struct {
        const char* group;
        std::set<std::string> labels;
    } views[] = {{"GuJia_A", {"N1", "N2", "N3", "N4", "N5"}}, {"GuJia_B", {"N1", "N2", "N6"}}};
    for (const auto& k : views) {
        std::set<std::string> labels;
        for (const std::string& t : Texts(OfKind(Drawn(k.group), "text")))
            if (!t.empty() && t[0] == 'N') labels.insert(t);
        EXPECT_EQ(labels, k.labels) << k.group;
    }
    EXPECT_TRUE(Drawn("GuJia_C").empty());
    EXPECT_TRUE(Drawn("GuJia_D").empty());
    // Bends at one abscissa give one dimension point: no chain link of no length.
    for (const Seen& s : OfKind(Drawn("GuJia_A"), "dimension"))
        EXPECT_GT(s.points[0].distanceTo(s.points[1]), 1e-9);
}

TEST_F(SingleColumnCapRebarTest, TheDemoCapOnItsSheet) {
    Run();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "PM", "HDM", "GuJia_A", "GuJia_B", "STEEL_1_STYLEOBJECT", "STEEL_9_STYLEOBJECT",
                          "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    for (const char* g : {"STEEL_10_STYLEOBJECT", "GuJia_C", "GuJia_D"}) EXPECT_FALSE(Has(g)) << g;
    // The schedule lists the bars drawn, each once (the loops of both ends one bar, of both slopes
    // one bar); the kinds read back as grades: the main bars ribbed, the side bars plain.
    ASSERT_EQ(ReadAllRebarBars().size(), 9u);
    EXPECT_EQ(ReadRebarBar("1")->count, 4);
    EXPECT_EQ(ReadRebarBar("1")->grade, 2);
    EXPECT_EQ(ReadRebarBar("7")->grade, 1);
    EXPECT_EQ(ReadRebarBar("7")->count, 8);
    EXPECT_EQ(ReadRebarBar("8")->grade, 2);
    EXPECT_NE(BlockText("STEEL_TABLE").find("一个帽梁钢筋明细表"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_TABLE").find("^12"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_TABLE").find("&28"), std::string::npos);
    // The concrete: the elevation's area 82250 cm² times the width 200.
    EXPECT_NE(BlockText("Table2").find("32.9"), std::string::npos) << BlockText("Table2");
    EXPECT_NE(BlockText("Corvane_Note").find("不小于14.0cm"), std::string::npos);
    ExpectTagsAlignedToElevation({{"PM", KindPlan, AlignPointX}, {"HDM", KindSection, AlignPointY},
                                  {"GuJia_A", KindRebarDetail, AlignPointX},
                                  {"GuJia_B", KindRebarDetail, AlignPointX}, {"Table2", KindTable, 0},
                                  {"STEEL_3_STYLEOBJECT", KindRebarDetail, 0}, {"Corvane_Note", KindNotes, 0}});
    EXPECT_TRUE(Framed());
}

// The end stirrups stand at N2's end legs, e + g = 5 + 3 from each end, where the row's end distance
// puts N1's legs: the plan's chain runs from the ends to them and the notes say so. Every run and leg
// of a bent bar's detail carries its length (the two runs either side of the apex under the mark
// too), so that they add up to the bar.
TEST_F(SingleColumnCapRebarTest, TheEndStirrupsDimensionedAndEveryDetailSegmentLabelled) {
    Views v;
    DrawViews(v, DemoRow());
    std::set<std::pair<double, double>> spans;
    for (const Seen& s : OfKind(Drawn("PM"), "dimension"))
        spans.insert({std::round(std::min(s.points[0].x, s.points[1].x) * 10) / 10,
                      std::round(std::max(s.points[0].x, s.points[1].x) * 10) / 10});
    EXPECT_TRUE(spans.count({0, 8})) << testing::PrintToString(spans);
    EXPECT_TRUE(spans.count({992, 1000})) << testing::PrintToString(spans);
    Run();
    EXPECT_NE(BlockText("Corvane_Note").find("最外侧箍筋到梁端距离5为主筋N1端部竖段中心至梁端的距离，端部箍筋设于N2端部竖段处，距梁端8"),
              std::string::npos)
        << BlockText("Corvane_Note");
    std::multiset<std::string> labels;
    for (const std::string& t : BlockTexts("STEEL_3_STYLEOBJECT")) labels.insert(t);
    for (const char* length : {"27.0", "225.7", "100.0"}) EXPECT_EQ(labels.count(length), 2u) << length;
}

// The covers are taken to the main bars' centre lines: the side bars still stand inside the loops,
// against their outermost legs.
TEST_F(SingleColumnCapRebarTest, EveryBarOfTheSectionInsideTheStirrups) {
    Views v;
    DrawViews(v, DemoRow());
    const SingleColumnSection section = SingleColumnSectionStirrups(*v.layout);
    ExpectDotsInsideTheLegs(Drawn("HDM"), section.legTops.front().x, section.legTops.back().x, v.layout->oG);
}

TEST_F(SingleColumnCapRebarTest, DetailsAsWideAsTheirBars) {
    // Before the sheet turns the groups into blocks: a refused last bar keeps the details drawn.
    g_refusedBar = 9;
    Run();
    const struct {
        const char* group;
        double width;
    } details[] = {{"STEEL_1_STYLEOBJECT", GetRebarOuterDiameter(28, 1) * 0.1},
                   {"STEEL_7_STYLEOBJECT", GetRebarOuterDiameter(12, 0) * 0.1},
                   {"STEEL_8_STYLEOBJECT", GetRebarOuterDiameter(12, 1) * 0.1}};
    for (const auto& k : details) {
        bool found = false;
        for (const Seen& s : OfKind(Drawn(k.group), "polyline"))
            if (s.layer == "钢筋") {
                EXPECT_NEAR(s.width, k.width, 1e-12) << k.group;
                found = true;
            }
        EXPECT_TRUE(found) << k.group;
    }
    for (const char* g : {"STEEL_9_STYLEOBJECT", "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 8u);
}

TEST_F(SingleColumnCapRebarTest, RowsNoDrawingCanTakeAreRefusedBeforeAnythingIsDrawn) {
    ExpectRefusedBeforeAnythingIsDrawn("[独柱墩帽梁钢筋布置信息表]", "单柱墩帽梁",
                               {{"[骨架布置方式]='A'", "骨架布置方式"},
                                {"[骨架布置方式]='ABXA'", "骨架布置方式"},
                                {"[箍筋肢数]=1", "箍筋肢数"},
                                {"[柱顶箍筋间距]=0", "柱顶箍筋间距"},
                                {"[箍筋加密间距]=0", "箍筋加密间距"},
                                {"[悬臂箍筋间距]=-15", "悬臂箍筋间距"},
                                {"[骨架B弯起钢筋位置]='25@-130/2,2'", "骨架B弯起钢筋位置"},
                                {"[骨架A短斜筋位置]='25@0,2,2'", "骨架A短斜筋位置"},
                                // Bends off the beam, and a layer no cage has.
                                {"[骨架B弯起钢筋位置]='25@-1e12,100/2,2'", "骨架B弯起钢筋位置"},
                                {"[骨架A短斜筋位置]='25@600/2,2'", "骨架A短斜筋位置"},
                                {"[骨架A弯起钢筋位置]='25@-100,100/2000000000,2'", "骨架A弯起钢筋位置"}});
}

TEST_F(SingleColumnCapRebarTest, AProjectWithoutTheTableSaysSo) {
    OpenDemo("DROP TABLE [独柱墩帽梁钢筋布置信息表];\n");
    Run();
    EXPECT_TRUE(Printed("没有建立独柱墩帽梁钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
