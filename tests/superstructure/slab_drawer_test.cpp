// The hollow-slab drawer: where the slabs of a layout deck section stand (the crown rules), its
// group names by side and cut, the span of two slabs and the refused spans, the layout body and the
// general views it lays out, and what a missing slab type or layout row stops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "platform/ge/point.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "superstructure/slab_drawer.h"
#include "tests/superstructure/slab_fixture.h"

namespace {

// Slabs 99 wide at a pitch of 100 on a 2 % crossfall: one pitch steps 2. The crown lies crownRight
// cm right of the row's middle (the deck 600 + crownRight wide left of the route, 600 - crownRight
// right of it).
DeckSlabInput Deck(int slabs, double crownRight, bool crown) {
    DeckSlabInput in;
    in.slabs = slabs;
    in.pitch = 100;
    in.slope = 0.02;
    in.edgeBottom = 99;
    in.middleBottom = 99;
    in.middleHeight = 80;
    in.leftDeckWidth = 600 + crownRight;
    in.rightDeckWidth = 600 - crownRight;
    in.crown = crown;
    return in;
}

TEST(DeckSlabs, TheSlabsStepUpToTheCrownAndDownBeyondIt) {
    struct Case {
        const char* what;
        int slabs;
        double crownRight;
        bool crown;
        std::vector<double> middle;  // heights of slabs 1 ... n - 2 above the base point
        double right;
    };
    const Case cases[] = {
        // The crown over slab 2: the slabs either side of it one step under it.
        {"crown over a slab", 6, -50, true, {2, 4, 2, 0}, -2},
        // The crown between slabs 2 and 3: the two alike, one step down each after.
        {"crown between two slabs", 6, 0, true, {2, 4, 4, 2}, 0},
        // The slab variant: twelve slabs under a crown in the middle, the right half the left's
        // mirror (the right half stood one step lower when the crown was counted from the edge
        // slab's cantilever).
        {"twelve slabs, crown in the middle", 12, 0, true, {2, 4, 6, 8, 10, 10, 8, 6, 4, 2}, 0},
        // A crown a quarter pitch left of the middle: each slab as high as the deck over it.
        {"crown off the middle", 6, -25, true, {2, 4, 3, 1}, -1},
        {"one-way", 6, -50, false, {2, 4, 6, 8}, 10},
        {"n = 2 two-way", 2, 0, true, {}, 0},
        {"n = 2 one-way", 2, 0, false, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeckSlabLayout deck = LayOutDeckSlabs(Deck(c.slabs, c.crownRight, c.crown));
        EXPECT_EQ(deck.leftEdge.y, 0);
        ASSERT_EQ(deck.middle.size(), c.middle.size());
        for (size_t i = 0; i < c.middle.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(deck.middle[i].y, c.middle[i], 1e-9);
        }
        EXPECT_NEAR(deck.rightEdge.y, c.right, 1e-9);
    }
}

// The deck starts n d / 2 left of the base point; every slab after the left edge slab ends i d right
// of it. The deck centre lies on the middle slab of an odd count, and half a pitch right of slab
// n/2 - 1 for an even one, as high as the crown.
TEST(DeckSlabs, TheDeckStartsHalfItsPitchesLeftOfTheBasePoint) {
    DeckSlabInput in = Deck(6, -50, true);
    in.x = 1000;
    in.y = 500;
    in.edgeBottom = 124;  // the edge slab's underside wider than the middle slabs'
    DeckSlabLayout deck = LayOutDeckSlabs(in);
    ExpectPoint(deck.leftEdge, 700, 500);
    ASSERT_EQ(deck.middle.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(deck.middle[i].x + 99, 700 + 124 + (i + 1) * 100, 1e-9);
    ExpectPoint(deck.rightEdge, 700 + 124 - 99 + 500, 500 - 2);
    ASSERT_TRUE(deck.hasCentre);
    ExpectPoint(deck.centre, deck.middle[1].x + (99 + 100) / 2.0, 500 + 4 + 80);

    deck = LayOutDeckSlabs(Deck(5, 0, true));
    ASSERT_TRUE(deck.hasCentre);
    ExpectPoint(deck.centre, deck.middle[1].x + 99 / 2.0, deck.middle[1].y + 80);
    EXPECT_FALSE(LayOutDeckSlabs(Deck(2, 0, true)).hasCentre);
}

class SlabDrawerTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        OpenProjectOf(kSlabProject);
    }
    std::unique_ptr<CHollowSlabDrawer> LayoutSection(int span, int position, int side, int cut, int crossfallMode = 0) {
        auto drawer = std::make_unique<CHollowSlabDrawer>();
        drawer->SetDrawingKind(kLayoutDrawing);
        drawer->SetProject(g_ProjectDatabase);
        drawer->SetDrawingParameters(g_DrawingParameters);
        drawer->SetSpanNumber(span);
        drawer->SetGirderSectionBasePoint(AcGePoint3d(1000, 500, 0));
        drawer->DrawCrossSection(project(), position, 1.0, side, crossfallMode, cut, AcGePoint3d());
        return drawer;
    }
    std::unique_ptr<CHollowSlabDrawer> General(int span) {
        auto drawer = std::make_unique<CHollowSlabDrawer>();
        drawer->SetDrawingKind(kGeneralDrawing);
        drawer->SetProject(g_ProjectDatabase);
        drawer->SetDrawingParameters(g_DrawingParameters);
        drawer->SetSpanNumber(span);
        return drawer;
    }
    // The outlines of a deck section: closed polylines of ten (middle) or nine (edge) points.
    std::vector<DrawnPolyline> Outlines(const char* group) const {
        std::vector<DrawnPolyline> found;
        for (const DrawnPolyline& p : GroupPolylines(group))
            if (p.closed) found.push_back(p);
        return found;
    }
    void Execute(const char* sql) { project()->execUtf8(text::toUtf8(sql)); }
};

// Six slabs under a crown in the deck's middle (as wide left of the route as right of it): the
// slabs stand 0, 2, 4, 4, 2, 0 above the base point, the two middle ones alike.
TEST_F(SlabDrawerTest, TheLayoutSectionLaysEverySlabOfTheSpan) {
    std::unique_ptr<CHollowSlabDrawer> drawer = LayoutSection(1, 0, 0, 3);
    const std::vector<DrawnPolyline> outlines = Outlines("Slab_1_0_S_3_Z");
    ASSERT_EQ(outlines.size(), 6u);
    const double heights[] = {0, 2, 4, 4, 2, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outlines[i].points.size(), i == 0 || i == 5 ? 9u : 10u);
        EXPECT_NEAR(outlines[i].points[0].y, 500 + heights[i], 1e-9);
        EXPECT_NEAR(outlines[i].points[0].x, 700 + i * 100, 1e-9);
    }
    // The left edge slab's cantilever reaches left, the right one's right.
    EXPECT_NEAR(outlines[0].points[6].x, 700 - 25, 1e-9);
    EXPECT_NEAR(outlines[5].points[3].x, 1200 + 99 + 25, 1e-9);
    ExpectPoint(drawer->DeckCentrePoint, 900 + 99.5, 500 + 4 + 80 + 1);
    EXPECT_EQ(drawer->LeftCrossfall, 0.02);
    EXPECT_EQ(drawer->RightCrossfall, 0.02);
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "Slab_1_0_S_3_Z");
    EXPECT_EQ(rows[0].x, 1000);
    EXPECT_EQ(rows[0].y, 500);

    // One-way crossfall, asked for or by a deck of two halves: every slab steps up.
    for (bool halves : {false, true}) {
        SCOPED_TRACE(halves ? "two halves" : "one-way");
        if (halves) Execute("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)'");
        LayoutSection(1, 0, 0, 3, halves ? 0 : 1);
        const std::vector<DrawnPolyline> steps = Outlines("Slab_1_0_S_3_Z");
        ASSERT_EQ(steps.size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(steps[i].points[0].y, 500 + 2 * i, 1e-9);
    }
}

