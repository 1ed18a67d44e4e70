// The windows at a terminal: a dialog shows itself as a text form and waits for the person's words,
// a message box for a button key, a file dialog for a path, a popup menu for an item id. Nothing
// cancels by itself; what the person typed goes to the transcript as the script line that gives
// the same answer.
#include <fstream>
#include "every_control_dialog.h"
#include "platform/win/controls.h"
#include "platform/win/grid.h"
#include "platform/win/menu.h"
#include "platform/win/window.h"
#include "tests/common/fake_terminal.h"
#include "window_model_fixture.h"

namespace {

class TerminalTest : public WindowModelTest {
protected:
    // The lines are given in code page 936 and typed as UTF-8, as a terminal sends them.
    FakeTerminal& typed(const std::vector<std::string>& cp936) {
        std::vector<std::string> lines;
        for (const auto& l : cp936) lines.push_back(utf8(l));
        return typeAtTerminal(lines);
    }
    bool shown(const std::string& cp936) const { return TranscriptUtf8().find(utf8(cp936)) != std::string::npos; }
    // The transcript from the last time the text was written.
    std::string after(const std::string& cp936) const {
        size_t at = TranscriptUtf8().rfind(utf8(cp936));
        return at == std::string::npos ? std::string() : TranscriptUtf8().substr(at);
    }
};

TEST_F(TerminalTest, DialogIsAFormAnsweredWordByWord) {
    FakeTerminal& term = typed({
        "?",
        "1001=12.5", "1002=7", "1003=\"桥 名\"", "1004:check", "1006:check",
        "?1007", "1007:select=\"中文_3号\"",
        "@dialog 1008=新图",  // with the script's prefix
        "1009:select=1", "1010:select=0,2", "1011=25", "1013=\"附注\"", "1016:click",
        "1009:select=7 1001=99",  // refused: no such row; the dialog stays open, 1001 is not typed
        "",                       // Enter: the default button
    });
    EveryControlDialog d;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_TRUE(term.allTyped());
    EXPECT_DOUBLE_EQ(d.width, 12.5);
    EXPECT_EQ(d.count, 7);
    EXPECT_EQ(d.name, "桥 名");
    EXPECT_EQ(d.check, 1);
    EXPECT_EQ(d.side, 1);
    EXPECT_EQ(d.style, "中文_3号");
    EXPECT_EQ(d.typed, "新图");
    EXPECT_EQ(d.listIndex, 1);
    EXPECT_EQ(d.rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(d.spin, 25);
    EXPECT_EQ(d.notes, "附注");
    EXPECT_EQ(d.clicks, 1);
    EXPECT_EQ(input::Stream::instance().mismatches(), 0) << "at a terminal a refused word cancels nothing";
    for (const auto& r : term.reads) {
        EXPECT_EQ(r.prompt, "@dialog ");
        EXPECT_EQ(r.history, "@dialog");
    }
    // The form: a line per visible control in tab order, labelled by the text before it or its own.
    std::string form = after("[dialog 9001 全部控件]");
    for (const char* line : {"  1001    宽度:           edit            \"1.5\"\n",
                             "  1004    插入自定义图框  check box       [ ]\n",
                             "  1005    左幅桥          radio           (o)\n",
                             "  1007                    drop-down list  \"STANDARD\" #0 of 4\n",
                             "  1010                    list view       none of 3\n",
                             "  1011                    up-down         0 (2 to 32767)\n",
                             "  1017                    edit            \"\"  disabled\n",
                             "  OK      确定            button          default\n",
                             "  Enter: 确定 (OK)."})
        EXPECT_NE(form.find(utf8(line)), std::string::npos) << line;
    EXPECT_EQ(form.find(utf8("1014")), std::string::npos) << "the label is no line of its own";
    // "?" shows the whole form again; "?ID" the items, the selected one marked.
    EXPECT_NE(after("@dialog ?\n").find(utf8("  CANCEL  取消            button\n")), std::string::npos);
    EXPECT_NE(after("@dialog ?1007\n").find(utf8("  1007: 4 items\n  * #0  STANDARD\n    #1  不确定\n")), std::string::npos);
    // Each answer is the script line that gives it, then the controls it changed.
    EXPECT_NE(after("@dialog 1006:check\n").find(utf8("@dialog 1006:check\n"
                                                     "  1005    左幅桥          radio           ( )\n"
                                                     "  1006    右幅桥          radio           (o)\n@dialog")),
              std::string::npos);
    EXPECT_TRUE(shown("@dialog 1008=新图\n  1008                    combo box       \"新图\" (0 items)\n"));
    EXPECT_TRUE(shown("@dialog 1011=25\n  1012                    edit            \"25\"\n"));
    EXPECT_TRUE(shown("@dialog 1009:select=7 1001=99\n  ! 1009:select=7: no item 7. The dialog stays open"));
    EXPECT_TRUE(shown("@dialog OK\n[dialog 9001] -> OK\n")) << "Enter is written as the default button's word";
}

TEST_F(TerminalTest, RefusedWordsAreExplainedAndTheDialogStaysOpen) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"4242=1", "the dialog has no control 4242"},
        {"1017=5", "the control is disabled"},
        {"1007=\"西文_9号\"", "no item \"西文_9号\""},
        {"1001=\"12", "a quoted text is not closed"},
        {"1004:frobnicate", "unknown action"},
        {"?4242", "The dialog has no control 4242."},
        {"?1001", "1001 has no items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClearTranscript();
        FakeTerminal& term = typed({c.line, "CANCEL"});
        EveryControlDialog d;
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_TRUE(term.allTyped()) << "the dialog waited for the next line";
        EXPECT_TRUE(shown(c.why)) << TranscriptUtf8();
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
        EXPECT_DOUBLE_EQ(d.width, 1.5);
    }
}

