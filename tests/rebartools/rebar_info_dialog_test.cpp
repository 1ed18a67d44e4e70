// The rebar information dialog and its cover dialog: what a new or a stored number opens with, what
// OK hands back with the detail pane open or closed, the pane cut at its line (only the upper
// controls can be reached while it is closed), a refused number, and the covers edge by edge.
#include "rebartools/rebar_info_dialog.h"

#include <map>

#include <gtest/gtest.h>

#include "rebar/rebar_store_bars.h"
#include "rebartools/rebar_cover_dialog.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// What the dialog shows when OK is pressed: caption, fields and which controls can be reached.
class ProbedInfoDialog : public CRebarInfoDialog {
public:
    // Filled when OK is pressed; after a cancelled dialog the strings are still empty.
    CString caption, diameter, kind, grade, length, style;
    std::map<int, bool> enabled;

protected:
    // The controls are read before the base class handles OK, because the window no longer exists
    // once DoModal has returned. A refused OK passes through here too, and the next press
    // overwrites what it noted.
    void OnOK() override {
        GetWindowText(caption);
        GetDlgItemText(1097, diameter);
        GetDlgItemText(1105, kind);
        GetDlgItemText(1111, grade);
        GetDlgItemText(1115, length);
        GetDlgItemText(1100, style);
        // The result of GetDlgItem is used unchecked, so each id listed here must be a control of
        // the dialog. The closed-pane test looks its ids up in this map, and an id left out would
        // read as disabled.
        for (int id : {1093, 1097, 1105, 1111, 1225, 1200, IDOK, 1100, 1115, 1134, 1121, 1123, 1128})
            enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        CRebarInfoDialog::OnOK();
    }
};

// Adds nothing to the base; it gives these tests a suite name of their own.
class RebarInfoDialogTest : public RebarDrawingTest {};

