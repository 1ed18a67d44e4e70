// The edit box: typed text, selection, undo and the clipboard.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/win/clipboard.h"
#include "platform/win/control_support.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

void Edit::changed() {
    modified = true;
    needsPaint = true;
    notifyParent(this, EN_UPDATE);
    notifyParent(this, EN_CHANGE);
}

void Edit::replaceSelection(std::string_view with, bool canUndo) {
    int n = static_cast<int>(text.size());
    int a = std::clamp(std::min(selStart, selEnd), 0, n), b = std::clamp(std::max(selStart, selEnd), 0, n);
    if (canUndo) undoText = text;
    text = text.substr(0, a) + std::string(with) + text.substr(b);
    if (limit > 0 && static_cast<int>(text.size()) > limit) text.resize(limit);
    selStart = selEnd = std::min<int>(a + static_cast<int>(with.size()), static_cast<int>(text.size()));
    changed();
}

LRESULT Edit::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            text = textOf(lParam);
            selStart = selEnd = 0;
            undoText.reset();
            changed();
            modified = false;
            return TRUE;
        case EM_GETSEL:
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(selStart);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(selEnd);
            return MAKELONG(selStart, selEnd);
        case EM_SETSEL: {
            int n = static_cast<int>(text.size());
            int a = static_cast<int>(static_cast<INT_PTR>(wParam)), b = static_cast<int>(lParam);
            if (a == -1) {
                selStart = selEnd = n;
            } else {
                if (b == -1 || b > n) b = n;
                selStart = std::clamp(a, 0, n);
                selEnd = std::clamp(b, 0, n);
            }
            return 0;
        }
        case EM_REPLACESEL:
            replaceSelection(textOf(lParam), wParam != 0);
            return 0;
        case EM_SETREADONLY:
            if (wParam) style |= ES_READONLY;
            else style &= ~ES_READONLY;
            needsPaint = true;
            return TRUE;
        case EM_LIMITTEXT: limit = static_cast<int>(wParam); return 0;
        case EM_GETLIMITTEXT: return limit ? limit : 30000;
        case EM_GETMODIFY: return modified;
        case EM_SETMODIFY: modified = wParam != 0; return 0;
        case EM_GETLINECOUNT: return 1 + std::count(text.begin(), text.end(), '\n');
        case EM_CANUNDO: return undoText.has_value();
        case WM_UNDO:
        case EM_UNDO:
            if (!undoText) return FALSE;
            {
                std::string back = *undoText;
                undoText = text;
                text = back;
                selStart = selEnd = 0;
                changed();
            }
            return TRUE;
        case WM_COPY:
        case WM_CUT: {
            int a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
            if (a == b) return 0;
            setClipboardText(text.substr(a, b - a));
            if (message == WM_CUT && !(style & ES_READONLY)) replaceSelection("", true);
            return 0;
        }
        case WM_PASTE:
            if (!(style & ES_READONLY)) {
                if (auto t = clipboardText()) replaceSelection(*t, true);
            }
            return 0;
        case WM_CLEAR:
            if (!(style & ES_READONLY)) replaceSelection("", true);
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Edit::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    bool editable = !(style & (ES_READONLY | WS_DISABLED));
    drawBox(dc, r, editable ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    std::string shown = (style & ES_PASSWORD) ? std::string(text.size(), '*') : text;
    drawLabel(dc, shown, RECT{r.left + 3, r.top + 1, r.right - 2, r.bottom - 1},
              (style & ES_MULTILINE) ? DT_LEFT | DT_WORDBREAK : DT_LEFT | DT_VCENTER | DT_SINGLELINE,
              !(style & WS_DISABLED));
}

}  // namespace win
