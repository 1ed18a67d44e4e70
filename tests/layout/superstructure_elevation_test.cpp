// SGLM: which project and side the girders are drawn from, the demo's five spans in the layout
// elevation against their supports and the design line, the span number taken from the row's
// position, and what the command says (and leaves undrawn) when it cannot draw.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/ground_line.h"
#include "layout/span_rows.h"
#include "layout/superstructure_elevation.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/pier_views.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// The demo's span groups, in span order: two T-beam spans, then the three continuous box spans.
const char* const kDemoGroups[] = {"TBeam_1_V", "TBeam_2_V", "CUBox_3_V", "CUBox_4_V", "CUBox_5_V"};

using layouttest::DemoRows;

class SuperstructureElevationTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        CreateLayer("桥梁", "Continuous", 2);
        g_DrawingParameters.ThickLineWidth = 0.7;
    }

    // The demo project with the rows given after its own, and the elevation origin that puts
    // K12+400 at x = 0 and 90 m at y = 0, kept in the drawing as the ground line keeps it (or none).
    void OpenDemo(const std::string& moreRows = "", bool origin = true) {
        OpenProjectOf(DemoRows() + moreRows);
        if (!origin) return;
        g_DrawingCoordinateSystems.SECSX = -1240000;
        g_DrawingCoordinateSystems.SECSY = -9000;
        SaveElevationOrigin(g_DrawingCoordinateSystems);
    }

    std::vector<std::string> DrawnGroups() const {
        std::vector<std::string> drawn;
        for (const char* group : kDemoGroups)
            if (!IsNamedGroupEmpty(group)) drawn.push_back(group);
        return drawn;
    }
};

TEST(SuperstructureTargetTest, DatabaseAndSideByHalf) {
    const ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
    const char* const split = "分离式(左右半桥不同)";
    struct Case {
        const char *transect, *half;
        int drawProjectHalf;
        const char* leftOrRight;
        bool draw;
        ElementDatabase database;
        int side;
    } cases[] = {
        // Two different halves: each choice of the drawing, each half of the project.
        {split, "全桥", 1, "左半桥", true, P, -1},
        {split, "全桥", 1, "右半桥", true, P, 1},
        {split, "全桥", 0, "左半桥", true, O, 1},
        {split, "全桥", 0, "右半桥", true, O, -1},
        {split, "左半桥", 1, "左半桥", true, P, -1},
        {split, "左半桥", 0, "左半桥", true, P, -1},
        {split, "左半桥", 1, "右半桥", true, O, -1},
        {split, "右半桥", 0, "左半桥", true, O, 1},
        {split, "右半桥", 1, "右半桥", true, P, 1},
        // A half that cannot be told draws nothing.
        {split, "半桥", 1, "左半桥", false, P, 0},
        {split, "全桥", 1, "全桥", false, P, 0},
        {split, "左半桥", 1, "", false, P, 0},
        // Every other bridge is drawn whole from the open project, whatever the drawing shows.
        {"整体式", "左半桥", 0, "右半桥", true, P, 0},
        {"分离式(左右半桥相同)", "左半桥", 1, "左半桥", true, P, 0},
        {"分离式(左右半桥相同)", "全桥", 0, "右半桥", true, P, 0},
        {"", "全桥", 1, "", true, P, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transect) + " " + c.half + " " + std::to_string(c.drawProjectHalf) + " " +
                     c.leftOrRight);
        const SuperstructureTarget t = ChooseSuperstructureTarget(c.transect, c.half, c.leftOrRight, c.drawProjectHalf);
        EXPECT_EQ(c.draw, t.draw);
        if (!c.draw) continue;
        EXPECT_EQ(c.database, t.database);
        EXPECT_EQ(c.side, t.side);
    }
}

