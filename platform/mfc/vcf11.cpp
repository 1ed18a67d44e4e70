/*
 * Carries each grid operation to the control as a synchronous window message. Simple arguments
 * travel in wParam and lParam; cells, ranges and lists travel as the address of a stack structure,
 * which is good for the length of the call. The clipboard operations use the standard WM_CUT,
 * WM_COPY and WM_PASTE.
 */
#include "platform/mfc/vcf11.h"

#include <string>

long CVCF11::GetMaxRow() const { return static_cast<long>(SendMessage(GRM_GETMAXROW)); }
void CVCF11::SetMaxRow(long rows) { SendMessage(GRM_SETMAXROW, static_cast<WPARAM>(rows)); }
long CVCF11::GetMaxCol() const { return static_cast<long>(SendMessage(GRM_GETMAXCOL)); }
void CVCF11::SetMaxCol(long cols) { SendMessage(GRM_SETMAXCOL, static_cast<WPARAM>(cols)); }
long CVCF11::GetRow() const { return static_cast<long>(SendMessage(GRM_GETROW)); }
long CVCF11::GetCol() const { return static_cast<long>(SendMessage(GRM_GETCOL)); }
void CVCF11::SetActiveCell(long row, long col) { SendMessage(GRM_SETACTIVECELL, static_cast<WPARAM>(row), col); }

namespace {

// Sends the same message twice: the first answer gives the text's length, the second send fills a
// buffer of that size.
CString CellText(const CWnd& grid, UINT message, long row, long col) {
    GRIDCELL cell;
    cell.row = static_cast<int>(row);
    cell.col = static_cast<int>(col);
    const LRESULT n = grid.SendMessage(message, 0, reinterpret_cast<LPARAM>(&cell));
    // One byte more than the length leaves room for the terminator: a text of 5 bytes gets a
    // buffer of 6.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    cell.buffer = text.data();
    cell.bufferSize = static_cast<int>(text.size());
    grid.SendMessage(message, 0, reinterpret_cast<LPARAM>(&cell));
    return CString(text.c_str());
}

}  // namespace

CString CVCF11::GetTextRC(long row, long col) const { return CellText(*this, GRM_GETTEXTRC, row, col); }
// A heading belongs to a column, so the row is passed as 0, outside the cells' count from 1.
CString CVCF11::GetHeading(long col) const { return CellText(*this, GRM_GETHEADING, 0, col); }

void CVCF11::SetTextRC(long row, long col, LPCTSTR text) {
    GRIDCELL cell;
    cell.row = static_cast<int>(row);
    cell.col = static_cast<int>(col);
    cell.text = text;
    SendMessage(GRM_SETTEXTRC, 0, reinterpret_cast<LPARAM>(&cell));
}

void CVCF11::SetSelection(long row1, long col1, long row2, long col2) {
    // RECT order is left, top, right, bottom, so each column comes before its row; GetSelection
    // unpacks it the same way.
    RECT range{col1, row1, col2, row2};
    SendMessage(GRM_SETSELECTION, 0, reinterpret_cast<LPARAM>(&range));
}

void CVCF11::GetSelection(long* row1, long* col1, long* row2, long* col2) const {
    // Zeroed first, so the outputs are defined even if the message fills nothing in.
    RECT range{};
    SendMessage(GRM_GETSELECTION, 0, reinterpret_cast<LPARAM>(&range));
    *row1 = range.top;
    *col1 = range.left;
    *row2 = range.bottom;
    *col2 = range.right;
}

void CVCF11::InsertRows(long row, long count) { SendMessage(GRM_INSERTROWS, static_cast<WPARAM>(row), count); }
void CVCF11::DeleteRows(long row, long count) { SendMessage(GRM_DELETEROWS, static_cast<WPARAM>(row), count); }
void CVCF11::EditCut() { SendMessage(WM_CUT); }
void CVCF11::EditCopy() { SendMessage(WM_COPY); }
void CVCF11::EditPaste() { SendMessage(WM_PASTE); }
void CVCF11::EndEdit() { SendMessage(GRM_ENDEDIT); }

void CVCF11::ShowCellList(long row, long col, LPCTSTR items, int selected) {
    GRIDLIST list;
    list.row = static_cast<int>(row);
    list.col = static_cast<int>(col);
    list.items = items;
    list.selected = selected;
    SendMessage(GRM_SHOWLIST, 0, reinterpret_cast<LPARAM>(&list));
}

void CVCF11::HideCellList() { SendMessage(GRM_HIDELIST); }
