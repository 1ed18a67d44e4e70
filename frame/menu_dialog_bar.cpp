// The docked menu bar's commands and its menu-state handlers.
#include "frame/menu_dialog_bar.h"

#include "frame/main_frame.h"
#include "platform/db/database.h"
#include "platform/ed/acad_frame.h"
#include "platform/ed/print.h"
#include "platform/win/main_window.h"
#include "platform/win/menu.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"


// Keeps a docked bar whose window carries the program's menu, and passes the commands chosen there
// to the hidden menu window. SetDlgBar builds the bar and its handler window and hands both to
// g_DialogBarHolder, which deletes them on Clear. The menu itself depends on whether a project
// file is recorded in the registry. Greying and ticks are worked out from registry values as the
// menu or a popup opens, so they follow changes made elsewhere without any notification.
BEGIN_MESSAGE_MAP(CMenuDialogBar, CDialogBar)
    AFX_ENTRY_(WM_INITMENU, 0, 0, 0, self->OnInitBarMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(_c.wParam))); return TRUE;)
    AFX_ENTRY_(WM_INITMENUPOPUP, 0, 0, 0,
               self->OnInitBarMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(_c.wParam)), (UINT)LOWORD(_c.lParam),
                                        (BOOL)HIWORD(_c.lParam));
               return TRUE;)
END_MESSAGE_MAP()

namespace {

// The order is fixed by the menu: entry f belongs to top-level position 2 + f. DrawingFamilyRule
// and FamilyGreyedReason both depend on it.
constexpr const char* kFamilies[] = {kLayoutDrawingType, kSuperstructureGeneralDrawingType, kSubstructureGeneralDrawingType, kParametricRebarDrawingType, kInteractiveRebarDrawingType};

bool ProjectRecorded() { return !ReadRegistryString("Current Database File", "File").IsEmpty(); }

// An id that the menu does not contain is ignored by CheckMenuItem, so TickStates can be run on
// any popup.
void Tick(CMenu* menu, UINT id, bool on) { menu->CheckMenuItem(id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }

// The window-style and drafting-bar ticks; with the rebar bars too when asked.
void TickStates(CMenu* menu, bool rebarBars) {
    // One string is compared with three styles, so at most one of these items is ticked, and none
    // for another value.
    CString style = ReadRegistryString("Running State", "WindowStyle");
    Tick(menu, 1411, style == "INSIDE_WINDOW");
    Tick(menu, 1412, style == "OUTSIDE_WINDOW");
    Tick(menu, 1413, style == "FLOAT_WINDOW");
    Tick(menu, 1375, ReadRegistryString("ToolBar", "SymbolBar") == "Active");
    Tick(menu, 1376, ReadRegistryString("ToolBar", "AssistBar") == "Active");
    Tick(menu, 1409, ReadRegistryString("ToolBar", "PlanBar") == "Active");
    if (!rebarBars) return;
    Tick(menu, 1280, ReadRegistryString("ToolBar", "SetSteelStyleBar") == "Active");
    Tick(menu, 1281, ReadRegistryString("ToolBar", "PlaceSteelBar") == "Active");
    Tick(menu, 1282, ReadRegistryString("ToolBar", "LabelSteelBar") == "Active");
}

// Puts the menu of the project state on the bar window; the menu it carried goes.
void PutMenu(CWnd* barWindow) {
    // Fetched before the swap because SetMenu does not destroy the menu it replaces; without the
    // DestroyMenu below each swap would leak one.
    HMENU old = ::GetMenu(barWindow->m_hWnd);
    UINT id = ProjectRecorded() ? 1037 : 1039;
    HMENU menu = ::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_MENU), MAKEINTRESOURCE(id));
    ::SetMenu(barWindow->m_hWnd, menu);
    if (old && old != menu) ::DestroyMenu(old);
}

}  // namespace

FamilyRule DrawingFamilyRule(const CString& drawingType) {
    FamilyRule rule;
    // For the substructure type f is 2, so position 4 is enabled and 2, 3, 5 and 6 are greyed. An
    // unknown type matches nothing and keeps every field at -1.
    for (int f = 0; f < 5; ++f) {
        if (drawingType != kFamilies[f]) continue;
        rule.enabled = 2 + f;
        int k = 0;
        for (int p = 2; p <= 6; ++p)
            if (p != rule.enabled) rule.grayed[k++] = p;
    }
    return rule;
}

std::string FamilyGreyedReason(const CString& drawingType, int position) {
    // The check keeps position - 2 within the five entries of kFamilies; outside it the reason is
    // empty.
    if (position < 2 || position > 6) return {};
    const std::string family = kFamilies[position - 2];
    return "当前绘图目标是“" + std::string(static_cast<LPCTSTR>(drawingType)) + "”，此菜单只用于“" + family +
           "”：先运行 DrawObj（初始化 > 绘图目标，@menu 1361）选“" + family + "”";
}

