// The range dialogs list the drawings of the layout table: the drawing name, its file and its type
// (columns 0 to 2).
#include "frame/range_dialogs.h"

#include <vector>
#include "project/module_resources.h"
#include "project/general_rows.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"

// Lets the user pick exactly one drawing from the project's layout table. OnInitDialog lists the
// rows of the dialog's type that pass the name filter, and the check box lists the table again
// through FillRows. Both then reselect the drawing stored in the registry, and OnOK copies the
// chosen row into the public result fields for the caller.
BEGIN_MESSAGE_MAP(CRangeDialog, CDialog)
    ON_BN_CLICKED(1095, OnShowAll)
END_MESSAGE_MAP()

void CRangeDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1098, m_list);
    DDX_Check(dx, 1095, m_showAll);
}

// True means the table was read, even if no row passed the tests.
bool CRangeDialog::FillRows(bool allTypes, bool filtered) {
    std::vector<DrawingLayoutRow> rows;
    if (!m_project || !ReadAllRows(m_project, rows)) return false;
    m_list.DeleteAllItems();
    int row = 0;
    for (const DrawingLayoutRow& drawing : rows) {
        if (!allTypes && drawing.DrawingType != m_type) continue;
        if (filtered && !m_nameFilter.IsEmpty() && drawing.DrawingName.Find(m_nameFilter) < 0) continue;
        m_list.SetCellText(row, 0, drawing.DrawingName, -1);
        m_list.SetCellText(row, 1, drawing.DrawingFile, -1);
        // Advances only for accepted rows, so the list has no gaps: if the second of three
        // drawings is of another type, the third lands in row 1.
        ++row;
    }
    return true;
}

void CRangeDialog::SelectCurrentDrawing() {
    CString current = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    if (current.IsEmpty()) return;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (m_list.GetItemText(i, 0) == current) m_list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
}

BOOL CRangeDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // The base class runs DoDataExchange, which attaches m_list; columns cannot be added before
    // that.
    CDialog::OnInitDialog();
    UINT mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    m_list.InsertFittedColumn("图名", 0, 288, -1, mask, LVCFMT_LEFT);
    m_list.InsertFittedColumn("图形文件名", 1, 72, -1, mask, LVCFMT_LEFT);
    if (!FillRows(false, true)) {
        AfxMessageBox("数据库中没有图形布置信息", MB_OK);
        return TRUE;
    }
    m_list.SetFocus();
    SelectCurrentDrawing();
    m_list.SetFullRowSel(true);
    return TRUE;
}

void CRangeDialog::OnShowAll() {
    if (!m_project) {
        AfxMessageBox("数据库中没有图形布置信息", MB_OK);
        return;
    }
    // Brings the new state of the check box into m_showAll, which FillRows needs next.
    UpdateData(TRUE);
    // The list is emptied only once the table has been read; a failure leaves it as it was.
    if (!FillRows(m_showAll != FALSE, false)) {
        AfxMessageBox("数据库中没有图形布置信息", MB_OK);
        return;
    }
    m_list.SetFocus();
    SelectCurrentDrawing();
}

void CRangeDialog::OnOK() {
    UINT selected = m_list.GetSelectedCount();
    // With no row or several rows selected the dialog stays open and the result fields stay
    // unchanged.
    if (selected == 0) {
        AfxMessageBox(m_nothingSelected, MB_OK);
        return;
    }
    if (selected > 1) {
        AfxMessageBox("在一般构造图中，一次只能选择一项。\n请重新选择！", MB_OK);
        return;
    }
    // Starting from -1 includes row 0 in the search.
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_chosenName = m_list.GetItemText(row, 0);
    m_chosenFile = m_list.GetItemText(row, 1) + ".dwg";
    CDialog::OnOK();
}
