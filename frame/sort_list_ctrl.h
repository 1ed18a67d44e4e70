// Report-view list controls: CSortListCtrl paints its own rows while full-row selection is on, so
// that a selection covers the whole row; CRangeListCtrl adds the column and cell operations of the
// range dialogs.
#pragma once
#include "platform/mfc/afxwin.h"

// What painting one row needs (the owner-draw request of a row).
struct RowPaintRequest {
    CDC* dc = nullptr;
    int item = 0;
    UINT state = 0;  // the item's state bits
    CRect bounds;    // the row
};

class CSortListCtrl : public CListCtrl {
public:
    // Returns whether the style changed.
    bool SetFullRowSel(bool fullRow);
    bool GetFullRowSel() const { return m_fullRowSel; }
    // Paints one row (used while full-row selection is on).
    virtual void DrawItem(const RowPaintRequest& request);

    COLORREF m_textBkColor = ::GetSysColor(COLOR_WINDOW);
    COLORREF m_bkColor = ::GetSysColor(COLOR_WINDOW);
    int m_stateImageWidth = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PaintRows();
    void RepaintSelectedRows();
    bool m_fullRowSel = false;
};

class CRangeListCtrl : public CSortListCtrl {
public:
    // Inserts the column, wide enough for its caption plus 15 pixels.
    void InsertFittedColumn(const char* caption, int column, int width, int subItem, UINT mask, int format);
    // Column 0 inserts a new row with the text; any other column sets that cell of the row.
    void SetCellText(int row, int column, const char* text, int image);
};
