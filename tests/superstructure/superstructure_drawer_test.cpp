// The superstructure drawer: the span geometry it reads, what a drawing kind other than the two
// draws, the section setter, and the two rules that choose a span's drawer.
#include <gtest/gtest.h>

#include <memory>

#include "project/project_database.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/slab_drawer.h"
#include "superstructure/tbeam_drawer.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

// The readers are the views' own; the tests reach them through this.
struct SpanProbe : CBoxGirderDrawer {
    using CSuperstructureDrawer::LoadSpanGeometry;
    using CSuperstructureDrawer::LoadSpanRecord;
    bool Loaded() const { return SpanGeometryLoaded; }
};

// The base as it is, with views that draw nothing.
struct BaseDrawer : CSuperstructureDrawer {
    void DrawElevation(CDaoDatabase*, int, AcGePoint3d*) override {}
    void DrawPlan(CDaoDatabase*, AcGePoint3d) override {}
    void DrawCrossSection(CDaoDatabase*, int, double, int, int, int, AcGePoint3d) override {}
};

constexpr const char* kSpanOne =
    "INSERT INTO [上构布置明细表] VALUES (1, '简支等截面箱梁桥', 30.0);\n"
    "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 90.0), (1, 120.0);\n";

using DrawerTest = SuperstructureTest;

TEST_F(DrawerTest, SpanOneTakesTheStakeOfPierOne) {
    OpenProjectOf(kSpanOne);
    SpanProbe drawer;
    drawer.LoadSpanGeometry(project(), 1);
    EXPECT_TRUE(drawer.Loaded());
    EXPECT_DOUBLE_EQ(drawer.MidSpanStake, 105.0);
    EXPECT_DOUBLE_EQ(drawer.SpanLength, 30.0);
    EXPECT_EQ(drawer.LoadSpanRecord(project(), 1), 1);
    EXPECT_EQ(drawer.StructureType, "简支等截面箱梁桥");
}

// A failed read stores nothing and says which table failed; the geometry stays at its zeros, and
// the views stop on it.
TEST_F(DrawerTest, FailedSpanReadsStoreNothing) {
    struct Case {
        const char* name;
        const char* rows;
        const char* message;
    };
    const Case cases[] = {
        {"no pier row", "INSERT INTO [上构布置明细表] VALUES (1, '简支等截面箱梁桥', 30.0);\n", "数据库中没有下构布置信息"},
        {"no span row", "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (1, 120.0);\n",
         "数据库中没有上构布置信息"},
        {"no span table", "DROP TABLE [上构布置明细表];\n"
                          "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (1, 120.0);\n",
         "数据库中没有上构布置信息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.rows);
        const size_t before = MessageBoxes().size();
        SpanProbe drawer;
        drawer.LoadSpanGeometry(project(), 1);
        EXPECT_FALSE(drawer.Loaded());
        EXPECT_EQ(drawer.MidSpanStake, 0.0);
        EXPECT_EQ(drawer.SpanLength, 0.0);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back(), c.message);
    }
}

TEST_F(DrawerTest, ASpanWithoutARowHasNoStructureType) {
    OpenProjectOf(kSpanOne);
    SpanProbe drawer;
    drawer.StructureType = "连续等截面箱梁桥";
    EXPECT_EQ(drawer.LoadSpanRecord(project(), 7), 0);
    EXPECT_EQ(drawer.StructureType, "连续等截面箱梁桥");
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "数据库中没有上构布置信息");
}

TEST_F(DrawerTest, ADrawingKindOtherThanTheTwoDrawsNothing) {
    OpenProjectOf(std::string(kSpanOne) +
                "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxHeight], [BoxLength]) "
                "VALUES (1, '单箱单室', 160.0, 2996.0);\n"
                "INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (1000, 50.0, 0);\n");
    for (const char* kind : {"", "桥型布置图", "一般构造"}) {
        SCOPED_TRACE(kind);
        CBoxGirderDrawer drawer;
        drawer.SetDrawingKind(kind);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        AcGePoint3d out;
        drawer.DrawElevation(project(), 0, &out);
        drawer.DrawPlan(project(), AcGePoint3d());
        drawer.DrawCrossSection(project(), 0, 2.0, 0, 0, 0, AcGePoint3d());
        EXPECT_TRUE(ModelSpace().empty());
        EXPECT_TRUE(Groups().empty());
        EXPECT_TRUE(LayoutStateRows(project()).empty());
    }
    // The same span in the layout drawing is drawn.
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("桥型图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(1);
    AcGePoint3d out;
    drawer.DrawElevation(project(), 0, &out);
    EXPECT_EQ(GroupPolylines("SUBox_1_V").size(), 1u);
}

// The base keeps the section point as the deck centre too; the box keeps it as its crown point and
// leaves the deck centre to its section view; a kind keeps the point alone.
TEST_F(DrawerTest, TheSectionSetterSetsThePointsOfItsLevel) {
    const AcGePoint3d p(12.5, -3.0, 0);
    BaseDrawer base;
    base.SetGirderSectionBasePoint(p);
    EXPECT_EQ(base.SectionBasePoint, p);
    EXPECT_EQ(base.DeckCentrePoint, p);

    CBoxGirderDrawer box;
    box.SetGirderSectionBasePoint(p);
    EXPECT_EQ(box.SectionBasePoint, p);
    EXPECT_EQ(box.DeckCrownPoint, p);
    EXPECT_EQ(box.DeckCentrePoint, AcGePoint3d());

    CSimpleUniformBoxDrawer kind(3);
    kind.SetGirderSectionBasePoint(p);
    EXPECT_EQ(kind.SectionBasePoint, p);
    EXPECT_EQ(kind.DeckCrownPoint, AcGePoint3d());
    EXPECT_EQ(kind.SpanNumber, 3);
}

TEST(DrawerChoice, EachCallerKeepsToItsOwnRule) {
    enum Drawer { None, Box, TBeam, Slab };
    struct Case {
        const char* structureType;
        Drawer layout;   // by the layout drawing's exact texts
        Drawer general;  // by the general drawings' words
    };
    const Case cases[] = {
        {"简支等截面箱梁桥", Box, Box},
        {"连续变截面箱梁桥", Box, Box},
        {"装配式简支T梁桥", TBeam, TBeam},
        {"装配式简支空心板桥", Slab, Slab},
        {"简支T梁桥", Box, TBeam},        // not the layout's exact text: a box there
        {"预应力空心板桥", Box, Slab},     // likewise
        {"T梁箱梁组合", Box, TBeam},       // "T梁" comes before "箱梁"
        {"空心板T梁", Box, Slab},          // and "空心板" before "T梁"
        {"拱桥", Box, None},              // the box branch then draws nothing
        {"", Box, None},
    };
    auto kind = [](const CSuperstructureDrawer* drawer) {
        if (dynamic_cast<const CBoxGirderDrawer*>(drawer)) return Box;
        if (dynamic_cast<const CTBeamDrawer*>(drawer)) return TBeam;
        if (dynamic_cast<const CHollowSlabDrawer*>(drawer)) return Slab;
        return None;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structureType);
        std::unique_ptr<CSuperstructureDrawer> layout = CreateLayoutSuperstructureDrawer(c.structureType);
        std::unique_ptr<CSuperstructureDrawer> general = CreateGeneralSuperstructureDrawer(c.structureType);
        EXPECT_EQ(kind(layout.get()), c.layout);
        EXPECT_EQ(layout != nullptr, c.layout != None);
        EXPECT_EQ(kind(general.get()), c.general);
        EXPECT_EQ(general != nullptr, c.general != None);
    }
}

}  // namespace
