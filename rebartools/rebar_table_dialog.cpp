// The rebar table dialog over the grid. Kind and grade are chosen, not typed: typing is refused in
// their columns and a list over the cell offers their texts.
#include "rebartools/rebar_table_dialog.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/mfc/menu.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/rebar_table.h"

// Control 1180 is the grid, 1134 the row count box, and 1247 and 1250 the check boxes. The
// ON_COMMAND ids are those of the context menu, which OnGridRClick sends back to the dialog
// itself.
BEGIN_MESSAGE_MAP(CRebarTableDialog, CDialog)
    ON_NOTIFY(GRN_SELCHANGE, 1180, OnGridSelChange)
    ON_NOTIFY(GRN_STARTEDIT, 1180, OnGridStartEdit)
    ON_NOTIFY(GRN_ENDEDIT, 1180, OnGridEndEdit)
    ON_NOTIFY(NM_DBLCLK, 1180, OnGridDblClick)
    ON_NOTIFY(NM_RCLICK, 1180, OnGridRClick)
    ON_EN_CHANGE(1134, OnCountChanged)
    ON_COMMAND(1308, OnUndo)
    ON_COMMAND(1310, OnCut)
    ON_COMMAND(1312, OnCopy)
    ON_COMMAND(1314, OnPaste)
    ON_COMMAND(1400, OnAddRow)
    ON_COMMAND(1402, OnDeleteRow)
    ON_BN_CLICKED(1247, OnScheduleCheck)
    ON_BN_CLICKED(1250, OnLabelsCheck)
END_MESSAGE_MAP()

namespace {

constexpr int kKindColumn = 2;
constexpr int kGradeColumn = 3;

std::string Text(const CString& s) { return static_cast<LPCTSTR>(s); }

// The items of a column's list, separated by ";", and the index of the text among them.
std::string ListItems(int column, const std::string& text, int* selected) {
    std::string items;
    *selected = -1;
    // Any column but the kind column is taken as the grade column, so callers pass only those two.
    const int n = column == kKindColumn ? 2 : 5;
    for (int i = 0; i < n; ++i) {
        const char* item = column == kKindColumn ? kRebarKindTexts[i] : kRebarGradeTexts[i];
        // With 螺纹钢筋 in a kind cell the list is "光圆钢筋;螺纹钢筋" and the index 1; a blank cell matches
        // nothing and leaves -1, no item chosen.
        if (text == item) *selected = i;
        items += (i ? ";" : "") + std::string(item);
    }
    return items;
}

}  // namespace

void BASIS_MESSAGE() {
    const DrawingContext context = CommandContext();
    // Opened before the dialog and kept through DoModal, which looks up template 1062 by its
    // number.
    ModuleResourceScope resources;
    CRebarTableDialog dialog(context.parameters);
    dialog.DoModal();
}

CRebarTableDialog::CRebarTableDialog(const DrawingParameters& style, CWnd* parent)
    : CDialog(1062, parent), m_style(style) {}

void CRebarTableDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1180, m_grid);
    DDX_Control(dx, 1175, m_spin);
    DDX_Check(dx, 1247, m_refreshSchedule);
    DDX_Check(dx, 1250, m_refreshLabels);
}

// Writing the box raises EN_CHANGE at once, while SetDlgItemText is still running. m_showing makes
// OnCountChanged ignore that echo, so the grid is not resized by its own count.
void CRebarTableDialog::ShowRowCount() {
    CString count;
    count.Format("%ld", m_grid.GetMaxRow());
    m_showing = true;
    SetDlgItemText(1134, count);
    m_showing = false;
}

BOOL CRebarTableDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // The base call runs DoDataExchange, which attaches m_grid and m_spin to their controls;
    // neither may be used before it.
    CDialog::OnInitDialog();
    m_spin.SetBuddy(GetDlgItem(1134));
    m_spin.SetRange32(1, 32767);
    const std::vector<RebarTableRow> rows = RebarTableRowsOf(ReadAllRebarBars());
    m_grid.SetMaxCol(kRebarTableColumns);
    // An empty store still gives one blank row to type in, the same minimum that OnCountChanged
    // and OnDeleteRow keep.
    m_grid.SetMaxRow(rows.empty() ? 1 : static_cast<long>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const RebarTableRow& row = rows[i];
        const std::string* cells[kRebarTableColumns] = {&row.number, &row.kind, &row.grade,
                                                        &row.diameter, &row.length, &row.count};
        // Grid rows and columns count from 1, the vector and array from 0: rows[0].number goes to
        // cell (1, 1).
        for (int c = 0; c < kRebarTableColumns; ++c) m_grid.SetTextRC(static_cast<long>(i + 1), c + 1, cells[c]->c_str());
    }
    ShowRowCount();
    m_grid.SetSelection(1, 1, m_grid.GetMaxRow(), kRebarTableColumns);
    m_grid.SetActiveCell(1, 1);
    return TRUE;
}

