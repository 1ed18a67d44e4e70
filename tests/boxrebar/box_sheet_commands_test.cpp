// The box-girder sheet commands: the girder choosers' lists and keys, the kind rules and alignments
// of each sheet, and the road on a test girder (cancel after the erase, ordinals and graph ids going
// on over runs, the slab plans drawn from what the sections and the elevation leave, the meter taken
// down when a step fails), and the diaphragm sheet's road over a stand-in of the diaphragm drawing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include "boxrebar/box_sheet_commands.h"
#include "boxrebar/boxrebar_state.h"
#include "boxrebar/girder_choosers.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/object.h"
#include "rebar/rebar_store_clearing.h"
#include "platform/ed/progress_log.h"
#include "platform/ed/command_line.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/captured_output.h"

namespace {

std::vector<std::string> Texts(const CStringArray& a) {
    std::vector<std::string> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(static_cast<LPCTSTR>(a[i]));
    return out;
}

TEST(GirderChoosers, OutlineListHasASpanEntryEachAndOneEntryARun) {
    const std::vector<std::pair<CString, CString>> rows = {
        {"1", "连续等截面箱梁桥"}, {"2", "连续等截面箱梁桥"}, {"3", "连续等截面箱梁桥"}, {"4", "装配式简支T梁桥"},
        {"5", "连续等截面箱梁桥"}, {"6", "连续等截面箱梁桥"}, {"7", "连续等截面箱梁桥"}};
    EXPECT_EQ(std::vector<std::string>({"(1,1)连续等截面箱梁(单跨)", "(2,2)连续等截面箱梁(单跨)",
                                        "(3,3)连续等截面箱梁(单跨)", "(5,5)连续等截面箱梁(单跨)", "(1,3)连续箱梁(多跨)",
                                        "(6,6)连续等截面箱梁(单跨)", "(7,7)连续等截面箱梁(单跨)", "(5,7)连续箱梁(多跨)"}),
              Texts(BoxGirderEntries(rows)));
    // A simple span between runs keeps the run open; the next continuous span, not one on, closes it.
    const std::vector<std::pair<CString, CString>> mixed = {
        {"1", "连续变截面箱梁桥"}, {"2", "简支等截面箱梁桥"}, {"3", "连续等截面箱梁桥"}, {"4", "箱梁桥"}};
    EXPECT_EQ(std::vector<std::string>({"(1,1)连续变截面箱梁(单跨)", "(2,2)简支等截面箱梁", "(3,3)连续等截面箱梁(单跨)",
                                        "(1,1)连续箱梁(多跨)", "(4,4)箱梁(单跨)", "(3,3)连续箱梁(多跨)"}),
              Texts(BoxGirderEntries(mixed)));
    EXPECT_EQ(0, BoxGirderEntries({}).GetSize());
}

TEST(GirderChoosers, KeyIsReadFromTheLastCommaAndParenthesis) {
    struct Case {
        const char* entry;
        bool key;
        int first, last;
    } cases[] = {
        {"(5,7)连续箱梁(多跨)", true, 5, 7}, {"(12,15)箱梁", true, 12, 15}, {"(3,3)连续等截面箱梁(单跨)", true, 3, 3},
        {"(3)箱梁", false, -1, -1},         {"", false, -1, -1},           {"(a,b)", true, 0, 0},
        // A span number of 1e308 as the list shows it: beyond an int, no key.
        {"(100000000000000000000000,100000000000000000000000)箱梁", false, -1, -1},
        {"(3,99999999999)箱梁", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        int first = -1, last = -1;
        EXPECT_EQ(c.key, ReadGirderKey(c.entry, &first, &last));
        EXPECT_EQ(c.first, first);
        EXPECT_EQ(c.last, last);
    }
}

TEST(BoxSheetSteps, KindRulesOfEachSheet) {
    struct Case {
        BoxSheet sheet;
        const char* group;
        int kind;
    } cases[] = {
        {BoxSheet::Top, "Box_3_5_V", KindElevation},
        {BoxSheet::Top, "Pier_V", KindOther},  // "_V" without "Box" falls through
        {BoxSheet::Top, "Note_V", KindNotes},
        {BoxSheet::Top, "Box_3_5_H_TOP", KindPlan},
        {BoxSheet::Top, "Box_3_5_H", KindOther},  // the tendon plan holds no "_H_"
        {BoxSheet::Top, "Box_3_5_S_3_-1", KindSection},
        {BoxSheet::Top, "Corvane_Note", KindNotes},
        {BoxSheet::Top, "STEEL_TABLE", KindRebarDetail},  // the first rule that matches
        {BoxSheet::Top, "STEEL_1a_STYLEOBJECT", KindRebarDetail},
        {BoxSheet::Top, "Table2", KindTable},
        {BoxSheet::Top, "Breadth", KindOther},
        {BoxSheet::Lines, "Pier_V", KindElevation},
        {BoxSheet::Lines, "Corvane_Note", KindOther},
        {BoxSheet::Lines, "Box_3_5_H_BOTTOM", KindPlan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(c.kind, SheetGraphKind(BoxSheetSteps(c.sheet, 3, 5).kinds, c.group));
    }
    const std::vector<SheetKindRule> hgl = DiaphragmSheetSteps().kinds;
    EXPECT_EQ(KindElevation, SheetGraphKind(hgl, "HGL_1_2_3_V"));
    EXPECT_EQ(KindRebarDetail, SheetGraphKind(hgl, "HGL_1_2_3_V_GJ_1"));
    EXPECT_EQ(KindSection, SheetGraphKind(hgl, "HGL_1_2_3_S"));
    EXPECT_EQ(KindNotes, SheetGraphKind(hgl, "Note"));
}

TEST(BoxSheetSteps, SectionsAlignedByTheirNinePerGirderNames) {
    const RebarSheetSteps top = BoxSheetSteps(BoxSheet::Top, 3, 5);
    const SheetAlignRule& sections = top.alignments.back();
    EXPECT_EQ(AlignPointY, sections.code);
    EXPECT_EQ(9u, sections.rule.exact.size());
    EXPECT_TRUE(MatchesGroupName(sections.rule, "Box_3_5_S_4_0"));
    EXPECT_FALSE(MatchesGroupName(sections.rule, "Box_3_5_S_6_0"));
    // The tendon plan "Box_3_5_H" is aligned by no rule.
    for (const SheetAlignRule& a : BoxSheetSteps(BoxSheet::Tendons, 3, 5).alignments)
        EXPECT_FALSE(MatchesGroupName(a.rule, "Box_3_5_H"));
    EXPECT_TRUE(MatchesGroupName(BoxSheetSteps(BoxSheet::Belly, 3, 5).alignments[2].rule, "Web_GuJia_1"));
}

class BoxSheetRoad : public BoxRebarTest {
protected:
    // The graph data of the reference of a group; false when it has none.
    bool GraphData(const char* group, int* kind, int* id, int* ordinal) {
        AcDbObjectId ref;
        if (FindSheetReference(group, &ref) != 1) return false;
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, ref, AcDb::kForRead) != Acad::eOk) return false;
        bool tagged = GetGraphData(o, kind, id, ordinal);
        o->close();
        return tagged;
    }
    // One simply supported square span of 30 m with the top slab's bars in its rebar row, and the
    // layers the sheet's views draw on.
    void OpenSquareSpan() {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") + kTopSlabBarColumns);
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "表格", "结构", "Travenna", "排图"})
            CreateLayer(layer, "Continuous", 1);
    }
};

