// The T-beam drawer: where the beams of a layout deck section stand (the crown rules), its group
// names by side and cut, the span of two beams and the refused span of one, the layout body and the
// general views it lays out, and what a missing beam type stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "draw/system_variables.h"
#include "platform/ge/point.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "project/project_database.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/span_rows.h"
#include "superstructure/tbeam_drawer.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

// Five demo beams: the edge beams' outer flanges reach 120 beyond their axes, 240 apart.
DeckBeamInput Deck(int beams, double leftDeckWidth, bool crown) {
    DeckBeamInput in;
    in.beams = beams;
    in.spacing = 240;
    in.slope = 0.02;
    in.edgeBottom = 50;
    in.middleBottom = 50;
    in.edgeTopWidth = 120;
    in.middleHeight = 150;
    in.leftDeckWidth = leftDeckWidth;
    in.crown = crown;
    return in;
}

// The crown lies t - 0.5 spacings right of the left edge beam's axis, t = (W - (120 - 120)) / 240;
// one spacing rises or falls 240 x 0.02 = 4.8.
TEST(DeckBeams, TheBeamsRiseToTheCrownAndFallBeyondIt) {
    struct Beam {
        double y, crossfall;
    };
    struct Case {
        const char* what;
        int beams;
        double width;
        bool crown;
        std::vector<Beam> middle;
        Beam right;
    };
    const Case cases[] = {
        // t = 2.5, k = 2, m = 3: beam 2 carries the crown, flat.
        {"t between beams", 5, 600, true, {{4.8, 0.02}, {9.6, 0}, {4.8, -0.02}}, {0, -0.02}},
        // t = 2: the crown lies midway between beams 1 and 2, which stand at one height.
        {"t integral", 4, 480, true, {{4.8, 0.02}, {4.8, -0.02}}, {0, -0.02}},
        // t = 2.0004: within 0.001 of k, and beam 2 still rises.
        {"t just above k", 4, 480.1, true, {{4.8, 0.02}, {9.6, 0.02}}, {4.8, -0.02}},
        // t = 1.9995: k = 1, m = 2: beam 1 carries the crown.
        {"t just below an integer", 4, 479.88, true, {{4.8, 0}, {0, -0.02}}, {-4.8, -0.02}},
        {"one-way crossfall", 5, 600, false, {{4.8, 0.02}, {9.6, 0.02}, {14.4, 0.02}}, {19.2, 0.02}},
        // No middle beam: the right edge beam stands one spacing from the left one.
        {"two beams with a crown", 2, 240, true, {}, {-4.8, -0.02}},
        {"two beams one way", 2, 240, false, {}, {4.8, 0.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeckBeamLayout deck = LayOutDeckBeams(Deck(c.beams, c.width, c.crown));
        EXPECT_EQ(deck.leftEdge.y, 0);
        EXPECT_EQ(deck.leftEdge.crossfall, 0.02);
        ASSERT_EQ(deck.middle.size(), c.middle.size());
        for (size_t i = 0; i < c.middle.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(deck.middle[i].y, c.middle[i].y, 1e-9);
            EXPECT_EQ(deck.middle[i].crossfall, c.middle[i].crossfall);
        }
        EXPECT_NEAR(deck.rightEdge.y, c.right.y, 1e-9);
        EXPECT_EQ(deck.rightEdge.crossfall, c.right.crossfall);
    }
}

// The beams stand one spacing apart, centred on the base point; the deck centre lies on the middle
// beam of an odd count and midway between the two middle beams of an even one.
TEST(DeckBeams, TheDeckIsCentredOnTheBasePoint) {
    DeckBeamInput in = Deck(5, 600, true);
    in.x = 1000;
    in.y = 500;
    DeckBeamLayout deck = LayOutDeckBeams(in);
    EXPECT_EQ(deck.leftEdge.x, 1000 - 480 - 25);
    ASSERT_EQ(deck.middle.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(deck.middle[i].x + 25, 1000 - 480 + (i + 1) * 240, 1e-9);
    EXPECT_EQ(deck.rightEdge.x, 1000 + 480 - 25);
    ASSERT_TRUE(deck.hasCentre);
    ExpectPoint(deck.centre, 1000, 500 + 9.6 + 150);

    deck = LayOutDeckBeams(Deck(4, 480, true));
    ASSERT_TRUE(deck.hasCentre);
    ExpectPoint(deck.centre, 0, 4.8 + 150 + 2.4);
    EXPECT_FALSE(LayOutDeckBeams(Deck(2, 240, true)).hasCentre);
}

class TBeamDrawerTest : public TBeamTest {
protected:
    void SetUp() override {
        TBeamTest::SetUp();
        OpenProjectOf(kTBeamProject);
    }
    // A layout cross-section of span 1 (or the span given) at the base point.
    std::unique_ptr<CTBeamDrawer> LayoutSection(int span, int position, int side, int cut, int crossfallMode = 0) {
        auto drawer = std::make_unique<CTBeamDrawer>();
        drawer->SetDrawingKind(kLayoutDrawing);
        drawer->SetProject(g_ProjectDatabase);
        drawer->SetDrawingParameters(g_DrawingParameters);
        drawer->SetSpanNumber(span);
        drawer->SetGirderSectionBasePoint(AcGePoint3d(1000, 500, 0));
        drawer->DrawCrossSection(project(), position, 1.0, side, crossfallMode, cut, AcGePoint3d());
        return drawer;
    }
    // SQLite SQL, code page 936.
    void Execute(const char* sql) { project()->execUtf8(text::toUtf8(sql)); }
};

TEST_F(TBeamDrawerTest, TheLayoutSectionLaysEveryBeamOfTheSpan) {
    std::unique_ptr<CTBeamDrawer> drawer = LayoutSection(1, 0, 0, 3);
    const std::vector<DrawnPolyline> lines = GroupPolylines("TBeam_1_0_S_3_Z");
    int outlines = 0, stubs = 0;
    for (const DrawnPolyline& p : lines) {
        if (p.closed && p.points.size() == 14) ++outlines;
        if (!p.closed && p.points.size() == 10) ++stubs;
    }
    EXPECT_EQ(outlines, 5);
    EXPECT_EQ(stubs, 8) << "five diaphragms: one stands at mid-span, met by every beam on its inner sides";
    ExpectPoint(drawer->DeckCentrePoint, 1000, 500 + 9.6 + 150);
    EXPECT_EQ(drawer->LeftCrossfall, 0.02);
    EXPECT_EQ(drawer->RightCrossfall, 0.02);
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "TBeam_1_0_S_3_Z");
    EXPECT_EQ(rows[0].x, 1000);
}

TEST_F(TBeamDrawerTest, GroupNamesTellTheSideAndTheCut) {
    struct Case {
        int span, position, side, cut;
        const char* group;
        double bottomWidth;  // of the left edge beam
    };
    const Case cases[] = {
        {1, 0, -1, 3, "TBeam_1_0_S_3_L", 50},
        {1, 0, 0, 3, "TBeam_1_0_S_3_Z", 50},
        {1, 1, 1, 3, "TBeam_1_1_S_3_R", 60},
        // The cut at the pier where span 2 begins sees its end section.
        {2, 0, 0, 1, "TBeam_2_-1_S_1_Z", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        LayoutSection(c.span, c.position, c.side, c.cut);
        const std::vector<DrawnPolyline> lines = GroupPolylines(c.group);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines[0].points[1].x - lines[0].points[0].x, c.bottomWidth, 1e-9);
    }
    for (int side : {-1, 0, 1}) {
        CTBeamDrawer drawer;
        drawer.SetDrawingKind(kLayoutDrawing);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        AcGePoint3d placed;
        drawer.DrawElevation(project(), side, &placed);
    }
    for (const char* group : {"TBeam_1_V_L", "TBeam_1_V", "TBeam_1_V_R"}) EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
}

TEST_F(TBeamDrawerTest, TwoBeamsHaveNoMiddleBeamAndOneBeamOrNoSpacingIsRefused) {
    Execute("UPDATE [T梁布置信息表] SET TBeamsEverySpan = 2 WHERE TBeamInWhichSpan = 1");
    std::unique_ptr<CTBeamDrawer> drawer = LayoutSection(1, 0, 0, 3);
    const std::vector<DrawnPolyline> outlines = GroupPolylines("TBeam_1_0_S_3_Z");
    std::vector<double> bottoms;
    for (const DrawnPolyline& p : outlines)
        if (p.closed) bottoms.push_back(p.points[0].y);
    ASSERT_EQ(bottoms.size(), 2u);
    EXPECT_EQ(bottoms[0], 500);
    EXPECT_NEAR(bottoms[1], 500 - 4.8, 1e-9);
    ExpectPoint(drawer->DeckCentrePoint, 1000, 500);

    Execute("UPDATE [T梁布置信息表] SET TBeamsEverySpan = 1 WHERE TBeamInWhichSpan = 2");
    LayoutSection(2, 0, 0, 3);
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_2_0_S_3_Z"));
    EXPECT_TRUE(Printed("T梁布置信息表中第2跨的T梁少于两片（TBeamsEverySpan为1），无法绘制横断面。请修改TBeamsEverySpan。"));

    Execute("UPDATE [T梁布置信息表] SET TBeamsEverySpan = 5, TransverseDist = 0 WHERE TBeamInWhichSpan = 2");
    LayoutSection(2, 0, 0, 3);
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_2_0_S_3_Z"));
    EXPECT_TRUE(Printed("T梁布置信息表中第2跨的梁距（TransverseDist）须大于0，无法绘制横断面。请修改TransverseDist。"));
}

TEST_F(TBeamDrawerTest, TheLayoutBodyLiesOnTheDesignLine) {
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kLayoutDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed;
    drawer.DrawElevation(project(), 0, &placed);
    const std::vector<DrawnPolyline> body = GroupPolylines("TBeam_1_V");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(body[0].closed);
    ASSERT_EQ(body[0].points.size(), 4u);
    // Mid-span at K0+110, the beam 19.96 long, the deck level at 50 m.
    ExpectPoint(body[0].points[0], 10002, 5000, 1e-6);
    ExpectPoint(body[0].points[1], 10002, 4850, 1e-6);
    ExpectPoint(body[0].points[2], 11998, 4850, 1e-6);
    ExpectPoint(body[0].points[3], 11998, 5000, 1e-6);
    EXPECT_EQ(body[0].layer, "桥梁");
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "TBeam_1_V");
    EXPECT_NEAR(rows[0].x, 11000, 1e-6);
    EXPECT_NEAR(rows[0].y, 5000, 1e-6);
}

TEST_F(TBeamDrawerTest, ABodyTheProfileCannotPlaceIsNotDrawn) {
    // The profile ends at K0+115: the beam's far end has no design elevation.
    Execute("DELETE FROM [竖曲线资料表]");
    Execute("INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (115, 50.0, 0)");
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kLayoutDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed;
    drawer.DrawElevation(project(), 0, &placed);
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_1_V"));
    EXPECT_TRUE(LayoutStateRows(project()).empty());
}

TEST_F(TBeamDrawerTest, TheGeneralViewsAreBuiltAtTheOriginInPairs) {
    SetOrthoMode(false);
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kGeneralDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed(7, 7, 0);
    drawer.DrawElevation(project(), 0, &placed);
    drawer.DrawPlan(project(), AcGePoint3d());
    drawer.DrawCrossSection(project(), 1, 2.0, 0, 0, 0, AcGePoint3d());
    ExpectPoint(placed, 0, 0);
    for (const char* group : {"TBeam_1_V_Inside", "TBeam_1_V_Outside", "TBeam_1_H_Inside", "TBeam_1_H_Outside",
                              "TBeam_1_S_Outside_1", "TBeam_1_S_Inside_1"})
        EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
    EXPECT_FALSE(GetOrthoMode()) << "the drawing's ortho mode is given back";
    // The section is twice the elevation's size, its dimensions tell the beam's own centimetres.
    const std::vector<DrawnDimension> dims = GroupDimensions("TBeam_1_S_Inside_1");
    ASSERT_FALSE(dims.empty());
    EXPECT_NEAR(dims[0].second.x - dims[0].first.x, 120, 1e-9) << "the bottom width 60 at twice the size";
    EXPECT_EQ(dims[0].text, "60");
    // No layout content in the general drawing, and no T-beam plan in the layout drawing.
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_1_V"));
    CTBeamDrawer layout;
    layout.SetDrawingKind(kLayoutDrawing);
    layout.SetProject(g_ProjectDatabase);
    layout.SetDrawingParameters(g_DrawingParameters);
    layout.SetSpanNumber(2);
    layout.DrawPlan(project(), AcGePoint3d());
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_2_H_Inside"));
}

TEST_F(TBeamDrawerTest, AMissingEdgeTypeStopsTheGeneralViews) {
    Execute("DELETE FROM [边梁尺寸信息表]");
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kGeneralDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed;
    drawer.DrawElevation(project(), 0, &placed);
    drawer.DrawCrossSection(project(), 0, 1.0, 0, 0, 0, AcGePoint3d());
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>(2, "数据库中没有T梁尺寸信息"));
}

