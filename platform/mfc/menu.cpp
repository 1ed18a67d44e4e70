// CMenu.
#include "platform/mfc/menu.h"
#include <map>
#include <utility>
#include "platform/mfc/wnd.h"

// Implements the parts of CMenu that manage a menu handle's lifetime or convert arguments. A
// handle gets in through Attach, which the loaders use, and leaves through Detach or DestroyMenu,
// while FromHandle keeps one lasting wrapper per handle.
IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HMENU, CMenu*>& wrappers = *new std::map<HMENU, CMenu*>;
    // The reference points into the map, so a wrapper created for a new handle is stored by the
    // same assignment.
    CMenu*& w = wrappers[menu];
    if (!w) w = new CMenu;
    // Set on each lookup, because an earlier Detach or DestroyMenu on this wrapper leaves it null.
    w->m_hMenu = menu;
    return w;
}

BOOL CMenu::Attach(HMENU menu) {
    if (!menu) return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() { return std::exchange(m_hMenu, nullptr); }
BOOL CMenu::LoadMenu(UINT id) { return Attach(::LoadMenu(nullptr, MAKEINTRESOURCE(id))); }
BOOL CMenu::LoadMenu(LPCTSTR name) { return Attach(::LoadMenu(nullptr, name)); }

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    BOOL ok = ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    return ok;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
    // Room for 255 characters and the terminator.
    char buf[256];
    int n = ::GetMenuString(m_hMenu, id, buf, sizeof buf, flags);
    text = n > 0 ? CString(buf) : CString();
    return n;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, AfxHwnd(wnd), rect);
}
