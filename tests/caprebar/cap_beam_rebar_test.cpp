// MLGJ1 on the demo's pier cap: the views' outline and chains (texts of short links on levels apart), the cage views labelled with the
// schedule's numbers, the stirrup type numbers in the plan, the whole sheet with its tags, the
// weld length, a refused detail, rows no drawing can take, and the scratch file in the settings home
// (a user's file of that name elsewhere untouched, the home as it was once the sheet is drawn, a home
// that refuses it).
#include "caprebar/cap_beam_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "caprebar/bar_shape_file.h"
#include "caprebar/dimension_chain.h"
#include "draw/annotation_text.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "platform/db/dimension.h"
#include "project/drawing_parameters.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "platform/win/settings_home.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/opened_object.h"
#include "tests/caprebar/cap_sheet_fixture.h"

namespace {

class CapBeamRebarTest : public CapSheetTest {
protected:
    void Run() override {
        Answers("@dialog 1098:select=\"1号墩帽梁\" OK\n");
        DrawCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    }
    // The texts of a group drawn at the origin.
    std::vector<std::string> TextsOf(const char* group) const { return Texts(OfKind(Drawn(group), "text")); }
    // The views alone, on a list of the test's own.
    struct Views {
        CapBars bars;
        std::optional<CapBeamRebarLayout> layout;
        std::unique_ptr<CapBeamRun> run;
    };
    void DrawViews(Views& v, const CapBeamRebarRecord& row) {
        v.layout = ComputeCapBeamLayout(row).layout;
        ASSERT_TRUE(v.layout);
        const DrawingParameters& style = g_DrawingParameters;
        v.run = std::make_unique<CapBeamRun>(*v.layout, v.bars, AnnotationTextHeight(style), style);
        DrawCapBeamElevation(*v.run);
        DrawCapBeamPlan(*v.run);
        DrawCapBeamSection(*v.run, 1);
        DrawCapBeamSection(*v.run, 2);
        for (const CageType& type : v.layout->types)
            if (type.cages > 0) DrawCageView(*v.run, type);
    }
    CapBeamRebarRecord DemoRow() {
        std::vector<CapBeamRebarRecord> rows;
        EXPECT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
        return rows.empty() ? CapBeamRebarRecord() : rows.front();
    }
};

TEST_F(CapBeamRebarTest, TheElevationsOutlineAndChains) {
    Views v;
    DrawViews(v, DemoRow());
    const std::vector<AcGePoint3d> outline = CapBeamOutline(*v.layout);
    ASSERT_EQ(outline.size(), 14u);
    EXPECT_EQ(outline[2], AcGePoint3d(25, 20, 0));
    EXPECT_EQ(outline[11], AcGePoint3d(1050, -150, 0));
    EXPECT_EQ(outline[13], AcGePoint3d(0, -100, 0));
    std::multiset<std::string> dimensions;
    for (const Seen& s : OfKind(Drawn("LM"), "dimension"))
        if (s.points[0].y == s.points[1].y || s.points[2].y < -150) dimensions.insert(s.text);
    int closed = 0;
    for (const Seen& s : Drawn("LM")) closed += s.layer == "结构" && s.closed && s.points.size() == 14;
    EXPECT_EQ(closed, 1);
    // No top part: no step line (only the outline on 结构 besides the columns).
    int structure = 0;
    for (const Seen& s : Drawn("LM")) structure += s.layer == "结构" && s.points.size() == 10;
    EXPECT_EQ(structure, 0);
}

TEST_F(CapBeamRebarTest, TheElevationsChainsOverTheBlocksAndTheColumns) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    struct Case {
        const char* name;
        void (*change)(CapBeamRebarRecord&);
        std::vector<std::string> blocks, faces, axes;
        bool step;
    };
    const Case cases[] = {
        {"the demo cap", [](CapBeamRebarRecord&) {}, {"25", "30", "1040", "30", "25"},
         {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}, false},
        {"no left edge", [](CapBeamRebarRecord& r) { r.BlockLeft = 0; }, {"30", "1065", "30", "25"},
         {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}, false},
        {"blocks of no thickness: the run kept", [](CapBeamRebarRecord& r) { r.BlockThickness = 0; },
         {"25", "1100", "25"}, {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}, false},
        {"one column: no spacing, the column twice",
         [](CapBeamRebarRecord& r) {
             r.ColumnCount = 1, r.FirstColumn = 575;
             r.BentA = "25@-60,60/2,2", r.BentB = "25@-75,75/2,2", r.ShortA = "25@-30/3,3|25@30/3,3";
         },
         {"25", "30", "1040", "30", "25"}, {"100", "415", "120", "120", "415", "100"}, {"575", "575"}, false},
        {"a step: its line and the second blocks' chain",
         [](CapBeamRebarRecord& r) {
             r.StepWidth = 60, r.StepDepth = 20, r.TopBarPitch = 15, r.TopBarDiameter = 10, r.TopStirrupDiameter = 10;
             r.TopLegs = 3, r.Block2Thickness = 20, r.Block2Height = 10, r.Block2Left = r.Block2Right = 40;
         },
         {"25", "30", "1040", "30", "25"}, {"100", "115", "120", "120", "115", "100"}, {"275", "600", "275"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EraseNamedGroup("LM");
        CapBeamRebarRecord row = DemoRow();
        k.change(row);
        const CapBeamLayoutResult computed = ComputeCapBeamLayout(row);
        ASSERT_TRUE(computed.layout) << (computed.refusal && computed.refusal->field ? computed.refusal->field : "");
        CapBars bars;
        CapBeamRun run(*computed.layout, bars, h, g_DrawingParameters);
        DrawCapBeamElevation(run);
        const std::vector<Seen> seen = Drawn("LM");
        const double blocks = std::max(row.BlockHeight, k.step ? row.Block2Height : 0.0);
        EXPECT_EQ(HorizontalChainAt(seen, blocks + 2 * h), k.blocks);
        // Under the beam the faces' chain, then (further down, as far as the faces' texts need) the axes'.
        std::set<double> below, above;
        for (const Seen& s : OfKind(seen, "dimension")) {
            if (s.points[0].x == s.points[1].x) continue;
            if (s.points[2].y < -row.H) below.insert(s.points[2].y);
            if (s.points[2].y > blocks + 2 * h + 1e-9) above.insert(s.points[2].y);
        }
        ASSERT_EQ(below.size(), 2u);
        EXPECT_EQ(*below.rbegin(), -1.25 * row.H);
        EXPECT_EQ(HorizontalChainAt(seen, *below.rbegin()), k.faces);
        EXPECT_EQ(HorizontalChainAt(seen, *below.begin()), k.axes);
        int stepLines = 0;
        for (const Seen& s : seen) stepLines += s.layer == "结构" && !s.closed && s.points.size() == 10;
        EXPECT_EQ(stepLines, k.step ? 1 : 0);
        EXPECT_EQ(above.size(), k.step ? 1u : 0u);
        // The top distribution bar is the bar after the cage bars: none without the step.
        EXPECT_EQ(run.topBarNumber != 0, k.step);
    }
}

TEST_F(CapBeamRebarTest, CageLabelsAreTheScheduleNumbersAndThePlanNumbersTheStirrupTypes) {
    Views v;
    DrawViews(v, DemoRow());
    auto labels = [&](const char* group) {
        std::set<std::string> found;
        for (const std::string& t : TextsOf(group))
            if (!t.empty() && t[0] == 'N') found.insert(t);
        return found;
    };
    // N1, N2; type A's two bent bars N3, N4 and its four short bars, one bar and its mirror image
    // each side of each column: N5 all four; type B's bent bar N6.
    EXPECT_EQ(labels("GuJia_A"), (std::set<std::string>{"N1", "N2", "N3", "N4", "N5"}));
    EXPECT_EQ(labels("GuJia_B"), (std::set<std::string>{"N1", "N2", "N6"}));
    EXPECT_FALSE(Has("GuJia_C"));
    int shortBars = 0;
    for (const std::string& t : TextsOf("GuJia_A")) shortBars += t == "N5";
    EXPECT_EQ(shortBars, 4);
    // The horizontal bars are N7; the stirrup types N8 (normal) and N9 (over the chamfers).
    const std::vector<std::string> section = TextsOf("HDM_1");
    EXPECT_NE(std::find(section.begin(), section.end(), "7"), section.end());
    std::vector<std::string> numbers;
    for (const std::string& t : TextsOf("PM"))
        if (t == "8" || t == "9") numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<std::string>{"8", "9"}));
    EXPECT_EQ(v.bars.NextNumber(), 10);
    // Circles of one plan stand apart.
    std::vector<AcGePoint3d> circles;
    for (const Seen& s : OfKind(Drawn("PM"), "text"))
        if (s.text == "8" || s.text == "9") circles.push_back(s.points[0]);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_GE(circles[0].distanceTo(circles[1]), 2 * AnnotationTextHeight(g_DrawingParameters) - 1e-9);
}

