// The T-beam type chooser: the types of [T梁布置信息表] (inside, then outside, row by row), each
// added once (the list's exact search, letter case ignored); a null type lists as "NULL". Only the
// two type columns matter: a span's spacing or count, which the tendon drawings never use, holding
// a number no drawing can take hides no type.
#include "tendons/tbeam_tendon_dialog.h"

#include <vector>

#include "platform/ed/print.h"
#include "project/listed_rows.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "superstructure/tbeam_rows.h"
#include "project/refusals.h"

BEGIN_MESSAGE_MAP(CTBeamTendonDialog, CDialog)
END_MESSAGE_MAP()

CTBeamTendonDialog::CTBeamTendonDialog(CWnd* parent) : CDialog(1054, parent) {}

void CTBeamTendonDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1098, m_TypeList); }

BOOL CTBeamTendonDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    std::vector<ListedRow<TBeamLayoutRow>> rows;
    const RowRead read = ListRows(g_ProjectDatabase, rows);
    if (read.status == RowStatus::Failed) {
        RefuseInMessageBox("尚未建立T梁尺寸信息。您必须先设计T梁基本尺寸，经结构计算后确定预应力钢束布置信息。", MB_OK);
        return TRUE;
    }
    if (!read) acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
    for (const ListedRow<TBeamLayoutRow>& listed : rows)
        for (const CString& type : {listed.row.InsideTBeamType, listed.row.OutsideTBeamType})
            if (m_TypeList.FindStringExact(-1, type) < 0) m_TypeList.AddString(type);
    return TRUE;
}

void CTBeamTendonDialog::OnOK() {
    const int line = m_TypeList.GetCurSel();
    if (line < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    m_TypeList.GetText(line, m_TBeamType);
    CDialog::OnOK();
}
