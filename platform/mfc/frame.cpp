// Frame windows and control bars.
#include "platform/mfc/frame.h"
#include <algorithm>
#include <set>
#include "platform/mfc/afxwin.h"
#include "platform/win/resources.h"

// Runs frame windows and the bars docked in them. A frame keeps its docked bars in a list and
// stacks the visible ones from the top, while a bar hands the commands and notifications it does
// not handle to its owner. Commands that reach the frame try its own handlers and then the
// application's. The same handlers are asked for the state of items: for a menu just before it
// opens, for tool-bar buttons in the idle pass, which finds the bars through a shared set that
// their constructors and destructors maintain.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

const CRect CFrameWnd::rectDefault(0, 0, 640, 480);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCTSTR menuName,
                       DWORD exStyle, CCreateContext*) {
    // A menu name is optional. Until a window exists the loaded menu belongs to this method, so it
    // is destroyed here when the window cannot be made.
    HMENU menu = menuName ? ::LoadMenu(nullptr, menuName) : nullptr;
    if (!CreateEx(exStyle, className ? className : "AfxFrameOrView", title ? title : "", style, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, AfxHwnd(parent), menu)) {
        if (menu) ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    // The frame's title is the string of its resource id, its menu the menu of that id.
    auto title = win::resources().string(resourceId);
    // The resource id goes in as the menu name, and Create loads the menu from it. A missing title
    // string gives an empty title, not a failure.
    if (!Create(nullptr, title ? title->c_str() : "", style, rectDefault, parent, MAKEINTRESOURCE(resourceId), 0, context))
        return FALSE;
    HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(resourceId));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    return TRUE;
}

// The dock bar id and the rectangle are ignored: a bar goes below those already docked. Docking it
// a second time keeps its old place, since the list must hold a bar once or the layout would count
// its height twice. The bar needs its window first.
void CFrameWnd::DockControlBar(CControlBar* bar, UINT, LPCRECT) {
    if (!bar || !bar->m_hWnd) return;
    if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) m_bars.push_back(bar);
    bar->m_pDockSite = this;
    RecalcLayout();
}

// A hidden bar stays in the list but the layout passes over it, so the bars below move up and it
// returns to the same place when shown. The delay argument is ignored and the layout is done at
// once.
void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (!bar || !bar->m_hWnd) return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

// This does not lay out the frame again, so the gap stays until the next RecalcLayout.
void CFrameWnd::forgetBar(CControlBar* bar) { m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end()); }

void CFrameWnd::RecalcLayout(BOOL) {
    // The count goes up even when there is no window to lay out.
    ++m_layoutCount;
    if (!m_hWnd) return;
    // Docked bars stack from the top of the client area, each as wide as the frame.
    RECT client;
    GetClientRect(&client);
    int y = 0;
    for (CControlBar* bar : m_bars) {
        if (!bar->m_hWnd || !bar->IsWindowVisible()) continue;
        RECT r;
        bar->GetWindowRect(&r);
        // The bar keeps its own height, at least 1, and just its width follows the frame. Visible
        // bars of 28 and 40 pixels land at y = 0 and y = 28, and a third would start at 68.
        int h = std::max<int>(r.bottom - r.top, 1);
        ::SetWindowPos(bar->m_hWnd, nullptr, 0, y, client.right, h, SWP_NOZORDER | SWP_NOACTIVATE);
        y += h;
    }
}

// The order matters: a handler in the frame hides one for the same command in the application.
BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
    if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, info);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
    if (sysMenu || !popup) return;
    int n = popup->GetMenuItemCount();
    for (int i = 0; i < n; ++i) {
        UINT id = popup->GetMenuItemID(i);
        // Separators have the id 0 and items that open a submenu have -1; neither is a command
        // that could be updated.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        // A new object for each item keeps one handler's answer from carrying over to the next
        // item.
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(n);
        state.m_pMenu = popup;
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
}

// Destroying the window ends in PostNcDestroy, which deletes the frame. So a frame must come from
// new, and nothing may touch it after this call.
void CFrameWnd::OnClose() { DestroyWindow(); }

// ---- control bars ----

CControlBar::~CControlBar() {
    if (m_pDockSite && ::IsWindow(m_pDockSite->m_hWnd)) m_pDockSite->forgetBar(this);
}

BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A bar's commands belong to its owner (the frame, or the window the program named).
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    CWnd* owner = GetOwner();
    // Without the test for itself, a bar that is its own owner would send itself the same message
    // without end.
    if (!owner || owner == this) return FALSE;
    ::SendMessage(owner->m_hWnd, WM_COMMAND, wParam, lParam);
    // The command counts as handled once it is passed on, whatever the owner did with it.
    return TRUE;
}

BOOL CControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (CWnd::OnNotify(wParam, lParam, result)) return TRUE;
    CWnd* owner = GetOwner();
    // The owner's answer goes back through result, so a notification whose return value matters
    // works as if the owner had been the parent.
    if (!owner || owner == this) return FALSE;
    *result = ::SendMessage(owner->m_hWnd, WM_NOTIFY, wParam, lParam);
    return TRUE;
}

namespace {
std::set<CToolBar*>& toolBars() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::set<CToolBar*>& s = *new std::set<CToolBar*>;
    return s;
}

// An update query answered on a tool-bar button.
class ToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override {
        // Marks that a handler has decided, so that DoUpdate does not then disable the button for
        // want of one.
        m_bEnableChanged = TRUE;
        m_bEnabled = on;
        bar->GetToolBarCtrl().EnableButton(static_cast<int>(m_nID), on);
    }
    // Any value but 0 shows as pressed, so the undetermined state 2 looks the same as checked.
    void SetCheck(int check) override { bar->GetToolBarCtrl().CheckButton(static_cast<int>(m_nID), check != 0); }
    void SetText(LPCTSTR) override {}
    CToolBar* bar = nullptr;
};
}  // namespace

// The bar is in the set for its whole life, with or without a window; idleUpdateAll tests for the
// window itself.
CToolBar::CToolBar() { toolBars().insert(this); }
CToolBar::~CToolBar() { toolBars().erase(this); }

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    // The low 16 bits are the bar's CBRS styles, the rest are window styles. With the default
    // style, CBRS_TOP gives m_dwStyle 0x2800 and the window gets WS_CHILD and WS_VISIBLE.
    m_dwStyle = style & 0xFFFF;
    DWORD winStyle = (style & ~0xFFFFUL) | WS_CHILD;
    RECT r{0, 0, 100, 28};
    if (!CreateEx(0, "ToolbarWindow32", "", winStyle, r, parent, id)) return FALSE;
    SetOwner(parent);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id) {
    const win::ToolbarTemplate* t = win::resources().toolbar(static_cast<int>(id));
    if (!t || !m_hWnd) return FALSE;
    std::vector<UINT> ids(t->ids.begin(), t->ids.end());
    // Separators are the zeros in the list and have no picture: the ids 101, 0, 102 need two
    // images.
    int images = static_cast<int>(std::count_if(ids.begin(), ids.end(), [](UINT i) { return i != 0; }));
    GetToolBarCtrl().AddBitmap(images, id);
    // A button is 7 pixels larger than its image each way, so a 16 by 15 image gives a 23 by 22
    // button, and SetSizes makes the bar 22 + 6 = 28 high.
    SetSizes(SIZE{t->cx + 7, t->cy + 7}, SIZE{t->cx, t->cy});
    return SetButtons(ids.data(), static_cast<int>(ids.size()));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    auto& ctrl = GetToolBarCtrl();
    while (ctrl.GetButtonCount() > 0) ctrl.DeleteButton(0);
    // The image number moves on at real buttons alone: 101, 0, 102 get image 0, a separator and
    // image 1. For a separator iBitmap is its width in pixels. When ids is null the bar is filled
    // with separators.
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON b{};
        b.idCommand = static_cast<int>(ids ? ids[i] : 0);
        b.fsState = TBSTATE_ENABLED;
        if (b.idCommand == 0) {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = 8;
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.iBitmap = image++;
        }
        if (!ctrl.AddButtons(1, &b)) return FALSE;
    }
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    GetToolBarCtrl().SetBitmapSize(image);
    GetToolBarCtrl().SetButtonSize(button);
    RECT r;
    GetWindowRect(&r);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, r.right - r.left, button.cy + 6, SWP_NOMOVE | SWP_NOZORDER);
}