// The ground line fixes the origin; every span's girder then lies between the axes of its two
// supports, its top the pavement's thickness at the crown under the design line (the design
// elevation is the pavement's top, as in the cross-sections): no vertex above that line and both top
// ends on it; each span stores the girder's top point at its middle as the group's base point. The
// demo's 10 cm, another thickness, and no pavement row (the girders on the design line).
TEST_F(SuperstructureElevationTest, TheDemosGirdersLieThePavementUnderTheDesignLine) {
    const struct {
        const char* rows;
        double pavement;
    } cases[] = {
        {"", 10},
        {"UPDATE [桥面铺装信息表] SET CenterThickness = 8.0;\n", 8},
        {"DELETE FROM [桥面铺装信息表];\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenDemo(c.rows);
        g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
        Answers("0,0\n");
        GroundLine();
        const DrawingCoordinateSystems cs = g_DrawingCoordinateSystems;
        ASSERT_NE(0.0, cs.SECSX);
        SGLM();
        EXPECT_TRUE(MessageBoxes().empty());
        EXPECT_FALSE(Printed("未绘制")) << Transcript();

        std::vector<SubstructureRow> supports;
        ASSERT_TRUE(ReadAllRows(project(), supports, SupportsInOrder()));
        ASSERT_EQ(6u, supports.size());
        AlignmentCacheScope cache;
        auto deckY = [&](double x) {
            double e = 0;
            EXPECT_EQ(1, DesignElevationAtStake(project(), (x - cs.SECSX) / 100, &e));
            return e * 100 + cs.SECSY - c.pavement;
        };
        for (int span = 1; span <= 5; ++span) {
            const char* group = kDemoGroups[span - 1];
            SCOPED_TRACE(group);
            const std::vector<Seen> lines = Group(group, "polyline");
            ASSERT_FALSE(lines.empty());
            const double start = supports[span - 1].PierAbutStake * 100 + cs.SECSX;
            const double end = supports[span].PierAbutStake * 100 + cs.SECSX;
            double left = 1e300, right = -1e300;
            int onDeck = 0;
            for (const Seen& line : lines) {
                EXPECT_EQ("桥梁", line.layer);
                for (const AcGePoint3d& p : line.points) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    const double deck = deckY(p.x);
                    EXPECT_LE(p.y, deck + 1e-6);
                    if (std::fabs(p.y - deck) < 1e-6) ++onDeck;
                }
            }
            EXPECT_GE(onDeck, 2);
            // A girder ends at most 4 cm inside its supports' axes (the box girders meet over the piers).
            EXPECT_GE(left, start - 1e-6);
            EXPECT_LE(right, end + 1e-6);
            EXPECT_LE(left - start, 4 + 1e-6);
            EXPECT_LE(end - right, 4 + 1e-6);
            const AcGePoint3d base = StoredBasePoint(project(), group);
            EXPECT_NEAR(0.5 * (start + end), base.x, 1e-6);
            EXPECT_NEAR(deckY(base.x), base.y, 1e-6);
        }
    }
}

// Pier 2 carries the T-beams of span 2 (150 deep) and the deeper box of span 3 (180), its cap set
// for the box (DeckToCapTop 205): under the T-beam end stands a pedestal as high as the depths
// differ, from the cap top, as long as twice the 35 cm from the beam end to the bearing line, in a
// group of its own; the girders' groups hold their bodies alone. Two spans alike on a support get
// none, however low its cap (once a gap of over 20 cm under a beam end gave one, the grade's few
// millimetres included).
TEST_F(SuperstructureElevationTest, APedestalStandsWhereGirdersOfTwoDepthsShareASupport) {
    const struct {
        const char* rows;
        int support;  // the support with a pedestal; -1 none
        double height;
    } cases[] = {
        {"", 2, 30},
        {"UPDATE [下构布置信息表] SET DeckToCapTop = 181.0 WHERE PierAbutNum = 1;\n", 2, 30},
        {"UPDATE [下构布置信息表] SET DeckToCapTop = 200.0 WHERE PierAbutNum = 1;\n", 2, 30},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET BoxHeight = 160.0;\n", 2, 10},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET BoxHeight = 150.0;\n", -1, 0},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET BoxHeight = 140.0;\n", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenDemo(c.rows);
        g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
        Answers("0,0\n");
        GroundLine();
        SGLM();
        EXPECT_TRUE(MessageBoxes().empty());
        for (const char* group : {"TBeam_1_V", "TBeam_2_V"}) EXPECT_EQ(1u, Group(group).size()) << group;
        for (int support = 0; support <= 5; ++support) {
            SCOPED_TRACE(support);
            CString name;
            name.Format("Pedestal_%d_V", support);
            const std::vector<Seen> pedestal = Group(name);
            if (support != c.support) {
                EXPECT_TRUE(pedestal.empty());
                continue;
            }
            ASSERT_EQ(1u, pedestal.size());
            EXPECT_TRUE(pedestal[0].closed);
            EXPECT_EQ("桥梁", pedestal[0].layer);
            double stake = 0, elevation = 0;
            ASSERT_TRUE(LayoutElevationCapTop(project(), support, &stake, &elevation));
            const double capY = elevation * 100 + g_DrawingCoordinateSystems.SECSY;
            double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
            for (const AcGePoint3d& q : pedestal[0].points) {
                left = std::min(left, q.x);
                right = std::max(right, q.x);
                bottom = std::min(bottom, q.y);
                top = std::max(top, q.y);
            }
            // Span 2's beam ends 2 cm before pier 2's axis (x 6000).
            EXPECT_NEAR(5928, left, 1e-6);
            EXPECT_NEAR(5998, right, 1e-6);
            EXPECT_NEAR(capY, bottom, 1e-6);
            EXPECT_NEAR(capY + c.height, top, 1e-6);
        }
    }
}

