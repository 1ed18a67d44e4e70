// The circular-column rebar drawing: the schedule of the classes (two piers of one class in one
// block, another diameter left out), the bars' lengths and counts (a straight main bar without
// flare, the hoops of a 6.5 m column, the spiral without dense zones), the main bars the elevation
// draws, the rings' side, the notes, and CircleBody on the demo project.
#include "subrebar/circular_column_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "draw/sheet_blocks.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebarsheet/rebar_view_marks.h"
#include "platform/text/encoding.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

CircularColumnRebarRecord Column(int pier, int columns, double H) {
    CircularColumnRebarRecord c;
    c.PierNo = static_cast<short>(pier);
    c.ColumnCount = static_cast<short>(columns);
    c.ColumnDiameter = 120;
    c.BodyHeight = H;
    c.MainBarCount = 24;
    c.MainBarDiameter = 25;
    c.TopRingDiameter = 12;
    c.BottomRingDiameter = 12;
    c.StiffenerDiameter = 20;
    c.SpiralDiameter = 10;
    c.TopDenseLength = 100;
    c.BottomDenseLength = 100;
    c.DensePitch = 10;
    c.NormalPitch = 20;
    c.MainBarCover = 6;
    c.TopFlareAngle = 10;
    c.BottomFlareAngle = 10;
    c.MainBarGrade = 2;
    c.TopRingGrade = 1;
    c.BottomRingGrade = 1;
    c.SpiralGrade = 1;
    c.StiffenerGrade = 2;
    return c;
}

RebarMemberChoice<CircularColumnRebarRecord> Choice(const std::vector<CircularColumnRebarRecord>& kept,
                                                    int chosen = 0) {
    RebarMemberChoice<CircularColumnRebarRecord> choice;
    choice.chosen = kept[chosen];
    choice.kept = kept;
    choice.classes = FormRebarClasses(kept);
    return choice;
}

TEST(CircularColumnSchedule, TwoPiersOfOneClassShareABlock) {
    // Piers 3 and 5 differ only in their number and column count; pier 4 is taller.
    const RebarMemberChoice<CircularColumnRebarRecord> choice =
        Choice({Column(3, 2, 979.377), Column(4, 2, 1144.378), Column(5, 3, 979.377)});
    const std::vector<RebarScheduleBlock> blocks = CircularColumnScheduleBlocks(choice);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].members, 5);
    EXPECT_EQ(std::string(ScheduleLines(blocks[0])[2].pier), "3,5");
    EXPECT_EQ(std::string(ScheduleLines(blocks[1])[2].pier), "4");
    std::vector<std::string> numbers, diameters, parameters;
    for (const RebarScheduleLine& l : ScheduleLines(blocks[0])) {
        numbers.push_back(static_cast<LPCTSTR>(l.number));
        diameters.push_back(static_cast<LPCTSTR>(l.diameter));
        parameters.push_back(static_cast<LPCTSTR>(l.parameter));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(diameters, (std::vector<std::string>{"&25", "&20", "^12", "^10", "^12"}));
    EXPECT_EQ(parameters, (std::vector<std::string>{" ", "H=979.4", "L1=100.0", "L2=100.0", " "}));
    EXPECT_NEAR(CircularColumnConcreteVolume(choice),
                5 * ge::kPiShort * 120 * 120 * 979.377 * 2.5e-7 + 2 * ge::kPiShort * 120 * 120 * 1144.378 * 2.5e-7,
                1e-9);
    const std::string notes = CircularColumnNotes(choice);
    EXPECT_NE(notes.find("\n3.本图适用于直径为120cm的第3、4、5号墩台墩柱。"), std::string::npos);
    EXPECT_NE(notes.find("\n4.本图中钢筋大样标注数据为第3号桥墩墩柱数据"), std::string::npos);
    // The column's stiffening hoops go along the column, not a pile.
    EXPECT_NE(notes.find("\n2.N2钢筋为加劲箍筋，沿柱身每2米设1根。"), std::string::npos);
}

