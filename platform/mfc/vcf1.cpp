/*
 * Turns calls on the grid into window messages sent through the control's handle, so no cell data
 * is held on this side. A method that needs more than a row or column number fills a structure on
 * the stack, passes its address in lParam, and reads any answer from the return value or from the
 * same structure once SendMessage returns. The cell format dialog is built here as well: its
 * template is loaded on first use, the grid supplies the starting value, and an accepted answer
 * goes back as one message.
 */
#include "platform/mfc/vcf1.h"

#include <cstdlib>
#include "platform/mfc/dialog.h"
#include "platform/mfc/app.h"
#include "platform/win/resources.h"

namespace {

// Both ids repeat numbers written in the script below, so a change on one side needs the same
// change on the other.
constexpr UINT kFormatTemplate = 165;
constexpr int kDecimalsEdit = 1001;
// The message box text in OnOK spells out the same limit and has to change with it.
constexpr int kMostDecimals = 15;

// The control's own dialog, kept with it rather than among the program's templates (UTF-8, as a
// resource script is).
constexpr char8_t kFormatScript[] = u8R"rc(
165 DIALOG 0, 0, 170, 62
STYLE DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "单元格格式"
FONT 9, "宋体"
BEGIN
    LTEXT           "小数位数:", IDC_STATIC, 7, 9, 40, 8
    EDITTEXT        1001, 50, 7, 36, 12, ES_AUTOHSCROLL
    LTEXT           "(空: 常规)", IDC_STATIC, 92, 9, 70, 8
    DEFPUSHBUTTON   "确定", IDOK, 34, 40, 45, 14
    PUSHBUTTON      "取消", IDCANCEL, 90, 40, 45, 14
END
)rc";

void EnsureFormatTemplate() {
    // A function-local static is initialised once, so opening the dialog again does not load the
    // script again.
    static const bool loaded =
        win::resources().loadScript(reinterpret_cast<const char*>(kFormatScript), "the grid's cell format dialog");
    (void)loaded;
}

// The decimals of the selected cells: an empty box for none, else a whole number up to 15.
class CGridFormatDialog : public CDialog {
public:
    CGridFormatDialog(int decimals, CWnd* parent) : CDialog(kFormatTemplate, parent), m_decimals(decimals) {}
    // Negative stands for an empty box; after IDOK it holds -1 or a value from 0 to 15.
    int m_decimals;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CString text;
        // Zero is a real choice and shows as "0"; a negative value leaves the box empty.
        if (m_decimals >= 0) text.Format("%d", m_decimals);
        SetDlgItemText(kDecimalsEdit, text);
        return TRUE;
    }
    void OnOK() override {
        CString text;
        GetDlgItemText(kDecimalsEdit, text);
        // Trimming makes a box of spaces count as empty, and keeps a trailing space from failing
        // the *stop test.
        text.TrimLeft();
        text.TrimRight();
        if (text.IsEmpty()) {
            m_decimals = -1;
            EndDialog(IDOK);
            return;
        }
        char* stop = nullptr;
        const long value = std::strtol(text, &stop, 10);
        // "2.5" stops at the point and "3a" at the letter, so both fail on *stop; "16" fails on
        // the range, as does an overflowing entry, which strtol clamps. The dialog then stays open
        // with m_decimals unchanged.
        if (*stop || value < 0 || value > kMostDecimals) {
            AfxMessageBox("小数位数应为0到15之间的整数。", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_decimals = static_cast<int>(value);
        EndDialog(IDOK);
    }
};

}  // namespace

short CVCF1::GetTypeRC(long row, long col) const {
    GRIDCELL cell;
    cell.row = static_cast<int>(row);
    cell.col = static_cast<int>(col);
    return static_cast<short>(SendMessage(GRM_GETCELLTYPE, 0, reinterpret_cast<LPARAM>(&cell)));
}

double CVCF1::GetNumberRC(long row, long col) const {
    GRIDNUMBER number;
    number.row = static_cast<int>(row);
    number.col = static_cast<int>(col);
    // The number comes back in the structure because an LRESULT is an integer and would lose the
    // fraction.
    SendMessage(GRM_GETNUMBER, 0, reinterpret_cast<LPARAM>(&number));
    return number.value;
}

