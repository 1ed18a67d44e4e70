// Menus and their resources.
#include "platform/win/menu.h"
#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include "platform/input/stream.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

// Keeps menus as trees of items, with a set of the live ones that handles are checked against
// before use. Menus come from the create calls or from a resource template, and DestroyMenu takes
// them out of the set together with their submenus. Items are found by position in one menu or by
// command id through the whole tree. A choice reaches the owner window as WM_COMMAND, sent by
// userChooseMenuItem or posted by TrackPopupMenu, after the owner had its chance to update the
// menu.
std::set<HMENU>& liveMenus() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::set<HMENU>& s = *new std::set<HMENU>;
    return s;
}

// Looks up the pointer's value without following it, so a handle to a destroyed menu can be tested
// too.
bool live(HMENU m) { return m && liveMenus().count(m); }

HMENU newMenu(bool popup) {
    auto* m = new HMENU__;
    m->popup = popup;
    liveMenus().insert(m);
    return m;
}

// The item addressed by command id (searched in submenus too) or by position.
HMENU__::Item* locate(HMENU menu, UINT item, UINT flags, HMENU* holder = nullptr, int* index = nullptr) {
    if (!live(menu)) return nullptr;
    // A position counts in this menu alone, while an id may be found in a submenu; holder then
    // names the menu that directly contains the item. The pointer returned goes into that menu's
    // item vector and does not outlast an insertion or removal there.
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return nullptr;
        if (holder) *holder = menu;
        if (index) *index = static_cast<int>(item);
        return &menu->items[item];
    }
    HMENU h = nullptr;
    int pos = -1;
    if (!win::findMenuItem(menu, item, &h, &pos)) return nullptr;
    if (holder) *holder = h;
    if (index) *index = pos;
    return &h->items[pos];
}

HMENU build(const std::vector<win::MenuTemplate::Item>& items, bool popup) {
    HMENU m = newMenu(popup);
    for (const auto& t : items) {
        HMENU__::Item it{t.text, t.id, t.flags, nullptr, {}};
        // Nested items become menus of their own, each entered in the live set, and belong to the
        // tree through sub.
        if (t.flags & MF_POPUP) it.sub = build(t.items, true);
        m->items.push_back(it);
    }
    return m;
}

HMENU__::Item makeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    HMENU__::Item it;
    // Flags that only steer the call, such as MF_BYPOSITION, are dropped here so that they do not
    // end up in the item's state.
    it.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK);
    if (flags & MF_POPUP) it.sub = reinterpret_cast<HMENU>(idOrPopup);
    else it.id = static_cast<UINT>(idOrPopup);
    // For separators, bitmaps and owner-drawn items the text argument need not point to a string,
    // so it is not read.
    if (text && !(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW))) it.text = text;
    return it;
}

}  // namespace

namespace win {

// Searches depth first in item order, and the first match wins. Popups and separators never match
// by id. On failure holder and position are left as they were.
bool findMenuItem(HMENU menu, UINT id, HMENU* holder, int* position) {
    if (!live(menu)) return false;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const auto& it = menu->items[i];
        if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == id) {
            *holder = menu;
            *position = static_cast<int>(i);
            return true;
        }
        if ((it.flags & MF_POPUP) && findMenuItem(it.sub, id, holder, position)) return true;
    }
    return false;
}

namespace {
// What a greyed item's owner said to do first, after ": "; nothing when it said nothing.
std::string because(const HMENU__::Item& item) { return item.greyedWhy.empty() ? "" : ": " + item.greyedWhy; }

// The popups leading from `menu` to the item with `id`, outermost first, with their positions.
bool pathTo(HMENU menu, UINT id, std::vector<std::pair<HMENU, int>>& path) {
    // The menu must be live, as it is not checked here. A popup is pushed before its items are
    // searched and popped when they lack the id, so on success the path holds just the popups on
    // the way; it is empty for an item lying directly in the bar.
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const auto& it = menu->items[i];
        if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == id) return true;
        if ((it.flags & MF_POPUP) && live(it.sub)) {
            path.push_back({it.sub, static_cast<int>(i)});
            if (pathTo(it.sub, id, path)) return true;
            path.pop_back();
        }
    }
    return false;
}
}  // namespace

