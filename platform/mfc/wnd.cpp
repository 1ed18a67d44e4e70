// CCmdTarget, CCmdUI and CWnd.
#include "platform/mfc/wnd.h"
#include <map>
#include <string_view>
#include <typeinfo>
#include "platform/mfc/afxwin.h"
#include "platform/mfc/controls.h"
#include "platform/win/ini_file.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The entry with a null handler ends the table for dispatchEntry, and the null base pointer in
    // the map ends the climb through the classes.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Searches the object's own class map first and then each base map, so a derived class's entry is
// tried before an inherited one. With a probe, it reports that an entry exists without running the
// handler.
BOOL CCmdTarget::dispatchEntry(UINT message, UINT code, UINT id, AFX_MSG_CALL& call, AFX_CMDHANDLERINFO* probe) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->handler; ++e) {
            // Message and code must match exactly, while the id may fall anywhere in an inclusive
            // range: an entry for 100 to 105 accepts 103. Messages without an id are looked up
            // with id 0.
            if (e->nMessage != message || e->nCode != code || id < e->nID || id > e->nLastID) continue;
            if (probe) {
                probe->pTarget = this;
                return TRUE;
            }
            // A handler that returns FALSE declines the message, and the search goes on to later
            // entries and base maps.
            if (e->handler(this, call)) return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
    // The extra pointer carries the CCmdUI when the code is CN_UPDATE_COMMAND_UI; for an ordinary
    // command it is null.
    AFX_MSG_CALL call{WM_COMMAND, MAKEWPARAM(id, static_cast<UINT>(code)), 0, extra, 0};
    return dispatchEntry(WM_COMMAND, static_cast<UINT>(code), id, call, info);
}

// ---- CCmdUI ----

void CCmdUI::Enable(BOOL on) {
    m_bEnabled = on;
    // Records that a handler made a decision, whichever way it went. DoUpdate and OnCommand read
    // this flag, so it must be set even when the item stays enabled.
    m_bEnableChanged = TRUE;
    // With neither a menu nor a control attached, as in OnCommand, the call changes just the two
    // flags.
    if (m_pMenu && !m_pSubMenu)
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    if (m_pOther) m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check) {
    // A menu item knows two states, so any non-zero value checks it; a control receives the value
    // itself, so 2 can still reach a three-state button.
    if (m_pMenu && !m_pSubMenu) ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

// Uses the same mark as SetCheck and touches this item alone; other items of a group are set by
// their own updates.
void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR text) {
    if (m_pMenu && !m_pSubMenu) {
        // ModifyMenu replaces the item's flags along with its text, so the greyed and checked bits
        // are read first and passed back. Without them a new label would enable and uncheck the
        // item.
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
        ::ModifyMenu(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)), m_nID, text);
    }
    if (m_pOther) m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    // Cleared so that the test below sees a decision made during this update and not an earlier
    // one.
    m_bEnableChanged = FALSE;
    if (!target) return FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        // No update handler spoke for the item, so a probe asks whether any handler exists for the
        // command itself. The item is disabled when there is none; the probe does not run the
        // command.
        AFX_CMDHANDLERINFO info;
        if (!target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info)) Enable(FALSE);
    }
    return handled;
}

// ---- CWnd ----

