// The drafting tool bars: toggles and their registry flags, what a pressed button sends, and the
// rebar bars' update entries.
#include "tests/common/frame_test.h"

#include "frame/drafting_tool_wnd.h"
#include "frame/draw_tool_bar.h"
#include "frame/toolbar_manager.h"
#include "platform/ed/acad_frame.h"
#include "platform/win/controls.h"

namespace {

class ToolBarTest : public FrameTest {};

TEST_F(ToolBarTest, TogglesShowAndRemoveEachBar) {
    struct Case {
        // Each row pairs a toggle command with the manager's slot for its bar, so the same steps
        // run on all three: the first call shows the bar, the second removes it.
        void (*toggle)();
        const char* name;
        CDrawToolBar* CToolbarManager::*slot;
        const char* caption;
        int buttons;
    } cases[] = {
        {SmblTbr, "SymbolBar", &CToolbarManager::SymbolBar, "常用绘图符号", 19},
        {AsstTbr, "AssistBar", &CToolbarManager::AssistBar, "绘图辅助工具", 22},
        {PlanTbr, "PlanBar", &CToolbarManager::PlanBar, "平面辅助工具", 6},
    };
    for (const Case& c : cases) {
        c.toggle();
        CDrawToolBar* bar = g_ToolbarManager->*c.slot;
        ASSERT_NE(bar, nullptr) << c.name;
        EXPECT_EQ(Registry("ToolBar", c.name), "Active");
        EXPECT_TRUE(bar->IsWindowVisible());
        CString caption;
        bar->GetWindowText(caption);
        EXPECT_EQ(std::string(caption), c.caption);
        EXPECT_EQ(bar->GetCount(), c.buttons);
        // Read just before the removal, so the later comparison proves that taking the bar away
        // made the host lay out its frame again. `bar` must not be used after the second toggle,
        // which empties the slot.
        int layouts = acedGetAcadFrame()->m_layoutCount;
        c.toggle();
        EXPECT_EQ(g_ToolbarManager->*c.slot, nullptr) << c.name;
        EXPECT_EQ(Registry("ToolBar", c.name), "NotActive");
        EXPECT_GT(acedGetAcadFrame()->m_layoutCount, layouts);
    }
}

// The toggle goes by visibility, not by the slot alone. A hidden bar still fills its slot, but the
// next toggle replaces it with a visible one instead of just removing it, and the old bar must
// leave the dock, so one remains.
TEST_F(ToolBarTest, AHiddenBarIsBuiltAfresh) {
    SmblTbr();
    g_ToolbarManager->SymbolBar->ShowWindow(SW_HIDE);  // the user closed it
    SmblTbr();
    EXPECT_EQ(acedGetAcadFrame()->dockedBars().size(), 1u);
    ASSERT_NE(g_ToolbarManager->SymbolBar, nullptr);
    EXPECT_TRUE(g_ToolbarManager->SymbolBar->IsWindowVisible());
    EXPECT_EQ(Registry("ToolBar", "SymbolBar"), "Active");
}

TEST_F(ToolBarTest, PressedButtonsSendTheirCommandLines) {
    struct Case {
        void (*toggle)();
        CDrawToolBar* CToolbarManager::*slot;
        int id;
        const char* sent;
    } cases[] = {
        {SmblTbr, &CToolbarManager::SymbolBar, 1466, "ArrowNum"},
        {SmblTbr, &CToolbarManager::SymbolBar, 1482, "PPM"},
        {AsstTbr, &CToolbarManager::AssistBar, 117, "CLIP"},
        {AsstTbr, &CToolbarManager::AssistBar, 1456, "Reset"},
        {PlanTbr, &CToolbarManager::PlanBar, 1278, "DeckElev"},
        {PlanTbr, &CToolbarManager::PlanBar, 1369, "StakeElev"},
    };
    for (const Case& c : cases) {
        // Toggles only when the slot is empty. The second row of each bar would otherwise remove
        // the bar that the first row opened.
        if (!(g_ToolbarManager->*c.slot)) c.toggle();
        CDrawToolBar* bar = g_ToolbarManager->*c.slot;
        // The idle pass keeps every button enabled.
        AfxGetApp()->OnIdle(0);
        EXPECT_EQ(win::userPressToolbarButton(bar->m_hWnd, c.id), "") << c.id;
        // SentLines returns what was sent since its last call, so each row sees only its own
        // button's command.
        EXPECT_EQ(SentLines(), std::vector<std::string>{c.sent}) << c.id;
    }
}

TEST_F(ToolBarTest, ButtonsStayEnabledAfterTheIdlePass) {
    PlanTbr();
    // In MFC the idle pass updates the buttons and greys those whose command has no handler. These
    // must come through it enabled.
    AfxGetApp()->OnIdle(0);
    CDrawToolBar* bar = g_ToolbarManager->PlanBar;
    for (int id : {1369, 1370, 1377, 1407, 1408, 1278})
        EXPECT_TRUE(bar->GetToolBarCtrl().IsButtonEnabled(id)) << id;
}

TEST_F(ToolBarTest, RebarBarButtonsStayEnabled) {
    auto* bar = new CRebarToolBar;
    ASSERT_TRUE(bar->Create(acedGetAcadFrame()));
    UINT ids[] = {1416, 1431, 1432, 1440, 1442, 1433, 1436, 1483};
    bar->SetButtons(ids, 8);
    // TRUE asks MFC to disable buttons without a command handler, so they stay enabled only if the
    // bar's update entries say so.
    bar->OnUpdateCmdUI(acedGetAcadFrame(), TRUE);
    for (UINT id : ids) EXPECT_TRUE(bar->GetToolBarCtrl().IsButtonEnabled(static_cast<int>(id))) << id;
    g_SettingSteelBarToolbar.m_pToolBar = bar;
}

// The messages go straight to the handler window, with no bar present. SendMessage returns after
// the handler has run, so the command line can be checked at once. Ids 1464 and 1300 must send
// nothing.
TEST_F(ToolBarTest, HandlerWindowRoutesIdsToTheirBars) {
    CDraftingToolWnd handler;
    ASSERT_TRUE(handler.Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), acedGetAcadFrame(), 10));
    struct Case {
        UINT id;
        std::vector<std::string> sent;
    } cases[] = {{1463, {"EOffset"}}, {125, {"AREACOPY"}}, {1408, {"Perp"}}, {1464, {}}, {1300, {}}};
    for (const Case& c : cases) {
        ::SendMessage(handler.m_hWnd, WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        EXPECT_EQ(SentLines(), c.sent) << c.id;
    }
}

}  // namespace