UINT CToolBar::GetButtonStyle(int index) const {
    TBBUTTON b{};
    if (!GetToolBarCtrl().GetButton(index, &b)) return 0;
    // Style in the low word and state in the high word, the layout of the TBBS_ constants.
    return MAKELONG(b.fsStyle, b.fsState);
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    TBBUTTON b{};
    auto& ctrl = GetToolBarCtrl();
    if (!ctrl.GetButton(index, &b)) return;
    b.fsStyle = static_cast<BYTE>(LOWORD(style));
    // The state keeps its enabled bit unless the style says disabled.
    BYTE state = static_cast<BYTE>(HIWORD(style));
    b.fsState = static_cast<BYTE>((b.fsState & TBSTATE_ENABLED) | (state & ~TBSTATE_ENABLED));
    // The button is replaced by deleting it and inserting the changed copy at the same index,
    // which keeps its id, image and place.
    ctrl.DeleteButton(index);
    ctrl.InsertButton(index, &b);
}

UINT CToolBar::GetItemID(int index) const {
    TBBUTTON b{};
    if (!GetToolBarCtrl().GetButton(index, &b)) return 0;
    // 0 stands for a separator as well as for a bad index; OnUpdateCmdUI skips both.
    return (b.fsStyle & TBSTYLE_SEP) ? 0 : static_cast<UINT>(b.idCommand);
}

int CToolBar::CommandToIndex(UINT id) const { return GetToolBarCtrl().CommandToIndex(id); }
int CToolBar::GetCount() const { return GetToolBarCtrl().GetButtonCount(); }

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    int n = GetCount();
    for (int i = 0; i < n; ++i) {
        UINT id = GetItemID(i);
        if (!id) continue;
        ToolCmdUI state;
        state.bar = this;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_pOther = nullptr;
        // The bar's own update entries come first; then the frame's.
        if (CWnd::OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr)) continue;
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::idleUpdateAll() {
    // Works on a copy because an update handler may create or destroy tool bars, which changes the
    // set. Each pointer is looked up in the set again before it is used; a bar made during the
    // pass waits for the next one.
    std::vector<CToolBar*> bars(toolBars().begin(), toolBars().end());
    for (CToolBar* bar : bars) {
        if (!toolBars().count(bar) || !::IsWindow(bar->m_hWnd)) continue;
        CWnd* owner = bar->GetOwner();
        CFrameWnd* frame = owner && owner->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(owner) : nullptr;
        bar->OnUpdateCmdUI(frame, TRUE);
    }
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
    const win::DialogTemplate* t = win::resources().dialog(static_cast<int>(templateId));
    if (!t || !parent) return FALSE;
    m_dwStyle = style & 0xFFFF;
    DWORD winStyle = (style & ~0xFFFFUL) | WS_CHILD;
    // Template sizes are in dialog units and become pixels here; the height is kept at 1 or more.
    m_sizeDefault = CSize(win::dluToPixelsX(t->cx), std::max(win::dluToPixelsY(t->cy), 1));
    RECT r{0, 0, m_sizeDefault.cx, m_sizeDefault.cy};
    if (!CreateEx(t->exStyle, "#32770", t->caption.c_str(), winStyle, r, parent, id)) return FALSE;
    // The window is created empty, so the template's controls are made here one by one as children
    // of the bar. Their commands therefore arrive at the bar and go on to the owner set below.
    for (const auto& c : t->controls)
        win::createWindow(c.className, c.text, c.style | WS_CHILD, c.exStyle, win::dluToPixelsX(c.x), win::dluToPixelsY(c.y),
                          win::dluToPixelsX(c.cx), win::dluToPixelsY(c.cy), m_hWnd, c.id, nullptr);
    if (t->menu) ::SetMenu(m_hWnd, ::LoadMenu(nullptr, MAKEINTRESOURCE(t->menu)));
    SetOwner(parent);
    return TRUE;
}

BOOL CDialogBar::Create(CWnd* parent, LPCTSTR templateName, UINT style, UINT id) {
    // Just a number packed by MAKEINTRESOURCE is accepted; a template named by a real string gives
    // FALSE.
    if (!IS_INTRESOURCE(templateName)) return FALSE;
    return Create(parent, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName)), style, id);
}