void CVCF1::SetNumberRC(long row, long col, double value) {
    GRIDNUMBER number;
    number.row = static_cast<int>(row);
    number.col = static_cast<int>(col);
    number.value = value;
    SendMessage(GRM_SETNUMBER, 0, reinterpret_cast<LPARAM>(&number));
}

short CVCF1::GetRowHeight(long row) const { return static_cast<short>(SendMessage(GRM_GETROWHEIGHT, static_cast<WPARAM>(row))); }
short CVCF1::GetColWidth(long col) const { return static_cast<short>(SendMessage(GRM_GETCOLWIDTH, static_cast<WPARAM>(col))); }

void CVCF1::SetRowHeight(long row1, long row2, short height, BOOL) {
    GRIDSIZES sizes{static_cast<int>(row1), static_cast<int>(row2), height};
    SendMessage(GRM_SETROWHEIGHTS, 0, reinterpret_cast<LPARAM>(&sizes));
}

void CVCF1::SetColWidth(long col1, long col2, short width, BOOL) {
    GRIDSIZES sizes{static_cast<int>(col1), static_cast<int>(col2), width};
    SendMessage(GRM_SETCOLWIDTHS, 0, reinterpret_cast<LPARAM>(&sizes));
}

void CVCF1::SetRowHeightAuto(long row1, long col1, long row2, long col2, BOOL) {
    // Columns go in the horizontal fields and rows in the vertical ones: rows 2 to 5 of columns 1
    // to 3 become {1, 2, 3, 5}.
    RECT range{col1, row1, col2, row2};
    SendMessage(GRM_FITROWHEIGHTS, 0, reinterpret_cast<LPARAM>(&range));
}

void CVCF1::SetColWidthAuto(long row1, long col1, long row2, long col2, BOOL) {
    RECT range{col1, row1, col2, row2};
    SendMessage(GRM_FITCOLWIDTHS, 0, reinterpret_cast<LPARAM>(&range));
}

void CVCF1::GetSelection(short, long* row1, long* col1, long* row2, long* col2) const {
    CVCF11::GetSelection(row1, col1, row2, col2);
}

void CVCF1::EditClear(short, BOOL, short, short) { SendMessage(GRM_CLEARRANGE); }

void CVCF1::FormatCellsDlg() {
    EnsureFormatTemplate();
    long row1 = 1, col1 = 1, row2 = 1, col2 = 1;
    GetSelection(0, &row1, &col1, &row2, &col2);
    // The selection's first cell supplies the starting value for the whole range.
    CGridFormatDialog dialog(static_cast<int>(SendMessage(GRM_GETDECIMALS, static_cast<WPARAM>(row1), col1)), GetParent());
    if (dialog.DoModal() != IDOK) return;
    SendMessage(GRM_SETDECIMALS, static_cast<WPARAM>(dialog.m_decimals));
}

int CVCF1::Read(LPCTSTR path, short* type) {
    GRIDFILE file;
    // The structure borrows the caller's path, which must stay valid until SendMessage returns.
    file.path = path;
    file.type = *type;
    const int status = static_cast<int>(SendMessage(GRM_READFILE, 0, reinterpret_cast<LPARAM>(&file)));
    *type = file.type;
    return status;
}

int CVCF1::Write(LPCTSTR path, short type, std::string* why) {
    GRIDFILE file;
    file.path = path;
    file.type = type;
    file.why = why;
    return static_cast<int>(SendMessage(GRM_WRITEFILE, 0, reinterpret_cast<LPARAM>(&file)));
}

void CVCF1::SetModified(short modified) { SendMessage(GRM_SETCHANGED, static_cast<WPARAM>(modified != 0)); }
short CVCF1::GetModified() const { return static_cast<short>(SendMessage(GRM_GETCHANGED)); }

void CVCF1::StartEdit(BOOL clear, BOOL, BOOL) {
    // The active cell is emptied before editing starts, so the editor opens on the cleared text.
    if (clear) SetTextRC(GetRow(), GetCol(), "");
    SendMessage(GRM_STARTEDIT);
}