TEST_F(BoxSheetRoad, CancelledChoiceLeavesTheDrawingAsItWas) {
    OpenGirder(TestGirder{});
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), "Old_V", 0);
    const std::vector<AcDbObjectId> before = ModelSpace();
    Answers("@dialog CANCEL\n");
    DrawBoxGirderSheet(CommandContext(), BoxSheet::Lines);
    EXPECT_EQ(ModelSpace(), before);
    EXPECT_FALSE(ed::meterShown());
}

TEST_F(BoxSheetRoad, SecondRunGoesOnCountingOrdinalsAndGraphIds) {
    OpenGirder(TestGirder{});
    int kind = 0, id1 = 0, ordinal = 0, id2 = 0;
    Answers("@dialog 1098:select=\"(1,3)连续箱梁(多跨)\" OK\n");
    DrawBoxGirderSheet(CommandContext(), BoxSheet::Lines);
    ASSERT_TRUE(GraphData("Box_1_3_V", &kind, &id1, &ordinal));
    EXPECT_EQ(KindElevation, kind);
    EXPECT_EQ(1, ordinal);
    Answers("@dialog 1098:select=\"(1,3)连续箱梁(多跨)\" OK\n");
    DrawBoxGirderSheet(CommandContext(), BoxSheet::Lines);
    ASSERT_TRUE(GraphData("Box_1_3_V", &kind, &id2, &ordinal));
    EXPECT_EQ(2, ordinal);
    EXPECT_GT(id2, id1) << "graph ids go on from the drawing's counter";
    // The plan under the elevation, the sections beside it.
    for (const char* group : {"Box_1_3_H_TOP", "Box_1_3_S_1_0"}) {
        AcDbObjectId ref;
        ASSERT_EQ(1, FindSheetReference(group, &ref)) << group;
    }
}

