// The T-beam type chooser: the types of [T梁布置信息表] (inside, then outside, row by row), each
// added once (the list's exact search, letter case ignored); a null type lists as "NULL". Only the
// two type columns are read: a span's spacing or count, which the tendon drawings never use, holding
// a number no drawing can take hides no type.
#include "tendons/tbeam_tendon_dialog.h"

#include <span>
#include <vector>

#include "platform/ed/print.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/project_rows.h"

namespace {

// The types a span's row of [T梁布置信息表] names.
struct SpanTypes {
    static constexpr const char* kTable = "T梁布置信息表";
    static std::span<const rows::Column<SpanTypes>> Columns() {
        static const rows::Column<SpanTypes> columns[] = {
            {"InsideTBeamType", &SpanTypes::InsideTBeamType},
            {"OutsideTBeamType", &SpanTypes::OutsideTBeamType},
        };
        return columns;
    }
    CString InsideTBeamType, OutsideTBeamType;
};

}  // namespace

BEGIN_MESSAGE_MAP(CTBeamTendonDialog, CDialog)
END_MESSAGE_MAP()

CTBeamTendonDialog::CTBeamTendonDialog(CWnd* parent) : CDialog(1054, parent) {}

void CTBeamTendonDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1098, m_TypeList); }

BOOL CTBeamTendonDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    std::vector<SpanTypes> rows;
    const RowRead read = ReadAllRows(g_ProjectDatabase, rows);
    if (read.status == RowStatus::Failed) {
        AfxMessageBox("尚未建立T梁尺寸信息。您必须先设计T梁基本尺寸，经结构计算后确定预应力钢束布置信息。", MB_OK);
        return TRUE;
    }
    if (!read) acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
    for (const SpanTypes& row : rows)
        for (const CString& type : {row.InsideTBeamType, row.OutsideTBeamType})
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
