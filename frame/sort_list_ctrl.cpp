// Row painting of the full-row list and the range list's column and cell operations.
#include "frame/sort_list_ctrl.h"

#include <algorithm>

namespace {
bool ReportView(const CWnd* wnd) { return (wnd->GetStyle() & LVS_TYPEMASK) == LVS_REPORT; }
}  // namespace

bool CSortListCtrl::SetFullRowSel(bool fullRow) {
    LockWindowUpdate(m_hWnd);
    m_fullRowSel = fullRow;
    DWORD before = GetStyle();
    if (fullRow) ModifyStyle(0, LVS_OWNERDRAWFIXED);
    else ModifyStyle(LVS_OWNERDRAWFIXED, 0);
    bool changed = before != GetStyle();
    if (changed && ReportView(this)) Invalidate();
    LockWindowUpdate(nullptr);
    return changed;
}

LRESULT CSortListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LVM_SETTEXTBKCOLOR: m_textBkColor = static_cast<COLORREF>(lParam); break;
    case LVM_SETBKCOLOR: m_bkColor = static_cast<COLORREF>(lParam); break;
    case LVM_SETIMAGELIST:
        if (static_cast<int>(wParam) == LVSIL_STATE) {
            int cx = 0, cy = 0;
            auto list = reinterpret_cast<HIMAGELIST>(lParam);
            m_stateImageWidth = list && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
        }
        break;
    case WM_PAINT:
        if (m_fullRowSel && (GetStyle() & LVS_OWNERDRAWFIXED) && ReportView(this)) {
            PaintRows();
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        LRESULT r = CListCtrl::WindowProc(message, wParam, lParam);
        HWND other = reinterpret_cast<HWND>(wParam);
        if (!(other && ::IsChild(m_hWnd, other)) && m_fullRowSel && ReportView(this)) RepaintSelectedRows();
        return r;
    }
    default: break;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void CSortListCtrl::RepaintSelectedRows() {
    int focused = GetNextItem(-1, LVNI_FOCUSED);
    CRect r;
    if (focused >= 0 && GetItemRect(focused, &r, LVIR_BOUNDS)) InvalidateRect(&r, FALSE);
    if (!(GetStyle() & LVS_SHOWSELALWAYS))
        for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
            if (GetItemRect(i, &r, LVIR_BOUNDS)) InvalidateRect(&r, FALSE);
    UpdateWindow();
}

void CSortListCtrl::PaintRows() {
    CPaintDC dc(this);
    // The frame and the column header as the control draws them; the rows on top.
    m_hWnd->paintSelf(dc.m_hDC);
    for (int i = 0; i < GetItemCount(); ++i) {
        RowPaintRequest request;
        request.dc = &dc;
        request.item = i;
        request.state = GetItemState(i, 0xFFFFFFFF);
        GetItemRect(i, &request.bounds, LVIR_BOUNDS);
        DrawItem(request);
    }
}

void CSortListCtrl::DrawItem(const RowPaintRequest& request) {
    CDC* dc = request.dc;
    int item = request.item;
    CString label = GetItemText(item, 0).Left(260);
    UINT state = request.state;
    bool focus = ::GetFocus() == m_hWnd;
    bool highlight = ((state & LVIS_SELECTED) && (focus || (GetStyle() & LVS_SHOWSELALWAYS))) || (state & LVIS_DROPHILITED);

    CRect bounds = request.bounds;
    CRect labelRect;
    GetItemRect(item, &labelRect, LVIR_LABEL);
    CRect iconRect;
    GetItemRect(item, &iconRect, LVIR_ICON);
    CRect row(labelRect.left, bounds.top, bounds.right, bounds.bottom);
    COLORREF oldText = dc->GetTextColor();
    COLORREF oldBk = dc->GetBkColor();
    if (highlight) {
        dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&row, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
        dc->FillSolidRect(&row, m_textBkColor);
    }

    // The state image (bits 12 to 15, less one) at the row's left, then the small icon.
    if (CImageList* states = GetImageList(LVSIL_STATE)) {
        int image = static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12) - 1;
        if (image >= 0) states->Draw(dc, image, CPoint(bounds.left, bounds.top), ILD_TRANSPARENT);
    }
    if (CImageList* icons = GetImageList(LVSIL_SMALL)) {
        LVITEM lv{};
        lv.mask = LVIF_IMAGE;
        lv.iItem = item;
        GetItem(&lv);
        UINT style = ILD_TRANSPARENT | (state & LVIS_OVERLAYMASK);
        if (highlight || (state & LVIS_CUT)) style |= ILD_BLEND50;
        icons->Draw(dc, lv.iImage, iconRect.TopLeft(), style);
    }

    int pad = dc->GetTextExtent(" ", 1).cx * 2;
    UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;
    CRect cell = labelRect;
    cell.right -= m_stateImageWidth;
    CRect text = cell;
    text.left += pad;
    text.right -= pad;
    dc->DrawText(label, &text, flags);

    LVCOLUMN column{};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    for (int c = 1; GetColumn(c, &column); ++c) {
        cell.left = cell.right;
        cell.right += column.cx;
        CString sub = GetItemText(item, c);
        if (sub.IsEmpty()) continue;
        UINT align = (column.fmt & 3) == LVCFMT_RIGHT    ? DT_RIGHT
                     : (column.fmt & 3) == LVCFMT_CENTER ? DT_CENTER
                                                                          : DT_LEFT;
        CRect subText = cell;
        subText.left += pad;
        subText.right -= pad;
        dc->DrawText(sub, &subText, flags | align);
    }
    if ((state & LVIS_FOCUSED) && focus) dc->DrawFocusRect(&row);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBk);
}

void CRangeListCtrl::InsertFittedColumn(const char* caption, int column, int width, int subItem, UINT mask, int format) {
    LVCOLUMN c{};
    c.mask = mask;
    c.fmt = format;
    c.cx = std::max(width, GetStringWidth(caption) + 15);
    c.pszText = const_cast<char*>(caption);
    if (mask & LVCF_SUBITEM) c.iSubItem = subItem == -1 ? column : subItem;
    InsertColumn(column, &c);
}

void CRangeListCtrl::SetCellText(int row, int column, const char* text, int image) {
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    if (column == 0) InsertItem(&item);
    else SetItem(&item);
}
