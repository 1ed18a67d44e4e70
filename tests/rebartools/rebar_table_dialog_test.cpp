// The rebar table dialog on the grid, answered as a person would: the store as rows, the kind and
// grade chosen from lists over their cells (typing refused there), rows added and deleted from the
// grid's menu, the clipboard, the save question and its No, the checks, and what OK rewrites.
#include "rebartools/rebar_table_dialog.h"

#include <gtest/gtest.h>

#include "draw/drawing_records.h"
#include "draw/rebar_store.h"
#include "rebar/detail_texts.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// The grid's cells as the dialog leaves them at OK.
class ProbedTableDialog : public CRebarTableDialog {
public:
    ProbedTableDialog() : CRebarTableDialog(g_DrawingParameters) {}
    // Counted from 0 while the grid counts from 1: cells[0][3] is the grid's cell 1,4.
    std::vector<std::vector<std::string>> cells;
    std::string count;

protected:
    // Reads the grid before the base class asks about saving or closes the window. OK can be
    // pressed more than once in a dialog, after a No for instance, so the rows are cleared first
    // and the last press counts.
    void OnOK() override {
        auto* grid = static_cast<CVCF11*>(GetDlgItem(1180));
        cells.clear();
        for (long r = 1; r <= grid->GetMaxRow(); ++r) {
            cells.emplace_back();
            for (long c = 1; c <= grid->GetMaxCol(); ++c) cells.back().push_back(static_cast<LPCTSTR>(grid->GetTextRC(r, c)));
        }
        CString text;
        GetDlgItemText(1134, text);
        count = static_cast<LPCTSTR>(text);
        CRebarTableDialog::OnOK();
    }
};

class RebarTableDialogTest : public RebarDrawingTest {};

TEST_F(RebarTableDialogTest, TheStoreAsRows) {
    // The columns are number, kind, grade, diameter, length with one decimal, and count; the later
    // tests address cells by this order, so 1,6 is the first bar's count.
    Store({Bar("1", 12, 1, 250, 4), Bar("2", 25, 2, 1000, 6)});
    ProbedTableDialog dialog;
    Answers("@dialog OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.cells.size(), 2u);
    EXPECT_EQ(dialog.cells[0], (std::vector<std::string>{"1", "光圆钢筋", "Ⅰ级钢筋", "12", "250.0", "4"}));
    EXPECT_EQ(dialog.cells[1], (std::vector<std::string>{"2", "螺纹钢筋", "Ⅱ级钢筋", "25", "1000.0", "6"}));
    EXPECT_EQ(dialog.count, "2");
    EXPECT_TRUE(MessageBoxes().empty()) << "nothing changed: no question";
}

TEST_F(RebarTableDialogTest, AnEmptyStoreOpensOneEmptyRow) {
    ProbedTableDialog dialog;
    // Types a diameter into the empty row but no number. The save question gets a Yes, the check
    // on the first column then stops the saving, and the dialog stays open until it is cancelled
    // with the store still empty.
    Answers("@dialog 1180:cell=1,4 1180=12 OK\n@msgbox YES\n@msgbox OK\n@dialog CANCEL");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.count, "1");
    ASSERT_EQ(MessageBoxes().size(), 2u);
    EXPECT_EQ(MessageBoxes()[1], "第一列数据必须赋值！");
    EXPECT_EQ(StoredBarCount(), 0);
}

TEST_F(RebarTableDialogTest, NumbersMustDifferByteForByte) {
    Store({Bar("3", 12, 2, 250, 4)});
    struct Case {
        const char* number;
        const char* after;  // the answers after the save question's Yes
        size_t boxes;
        int stored;
    };
    // A second "3" is a duplicate: two boxes, and the store keeps its one bar. "03" equals 3 as a
    // number but differs as text, so it is saved after the save question alone and makes two bars.
    const Case cases[] = {{"3", "\n@msgbox OK\n@dialog CANCEL", 2, 1}, {"03", "", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The list of boxes grows over the cases, so each case counts from where the former one
        // ended.
        const size_t before = MessageBoxes().size();
        ProbedTableDialog dialog;
        // Menu entry 1400 inserts an empty row above the clicked one, so the number typed into 1,1
        // belongs to the new row and bar 3 moves down to row 2.
        Answers(std::string("@dialog 1180:rclick=1,1\n@menu 1400\n@dialog 1180:cell=1,1 1180=") + c.number +
                " OK\n@msgbox YES" + c.after);
        dialog.DoModal();
        EXPECT_EQ(dialog.count, "2");
        EXPECT_EQ(MessageBoxes().size() - before, c.boxes);
        EXPECT_TRUE(ReadRebarBar(c.number));
        EXPECT_EQ(StoredBarCount(), c.stored);
    }
}

TEST_F(RebarTableDialogTest, NoKeepsTheDialogOpen) {
    Store({Bar("1", 12, 2, 250, 4)});
    ProbedTableDialog dialog;
    // After the No the 9 must still be in the grid: the second OK changes nothing itself, yet it
    // asks again and the Yes stores 9.
    Answers("@dialog 1180:cell=1,6 1180=9 OK\n@msgbox NO\n@dialog OK\n@msgbox YES");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ReadRebarBar("1")->count, 9);
}