namespace {
// Holds one wrapper for each handle that has no permanent object, so repeated FromHandle calls
// return the same pointer. The map owns these objects: callers must not delete them, and Attach
// discards the entry.
std::map<HWND, std::unique_ptr<CWnd>>& temporaries() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HWND, std::unique_ptr<CWnd>>& t = *new std::map<HWND, std::unique_ptr<CWnd>>;
    return t;
}
// A temporary of the control class the window is, so that a dialog item from GetDlgItem may be
// used as its control (static_cast<CComboBox*>(GetDlgItem(id))), as dialogs do.
std::unique_ptr<CWnd> TemporaryFor(std::string_view className) {
    // Class names are compared without regard to case; a class not listed gets a plain CWnd, which
    // still works for general window calls.
    if (win::equalNoCase(className, "COMBOBOX")) return std::make_unique<CComboBox>();
    if (win::equalNoCase(className, "LISTBOX")) return std::make_unique<CListBox>();
    if (win::equalNoCase(className, "BUTTON")) return std::make_unique<CButton>();
    if (win::equalNoCase(className, "EDIT")) return std::make_unique<CEdit>();
    if (win::equalNoCase(className, "STATIC")) return std::make_unique<CStatic>();
    if (win::equalNoCase(className, "RichEdit20A") || win::equalNoCase(className, "RICHEDIT") ||
        win::equalNoCase(className, "RichEdit20W"))
        return std::make_unique<CRichEditCtrl>();
    if (win::equalNoCase(className, "SysListView32")) return std::make_unique<CListCtrl>();
    if (win::equalNoCase(className, "msctls_updown32")) return std::make_unique<CSpinButtonCtrl>();
    if (win::equalNoCase(className, "tooltips_class32")) return std::make_unique<CToolTipCtrl>();
    if (win::equalNoCase(className, "ToolbarWindow32")) return std::make_unique<CToolBarCtrl>();
    return std::make_unique<CWnd>();
}
}  // namespace

// Clearing the shared flag tells a windowProc call still running on this object not to touch it
// again. The window is destroyed only if its sink is this object, so dropping a temporary wrapper
// or a detached object leaves the window alone.
CWnd::~CWnd() {
    *m_alive = false;
    // A C++ object going away takes its window with it, as MFC does.
    if (::IsWindow(m_hWnd) && m_hWnd->sink == this) {
        // Unhooked before the window goes, so that messages sent during its destruction are not
        // delivered to a half-destroyed object.
        m_hWnd->sink = nullptr;
        ::DestroyWindow(m_hWnd);
    }
}

CWnd* CWnd::FromHandlePermanent(HWND wnd) {
    if (!::IsWindow(wnd)) return nullptr;
    // Gives null both when the window has no sink and when its sink is some other kind of object.
    return dynamic_cast<CWnd*>(wnd->sink);
}

// Tries the desktop, then the permanent object, then a temporary. The result may be a temporary
// whose lifetime belongs to the map, so code that keeps a window for later should store its
// handle.
CWnd* CWnd::FromHandle(HWND wnd) {
    if (!wnd) return nullptr;
    if (wnd == ::GetDesktopWindow()) {
        static CWnd desktop;
        desktop.m_hWnd = wnd;
        return &desktop;
    }
    if (!::IsWindow(wnd)) return nullptr;
    if (CWnd* p = FromHandlePermanent(wnd)) return p;
    // Indexing creates an empty entry for a new handle, which the next statement fills.
    auto& t = temporaries()[wnd];
    // A handle can come back as another window once its own is gone: its temporary follows the class.
    if (std::unique_ptr<CWnd> made = TemporaryFor(wnd->className); !t || typeid(*t) != typeid(*made)) t = std::move(made);
    // A wrapper just made has no handle yet; one already in the map gets the same value again.
    t->m_hWnd = wnd;
    return t.get();
}