TEST_F(TerminalTest, EnterPressesTheDefaultButtonAndCtrlCIsEscape) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        INT_PTR result;
        const char* script;  // the line the transcript shows
    };
    const Case cases[] = {
        {"Enter", {""}, IDOK, "@dialog OK\n"},
        {"Enter after a refused OK", {"1001=abc", "", "", "1001=2", ""}, IDOK, "@msgbox OK\n@dialog 1001=2\n"},
        {"Ctrl+C", {"1001=7", "\x03"}, IDCANCEL, "@dialog CANCEL\n"},
        {"the default moved to another button", {"1016:click", ""}, IDOK, "@dialog OK\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTranscript();
        FakeTerminal& term = typed(c.lines);
        EveryControlDialog d;
        EXPECT_EQ(d.DoModal(), c.result);
        EXPECT_TRUE(term.allTyped());
        EXPECT_TRUE(shown(c.script)) << TranscriptUtf8();
    }
}

class DefaultBrowseDialog : public EveryControlDialog {
protected:
    BOOL OnInitDialog() override {
        EveryControlDialog::OnInitDialog();
        SetDefID(1016);
        return TRUE;
    }
};

TEST_F(TerminalTest, EnterPressesWhicheverButtonIsTheDefault) {
    typed({"", "CANCEL"});
    DefaultBrowseDialog d;
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.clicks, 1);
    EXPECT_TRUE(shown("  1016    浏览            button          default\n"));
    EXPECT_TRUE(shown("  Enter: 浏览 (1016:click)."));
    EXPECT_TRUE(shown("@dialog 1016:click\n"));
}

// The form with a grid of two columns beside the other controls.
class GridDialog : public EveryControlDialog {
protected:
    BOOL OnInitDialog() override {
        EveryControlDialog::OnInitDialog();
        HWND grid = win::createWindow(kGridClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 100, 100, m_hWnd, 1180, nullptr);
        ::SendMessage(grid, GRM_SETMAXROW, 2, 0);
        ::SendMessage(grid, GRM_SETMAXCOL, 2, 0);
        ::SendMessage(grid, GRM_ADDHEADING, 0, reinterpret_cast<LPARAM>("跨号"));
        ::SendMessage(grid, GRM_ADDHEADING, 0, reinterpret_cast<LPARAM>("跨径"));
        return TRUE;
    }
};

