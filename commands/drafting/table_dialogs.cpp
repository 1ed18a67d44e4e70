/*
 * Moves a table between the dialogs' public members and the spreadsheet grid. A stored table goes
 * from the members through ShowTable into the edits and the grid; while the user types, the change
 * handlers of the two count edits resize the grid. OK runs the other way: CountRefusal checks the
 * counts, ReadGrid copies cells, heights and widths into the members, and the dialog closes,
 * leaving the members for its caller. A refusal gives a message and returns before the closing, so
 * the user can correct the table and press OK again.
 */
#include "commands/drafting/table_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include "draw/drawing_records.h"
#include "commands/drafting/table_grid.h"

namespace {

constexpr int kGrid = 1180;
constexpr int kRowEdit = 1193, kColumnEdit = 1196, kRowSpin = 1175, kColumnSpin = 1177;
// 1095 stands for two boxes because each dialog template has its own: the title box in the create
// dialog, the box for new corners in the dialogs that use AcceptChangedTable.
constexpr int kTitleEdit = 1099, kTitleBox = 1095, kRedefineBox = 1095, kNote = 1117;
constexpr int kEqualHeights = 1215, kBestHeights = 1217, kEqualWidths = 1211, kBestWidths = 1213;
constexpr int kNameList = 1098, kPreviewFrame = 1120;
// The drawing keeps a table's cell count in 16 bits.
constexpr long kMostCells = 32767;

// An empty edit or text that does not begin with a number gives 0, and "12a" gives 12.
// CountRefusal turns a 0 from the edits into a message.
int CountIn(const CEdit& edit) {
    CString text;
    edit.GetWindowText(text);
    return std::atoi(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTableGridDialog, CDynaSizingDialog)
    ON_EN_CHANGE(1193, OnRowsChanged)
    ON_EN_CHANGE(1196, OnColumnsChanged)
    ON_BN_CLICKED(1211, OnEqualWidths)
    ON_BN_CLICKED(1213, OnBestWidths)
    ON_BN_CLICKED(1215, OnEqualHeights)
    ON_BN_CLICKED(1217, OnBestHeights)
    ON_NOTIFY(NM_DBLCLK, 1180, OnGridDoubleClick)
    ON_NOTIFY(NM_RCLICK, 1180, OnGridRightClick)
    ON_COMMAND_RANGE(1308, 1317, OnGridEditCommand)
END_MESSAGE_MAP()

CTableGridDialog::CTableGridDialog(UINT templateId, CWnd* parent) : CDynaSizingDialog(templateId, parent) {}

void CTableGridDialog::DoDataExchange(CDataExchange* dx) {
    CDynaSizingDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
    DDX_Control(dx, kRowEdit, m_rowEdit);
    DDX_Control(dx, kColumnEdit, m_columnEdit);
    DDX_Control(dx, kRowSpin, m_rowSpin);
    DDX_Control(dx, kColumnSpin, m_columnSpin);
}

// Both rectangles are in screen coordinates, so they compare directly. A frame or list of 0 means
// the dialog has none. The tests run from the particular to the general: with noteAlongBottom the
// note fails the corner test and is placed by the last branch like any other control.
void CTableGridDialog::AnchorTableControls(int frame, int list, bool noteAlongBottom) {
    CRect grid;
    m_grid.GetWindowRect(&grid);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const int id = child->GetDlgCtrlID();
        CRect rect;
        child->GetWindowRect(&rect);
        if (id == 0xFFFF) continue;  // the size grip anchors itself
        if (id == kGrid || (frame && id == frame)) {
            AnchorControl(child, 1, 1);
        } else if (list && id == list) {
            AnchorControl(child, 0, 1);
        } else if (id == IDOK || id == IDCANCEL || (id == kNote && !noteAlongBottom)) {
            AnchorControl(child, 2, 2);
        } else {
            // A control that begins at or below the grid's lower edge moves with the bottom; one
            // that begins higher stays where it is.
            AnchorControl(child, 0, rect.top >= grid.bottom ? 2 : 0);
        }
    }
}

// The range binds only the spin arrows. A number typed into an edit can lie outside it, which is
// why OK checks the counts again.
void CTableGridDialog::TieSpins() {
    m_columnSpin.SetBuddy(&m_columnEdit);
    m_rowSpin.SetBuddy(&m_rowEdit);
    m_columnSpin.SetRange(1, 32767);
    m_rowSpin.SetRange(1, 32767);
}

void CTableGridDialog::ShowTable() {
    // A table keeps its own shape, one row or one column included: OK stores what the grid shows.
    m_rows = std::max(m_rows, 1);
    m_columns = std::max(m_columns, 1);
    CString text;
    text.Format("%d", m_rows);
    // Setting the text sends EN_CHANGE at once, so OnRowsChanged reads m_rows back from the edit.
    // The count must already be raised to 1 here, or the handler would pass a 0 on to the grid.
    m_rowEdit.SetWindowText(text);
    text.Format("%d", m_columns);
    m_columnEdit.SetWindowText(text);
    SetDlgItemText(kTitleEdit, m_title);
    // This only ticks the button and sends no click, so OnEqualHeights does not run and the grid's
    // row heights stay as they are.
    CheckRadioButton(kEqualHeights, kBestHeights, kEqualHeights);
    CheckRadioButton(kEqualWidths, kBestWidths, kEqualWidths);
    m_grid.SetMaxRow(m_rows);
    m_grid.SetMaxCol(m_columns);
    // The cells row by row until they run out, every other cell empty (a table shown before in the
    // recall dialog leaves nothing behind).
    const long cells = static_cast<long>(m_cells.GetSize());
    for (long r = 1; r <= m_rows; ++r)
        for (long c = 1; c <= m_columns; ++c) {
            // Grid cells count from 1, the array from 0. With 3 columns, row 2 column 1 is k = 1 *
            // 3 + 0 = 3, the fourth string. ReadGrid adds the cells in this same order, and the
            // two must stay in step.
            const long k = (r - 1) * m_columns + (c - 1);
            m_grid.SetTextRC(r, c, k < cells ? m_cells[k] : CString());
        }
}

// The product is taken in 64 bits, so two large typed counts cannot overflow before the
// comparison: 200 rows of 163 columns make 32600 cells and pass, 200 of 164 make 32800 and are
// refused. The lower bound is tested only for counts that come from the edits.
std::optional<Refusal> CTableGridDialog::CountRefusal(int rows, int columns, bool fromEdits) const {
    if (fromEdits && (rows < 1 || columns < 1)) return Refusal("表格的行数和列数至少为1。");
    if (static_cast<long long>(rows) * columns > kMostCells) return Refusal("表格的单元格不能多于32767个。");
    return {};
}

// The three lists are emptied first, so a second OK after a refusal does not append to the first
// reading. They are filled even when a reason is returned; m_rows and m_columns are left to the
// caller.
std::string CTableGridDialog::ReadGrid(int rows, int columns) {
    m_cells.RemoveAll();
    m_rowHeights.clear();
    m_columnWidths.clear();
    long height = 0, width = 0;
    for (int r = 1; r <= rows; ++r) {
        m_rowHeights.push_back(m_grid.GetRowHeight(r));
        height += m_rowHeights.back();
        for (int c = 1; c <= columns; ++c) m_cells.Add(m_grid.GetTextRC(r, c));
    }
    for (int c = 1; c <= columns; ++c) {
        m_columnWidths.push_back(m_grid.GetColWidth(c));
        width += m_columnWidths.back();
    }
    // The sums only show whether some row and some column has a size. Heights 0, 0 and 300 pass
    // with two flat rows; 0 and 0 are refused, as they leave no proportions to draw by.
    return height > 0 && width > 0 ? "" : "表格的行高或列宽不能都为0。";
}

bool CTableGridDialog::ReadGridOrSay(int rows, int columns) {
    const std::string why = ReadGrid(rows, columns);
    if (why.empty()) return true;
    AfxMessageBox(why.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The title and the redefine flag are written only after both checks have passed, so a refused OK
// leaves them alone. They are read from their controls before the dialog closes.
void CTableGridDialog::AcceptChangedTable(int& redefine) {
    const int columns = CountIn(m_columnEdit), rows = CountIn(m_rowEdit);
    if (const std::optional<Refusal> refusal = CountRefusal(rows, columns, true)) {
        AfxMessageBox(refusal->said, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Ends an edit still open in a cell, so that ReadGrid finds the text just typed there.
    m_grid.EndEdit();
    if (!ReadGridOrSay(rows, columns)) return;
    m_columns = columns;
    m_rows = rows;
    GetDlgItemText(kTitleEdit, m_title);
    redefine = IsDlgButtonChecked(kRedefineBox) == BST_CHECKED ? 1 : 0;
    SavePlacementAndClose();
}

// The edit can report a change before DoDataExchange has attached the grid, hence the test for its
// window. While the user clears the edit to type a new number, the count is 0 for that moment.
void CTableGridDialog::OnRowsChanged() {
    if (!m_grid.GetSafeHwnd()) return;
    m_rows = CountIn(m_rowEdit);
    m_grid.SetMaxRow(m_rows);
}

void CTableGridDialog::OnColumnsChanged() {
    if (!m_grid.GetSafeHwnd()) return;
    m_columns = CountIn(m_columnEdit);
    m_grid.SetMaxCol(m_columns);
}

// The active column is the model: if it is 2000 wide, columns 1 to the last all become 2000.
// OnEqualHeights does the same with the active row.
void CTableGridDialog::OnEqualWidths() {
    m_grid.SetColWidth(1, m_grid.GetMaxCol(), m_grid.GetColWidth(m_grid.GetCol()), TRUE);
}

void CTableGridDialog::OnBestWidths() { m_grid.SetColWidthAuto(1, 1, m_grid.GetMaxRow(), m_grid.GetMaxCol(), TRUE); }

void CTableGridDialog::OnEqualHeights() {
    m_grid.SetRowHeight(1, m_grid.GetMaxRow(), m_grid.GetRowHeight(m_grid.GetRow()), TRUE);
}

void CTableGridDialog::OnBestHeights() { m_grid.SetRowHeightAuto(1, 1, m_grid.GetMaxRow(), m_grid.GetMaxCol(), TRUE); }

void CTableGridDialog::OnGridDoubleClick(NMHDR*, LRESULT* result) {
    m_grid.StartEdit(FALSE, FALSE, TRUE);
    *result = 0;
}

// The menu sends the chosen item back to this dialog as a WM_COMMAND, which the command range in
// the message map hands to OnGridEditCommand.
void CTableGridDialog::OnGridRightClick(NMHDR*, LRESULT* result) {
    ShowGridEditMenu(this);
    *result = 0;
}

void CTableGridDialog::OnGridEditCommand(UINT id) { ApplyGridEditCommand(id, m_grid); }

// ---- 创建表格

BEGIN_MESSAGE_MAP(CCreateTableDialog, CTableGridDialog)
    ON_BN_CLICKED(1095, OnTitleBox)
END_MESSAGE_MAP()

CCreateTableDialog::CCreateTableDialog(CWnd* parent) : CTableGridDialog(1070, parent) {}

// The controls are anchored before the saved placement is restored, because AnchorTableControls
// sorts them by where they stand in the layout at that moment.
BOOL CCreateTableDialog::OnInitDialog() {
    InitDynaSizing(10);
    AnchorTableControls(0, 0, false);
    RestoreWindowPlacement(kDynaSizingSection, false);
    GetDlgItem(kTitleEdit)->EnableWindow(FALSE);
    CheckDlgButton(kTitleBox, BST_UNCHECKED);
    CheckRadioButton(kEqualHeights, kBestHeights, kEqualHeights);
    CheckRadioButton(kEqualWidths, kBestWidths, kEqualWidths);
    TieSpins();
    m_columnEdit.SetWindowText("2");
    m_rowEdit.SetWindowText("2");
    m_grid.SetMaxRow(2);
    m_grid.SetMaxCol(2);
    return TRUE;
}

void CCreateTableDialog::OnTitleBox() { GetDlgItem(kTitleEdit)->EnableWindow(IsDlgButtonChecked(kTitleBox) == BST_CHECKED); }

// The counts come from the grid here, not from the edits as in AcceptChangedTable, so the table
// stored is the one the grid really has. The title is taken only while its box is ticked; text
// left in the disabled edit is ignored.
void CCreateTableDialog::OnOK() {
    m_grid.EndEdit();
    const int rows = static_cast<int>(m_grid.GetMaxRow()), columns = static_cast<int>(m_grid.GetMaxCol());
    if (const std::optional<Refusal> refusal = CountRefusal(rows, columns, false)) {
        AfxMessageBox(refusal->said, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!ReadGridOrSay(rows, columns)) return;
    m_rows = rows;
    m_columns = columns;
    if (IsDlgButtonChecked(kTitleBox) == BST_CHECKED) GetDlgItemText(kTitleEdit, m_title);
    SavePlacementAndClose();
}

// ---- 编辑表格

CEditTableDialog::CEditTableDialog(int rows, int columns, const CStringArray& cells, const CString& title, CWnd* parent)
    : CTableGridDialog(1068, parent) {
    // No window exists yet: the members hold the table until OnInitDialog has the controls ready
    // and ShowTable writes it into them.
    m_rows = rows;
    m_columns = columns;
    m_cells.Copy(cells);
    m_title = title;
}

BOOL CEditTableDialog::OnInitDialog() {
    InitDynaSizing(10);
    AnchorTableControls(0, 0, false);
    RestoreWindowPlacement(kDynaSizingSection, false);
    TieSpins();
    ShowTable();
    return TRUE;
}

void CEditTableDialog::OnOK() { AcceptChangedTable(m_redefine); }

// ---- 恢复表格数据

BEGIN_MESSAGE_MAP(CRestoreTableDialog, CTableGridDialog)
    ON_LBN_SELCHANGE(1098, OnNameChosen)
END_MESSAGE_MAP()

CRestoreTableDialog::CRestoreTableDialog(const CStringArray& names, CWnd* parent) : CTableGridDialog(1019, parent) {
    m_names.Copy(names);
}

void CRestoreTableDialog::DoDataExchange(CDataExchange* dx) {
    CTableGridDialog::DoDataExchange(dx);
    DDX_Control(dx, kNameList, m_list);
}

// Starts with a 2 × 2 grid and no name chosen. m_selectedName stays empty until OnNameChosen has
// read a table, and OK refuses until then.
BOOL CRestoreTableDialog::OnInitDialog() {
    InitDynaSizing(10);
    AnchorTableControls(kPreviewFrame, kNameList, true);
    RestoreWindowPlacement(kDynaSizingSection, false);
    TieSpins();
    m_rows = m_columns = 2;
    m_rowEdit.SetWindowText("2");
    m_columnEdit.SetWindowText("2");
    m_grid.SetMaxRow(2);
    m_grid.SetMaxCol(2);
    m_list.ResetContent();
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i) m_list.AddString(m_names[i]);
    return TRUE;
}

void CRestoreTableDialog::OnNameChosen() {
    const int chosen = m_list.GetCurSel();
    if (chosen < 0) return;
    CString name;
    // The name is taken from the list by its text. The list may order its entries differently from
    // m_names, so the chosen index must not be used in that array.
    m_list.GetText(chosen, name);
    CStringArray cells;
    int rows = 0, columns = 0;
    CString title;
    AcGePoint3d upperLeft, lowerRight;
    // Both reads go into locals, and the members change only when both succeed. After a failure
    // the grid still shows the table before it, but the emptied name keeps OK from storing that
    // under the wrong entry.
    if (!ReadTableExtent(name, &upperLeft, &lowerRight, &rows, &columns, &title) || !ReadStringList(name, &cells)) {
        m_selectedName.Empty();
        AfxMessageBox("选中的实体不是由本系统产生的表格。", MB_OK);
        return;
    }
    m_selectedName = name;
    m_upperLeft = upperLeft;
    m_lowerRight = lowerRight;
    m_title = title;
    m_cells.Copy(cells);
    m_rows = rows;
    m_columns = columns;
    ShowTable();
}

void CRestoreTableDialog::OnOK() {
    // The selection alone is not enough: an entry whose data could not be read stays selected
    // while m_selectedName is empty.
    if (m_list.GetCurSel() < 0 || m_selectedName.IsEmpty()) {
        AfxMessageBox("您必须在左边的列表内选择一项。", MB_OK);
        return;
    }
    AcceptChangedTable(m_redefine);
}