TEST_F(CapBeamRebarTest, TheDemoCapOnItsSheet) {
    // The scratch file is the run's own, in the settings home, and goes with the run: the home and
    // the current folder, with a user's file of the scratch file's name, hold what they held.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(TempPath(""));
    { std::ofstream(kCapBeamScratchFile.name) << "the user's own"; }
    const std::set<std::string> home = FilesIn(Home()), here = FilesIn(".");
    Run();
    EXPECT_EQ(FilesIn("."), here);
    std::string kept;
    std::getline(std::ifstream(kCapBeamScratchFile.name), kept);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(kept, "the user's own");
    EXPECT_EQ(FilesIn(Home()), home);

    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia_A", "GuJia_B", "STEEL_1_STYLEOBJECT",
                          "STEEL_9_STYLEOBJECT", "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("STEEL_10_STYLEOBJECT"));
    const std::vector<RebarBar> bars = ReadAllRebarBars();
    ASSERT_EQ(bars.size(), 9u);
    EXPECT_EQ(ReadRebarBar("1")->count, 4);   // one top main bar a cage
    EXPECT_EQ(ReadRebarBar("5")->count, 8);   // the short bars: four in each of two A cages
    EXPECT_EQ(ReadRebarBar("7")->count, 8);   // four horizontal bars a face
    EXPECT_EQ(ReadRebarBar("7")->grade, 1);
    ExpectTagsAlignedToElevation({{"PM", KindPlan, AlignPointX}, {"HDM_1", KindSection, AlignPointY},
                                  {"HDM_2", KindSection, AlignPointY}, {"GuJia_A", KindRebarDetail, AlignPointX},
                                  {"GuJia_B", KindRebarDetail, AlignPointX}, {"Table2", KindTable, 0},
                                  {"STEEL_3_STYLEOBJECT", KindRebarDetail, 0}, {"Corvane_Note", KindNotes, 0}});
    EXPECT_TRUE(Framed());
    // The weld: half the largest diameter in mm, in cm (the 28 main bars).
    EXPECT_NE(BlockText("Corvane_Note").find("不小于14.0cm"), std::string::npos) << BlockText("Corvane_Note");
}

