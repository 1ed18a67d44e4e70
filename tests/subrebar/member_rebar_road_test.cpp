// The road of the one-member rebar drawings (rebarsheet/member_rebar_frame.h) on the demo's tie beams:
// a missing table, a cancelled list, a repeated number, a second run and another member in the same
// drawing, bars of another drawing leaving the store, a detail that cannot be placed, a row the
// drawing cannot work with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "subrebar/tie_beam_rebar.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

class MemberRebarRoadTest : public MemberRebarTest {
protected:
    void Draw(const char* label) {
        Answers(std::string("@dialog 1098:select=\"") + label + "\" OK\n");
        DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    }
};

TEST_F(MemberRebarRoadTest, AMissingTableOrACancelledListLeavesModelSpaceEmpty) {
    Answers("@dialog CANCEL\n");
    DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_FALSE(Printed("没有建立桥墩系梁钢筋布置信息。"));

    OpenRows("");
    DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("没有建立桥墩系梁钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(MemberRebarRoadTest, PierOnesTieBeamOnItsSheet) {
    Draw("1号墩台");
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_1", "PM_1", "CM_1", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "STEEL_TABLE", "Table2_1",
                          "Corvane_Note"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_TRUE(Framed());
    const SheetTag lm = TagOf("LM_1");
    struct Case {
        const char* group;
        int kind, alignedTo, code;
    };
    const Case cases[] = {
        {"LM_1", 1, 0, 0}, {"PM_1", 2, lm.graphId, 10}, {"CM_1", 4, lm.graphId, 5}, {"Corvane_Note", 5, 0, 0},
        {"STEEL_2_STYLEOBJECT", 6, 0, 0}, {"STEEL_TABLE", 7, 0, 0}, {"Table2_1", 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const SheetTag tag = TagOf(c.group);
        EXPECT_EQ(tag.kind, c.kind);
        EXPECT_EQ(tag.alignedTo, c.alignedTo);
        EXPECT_EQ(tag.code, c.code);
    }
    // The schedule's bars are the details drawn: N1 2 × (3 + 4), N2 24 stirrups in the one bay.
    ASSERT_EQ(ReadAllRebarBars().size(), 2u);
    EXPECT_EQ(ReadRebarBar("1")->count, 14);
    EXPECT_EQ(ReadRebarBar("2")->count, 24);
    EXPECT_EQ(ReadRebarBar("2")->grade, 1);
}

TEST_F(MemberRebarRoadTest, ASecondRunReplacesTheSheetAndCountsOn) {
    Draw("1号墩台");
    const SheetTag first = TagOf("LM_1");
    Draw("1号墩台");
    const SheetTag second = TagOf("LM_1");
    EXPECT_EQ(first.ordinal, 1);
    EXPECT_EQ(second.ordinal, 2);
    EXPECT_GT(second.graphId, first.graphId);
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
    const std::vector<std::string> names = GroupNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("LM_1")), 1);

    // Another member next: only its own views come back.
    Draw("2号墩台");
    EXPECT_TRUE(Has("LM_2"));
    for (const char* g : {"LM_1", "PM_1", "CM_1", "Table2_1"}) EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(TagOf("LM_2").ordinal, 3);
    EXPECT_TRUE(Framed());
}

TEST_F(MemberRebarRoadTest, BarsOfAnotherDrawingLeaveTheStoreWithTheirDetails) {
    // Bar 7 of an earlier drawing: its detail goes with model space, so its record goes too, and the
    // schedule lists this sheet's two bars.
    WriteRebarBar(7, GradedBar(7, 1, 12, 6, 250));
    Draw("1号墩台");
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
    EXPECT_FALSE(ReadRebarBar("7").has_value());
    EXPECT_EQ(BlockText("STEEL_TABLE").find("\n7\n"), std::string::npos) << BlockText("STEEL_TABLE");
    // A cancelled list leaves the store as it was.
    WriteRebarBar(7, GradedBar(7, 1, 12, 6, 250));
    Answers("@dialog CANCEL\n");
    DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(ReadRebarBar("7").has_value());
}

TEST_F(MemberRebarRoadTest, ARepeatedNumberDrawsItsFirstRow) {
    // A second row of pier 1, with three columns: the list shows both, the first is drawn.
    OpenDemo("INSERT INTO [桥墩系梁钢筋布置信息表] VALUES (1, 3, 600.0, 100.0, 120.0, 120.0, 150.0, 60.0, 20.0, 3, 28.0, 4, "
             "26.0, 2, 1, 20.0, 8.0);\n");
    Draw("1号墩台");
    ASSERT_TRUE(ReadRebarBar("2").has_value());
    EXPECT_EQ(ReadRebarBar("2")->count, 24);
}

TEST_F(MemberRebarRoadTest, ADetailThatCannotBePlacedEndsTheDrawingThere) {
    g_refusedBar = 2;
    Draw("1号墩台");
    for (const char* g : {"LM_1", "PM_1", "CM_1", "STEEL_1_STYLEOBJECT"}) EXPECT_TRUE(Has(g)) << g;
    for (const char* g : {"STEEL_2_STYLEOBJECT", "STEEL_TABLE", "Table2_1", "Corvane_Note", "Breadth"})
        EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 1u);
}

TEST_F(MemberRebarRoadTest, ARowThePlanCannotBeDrawnFromIsRefused) {
    const struct {
        const char* set;
        const char* column;
    } cases[] = {{"[nc]=1", "nc"},       {"[Dp]=100", "Dp"},     {"[a2]=0", "a2"},
                 {"[S]=140", "S"},       {"[S]=6000000", "S"},   {"[kx]=-1", "kx"},
                 {"[kx]=32767", "kx"},   {"[ky]=0", "ky"},       {"[ax]=0", "ax"},
                 {"[ay]=-26", "ay"},     {"[ky]=32767", "ky"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        OpenDemo(std::string("UPDATE [桥墩系梁钢筋布置信息表] SET ") + c.set + " WHERE [N]=2;\n");
        const std::size_t before = MessageBoxes().size();
        Draw("2号墩台");
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find("2号墩台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
        EXPECT_TRUE(ModelSpace().empty());
    }
}

TEST_F(MemberRebarRoadTest, MoreColumnsThanABridgeHasAreSaidAndNothingIsDrawn) {
    OpenDemo("UPDATE [桥墩系梁钢筋布置信息表] SET [nc]=20000 WHERE [N]=2;\n");
    Draw("2号墩台");
    EXPECT_TRUE(Printed("nc（20000）不是一座桥可有的数目（0～100）。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
