/*
 * Lets the user choose how texts are aligned, turned or replaced, and hands the choices to the
 * commands. The alignment dialog refills its method list whenever the kind changes and stores both
 * indices in globals at once, from which the next opening is restored. It and the direction dialog
 * copy the selected strings to their members on OK. The replace dialog exchanges its boxes with
 * globals and members through UpdateData and keeps its two options from being set together.
 */
#include "commands/drafting/text_tool_dialogs.h"

#include "drafting/drafting_state.h"
#include "project/module_resources.h"

namespace {

// The message maps repeat these ids as plain numbers, so a change has to be made in both places.
// kKinds is also the list of directions in the upright dialog.
constexpr UINT kKinds = 1112, kMethods = 1116, kHint = 1182;
constexpr UINT kFind = 1239, kReplace = 1141, kWholeText = 1240, kExactMatch = 1209;

// MethodIndex compares these strings, so a changed wording must be changed there too.
const char* const kRowMethods[] = {"上底对齐", "竖直居中", "下底对齐"};
const char* const kColumnMethods[] = {"左对齐", "水平居中", "右对齐"};

CComboBox* Combo(CWnd* dialog, UINT id) { return static_cast<CComboBox*>(dialog->GetDlgItem(id)); }

// Gives an empty string when nothing is selected.
CString SelectedText(CComboBox* combo) {
    CString text;
    const int selected = combo->GetCurSel();
    if (selected >= 0) combo->GetLBText(selected, text);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAlignTextDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnKindChange)
    ON_CBN_SELCHANGE(1116, OnMethodChange)
END_MESSAGE_MAP()

CAlignTextDialog::CAlignTextDialog() : CDialog(1047) {}

BOOL CAlignTextDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // Kept aside because OnKindChange sets the global to 0. With kind 1 and method 2 remembered,
    // the column methods are filled in first and then "右对齐" is selected again.
    const int method = g_AlignMethodIndex;
    Combo(this, kKinds)->SetCurSel(g_AlignKindIndex);
    // Called by hand, since SetCurSel sends no change notification.
    OnKindChange();
    Combo(this, kMethods)->SetCurSel(method);
    g_AlignMethodIndex = method;
    return TRUE;
}

void CAlignTextDialog::OnKindChange() {
    CComboBox* methods = Combo(this, kMethods);
    methods->ResetContent();
    const int kind = Combo(this, kKinds)->GetCurSel();
    for (const char* method : kind == 1 ? kColumnMethods : kRowMethods) methods->AddString(method);
    SetDlgItemText(kHint, kind == 1 ? "使一列文本实体对齐。" : "使一行文本实体对齐。");
    // A new kind shows its first method, which is then the method chosen.
    methods->SetCurSel(0);
    g_AlignKindIndex = kind < 0 ? 0 : kind;
    g_AlignMethodIndex = 0;
}

void CAlignTextDialog::OnMethodChange() {
    const int method = Combo(this, kMethods)->GetCurSel();
    g_AlignMethodIndex = method < 0 ? 0 : method;
}

void CAlignTextDialog::OnOK() {
    // Read here because the controls are gone once DoModal has returned.
    m_alignKind = SelectedText(Combo(this, kKinds));
    m_alignMethod = SelectedText(Combo(this, kMethods));
    CDialog::OnOK();
}

CUprightTextDialog::CUprightTextDialog() : CDialog(102) {}

BOOL CUprightTextDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    Combo(this, kKinds)->SetCurSel(0);
    return TRUE;
}

void CUprightTextDialog::OnOK() {
    m_direction = SelectedText(Combo(this, kKinds));
    CDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CFindReplaceTextDialog, CDialog)
    ON_BN_CLICKED(1240, OnWholeTextClicked)
    ON_BN_CLICKED(1209, OnExactMatchClicked)
END_MESSAGE_MAP()

CFindReplaceTextDialog::CFindReplaceTextDialog() : CDialog(1060) {}

void CFindReplaceTextDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kFind, g_FindText);
    DDX_Text(dx, kReplace, g_ReplaceText);
    DDX_Check(dx, kWholeText, m_replaceWholeText);
    DDX_Check(dx, kExactMatch, m_exactMatchOnly);
}

void CFindReplaceTextDialog::OnWholeTextClicked() {
    // The clicked state is read into the members first, and the corrected members are written back
    // at the end.
    UpdateData(TRUE);
    if (m_replaceWholeText) {
        // Replacing whole texts does not look at the target, so its box is switched off.
        GetDlgItem(kFind)->EnableWindow(FALSE);
        m_exactMatchOnly = 0;
    } else {
        GetDlgItem(kFind)->EnableWindow(TRUE);
    }
    UpdateData(FALSE);
}

void CFindReplaceTextDialog::OnExactMatchClicked() {
    UpdateData(TRUE);
    if (m_exactMatchOnly) {
        GetDlgItem(kFind)->EnableWindow(TRUE);
        m_replaceWholeText = 0;
    }
    UpdateData(FALSE);
}

void CFindReplaceTextDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    // An empty target is accepted only when whole texts are replaced.
    if (g_FindText.IsEmpty() && !m_replaceWholeText) {
        MessageBox("没有输入目标字符！", "字符替换", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // An empty replacement deletes characters, or whole texts, and so needs a confirmation;
    // cancelling it keeps the dialog open. The fields were already read above, so EndDialog is
    // enough.
    if (!g_ReplaceText.IsEmpty() ||
        MessageBox("没有输入替换字符！\n如果不输入替换字符，\n目标字符将被删除！", "字符替换", MB_OKCANCEL | MB_ICONQUESTION) ==
            IDOK)
        EndDialog(IDOK);
}