TEST_F(TerminalTest, AFormWithAGridSaysTheGridsWordsAndNumbersItsColumns) {
    typed({"1180:cell=2,2 1180=20", "?1180", ""});
    GridDialog d;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_TRUE(shown("  On the grid 1180 (rows and columns counted from 1, ?1180 numbers them): 1180:cell=ROW,COL 1180=text"))
        << TranscriptUtf8();
    for (const char* word : {"1180:rclick=ROW,COL", "1180:width=COL,W", "1180:height=ROW,H", "1180:range=R1,C1,R2,C2"})
        EXPECT_TRUE(shown(word)) << word;
    EXPECT_TRUE(shown("@dialog ?1180\n  1180: 2 rows, 2 columns (1 跨号 | 2 跨径)\n    1   | \n  * 2   | 20\n")) << TranscriptUtf8();
    // A form without a grid has no such line.
    ClearTranscript();
    typed({"?", ""});
    EveryControlDialog plain;
    EXPECT_EQ(plain.DoModal(), IDOK);
    EXPECT_FALSE(shown("On the grid"));
}

// Ctrl+D at a dialog cancels it, as Escape does, not the default button a script's end presses;
// a dialog opened after that is cancelled without asking.
TEST_F(TerminalTest, AtTheEndOfTheInputTheDialogIsCancelled) {
    FakeTerminal& term = typed({"1001=3"});
    EveryControlDialog d;
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_TRUE(shown("[dialog 9001] -> CANCEL\n")) << TranscriptUtf8();
    const size_t reads = term.reads.size();
    EveryControlDialog later;
    EXPECT_EQ(later.DoModal(), IDCANCEL);
    EXPECT_EQ(term.reads.size(), reads) << "the terminal is not asked again";
}

TEST_F(TerminalTest, MessageBoxWaitsForAButtonKey) {
    struct Case {
        UINT type;
        std::vector<std::string> lines;
        int answer;
        const char* keys;
        const char* script;
        const char* explained;  // what the box said of a line it could not take, or null
    };
    const Case cases[] = {
        {MB_OK, {""}, IDOK, "  [O]K   Enter: OK\n", "@msgbox OK\n", nullptr},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, {"c"}, IDCANCEL, "  [O]K  [C]ancel   Enter: OK\n", "@msgbox CANCEL\n", nullptr},
        {MB_ABORTRETRYIGNORE, {"x", "retry"}, IDRETRY, "  [A]bort  [R]etry  [I]gnore   Enter: Abort\n", "@msgbox RETRY\n",
         "  ! \"x\" is no button of this box: type A, R or I (Enter: Abort).\n"},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {""}, IDNO, "  [Y]es  [N]o  [C]ancel   Enter: No\n", "@msgbox NO\n", nullptr},
        {MB_YESNOCANCEL, {"Ye"}, IDYES, "  [Y]es  [N]o  [C]ancel   Enter: Yes\n", "@msgbox YES\n", nullptr},
        {MB_YESNO, {"@msgbox no"}, IDNO, "  [Y]es  [N]o   Enter: Yes\n", "@msgbox NO\n", nullptr},
        // Escape does nothing on a box without Cancel.
        {MB_YESNO, {"\x03", "ok", "y"}, IDYES, "  [Y]es  [N]o   Enter: Yes\n", "@msgbox YES\n",
         "  ! Ctrl+C is no button of this box: type Y or N (Enter: Yes).\n"},
        {MB_RETRYCANCEL, {"\x03"}, IDCANCEL, "  [R]etry  [C]ancel   Enter: Retry\n", "@msgbox CANCEL\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ClearTranscript();
        win::messageBoxLog().clear();
        FakeTerminal& term = typed(c.lines);
        EXPECT_EQ(::MessageBox(nullptr, "是否保存?", "退出Travenna", c.type), c.answer);
        EXPECT_TRUE(term.allTyped()) << "a line that is no button is explained and the box asks again";
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_TRUE(win::messageBoxLog()[0].answered);
        EXPECT_TRUE(shown(std::string("[退出Travenna] 是否保存?\n") + c.keys)) << TranscriptUtf8();
        EXPECT_TRUE(shown(c.script)) << TranscriptUtf8();
        if (c.explained) {
            EXPECT_TRUE(shown(c.explained)) << TranscriptUtf8();
        }
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    }
}

