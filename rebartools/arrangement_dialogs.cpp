/*
 * Runs the dialogs that ask how a row of bars is arranged, with one base class serving several
 * templates that carry different subsets of the same control ids. Clicks on the direction and
 * dimension radios go into the member fields at once, the text fields travel through
 * DoDataExchange, and the check boxes are read in OnOK. The derived classes differ mainly in
 * OnInitDialog: those for new bars set opening choices, while the edit dialogs show the values
 * already in the fields through ShowStoredValues.
 */
#include "rebartools/arrangement_dialogs.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/ddx.h"
#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CArrangementDialog, CDialog)
    ON_BN_CLICKED(1226, OnTypedDirection)
    ON_BN_CLICKED(1227, OnPickedDirection)
    ON_BN_CLICKED(1230, OnSquareDimension)
    ON_BN_CLICKED(1231, OnAlongDimension)
    ON_BN_CLICKED(1233, OnAlongEdge2Dimension)
    ON_BN_CLICKED(1232, OnNoDimension)
END_MESSAGE_MAP()

namespace {

// An id the template lacks is passed over.
void Enable(CWnd* dialog, std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* w = dialog->GetDlgItem(id)) w->EnableWindow(enable);
}

void SetAzimuthReadOnly(CWnd* dialog, bool readOnly) {
    // The item is the plain window of the dialog's template: it takes the edit message itself.
    if (CWnd* edit = dialog->GetDlgItem(1144)) edit->SendMessage(EM_SETREADONLY, readOnly ? TRUE : FALSE);
}

}  // namespace

CArrangementDialog::CArrangementDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CArrangementDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1093, m_number);
    // Not every template has the azimuth box, and an exchange with a missing control would fail.
    if (GetDlgItem(1144)) DDX_Text(dx, 1144, m_azimuth);
    DDX_Text(dx, 1156, m_spacing);
    DDX_Text(dx, 1165, m_count);
}

void CArrangementDialog::OnOK() {
    m_accepted = 1;
    m_labelFlag = IsDlgButtonChecked(1228) ? 1 : 0;
    // The check boxes are read while the window still exists, before CDialog::OnOK exchanges the
    // text fields and closes it. Where the template lacks one of these three boxes, its flag
    // becomes 0.
    m_changeReference = GetDlgItem(1229) && IsDlgButtonChecked(1229) ? 1 : 0;
    m_changeEdge1 = GetDlgItem(1235) && IsDlgButtonChecked(1235) ? 1 : 0;
    m_changeEdge2 = GetDlgItem(1234) && IsDlgButtonChecked(1234) ? 1 : 0;
    CDialog::OnOK();
}

void CArrangementDialog::OnTypedDirection() {
    m_directionMode = 1;
    SetAzimuthReadOnly(this, false);
}

void CArrangementDialog::OnPickedDirection() {
    m_directionMode = 0;
    SetAzimuthReadOnly(this, true);
}

// Each handler writes all three flags so that at most one is ever set by a click; all at 0 means
// no dimension.
void CArrangementDialog::OnSquareDimension() { m_perpendicular = 1, m_along = 0, m_alongEdge2 = 0; }
void CArrangementDialog::OnAlongDimension() { m_perpendicular = 0, m_along = 1, m_alongEdge2 = 0; }
void CArrangementDialog::OnAlongEdge2Dimension() { m_perpendicular = 0, m_along = 0, m_alongEdge2 = 1; }
void CArrangementDialog::OnNoDimension() { m_perpendicular = 0, m_along = 0, m_alongEdge2 = 0; }

// Checking a radio from code sends no click, so the field and the azimuth box are set here as
// well. A mode other than 1 shows as the picked direction.
void CArrangementDialog::ShowDirectionMode(int mode) {
    m_directionMode = mode;
    CheckRadioButton(1226, 1227, mode == 1 ? 1226 : 1227);
    SetAzimuthReadOnly(this, mode != 1);
}