// The ground line keeps the elevation origin in the drawing, and the girders need that origin, not a
// particular value of it: a ground line whose first point (K12+380, 99.60 m) is picked at (0, 0)
// leaves the origin (0, 0) as much set as any other, while a drawing without a ground line has none.
// A girder stands between its span's support lines: one longer than its span, shorter by more than a
// joint, or a continuous box's middle piece of another length than its span (drawn from pier to pier
// whatever its row says) is refused before any girder is drawn, naming its row, its length and the
// span with a length that fits; one shorter by a joint draws.
TEST_F(SuperstructureElevationTest, AGirderThatDoesNotFitItsSpanIsRefused) {
    const struct {
        const char* what;
        const char* rows;
        std::vector<std::string> said;  // in the one box; none: drawn
    } cases[] = {
        {"the demo", "", {}},
        {"T20 beams 8 short of their spans", "UPDATE [中梁尺寸信息表] SET TBeamLength = 1992;\n", {}},
        {"T20 middle beams of 2010 on the 20 m spans",
         "UPDATE [中梁尺寸信息表] SET TBeamLength = 2010 WHERE TBeamType = 'T20中梁';\n",
         {"[中梁尺寸信息表]中T20中梁的TBeamLength为2010，[上构布置明细表]第1、2孔的SpanLength为20，梁比孔长10",
          "请将[中梁尺寸信息表]中T20中梁的TBeamLength改为1996。"}},
        {"T20 beams 15 short of their spans", "UPDATE [中梁尺寸信息表] SET TBeamLength = 1985;\n",
         {"梁比孔短15", "比孔长短不超过10"}},
        {"the middle box piece 3010 long on its 30 m span",
         "UPDATE [连续等截面箱梁立面、平面信息表] SET BoxLength = 3010 WHERE InWhichSpan = 4;\n",
         {"[连续等截面箱梁立面、平面信息表]中InWhichSpan为4的行的BoxLength为3010，[上构布置明细表]第4孔的SpanLength为30，"
          "连续箱梁的中跨自墩至墩通跨，其BoxLength须等于孔长3000",
          "请将[连续等截面箱梁立面、平面信息表]中InWhichSpan为4的行的BoxLength改为3000。"}},
        {"the middle box piece a joint short", "UPDATE [连续等截面箱梁立面、平面信息表] SET BoxLength = 2996 WHERE InWhichSpan = 4;\n",
         {"InWhichSpan为4的行的BoxLength为2996"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* group : kDemoGroups) EraseNamedGroup(group);
        OpenDemo(c.rows);
        win::messageBoxLog().clear();
        SGLM();
        if (c.said.empty()) {
            EXPECT_TRUE(MessageBoxes().empty()) << ::testing::PrintToString(MessageBoxes());
            EXPECT_FALSE(DrawnGroups().empty());
            continue;
        }
        ASSERT_EQ(1u, MessageBoxes().size());
        for (const std::string& part : c.said) EXPECT_NE(std::string::npos, MessageBoxes()[0].find(part)) << MessageBoxes()[0];
        EXPECT_TRUE(DrawnGroups().empty());
    }
}

TEST_F(SuperstructureElevationTest, AnElevationOriginOfZeroIsAnOrigin) {
    const struct {
        const char* name;
        const char* groundLineStart;  // the answer to the ground line's base point, or none drawn
        double secsx, secsy;
        bool drawn;
    } cases[] = {
        // In this order on one drawing: the origin is kept once the ground line is drawn.
        {"no ground line", nullptr, 0, 0, false},
        {"the origin at (0, 0)", "1238000,9960", 0, 0, true},
        {"the origin elsewhere", "0,0", -1238000, -9960, true},
    };
    const std::vector<std::string> all(std::begin(kDemoGroups), std::end(kDemoGroups));
    OpenDemo("", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTranscript();
        g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
        if (c.groundLineStart) {
            Answers(std::string(c.groundLineStart) + "\n");
            GroundLine();
        }
        EXPECT_NEAR(g_DrawingCoordinateSystems.SECSX, c.secsx, 1e-6);
        EXPECT_NEAR(g_DrawingCoordinateSystems.SECSY, c.secsy, 1e-6);
        SGLM();
        EXPECT_EQ(DrawnGroups(), c.drawn ? all : std::vector<std::string>{});
        EXPECT_EQ(Printed("立面图原点未定"), !c.drawn) << Transcript();
    }
}

// The i-th row is span i whatever its SpanNumber: here the first row holds a box type and the
// second and third T-beam types, so span 1 is a box (which span 1's own T-beam type does not let
// draw), span 2 a T-beam, and span 3 a T-beam the T-beam table has no row for.
TEST_F(SuperstructureElevationTest, TheSpanNumberIsTheRowsPosition) {
    OpenDemo(
        "DELETE FROM [上构布置明细表];\n"
        "INSERT INTO [上构布置明细表] VALUES (3, '连续等截面箱梁桥', 30.0), (1, '装配式简支T梁桥', 20.0), "
        "(2, '装配式简支T梁桥', 20.0), (4, '连续等截面箱梁桥', 30.0), (5, '连续等截面箱梁桥', 30.0);\n");
    SGLM();
    EXPECT_EQ((std::vector<std::string>{"TBeam_2_V", "CUBox_4_V", "CUBox_5_V"}), DrawnGroups());
    EXPECT_EQ(std::vector<std::string>{"数据库中没有T梁布置信息"}, MessageBoxes());
}

// The other half's project, asked for by the drawing's left half: its girders go into the "_L"
// groups and its base points into its own state table.
TEST_F(SuperstructureElevationTest, TheLeftHalfIsDrawnFromTheOtherHalfsProject) {
    const std::string split = std::string("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '右半桥'") +
                              layouttest::kDemoHalves + ";\n";
    OpenDemo(split);
    CDaoDatabase* other = OpenOtherHalfOf(DemoRows() +
                                          "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', "
                                          "LeftOrRight = '左半桥'" + layouttest::kDemoHalves + ";\n");
    g_DrawingParameters.HalfBridge = "左半桥";
    SGLM();
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(DrawnGroups().empty());
    for (const char* group : {"TBeam_1_V_L", "CUBox_3_V_L", "CUBox_5_V_L"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(IsNamedGroupEmpty(group));
        EXPECT_TRUE(IsNamedGroupEmpty((std::string(group).substr(0, std::string(group).size() - 2)).c_str()));
    }
    EXPECT_NE(AcGePoint3d(-1, -1, 0), StoredBasePoint(other, "CUBox_3_V_L"));
}

// What the command says when it cannot draw, and what it then leaves undrawn.
struct RefusedElevation {
    const char* what;
    const char* rows;            // after the demo's own
    bool noProject = false;
    bool noOrigin = false;
    bool otherHalf = false;      // the project is one half of two; LM chose the other, not opened
    const char* printed;         // on the command line; null: nothing
    const char* box;             // a message box; null: none
    std::vector<std::string> drawn;
};

// A hollow-slab span hangs under the pavement like the others, with the edge slab's depth.
TEST_F(SuperstructureElevationTest, AHollowSlabSpanHangsUnderThePavement) {
    OpenDemo("UPDATE [上构布置明细表] SET StructureType = '装配式简支空心板桥' WHERE SpanNumber = 2;\n"
             "INSERT INTO [空心板布置信息表] VALUES (2, 12, 100.0, 2.0, '中板20', '边板20');\n"
             "INSERT INTO [边板尺寸信息表] ([SlabType], [SlabLength], [Height]) VALUES ('边板20', 1996.0, 95.0);\n");
    SGLM();
    EXPECT_EQ(DrawnGroups(), (std::vector<std::string>{"TBeam_1_V", "CUBox_3_V", "CUBox_4_V", "CUBox_5_V"}));
    const std::vector<Seen> slab = Group("Slab_2_V");
    ASSERT_EQ(slab.size(), 1u);
    ASSERT_EQ(slab[0].points.size(), 4u);
    // Mid-span at K12+430; the slab's ends 9.98 m either side, its underside 95 below the top.
    for (int end : {0, 3}) {
        const double stake = 12430 + (end == 0 ? -9.98 : 9.98);
        double elevation = 0;
        ASSERT_EQ(DesignElevationAtStake(project(), stake, &elevation), 1);
        EXPECT_NEAR(slab[0].points[end].x, (stake - 12400) * 100, 1e-6);
        EXPECT_NEAR(slab[0].points[end].y, (elevation - 90) * 100 - 10, 1e-6);
        EXPECT_NEAR(slab[0].points[end == 0 ? 1 : 2].y, (elevation - 90) * 100 - 10 - 95, 1e-6);
    }
}

// The case by its words, in place of its bytes, when a case fails.
void PrintTo(const RefusedElevation& r, std::ostream* os) { *os << text::toUtf8(r.what); }

class SuperstructureRefusalTest : public SuperstructureElevationTest,
                                  public ::testing::WithParamInterface<RefusedElevation> {};

TEST_P(SuperstructureRefusalTest, SaysWhyAndDrawsOnlyWhatItCan) {
    const RefusedElevation& r = GetParam();
    SCOPED_TRACE(r.what);
    OpenDemo(r.rows, !r.noOrigin);
    if (r.noProject) {
        delete g_ProjectDatabase;
        g_ProjectDatabase = nullptr;
    }
    if (r.noOrigin) g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    if (r.otherHalf) g_DrawProjectHalf = 0;
    SGLM();  // with no answer waiting, the other half's file dialog is cancelled
    if (r.printed) {
        EXPECT_TRUE(Printed(r.printed)) << Transcript();
    }
    EXPECT_EQ(r.box ? std::vector<std::string>{r.box} : std::vector<std::string>{}, MessageBoxes());
    EXPECT_EQ(r.drawn, DrawnGroups());
    if (r.drawn.empty()) {
        EXPECT_TRUE(ModelSpace().empty());
    }
}

const std::vector<std::string> kNone;
const std::vector<std::string> kAll(std::begin(kDemoGroups), std::end(kDemoGroups));

INSTANTIATE_TEST_SUITE_P(
    Cases, SuperstructureRefusalTest,
    ::testing::Values(
        RefusedElevation{"no project", "", true, false, false, "请先打开工程项目。", nullptr, kNone},
        RefusedElevation{"no elevation origin", "", false, true, false, "立面图原点未定，请先绘制地面线，未绘制上部结构。",
                nullptr, kNone},
        RefusedElevation{"no span table", "DROP TABLE [上构布置明细表];\n", false, false, false, nullptr,
                "数据库中没有上构布置信息", kNone},
        RefusedElevation{"no spans: silent", "DELETE FROM [上构布置明细表];\n", false, false, false, nullptr, nullptr, kNone},
        RefusedElevation{"the other half not opened",
                "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥', LeftBridgeWidth = 12, "
                "RightBridgeWidth = 12, DividerWidth = 1, Dist1 = 6.5, Dist2 = 6.5;\n",
                false, false, true, nullptr, "数据库中没有上构布置信息", kNone},
        RefusedElevation{"a half that cannot be told",
                "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '中间';\n", false, false,
                false, "无法确定要绘制的半桥(半桥设置“全桥”，本项目为“中间”)，未绘制上部结构。", nullptr, kNone},
        RefusedElevation{"a hollow-slab span without its slab layout",
                "UPDATE [上构布置明细表] SET StructureType = '装配式简支空心板桥' WHERE SpanNumber = 2;\n", false,
                false, false, nullptr, "数据库中没有空心板布置信息", {"TBeam_1_V", "CUBox_3_V", "CUBox_4_V", "CUBox_5_V"}},
        RefusedElevation{"a type no drawer knows",
                "UPDATE [上构布置明细表] SET StructureType = NULL WHERE SpanNumber = 1;\n", false, false, false,
                "第1跨的结构类型“NULL”无法绘制，未绘制该跨上部结构。", nullptr,
                {"TBeam_2_V", "CUBox_3_V", "CUBox_4_V", "CUBox_5_V"}},
        RefusedElevation{"a box span without its girder length",
                "UPDATE [连续等截面箱梁立面、平面信息表] SET BoxLength = NULL WHERE InWhichSpan = 4;\n", false, false,
                false, nullptr, "连续等截面箱梁立面、平面信息表中的BoxLength不是数值。",
                {"TBeam_1_V", "TBeam_2_V", "CUBox_3_V", "CUBox_5_V"}},
        RefusedElevation{"a span's support without its stake",
                "UPDATE [下构布置信息表] SET PierAbutStake = NULL WHERE PierAbutNum = 1;\n", false, false, false,
                nullptr, "下构布置信息表中的PierAbutStake不是数值。", {"TBeam_2_V", "CUBox_3_V", "CUBox_4_V", "CUBox_5_V"}}),
    [](const ::testing::TestParamInfo<RefusedElevation>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
