// The rebar table's rows: the store shown as rows, the checks before saving, each row's bar (the
// stored bar of its number kept, a varying bar's range moved), and the store, schedule and labels
// rewritten on saving.
#include "rebartools/rebar_table.h"

#include <gtest/gtest.h>

#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "rebar/detail_texts.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Checks the rebar table in both directions: stored bars turned into text rows, and rows
// validated, turned back into bars and saved. The first three tests call the conversion and
// checking functions on values built by Bar and Row, with nothing put in the store. The last two
// fill the drawing's store with Store, call SaveRebarTableRows, then read the result back through
// ReadRebarBar, the named groups and the stored string list. Store has to come before saving,
// because the rows are matched by number to the bars already there.
class RebarTableTest : public RebarDrawingTest {};

// The cells stand in the table's column order: number, kind, grade, diameter, length, count. The
// column counted from 1 in a refusal is therefore the position here, so a bad length is column 5.
RebarTableRow Row(const char* number, const char* length = "250.0", const char* diameter = "12", const char* count = "4") {
    return {number, "螺纹钢筋", "Ⅱ级钢筋", diameter, length, count};
}

TEST_F(RebarTableTest, StoredBarsAsRows) {
    RebarBar odd = Bar("N2", 16, 7, 120.25, 3);
    // The kind is set apart from the grade, so the row shows that its kind cell comes from the
    // bar's own field.
    odd.kind = RebarKind::Plain;
    const std::vector<RebarTableRow> rows = RebarTableRowsOf({Bar("1", 12, 1, 250, 4), odd});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, "光圆钢筋");
    EXPECT_EQ(rows[0].grade, "Ⅰ级钢筋");
    EXPECT_EQ(rows[1].number, "N2");
    EXPECT_EQ(rows[1].kind, "光圆钢筋");
    EXPECT_EQ(rows[1].grade, "Ⅱ级钢筋") << "a grade outside Ⅰ to Ⅴ shows as saved";
    // 120.25 is exact in binary, so rounding to one decimal is a tie, and it goes to the even
    // digit: 120.2, not 120.3.
    EXPECT_EQ(rows[1].length, "120.2");
    EXPECT_EQ(rows[1].count, "3");
}

