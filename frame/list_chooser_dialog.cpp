// The list chooser: the caller's order is kept (the list box does not sort), the first line is
// selected at the start.
#include "frame/list_chooser_dialog.h"

#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CListChooserDialog, CDialog)
END_MESSAGE_MAP()

CListChooserDialog::CListChooserDialog(const CString& title, const CStringArray* items, CWnd* parent)
    : CDialog(1055, parent), m_title(title) {
    if (items)
        for (int i = 0; i < items->GetSize(); ++i) m_items.Add(items->GetAt(i));
}

void CListChooserDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1098, m_list); }

BOOL CListChooserDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    for (int i = 0; i < m_items.GetSize(); ++i) m_list.AddString(m_items[i]);
    m_list.SetCurSel(0);
    return TRUE;
}

void CListChooserDialog::OnOK() {
    int line = m_list.GetCurSel();
    if (line >= 0) m_list.GetText(line, m_chosen);
    CDialog::OnOK();
}