TEST_F(RebarInfoDialogTest, NewNumbersOpenWithTheDefaultsOfTheirShape) {
    struct Case {
        const char* name;
        const char* number;
        int style;
        const char* answers;
        const char *caption, *diameter, *kind, *grade;
    };
    // The first two rows differ by the renumbering alone: a stirrup (style 8) opens with 10 mm
    // plain, but moving on to another new number gives the general 12 mm ribbed default, although
    // the style is still 8.
    const Case cases[] = {
        {"a rectangular stirrup: 10 mm plain", "3", 8, "@dialog OK", "3钢筋基本信息(新建)", "10", "光圆钢筋", "Ⅰ级钢筋"},
        {"renumbered to another new number: 12 mm ribbed", "3", 8, "@dialog 1093=4 OK", "4钢筋基本信息(新建)", "12",
         "螺纹钢筋", "Ⅱ级钢筋"},
        {"an edge bar", "3", 1, "@dialog OK", "3钢筋基本信息(新建)", "12", "螺纹钢筋", "Ⅱ级钢筋"},
        {"the number cleared", "3", 1, "@dialog 1093=\"\" OK", "钢筋基本信息(新建)", "12", "螺纹钢筋", "Ⅱ级钢筋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbedInfoDialog dialog;
        dialog.m_number = c.number;
        dialog.m_detailStyle = c.style;
        // In the answers "1093=4" types into the control with that id, "1200:click" presses one,
        // and OK or CANCEL ends the dialog. They must be queued before DoModal.
        Answers(c.answers);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_STREQ(dialog.caption, c.caption);
        EXPECT_STREQ(dialog.diameter, c.diameter);
        EXPECT_STREQ(dialog.kind, c.kind);
        EXPECT_STREQ(dialog.grade, c.grade);
        EXPECT_EQ(dialog.m_newNumber, 1);
        // The pane closed: the number and, for a new number, diameter, kind and grade.
        EXPECT_EQ(dialog.m_detailPane, 0);
        // Even with the pane closed, the bar handed back must carry the diameter and grade shown,
        // not just the number.
        EXPECT_EQ(dialog.m_bar.diameter, std::atoi(c.diameter));
        // Tells grade 1 from 2 only; a case with a third grade would need more here.
        EXPECT_EQ(dialog.m_bar.grade, std::string(c.grade) == "Ⅰ级钢筋" ? 1 : 2);
        EXPECT_TRUE(MessageBoxes().empty()) << "no field was refused";
    }
}

TEST_F(RebarInfoDialogTest, StoredNumberShowsItsBarAndOkWithThePaneReplacesIt) {
    RebarBar stored = Bar("5", 20, 3, 480, 6);
    stored.startHook = kHook135;
    stored.lengthReduction = 0;
    Store({stored});
    ProbedInfoDialog dialog;
    dialog.m_number = "5";
    dialog.m_detailStyle = 3;
    // The click on 1200 has to come first: the pane starts closed, and 1134 and 1121 cannot be
    // reached until it is open. Count 6 then becomes 9, and the first entry of the hook list turns
    // the stored 135° start hook into a 90° one.
    Answers("@dialog 1200:click 1134=9 1121:select=0 OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.caption, "5钢筋基本信息(已存在)");
    EXPECT_STREQ(dialog.diameter, "20");
    EXPECT_STREQ(dialog.grade, "Ⅲ级钢筋");
    EXPECT_STREQ(dialog.style, "3");
    EXPECT_EQ(dialog.m_newNumber, 0);
    EXPECT_EQ(dialog.m_detailPane, 1);
    const RebarBar& bar = dialog.m_bar;
    EXPECT_EQ(bar.number, "5");
    EXPECT_EQ(bar.diameter, 20);
    EXPECT_EQ(bar.grade, 3);
    EXPECT_EQ(bar.count, 9);
    // The shape comes from m_detailStyle set above; the test gives the stored bar no shape of its
    // own.
    EXPECT_EQ(bar.shape, 3);
    EXPECT_EQ(bar.startHook, kHook90);
    EXPECT_EQ(bar.endHook, kNoHook);
    // No answer touches the reduction, so the stored 0 has to come through the dialog unchanged.
    EXPECT_EQ(bar.lengthReduction, 0);
}

TEST_F(RebarInfoDialogTest, RenumberingToAStoredBarShowsItsValues) {
    RebarBar stored = Bar("7", 16, 1, 300, 4);
    Store({stored});
    ProbedInfoDialog dialog;
    dialog.m_number = "1";
    dialog.m_detailStyle = 4;
    // The dialog opens on 1, which is not stored, and typing 7 must reload its fields from the
    // store: 16 mm, plain, length 300. The bar handed back is then number 7 as well.
    Answers("@dialog 1093=7 OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.caption, "7钢筋基本信息(已存在)");
    EXPECT_STREQ(dialog.diameter, "16");
    EXPECT_STREQ(dialog.kind, "光圆钢筋");
    EXPECT_STREQ(dialog.length, "300");
    EXPECT_STREQ(dialog.style, "4") << "the detail style stays the command's";
    EXPECT_EQ(dialog.m_bar.number, "7");
    EXPECT_EQ(dialog.m_bar.diameter, 16);
}

TEST_F(RebarInfoDialogTest, TheClosedPaneLeavesOnlyTheUpperControlsWithinReach) {
    // The two lists together are the ids that the probe notes: the upper ones must be enabled in
    // both states, the lower ones just while the pane is open.
    const int upper[] = {1093, 1097, 1105, 1111, 1225, 1200, IDOK};
    const int lower[] = {1100, 1115, 1134, 1121, 1123, 1128};
    for (int pane : {0, 1}) {
        SCOPED_TRACE(pane ? "pane open" : "pane closed");
        ProbedInfoDialog dialog;
        dialog.m_number = "1";
        dialog.m_detailPane = pane;
        Answers("@dialog OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        for (int id : upper) EXPECT_TRUE(dialog.enabled[id]) << id;
        for (int id : lower) EXPECT_EQ(dialog.enabled[id], pane == 1) << id;
    }
    // Closing the pane again cuts it off again.
    ProbedInfoDialog dialog;
    dialog.m_number = "1";
    dialog.m_detailPane = 1;
    // The button toggles the pane. In the stored-number test it takes m_detailPane from 0 to 1,
    // here from 1 to 0.
    Answers("@dialog 1200:click OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_detailPane, 0);
    EXPECT_FALSE(dialog.enabled[1134]);
}

TEST_F(RebarInfoDialogTest, NumbersThatCannotNameABlockAreRefused) {
    ProbedInfoDialog dialog;
    dialog.m_number = "1";
    // One DoModal takes both dialog answers: the slash is refused with a message box, the dialog
    // stays open, and the second number is accepted. An apostrophe is therefore allowed in a
    // number.
    Answers("@dialog 1093=N1/2 OK\n@msgbox OK\n@dialog 1093=N1' OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    // The message has to quote the refused number.
    EXPECT_NE(MessageBoxes()[0].find("N1/2"), std::string::npos);
    EXPECT_EQ(dialog.m_bar.number, "N1'");
}

TEST_F(RebarInfoDialogTest, CoversEdgeByEdgeAndCancelKeepsThem) {
    // The cover that every edge starts with; edges the user leaves alone must still have it at the
    // end.
    g_RebarDrawDefaults.CoverThickness = 4;
    {
        CRebarInfoDialog dialog;
        dialog.SetEdgeCount(3);
        // 1222 steps to the next edge and 1224 back. The first edge gets 3, the second 6, and the
        // third is left at 4; then start and end distance are typed and two steps back return to
        // the first edge. Paging must not lose what was typed, so the result is 3, 6, 4.
        Answers("@dialog 1225:click\n"
                "@dialog 1147=3 1222:click 1147=6 1222:click 1161=-2 1167=7 1224:click 1224:click OK\n"
                "@dialog OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_covers, (std::vector<double>{3, 6, 4}));
        EXPECT_TRUE(MessageBoxes().empty()) << "no field was refused";
        // A negative distance is accepted as typed.
        EXPECT_EQ(dialog.m_startDistance, -2);
        EXPECT_EQ(dialog.m_endDistance, 7);
    }
    {
        CRebarInfoDialog dialog;
        dialog.SetEdgeCount(2);
        // Both 9s are typed into the cover dialog, which is then cancelled, so the information
        // dialog must still hold the default 4 for both covers and the start distance when its own
        // OK follows.
        Answers("@dialog 1225:click\n@dialog 1147=9 1161=9 CANCEL\n@dialog OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_covers, (std::vector<double>{4, 4}));
        EXPECT_EQ(dialog.m_startDistance, 4);
    }
}

TEST_F(RebarInfoDialogTest, OneEdgeHasNeitherNextNorPreviousEdge) {
    CRebarCoverDialog covers(1);
    // Both buttons are disabled: clicking one is refused and the dialog cancelled.
    Answers("@dialog 1222:click");
    EXPECT_EQ(covers.DoModal(), IDCANCEL);
    // The refused click has ended the first dialog, so the other button needs a new one.
    CRebarCoverDialog again(1);
    Answers("@dialog 1224:click");
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

}  // namespace