void CArrangementDialog::ShowDimensionFlags() {
    // CheckRadioButton clears the whole range it is given, so the range is fitted to the radios
    // present. Without 1230 and 1233 it runs from 1231 to 1232, and m_along then checks 1231.
    const int last = GetDlgItem(1233) ? 1233 : 1232;
    const int first = GetDlgItem(1230) ? 1230 : 1231;
    int radio = 1232;
    if (m_perpendicular) radio = 1230;
    else if (m_along) radio = 1231;
    else if (m_alongEdge2) radio = 1233;
    CheckRadioButton(first, last, radio);
}

BOOL CArrangementDialog::ShowStoredValues(bool typedDirection) {
    ModuleResourceScope resources;
    // This fills the text controls from the fields, so stored values must be in place before the
    // dialog opens.
    CDialog::OnInitDialog();
    if (typedDirection) ShowDirectionMode(1);
    ShowDimensionFlags();
    CheckBox(1228, m_labelFlag);
    return TRUE;
}

void CArrangementDialog::CheckBox(int id, int value) {
    CheckDlgButton(id, value ? BST_CHECKED : BST_UNCHECKED);
}

// Starting at 1 keeps the opening number within the 1 to 10000 that DoDataExchange accepts.
CParallelRebarDialog::CParallelRebarDialog(CWnd* parent) : CArrangementDialog(1086, parent) { m_number = 1; }

void CParallelRebarDialog::DoDataExchange(CDataExchange* dx) {
    CArrangementDialog::DoDataExchange(dx);
    DDV_MinMaxInt(dx, m_number, 1, 10000);
}

BOOL CParallelRebarDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    ShowDirectionMode(0);
    // This marks the no-dimension radio without running its handler, so the three flags are left
    // as they are.
    CheckRadioButton(1230, 1232, 1232);
    CheckBox(1228, 1);
    return TRUE;
}

CParallelUnequalRebarDialog::CParallelUnequalRebarDialog(CWnd* parent) : CArrangementDialog(1087, parent) {
    m_number = 1;
}

BOOL CParallelUnequalRebarDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // With the number box and the dimension radios disabled, the user can change neither, and the
    // label box stays ticked.
    Enable(this, {1093, 1230, 1232, 1231, 1233, 1228}, FALSE);
    CheckRadioButton(1230, 1233, 1232);
    CheckBox(1228, 1);
    return TRUE;
}

CDotRebarLayoutDialog::CDotRebarLayoutDialog(CString mode, CWnd* parent)
    : CArrangementDialog(1088, parent), m_mode(mode) {}

BOOL CDotRebarLayoutDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // The comparison is exact, and any other mode text gets the straight-line form. On a circle
    // the direction, azimuth and spacing controls are disabled, and the direction mode is left
    // alone.
    if (m_mode == "Circle") {
        SetWindowText("点钢筋沿圆曲线布置");
        Enable(this, {1226, 1227, 1144, 1231, 1156}, FALSE);
        CheckRadioButton(1231, 1232, 1232);
    } else {
        SetWindowText("点钢筋沿直线布置");
        ShowDirectionMode(0);
        CheckRadioButton(1231, 1232, 1232);
    }
    CheckBox(1228, 1);
    return TRUE;
}

CEditParallelRebarDialog::CEditParallelRebarDialog(CWnd* parent) : CArrangementDialog(1082, parent) {
    m_directionMode = 1;
}

BOOL CEditParallelRebarDialog::OnInitDialog() { return ShowStoredValues(true); }

CEditParallelUnequalRebarDialog::CEditParallelUnequalRebarDialog(CWnd* parent) : CArrangementDialog(1026, parent) {}

// False leaves the direction mode and its controls untouched.
BOOL CEditParallelUnequalRebarDialog::OnInitDialog() { return ShowStoredValues(false); }

CEditDotRebarLineDialog::CEditDotRebarLineDialog(CWnd* parent) : CArrangementDialog(1029, parent) {
    m_directionMode = 1;
}

BOOL CEditDotRebarLineDialog::OnInitDialog() { return ShowStoredValues(true); }