TEST_F(RebarTableTest, RowsThatCannotBeSaved) {
    struct Case {
        const char* name;
        std::vector<RebarTableRow> rows;
        const char* problem;
    };
    // An empty problem means the rows can be saved. Numbers are compared as text, a numeric cell
    // must parse to its end, and rows and columns in the messages count from 1.
    const Case cases[] = {
        {"an empty number", {Row("")}, "第一列数据必须赋值！"},
        {"a number twice", {Row("3"), Row("3")}, "钢筋编号有重复！"},
        {"3 and 03 are two numbers", {Row("3"), Row("03")}, ""},
        {"a count that is no number", {Row("3"), Row("4", "250", "12", "four")}, "第2行第6列的\"four\"不是数字！"},
        {"a length with something after it", {Row("3", "25o")}, "第1行第5列的\"25o\"不是数字！"},
        {"a diameter with a fraction", {Row("3", "250", "12.5")}, "第1行第4列的\"12.5\"不是数字！"},
        {"empty cells count 0", {Row("3", "", "", "")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RebarTableProblem(c.rows), c.problem);
    }
    // Only the offending number is looked for, so the wording of this refusal may change without
    // breaking the test.
    EXPECT_NE(RebarTableProblem({Row("N1/2")}).find("N1/2"), std::string::npos);
}

TEST_F(RebarTableTest, AVaryingBarKeepsItsRange) {
    RebarBar varying = Bar("5", 12, 2, 240, 4);
    varying.lengths = {240, 200, 280};
    struct Case {
        const char* length;
        std::array<double, 3> lengths;
    };
    // The cell holds the first length, and the other two move by the same difference: 250 - 240 =
    // 10 gives 210 and 290. A length of 0 is a case of its own: a plain shift by -240 would leave
    // the third at 40, but all three become 0.
    const Case cases[] = {{"250", {250, 210, 290}}, {"240", {240, 200, 280}}, {"0", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(RebarOfTableRow(Row("5", c.length), &varying).lengths, c.lengths);
    }
    // From 240 to 200 the shift is -40, so 10 becomes -30 and stays, while 20 would become -20 and
    // is raised to 0.
    varying.lengths = {240, 10, 20};
    EXPECT_EQ(RebarOfTableRow(Row("5", "200"), &varying).lengths, (std::array<double, 3>{200, -30, 0}))
        << "a third length below 0 becomes 0";
}

TEST_F(RebarTableTest, SavingMatchesRowsToStoredBarsByNumber) {
    RebarBar hooked = Bar("7", 20, 2, 300, 2);
    hooked.shape = 4;
    hooked.startHook = kHook135;
    hooked.endHook = kHook90;
    // Differs from the 1 that a bar without a stored match gets, so the check after saving can
    // tell a kept value from a default.
    hooked.lengthReduction = 0;
    Store({Bar("1", 12, 2, 100, 1), hooked});
    // A new bar inserted above bar 7, bar 1 deleted.
    SaveRebarTableRows(g_DrawingParameters, {Row("9"), Row("7", "300.0", "22", "6")}, false, false);
    EXPECT_FALSE(ReadRebarBar("1"));
    int ordinal = 0;
    const std::optional<RebarBar> seven = ReadRebarBar("7", &ordinal);
    ASSERT_TRUE(seven);
    EXPECT_EQ(ordinal, 2);
    // Shape, hooks and reduction have no column in the table; they survive only because the stored
    // bar 7 is the starting point for its row.
    EXPECT_EQ(seven->shape, 4);
    EXPECT_EQ(seven->startHook, kHook135);
    EXPECT_EQ(seven->endHook, kHook90);
    EXPECT_EQ(seven->lengthReduction, 0);
    EXPECT_EQ(seven->diameter, 22);
    EXPECT_EQ(seven->count, 6);
    const std::optional<RebarBar> nine = ReadRebarBar("9");
    ASSERT_TRUE(nine);
    // No stored bar has the number 9, so the fields the table lacks take their defaults.
    EXPECT_EQ(nine->shape, 0);
    EXPECT_EQ(nine->startHook, kNoHook);
    EXPECT_EQ(nine->lengthReduction, 1);
}

TEST_F(RebarTableTest, SavingRedrawsTheScheduleAndTheLabels) {
    Store({Bar("1", 12, 2, 100, 1), Bar("2", 12, 2, 200, 1)});
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    DrawRebarDetailLabel(g_DrawingParameters, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 30, 0), AcGePoint3d(90, 30, 0),
                         *ReadRebarBar("2"), "STEEL_2_STYLETEXT");
    // The labels inside details (drawn later, so theirs are the kept positions) get no label over them.
    for (const char* number : {"1", "2"})
        DrawRebarDetailLabel(g_DrawingParameters, AcGePoint3d(500, 500, 0), AcGePoint3d(530, 530, 0),
                             AcGePoint3d(590, 530, 0), *ReadRebarBar(number),
                             (std::string("STEEL_") + number + "_STYLEOBJECT").c_str());
    // Bar 2's count changes to 8, which the label and the schedule must both show. The two flags
    // ask for both to be redrawn; the test above passes false for them.
    SaveRebarTableRows(g_DrawingParameters, {Row("1", "100.0"), Row("2", "200.0", "12", "8")}, true, true);
    // Bar 1 has a label only inside a detail, so saving must not create a separate one for it.
    EXPECT_FALSE(GroupExists("STEEL_1_STYLETEXT"));
    AcGePoint3d p1, p2, p3;
    ASSERT_TRUE(ReadDetailTextPosition("2", &p1, &p2, &p3));
    EXPECT_EQ(p1, AcGePoint3d(0, 0, 0)) << "the label alone stays where it was";
    EXPECT_EQ(p3, AcGePoint3d(90, 30, 0));
    EXPECT_TRUE(Printed("钢筋数量表已经更新!"));
    EXPECT_TRUE(Printed("钢筋大样标注已经更新"));
    const std::vector<std::string> label = GroupTexts("STEEL_2_STYLETEXT");
    ASSERT_FALSE(label.empty());
    EXPECT_EQ(label[0], "8&12");
    CStringArray cells;
    ASSERT_TRUE(ReadStringList("STEEL_TABLE", &cells));
    // With seven cells to a row, index 17 is the fourth cell of the third row: bar 2's new count.
    EXPECT_STREQ(cells.GetAt(7 * 2 + 3), "8");
}

}  // namespace
