// The rebar schedule: numeric order of the bar numbers, the cells of a bar, one table in the group
// "STEEL_TABLE" however often it is drawn, the refresh in place under its own title, and an empty
// store that draws nothing and cancels.
#include "rebar/schedule.h"

#include <gtest/gtest.h>

#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

using RebarSchedule = RebarDrawingTest;

// Checks the schedule on two levels. Sorting and the cells of a row are tested on plain bars,
// without a drawing. The other tests fill the store, draw, and read the result back from what is
// kept of the table: the cell list, the extent and title, the group's entities, and the corner
// record. RefreshRebarSchedule depends on an earlier draw, since it redraws only where both the
// corner record and the group exist.
std::vector<std::string> Numbers(const std::vector<RebarBar>& bars) {
    std::vector<std::string> numbers;
    for (const RebarBar& bar : bars) numbers.push_back(bar.number);
    return numbers;
}

TEST(RebarScheduleRows, BarsInTheNumericOrderOfTheirNumbers) {
    auto bar = [](const char* number) {
        RebarBar b;
        b.number = number;
        return b;
    };
    struct Case {
        const char* name;
        std::vector<RebarBar> bars;
        std::vector<std::string> sorted;
    };
    // Only leading digits count: N1 and N2 read as 0, so they come before 2a and 2 and, being
    // equal, stay in the order given, as do 2a and 2. The sort therefore has to be stable.
    const Case cases[] = {
        {"digits by value, a number without digits counts 0", {bar("10"), bar("2"), bar("2a"), bar("1"), bar("A")},
         {"A", "1", "2", "2a", "10"}},
        {"equal values keep their order", {bar("2a"), bar("2"), bar("N1"), bar("N2")}, {"N1", "N2", "2a", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Numbers(SortedByBarNumber(c.bars)), c.sorted);
    }
}

TEST(RebarScheduleRows, CellsOfABar) {
    struct Case {
        const char* name;
        int diameter, grade;
        RebarKind kind;
        double length;
        long count;
        RebarScheduleRow row;
        double shortest = 0, longest = 0;  // of the bars it stands for (0: one length)
    };
    // The cells are number, mark, length in cm, count, total in m, kg per m and weight in kg. The
    // first case gives 250 × 4 / 100 = 10.00 m, and 10.00 × 0.888 = 8.88, printed 8.9.
    const Case cases[] = {
        {"12 mm ribbed, 4 of 250 cm", 12, 2, RebarKind::Ribbed, 250, 4, {"7", "&12", "250.0", "4", "10.00", "0.888", "8.9"}},
        {"grade 1 takes the caret", 12, 1, RebarKind::Plain, 250, 4, {"7", "^12", "250.0", "4", "10.00", "0.888", "8.9"}},
        {"grade 3 the ampersand", 12, 3, RebarKind::Ribbed, 100, 1, {"7", "&12", "100.0", "1", "1.00", "0.888", "0.9"}},
        {"a diameter not in the table weighs as the 6 mm plain bar", 11, 2, RebarKind::Ribbed, 1000, 2,
         {"7", "&11", "1000.0", "2", "20.00", "0.222", "4.4"}},
        // The stirrups under a sloping face: a mean of 250.04 over 1000 bars is 2500.4 m of steel,
        // not 1000 × 250.0.
        {"bars of several lengths print their mean and add up their own", 12, 2, RebarKind::Ribbed, 250.04, 1000,
         {"7", "&12", "平均250.0", "1000", "2500.40", "0.888", "2220.4"}, 200, 300},
        // Records of one bar a hair apart are one length, cut alike: no mean, the printed length's total.
        {"a longest and a shortest that print alike are one length", 12, 2, RebarKind::Ribbed, 250.01, 4,
         {"7", "&12", "250.0", "4", "10.00", "0.888", "8.9"}, 249.98, 250.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebarBar bar;
        bar.number = "7";
        bar.diameter = c.diameter;
        bar.grade = c.grade;
        bar.kind = c.kind;
        // The order is the length, the longest, the shortest; a case that leaves the last two at 0
        // gets three equal lengths.
        bar.lengths = {c.length, c.longest ? c.longest : c.length, c.shortest ? c.shortest : c.length};
        bar.count = c.count;
        EXPECT_EQ(RebarScheduleRowOf(bar), c.row);
    }
}

TEST_F(RebarSchedule, OneBarMakesTwoRowsOfSevenWithTheTitle) {
    Store({Bar("1", 12, 2, 250, 4)});
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(100, 200, 0), "钢筋明细表");
    CStringArray cells;
    ASSERT_TRUE(ReadStringList("STEEL_TABLE", &cells));
    // Seven headings and then seven values, row by row: index 6 is the last heading and index 13
    // the bar's weight.
    ASSERT_EQ(cells.GetSize(), 14);
    EXPECT_STREQ(cells.GetAt(0), "编号");
    EXPECT_STREQ(cells.GetAt(6), "总重(Kg)");
    EXPECT_STREQ(cells.GetAt(13), "8.9");
    AcGePoint3d c1, c2;
    int rows = 0, columns = 0;
    CString title;
    ASSERT_TRUE(ReadTableExtent("STEEL_TABLE", &c1, &c2, &rows, &columns, &title));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 7);
    EXPECT_STREQ(title, "钢筋明细表");
    EXPECT_EQ(c1, AcGePoint3d(100, 200, 0));
    // The corner kept for a refresh: seven columns of six units at the notes height.
    AcGePoint3d kept, estimate;
    int count = 0;
    ASSERT_TRUE(ReadRebarTableCorner(&kept, &estimate, &count));
    EXPECT_EQ(kept, AcGePoint3d(100, 200, 0));
    // Counts bars, while the extent's rows include the heading row.
    EXPECT_EQ(count, 1);
    EXPECT_GT(estimate.x, kept.x);
    EXPECT_LT(estimate.y, kept.y);
}

