/*
 * Builds and removes the rebar tool bars and turns their button presses into host command lines.
 * The three commands share ToggleRebarBar, each with its own global holder that keeps the bar and
 * its handler window between calls. A press reaches CRebarToolWnd::OnCommand, which sorts the id
 * into shapes, arrangements or labels; the matching send function then finds the line in kLines
 * and passes it to the host.
 */
#include "rebartools/rebar_tool_bars.h"

#include <new>
#include "frame/drafting_tool_wnd.h"
#include "frame/draw_tool_bar.h"
#include "platform/ed/acad_frame.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/host_commands.h"

namespace {

struct ButtonLine {
    UINT id;
    const char* line;
};

// The space ending each line acts as Enter at the command line, so the command starts at once;
// without it the name would stand there waiting. Ids need not be in order, since the table is
// searched from the top.
const ButtonLine kLines[] = {
    {1416, "SIDE_ONE "},     {1417, "SIDE_TWO "},    {1418, "SIDE_THREE "},  {1419, "SIDE_FOUR "},
    {1420, "SIDE_FIVE "},    {1421, "SIDE_SIX "},    {1422, "BAR_USER "},    {1423, "LEAN_3 "},
    {1424, "SIDE_HELIX "},   {1425, "LEAN_1 "},      {1426, "LEAN_2 "},      {1427, "LEAN_4 "},
    {1428, "LEAN_5 "},       {1429, "SIDE_RECT "},   {1430, "SIDE_CIRCLE "}, {1431, "SIDE_POLYGON "},
    {1432, "DOT_STEEL "},    {1433, "LB_DP "},       {1434, "LB_DS "},       {1435, "LB_SG "},
    {1436, "LB_LP "},        {1437, "RANGE_DOT_PARALLELOGRAM "},             {1438, "RANGE_DOT_CIRCLE "},
    {1439, "RANGE_DOT_LINEAR "},                     {1441, "RANGE_LINEAR_N "},
    {1442, "RANGE_LINEAR "}, {1483, "LB_DC "},
};

// The radial arrangement has no command: its button says so and cancels what is running.
constexpr UINT kRadialButton = 1440;

void SendLine(UINT id) {
    if (const char* line = RebarBarCommandLine(id)) SendCommandToAcad(line);
    if (CWinApp* app = acedGetAcadWinApp()) app->OnIdle(0);
}

// The holder is a reference because the bar must outlive this short-lived description: what is
// stored through it stays in the global for the next toggle.
struct RebarBarKind {
    CAcadToolBarCtrl& holder;
    UINT resource;
    const char* title;
    bool floating;
};

// Deletes what was made for the bar after a failure: the holder stays off.
void Fail(CAcadToolBarCtrl& holder, const char* message) {
    acedAlert(message);
    holder.Clear();
}

void ToggleRebarBar(const RebarBarKind& kind) {
    CFrameWnd* frame = acedGetAcadFrame();
    if (!frame) return;
    CAcadToolBarCtrl& holder = kind.holder;
    // A visible bar is switched off and the command ends there. A bar that exists but is hidden is
    // cleared and built afresh below, so one command is enough to bring it back. Visibility is
    // read before Clear, while the bar is still there to ask.
    if (holder.m_pToolBar) {
        const bool visible = (holder.m_pToolBar->GetStyle() & WS_VISIBLE) != 0;
        holder.Clear();
        if (visible) {
            frame->RecalcLayout(TRUE);
            return;
        }
    }
    auto* bar = new (std::nothrow) CRebarToolBar;
    if (!bar) {
        acedAlert("Impossible to create toolbar object.");
        return;
    }
    // The holder takes the bar before its window exists, so that each later failure can go through
    // Fail and leave nothing half made.
    holder.m_pToolBar = bar;
    DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (kind.floating) style |= CBRS_FLOATING;
    if (!bar->Create(frame, style, AFX_IDW_TOOLBAR)) return Fail(holder, "Impossible to create toolbar.");
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout(TRUE);
    if (!bar->LoadToolBar(kind.resource)) return Fail(holder, "Impossible to load toolbar.");
    auto* handler = new (std::nothrow) CRebarToolWnd;
    if (!handler) return Fail(holder, "Impossible to create toolbar handler object.");
    holder.m_pHandlerWnd = handler;
    if (!handler->Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), frame, 10))
        return Fail(holder, "Impossible to create toolbar handler.");
    // Makes the handler the receiver of the buttons' commands; otherwise they would go to the
    // frame and never reach CRebarToolWnd::OnCommand. The handler's window must exist by now, as
    // its handle is passed.
    bar->SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(handler->m_hWnd));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, 0, nullptr);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetWindowText(kind.title);
    frame->ShowControlBar(bar, TRUE, TRUE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CRebarToolWnd, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CRebarToolWnd::~CRebarToolWnd() {
    // The window may have been destroyed already, for instance along with its parent frame, so the
    // handle is tested first.
    if (::IsWindow(m_hWnd)) DestroyWindow();
}

// The ids do not fall into three clean runs: 1432 belongs to the arrangements although it follows
// the shapes, and 1483 to the labels although it lies far from 1433 to 1436. A new button needs
// both a line in kLines and a place in these tests. TRUE means handled; other ids go to the base
// class.
BOOL CRebarToolWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id >= 1416 && id <= 1431) {
        SendShapeBarCommand(id);
        return TRUE;
    }
    if (id == 1432 || (id >= 1437 && id <= 1442)) {
        SendRangeBarCommand(id);
        return TRUE;
    }
    if ((id >= 1433 && id <= 1436) || id == 1483) {
        SendLabelBarCommand(id);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// The handler window is not the engineer's to close.
void CRebarToolWnd::OnClose() { AfxMessageBox("Close Window!"); }

const char* RebarBarCommandLine(UINT id) {
    for (const ButtonLine& b : kLines)
        if (b.id == id) return b.line;
    return nullptr;
}

void SendShapeBarCommand(UINT id) { SendLine(id); }

void SendRangeBarCommand(UINT id) {
    // Caught before the lookup: 1440 has no line, so SendLine would do nothing but the idle pass.
    if (id == kRadialButton) {
        acutPrintf("Placement Style = Radial!\n");
        SendCommandToAcad("\x03");
        if (CWinApp* app = acedGetAcadWinApp()) app->OnIdle(0);
        return;
    }
    SendLine(id);
}

void SendLabelBarCommand(UINT id) { SendLine(id); }

// Separate holders let the three bars be switched independently of each other.
void SettingSteelBar() { ToggleRebarBar({g_SettingSteelBarToolbar, 1002, "钢筋大样设置", false}); }
void RangeSteelBar() { ToggleRebarBar({g_RangeSteelBarToolbar, 1003, "布置钢筋", false}); }
void LabelSteelBar() { ToggleRebarBar({g_LabelSteelBarToolbar, 1004, "标注钢筋", true}); }