TEST_F(SlabDrawerTest, GroupNamesTellTheSideAndTheCut) {
    const struct {
        int span, position, side, cut;
        const char* group;
    } cases[] = {
        {1, 0, -1, 3, "Slab_1_0_S_3_L"},
        {1, 0, 0, 3, "Slab_1_0_S_3_Z"},
        {1, 1, 1, 3, "Slab_1_1_S_3_R"},
        // The cut at the pier where span 2 begins.
        {2, 0, 0, 1, "Slab_2_-1_S_1_Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        LayoutSection(c.span, c.position, c.side, c.cut);
        EXPECT_EQ(Outlines(c.group).size(), 6u);
    }
    for (int side : {-1, 0, 1}) {
        CHollowSlabDrawer drawer;
        drawer.SetDrawingKind(kLayoutDrawing);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        AcGePoint3d placed;
        drawer.DrawElevation(project(), side, &placed);
    }
    for (const char* group : {"Slab_1_V_L", "Slab_1_V", "Slab_1_V_R"}) EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
}

TEST_F(SlabDrawerTest, TwoSlabsHaveNoMiddleSlabAndOneSlabOrNoPitchIsRefused) {
    Execute("UPDATE [空心板布置信息表] SET SlabsEverySpan = 2 WHERE SlabInWhichSpan = 1");
    std::unique_ptr<CHollowSlabDrawer> drawer = LayoutSection(1, 0, 0, 3);
    const std::vector<DrawnPolyline> outlines = Outlines("Slab_1_0_S_3_Z");
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].points[0].y, 500);
    EXPECT_NEAR(outlines[1].points[0].y, 500, 1e-9);
    EXPECT_NEAR(outlines[1].points[0].x, 900 + 100, 1e-9);
    ExpectPoint(drawer->DeckCentrePoint, 1000, 500);

    const struct {
        const char* update;
        const char* message;
    } refusals[] = {
        {"UPDATE [空心板布置信息表] SET SlabsEverySpan = 1 WHERE SlabInWhichSpan = 2",
         "空心板布置信息表中第2跨的空心板少于两块（SlabsEverySpan为1），无法绘制横断面。请修改SlabsEverySpan。"},
        {"UPDATE [空心板布置信息表] SET SlabsEverySpan = 6, TransverseDist = 0 WHERE SlabInWhichSpan = 2",
         "空心板布置信息表中第2跨的板距（TransverseDist）须大于0，无法绘制横断面。请修改TransverseDist。"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        Execute(r.update);
        LayoutSection(2, 0, 0, 3);
        EXPECT_TRUE(IsNamedGroupEmpty("Slab_2_0_S_3_Z"));
        EXPECT_EQ(MessageBoxes().back(), r.message);
    }
}

