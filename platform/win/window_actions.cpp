// Finding the visible menu bar or tool bar that holds a command id, and using it as a person does.
#include "platform/win/window_actions.h"
#include <functional>
#include "platform/input/stream.h"
#include "platform/input/window_action.h"
#include "platform/win/controls.h"
#include "platform/win/menu.h"
#include "platform/win/window.h"

namespace win {
namespace {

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

std::string perform(const input::WindowAction& action) {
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
