// Every column and rib under a sloped cap at its own height, the same figure on every sheet that
// shows it, whichever was drawn first: the one reckoning of the heights (substructure/body_heights.h),
// the pier or abutment elevation's dimensions, the dimension table of several piers, and the column
// and rib rebar sheets' schedules. The pier drawing writes its column height back into the body's
// table; the other sheets never read it. And a rebar row whose height is not its member's is said,
// the sheet drawn at the member's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "subrebar/circular_column_rebar.h"
#include "subrebar/rib_abutment_rebar.h"
#include "substructure/body_heights.h"
#include "substructure/member_rows.h"
#include "substructure/pier_size_table.h"
#include "substructure/pier_views.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class SheetHeightsTest : public SubstructureTest {
protected:
    // The texts of the schedule the last sheet drew.
    std::vector<std::string> Schedule() { return BlockTexts("STEEL_TABLE"); }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The dimension texts of the pier's general elevation, drawn now (it writes its column height
    // back, as the pier drawing does).
    std::vector<std::string> ElevationDimensions(int pier) {
        AcGePoint3d base(0, 0, 0);
        DrawPierElevationView(g_ProjectDatabase, pier, g_DrawingParameters, 1, &base);
        std::vector<std::string> texts;
        for (const Seen& s : OfKind(Drawn(), "dimension")) texts.push_back(s.text);
        return texts;
    }
    double StoredColumnHeight(int pier) {
        const auto row = ReadMemberRow<CircularColumnBodyRow>(g_ProjectDatabase, pier);
        return row ? row->H : -1;
    }
};

// Pier 1's cap on a 4 % crossfall: its two columns 600 apart stand 957.377 and 981.377 high (the
// demo's 969.377 at the cap's centre, 12 less and more). The pier's elevation dimensions both, the
// dimension table of piers 1 and 2 gives the left one, the column sheet schedules one block each,
// named by its column;
// the same whether the column sheet or the pier drawing (which writes 957.377 into the body's H)
// comes first.
TEST_F(SheetHeightsTest, TheColumnsOfASlopedCapAreTheirOwnHeightsOnEverySheetInEitherOrder) {
    for (const bool pierDrawingFirst : {false, true}) {
        SCOPED_TRACE(pierDrawingFirst ? "the pier drawing first" : "the column sheet first");
        OpenDemo("UPDATE [下构布置信息表] SET [PierAbutGradient] = 4 WHERE [PierAbutNum] = 1;\n");
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
        const std::optional<BodyHeights> heights = ComputeBodyHeights(g_ProjectDatabase, 1);
        ASSERT_TRUE(heights);
        ASSERT_EQ(heights->members.size(), 2u);
        EXPECT_NEAR(heights->members[0], 957.377, 1e-6);
        EXPECT_NEAR(heights->members[1], 981.377, 1e-6);
        EXPECT_DOUBLE_EQ(StoredColumnHeight(1), 969.377) << "worked out, nothing written";

        auto columnSheet = [&] {
            Answers("@dialog 1098:select=\"1号墩台\" OK\n");
            CircleBody();
            const std::vector<std::string> schedule = Schedule();
            EXPECT_TRUE(Has(schedule, "H=957.4")) << ::testing::PrintToString(schedule);
            EXPECT_TRUE(Has(schedule, "H=981.4"));
            EXPECT_FALSE(Has(schedule, "H=969.4"));
            // Each block names the column it stands for, as the note does (two blocks "1" read as one).
            EXPECT_TRUE(Has(schedule, "1左柱"));
            EXPECT_TRUE(Has(schedule, "1右柱"));
            EXPECT_TRUE(Printed("1号墩台：帽梁横坡4%，各柱高不同，按布置计算为左柱957.377，右柱981.377；"
                                "圆形截面柱式墩身钢筋布置信息表的BodyHeight（立柱高）为969.377。本图各柱按其高绘制并分列钢筋明细表，"
                                "钢筋大样按左柱绘制。"))
                << Transcript();
        };
        auto pierDrawing = [&] {
            const std::vector<std::string> dimensions = ElevationDimensions(1);
            EXPECT_TRUE(Has(dimensions, "957.4")) << ::testing::PrintToString(dimensions);
            EXPECT_TRUE(Has(dimensions, "981.4"));
            EXPECT_NEAR(StoredColumnHeight(1), 957.377, 1e-6) << "the left column's, written back";
            PierSizeTable table(g_ProjectDatabase, {1, 2});
            ASSERT_TRUE(table.Valid);
            table.DrawPierSizeTable(g_DrawingParameters);
            EXPECT_TRUE(Has(Texts(Drawn("PA_SizeTable")), "957.4")) << ::testing::PrintToString(Texts(Drawn("PA_SizeTable")));
        };
        if (pierDrawingFirst) {
            pierDrawing();
            columnSheet();
        } else {
            columnSheet();
            pierDrawing();
        }
    }
}

