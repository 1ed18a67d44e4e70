// The girder's row of the box-girder rebar table: found by its exact key, read by name, and the top
// slab's combined bars checked against the girder lengths.
#include <gtest/gtest.h>

#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

class RebarTableTest : public BoxRebarTest {};

constexpr const char* kNoRow = "数据库中没有所需箱梁的普通钢筋信息";
constexpr const char* kBadCombination = "顶板组合主筋数据不合理!";

struct ComboCase {
    const char* name;
    std::vector<double> boxLengths;  // the spans' girders; one span: simply supported
    const char* combination;         // count 1
    const char* message;             // null: accepted
};

TEST_F(RebarTableTest, TopCombinedBarsMustFitTheGirders) {
    const ComboCase cases[] = {
        // End girders 3000 and 2980: a <= 2980 - groove 8 - cover 4; b is not tested for two spans.
        {"two spans, a 2968", {3000, 2980}, "2968,99999", nullptr},
        {"two spans, a 2969", {3000, 2980}, "2969,0", kBadCombination},
        // A 3500 cm middle girder takes b up to its half.
        {"three spans, b 1750", {3000, 3500, 3000}, "100,1750", nullptr},
        {"three spans, b 1751", {3000, 3500, 3000}, "100,1751", kBadCombination},
        // A single simply supported span has no combined bars, whatever the row says.
        {"one simply supported span", {3000}, "99999,99999", nullptr},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        const int n = static_cast<int>(c.boxLengths.size());
        g.boxLengths = c.boxLengths;
        g.spanLengths.assign(c.boxLengths.size(), 35);
        if (n == 1) g.structureType = "简支等截面箱梁桥";
        if (n == 2) g.positions = {"左边跨", "右边跨"};
        const std::string key = "(1," + std::to_string(n) + ")箱梁";
        OpenGirder(g, TestRebarRow(key, 1, c.combination));
        CBoxGirderRebarDrawer drawer(project(), 1, n, 1);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), c.message ? 0 : 1);
        EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (n == 1) {
            EXPECT_EQ(drawer.RebarTable.TopUpperLongComboCount, 0);
            EXPECT_EQ(drawer.RebarTable.BottomLowerLongComboCount, 0);
        }
    }
}

TEST_F(RebarTableTest, RowIsReadByNameUnderItsExactKey) {
    OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁 ", 0, "") + TestRebarRow("(1,3)箱梁", 2, "750,750/600,600", 15, 4.5));
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 1);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ASSERT_EQ(drawer.ReadBoxRebarTable(), 1);
    const BoxRebarTable& t = drawer.RebarTable;
    EXPECT_EQ(t.GirderKey, "(1,3)箱梁");
    EXPECT_EQ(t.ConcreteGrade, 50);
    EXPECT_EQ(t.TopUpperLongComboCount, 2);
    EXPECT_EQ(t.TopUpperLongComboInfo, "750,750/600,600");
    EXPECT_EQ(t.GrooveWidth, 15);
    EXPECT_EQ(t.GrooveDepth, 6);
    EXPECT_EQ(t.TopUpperCover, 4.5);
    EXPECT_EQ(t.BottomLowerLongComboCount, 2);
}

TEST_F(RebarTableTest, MissingRowOrBadSpacingStopsTheRead) {
    const struct {
        const char* name;
        std::string rows;
        const char* message;
    } cases[] = {
        {"a key with a trailing blank", TestRebarRow("(1,3)箱梁 ", 0, ""), kNoRow},
        {"no row", "", kNoRow},
        {"no table", "DROP TABLE [钢筋混凝土箱梁普通钢筋布置信息表];\n", kNoRow},
        {"a bottom transverse spacing of 0",
         TestRebarRow("(1,3)箱梁", 0, "") + "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板横向钢筋间距] = 0;\n",
         "(1,3)箱梁的底板横向钢筋间距为0,应大于0!"},
        {"a top main spacing left empty",
         TestRebarRow("(1,3)箱梁", 0, "") +
             "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板跨中纵向主筋间距] = NULL;\n",
         "(1,3)箱梁的顶板跨中纵向主筋间距为0,应大于0!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGirder(TestGirder{}, c.rows);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 1);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
}

TEST(RebarCombinations, GroupsAreReadFromTheFrontAndMissingNumbersAreZero) {
    const auto groups = ParseRebarCombinations("750,750/600.5,600/7", 4);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].a, 750);
    EXPECT_EQ(groups[1].a, 600.5);
    EXPECT_EQ(groups[1].b, 600);
    EXPECT_EQ(groups[2].a, 0);  // no ","
    EXPECT_EQ(groups[3].b, 0);  // past the text
}

}  // namespace
