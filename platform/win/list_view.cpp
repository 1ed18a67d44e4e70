// The list view in report view: columns, items with sub-item texts, states and images.
#include "platform/win/controls.h"
#include <algorithm>
#include <cstring>
#include "platform/win/control_support.h"
#include "platform/win/image_list.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

// Holds the columns and items of a list view, answers the LVM_ messages on them and paints the
// header and rows. A column names the text it shows through its subItem, so the order of the
// columns and the order of an item's texts are independent. State changes made by message go
// through setState, which keeps single selection and tells the parent; insertion writes the state
// directly. Messages without a case here go to the base window.
ListView::ListView() : textBk(GetSysColor(COLOR_WINDOW)), bk(GetSysColor(COLOR_WINDOW)) {}

// Changes just the bits in mask: a state of 3 with newState 0 and mask 2 becomes 1. Returns false
// for a bad index and true otherwise, even when nothing changed.
bool ListView::setState(int index, UINT newState, UINT mask) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    Item& it = items[index];
    UINT old = it.state;
    it.state = (it.state & ~mask) | (newState & mask);
    // Selecting an item in a single selection list clears the others first, so the parent hears of
    // the deselected item before the newly selected one. The inner call passes a newState of 0,
    // which keeps it from coming back into this branch.
    if ((style & LVS_SINGLESEL) && (mask & LVIS_SELECTED) && (newState & LVIS_SELECTED)) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (i != index && (items[i].state & LVIS_SELECTED)) setState(i, 0, LVIS_SELECTED);
    }
    // The parent is told only of a real change; setting a state the item already has sends
    // nothing.
    if (old != it.state) {
        needsPaint = true;
        NMLISTVIEW nm{};
        nm.hdr.code = LVN_ITEMCHANGED;
        nm.iItem = index;
        nm.uNewState = it.state;
        nm.uOldState = old;
        nm.uChanged = LVIF_STATE;
        nm.lParam = it.data;
        notifyParent(this, nm.hdr);
    }
    return true;
}

