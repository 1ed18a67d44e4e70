// CVCF11: the wrapper of the spreadsheet grid control (platform/win/grid.h) that the table dialogs
// drive: row and column counts, the current cell, cell texts, the selected range, rows inserted and
// deleted, the clipboard, commit, and a drop-down list shown over a cell. Rows and columns count from
// 1. The grid's events reach the dialog as WM_NOTIFY (an NMGRID) with the codes GRN_SELCHANGE,
// GRN_STARTEDIT (answer non-zero to refuse the edit), GRN_ENDEDIT, NM_DBLCLK and NM_RCLICK.
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"
#include "platform/win/grid.h"

class CVCF11 : public CWnd {
public:
    long GetMaxRow() const;
    void SetMaxRow(long rows);
    long GetMaxCol() const;
    void SetMaxCol(long cols);
    long GetRow() const;
    long GetCol() const;
    void SetActiveCell(long row, long col);
    CString GetTextRC(long row, long col) const;
    void SetTextRC(long row, long col, LPCTSTR text);
    CString GetHeading(long col) const;
    // The range from (row1, col1) to (row2, col2); the current cell becomes its first.
    void SetSelection(long row1, long col1, long row2, long col2);
    void GetSelection(long* row1, long* col1, long* row2, long* col2) const;
    // count rows at row, the rows from there down moving down; and the reverse.
    void InsertRows(long row, long count);
    void DeleteRows(long row, long count);
    void EditCut();
    void EditCopy();
    void EditPaste();
    // Commits the cell being edited.
    void EndEdit();
    // A drop-down list over the cell, its items separated by ";"; the choice becomes the cell's text.
    void ShowCellList(long row, long col, LPCTSTR items, int selected);
    void HideCellList();
};