BOOL CWnd::Attach(HWND wnd) {
    // An object wraps one window at a time, so a second Attach fails until Detach is called.
    if (!::IsWindow(wnd) || m_hWnd) return FALSE;
    m_hWnd = wnd;
    wnd->sink = this;
    // The permanent object takes over from the temporary one, and pointers FromHandle returned
    // earlier for this window become invalid.
    temporaries().erase(wnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    // The sink is cleared only while it is still this object; another object attached since then
    // keeps its place. The window itself lives on, and the caller gets its handle.
    if (::IsWindow(h) && h->sink == this) h->sink = nullptr;
    m_hWnd = nullptr;
    return h;
}

// No window procedure is swapped: making this object the window's sink is enough to route its
// messages here.
BOOL CWnd::SubclassWindow(HWND wnd) { return Attach(wnd); }

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    // If the parent has no such item the handle is null, and Attach turns that into FALSE.
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
    // WS_CHILD is added whatever the caller passed, so the id is treated as a control id and not
    // as a menu.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
    // Turns the rectangle's edges into a position and size: {10, 20, 110, 70} becomes a 100 by 50
    // window at (10, 20). The id travels in the menu argument, as in the Windows API.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, AfxHwnd(parent), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, LPVOID param) {
    if (m_hWnd) return FALSE;
    // The fields follow the order of CREATESTRUCT, with cy before cx and y before x.
    CREATESTRUCT cs{param, AfxGetInstanceHandle(), idOrMenu, parent, cy, cx, y, x, static_cast<LONG>(style),
                    windowName, className, exStyle};
    // An override may change any field or refuse the window. The code after this reads cs and not
    // the arguments, so those changes take effect.
    if (!PreCreateWindow(cs)) return FALSE;
    // The style passes through a signed LONG; the mask drops the sign bits that a high style such
    // as WS_POPUP would spread if DWORD is wider than 32 bits.
    DWORD st = static_cast<DWORD>(cs.style) & 0xffffffffUL;
    bool child = st & WS_CHILD;
    // For a child window hMenu holds its id; for any other window it is a real menu, set once the
    // window exists.
    int id = child ? static_cast<int>(reinterpret_cast<UINT_PTR>(cs.hMenu)) : 0;
    // Passing this as the sink lets messages sent during creation reach the object, before the
    // call has returned a handle.
    HWND w = win::createWindow(cs.lpszClass && *cs.lpszClass ? cs.lpszClass : "AfxWnd", cs.lpszName ? cs.lpszName : "",
                               st, cs.dwExStyle, cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent, id, this, cs.lpCreateParams);
    if (!w) {
        // windowProc may have stored a handle during the failed attempt; clearing it allows
        // another CreateEx on this object.
        m_hWnd = nullptr;
        return FALSE;
    }
    if (!child && cs.hMenu) ::SetMenu(w, cs.hMenu);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!::IsWindow(m_hWnd)) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const { return ::SendMessage(m_hWnd, message, wParam, lParam); }
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const { return ::PostMessage(m_hWnd, message, wParam, lParam); }
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

// Entry point for the window's messages. It keeps the current message on a stack for Default, runs
// WindowProc, and after the window's last message releases the handle.
LRESULT CWnd::windowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first messages arrive while the window is still being created, so the handle is taken
    // from the message for handlers to use.
    if (!m_hWnd) m_hWnd = wnd;
    // This copy of the shared pointer keeps the flag readable after the object itself has been
    // deleted.
    std::shared_ptr<bool> alive = m_alive;
    // A stack is needed because a handler can send another message to the same window. Default
    // then answers the inner message, and the outer one is on top again after the pop.
    m_messages.push_back(MSG{wnd, message, wParam, lParam, 0, {0, 0}});
    LRESULT r = WindowProc(message, wParam, lParam);
    // The handler may have deleted this object (a frame deletes itself when its window goes).
    if (!*alive) return r;
    m_messages.pop_back();
    // WM_NCDESTROY is the last message a window gets. The handle is dropped after its handler has
    // run, and PostNcDestroy comes last because an override may delete the object; just the local
    // result is used after it.
    if (message == WM_NCDESTROY) {
        if (::IsWindow(wnd) && wnd->sink == this) wnd->sink = nullptr;
        m_hWnd = nullptr;
        PostNcDestroy();
    }
    return r;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT r = 0;
    // FALSE means no handler took the message, so it falls to default processing.
    if (!OnWndMsg(message, wParam, lParam, &r)) r = DefWindowProc(message, wParam, lParam);
    return r;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) { return ::DefWindowProc(m_hWnd, message, wParam, lParam); }