LRESULT ListView::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(items.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
        case LVM_INSERTCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lParam);
            if (!c) return -1;
            Column col;
            if (c->mask & LVCF_TEXT) col.text = c->pszText ? c->pszText : "";
            if (c->mask & LVCF_WIDTH) col.width = c->cx;
            if (c->mask & LVCF_FMT) col.fmt = c->fmt;
            // Without LVCF_SUBITEM the column shows the sub-item numbered like the index asked
            // for, taken before that index is clamped to the columns present.
            col.subItem = (c->mask & LVCF_SUBITEM) ? c->iSubItem : index;
            int at = std::clamp(index, 0, static_cast<int>(columns.size()));
            columns.insert(columns.begin() + at, col);
            needsPaint = true;
            return at;
        }
        case LVM_DELETECOLUMN:
            if (index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            // The items keep their texts, and the remaining columns still find theirs because they
            // go by subItem and not by place.
            columns.erase(columns.begin() + index);
            return TRUE;
        case LVM_GETCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lParam);
            if (!c || index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            const Column& col = columns[index];
            if (c->mask & LVCF_WIDTH) c->cx = col.width;
            if (c->mask & LVCF_FMT) c->fmt = col.fmt;
            if (c->mask & LVCF_SUBITEM) c->iSubItem = col.subItem;
            if ((c->mask & LVCF_TEXT) && c->pszText && c->cchTextMax > 0) {
                // One character of the caller's room is kept for the ending zero, which the copy
                // of size + 1 brings along.
                std::string t = col.text.substr(0, c->cchTextMax - 1);
                std::memcpy(c->pszText, t.c_str(), t.size() + 1);
            }
            return TRUE;
        }
        case LVM_GETCOLUMNWIDTH: return (index >= 0 && index < static_cast<int>(columns.size())) ? columns[index].width : 0;
        case LVM_SETCOLUMNWIDTH:
            if (index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            columns[index].width = static_cast<int>(LOWORD(lParam));
            return TRUE;
        case LVM_GETSTRINGWIDTH: return textExtent(textOf(lParam)).cx;
        case LVM_INSERTITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            // An item is created through its main text only; texts of other sub-items are set
            // afterwards on the existing item.
            if (!it || it->iSubItem != 0) return -1;
            Item item;
            // An entry is pushed even when no text was given, so texts[0] exists for each inserted
            // item; the sorted insertion below reads it without checking.
            item.texts.push_back((it->mask & LVIF_TEXT) && it->pszText ? it->pszText : "");
            if (it->mask & LVIF_IMAGE) item.image = it->iImage;
            if (it->mask & LVIF_PARAM) item.data = it->lParam;
            if (it->mask & LVIF_STATE) item.state = it->state & it->stateMask;
            int at = std::clamp(it->iItem, 0, n);
            // A sorted list ignores the requested place and goes behind texts that compare equal.
            // Order is settled here only: changing a text later does not move the item.
            if (style & LVS_SORTASCENDING) {
                at = 0;
                while (at < n && collate(items[at].texts[0], item.texts[0]) <= 0) ++at;
            }
            items.insert(items.begin() + at, item);
            needsPaint = true;
            return at;
        }
        case LVM_SETITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(it->iItem) || it->iSubItem < 0) return FALSE;
            Item& item = items[it->iItem];
            if (it->mask & LVIF_TEXT) {
                // Sub-items may be set in any order; the gap is filled with empty texts. Setting
                // sub-item 3 on an item with one text makes four, of which 1 and 2 are empty.
                if (static_cast<int>(item.texts.size()) <= it->iSubItem) item.texts.resize(it->iSubItem + 1);
                item.texts[it->iSubItem] = it->pszText ? it->pszText : "";
            }
            if (it->mask & LVIF_IMAGE) item.image = it->iImage;
            if (it->mask & LVIF_PARAM) item.data = it->lParam;
            // State comes after the data, since the notice sent by setState carries the item's
            // lParam and should show the new one.
            if (it->mask & LVIF_STATE) setState(it->iItem, it->state, it->stateMask);
            needsPaint = true;
            return TRUE;
        }
        case LVM_GETITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(it->iItem)) return FALSE;
            const Item& item = items[it->iItem];
            if ((it->mask & LVIF_TEXT) && it->pszText && it->cchTextMax > 0) {
                // A sub-item never set reads as an empty text and is no error.
                std::string t = it->iSubItem < static_cast<int>(item.texts.size()) ? item.texts[it->iSubItem] : "";
                t = t.substr(0, it->cchTextMax - 1);
                std::memcpy(it->pszText, t.c_str(), t.size() + 1);
            }
            if (it->mask & LVIF_IMAGE) it->iImage = item.image;
            if (it->mask & LVIF_PARAM) it->lParam = item.data;
            // Just the bits asked for in stateMask are returned; the others read as 0.
            if (it->mask & LVIF_STATE) it->state = item.state & it->stateMask;
            return TRUE;
        }
        case LVM_SETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(index)) return FALSE;
            Item& item = items[index];
            if (static_cast<int>(item.texts.size()) <= it->iSubItem) item.texts.resize(it->iSubItem + 1);
            item.texts[it->iSubItem] = it->pszText ? it->pszText : "";
            needsPaint = true;
            return TRUE;
        }
        case LVM_GETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(index)) return 0;
            std::string t = it->iSubItem < static_cast<int>(items[index].texts.size()) ? items[index].texts[it->iSubItem] : "";
            if (it->pszText && it->cchTextMax > 0) {
                t = t.substr(0, it->cchTextMax - 1);
                std::memcpy(it->pszText, t.c_str(), t.size() + 1);
            }
            // The length is that of the text as cut to the buffer: "Layer" with room for 4 copies
            // "Lay" and returns 3. Without a buffer it is the full length.
            return static_cast<LRESULT>(t.size());
        }
        case LVM_SETITEMSTATE: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it) return FALSE;
            // An index of -1 applies the change to every item in turn. In a single selection list,
            // selecting all this way ends with just the last one selected, as each step clears the
            // one before.
            if (index == -1) {
                for (int i = 0; i < n; ++i) setState(i, it->state, it->stateMask);
                return TRUE;
            }
            return setState(index, it->state, it->stateMask);
        }
        case LVM_GETITEMSTATE: return valid(index) ? items[index].state & static_cast<UINT>(lParam) : 0;
        case LVM_DELETEITEM:
            if (!valid(index)) return FALSE;
            items.erase(items.begin() + index);
            needsPaint = true;
            return TRUE;
        case LVM_DELETEALLITEMS:
            items.clear();
            needsPaint = true;
            return TRUE;
        case LVM_GETITEMCOUNT: return n;
        case LVM_GETNEXTITEM: {
            UINT flags = LOWORD(lParam);
            // The search begins behind the given index and does not wrap, so -1 starts at the
            // first item and passing back each result walks through the matches. Flags combine:
            // with both given, an item must be selected and focused.
            for (int i = index + 1; i < n; ++i) {
                if ((flags & LVNI_SELECTED) && !(items[i].state & LVIS_SELECTED)) continue;
                if ((flags & LVNI_FOCUSED) && !(items[i].state & LVIS_FOCUSED)) continue;
                return i;
            }
            return -1;
        }
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(items.begin(), items.end(), [](auto& it) { return it.state & LVIS_SELECTED; });
        case LVM_SETTEXTBKCOLOR: textBk = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETTEXTBKCOLOR: return textBk;
        case LVM_SETBKCOLOR: bk = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETBKCOLOR: return bk;
        case LVM_SETTEXTCOLOR: textColor = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETTEXTCOLOR: return textColor;
        case LVM_SETIMAGELIST: {
            if (index < 0 || index > 2) return 0;
            HIMAGELIST old = images[index];
            // Only the handle is swapped; the old list is returned and not destroyed, so it stays
            // with the caller.
            images[index] = reinterpret_cast<HIMAGELIST>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST: return (index >= 0 && index <= 2) ? reinterpret_cast<LRESULT>(images[index]) : 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            DWORD old = extendedStyle;
            // A mask of 0 means all bits are replaced. Otherwise bits outside it survive: 0x21
            // with mask 0x20 and value 0 becomes 0x01. The style before the change is returned.
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xffffffffUL;
            extendedStyle = (extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE: return extendedStyle;
        case LVM_ENSUREVISIBLE: return valid(index);
        case LVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r || !valid(index)) return FALSE;
            int width = 0;
            for (const auto& c : columns) width += c.width;
            int top = ((style & LVS_NOCOLUMNHEADER) ? 0 : 18) + index * 14;
            *r = {0, top, width, top + 14};
            if (r->left == LVIR_LABEL) r->left = columns.empty() ? 0 : 0;
            return TRUE;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ListView::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, bk, RGB(128, 128, 128));
    int y = 1;
    // The header takes 18 pixels and exists only in report view; without it the rows start at the
    // top.
    if ((style & LVS_TYPEMASK) == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER)) {
        int x = 1;
        for (const auto& c : columns) {
            RECT h{x, y, x + c.width, y + 17};
            drawBox(dc, h, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
            drawLabel(dc, c.text, RECT{h.left + 4, h.top, h.right - 2, h.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            x += c.width;
        }
        y += 18;
    }
    // A selected row is highlighted only while the list has the focus, unless the style asks to
    // show it always. The selection itself is unaffected.
    bool focused = GetFocus() == this || (style & LVS_SHOWSELALWAYS);
    for (const auto& it : items) {
        // Rows that would not fit whole are not drawn, and drawing starts at the first item.
        if (y + 14 > r.bottom) break;
        bool hi = (it.state & LVIS_SELECTED) && focused;
        int x = 1;
        RECT row{1, y, r.right - 1, y + 14};
        if (hi) drawBox(dc, row, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, hi ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        // The state image number sits in bits 12 to 15 and counts from 1, with 0 for none: a state
        // of 0x2002 gives 2, which draws image 1 of the list.
        int stateImage = static_cast<int>((it.state & LVIS_STATEIMAGEMASK) >> 12);
        if (images[LVSIL_STATE] && stateImage > 0) {
            ImageList_Draw(images[LVSIL_STATE], stateImage - 1, dc, x, y, ILD_NORMAL);
            x += images[LVSIL_STATE]->cx;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            size_t sub = static_cast<size_t>(columns[c].subItem);
            std::string t = sub < it.texts.size() ? it.texts[sub] : "";
            // The first cell gives up the width of the state image, so that its right edge stays
            // under the header's. With an image 16 wide and a column of 100, x starts at 17 and
            // the cell ends at 17 + 100 - 16 = 101, where the header cell ends too.
            RECT cell{x + 4, y, x + columns[c].width - (c == 0 && stateImage > 0 && images[LVSIL_STATE] ? images[LVSIL_STATE]->cx : 0), y + 14};
            UINT fmt = columns[c].fmt == LVCFMT_RIGHT ? DT_RIGHT : columns[c].fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
            DrawText(dc, t.c_str(), static_cast<int>(t.size()), &cell, fmt | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            x = cell.right;
        }
        y += 14;
    }
}

}  // namespace win
