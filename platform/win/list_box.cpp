// The list box: one or several selections, sorted or not.
#include "platform/win/controls.h"
#include "platform/win/control_support.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

// Answers the LB_ messages by working on the item list, and draws its rows. wParam is read as a
// signed index, while lParam is a text, an index or a buffer depending on the message; messages
// not handled here go to the base window. With a single selection two records must agree,
// list.current and the selected flags of the items; with several selections the flags hold the
// answer. A message marks the box for repainting even when it is a query.
LRESULT ListBox::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(list.items.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    needsPaint = true;
    switch (message) {
        case LB_ADDSTRING: return list.add(textOf(lParam));
        case LB_INSERTSTRING: return list.insert(index, textOf(lParam));
        case LB_DELETESTRING: return valid(index) ? list.remove(index) : LB_ERR;
        case LB_RESETCONTENT: list.items.clear(); list.current = -1; return 0;
        case LB_GETCOUNT: return n;
        case LB_GETCURSEL: return multiple() ? list.current : list.current;
        case LB_SETCURSEL:
            if (multiple()) return LB_ERR;
            // An index out of range, such as -1, clears the selection and still returns LB_ERR.
            // The loop rewrites every flag, so the old row loses its highlight as the new one
            // gains it.
            list.current = valid(index) ? index : -1;
            for (int i = 0; i < n; ++i) list.items[i].selected = i == list.current;
            return valid(index) ? index : LB_ERR;
        case LB_GETTEXT: return valid(index) ? copyText(list.items[index].text, lParam) : LB_ERR;
        case LB_GETTEXTLEN: return valid(index) ? static_cast<LRESULT>(list.items[index].text.size()) : LB_ERR;
        case LB_FINDSTRING: return list.findPrefix(index, textOf(lParam));
        case LB_FINDSTRINGEXACT: return list.findExact(index, textOf(lParam));
        case LB_SELECTSTRING: {
            int i = list.findPrefix(index, textOf(lParam));
            // Goes through LB_SETCURSEL so that current and the flags change together. With
            // several selections the match is reported but not selected.
            if (i >= 0 && !multiple()) defaultProc(LB_SETCURSEL, i, 0);
            return i;
        }
        case LB_GETSEL: return valid(static_cast<int>(lParam)) ? list.items[lParam].selected : (valid(index) ? list.items[index].selected : LB_ERR);
        case LB_SETSEL: {
            int i = static_cast<int>(lParam);
            if (!multiple()) return LB_ERR;
            // Here lParam holds the index and wParam the new state; -1 sets every item and leaves
            // current where it was.
            if (i == -1) {
                for (auto& it : list.items) it.selected = wParam != 0;
            } else if (valid(i)) {
                list.items[i].selected = wParam != 0;
                list.current = i;
            } else {
                return LB_ERR;
            }
            return 0;
        }
        case LB_GETSELCOUNT: {
            if (!multiple()) return LB_ERR;
            return std::count_if(list.items.begin(), list.items.end(), [](auto& it) { return it.selected; });
        }
        case LB_GETSELITEMS: {
            if (!multiple()) return LB_ERR;
            // wParam is the room in the caller's array, counted in ints: with items 0, 3 and 5
            // selected and room for 2, it writes 0 and 3 and returns 2.
            int k = 0;
            auto* out = reinterpret_cast<int*>(lParam);
            for (int i = 0; i < n && k < index; ++i)
                if (list.items[i].selected) out[k++] = i;
            return k;
        }
        case LB_GETITEMDATA: return valid(index) ? list.items[index].data : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(index)) return LB_ERR;
            list.items[index].data = lParam;
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ListBox::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, RGB(255, 255, 255), RGB(128, 128, 128));
    int y = 1;
    for (const auto& it : list.items) {
        // Rows start at the first item and a row that would not fit whole is left out: with a
        // bottom of 40, rows begin at 1, 14 and 27.
        if (y + 13 > r.bottom) break;
        RECT row{1, y, r.right - 1, y + 13};
        if (it.selected) drawBox(dc, row, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, it.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
        RECT t{row.left + 2, row.top, row.right, row.bottom};
        DrawText(dc, it.text.c_str(), static_cast<int>(it.text.size()), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        y += 13;
    }
}

}  // namespace win