LRESULT CWnd::Default() {
    if (m_messages.empty()) return 0;
    // Resends the message with the parameters it arrived with, so arguments a handler changed have
    // no effect here. The copy stays valid if nested messages change the stack.
    MSG m = m_messages.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// The pointer refers to the top of the message stack, so it is meant for use inside the running
// handler and not for keeping.
const MSG* CWnd::GetCurrentMessage() const { return m_messages.empty() ? nullptr : &m_messages.back(); }

// Sorts messages into four routes: commands, notifications, control colours, and the rest, which
// are looked up by message number alone. FALSE leaves the message to DefWindowProc, with the
// result untouched.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *result = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r)) return FALSE;
        *result = r;
        return TRUE;
    }
    if (message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC) {
        // The order must follow the message numbers from WM_CTLCOLOREDIT up, as the offset is the
        // index: WM_CTLCOLORBTN is 2 above it and picks CTLCOLOR_BTN. All six messages then share
        // one map entry, told apart by this kind.
        static const UINT kinds[] = {CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_BTN, CTLCOLOR_DLG, CTLCOLOR_SCROLLBAR, CTLCOLOR_STATIC};
        void* kind = reinterpret_cast<void*>(static_cast<size_t>(kinds[message - WM_CTLCOLOREDIT]));
        AFX_MSG_CALL call{WM_CTLCOLORSTATIC, wParam, lParam, kind, 0};
        // The control's own colours (reflected) come first.
        if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam)); child && child != this) {
            // A copy, so that a result left by the child does not carry over into the parent's own
            // call.
            AFX_MSG_CALL reflected = call;
            // A null brush from the child counts as no answer, and the parent's handler is asked
            // next.
            if (child->dispatchEntry(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, reflected) && reflected.result) {
                *result = reflected.result;
                return TRUE;
            }
        }
        if (dispatchEntry(WM_CTLCOLORSTATIC, 0, 0, call)) {
            *result = call.result;
            return TRUE;
        }
        return FALSE;
    }
    AFX_MSG_CALL call{message, wParam, lParam, nullptr, 0};
    if (dispatchEntry(message, 0, 0, call)) {
        *result = call.result;
        return TRUE;
    }
    return FALSE;
}

// Runs on the child control and not on the parent that received the message. The shifted message
// number keeps a control's handlers for its own notifications apart from those for messages of its
// children.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        AFX_MSG_CALL call{WM_REFLECT_BASE + WM_COMMAND, wParam, lParam, nullptr, 0};
        return dispatchEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, call);
    }
    if (message == WM_NOTIFY) {
        auto* h = reinterpret_cast<NMHDR*>(lParam);
        AFX_MSG_CALL call{WM_REFLECT_BASE + WM_NOTIFY, wParam, lParam, nullptr, 0};
        if (!dispatchEntry(WM_REFLECT_BASE + WM_NOTIFY, h->code, 0, call)) return FALSE;
        // OnCommand passes no result pointer, so it may be null.
        if (result) *result = call.result;
        return TRUE;
    }
    return FALSE;
}