DialogBarHolder::~DialogBarHolder() {
    // Noted before Clear empties the slots: the host's layout is recomputed only if something was
    // removed and a working database still exists.
    bool had = handler || bar;
    Clear();
    if (had && acdbHostApplicationServices()->workingDatabase())
        if (CFrameWnd* frame = acedGetAcadFrame()) frame->RecalcLayout(TRUE);
}

// Works on empty or half-filled slots, since deleting null does nothing; SetDlgBar uses it both to
// drop an earlier bar and to undo a failed start.
void DialogBarHolder::Clear() {
    delete handler;
    handler = nullptr;
    delete bar;
    bar = nullptr;
}

BOOL CMenuDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menu commands belong to the menu window current now, which may have been replaced since
    // the bar was made.
    if (lParam == 0 && g_MainFrame && ::IsWindow(g_MainFrame->m_hWnd)) {
        ::SendMessage(g_MainFrame->m_hWnd, WM_COMMAND, wParam, lParam);
        // Reported as handled whatever the menu window answered, so the base class does not
        // process the command a second time.
        return TRUE;
    }
    // Messages from controls carry a window handle in lParam and stay with the bar, as do menu
    // commands while no menu window exists.
    return CDialogBar::OnCommand(wParam, lParam);
}

void CMenuDialogBar::OnInitBarMenu(CMenu* menu) {
    Default();
    if (!ProjectRecorded() || !menu) return;
    const CString drawingType = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    FamilyRule rule = DrawingFamilyRule(drawingType);
    // A type outside the five families leaves the enabling of the menu untouched.
    if (rule.enabled >= 0) {
        // Needed because an earlier drawing type may have greyed this same position in the menu.
        menu->EnableMenuItem(static_cast<UINT>(rule.enabled), MF_BYPOSITION | MF_ENABLED);
        for (int p : rule.grayed) {
            menu->EnableMenuItem(static_cast<UINT>(p), MF_BYPOSITION | MF_GRAYED);
            win::setGreyedReason(menu->m_hMenu, static_cast<UINT>(p), MF_BYPOSITION, FamilyGreyedReason(drawingType, p));
        }
    }
    // Changes to top-level items do not show until the menu bar is redrawn.
    DrawMenuBar();
}

void CMenuDialogBar::OnInitBarMenuPopup(CMenu* popup, UINT, BOOL) {
    Default();
    if (popup) TickStates(popup, true);
    DrawMenuBar();
}

void SetDlgBar() {
    CFrameWnd* frame = acedGetAcadFrame();
    if (!frame) return;
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout(TRUE);
    g_DialogBarHolder.Clear();
    auto* bar = new CMenuDialogBar;
    g_DialogBarHolder.bar = bar;
    // An existing menu window is kept; a new one is made only when the pointer is null.
    if (!g_MainFrame) g_MainFrame = CreateMainFrame(CWnd::FromHandle(adsw_acadMainWnd()), g_ProjectDatabase != nullptr);
    if (!bar->Create(frame, 1079,
                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC,
                     AFX_IDW_TOOLBAR)) {
        acedAlert("Impossible to create dlgbar.");
        // Clear deletes the bar, so the local pointer must not be used afterwards.
        g_DialogBarHolder.Clear();
        return;
    }
    PutMenu(bar);
    // The rebar-bar ticks are left out here; they are set when a popup opens.
    if (CMenu* menu = bar->GetMenu()) TickStates(menu, false);
    bar->DrawMenuBar();
    auto* handler = new CDialogBarHandlerWnd;
    g_DialogBarHolder.handler = handler;
    if (!handler->Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), frame, 10)) {
        acedAlert("Impossible to create dlgbar handler.");
        g_DialogBarHolder.Clear();
        return;
    }
    if (g_MainFrame) bar->SetOwner(g_MainFrame);
    handler->SetOwner(frame);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, 0, nullptr);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetWindowText("Travenna");
    frame->ShowControlBar(bar, TRUE, TRUE);
}

void CloseDlgBar() {
    // SetDlgBar ends with both slots filled or, after a failed creation, both empty, so one empty
    // slot means there is no bar to close.
    if (!g_DialogBarHolder.bar || !g_DialogBarHolder.handler) return;
    g_DialogBarHolder.Clear();
    CFrameWnd* frame = acedGetAcadFrame();
    if (frame && ::IsWindow(frame->m_hWnd)) frame->RecalcLayout(TRUE);
}

void ChangeDlgBar() {
    CMenuDialogBar* bar = g_DialogBarHolder.bar;
    if (!bar || !::IsWindow(bar->m_hWnd)) return;
    // Only the menu is exchanged, so the bar keeps its place; the new menu gets its ticks as its
    // popups open.
    PutMenu(bar);
    bar->DrawMenuBar();
}
