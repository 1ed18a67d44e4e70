// The rebar tool bars: each command shows its bar and the next removes it, a bar the engineer closed
// is built afresh, every button hands the host exactly its command line, the radial button cancels
// instead, and the handler windows (the rebar bars' and the drafting bars') route every id.
#include "rebartools/rebar_tool_bars.h"

#include <map>

#include <gtest/gtest.h>

#include "frame/drafting_tool_wnd.h"
#include "frame/draw_tool_bar.h"
#include "platform/ed/acad_frame.h"
#include "platform/win/controls.h"
#include "tests/common/frame_test.h"

namespace {

// Drives the three commands that toggle a rebar tool bar and checks what their buttons send to the
// host. Each command works on a global holder, which points to the bar and its handler window
// while the bar is up and holds null for both once it is removed. Bars() pairs commands, holders
// and expected buttons for the tests that loop over them. Presses go through the bar's window and
// are compared with SentLines; the last test posts messages straight to the handler windows
// instead.
class RebarToolBars : public FrameTest {};

// The holder is kept by address and its pointers are read after each toggle, since the command
// replaces them.
struct BarCase {
    void (*toggle)();
    CAcadToolBarCtrl* holder;
    const char* title;
    std::vector<int> buttons;
};

// The ids are listed in their order on the bar, not in numeric order, and are compared position by
// position.
std::vector<BarCase> Bars() {
    return {
        {SettingSteelBar, &g_SettingSteelBarToolbar, "钢筋大样设置",
         {1416, 1417, 1418, 1419, 1420, 1421, 1431, 1429, 1430, 1424, 1425, 1426, 1423, 1427, 1428, 1422}},
        {RangeSteelBar, &g_RangeSteelBarToolbar, "布置钢筋", {1442, 1441, 1440, 1432, 1439, 1438, 1437}},
        {LabelSteelBar, &g_LabelSteelBarToolbar, "标注钢筋", {1433, 1434, 1483, 1435, 1436}},
    };
}

TEST_F(RebarToolBars, EachCommandShowsItsBarAndTheNextRemovesIt) {
    for (const BarCase& c : Bars()) {
        SCOPED_TRACE(c.title);
        c.toggle();
        CRebarToolBar* bar = c.holder->m_pToolBar;
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(c.holder->m_pHandlerWnd, nullptr);
        EXPECT_TRUE(bar->IsWindowVisible());
        CString title;
        bar->GetWindowText(title);
        EXPECT_EQ(std::string(title), c.title);
        ASSERT_EQ(bar->GetCount(), static_cast<int>(c.buttons.size()));
        for (size_t i = 0; i < c.buttons.size(); ++i) EXPECT_EQ(static_cast<int>(bar->GetItemID(static_cast<int>(i))), c.buttons[i]);
        // Taken just before the removal, so the rise must come from the second call: the frame has
        // to lay out its docked bars again once one is gone.
        const int layouts = acedGetAcadFrame()->m_layoutCount;
        c.toggle();
        EXPECT_EQ(c.holder->m_pToolBar, nullptr);
        EXPECT_EQ(c.holder->m_pHandlerWnd, nullptr);
        EXPECT_GT(acedGetAcadFrame()->m_layoutCount, layouts);
    }
}

TEST_F(RebarToolBars, ABarClosedByTheEngineerIsBuiltAfresh) {
    SettingSteelBar();
    // Hiding stands for the engineer's close: the holder still points to a bar, but it can't be
    // seen. A command that tested the pointer alone would take the next call as a removal and show
    // nothing.
    g_SettingSteelBarToolbar.m_pToolBar->ShowWindow(SW_HIDE);
    SettingSteelBar();
    ASSERT_NE(g_SettingSteelBarToolbar.m_pToolBar, nullptr);
    EXPECT_TRUE(g_SettingSteelBarToolbar.m_pToolBar->IsWindowVisible());
    // One docked bar, so the hidden one has left the frame and does not sit beside its
    // replacement.
    EXPECT_EQ(acedGetAcadFrame()->dockedBars().size(), 1u);
}

TEST_F(RebarToolBars, EveryButtonSendsExactlyItsCommandLine) {
    const std::map<int, const char*> lines = {
        {1416, "SIDE_ONE"},  {1417, "SIDE_TWO"},    {1418, "SIDE_THREE"},  {1419, "SIDE_FOUR"},
        {1420, "SIDE_FIVE"}, {1421, "SIDE_SIX"},    {1422, "BAR_USER"},    {1423, "LEAN_3"},
        {1424, "SIDE_HELIX"}, {1425, "LEAN_1"},     {1426, "LEAN_2"},      {1427, "LEAN_4"},
        {1428, "LEAN_5"},    {1429, "SIDE_RECT"},   {1430, "SIDE_CIRCLE"}, {1431, "SIDE_POLYGON"},
        {1432, "DOT_STEEL"}, {1433, "LB_DP"},       {1434, "LB_DS"},       {1435, "LB_SG"},
        {1436, "LB_LP"},     {1437, "RANGE_DOT_PARALLELOGRAM"},            {1438, "RANGE_DOT_CIRCLE"},
        {1439, "RANGE_DOT_LINEAR"},                 {1441, "RANGE_LINEAR_N"}, {1442, "RANGE_LINEAR"},
        {1483, "LB_DC"},
    };
    for (const BarCase& c : Bars()) {
        c.toggle();
        // MFC updates the state of tool bar buttons during idle processing, so one idle pass comes
        // before the presses.
        AfxGetApp()->OnIdle(0);
        for (int id : c.buttons) {
            // This id has no entry in the map, where at() would throw; it is checked after the
            // loop.
            if (id == 1440) continue;
            SCOPED_TRACE(id);
            EXPECT_EQ(win::userPressToolbarButton(c.holder->m_pToolBar->m_hWnd, id), "");
            // Each press must yield a single line, so nothing from an earlier press may still be
            // in the list.
            EXPECT_EQ(SentLines(), std::vector<std::string>{lines.at(id)});
            // The command line ends in a space, which AutoCAD takes as Enter; without it the
            // command would wait unfinished at the prompt.
            EXPECT_EQ(std::string(RebarBarCommandLine(static_cast<UINT>(id))), std::string(lines.at(id)) + " ");
        }
    }
    // The radial arrangement: said, and what runs is cancelled.
    ClearTranscript();
    // Relies on the loop above, which toggled each bar once and left it showing.
    EXPECT_EQ(win::userPressToolbarButton(g_RangeSteelBarToolbar.m_pToolBar->m_hWnd, 1440), "");
    EXPECT_TRUE(Printed("Placement Style = Radial!\n"));
    // Character 3 is Ctrl+C, AutoCAD's cancel.
    EXPECT_EQ(SentLines(), std::vector<std::string>{"\x03"});
}

TEST_F(RebarToolBars, HandlerWindowsRouteTheirIds) {
    RangeSteelBar();
    CWnd* rebar = g_RangeSteelBarToolbar.m_pHandlerWnd;
    ::SendMessage(rebar->m_hWnd, WM_COMMAND, MAKEWPARAM(1300, 0), 0);  // no bar's id
    EXPECT_TRUE(SentLines().empty());
    ::SendMessage(rebar->m_hWnd, WM_CLOSE, 0, 0);
    // By default Windows destroys a window on WM_CLOSE, so the handler has to take the message
    // itself. If it did not, the bar's buttons would lose the window that routes them.
    EXPECT_TRUE(::IsWindow(rebar->m_hWnd)) << "the handler stays";
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_NE(MessageBoxes().back().find("Close Window!"), std::string::npos);

    // The drafting bars' handler: one id of each dispatcher; the loader's ids send nothing.
    CDraftingToolWnd drafting;
    ASSERT_TRUE(drafting.Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), acedGetAcadFrame(), 10));
    // An empty list means the id must send nothing at all.
    const struct {
        UINT id;
        std::vector<std::string> sent;
    } cases[] = {{1463, {"EOffset"}}, {125, {"AREACOPY"}}, {1408, {"Perp"}}, {1269, {}}, {1271, {}}, {1274, {}}, {1276, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ::SendMessage(drafting.m_hWnd, WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        EXPECT_EQ(SentLines(), c.sent);
    }
}

}  // namespace