// A level pier whose rebar row gives another height than its columns have (pier 2's BodyHeight
// 1344.377 over columns 1144.378 high), or whose body's H another command has rewritten: the sheet
// draws the columns' own, says the row's beside it, and reads nothing from the body's H.
TEST_F(SheetHeightsTest, AColumnRowOfAnotherHeightIsSaidAndTheColumnsDrawnAtTheirOwn) {
    OpenDemo("UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [BodyHeight] = 1344.377 WHERE [PierNo] = 2;\n"
             "UPDATE [圆形截面柱式墩身信息表] SET [H] = 1000 WHERE [PierAbutmentNum] = 2;\n");
    SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    CircleBody();
    EXPECT_TRUE(Printed("2号墩台：圆形截面柱式墩身钢筋布置信息表的BodyHeight（立柱高）为1344.377，按布置计算立柱高为1144.378，"
                        "本图按后者绘制并计入钢筋明细表。"))
        << Transcript();
    const std::vector<std::string> schedule = Schedule();
    EXPECT_TRUE(Has(schedule, "H=1144.4")) << ::testing::PrintToString(schedule);
    EXPECT_FALSE(Has(schedule, "H=1344.4"));
    EXPECT_FALSE(Has(schedule, "H=1000.0"));
    // Piers 1 and 4, whose rows agree with their columns, say nothing of their heights.
    EXPECT_FALSE(Printed("1号墩台：圆形截面柱式墩身钢筋布置信息表的BodyHeight"));
}

// Abutment 0's cap on a -3 % crossfall: its two ribs 600 apart stand 553.4 and 535.4 high (the rib
// row's 544.4 at the centre, 9 more and less). The abutment's elevation dimensions both, the rib
// sheet schedules each at its own and says the rows' 544.4, in either order.
TEST_F(SheetHeightsTest, TheRibsOfASlopedCapAreTheirOwnHeightsOnEverySheetInEitherOrder) {
    for (const bool abutmentDrawingFirst : {false, true}) {
        SCOPED_TRACE(abutmentDrawingFirst ? "the abutment drawing first" : "the rib sheet first");
        // Rows of stirrups that fit the shorter rib.
        OpenDemo("UPDATE [下构布置信息表] SET [PierAbutGradient] = -3 WHERE [PierAbutNum] = 0;\n"
                 "UPDATE [肋板式台身钢筋布置信息表] SET [箍筋间隔数n2] = 35 WHERE [墩台号] = 0;\n");
        SetUpDrawing("桥台一般构造图(0号)", "下构一般构造图");
        const std::optional<BodyHeights> heights = ComputeBodyHeights(g_ProjectDatabase, 0);
        ASSERT_TRUE(heights);
        ASSERT_EQ(heights->members.size(), 2u);
        EXPECT_NEAR(heights->members[0], 553.4, 1e-6);
        EXPECT_NEAR(heights->members[1], 535.4, 1e-6);
        auto ribSheet = [&] {
            LeBan();
            const std::vector<std::string> schedule = Schedule();
            EXPECT_TRUE(Has(schedule, "H=553.4")) << ::testing::PrintToString(schedule);
            EXPECT_TRUE(Has(schedule, "H=535.4"));
            EXPECT_FALSE(Has(schedule, "H=544.4"));
            EXPECT_TRUE(Printed("0号桥台：肋板式台身钢筋布置信息表各肋板的高度H为544.4、544.4，按布置计算为左起第1块肋板553.4，"
                                "左起第2块肋板535.4（帽梁横坡-3%），本图按后者绘制并计入钢筋明细表。"))
                << Transcript();
        };
        auto abutmentDrawing = [&] {
            const std::vector<std::string> dimensions = ElevationDimensions(0);
            EXPECT_TRUE(Has(dimensions, "553.4")) << ::testing::PrintToString(dimensions);
            EXPECT_TRUE(Has(dimensions, "535.4"));
        };
        if (abutmentDrawingFirst) {
            abutmentDrawing();
            ribSheet();
        } else {
            ribSheet();
            abutmentDrawing();
        }
    }
}

}  // namespace
