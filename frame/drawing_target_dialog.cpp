// The drawing-target dialog: the stored drawing type preselects its family.
#include "frame/drawing_target_dialog.h"

#include "project/registry_settings.h"
#include "project/vocabulary.h"

void CDrawingTargetDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1094, m_list); }

BOOL CDrawingTargetDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* family : kDrawingFamilies) m_list.AddString(family);
    CString type = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    int line = 0;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CString text;
        m_list.GetText(i, text);
        // An empty type begins every line; it still selects the first.
        if (text.Find(type) == 0) {
            line = i;
            break;
        }
    }
    m_list.SetCurSel(line);
    return TRUE;
}

void CDrawingTargetDialog::OnOK() {
    int line = m_list.GetCurSel();
    if (line >= 0) m_list.GetText(line, m_family);
    CDialog::OnOK();
}