// Handles both control notifications and menu commands: lParam holds the control's handle for the
// first and is null for the second.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        // The control may handle its own notification; if it does, the parent's map is not
        // consulted.
        if (CWnd* child = FromHandlePermanent(control); child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    } else {
        // A menu command is first offered to its update handler; a disabled command is not run.
        CCmdUI state;
        state.m_nID = id;
        // Returning TRUE marks the disabled command as dealt with, so it does not go on to default
        // processing. Without an update handler, or if that handler does not call Enable, the
        // command runs.
        if (OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr) && state.m_bEnableChanged && !state.m_bEnabled)
            return TRUE;
        // An accelerator arrives with 1 in the high word and a menu with 0; both must find the
        // same CN_COMMAND entry.
        code = CN_COMMAND;
    }
    return OnCmdMsg(id, static_cast<int>(code), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* h = reinterpret_cast<NMHDR*>(lParam);
    if (!h) return FALSE;
    // As with commands, the control that sent the notification is asked before the parent's map.
    if (CWnd* child = FromHandlePermanent(h->hwndFrom); child && child != this && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    AFX_MSG_CALL call{WM_NOTIFY, wParam, lParam, nullptr, 0};
    if (!dispatchEntry(WM_NOTIFY, h->code, static_cast<UINT>(h->idFrom), call)) return FALSE;
    *result = call.result;
    return TRUE;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    // The link to CCmdTarget's map lets a search that finds nothing in a window class continue
    // there.
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

void CWnd::updateMenuItems(CMenu* popup) {
    if (!popup) return;
    int n = popup->GetMenuItemCount();
    for (int i = 0; i < n; ++i) {
        UINT id = popup->GetMenuItemID(i);
        // Separators report 0 and items that open a submenu report -1; neither has a command to
        // update.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        // A new state for each item keeps flags set for one from leaking into the next.
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(n);
        state.m_pMenu = popup;
        // FALSE keeps items without an update handler as they are, where TRUE would grey those
        // with no command handler.
        state.DoUpdate(this, FALSE);
    }
}

// text, styles, state

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPTSTR buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }
void CWnd::GetWindowText(CString& text) const {
    int n = ::GetWindowTextLength(m_hWnd);
    // One byte more than the length for the terminator; a length of 5 gives a buffer of 6, and
    // c_str() then cuts the result at the terminator.
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowText(m_hWnd, buf.data(), n + 1);
    text = CString(buf.c_str());
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)) & 0xffffffffUL; }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)) & 0xffffffffUL; }

// Returns FALSE when the style already has the wanted bits, in which case nothing is set or
// repositioned.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    // Bits are removed before others are added, so a bit named in both ends up set: 5 with 4
    // removed and 2 added gives 3.
    DWORD old = GetStyle(), now = (old & ~remove) | add;
    if (old == now) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(now));
    // Flags such as SWP_FRAMECHANGED take effect through SetWindowPos; the added ones keep the
    // window's size, place, order and activation.
    if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    DWORD old = GetExStyle(), now = (old & ~remove) | add;
    if (old == now) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(now));
    if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous id, as SetWindowLong does.
int CWnd::SetDlgCtrlID(int id) { return ::SetWindowLong(m_hWnd, GWL_ID, id); }
void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}
HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}
// Read straight from the window's own record, hence the IsWindow check before the handle is
// followed.
HICON CWnd::GetIcon(BOOL big) const { return ::IsWindow(m_hWnd) ? (big ? m_hWnd->bigIcon : m_hWnd->smallIcon) : nullptr; }

// geometry

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    // The special windows are recognised by address, not by handle, as none of them has a window.
    // wndTop needs no test: its null handle equals HWND_TOP.
    HWND a = after == &wndTopMost ? HWND_TOPMOST : after == &wndNoTopMost ? HWND_NOTOPMOST : after == &wndBottom ? HWND_BOTTOM : AfxHwnd(after);
    return ::SetWindowPos(m_hWnd, a, x, y, cx, cy, flags);
}
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, cx, cy, repaint); }
// The API takes a width and height, so the edges are subtracted here.
void CWnd::MoveWindow(LPCRECT r, BOOL repaint) { ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
// A RECT is treated as two points, left-top and right-bottom, which works because each pair of
// fields is adjacent and laid out like a POINT.
void CWnd::ClientToScreen(LPRECT r) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}
void CWnd::ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
void CWnd::ScreenToClient(LPRECT r) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const { ::MapWindowPoints(m_hWnd, AfxHwnd(to), points, count); }
// The count of 2 covers the rectangle's two corners.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const { ::MapWindowPoints(m_hWnd, AfxHwnd(to), reinterpret_cast<LPPOINT>(rect), 2); }
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* p) const { return ::GetWindowPlacement(m_hWnd, p); }
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* p) { return ::SetWindowPlacement(m_hWnd, p); }

