// The tool bar: its buttons, bitmaps and tool tips.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/win/control_support.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

LRESULT Toolbar::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(buttons.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto byCommand = [&](int id) {
        for (int i = 0; i < n; ++i)
            if (!(buttons[i].fsStyle & TBSTYLE_SEP) && buttons[i].idCommand == id) return i;
        return -1;
    };
    switch (message) {
        case TB_BUTTONSTRUCTSIZE: return 0;
        case TB_ADDBUTTONS: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b) return FALSE;
            for (int i = 0; i < index; ++i) buttons.push_back(b[i]);
            needsPaint = true;
            return TRUE;
        }
        case TB_INSERTBUTTON: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b) return FALSE;
            buttons.insert(buttons.begin() + std::clamp(index, 0, n), *b);
            return TRUE;
        }
        case TB_DELETEBUTTON:
            if (index < 0 || index >= n) return FALSE;
            buttons.erase(buttons.begin() + index);
            needsPaint = true;
            return TRUE;
        case TB_BUTTONCOUNT: return n;
        case TB_GETBUTTON: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b || index < 0 || index >= n) return FALSE;
            *b = buttons[index];
            return TRUE;
        }
        case TB_COMMANDTOINDEX: return byCommand(index);
        case TB_SETBITMAPSIZE:
            bitmapSize = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
            return TRUE;
        case TB_SETBUTTONSIZE:
            buttonSize = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
            return TRUE;
        case TB_ADDBITMAP: {
            auto* ab = reinterpret_cast<TBADDBITMAP*>(lParam);
            int first = images;
            images += index;
            if (ab) bitmapIds.push_back(static_cast<UINT>(ab->nID));
            return first;
        }
        case TB_SETPARENT: {
            HWND old = notifyTarget ? notifyTarget : parent;
            notifyTarget = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case TB_ENABLEBUTTON:
        case TB_CHECKBUTTON: {
            int i = byCommand(index);
            if (i < 0) return FALSE;
            BYTE bit = message == TB_ENABLEBUTTON ? TBSTATE_ENABLED : TBSTATE_CHECKED;
            if (LOWORD(lParam)) buttons[i].fsState |= bit;
            else buttons[i].fsState &= ~bit;
            needsPaint = true;
            return TRUE;
        }
        case TB_ISBUTTONENABLED: {
            int i = byCommand(index);
            return i >= 0 && (buttons[i].fsState & TBSTATE_ENABLED);
        }
        case TB_ISBUTTONCHECKED: {
            int i = byCommand(index);
            return i >= 0 && (buttons[i].fsState & TBSTATE_CHECKED);
        }
        case TB_SETSTATE: {
            int i = byCommand(index);
            if (i < 0) return FALSE;
            buttons[i].fsState = static_cast<BYTE>(LOWORD(lParam));
            return TRUE;
        }
        case TB_GETSTATE: {
            int i = byCommand(index);
            return i < 0 ? -1 : buttons[i].fsState;
        }
        case TB_SETTOOLTIPS: tooltips = reinterpret_cast<HWND>(wParam); return 0;
        case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(tooltips);
        case TB_AUTOSIZE: return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Toolbar::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
    int x = 2;
    for (const auto& b : buttons) {
        if (b.fsStyle & TBSTYLE_SEP) {
            x += 8;
            continue;
        }
        RECT br{x, 2, x + buttonSize.cx, 2 + buttonSize.cy};
        drawBox(dc, br, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
        drawImage(dc, RECT{br.left + 3, br.top + 3, br.left + 3 + bitmapSize.cx, br.top + 3 + bitmapSize.cy},
                  "button " + std::to_string(b.idCommand));
        x += buttonSize.cx;
    }
}

}  // namespace win