TEST_F(BoxSheetRoad, WebSheetGoesOnToTheSheet) {
    // Upright webs under the deck's edges, a top slab as thick all along.
    TestGirder g;
    g.suspend1 = g.suspend2 = 0;
    g.bottomWidth = g.topWidth;
    g.h1 = g.h2 = g.h3 = 55;
    g.b = 0;
    g.topPly[1] = g.topPly[0];
    OpenGirder(g, TestRebarRow("(1,3)箱梁", 0, "") + WebBarColumns(0, ""));
    for (const char* layer : {"钢筋", "注释", "标注", "标题", "表格", "Travenna", "排图"}) CreateLayer(layer, "Continuous", 1);
    Answers("@dialog 1098:select=\"(1,3)箱梁\" OK\n");
    DrawBoxGirderSheet(CommandContext(), BoxSheet::Belly);
    AcDbObjectId ref;
    for (const char* group : {"Box_1_3_V", "Box_1_3_V_GuJia", "Box_1_3_H_BOTTOM", "Corvane_Note", "STEEL_TABLE"})
        EXPECT_EQ(1, FindSheetReference(group, &ref)) << group;
    EXPECT_FALSE(ed::zoomLog().empty());
    EXPECT_FALSE(ed::meterShown());
}

TEST_F(BoxSheetRoad, NumberingWithoutBarsDrawsTheNotesAndNoTables) {
    // A store left empty: the schedule's cancel waits for the command prompt; the notes are drawn,
    // no material table.
    OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁", 0, "") + WebBarColumns(0, ""));
    for (const char* layer : {"钢筋", "注释", "标注", "标题", "表格", "Travenna", "排图"}) CreateLayer(layer, "Continuous", 1);
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 3, g_DrawingParameters);
    ASSERT_EQ(1, drawer.LoadBoxStructure(1.0));
    ASSERT_EQ(1, drawer.ReadBoxRebarTable());
    ClearRebarStore();
    DrawnMarks drawnMarks;
    drawer.NumberAndPlaceRebarDetails(drawnMarks);
    EXPECT_EQ(std::vector<std::string>{"\x03"}, TakeTypedAhead());
    EXPECT_FALSE(GroupEntityIds("Corvane_Note").isEmpty());
    EXPECT_TRUE(GroupEntityIds("Table2").isEmpty());
}