TEST_F(SlabDrawerTest, TheLayoutBodyHangsFromTheDesignLine) {
    CHollowSlabDrawer drawer;
    drawer.SetDrawingKind(kLayoutDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed;
    drawer.DrawElevation(project(), 0, &placed);
    const std::vector<DrawnPolyline> body = GroupPolylines("Slab_1_V");
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(body[0].points.size(), 4u);
    EXPECT_TRUE(body[0].closed);
    // Mid-span at 108 m, the slab 15.96 m long, the profile level at 50 m, 80 deep.
    ExpectPoint(body[0].points[0], 10002, 5000, 1e-6);
    ExpectPoint(body[0].points[1], 10002, 4920, 1e-6);
    ExpectPoint(body[0].points[2], 11598, 4920, 1e-6);
    ExpectPoint(body[0].points[3], 11598, 5000, 1e-6);
    EXPECT_EQ(body[0].width, kOutlineWidth);
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "Slab_1_V");
    EXPECT_NEAR(rows[0].x, 10800, 1e-6);
    EXPECT_NEAR(rows[0].y, 5000, 1e-6);
}

// Without a profile the body cannot be hung: nothing is drawn and no base point is kept.
TEST_F(SlabDrawerTest, ABodyWithoutItsDesignElevationIsNotDrawn) {
    Execute("DELETE FROM [竖曲线资料表]");
    CHollowSlabDrawer drawer;
    drawer.SetDrawingKind(kLayoutDrawing);
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d placed;
    drawer.DrawElevation(project(), 0, &placed);
    EXPECT_TRUE(IsNamedGroupEmpty("Slab_1_V"));
    EXPECT_TRUE(LayoutStateRows(project()).empty());
}

