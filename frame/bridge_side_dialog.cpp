// The bridge-side dialog shows the application icon, as the menu window does.
#include "frame/bridge_side_dialog.h"

BOOL CBridgeSideDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(1037), RT_GROUP_ICON), MAKEINTRESOURCE(1037)), TRUE);
    return TRUE;
}

void CBridgeSideDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    CDialog::OnOK();
}