TEST_F(TerminalTest, FileDialogReadsAPathAndEnterCancels) {
    std::string existing = home_ + "/项目.kvt";
    std::ofstream(utf8(existing)) << "x";
    struct Case {
        const char* name;
        BOOL open;
        const char* ext;
        DWORD flags;
        std::vector<std::string> lines;
        INT_PTR result;
        std::string path;  // code page 936
    };
    const Case cases[] = {
        {"a path", TRUE, ".kvt", OFN_FILEMUSTEXIST, {existing}, IDOK, existing},
        {"with the prefix, quoted", TRUE, ".kvt", OFN_HIDEREADONLY, {"@file \"" + existing + "\""}, IDOK, existing},
        {"Enter cancels", TRUE, ".kvt", OFN_HIDEREADONLY, {""}, IDCANCEL, ""},
        {"Ctrl+C cancels", TRUE, ".kvt", OFN_HIDEREADONLY, {"\x03"}, IDCANCEL, ""},
        {"a missing file, then another", TRUE, ".kvt", OFN_FILEMUSTEXIST, {home_ + "/missing", "", existing}, IDOK, existing},
        {"the default extension", FALSE, ".TXT", OFN_OVERWRITEPROMPT, {home_ + "/结果"}, IDOK, home_ + "/结果.TXT"},
        {"not replaced, then cancelled", FALSE, ".kvt", OFN_OVERWRITEPROMPT, {existing, "n", ""}, IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTranscript();
        FakeTerminal& term = typed(c.lines);
        CFileDialog d(c.open, c.ext, nullptr, c.flags, "桥梁CAD项目文件 (*.kvt)|*.kvt||");
        d.m_ofn.lpstrTitle = "打开项目文件";
        EXPECT_EQ(d.DoModal(), c.result);
        EXPECT_TRUE(term.allTyped());
        EXPECT_TRUE(shown("[打开项目文件] 桥梁CAD项目文件 (*.kvt)|*.kvt\n  folder: ")) << TranscriptUtf8();
        if (c.result == IDOK) {
            EXPECT_EQ(std::string(d.GetPathName()), c.path);
            EXPECT_TRUE(shown("[打开项目文件] -> " + c.path + "\n"));
        } else {
            EXPECT_TRUE(shown("@file \n[打开项目文件] -> CANCEL\n")) << TranscriptUtf8();
        }
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    }
}

TEST_F(TerminalTest, PopupMenuListsItsItemsWithTheirIds) {
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr);
    HMENU bar = ::LoadMenu(nullptr, MAKEINTRESOURCE(9002));
    ASSERT_TRUE(bar);
    HMENU popup = ::GetSubMenu(bar, 0);
    struct Case {
        std::vector<std::string> lines;
        BOOL chosen;
        const char* said;
    };
    const Case cases[] = {
        {{"9102"}, 9102, "@menu 9102\n[menu] 关闭(&C)\n"},
        {{"9103", "abc", "@menu 9101"}, 9101, "  ! item 9103 is greyed; type the id of an item, or Enter for nothing.\n"},
        {{""}, 0, "@menu \n[menu] (nothing chosen)\n"},
        {{"4242", "\x03"}, 0, "  ! the menu has no item 4242;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        ClearTranscript();
        FakeTerminal& term = typed(c.lines);
        EXPECT_EQ(::TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr), c.chosen);
        EXPECT_TRUE(term.allTyped());
        EXPECT_TRUE(shown("[menu]\n  9101  打开(O)...\n  9102  关闭(C)\n        --------\n"
                          "  9103  工程数量表  (greyed)\n  9104  总在最前面  (ticked)\n  Enter: nothing.\n"))
            << TranscriptUtf8();
        EXPECT_TRUE(shown(c.said)) << TranscriptUtf8();
    }
    ::DestroyMenu(bar);
    owner.DestroyWindow();
}

