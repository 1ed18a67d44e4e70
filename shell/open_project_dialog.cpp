// The recent-project list shows the keys "File0" to "File14", more than the six the list keeps:
// entries written by other programs of the suite show too.
#include "shell/open_project_dialog.h"

#include "project/recent_file_list.h"

COpenProjectDialog::COpenProjectDialog(CWnd* parent) : CDialog(1007, parent) {}

void COpenProjectDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1098, m_List); }

BOOL COpenProjectDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.ResetContent();
    m_List.AddString(kUnlistedProjectEntry);
    for (int i = 0; i <= 14; ++i) {
        CString key;
        key.Format("File%d", i);
        char buffer[260] = {};
        GetPrivateProfileString(kRecentFileSection, key, "None", buffer, sizeof buffer, kRecentFileProfile);
        CString value = buffer;
        if (value.IsEmpty() || value == "None") continue;
        m_List.AddString(value);
    }
    m_List.SetCurSel(m_List.GetCount() > 1 ? 1 : 0);
    return TRUE;
}

void COpenProjectDialog::OnOK() {
    int at = m_List.GetCurSel();
    if (at == LB_ERR) return;
    m_List.GetText(at, m_Chosen);
    EndDialog(IDOK);
}
