// The combo box: simple, drop-down and drop-down list.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/win/control_support.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

// Keeps the shown text and the current item together. An index outside the list, such as -1, means
// no selection and empties the text as well.
void ComboBox::setCurrent(int index) {
    list.current = (index >= 0 && index < static_cast<int>(list.items.size())) ? index : -1;
    text = list.current >= 0 ? list.items[list.current].text : std::string();
    needsPaint = true;
}

LRESULT ComboBox::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(list.items.size());
    // wParam is unsigned, so it goes through INT_PTR to bring a caller's -1 back as -1.
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
        case CB_ADDSTRING: needsPaint = true; return list.add(textOf(lParam));
        // Unlike CB_ADDSTRING, this puts the item where asked even in a sorted list; an index out
        // of range, such as -1, appends.
        case CB_INSERTSTRING: needsPaint = true; return list.insert(index, textOf(lParam));
        case CB_DELETESTRING: {
            if (!valid(index)) return CB_ERR;
            // Asked before the removal, which resets current when it takes that item away. A box
            // with an edit part keeps its text, since that need not come from the list.
            bool wasCurrent = index == list.current;
            int left = list.remove(index);
            if (wasCurrent && !hasEdit()) text.clear();
            return left;
        }
        case CB_RESETCONTENT:
            list.items.clear();
            list.current = -1;
            text.clear();
            return CB_OKAY;
        case CB_GETCOUNT: return n;
        case CB_GETCURSEL: return list.current;
        case CB_SETCURSEL: setCurrent(index); return valid(index) ? index : CB_ERR;
        case CB_GETLBTEXT: return valid(index) ? copyText(list.items[index].text, lParam) : CB_ERR;
        case CB_GETLBTEXTLEN: return valid(index) ? static_cast<LRESULT>(list.items[index].text.size()) : CB_ERR;
        // The search starts after the given index and wraps round, so -1 starts at the first item.
        case CB_FINDSTRING: return list.findPrefix(index, textOf(lParam));
        case CB_FINDSTRINGEXACT: return list.findExact(index, textOf(lParam));
        case CB_SELECTSTRING: {
            int i = list.findPrefix(index, textOf(lParam));
            if (i >= 0) setCurrent(i);
            return i;
        }
        case CB_GETITEMDATA: return valid(index) ? list.items[index].data : CB_ERR;
        case CB_SETITEMDATA:
            if (!valid(index)) return CB_ERR;
            list.items[index].data = lParam;
            return CB_OKAY;
        case CB_SHOWDROPDOWN:
            // The parent hears only of a real change: showing a list that is already down, or
            // hiding one that is up, sends nothing.
            if (wParam && !dropped) {
                dropped = true;
                notifyParent(this, CBN_DROPDOWN);
            } else if (!wParam && dropped) {
                dropped = false;
                notifyParent(this, CBN_CLOSEUP);
            }
            return TRUE;
        case CB_GETDROPPEDSTATE: return dropped;
        case CB_LIMITTEXT: limit = static_cast<int>(wParam); return TRUE;
        // The whole text is reported as selected: a text of 5 bytes gives 0 in the low word and 5
        // in the high word.
        case CB_GETEDITSEL: return MAKELONG(0, text.size());
        case CB_SETEDITSEL: return TRUE;
        case WM_SETTEXT: {
            // A drop-down list shows only its items: the text selects the item that holds it.
            std::string t = textOf(lParam);
            if (!hasEdit()) {
                int i = list.findExact(-1, t);
                if (i < 0) return CB_ERR;
                setCurrent(i);
                return TRUE;
            }
            text = t;
            needsPaint = true;
            return TRUE;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ComboBox::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    // The client area may include room for the dropped list, so the closed box is held to 21
    // pixels in height.
    RECT box{r.left, r.top, r.right, std::min<LONG>(r.bottom, 21)};
    bool enabled = !(style & WS_DISABLED);
    drawBox(dc, box, enabled ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    drawBox(dc, RECT{box.right - 16, box.top + 1, box.right - 1, box.bottom - 1}, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    // With the right edge at 100 and the top at 0 the button spans 84 to 99, and the arrow has its
    // corners at (88, 8), (95, 8) and (91, 12). The label ends at 82, clear of the button.
    POINT arrow[3] = {{box.right - 12, box.top + 8}, {box.right - 5, box.top + 8}, {box.right - 9, box.top + 12}};
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ ob = SelectObject(dc, b);
    Polygon(dc, arrow, 3);
    SelectObject(dc, ob);
    DeleteObject(b);
    drawLabel(dc, text, RECT{box.left + 3, box.top, box.right - 18, box.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
}

}  // namespace win
