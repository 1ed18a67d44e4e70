// Menus: items with ids, texts, popups and their enabled, greyed and checked states. Menu
// resources come from resources/menus (see resources.h). A person choosing an item goes through
// WM_INITMENU and WM_INITMENUPOPUP first, as on Windows, so handlers can grey or tick items, and a
// greyed item cannot be chosen. A popup menu shown with TrackPopupMenu is answered from the input
// stream with "@menu <id>"; with no answer nothing is chosen. At a terminal it lists its items with
// their ids and waits for the person (Enter chooses nothing).
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

struct HMENU__ {
    struct Item {
        std::string text;  // code page 936
        UINT id = 0;
        UINT flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
        HMENU sub = nullptr;
        std::string greyedWhy;  // code page 936: what a person is told to do first when it is greyed
    };
    std::vector<Item> items;
    bool popup = false;
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int size, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL SetMenu(HWND wnd, HMENU menu);
HMENU GetMenu(HWND wnd);
BOOL DrawMenuBar(HWND wnd);
HMENU LoadMenu(HINSTANCE instance, LPCTSTR name);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND wnd, const RECT* rect);

namespace win {
// A person chooses the item with this command id from the window's menu bar; "" when the
// command was sent, else why not (no such item, greyed).
std::string userChooseMenuItem(HWND wnd, UINT id);
// Finds an item by command id anywhere below `menu`; the popup holding it and its position.
bool findMenuItem(HMENU menu, UINT id, HMENU* holder, int* position);
// The items of a menu as a person reads them, one a line after `indent`: the command id, the text,
// "(ticked)" and "(greyed)"; submenus indented under their names, separators as dashes.
std::string menuItemList(HMENU menu, const std::string& indent);
// The words a person who chooses the greyed item is told (code page 936: what to do first to enable
// it), by command id or by position as EnableMenuItem addresses it. EnableMenuItem forgets them, so
// the owner that greys an item says why after greying it. False when there is no such item.
bool setGreyedReason(HMENU menu, UINT item, UINT flags, const std::string& why);
}  // namespace win
