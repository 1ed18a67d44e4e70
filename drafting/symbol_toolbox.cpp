// The buttons as one table: control id, picture name and the command line each sends. A click only
// hands the line to the host, which runs the command when it is ready; the toolbox never touches
// the drawing.
#include "drafting/symbol_toolbox.h"

#include "drafting/drafting_state.h"
#include "project/host_commands.h"
#include "project/module_resources.h"

namespace {

struct SymbolButton {
    UINT id;
    const char* picture;  // the pictures are this name with U, D and F
    const char* commandLine;
};

// In the template's order.
const SymbolButton kButtons[12] = {
    {1138, "IDB_NUMBER1", "Num1 "}, {1143, "IDB_NUMBER2", "Num2 "}, {1146, "IDB_ARROW1", "Arrow1 "},
    {1151, "IDB_ARROW2", "Arrow2 "}, {1153, "IDB_ELEV1", "Elev1 "},  {1155, "IDB_ELEV2", "Elev2 "},
    {1158, "IDB_NOTE", "NL "},       {1160, "IDB_BREAK1", "BL1 "},   {1163, "IDB_BREAK2", "BL2 "},
    {1164, "IDB_CUT1", "CL1 "},      {1166, "IDB_CUT2", "CL2 "},     {1169, "IDB_SLOPE", "Slope "},
};

}  // namespace

const char* SymbolToolboxCommandLine(UINT buttonId) {
    for (const SymbolButton& b : kButtons)
        if (b.id == buttonId) return b.commandLine;
    return nullptr;
}

BEGIN_MESSAGE_MAP(CSymbolToolboxDialog, CDialog)
    ON_WM_CLOSE()
    ON_CONTROL_RANGE(BN_CLICKED, 1138, 1169, OnSymbolButton)
END_MESSAGE_MAP()

CSymbolToolboxDialog::CSymbolToolboxDialog(CWnd* parent) : CDialog(1032, parent) {
    for (int i = 0; i < 12; ++i) {
        CString name = kButtons[i].picture;
        if (!buttons_[i].LoadBitmaps(name + "U", name + "D", name + "F")) picturesLoaded_ = false;
    }
}

BOOL CSymbolToolboxDialog::Create(CWnd* parent) { return CDialog::Create(1032, parent); }

BOOL CSymbolToolboxDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    for (int i = 0; i < 12; ++i) {
        buttons_[i].SubclassDlgItem(kButtons[i].id, this);
        buttons_[i].SizeToContent();
    }
    return TRUE;
}

void CSymbolToolboxDialog::OnOK() { OnClose(); }
void CSymbolToolboxDialog::OnCancel() { OnClose(); }

void CSymbolToolboxDialog::OnClose() { DestroyWindow(); }

void CSymbolToolboxDialog::PostNcDestroy() {
    if (g_SymbolToolboxDialog == this) g_SymbolToolboxDialog = nullptr;
    delete this;
}

void CSymbolToolboxDialog::OnSymbolButton(UINT id) {
    if (const char* line = SymbolToolboxCommandLine(id)) SendDdeCommand(line);
}
