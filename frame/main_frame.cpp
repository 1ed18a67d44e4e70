// The menu window's construction, its direct actions (drawing target, exit, close, the
// substructure range) and the dispatch of every other menu item to its command line.
#include "frame/main_frame.h"

#include "draw/named_groups.h"
#include "frame/command_lines.h"
#include "frame/drafting_tool_wnd.h"
#include "frame/draw_tool_bar.h"
#include "frame/drawing_target_dialog.h"
#include "frame/range_dialogs.h"
#include "platform/ed/print.h"
#include "platform/win/main_window.h"
#include "project/host_commands.h"
#include "project/loaded_modules.h"
#include "project/module_resources.h"
#include "project/vocabulary.h"
#include "shell/project_connection.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "draw/group_base_points.h"


// Carries out the menu's commands through a hidden frame window and manages that window's life
// through g_MainFrame. Items with an action of their own have map entries ahead of the wide
// command range: the first match wins, so an entry placed after the range would never be reached.
// Whatever is left goes to SendCommandLineOf. CreateMainFrame only returns the window;
// RebuildMainFrame and SetDlgBar store it in the pointer. The drawing target and the tool-bar
// states are kept in the registry, where the docked menu bar reads them back.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    AFX_ENTRY_(WM_CLOSE, 0, 0, 0, self->OnCloseMainFrame(); return TRUE;)
    ON_COMMAND(57665, OnFileExit)
    ON_COMMAND(1410, OnCloseProject)
    ON_COMMAND(1352, OnLowerRange)
    ON_COMMAND(1361, OnSelectDrawingTarget)
    ON_UPDATE_COMMAND_UI(1292, OnUpdateRiver)
    ON_UPDATE_COMMAND_UI(1280, OnUpdateSettingSteelBar)
    ON_UPDATE_COMMAND_UI(1281, OnUpdateRangeSteelBar)
    ON_COMMAND_RANGE(1, 0xFFFF, OnCommandLine)
END_MESSAGE_MAP()

namespace {
// The names must match those TickStates reads for the menu ticks.
constexpr const char* kToolBarValues[] = {"PlanBar", "AssistBar", "SymbolBar", "SetSteelStyleBar", "PlaceSteelBar",
                                          "LabelSteelBar"};
}

void MarkToolBarsInactive() {
    for (const char* name : kToolBarValues) WriteRegistryString("ToolBar", name, "NotActive");
}

CMainFrame::CMainFrame(bool projectOpen, CWnd* parent) {
    m_menuResource = projectOpen ? 1037 : 1039;
    // On failure m_hWnd stays null, which Created() reports to CreateMainFrame.
    if (!LoadFrame(m_menuResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, parent, nullptr)) return;
    // Without SWP_SHOWWINDOW the call places the window but does not show it.
    SetWindowPos(&wndNoTopMost, 85, 110, 920, 45, SWP_FRAMECHANGED);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // WS_OVERLAPPEDWINDOW, passed by the constructor, includes the maximize box, so it is removed
    // here before the window exists.
    cs.style &= ~WS_MAXIMIZEBOX;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    HICON icon = ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(1037), RT_GROUP_ICON), MAKEINTRESOURCE(1037));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    return 0;
}

CMainFrame* CreateMainFrame(CWnd* parent, bool projectOpen) {
    auto* frame = new CMainFrame(projectOpen, parent);
    if (!frame->Created()) {
        // A frame without a window never receives the destruction that would delete it.
        delete frame;
        acedAlert("Impossible to create the menu window.");
        return nullptr;
    }
    return frame;
}

void DestroyMainFrame() {
    CMainFrame* frame = g_MainFrame;
    // Cleared before the destruction, so code that runs while the window goes finds no menu
    // window, and a second call does nothing.
    g_MainFrame = nullptr;
    if (!frame) return;
    if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    else delete frame;
}

void RebuildMainFrame(bool projectOpen) {
    // The old window goes first, so two never coexist; if the new one cannot be made, g_MainFrame
    // stays null.
    DestroyMainFrame();
    g_MainFrame = CreateMainFrame(CWnd::FromHandle(adsw_acadMainWnd()), projectOpen);
}

void RefreshMainFrame(bool projectOpen) {
    if (g_MainFrame) RebuildMainFrame(projectOpen);
}