// A greyed item whose owner said why tells the person what to do first; greying it again without a
// word leaves no stale one.
TEST_F(TerminalTest, AGreyedItemSaysWhatToDoFirstWhenItsOwnerSaidWhy) {
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr);
    HMENU bar = ::LoadMenu(nullptr, MAKEINTRESOURCE(9002));
    ASSERT_TRUE(bar);
    HMENU popup = ::GetSubMenu(bar, 0);
    ASSERT_TRUE(win::setGreyedReason(popup, 9103, MF_BYCOMMAND, "先运行 DrawObj"));
    FakeTerminal& first = typed({"9103", ""});
    EXPECT_EQ(::TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr), 0);
    EXPECT_TRUE(first.allTyped());
    EXPECT_TRUE(shown("  ! item 9103 is greyed: 先运行 DrawObj; type the id of an item, or Enter for nothing.\n"))
        << TranscriptUtf8();
    ClearTranscript();
    ::EnableMenuItem(popup, 9103, MF_BYCOMMAND | MF_GRAYED);
    FakeTerminal& again = typed({"9103", ""});
    EXPECT_EQ(::TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr), 0);
    EXPECT_TRUE(again.allTyped());
    EXPECT_TRUE(shown("  ! item 9103 is greyed; type the id")) << TranscriptUtf8();
    EXPECT_FALSE(win::setGreyedReason(popup, 4242, MF_BYCOMMAND, "x"));
    ::DestroyMenu(bar);
    owner.DestroyWindow();
}

// Once the person ended the input, a message box takes its cancel answer, never a Yes of its own
// (a script's end takes the default button); file dialogs and popup menus choose nothing.
TEST_F(TerminalTest, AtTheEndOfTheInputBoxesTakeTheirCancelAnswer) {
    typed({});
    EXPECT_EQ(::MessageBox(nullptr, "是否保存?", "退出Travenna", MB_YESNO | MB_DEFBUTTON2), IDNO);
    ASSERT_EQ(win::messageBoxLog().size(), 1u);
    EXPECT_FALSE(win::messageBoxLog()[0].answered);
    const struct {
        UINT type;
        int answer;
        const char* said;
    } cases[] = {
        {MB_YESNO, IDNO, "[退出Travenna] 是否保存? -> NO (the input ended)\n"},
        {MB_YESNOCANCEL, IDCANCEL, "-> CANCEL (the input ended)\n"},
        {MB_OKCANCEL, IDCANCEL, "-> CANCEL (the input ended)\n"},
        {MB_ABORTRETRYIGNORE, IDABORT, "-> ABORT (the input ended)\n"},
        {MB_OK, IDOK, "-> OK (the input ended)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        ClearTranscript();
        EXPECT_EQ(::MessageBox(nullptr, "是否保存?", "退出Travenna", c.type), c.answer);
        EXPECT_TRUE(shown(c.said)) << TranscriptUtf8();
    }
    CFileDialog f(TRUE, ".kvt");
    EXPECT_EQ(f.DoModal(), IDCANCEL);
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr);
    HMENU bar = ::LoadMenu(nullptr, MAKEINTRESOURCE(9002));
    ASSERT_TRUE(bar);
    EXPECT_EQ(::TrackPopupMenu(::GetSubMenu(bar, 0), TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr), 0);
    ::DestroyMenu(bar);
    owner.DestroyWindow();
}

}  // namespace
