// The sheet of a substructure rebar drawing: the views tagged by the rebar drawings' name rule, the
// sections lined up under the elevation, arranged and framed; a second run's ordinals and graph ids
// going on from the first's; no elevation, no sheet; the groups an emptied model space leaves go
// with their blocks.
#include "rebarsheet/rebar_drawing_frame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/database.h"
#include "platform/db/object.h"
#include "tests/rebarsheet/member_rebar_fixture.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class SubstructureRebarSheetTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    // A view of the rebar drawing as its drawer leaves it: a rectangle at the origin in its group.
    static void View(const char* group, double w, double h) {
        const AcGePoint3d pts[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
        AddClosedPolyline(pts, 4, group, 0);
    }
    static void DrawViews() {
        View("LM_3", 200, 1000);
        View("DM_3", 150, 150);
        View("CM_3", 150, 150);
        View("STEEL_1_STYLEOBJECT", 100, 800);
        View("Table1_3", 600, 300);
    }
};

TEST_F(SubstructureRebarSheetTest, TheViewsAreTaggedLinedUpArrangedAndFramed) {
    std::map<int, int> ordinals;
    DrawViews();
    ASSERT_EQ(MakeRebarSheet(CommandContext(), SubstructureSheetSteps(), ordinals), RebarSheetEnd::Arranged);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const SheetTag lm = TagOf("LM_3");
    ASSERT_NE(lm.graphId, 0);
    struct Case {
        const char* group;
        int kind, alignedTo, code;
    };
    const Case cases[] = {
        {"LM_3", KindElevation, 0, 0},
        {"DM_3", KindOther, lm.graphId, AlignPointX},
        {"CM_3", KindSection, lm.graphId, AlignPointY},
        {"STEEL_1_STYLEOBJECT", KindRebarDetail, 0, 0},
        {"Table1_3", KindTable, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const SheetTag tag = TagOf(c.group);
        EXPECT_EQ(tag.kind, c.kind);
        EXPECT_EQ(tag.ordinal, 1);
        EXPECT_EQ(tag.alignedTo, c.alignedTo);
        EXPECT_EQ(tag.code, c.code);
    }
    EXPECT_TRUE(Framed());

    // The next run of the command, on an emptied drawing: the same views, later ordinals and ids.
    ASSERT_TRUE(EmptyModelSpaceForSheet());
    EXPECT_TRUE(GroupNames().empty()) << testing::PrintToString(GroupNames());
    DrawViews();
    ASSERT_EQ(MakeRebarSheet(CommandContext(), SubstructureSheetSteps(), ordinals), RebarSheetEnd::Arranged);
    const SheetTag again = TagOf("LM_3");
    EXPECT_EQ(again.ordinal, 2);
    EXPECT_GT(again.graphId, lm.graphId);
    EXPECT_EQ(TagOf("DM_3").alignedTo, again.graphId);
    EXPECT_TRUE(Framed());
}

TEST_F(SubstructureRebarSheetTest, WithoutAnElevationThereIsNoSheet) {
    std::map<int, int> ordinals;
    View("DM_3", 150, 150);
    EXPECT_EQ(MakeRebarSheet(CommandContext(), SubstructureSheetSteps(), ordinals), RebarSheetEnd::NoReference);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_FALSE(Framed());
}

}  // namespace
