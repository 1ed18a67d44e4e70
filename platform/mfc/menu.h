// CMenu over the layer's menus.
#pragma once
#include "platform/mfc/object.h"
#include "platform/win/menu.h"

// Declares the object form of a menu handle, with item calls that forward directly to the global
// menu functions. A CMenu destroys the menu it holds when it is itself destroyed, whereas wrappers
// from FromHandle, and so from GetSubMenu, are shared and stay alive.
class CWnd;

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu = nullptr;
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // Gives the same wrapper for the same handle and nullptr for a null one. The caller must not
    // delete it: the map would keep the dangling pointer, and the destructor would destroy the
    // menu.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    // Gives up the handle without destroying it, as needed when a local CMenu has handed its menu
    // to a window.
    HMENU Detach();
    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(LPCTSTR name);
    BOOL DestroyMenu();
    // The id is pointer-sized because with MF_POPUP it carries a submenu handle. The defaults
    // allow AppendMenu(MF_SEPARATOR).
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) { return ::AppendMenu(m_hMenu, flags, id, text); }
    BOOL InsertMenu(UINT pos, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) { return ::InsertMenu(m_hMenu, pos, flags, id, text); }
    BOOL ModifyMenu(UINT pos, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) { return ::ModifyMenu(m_hMenu, pos, flags, id, text); }
    BOOL DeleteMenu(UINT pos, UINT flags) { return ::DeleteMenu(m_hMenu, pos, flags); }
    // Takes the item out but leaves its submenu alive, where DeleteMenu destroys the submenu as
    // well.
    BOOL RemoveMenu(UINT pos, UINT flags) { return ::RemoveMenu(m_hMenu, pos, flags); }
    // Yields nullptr for an item that opens no submenu.
    CMenu* GetSubMenu(int pos) const { return FromHandle(::GetSubMenu(m_hMenu, pos)); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }
    UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
    int GetMenuString(UINT id, LPTSTR buffer, int size, UINT flags) const { return ::GetMenuString(m_hMenu, id, buffer, size, flags); }
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    UINT CheckMenuItem(UINT id, UINT check) { return static_cast<UINT>(::CheckMenuItem(m_hMenu, id, check)); }
    UINT EnableMenuItem(UINT id, UINT enable) { return static_cast<UINT>(::EnableMenuItem(m_hMenu, id, enable)); }
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect = nullptr);
};