// The covers are taken to the main bars' centre lines: the side bars still stand inside the
// stirrups, against their outermost legs, and the notes say what the covers are measured to.
TEST_F(CapBeamRebarTest, EveryBarOfTheSectionsInsideTheStirrups) {
    for (const char* change : {"", "UPDATE [墩台帽梁钢筋布置信息表] SET [箍筋肢数]=5, [骨架布置方式]='ABBBA';"}) {
        SCOPED_TRACE(change);
        OpenDemo(change);
        Views v;
        DrawViews(v, DemoRow());
        const SectionStirrups main = MainStirrups(*v.layout);
        for (const char* g : {"HDM_1", "HDM_2"}) {
            SCOPED_TRACE(g);
            ExpectDotsInsideTheLegs(Drawn(g), main.legs.front().top.x, main.legs.back().top.x, v.layout->Dstirrup);
        }
    }
    Run();
    EXPECT_NE(BlockText("Corvane_Note").find("保护层厚度均自混凝土表面量至主筋中心"), std::string::npos);
}

TEST_F(CapBeamRebarTest, WeldLengthTieCountsAndTheMaterials) {
    OpenDemo(
        "UPDATE [墩台帽梁钢筋布置信息表] SET [上缘直通主筋直径]=25, [下缘直通主筋直径]=25, [箍筋肢数]=5,"
        " [骨架布置方式]='ABBBA', [抹角长度]=0, [抹角高度]=0;\n");
    Run();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    EXPECT_NE(BlockText("Corvane_Note").find("不小于12.5cm"), std::string::npos);
    // The 25 bars of the cages and the main bars weigh in one column.
    const std::string materials = BlockText("Table2");
    EXPECT_EQ(materials.find("&25(Kg)"), materials.rfind("&25(Kg)"));
    EXPECT_NE(materials.find("&25(Kg)"), std::string::npos);
    // Square ends cut no stirrup: the tie shortened by half a chamfer of none is the full one, one
    // bar with one row; no row counts none.
    const std::vector<RebarBar> bars = ReadAllRebarBars();
    ASSERT_GE(bars.size(), 2u);
    std::vector<RebarBar> sorted = bars;
    std::sort(sorted.begin(), sorted.end(), [](const RebarBar& a, const RebarBar& b) { return std::stoi(a.number) < std::stoi(b.number); });
    for (const RebarBar& bar : sorted) EXPECT_GT(bar.count, 0) << bar.number;
    EXPECT_NE(sorted.back().lengths[0], sorted[sorted.size() - 2].lengths[0]);
}