TEST(CircularColumnBars, LengthsAndCounts) {
    CircularColumnRebarRecord c = Column(1, 2, 650);
    EXPECT_EQ(ColumnStiffenerCount(c), 4);
    c.TopFlareAngle = c.BottomFlareAngle = 0;
    EXPECT_NEAR(ColumnMainBarLength(c), 650 + 180, 1e-9);
    // Without a flare the rings stand outside the main bars; flared outwards, inside them.
    const double od1 = GetRebarOuterDiameter(25, 1), od = GetRebarOuterDiameter(12, 0);
    EXPECT_NEAR(ColumnTopRingRadius(c), 54 + (od1 + od) / 20, 1e-9);
    EXPECT_NEAR(ColumnBottomRingRadius(c), 54 + (od1 + od) / 20, 1e-9);
    c.TopFlareAngle = c.BottomFlareAngle = 10;
    const double shift = 50 * std::tan(10 * ge::kDegToRad);
    EXPECT_NEAR(ColumnTopRingRadius(c), 54 - (od1 + od) / 20 + shift, 1e-9);
    EXPECT_NEAR(ColumnBottomRingRadius(c), 54 - (od1 + od) / 20 + shift, 1e-9);

    c.TopDenseLength = c.BottomDenseLength = 0;
    const double C = 2 * ge::kPiShort * ColumnSpiralRadius(c);
    EXPECT_NEAR(ColumnSpiralLength(c), 650 * std::sqrt(C * C + 400) / 20 + C, 1e-9);
    // Its detail is the middle run alone: (5.75 D) / 10 points, starting on the left.
    const std::vector<AcGePoint3d> spiral = ColumnSpiralDetailPoints(c);
    ASSERT_EQ(spiral.size(), 69u);
    EXPECT_LT(spiral[0].x, 0);
    EXPECT_NEAR(spiral[1].y - spiral[0].y, -10, 1e-9);
}

TEST(CircularColumnBars, AGradeOtherThanOnePrintsTheRibbedSymbol) {
    CircularColumnRebarRecord c = Column(1, 2, 650);
    for (const auto& [grade, text] : {std::pair{1, "^25"}, {2, "&25"}, {3, "&25"}}) {
        c.MainBarGrade = static_cast<short>(grade);
        EXPECT_EQ(std::string(ScheduleLines(CircularColumnScheduleBlocks(Choice({c}))[0])[0].diameter), text) << grade;
    }
}

class CircleBodyTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo(
            // A pier of another diameter, which the drawing of the 120 cm columns leaves out.
            "INSERT INTO [圆形截面柱式墩身钢筋布置信息表] VALUES (7, 2, 150.0, 800.0, 15, 25.0, 12.0, 12.0, 20.0, "
            "10.0, 100.0, 100.0, 10.0, 20.0, 6.0, 10.0, 10.0, 2, 1, 1, 1, 2);\n");
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
};