TEST_F(SlabDrawerTest, TheGeneralViewsAreBuiltAtTheOrigin) {
    std::unique_ptr<CHollowSlabDrawer> drawer = General(1);
    AcGePoint3d placed(5, 5, 0);
    drawer->DrawElevation(project(), 0, &placed);
    EXPECT_EQ(placed, AcGePoint3d(0, 0, 0));
    drawer->DrawPlan(project(), placed);
    drawer->DrawCrossSection(project(), 1, 2.0, 0, 0, 0, placed);
    for (const char* group : {"Slab_1_V_Inside", "Slab_1_V_Outside", "Slab_1_H_Inside", "Slab_1_H_Outside",
                              "Slab_1_S_1_Outside", "Slab_1_S_1_Intside"}) {
        SCOPED_TRACE(group);
        ASSERT_FALSE(IsNamedGroupEmpty(group));
        // Every view's first line starts at the origin or within a slab's size of it.
        const DrawnPolyline first = GroupPolylines(group)[0];
        EXPECT_LT(first.points[0].distanceTo(AcGePoint3d(0, 0, 0)), 800);
    }
    // The section twice the size: the edge slab's underside 198 long from the origin.
    const std::vector<DrawnPolyline> edge = GroupPolylines("Slab_1_S_1_Outside");
    DrawnPolyline outline;
    for (const DrawnPolyline& p : edge)
        if (p.closed && p.points.size() == 9) outline = p;
    ASSERT_EQ(outline.points.size(), 9u);
    ExpectPoint(outline.points[0], 0, 0);
    ExpectPoint(outline.points[1], 198, 0);
    EXPECT_EQ(drawer->LeftCrossfall, 0.02);
}

TEST_F(SlabDrawerTest, AMissingTypeOrLayoutStopsTheView) {
    Execute("UPDATE [空心板布置信息表] SET OutsideSlabType = '边板20' WHERE SlabInWhichSpan = 1");
    Execute("UPDATE [空心板布置信息表] SET InsideSlabType = '中板20' WHERE SlabInWhichSpan = 2");
    {
        std::unique_ptr<CHollowSlabDrawer> drawer = General(1);
        AcGePoint3d placed;
        drawer->DrawElevation(project(), 0, &placed);
        drawer->DrawPlan(project(), AcGePoint3d());
        drawer->DrawCrossSection(project(), 0, 1.0, 0, 0, 0, AcGePoint3d());
        EXPECT_TRUE(Groups().empty()) << "a missing edge type draws neither slab";
        EXPECT_EQ(MessageBoxes(), std::vector<std::string>(3, "数据库中没有空心板尺寸信息"));
    }
    // In the layout section a missing middle type leaves the left edge slab drawn.
    LayoutSection(2, 0, 0, 3);
    const std::vector<DrawnPolyline> drawn = Outlines("Slab_2_0_S_3_Z");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].points.size(), 9u);
    LayoutSection(1, 0, 0, 3);
    EXPECT_TRUE(IsNamedGroupEmpty("Slab_1_0_S_3_Z"));

    // A span without its layout row says so and draws nothing.
    std::unique_ptr<CHollowSlabDrawer> drawer = General(4);
    EXPECT_EQ(drawer->LoadSlabLayout(project(), 1.0), 0);
    EXPECT_EQ(MessageBoxes().back(), "数据库中没有空心板布置信息");
}

}  // namespace