TEST_F(CapBeamRebarTest, ARefusedDetailKeepsTheViewsAndTheDetailsBefore) {
    g_refusedBar = 3;
    Run();
    for (const char* g : {"LM", "PM", "HDM_1", "HDM_2", "GuJia_A", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT"})
        EXPECT_TRUE(Has(g)) << g;
    for (const char* g : {"STEEL_3_STYLEOBJECT", "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth"})
        EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
}

// Another run drawing a sheet on the same settings home holds the scratch file's name: this run's
// sheet is the one it draws alone, and the other run's file is left as it is.
TEST_F(CapBeamRebarTest, AnotherRunsScratchFileInTheHomeIsLeftAlone) {
    BarShapeFile other(kCapBeamScratchFile);
    ASSERT_TRUE(other.Create(Home()));
    const std::string othersBar = "1 1 12.000000 100.000000 0.000000 0.000000 3 2\n0.000000 0.000000\n100.000000 0.000000\n";
    { std::ofstream(other.Path()) << othersBar; }
    Run();
    std::ifstream kept(other.Path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), othersBar);
    const std::vector<RebarBar> bars = ReadAllRebarBars();
    ASSERT_EQ(bars.size(), 9u);
    EXPECT_NE(bars[0].lengths[0], 100);
    for (const char* g : {"STEEL_9_STYLEOBJECT", "STEEL_TABLE", "Table2"}) EXPECT_TRUE(Has(g)) << g;
}

TEST_F(CapBeamRebarTest, RowsNoDrawingCanTakeAreRefusedBeforeAnythingIsDrawn) {
    ExpectRefusedBeforeAnythingIsDrawn("[墩台帽梁钢筋布置信息表]", "1号墩帽梁",
                               {{"[骨架布置方式]='A'", "骨架布置方式"},
                                {"[骨架布置方式]='ABXA'", "骨架布置方式"},
                                {"[箍筋肢数]=1", "箍筋肢数"},
                                {"[跨中箍筋间距]=0", "跨中箍筋间距"},
                                {"[骨架A弯起钢筋位置]='25@-60,60/2,2'", "骨架A弯起钢筋位置"},
                                {"[骨架A短斜筋位置]='25-30/2,3'", "骨架A短斜筋位置"},
                                {"[骨架A弯起钢筋位置]='25@-1e300,1,5,9/2,2'", "骨架A弯起钢筋位置"},
                                {"[帽梁长度]=11500000", "帽梁长度"}});
}

// A cage text written for another number of columns than the beam has (the demo's texts for its two
// columns under a cap of three) is refused saying so: the table, the column and what it holds, the
// text, how many columns it gives bends for and how many the beam has. Nothing is drawn.
TEST_F(CapBeamRebarTest, ACageTextForAnotherNumberOfColumnsIsRefusedSayingSo) {
    const struct {
        const char* set;
        std::vector<const char*> said;
    } cases[] = {
        // Every text of the beam's cages written for two columns, in one refusal.
        {"[立柱个数]=3, [立柱间距]=450, [左立柱距离]=125",
         {"数据错误：1号墩帽梁的[墩台帽梁钢筋布置信息表]中骨架A弯起钢筋位置（骨架A的弯起钢筋，每根一行：直径@各立柱左、"
          "右弯起点距柱轴的距离/上、下层号）为“25@-60,60,-60,60/3,2”，给出2根立柱的弯起点（4个）；骨架B弯起钢筋位置为"
          "“25@-75,75,-75,75/2,2”，给出2根立柱的弯起点（4个），而该帽梁立柱个数为3，不能绘图。请按该帽梁的3根立柱改写"
          "骨架A弯起钢筋位置、骨架B弯起钢筋位置：每行给出每根立柱左右两个弯起点，共6个。"}},
        {"[骨架B弯起钢筋位置]='25@-75,75,-75/2,2'", {"骨架B弯起钢筋位置", "“25@-75,75,-75/2,2”", "给出3个弯起点", "立柱个数为2"}},
        {"[骨架A短斜筋位置]='25@-30/2,3' || char(10) || '' || char(10) || '25@30/2,3'",
         {"[墩台帽梁钢筋布置信息表]中骨架A短斜筋位置（骨架A的短斜筋，每根立柱一行）有3行，是3根立柱的，而该帽梁立柱个数为2",
          "请按该帽梁的2根立柱改写骨架A短斜筋位置：每根立柱一行，至多2行。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        OpenDemo(std::string("UPDATE [墩台帽梁钢筋布置信息表] SET ") + c.set + ";\n");
        const std::size_t before = MessageBoxes().size();
        Run();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        for (const char* said : c.said)
            EXPECT_NE(MessageBoxes().back().find(said), std::string::npos) << text::toUtf8(MessageBoxes().back());
        EXPECT_TRUE(ModelSpace().empty());
    }
}

// The cap beam's rebar row against the pier's member tables and its distribution bars against the
// cage: drawn as the row gives it and said, in the notes and at the command line, where a member
// table gives a size otherwise, or where the bars stop short of the main bars by more than their
// spacing (a gap the site can build); refused, naming the columns and the figures and what to change,
// where they stand past the main bars.
TEST_F(CapBeamRebarTest, ItsSizesAgainstThePiersTablesAndItsDistributionBarsAgainstTheCage) {
    enum class Outcome { Drawn, Mismatch, Gap, Refused };
    const struct {
        const char* what;
        std::string change;
        Outcome outcome;
        std::vector<const char*> said;
    } cases[] = {
        {"the demo's cap: nothing said", "", Outcome::Drawn, {}},
        {"the cap 1200 long in its member table", "UPDATE [①类帽梁信息表] SET [L]=1200 WHERE [PierAbutmentNum]=1;\n",
         Outcome::Mismatch, {"1号墩帽梁：墩台帽梁钢筋布置信息表的帽梁长度为1150，①类帽梁信息表的L（帽梁长）为1200，本图按前者绘制。"}},
        {"the columns 650 apart in their table", "UPDATE [圆形截面柱式墩身信息表] SET [S]=650 WHERE [PierAbutmentNum]=1;\n",
         Outcome::Mismatch, {"墩台帽梁钢筋布置信息表的立柱间距为600，圆形截面柱式墩身信息表的S（立柱间距）为650"}},
        {"three distribution bars from 60 up: the lowest 55 over the bottom main bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [最下层水平分布钢筋中心至帽梁底距离]=60, [水平分布钢筋根数]=3;\n", Outcome::Gap,
         {"1号墩帽梁：水平分布钢筋按墩台帽梁钢筋布置信息表", "帽梁底以上60（最下层水平分布钢筋中心至帽梁底距离）", "距下缘主筋",
          "55，大于其间距35，其间没有水平分布钢筋。"}},
        {"three distribution bars: the highest 55 under the top main bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [水平分布钢筋根数]=3;\n", Outcome::Gap,
         {"3根（水平分布钢筋根数）", "至帽梁底以上90", "距上缘主筋", "55，大于其间距35"}},
        {"the cap 20 higher in both tables: the highest 40 under the top main bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [帽梁高度]=170;\nUPDATE [①类帽梁信息表] SET [H]=170 WHERE [PierAbutmentNum]=1;\n",
         Outcome::Gap, {"4根（水平分布钢筋根数）", "帽梁高度170", "40，大于其间距35"}},
        {"five distribution bars: the highest over the top main bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [水平分布钢筋根数]=5;\n", Outcome::Refused,
         {"水平分布钢筋根数为5", "排至帽梁底以上160",
          "距上缘主筋中心（帽梁底以上139.4：帽梁高度150减上缘保护层5减骨架上层叠筋2层）", "请修改水平分布钢筋根数"}},
        {"the lowest distribution bars 3 over the bottom main bars, by the outer cages' stacked bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [最下层水平分布钢筋中心至帽梁底距离]=8;\n", Outcome::Refused,
         {"最下层水平分布钢筋中心至帽梁底距离为8", "低于下缘主筋中心（帽梁底以上10.6：下缘保护层5加骨架下层叠筋2层）",
          "须不小于15.5", "请修改最下层水平分布钢筋中心至帽梁底距离"}},
        {"the lowest distribution bars 14 over the bottom", "UPDATE [墩台帽梁钢筋布置信息表] SET [最下层水平分布钢筋中心至帽梁底距离]=14;\n",
         Outcome::Refused, {"距下缘主筋中心（下缘保护层5加骨架下层叠筋2层）仅3.4"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        OpenDemo(k.change);
        ClearTranscript();
        const std::size_t boxes = MessageBoxes().size(), entities = ModelSpace().size();
        Run();
        if (k.outcome == Outcome::Refused) {
            ASSERT_EQ(MessageBoxes().size(), boxes + 1);
            for (const char* part : k.said)
                EXPECT_NE(MessageBoxes().back().find(part), std::string::npos) << part << "\n" << MessageBoxes().back();
            EXPECT_EQ(ModelSpace().size(), entities);
            continue;
        }
        ASSERT_EQ(MessageBoxes().size(), boxes) << testing::PrintToString(MessageBoxes());
        EXPECT_TRUE(Framed());
        const std::string notes = BlockText("Corvane_Note");
        EXPECT_EQ(notes.find("本图按前者绘制") != std::string::npos, k.outcome == Outcome::Mismatch) << notes;
        EXPECT_EQ(notes.find("其间没有") != std::string::npos, k.outcome == Outcome::Gap) << notes;
        // On the sheet each field by its meaning alone, at the command line by its column too.
        for (const char* part : k.said) {
            EXPECT_NE(notes.find(SheetRemark(part)), std::string::npos) << part << "\n" << notes;
            EXPECT_TRUE(Printed(part)) << part;
        }
    }
}

TEST_F(CapBeamRebarTest, AHomeThatRefusesTheScratchFileDrawsNoDetail) {
    { std::ofstream(TempPath("blocked")) << "a file, not a folder"; }
    win::setSettingsHome(TempPath("blocked"));
    Run();
    win::setSettingsHome(Home());
    EXPECT_TRUE(Printed("不能写入钢筋形状临时文件"));
    EXPECT_TRUE(ReadAllRebarBars().empty());
    EXPECT_FALSE(Has("STEEL_1_STYLEOBJECT"));
}

}  // namespace

namespace {

// The texts' distances from the line of a chain, left to right.
std::vector<double> TextOffsets(const char* group, double line) {
    std::vector<std::pair<double, double>> texts;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        Opened<AcDbEntity> e(ids[i]);
        if (auto* d = e ? AcDbDimension::cast(e.get()) : nullptr)
            texts.push_back({d->textPosition().x, d->textPosition().y - line});
    }
    std::sort(texts.begin(), texts.end());
    std::vector<double> offsets;
    for (const auto& t : texts) offsets.push_back(t.second);
    return offsets;
}

TEST_F(CapBeamRebarTest, ShortLinksOfAChainPutTheirTextsOnLevelsApart) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const double text = std::max(h, TextStyleHeightOrDefault(g_DrawingParameters.DimTextStyle));
    DimensionChain chain(false, 100, 1, h, "CHAIN", g_DrawingParameters.DimTextStyle);
    // A long spacing, three short ones side by side, a long one, and one of no length (left out).
    double x = 0;
    for (double length : {20 * text, 0.5 * text, 0.5 * text, 0.5 * text, 20 * text, 0.0}) {
        chain.Add(AcGePoint3d(x, 0, 0), AcGePoint3d(x + length, 0, 0));
        x += length;
    }
    const double beyond = chain.Draw();
    const std::vector<double> offsets = TextOffsets("CHAIN", 100);
    ASSERT_EQ(offsets.size(), 5u);
    EXPECT_EQ(offsets[0], 0.5 * text);
    EXPECT_EQ(offsets[1], 0.5 * text);
    EXPECT_EQ(offsets[2], 2 * text);
    EXPECT_EQ(offsets[3], 3.5 * text);
    EXPECT_EQ(offsets[4], 0.5 * text);
    EXPECT_EQ(beyond, 3 * text);
}

}  // namespace