void UnloadSelf() {
    DestroyMainFrame();
    CString list = ReadRegistryString("Loaded ARX Application", "AppName");
    int at = list.IsEmpty() ? -1 : list.Find(kApplicationModule);
    // In "A.arx,Travenna.arx,B.arx," the name is found at 6 and has 12 characters, so 13 are
    // deleted and "A.arx,B.arx," is written back. An empty list or an absent name leaves the value
    // unwritten.
    if (at >= 0) {
        int len = static_cast<int>(std::char_traits<char>::length(kApplicationModule));
        list.Delete(at, len + 1);  // the name and the comma after it
        WriteRegistryString("Loaded ARX Application", "AppName", list);
    }
    SendCommandToAcad("(arxunload \"Travenna.arx\")");
}

void CMainFrame::OnSelectDrawingTarget() { SelectDrawingTarget(g_ProjectDatabase); }

void CMainFrame::SelectDrawingTarget(CDaoDatabase* project) {
    ModuleResourceScope resources;
    CDrawingTargetDialog target(nullptr);
    if (target.DoModal() != IDOK) return;
    CString chosen = target.m_family;
    // Stored before a range dialog opens, so cancelling that dialog still keeps the new type.
    WriteRegistryString(kCurrentDrawing, kDrawingTypeValue, chosen);
    if (chosen == kSuperstructureGeneralDrawingType) {
        CUpperRangeDialog range(project, nullptr);
        if (range.DoModal() == IDOK) chosen = range.m_chosenName;
    } else if (chosen == kSubstructureGeneralDrawingType) {
        CLowerRangeDialog range(project, nullptr);
        if (range.DoModal() == IDOK) chosen = range.m_chosenName;
    }
    // When no general drawing was picked, or the type has no range dialog, the name value repeats
    // the type.
    WriteRegistryString(kCurrentDrawing, kDrawingNameValue, chosen);
}

void CMainFrame::OnFileExit() {
    // Two Ctrl+C characters cancel a running command, which would otherwise take the text sent
    // later as its input. This happens even if the user then declines to exit.
    SendCommandToAcad("\x03\x03");
    if (MessageBox("您是否确定退出Travenna?", "退出Travenna", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    // The trailing space acts as Enter on the command line.
    SendCommandToAcad("Quit ");
    MarkToolBarsInactive();
}

void CMainFrame::OnCloseMainFrame() {
    SendCommandToAcad("\x03\x03");
    // Yes unloads the program and quits the host, No only unloads the program, Cancel leaves both
    // running.
    int answer = MessageBox("您选择了退出Travenna，是否要同时退出AutoCAD?", "退出Travenna", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL) return;
    MarkToolBarsInactive();
    // Both ways delete this window object: nothing below touches a member.
    if (answer == IDYES) {
        UnloadSelf();
        SendCommandToAcad("Quit ");
        return;
    }
    // UnloadSelf calls this again, finds g_MainFrame null and goes straight on to the registry
    // list.
    DestroyMainFrame();
    UnloadSelf();
}

void CMainFrame::OnCloseProject() { CloseDB(); }

void CMainFrame::OnLowerRange() {
    ModuleResourceScope resources;
    CLowerRangeDialog range(g_ProjectDatabase, nullptr);
    range.DoModal();
}

void CMainFrame::OnCommandLine(UINT id) { SendCommandLineOf(id); }

// The item is available only while the drawing has the group CENTERLINE_H.
void CMainFrame::OnUpdateRiver(CCmdUI* state) { state->Enable(GroupExists("CENTERLINE_H") != 0); }

void CMainFrame::OnUpdateSettingSteelBar(CCmdUI*) {
    CToolBar* bar = g_SettingSteelBarToolbar.m_pToolBar;
    bool hidden = bar && ::IsWindow(bar->m_hWnd) && !bar->IsWindowVisible();
    WriteRegistryString("ToolBar", "SetSteelStyleBar", hidden ? "NotActive" : "Active");
}

void CMainFrame::OnUpdateRangeSteelBar(CCmdUI*) {
    CToolBar* bar = g_RangeSteelBarToolbar.m_pToolBar;
    // Only a bar that has a window and is hidden changes the value; otherwise the registry keeps
    // what it had.
    if (bar && ::IsWindow(bar->m_hWnd) && !bar->IsWindowVisible()) WriteRegistryString("ToolBar", "PlaceSteelBar", "NotActive");
}