TEST_F(RebarSchedule, RedrawingKeepsOneTable) {
    Store({Bar("1", 12, 2, 250, 4), Bar("2", 10, 1, 120, 8)});
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    const size_t drawn = GroupEntityIds("STEEL_TABLE").length();
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    int tables = 0;
    for (const std::string& name : GroupNames()) tables += name == "STEEL_TABLE";
    EXPECT_EQ(tables, 1);
    EXPECT_EQ(GroupEntityIds("STEEL_TABLE").length(), drawn);
    // Model space holds nothing beyond the group, so the first table's entities were erased and
    // not merely taken out of the group.
    EXPECT_EQ(ModelSpace().size(), drawn);
}

TEST_F(RebarSchedule, RefreshRedrawsInPlaceUnderItsOwnTitle) {
    Store({Bar("1", 12, 2, 250, 4)});
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(30, 40, 0), "3号承台钢筋明细表");
    Store({Bar("1", 12, 2, 250, 4), Bar("2", 16, 2, 300, 6)});
    // Cleared so that the message found below can only come from the refresh.
    ClearTranscript();
    RefreshRebarSchedule(g_DrawingParameters);
    EXPECT_TRUE(Printed("钢筋数量表已经更新!"));
    AcGePoint3d c1, c2;
    int rows = 0, columns = 0;
    CString title;
    ASSERT_TRUE(ReadTableExtent("STEEL_TABLE", &c1, &c2, &rows, &columns, &title));
    // The refresh does not keep the title given to the draw; it writes its fixed one at the kept
    // corner.
    EXPECT_STREQ(title, "钢筋明细表");
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(c1, AcGePoint3d(30, 40, 0));
}

TEST_F(RebarSchedule, RefreshBringsNoErasedScheduleBack) {
    Store({Bar("1", 12, 2, 250, 4)});
    RefreshRebarSchedule(g_DrawingParameters);  // never drawn: no record
    EXPECT_FALSE(GroupExists("STEEL_TABLE"));
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    // Erasing the group leaves the corner record, so the refresh has to look for the group as
    // well.
    EraseNamedGroup("STEEL_TABLE");
    ClearTranscript();
    RefreshRebarSchedule(g_DrawingParameters);  // record kept, group gone
    EXPECT_FALSE(GroupExists("STEEL_TABLE"));
    EXPECT_FALSE(Printed("钢筋数量表已经更新!"));
}

TEST_F(RebarSchedule, EmptyStoreDrawsNothingAndCancels) {
    Store({Bar("1", 12, 2, 250, 4)});
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    const size_t drawn = GroupEntityIds("STEEL_TABLE").length();
    // The only bar goes, while its drawn table and corner record stay.
    RemoveRebarBar("1");
    TypedAhead();
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(500, 0, 0), "钢筋明细表");
    EXPECT_TRUE(Printed("数据库中没有钢筋大样记录！"));
    // Character 3 is Ctrl+C, typed ahead to cancel the command.
    EXPECT_EQ(TypedAhead(), std::vector<std::string>{"\x03"});
    EXPECT_EQ(GroupEntityIds("STEEL_TABLE").length(), drawn);
    AcGePoint3d kept, estimate;
    int count = 0;
    ReadRebarTableCorner(&kept, &estimate, &count);
    // The refused draw at x = 500 must not move the corner that a later refresh uses.
    EXPECT_EQ(kept, AcGePoint3d(0, 0, 0));
}

}  // namespace