TEST_F(RebarTableDialogTest, KindAndGradeAreChosenFromTheirLists) {
    Store({Bar("1", 12, 2, 250, 4)});
    ProbedTableDialog dialog;
    // Typing into the kind's cell is refused: the dialog is cancelled.
    Answers("@dialog 1180:cell=1,2 1180=光圆钢筋");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The refused typing has ended the first dialog, so the choice from the lists starts in a new
    // one.
    ProbedTableDialog again;
    Answers("@dialog 1180:cell=1,2 1180:choose=光圆钢筋 1180:cell=1,3 1180:choose=Ⅲ级钢筋 OK\n@msgbox YES");
    ASSERT_EQ(again.DoModal(), IDOK);
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    // Kind and grade are stored separately: the bar ends up plain and of grade 3.
    EXPECT_EQ(bar->kind, RebarKind::Plain);
    EXPECT_EQ(bar->grade, 3);
    ProbedTableDialog noList;
    Answers("@dialog 1180:cell=1,4 1180:choose=光圆钢筋");
    EXPECT_EQ(noList.DoModal(), IDCANCEL) << "no list over a diameter";
}

TEST_F(RebarTableDialogTest, RowsAddedDeletedAndCopied) {
    Store({Bar("1", 12, 2, 250, 4), Bar("2", 16, 2, 300, 2)});
    ProbedTableDialog dialog;
    // Copy row 2, add a row above row 1 and paste row 2 into it; delete the old row 2 (now row 3) and
    // renumber the copy.
    Answers("@dialog 1180:range=2,1,2,6 1180:rclick=2,1\n@menu 1312\n"
            "@dialog 1180:cell=1,1 1180:rclick=1,1\n@menu 1400\n"
            "@dialog 1180:cell=1,1 1180:rclick=1,1\n@menu 1314\n"
            "@dialog 1180=5 1180:cell=3,1 1180:rclick=3,1\n@menu 1402\n"
            "@dialog OK\n@msgbox YES");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.cells.size(), 2u);
    EXPECT_EQ(dialog.cells[0], (std::vector<std::string>{"5", "螺纹钢筋", "Ⅱ级钢筋", "16", "300.0", "2"}));
    EXPECT_EQ(dialog.count, "2");
    // OK rewrites the store from the rows, so a bar whose row was deleted is gone from it.
    EXPECT_FALSE(ReadRebarBar("2"));
    EXPECT_EQ(ReadRebarBar("5")->diameter, 16);
}

TEST_F(RebarTableDialogTest, ARowInsertedAboveABarKeepsItsDetail) {
    RebarBar hooked = Bar("7", 20, 2, 300, 2);
    // Shape and hooks have no column in the grid, so saving must take them from the stored bar.
    // Bar 7 moves from row 1 to row 2 here; matching rows to bars by position would give its
    // detail to bar 8.
    hooked.shape = 4;
    hooked.startHook = kHook180;
    Store({hooked});
    ProbedTableDialog dialog;
    Answers("@dialog 1180:rclick=1,1\n@menu 1400\n@dialog 1180:cell=1,1 1180=8 OK\n@msgbox YES");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::optional<RebarBar> seven = ReadRebarBar("7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->shape, 4);
    EXPECT_EQ(seven->startHook, kHook180);
}

TEST_F(RebarTableDialogTest, TheCheckBoxesSayWhatIsRedrawn) {
    Store({Bar("1", 12, 2, 100, 1)});
    // The schedule and a label must be in the drawing beforehand, or there would be nothing to
    // update and no message to look for.
    DrawRebarSchedule(g_DrawingParameters, AcGePoint3d(0, 0, 0), "钢筋明细表");
    DrawRebarDetailLabel(g_DrawingParameters, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 30, 0), AcGePoint3d(90, 30, 0),
                         *ReadRebarBar("1"), "STEEL_1_STYLETEXT");
    struct Case {
        // Pasted straight in front of the next answer, so a text that is not empty has to end in a
        // space.
        const char* checks;
        bool schedule, labels;
    };
    // Both boxes start checked. 1247 governs the schedule and 1250 the labels: with 1250 alone
    // unchecked, the schedule is still redrawn.
    const Case cases[] = {{"", true, true}, {"1247:uncheck 1250:uncheck ", false, false}, {"1250:uncheck ", true, false}};
    // The stored count is 1 and an unchanged grid raises no save question, so each case types a
    // new count: 2, 3, then 4.
    int count = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checks);
        // Otherwise the messages of the first case would still be found in the second.
        ClearTranscript();
        ProbedTableDialog dialog;
        Answers(std::string("@dialog ") + c.checks + "1180:cell=1,6 1180=" + std::to_string(count) + " OK\n@msgbox YES");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(Printed("钢筋数量表已经更新!"), c.schedule);
        EXPECT_EQ(Printed("钢筋大样标注已经更新"), c.labels);
        ++count;
    }
}

}  // namespace