// A beam type whose ends no plan can lay, or with a size below 0, stops the general drawing before
// any view, naming its table, its type and the column.
TEST_F(TBeamDrawerTest, ABeamNoSiteCanBuildStopsTheGeneralDrawing) {
    const struct {
        const char* change;
        const char* said;  // after "数据错误：<type>："
    } cases[] = {
        {"UPDATE [中梁尺寸信息表] SET TBeamPitch = 0",
         "[中梁尺寸信息表]的TBeamPitch（梁端斜交角）为0，须大于0且小于180（度，90为正交），不能用于绘图。请修改TBeamPitch。"},
        {"UPDATE [边梁尺寸信息表] SET TBeamPitch = 180",
         "[边梁尺寸信息表]的TBeamPitch（梁端斜交角）为180，须大于0且小于180（度，90为正交），不能用于绘图。请修改TBeamPitch。"},
        {"UPDATE [中梁尺寸信息表] SET TBeamHeight = -150",
         "[中梁尺寸信息表]的TBeamHeight为-150，不能小于0，不能用于绘图。请修改TBeamHeight。"},
        {"UPDATE [边梁尺寸信息表] SET WebWidth1 = -18",
         "[边梁尺寸信息表]的WebWidth1为-18，不能小于0，不能用于绘图。请修改WebWidth1。"},
        // A web, a flange, a depth of none; a flange that does not reach past the web by its tip; a
        // web with no height between the bulb and the flange.
        {"UPDATE [中梁尺寸信息表] SET WebWidth1 = 0", "[中梁尺寸信息表]的WebWidth1为0，须大于0，不能用于绘图。请修改WebWidth1。"},
        {"UPDATE [边梁尺寸信息表] SET TopWidth2 = 0", "[边梁尺寸信息表]的TopWidth2为0，须大于0，不能用于绘图。请修改TopWidth2。"},
        {"UPDATE [中梁尺寸信息表] SET EndFlangePly = 0", "[中梁尺寸信息表]的EndFlangePly为0，须大于0，不能用于绘图。"},
        {"UPDATE [中梁尺寸信息表] SET TopWidth = 1.6", "[中梁尺寸信息表]的TopWidth为1.6，翼缘须自腹板（宽20）伸出其端部FlangeWidth"},
        {"UPDATE [中梁尺寸信息表] SET TBeamHeight = 40",
         "[中梁尺寸信息表]的TBeamHeight为40，不大于ToeHeight1、BotFlangeHeight1与RootFlangePly之和"},
        // Neighbours 220 apart whose diaphragms reach 120 from each axis: both tables and the layout named.
        {"UPDATE [T梁布置信息表] SET TransverseDist = 220",
         "相邻两梁的横隔板共伸出240，大于[T梁布置信息表]第1孔的TransverseDist（梁间距）220，相互重叠，不能用于绘图。"
         "请将DiaphragmWidth改为不大于110，或将TransverseDist加大至240。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        OpenProjectOf(kTBeamProject);
        Execute(c.change);
        const std::size_t before = MessageBoxes().size();
        CTBeamDrawer drawer;
        drawer.SetDrawingKind(kGeneralDrawing);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        EXPECT_FALSE(drawer.ReadGeneralDrawingRows(project()));
        const std::vector<std::string> all = MessageBoxes();
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_NE(all.back().find(c.said), std::string::npos) << all.back();
    }
    // The advice applied as written draws.
    for (const char* change : {"UPDATE [T梁布置信息表] SET TransverseDist = 220; UPDATE [中梁尺寸信息表] SET DiaphragmWidth = 110; "
                               "UPDATE [边梁尺寸信息表] SET DiaphragmWidth = 110",
                               "UPDATE [中梁尺寸信息表] SET TopWidth = 100"}) {
        SCOPED_TRACE(change);
        OpenProjectOf(kTBeamProject);
        Execute(change);
        CTBeamDrawer drawer;
        drawer.SetDrawingKind(kGeneralDrawing);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        EXPECT_TRUE(drawer.ReadGeneralDrawingRows(project()));
    }
}

TEST_F(TBeamDrawerTest, AMissingLayoutRowIsTold) {
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kGeneralDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(4);
    drawer.DrawPlan(project(), AcGePoint3d());
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"数据库中没有T梁布置信息"});
}