void CWnd::CenterWindow(CWnd* alternate) {
    RECT me, around;
    ::GetWindowRect(m_hWnd, &me);
    HWND other = alternate ? alternate->m_hWnd : ::GetParent(m_hWnd);
    // A window without a parent is centred on the desktop.
    if (!::IsWindow(other)) other = ::GetDesktopWindow();
    ::GetWindowRect(other, &around);
    if (other == ::GetDesktopWindow()) around = other->rect;
    int w = me.right - me.left, h = me.bottom - me.top;
    // Half the space left over goes on each side: a window 200 wide in an area from 0 to 800
    // starts at 300.
    int x = (around.left + around.right - w) / 2, y = (around.top + around.bottom - h) / 2;
    // A child is placed relative to its parent's client area, so the screen position must be
    // converted first.
    if (GetStyle() & WS_CHILD) {
        POINT p{x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x;
        y = p.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }

// relatives

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, AfxHwnd(parent))); }
// The owner is kept as a handle, so one destroyed meanwhile is noticed by IsWindow and the parent
// is used instead.
CWnd* CWnd::GetOwner() const { return m_hWndOwner && ::IsWindow(m_hWndOwner) ? FromHandle(m_hWndOwner) : GetParent(); }
void CWnd::SetOwner(CWnd* owner) { m_hWndOwner = AfxHwnd(owner); }

CWnd* CWnd::GetTopLevelParent() const {
    // Climbs while the window is a child, so a popup or main window returns itself, and a popup's
    // owner is not followed.
    HWND w = m_hWnd;
    while (::IsWindow(w) && (w->style & WS_CHILD)) w = w->parent;
    return FromHandle(w);
}

CFrameWnd* CWnd::GetParentFrame() const {
    // Starts at the parent, so a frame does not find itself. Looking at permanent objects is
    // enough, since TemporaryFor does not create frames.
    for (HWND w = ::GetParent(m_hWnd); ::IsWindow(w); w = ::GetParent(w))
        if (CWnd* p = FromHandlePermanent(w); p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p);
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
// Gives the raw handle without creating a temporary wrapper.
void CWnd::GetDlgItem(int id, HWND* out) const { *out = ::GetDlgItem(m_hWnd, id); }
BOOL CWnd::IsChild(const CWnd* wnd) const { return ::IsChild(m_hWnd, AfxHwnd(wnd)); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

CWnd* CWnd::GetSafeOwner(CWnd* parent) const {
    if (parent) return parent;
    CWnd* main = AfxGetMainWnd();
    return main;
}

// dialog items

void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemText(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int size) const { return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, size)); }
int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control leaves an empty string and not the caller's old text.
    text.Empty();
    CWnd* item = GetDlgItem(id);
    if (!item) return 0;
    item->GetWindowText(text);
    return text.GetLength();
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const { return ::GetDlgItemInt(m_hWnd, id, translated, isSigned); }
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }
int CWnd::GetCheckedRadioButton(int first, int last) {
    // Returns the first checked button in id order, or 0 if none is checked; the group's ids must
    // therefore run from first to last.
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

// menus

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
// A null menu removes the window's current one.
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

// focus, painting, timers

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region ? static_cast<HRGN>(region->m_hObject) : nullptr, flags);
}
// The returned CDC must go back through ReleaseDC, which gives up both the handle and its wrapper.
CDC* CWnd::GetDC() { return CDC::fromOwnedHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::fromOwnedHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return CDC::releaseOwned(m_hWnd, dc); }
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
void CWnd::DragAcceptFiles(BOOL accept) { ::DragAcceptFiles(m_hWnd, accept); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    // A window's box without a caption takes the application's title.
    CString title = caption ? CString(caption) : CString(AfxGetAppName());
    return win::showMessageBox(title.str(), text ? text : "", type);
}

// the default handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These base handlers pass the current message to Default and ignore their arguments. An override
// that calls its base therefore gets the system's processing of the original message, and one that
// does not call it suppresses that processing.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
// Where the system reads an answer, as here, the default's result is returned, cast to the
// handler's type.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }

// These four have no window of their own; SetWindowPos compares addresses against the last three,
// so pass the objects themselves and not copies.
const CWnd wndTop;
const CWnd wndBottom;
const CWnd wndTopMost;
const CWnd wndNoTopMost;