// Acts out a person's choice from the window's menu bar. Returns an empty string when the command
// was sent, otherwise the reason it could not be.
std::string userChooseMenuItem(HWND wnd, UINT id) {
    if (!isLive(wnd)) return "no such window";
    HMENU bar = wnd->menu;
    if (!live(bar)) return "the window has no menu";
    std::vector<std::pair<HMENU, int>> path;
    if (!pathTo(bar, id, path)) return "no menu item " + std::to_string(id);
    // The menu's owner sees the menu opening before anything is chosen, and may grey items.
    SendMessage(wnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    for (auto [popup, index] : path)
        SendMessage(wnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
    // Each popup's own item lies in the menu one step further out, the bar for the first. A greyed
    // popup cannot be opened, so it blocks the items below it even if they are enabled.
    for (size_t k = 0; k < path.size(); ++k) {
        HMENU outer = k == 0 ? bar : path[k - 1].first;
        const auto& it = outer->items[path[k].second];
        if (it.flags & (MF_GRAYED | MF_DISABLED)) return "the menu \"" + it.text + "\" is greyed" + because(it);
    }
    HMENU holder = nullptr;
    int pos = 0;
    // The item is looked up again because the owner's handlers ran in between and may have changed
    // the menu.
    if (!findMenuItem(bar, id, &holder, &pos)) return "no menu item " + std::to_string(id);
    if (holder->items[pos].flags & (MF_GRAYED | MF_DISABLED)) return "the menu item is greyed" + because(holder->items[pos]);
    // The command is sent, not posted, so the owner has handled it by the time this returns.
    SendMessage(wnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return "";
}

}  // namespace win

HMENU CreateMenu() { return newMenu(false); }
HMENU CreatePopupMenu() { return newMenu(true); }
BOOL IsMenu(HMENU menu) { return live(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU menu) {
    if (!live(menu)) return FALSE;
    // Submenus go with their parent. One that is already gone is stopped by the live check at the
    // top.
    for (auto& it : menu->items)
        if (it.flags & MF_POPUP) DestroyMenu(it.sub);
    liveMenus().erase(menu);
    // Top-level windows still showing this menu must let go of it before the memory is freed.
    for (HWND w : win::topLevelWindows())
        if (w->menu == menu) w->menu = nullptr;
    delete menu;
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    if (!live(menu)) return FALSE;
    menu->items.push_back(makeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    if (!live(menu)) return FALSE;
    HMENU holder = menu;
    int index = static_cast<int>(menu->items.size());
    // A position of -1 appends, and so does a position past the end. An unknown id fails instead.
    // With a known id the new item goes in front of it, in the submenu that holds it if need be.
    if (position != static_cast<UINT>(-1)) {
        if (!locate(menu, position, flags & MF_BYPOSITION, &holder, &index)) {
            if (!(flags & MF_BYPOSITION)) return FALSE;
            index = static_cast<int>(menu->items.size());
        }
    }
    holder->items.insert(holder->items.begin() + index, makeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    auto* it = locate(menu, position, flags & MF_BYPOSITION);
    // The item is replaced whole: tick, grey state and the reason for greying come from this call
    // or are cleared, with nothing carried over.
    if (!it) return FALSE;
    *it = makeItem(flags, idOrPopup, text);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    HMENU holder = nullptr;
    int index = 0;
    auto* it = locate(menu, position, flags, &holder, &index);
    if (!it) return FALSE;
    // The submenu is destroyed before the erase, which would leave the item pointer invalid.
    if (it->flags & MF_POPUP) DestroyMenu(it->sub);
    holder->items.erase(holder->items.begin() + index);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    HMENU holder = nullptr;
    int index = 0;
    if (!locate(menu, position, flags, &holder, &index)) return FALSE;
    // Unlike DeleteMenu, this leaves a submenu alive, so it can be attached elsewhere or destroyed
    // on its own.
    holder->items.erase(holder->items.begin() + index);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (!live(menu) || position < 0 || position >= static_cast<int>(menu->items.size())) return nullptr;
    const auto& it = menu->items[position];
    return (it.flags & MF_POPUP) ? it.sub : nullptr;
}

int GetMenuItemCount(HMENU menu) { return live(menu) ? static_cast<int>(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
    if (!live(menu) || position < 0 || position >= static_cast<int>(menu->items.size())) return static_cast<UINT>(-1);
    const auto& it = menu->items[position];
    // A popup has no command id and gives -1; a separator gives 0.
    if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    auto* it = locate(menu, item, flags);
    if (!it) return static_cast<UINT>(-1);
    UINT state = it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    // For a popup the high byte holds the number of its items: an enabled popup with 5 items gives
    // 0x0510. This arises by position only, as popups are not found by id.
    if (it->flags & MF_POPUP) state = MAKEWORD(state & 0xff, GetMenuItemCount(it->sub));
    return state;
}

int GetMenuString(HMENU menu, UINT item, LPTSTR buffer, int size, UINT flags) {
    auto* it = locate(menu, item, flags);
    if (!it) return 0;
    // Without a buffer the full length is returned, so a caller can size one. Otherwise the result
    // counts the characters copied without the ending zero: "Open" with a size of 3 gives "Op" and
    // 2.
    if (!buffer || size <= 0) return static_cast<int>(it->text.size());
    std::string t = it->text.substr(0, static_cast<size_t>(size - 1));
    std::memcpy(buffer, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    auto* it = locate(menu, item, check & MF_BYPOSITION);
    if (!it) return static_cast<DWORD>(-1);
    DWORD old = it->flags & MF_CHECKED;
    // MF_UNCHECKED is 0, so leaving out MF_CHECKED clears the tick. The earlier tick is returned,
    // or -1 if there is no such item.
    if (check & MF_CHECKED) it->flags |= MF_CHECKED;
    else it->flags &= ~MF_CHECKED;
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    auto* it = locate(menu, item, enable & MF_BYPOSITION);
    if (!it) return -1;
    BOOL old = static_cast<BOOL>(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    // Any call forgets the reason, even one that greys the item again, so setGreyedReason has to
    // come after it.
    it->greyedWhy.clear();
    return old;
}

bool win::setGreyedReason(HMENU menu, UINT item, UINT flags, const std::string& why) {
    auto* it = locate(menu, item, flags & MF_BYPOSITION);
    if (!it) return false;
    it->greyedWhy = why;
    return true;
}

BOOL SetMenu(HWND wnd, HMENU menu) {
    if (!win::isLive(wnd) || (menu && !live(menu))) return FALSE;
    // A null menu takes the menu off the window. The previous one is not destroyed.
    wnd->menu = menu;
    wnd->needsPaint = true;
    return TRUE;
}

// The live check matters for windows that DestroyMenu does not go through, whose pointer may be
// stale.
HMENU GetMenu(HWND wnd) { return win::isLive(wnd) && live(wnd->menu) ? wnd->menu : nullptr; }
BOOL DrawMenuBar(HWND wnd) { return win::isLive(wnd) ? TRUE : FALSE; }

HMENU LoadMenu(HINSTANCE, LPCTSTR name) {
    // Only numbered resources are known here; a menu named by a string gives null. Each successful
    // call builds a new tree, which the caller has to destroy or hand on.
    if (!IS_INTRESOURCE(name)) return nullptr;
    const auto* t = win::resources().menu(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return t ? build(t->items, false) : nullptr;
}

namespace {

void listItems(HMENU menu, const std::string& indent, std::string& out) {
    for (const auto& it : menu->items) {
        if (it.flags & MF_SEPARATOR) {
            out += indent + "      --------\n";
        } else if ((it.flags & MF_POPUP) && live(it.sub)) {
            out += indent + "      " + win::readableText(it.text) + " >\n";
            listItems(it.sub, indent + "    ", out);
        } else {
            std::string id = std::to_string(it.id);
            // Ids are padded to six characters, the width of the blanks before popups and
            // separators, so that the texts line up.
            if (id.size() < 6) id.append(6 - id.size(), ' ');
            out += indent + id + win::readableText(it.text) + ((it.flags & MF_CHECKED) ? "  (ticked)" : "") +
                   ((it.flags & (MF_GRAYED | MF_DISABLED)) ? "  (greyed)" : "") + "\n";
        }
    }
}

// What a line typed at a popup stands for: the id without "@menu"; Enter and Ctrl+C choose nothing.
std::string finishChoice(const std::string& typed) {
    size_t b = typed.find_first_not_of(" \t"), e = typed.find_last_not_of(" \t");
    std::string t = b == std::string::npos ? std::string() : typed.substr(b, e - b + 1);
    if (t == "\x03") return {};
    std::string head = t.substr(0, 5);
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The tag counts only as a whole word: "@MENU 105" becomes "105", while "@menuitem" stays as
    // typed and is refused later.
    if (head == "@menu" && (t.size() == 5 || t[5] == ' ')) {
        t = t.substr(5);
        t.erase(0, t.find_first_not_of(" \t") == std::string::npos ? t.size() : t.find_first_not_of(" \t"));
    }
    return t;
}

// The enabled item a word names by its command id; else why it cannot be chosen.
std::string chooseItem(HMENU menu, const std::string& word, UINT& id, HMENU& holder, int& pos) {
    char* end = nullptr;
    unsigned long v = std::strtoul(word.c_str(), &end, 10);
    // The whole word must be a number from 1 to 65535, since WM_COMMAND carries the id in the low
    // 16 bits of wParam. "12a" and "0" are refused.
    if (word.empty() || *end || v == 0 || v > 0xFFFF) return "\"" + word + "\" is no command id of the menu";
    id = static_cast<UINT>(v);
    if (!win::findMenuItem(menu, id, &holder, &pos)) return "the menu has no item " + word;
    if (holder->items[pos].flags & (MF_GRAYED | MF_DISABLED)) return "item " + word + " is greyed" + win::because(holder->items[pos]);
    return "";
}

}  // namespace

std::string win::menuItemList(HMENU menu, const std::string& indent) {
    std::string out;
    if (live(menu)) listItems(menu, indent, out);
    return out;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND wnd, const RECT*) {
    if (!live(menu) || !win::isLive(wnd)) return FALSE;
    // The owner may fill or grey the popup now, before it is listed or a choice is checked.
    SendMessage(wnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    auto& in = input::Stream::instance();
    UINT id = 0;
    HMENU holder = nullptr;
    int pos = 0;
    bool chosen = false, answered = false;
    if (in.interactive()) {
        // At a terminal the popup lists its items and waits for the person.
        std::string items = "[menu]\n";
        listItems(menu, "  ", items);
        input::transcript(items + "  Enter: nothing.\n");
        while (true) {
            input::transcript("@menu ");
            auto line = in.askTerminal("@menu", finishChoice);
            if (!line) break;  // the input ended: nothing is chosen
            answered = true;
            // Enter counts as an answer that chooses nothing. As answered is already set, no line
            // typed ahead is used in its place.
            if (line->text.empty()) break;
            std::string why = chooseItem(menu, line->text, id, holder, pos);
            if (why.empty()) {
                chosen = true;
                break;
            }
            input::transcript("  ! " + why + "; type the id of an item, or Enter for nothing.\n");
        }
    }
    // Once the person at the terminal ended the input no line typed ahead is taken for them.
    if (!answered && !in.endedAtTerminal()) {
        auto line = in.peekForWindow();
        static const std::string tag = "@menu";
        // The line is only peeked at until its tag is known, so one meant for another reader stays
        // in the stream.
        if (line && line->text.rfind(tag, 0) == 0) {
            in.nextForWindow();
            id = static_cast<UINT>(std::strtoul(line->text.c_str() + tag.size(), nullptr, 10));
            // The lookup comes first because holder is not set until an item is found.
            chosen = win::findMenuItem(menu, id, &holder, &pos) && !(holder->items[pos].flags & (MF_GRAYED | MF_DISABLED));
            if (!chosen) {
                in.reportMismatch(*line, "an enabled item of the popup menu");
                return 0;
            }
        }
    }
    if (!chosen) {
        input::transcript("[menu] (nothing chosen)\n");
        return 0;
    }
    input::transcript("[menu] " + holder->items[pos].text + "\n");
    // With TPM_RETURNCMD the id is the result and the window gets no command. Otherwise the
    // command is posted, so it is queued rather than handled inside this call.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
    PostMessage(wnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return TRUE;
}