// The middle beam's plan settles how skew diaphragms run; the edge beam's plan follows without
// asking again.
TEST_F(TBeamDrawerTest, ThePlanAsksOnceAndTheEdgeBeamFollows) {
    Execute("UPDATE [中梁尺寸信息表] SET TBeamPitch = 70");
    Execute("UPDATE [边梁尺寸信息表] SET TBeamPitch = 70");
    Answers("@msgbox YES\n");
    CTBeamDrawer drawer;
    drawer.SetDrawingKind(kGeneralDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    drawer.DrawPlan(project(), AcGePoint3d());
    int asked = 0;
    for (const auto& box : win::messageBoxLog())
        if (box.caption == "确定横隔板设置方式") ++asked;
    EXPECT_EQ(asked, 1);
    // Orthogonal diaphragms: the edge beam's chain runs horizontally above it.
    int horizontal = 0;
    for (const DrawnDimension& d : GroupDimensions("TBeam_1_H_Outside"))
        if (d.oblique == 0 && d.first.y > 0 && d.line.y > d.first.y) ++horizontal;
    EXPECT_EQ(horizontal, 2);
}

// The demo's T-beam spans as the layout drawing reaches them, by the layout's exact structure text:
// the beam bodies of spans 1 and 2 in the elevation between their pier axes, and the deck section
// of span 1 at mid-span across the whole 12 m deck; written for the independent checks and a look.
class DemoTBeamTest : public TBeamTest {};

TEST_F(DemoTBeamTest, TheDemosTBeamsSitOnTheirPiersAndSpanTheDeck) {
    CDaoDatabase* demo = OpenDemoProjectAtOrigin();
    ASSERT_TRUE(demo);

    for (int span = 1; span <= 2; ++span) {
        SpanRow row;
        ASSERT_TRUE(ReadFirstRow(demo, row, SpanRowOf(span)));
        std::unique_ptr<CSuperstructureDrawer> drawer = CreateLayoutSuperstructureDrawer(row.StructureType);
        ASSERT_NE(dynamic_cast<CTBeamDrawer*>(drawer.get()), nullptr);
        drawer->SetDrawingKind(kLayoutDrawing);
        drawer->SetProject(g_ProjectDatabase);
        drawer->SetDrawingParameters(g_DrawingParameters);
        drawer->SetSpanNumber(span);
        AcGePoint3d unused;
        drawer->DrawElevation(demo, 0, &unused);
    }
    // The beams end 2 cm inside the axes of the abutment (K12+400), pier 1 (K12+420) and pier 2;
    // each group holds its beam's body alone (the pedestal under span 2's end is a part of its own).
    const auto first = GroupPolylines("TBeam_1_V"), second = GroupPolylines("TBeam_2_V");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].points[0].x, 2, 1e-6);
    EXPECT_NEAR(first[0].points[3].x, 1998, 1e-6);
    EXPECT_NEAR(second[0].points[0].x, 2002, 1e-6);
    EXPECT_NEAR(second[0].points[3].x, 3998, 1e-6);

    CTBeamDrawer section;
    section.SetDrawingKind(kLayoutDrawing);
    section.SetProject(g_ProjectDatabase);
    section.SetDrawingParameters(g_DrawingParameters);
    section.SetSpanNumber(1);
    section.SetGirderSectionBasePoint(AcGePoint3d(1000, -2500, 0));
    section.DrawCrossSection(demo, 0, 1.0, 0, 0, 3, AcGePoint3d());
    double left = 1e9, right = -1e9;
    for (const DrawnPolyline& p : GroupPolylines("TBeam_1_0_S_3_Z"))
        for (const AcGePoint3d& q : p.points) {
            left = std::min(left, q.x);
            right = std::max(right, q.x);
        }
    EXPECT_NEAR(left, 1000 - 600, 1e-9) << "the left edge beam's outer flange at the deck edge";
    EXPECT_NEAR(right, 1000 + 600, 1e-9);
    ExpectPoint(section.DeckCentrePoint, 1000, -2500 + 2 * 4.8 + 150);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(drawing().saveAs(DemoOutput() + "/demo-tbeams.dxf"), Acad::eOk);
}

}  // namespace
