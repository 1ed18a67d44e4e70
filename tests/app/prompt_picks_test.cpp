// Menu-bar picks and tool-bar presses given at the command prompt: which lines reach a visible
// menu or bar and run the command they send, which are refused as misfit lines, and a popup
// menu's own "@menu" answer still going to the popup while it is shown.
#include "tests/common/frame_test.h"

#include <vector>

#include "frame/toolbar_manager.h"
#include "platform/ed/command_line.h"
#include "platform/input/stream.h"
#include "platform/win/main_window.h"
#include "platform/win/menu.h"
#include "platform/win/window.h"
#include "app/command_table.h"

namespace {

UINT g_popupChoice = 0;

// A command that shows a popup menu of two items (7 and 8) over a plain window of its own and
// keeps what was chosen.
void PopupPick() {
    HWND owner = win::createWindow("PickOwner", "", WS_VISIBLE, 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenu(menu, MF_STRING, 7, "七");
    ::AppendMenu(menu, MF_STRING, 8, "八");
    g_popupChoice = static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    ::DestroyMenu(menu);
    ::DestroyWindow(owner);
}

class PromptPicksTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RegisterCommands();
        acedRegCmds->addCommand("PICKTEST", "PopupPick", "PopupPick", ACRX_CMD_MODAL, PopupPick);
        g_popupChoice = 0;
    }
    void TearDown() override {
        acedRegCmds->removeGroup("PICKTEST");
        RemoveCommandGroups();
        FrameTest::TearDown();
    }
    // Runs the command prompt on the lines; the number of lines refused.
    int Run(const std::string& cp936) {
        Answers(cp936);
        ed::runCommandLine();
        return input::Stream::instance().mismatches();
    }
};

TEST_F(PromptPicksTest, LinesReachVisibleMenusAndBarsOnly) {
    struct Case {
        const char* what;
        bool project;
        const char* script;
        int refused;
        const char* ran;  // a transcript line that shows the command ran, or null
    } cases[] = {
        {"a bar item sends its command", false, "SetDlgBar\n@menu 1376\n", 0, "Command: AsstTbr"},
        {"any letter case", false, "SetDlgBar\n@MENU 1376\n", 0, "Command: AsstTbr"},
        {"the full menu with a project", true, "SetDlgBar\n@menu 1409\n", 0, "Command: PlanTbr"},
        {"an item that acts itself", true, "SetDlgBar\n@menu 1410\n", 0, "[menu] 关闭(&C)"},
        {"no bar docked", false, "@menu 1376\n", 1, nullptr},
        {"only the hidden menu window left", false, "SetDlgBar\nCloseDlgBar\n@menu 1376\n", 1, nullptr},
        {"no item with the id", false, "SetDlgBar\n@menu 4242\n", 1, nullptr},
        {"not a number", false, "SetDlgBar\n@menu plan\n", 1, nullptr},
        {"a word after the id", false, "SetDlgBar\n@menu 1376 1375\n", 1, nullptr},
        {"a greyed item", true, "SetDlgBar\n@menu 1345\n", 1, nullptr},
        {"a button on a shown bar", false, "PlanTbr\n@toolbar 1369\n", 0, "Command: StakeElev"},
        {"the bar turned off again", false, "PlanTbr\nPlanTbr\n@toolbar 1369\n", 1, nullptr},
        {"a button of a bar not shown", false, "PlanTbr\n@toolbar 1466\n", 1, nullptr},
        {"a bar's button is no menu item", false, "SetDlgBar\nPlanTbr\n@menu 1278\n", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ClearTranscript();
        if (c.project) OpenProjectOf("", true);
        EXPECT_EQ(Run(c.script), c.refused);
        if (c.ran) {
            EXPECT_NE(Transcript().find(c.ran), std::string::npos) << Transcript();
        }
        // A refused line sends nothing: the prompt after it reads no typed-ahead command.
        if (c.refused) {
            EXPECT_EQ(Transcript().find("Command: AsstTbr"), std::string::npos) << Transcript();
            EXPECT_EQ(Transcript().find("Command: StakeElev"), std::string::npos) << Transcript();
        }
    }
}

TEST_F(PromptPicksTest, AQuestionMarkListsTheVisibleItemsWithTheirIds) {
    struct Case {
        const char* what;
        bool project;
        const char* script;
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
    } cases[] = {
        {"no menu bar docked", false, "@menu ?\n", {"[menu bar] none is shown"}, {"1376  "}},
        {"the docked bar's items", false, "SetDlgBar\n@menu ?\n", {"[menu bar] ", "  1376  "}, {"none is shown"}},
        {"a greyed item marked", true, "SetDlgBar\n@menu ?\n", {"  1345  ", "(greyed)", "  1409  "}, {}},
        {"a shown bar's buttons", false, "PlanTbr\n@toolbar ?\n", {"[toolbar] ", "  1369  "}, {"  1466  ", "none is shown"}},
        {"no bar shown", false, "@toolbar ?\n", {"[toolbar] none is shown"}, {"  1369  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ClearTranscript();
        if (c.project) OpenProjectOf("", true);
        EXPECT_EQ(Run(c.script), 0) << "a question is no misfit line";
        for (const char* t : c.shown) EXPECT_NE(Transcript().find(t), std::string::npos) << t << "\n" << Transcript();
        for (const char* t : c.notShown) EXPECT_EQ(Transcript().find(t), std::string::npos) << t << "\n" << Transcript();
        EXPECT_EQ(Transcript().find("Command: AsstTbr"), std::string::npos) << "listing chooses nothing";
    }
}

TEST_F(PromptPicksTest, APopupMenuTakesItsOwnAnswer) {
    EXPECT_EQ(Run("SetDlgBar\nPopupPick\n@menu 8\n@menu 1376\n"), 0);
    EXPECT_EQ(g_popupChoice, 8u);
    EXPECT_NE(g_ToolbarManager->AssistBar, nullptr);
    EXPECT_NE(Transcript().find("Command: AsstTbr"), std::string::npos);
}

}  // namespace
