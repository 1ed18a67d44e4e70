// The section attribute dialog: the support follows the direction chosen.
#include "layout/section_attribute_dialog.h"

#include "layout/section_parts.h"
#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CSectionAttributeDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnDirectionChange)
END_MESSAGE_MAP()

void CSectionAttributeDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1116, m_contents);
    DDX_Control(dx, 1112, m_directions);
    DDX_Text(dx, 1101, m_span);
    DDX_Text(dx, 1103, m_pier);
}

BOOL CSectionAttributeDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // The base call above runs the data exchange that attaches both combo boxes, so nothing can be
    // selected in them before it.
    m_directions.SelectString(-1, "向右");
    m_contents.SelectString(-1, kBothStructures);
    return TRUE;
}

void CSectionAttributeDialog::OnDirectionChange() {
    const int i = m_directions.GetCurSel();
    if (i < 0) return;
    CString direction;
    m_directions.GetLBText(i, direction);
    m_span = m_initialSpan;
    // Counted from the initial support and not from the shown one, so repeated changes do not add
    // up: from support 3, "向左" gives 2 and "向右" gives 3 again.
    m_pier = direction == "向左" ? m_initialPier - 1 : m_initialPier;
    if (direction == "跨中") {
        m_contents.SelectString(-1, kSuperstructureOnly);
        m_contents.EnableWindow(FALSE);
    } else {
        m_contents.EnableWindow(TRUE);
    }
    UpdateData(FALSE);
}

void CSectionAttributeDialog::OnOK() {
    const int content = m_contents.GetCurSel(), direction = m_directions.GetCurSel();
    // Read while the boxes still exist, since the caller needs the texts after the dialog closes.
    if (content >= 0) m_contents.GetLBText(content, m_content);
    if (direction >= 0) m_directions.GetLBText(direction, m_direction);
    // A number that does not parse keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