TEST_F(CircleBodyTest, MoreMainBarsThanGoRoundTheColumnAreRefused) {
    // 120 cm round: 150 bars of 25 mm stand side by side, 32767 do not.
    OpenDemo("UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=32767 WHERE [PierNo]=1;\n");
    const std::size_t before = MessageBoxes().size();
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    CircleBody();
    ASSERT_EQ(MessageBoxes().size(), before + 1);
    EXPECT_NE(MessageBoxes().back().find("MainBarCount"), std::string::npos) << MessageBoxes().back();
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(CircleBodyTest, PierOnesColumnsOnTheirSheet) {
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    CircleBody();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> groups = GroupNames();
    for (const char* g : {"LM_1", "DM_1", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT", "STEEL_3_STYLEOBJECT",
                          "STEEL_4_STYLEOBJECT", "STEEL_5_STYLEOBJECT", "STEEL_TABLE", "Table2_1", "Corvane_Note",
                          "Breadth"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 5u);
    EXPECT_EQ(ReadRebarBar("1")->count, 24);
    EXPECT_EQ(ReadRebarBar("2")->count, 1 + 4);  // H 979.377
}

// A column height the layout wrote back (pier 2 raised by 2 m) and a diameter the column's own table
// gives otherwise (pier 1's 150) that the rebar table does not repeat are said when the sheet
// schedules those piers, naming both tables and both values, at the terminal and in the sheet's
// notes after its five; the sheet keeps the rebar table's.
TEST_F(CircleBodyTest, AColumnSizeTheLayoutTableGivesOtherwiseIsSaidOnTheSheet) {
    OpenDemo("UPDATE [圆形截面柱式墩身信息表] SET [H] = 1344.377 WHERE [PierAbutmentNum] = 2;\n"
             "UPDATE [圆形截面柱式墩身信息表] SET [D] = 150 WHERE [PierAbutmentNum] = 1;\n");
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    CircleBody();
    const char* diameter = "1号墩台：圆形截面柱式墩身钢筋布置信息表的ColumnDiameter（立柱直径）为120，圆形截面柱式墩身信息表的D（立柱直径）为150，"
                           "本图按前者绘制。";
    EXPECT_TRUE(Printed(diameter)) << Transcript();
    // The body's H is what the drawings write back, no size of the rebar row's to compare: the
    // columns are drawn at the height worked out for them (sheet_heights_test.cpp).
    EXPECT_FALSE(Printed("圆形截面柱式墩身信息表的H（立柱高）"));
    EXPECT_EQ(ReadRebarBar("2")->count, 1 + 4);  // pier 1's columns 969.377 high
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    // On the sheet each field by its meaning.
    EXPECT_NE(notes.find("6.第1号墩台：圆形截面柱式墩身钢筋布置信息表的立柱直径为120，圆形截面柱式墩身信息表的立柱直径为150，"
                         "本图按前者绘制。"),
              std::string::npos)
        << text::toUtf8(notes);
}

// A pier whose cap falls across it has columns of different heights: the sheet schedules each at
// its own, saying them and the row's one height at the terminal and in its notes; a level pier says
// nothing of it.
TEST_F(CircleBodyTest, TheColumnsOfASlopedCapAreSaidAndScheduledEachAtItsOwnHeight) {
    OpenDemo("UPDATE [下构布置信息表] SET [PierAbutGradient] = -2 WHERE [PierAbutNum] = 2;\n");
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    CircleBody();
    const char* said = "2号墩台：帽梁横坡-2%，各柱高不同，按布置计算为左柱1150.378，右柱1138.378；圆形截面柱式墩身钢筋布置信息表的"
                       "BodyHeight（立柱高）为1144.378。本图各柱按其高绘制并分列钢筋明细表。";
    EXPECT_TRUE(Printed(said)) << Transcript();
    EXPECT_EQ(Transcript().find("1号墩台：帽梁横坡"), std::string::npos);
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    EXPECT_NE(notes.find("第2号墩台：帽梁横坡-2%，各柱高不同，按布置计算为左柱1150.378，右柱1138.378；圆形截面柱式墩身钢筋布置信息表的"
                         "立柱高为1144.378。本图各柱按其高绘制并分列钢筋明细表。"),
              std::string::npos)
        << text::toUtf8(notes);
}

TEST_F(CircleBodyTest, TheElevationDrawsHalfTheMainBarsRoundTheColumn) {
    // Pier 7's 15 bars: i = 0 to 7; 16 bars: i = 0 to 8, each flared at both ends.
    for (const auto& [bars, drawn] : {std::pair{15, 8}, {16, 9}}) {
        SCOPED_TRACE(bars);
        CircularColumnRebarRecord c = Column(7, 2, 800);
        c.MainBarCount = static_cast<short>(bars);
        DrawColumnElevationRebar(AcGePoint3d(0, 0, 0), c, "ELEVATION", g_DrawingParameters);
        int flared = 0;
        for (const Seen& s : OfKind(Drawn("ELEVATION"), "polyline"))
            if (s.points.size() == 3 && s.layer == "钢筋") ++flared;
        EXPECT_EQ(flared, 2 * drawn);
    }
}

}  // namespace
