// Modal dialogs driven by @dialog answers: the member values a person's answers give, MFC's
// complaint about a bad number, Cancel, the default button, and answers the dialog cannot take.
#include "every_control_dialog.h"
#include "window_model_fixture.h"
#include <vector>

namespace {

using DialogTest = WindowModelTest;

TEST_F(DialogTest, AnswersSetEveryKindOfControlAndEndInTheMembers) {
    answers(
        "@dialog 1001=12.5 1002=7 1003=\"桥 名\" 1004:check 1006:check 1007:select=\"中文_3号\"\n"
        "@dialog 1008=新图 1009:select=1 1010:select=0,2 1011=25 1013=\"附注\" 1016:click OK\n");
    EveryControlDialog d;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(d.width, 12.5);
    EXPECT_EQ(d.count, 7);
    EXPECT_EQ(d.name, "桥 名");
    EXPECT_EQ(d.check, 1);
    EXPECT_EQ(d.side, 1) << "checking the second radio button of the group clears the first";
    EXPECT_EQ(d.style, "中文_3号");
    EXPECT_EQ(d.styleChanges, 1);
    EXPECT_EQ(d.typed, "新图");
    EXPECT_EQ(d.listIndex, 1);
    EXPECT_EQ(d.rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(d.spin, 25) << "the up-down control writes its position into its buddy";
    EXPECT_EQ(d.notes, "附注");
    EXPECT_EQ(d.clicks, 1);
    EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    EXPECT_FALSE(::IsWindow(d.m_hWnd)) << "the dialog's window is gone after DoModal";
}

TEST_F(DialogTest, BadNumberBringsTheComplaintAndTheDialogTakesTheNextAnswer) {
    struct Case {
        const char* script;
        const char* complaint;
        double width;
        int count;
    };
    const Case cases[] = {
        {"@dialog 1001=abc OK\n@msgbox OK\n@dialog 1001=2 OK\n", "Please enter a number.", 2.0, 3},
        {"@dialog 1002=3.5 OK\n@dialog 1002=4 OK\n", "Please enter an integer.", 1.5, 4},
        {"@dialog 1002=99999999999 OK\n@dialog 1002=5 OK\n", "Please enter an integer.", 1.5, 5},
        {"@dialog 1001=\"\" OK\n@dialog 1001=\" 7 \" OK\n", "Please enter a number.", 7.0, 3},
        // Words that read as numbers no value can be.
        {"@dialog 1001=nan OK\n@dialog 1001=8 OK\n", "Please enter a number.", 8.0, 3},
        {"@dialog 1001=-inf OK\n@dialog 1001=9 OK\n", "Please enter a number.", 9.0, 3},
    };
    for (const auto& c : cases) {
        win::messageBoxLog().clear();
        answers(c.script);
        EveryControlDialog d;
        EXPECT_EQ(d.DoModal(), IDOK) << c.script;
        ASSERT_EQ(win::messageBoxLog().size(), 1u) << c.script;
        EXPECT_EQ(win::messageBoxLog()[0].text, c.complaint) << c.script;
        EXPECT_EQ(win::messageBoxLog()[0].caption, AfxGetAppName());
        EXPECT_DOUBLE_EQ(d.width, c.width) << c.script;
        EXPECT_EQ(d.count, c.count) << c.script;
        EXPECT_TRUE(input::Stream::instance().atEnd()) << c.script;
    }
}

TEST_F(DialogTest, CancelLeavesTheMembersAsTheyWere) {
    for (const char* script : {"@dialog 1001=99 1004:check 1003=new CANCEL\n", "@dialog 1001=99 CLOSE\n"}) {
        answers(script);
        EveryControlDialog d;
        EXPECT_EQ(d.DoModal(), IDCANCEL) << script;
        EXPECT_DOUBLE_EQ(d.width, 1.5);
        EXPECT_EQ(d.check, 0);
        EXPECT_EQ(d.name, "old");
    }
}

TEST_F(DialogTest, WithoutAnAnswerTheDialogTakesItsDefaultButton) {
    answers("LM\n");
    EveryControlDialog d;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(d.width, 1.5) << "OK read back the values the dialog opened with";
    EXPECT_EQ(d.spin, 2);
    auto next = input::Stream::instance().next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "LM") << "a line that is no dialog answer stays for whoever asks next";
}

TEST_F(DialogTest, AnAnswerTheDialogCannotTakeIsReportedAndCancelsIt) {
    const char* scripts[] = {
        "@dialog 4242=1 OK\n",              // no such control
        "@dialog 1017=5 OK\n",              // a disabled edit box
        "@dialog 1007=\"西文_9号\" OK\n",    // no such item in a drop-down list
        "@dialog 1009:select=7 OK\n",       // no such row
        "@dialog 1001=\"12 OK\n",           // an unclosed quote
        "@dialog 1004:frobnicate OK\n",     // no such action
    };
    for (const char* script : scripts) {
        answers(script);
        EveryControlDialog d;
        EXPECT_EQ(d.DoModal(), IDCANCEL) << script;
        EXPECT_DOUBLE_EQ(d.width, 1.5) << script;
        EXPECT_EQ(input::Stream::instance().mismatches(), 1) << script;
    }
}

class CountingDialog : public EveryControlDialog {
public:
    int changes = 0;

protected:
    afx_msg void OnNameChanged() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingDialog, EveryControlDialog)
    ON_EN_CHANGE(1003, OnNameChanged)
END_MESSAGE_MAP()

TEST_F(DialogTest, TypingIntoAnEditFiresItsChangeNotification) {
    answers("@dialog 1003=abc 1003=abd OK\n");
    CountingDialog d;
    d.DoModal();
    // Opening the dialog sets the box once; each typed answer changes it once more.
    EXPECT_EQ(d.changes, 3);
}

// A dialog's items are reached as the controls they are, as dialog code casts them: a combo box
// from GetDlgItem is a CComboBox, an item bound to a member is that member.
TEST_F(DialogTest, ItemsFromGetDlgItemAreTheirControls) {
    EveryControlDialog d;
    ASSERT_TRUE(d.Create(9001u));
    struct Case {
        int id;
        bool (*is)(CWnd*);
    };
    const Case cases[] = {
        {1001, [](CWnd* w) { return dynamic_cast<CEdit*>(w) != nullptr; }},
        {1004, [](CWnd* w) { return dynamic_cast<CButton*>(w) != nullptr; }},
        {1007, [](CWnd* w) { return dynamic_cast<CComboBox*>(w) != nullptr; }},
        {1009, [](CWnd* w) { return dynamic_cast<CListBox*>(w) != nullptr; }},
        {1013, [](CWnd* w) { return dynamic_cast<CRichEditCtrl*>(w) != nullptr; }},
        {1014, [](CWnd* w) { return dynamic_cast<CStatic*>(w) != nullptr; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.is(d.GetDlgItem(c.id))) << "item " << c.id;
    EXPECT_EQ(d.GetDlgItem(1010), &d.list);
    auto* styles = static_cast<CComboBox*>(d.GetDlgItem(1007));
    EXPECT_GT(styles->GetCount(), 0) << "the template's items are in the box";
    EXPECT_EQ(d.GetDlgItem(1007), styles) << "the same item gives the same object";
    d.DestroyWindow();
}

}  // namespace