// The slab sheets' plans stand a square transverse bar at every stake the elevation leaves, their
// widths as the first mid-span section measured them: the girder of one square span drawn by the
// sheet's views, its stakes by an elevation of its own.
TEST_F(BoxSheetRoad, SlabSheetsHandThePlansTheSectionsWidthsAndTheElevationsStakes) {
    struct Case {
        const char* what;
        BoxSheet sheet;
        int mode;
        std::vector<double> TransverseBarStakes::*family;
    } cases[] = {
        {"top slab: its upper layer's bars", BoxSheet::Top, 1, &TransverseBarStakes::top},
        {"bottom slab: its lower layer's bars", BoxSheet::Bottom, 2, &TransverseBarStakes::bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSquareSpan();
        CBoxGirderRebarDrawer alone(project(), 1, 1, c.mode, g_DrawingParameters);
        ASSERT_EQ(1, alone.LoadBoxStructure(1.0));
        ASSERT_EQ(1, alone.ReadBoxRebarTable());
        GirderSheetViews views;
        ASSERT_EQ(1, alone.DrawBoxSectionViews(false, views));
        ASSERT_EQ(1, alone.DrawBoxElevationView(false, views));
        const std::vector<double>& family = views.stakes.*c.family;
        ASSERT_FALSE(family.empty());
        // The plan stands at the origin, x along the straight route from the girder's start.
        std::multiset<long> expected;
        for (const double stake : family)
            expected.insert(std::lround((stake - alone.Spans.front().GirderStartStake) * 100 * 1000));

        ASSERT_TRUE(DrawBoxGirderViews(project(), g_DrawingParameters, c.sheet, 1, 1));
        std::multiset<long> square;
        for (const Drawn& p : GroupPolylines("Box_1_1_H_TOP"))
            if (p.layer == "钢筋" && p.points.size() == 2 && std::fabs(p.points[0].x - p.points[1].x) < 1e-6 &&
                std::fabs(p.points[0].y - p.points[1].y) > 100)
                square.insert(std::lround(p.points[0].x * 1000));
        EXPECT_EQ(expected, square);
    }
}

// A rebar sheet's sections stand at the drawing's cross-section scale where it is larger than the
// overall one, its outline four times as wide at 1:400 over 1:100; the outline sheet's stay at the
// sheet's scale.
TEST_F(BoxSheetRoad, RebarSheetsDrawTheirSectionsAtTheCrossSectionScale) {
    struct Case {
        const char* what;
        BoxSheet sheet;
        double growth;
    } cases[] = {
        {"top slab", BoxSheet::Top, 4},
        {"outlines", BoxSheet::Lines, 1},
    };
    const auto sectionWidth = [this] {
        double low = 1e300, high = -1e300;
        for (const Drawn& p : GroupPolylines("Box_1_1_S_1_0"))
            if (p.layer == "结构")
                for (const AcGePoint3d& q : p.points) low = std::min(low, q.x), high = std::max(high, q.x);
        return high - low;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSquareSpan();
        DrawingParameters style = g_DrawingParameters;
        style.TotalScale = style.LocalScale = 400;
        ASSERT_TRUE(DrawBoxGirderViews(project(), style, c.sheet, 1, 1));
        const double plain = sectionWidth();
        ASSERT_GT(plain, 0);
        style.LocalScale = 100;
        ASSERT_TRUE(DrawBoxGirderViews(project(), style, c.sheet, 1, 1));
        EXPECT_NEAR(sectionWidth(), c.growth * plain, 1e-6 * plain);
    }
}

TEST_F(BoxSheetRoad, FailingReadTakesTheMeterDown) {
    OpenGirder(TestGirder{});  // no rebar row
    Answers("@dialog OK\n");
    DrawBoxGirderSheet(CommandContext(), BoxSheet::Top);
    EXPECT_FALSE(ed::meterShown());
}

// The diaphragm drawing's stand-in: each step answers as told and draws its group.
class StandInDiaphragm : public DiaphragmSheetDrawing {
public:
    static inline int failAt = 0;  // the step that gives 0 (1 to 4), 0 none
    static inline int steps = 0;
    int Step(int n, const char* group) {
        steps = n;
        if (n == failAt) return 0;
        if (group) AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(100 * n, 50, 0), group, 0);
        return 1;
    }
    int ReadDiaphragmBoxData(double) override { return Step(1, nullptr); }
    int ReadDiaphragmRebarTable() override { return Step(2, nullptr); }
    int DrawDiaphragmElevation(DiaphragmSheetViews&) override { return Step(3, "HGL_1_2_3_V") && Step(3, "HGL_GJ_1"); }
    int DrawDiaphragmSide(DiaphragmSheetViews&) override { return Step(4, "HGL_1_2_3_S") && Step(4, "Note"); }
};

std::unique_ptr<DiaphragmSheetDrawing> MakeStandIn(CDaoDatabase*, const CString&, int, int, const DrawingParameters&) {
    return std::make_unique<StandInDiaphragm>();
}

TEST_F(BoxSheetRoad, DiaphragmSheetTagsAndAlignsItsViews) {
    OpenGirder(TestGirder{}, "INSERT INTO [钢筋混凝土横隔梁普通钢筋布置信息表] ([横隔梁名称]) VALUES ('(1,2)横隔梁');\n");
    for (int fail : {2, 0}) {
        SCOPED_TRACE(fail);
        StandInDiaphragm::failAt = fail;
        Answers("@dialog OK\n");
        DrawDiaphragmSheet(CommandContext(), MakeStandIn);
        EXPECT_FALSE(ed::meterShown());
    }
    int kind = 0, id = 0, ordinal = 0;
    ASSERT_TRUE(GraphData("HGL_1_2_3_V", &kind, &id, &ordinal));
    EXPECT_EQ(KindElevation, kind);
    ASSERT_TRUE(GraphData("HGL_GJ_1", &kind, &id, &ordinal));
    EXPECT_EQ(KindRebarDetail, kind);
    ASSERT_TRUE(GraphData("HGL_1_2_3_S", &kind, &id, &ordinal));
    EXPECT_EQ(KindSection, kind);
}

}  // namespace
