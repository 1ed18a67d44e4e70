// Finding the visible menu bar or tool bar that holds a command id, and using it as a person does.
#include "platform/win/window_actions.h"
#include <functional>
#include "platform/input/stream.h"
#include "platform/input/window_action.h"
#include "platform/win/controls.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace win {
namespace {

// The live windows of the tree, parents before children, that are visible and enabled and meet the
// test, in that order.
std::vector<HWND> allShown(const std::function<bool(HWND)>& test) {
    std::vector<HWND> out;
    std::function<void(HWND)> walk = [&](HWND w) {
        if (!isLive(w) || !IsWindowVisible(w) || !IsWindowEnabled(w)) return;
        if (test(w)) out.push_back(w);
        for (HWND c : w->children) walk(c);
    };
    for (HWND top : topLevelWindows()) walk(top);
    return out;
}

// The first live window of the tree, parents before children, that is visible and enabled and
// meets the test. A window the test's own action destroys is never visited after it.
HWND findShown(const std::function<bool(HWND)>& test) {
    std::function<HWND(HWND)> walk = [&](HWND w) -> HWND {
        if (!isLive(w) || !IsWindowVisible(w) || !IsWindowEnabled(w)) return nullptr;
        if (test(w)) return w;
        std::vector<HWND> children = w->children;
        for (HWND c : children)
            if (HWND found = walk(c)) return found;
        return nullptr;
    };
    for (HWND top : topLevelWindows())
        if (HWND found = walk(top)) return found;
    return nullptr;
}

bool hasButton(HWND w, int id) {
    auto* bar = as<Toolbar>(w);
    if (!bar) return false;
    for (const auto& b : bar->buttons)
        if (!(b.fsStyle & TBSTYLE_SEP) && b.idCommand == id) return true;
    return false;
}

// What "@menu ?" shows: each visible menu bar's items with their command ids, as its owner shows
// them once opened (greyed and ticked items marked).
std::string visibleMenuItems() {
    std::string out;
    for (HWND w : allShown([](HWND w) { return w->menu != nullptr && IsMenu(w->menu); })) {
        HMENU bar = w->menu;
        SendMessage(w, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
        for (int i = 0; i < GetMenuItemCount(bar); ++i)
            if (HMENU popup = GetSubMenu(bar, i)) SendMessage(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(i, FALSE));
        out += "[menu bar] " + readableText(w->text) + "\n" + menuItemList(bar, "  ");
    }
    return out.empty() ? "[menu bar] none is shown (SetDlgBar docks the menu bar)\n" : out;
}

// What "@toolbar ?" shows: each visible tool bar's caption and its buttons' command ids with their
// tool tips.
std::string visibleToolbarButtons() {
    std::string out;
    for (HWND w : allShown([](HWND w) { return as<Toolbar>(w) != nullptr; })) {
        out += "[toolbar] " + readableText(w->text) + "\n";
        for (const TBBUTTON& b : as<Toolbar>(w)->buttons) {
            if (b.fsStyle & TBSTYLE_SEP) continue;
            std::string id = std::to_string(b.idCommand);
            if (id.size() < 6) id.append(6 - id.size(), ' ');
            std::string tip = resources().string(static_cast<UINT>(b.idCommand)).value_or("");
            if (size_t nl = tip.find('\n'); nl != std::string::npos) tip = tip.substr(nl + 1);
            out += "  " + id + readableText(tip) + ((b.fsState & TBSTATE_ENABLED) ? "" : "  (disabled)") + "\n";
        }
    }
    return out.empty() ? "[toolbar] none is shown\n" : out;
}

std::string perform(const input::WindowAction& action) {
    if (action.list) {
        input::transcript(action.kind == input::WindowAction::MenuItem ? visibleMenuItems() : visibleToolbarButtons());
        return "";
    }
    return action.kind == input::WindowAction::MenuItem ? chooseMenuItemOnScreen(action.id)
                                                        : pressToolbarButtonOnScreen(static_cast<int>(action.id));
}

}  // namespace

std::string chooseMenuItemOnScreen(UINT id) {
    HMENU holder = nullptr;
    int position = 0;
    HWND wnd = findShown([&](HWND w) { return w->menu && findMenuItem(w->menu, id, &holder, &position); });
    if (!wnd) return "no visible menu has item " + std::to_string(id);
    // Written first: the item's own action may print or ask before it returns.
    input::transcript("[menu] " + holder->items[position].text + "\n");
    std::string why = userChooseMenuItem(wnd, id);
    if (!why.empty()) return why;
    dispatchPosted();
    return "";
}

std::string pressToolbarButtonOnScreen(int id) {
    HWND bar = findShown([&](HWND w) { return hasButton(w, id); });
    if (!bar) return "no visible tool bar has button " + std::to_string(id);
    input::transcript("[toolbar] " + bar->text + " " + std::to_string(id) + "\n");
    std::string why = userPressToolbarButton(bar, id);
    if (!why.empty()) return why;
    dispatchPosted();
    return "";
}

void installWindowActions() { input::setWindowActionPerformer(perform); }

}  // namespace win