void CRebarTableDialog::OnGridSelChange(NMHDR*, LRESULT* result) {
    *result = 0;
    // A list left from the previous cell is taken down first, whatever column the selection has
    // moved to.
    if (m_listShown) {
        m_grid.HideCellList();
        m_listShown = false;
    }
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    if (col != kKindColumn && col != kGradeColumn) return;
    // Landing on a kind or grade cell already counts as a change, so OK then asks about saving
    // even when no other item was chosen.
    m_modified = 1;
    int selected = -1;
    const std::string items = ListItems(static_cast<int>(col), Text(m_grid.GetTextRC(row, col)), &selected);
    m_grid.ShowCellList(row, col, items.c_str(), selected);
    m_listShown = true;
}

// A result of 1 refuses the edit and 0 lets it start.
void CRebarTableDialog::OnGridStartEdit(NMHDR* header, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMGRID*>(header);
    // Kind and grade are chosen from their lists.
    *result = nm->col == kKindColumn || nm->col == kGradeColumn ? 1 : 0;
}

void CRebarTableDialog::OnGridEndEdit(NMHDR*, LRESULT* result) {
    *result = 0;
    m_modified = 1;
}

void CRebarTableDialog::OnGridDblClick(NMHDR*, LRESULT* result) { *result = 0; }

void CRebarTableDialog::OnGridRClick(NMHDR*, LRESULT* result) {
    *result = 0;
    CMenu menu;
    if (!menu.LoadMenu(1022)) return;
    POINT at{0, 0};
    ::GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command, and 0 when
    // the menu is dismissed. The id is then sent as an ordinary WM_COMMAND, so the message map
    // runs the matching handler before the menu object goes.
    const int id = menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    if (id) SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CRebarTableDialog::OnCountChanged() {
    // Skips the echo of ShowRowCount, and a change that arrives before DoDataExchange has attached
    // the grid.
    if (m_showing || !m_grid.GetSafeHwnd()) return;
    CString text;
    GetDlgItemText(1134, text);
    const long rows = std::atol(text);
    // An emptied box or text that is no number reads as 0 and gives one row.
    m_grid.SetMaxRow(rows < 1 ? 1 : rows);
}

void CRebarTableDialog::OnUndo() { m_modified = 1; }

void CRebarTableDialog::OnCut() {
    m_grid.EditCut();
    m_modified = 1;
}

void CRebarTableDialog::OnCopy() { m_grid.EditCopy(); }

void CRebarTableDialog::OnPaste() {
    m_grid.EditPaste();
    m_modified = 1;
}

void CRebarTableDialog::OnAddRow() {
    m_grid.InsertRows(m_grid.GetRow(), 1);
    // The count box does not follow the grid by itself, so each insertion or deletion has to
    // rewrite it.
    ShowRowCount();
    m_modified = 1;
}

void CRebarTableDialog::OnDeleteRow() {
    // The last row stays, so the grid is never without a row.
    if (m_grid.GetMaxRow() <= 1) return;
    m_grid.DeleteRows(m_grid.GetRow(), 1);
    ShowRowCount();
    m_modified = 1;
}

// OnOK does not call the base class, which would read the check boxes back through DoDataExchange.
// These two handlers therefore keep the members in step by flipping them at each click, starting
// from the state DDX_Check showed.
void CRebarTableDialog::OnScheduleCheck() { m_refreshSchedule = m_refreshSchedule ? 0 : 1; }
void CRebarTableDialog::OnLabelsCheck() { m_refreshLabels = m_refreshLabels ? 0 : 1; }

void CRebarTableDialog::OnOK() {
    // Ends an edit still open in a cell. It comes before the test because OnGridEndEdit sets
    // m_modified.
    m_grid.EndEdit();
    // With nothing changed the dialog closes without touching the store, the schedule or the
    // labels, whatever the check boxes say.
    if (!m_modified) {
        EndDialog(IDOK);
        return;
    }
    // Answering no leaves the dialog open with its edits.
    if (MessageBox("钢筋大样数据已经修改，是否保存？", "Travenna", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    std::vector<RebarTableRow> rows;
    for (long r = 1; r <= m_grid.GetMaxRow(); ++r) {
        auto cell = [&](int c) { return Text(m_grid.GetTextRC(r, c)); };
        rows.push_back({cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)});
    }
    // The check has to precede the save, because SaveRebarTableRows removes every stored bar
    // before it writes the rows. A diameter of "12a" in the second row is reported as row 2,
    // column 4, and the dialog stays open for correction.
    const std::string problem = RebarTableProblem(rows);
    if (!problem.empty()) {
        MessageBox(problem.c_str(), "Travenna", MB_OK | MB_ICONINFORMATION);
        return;
    }
    SaveRebarTableRows(m_style, rows, m_refreshSchedule != 0, m_refreshLabels != 0);
    m_modified = 0;
    EndDialog(IDOK);
}
