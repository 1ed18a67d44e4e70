// The drafting settings dialogs of SetPara.
#include "frame/drafting_settings_dialogs.h"

#include <cstdlib>
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/system_variables.h"
#include "draw/text_styles.h"
#include "drafting/text_style_tools.h"
#include "frame/drafting_styles.h"
#include "project/vocabulary.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "project/module_resources.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/rebar_drawing_setup.h"

// ---- the rebar drawing's settings ----

BEGIN_MESSAGE_MAP(CRebarDrawingControlDialog, CDialog)
    ON_BN_CLICKED(1238, OnApply)
    ON_CBN_SELCHANGE(1102, OnChange)
    ON_CBN_SELCHANGE(1107, OnChange)
    ON_CBN_SELCHANGE(1118, OnChange)
    ON_CBN_SELCHANGE(1125, OnChange)
    ON_CBN_SELCHANGE(1131, OnChange)
    ON_CBN_SELCHANGE(1137, OnChange)
    ON_EN_CHANGE(1219, OnChange)
END_MESSAGE_MAP()

namespace {
// The six roles of the rebar dialog's boxes, in box order.
CString DrawingParameters::*const kRebarRoles[6] = {
    &DrawingParameters::FrameTextStyle, &DrawingParameters::TitleTextStyle,  &DrawingParameters::NoteTextStyle,
    &DrawingParameters::TableTextStyle, &DrawingParameters::RemarkTextStyle, &DrawingParameters::DimTextStyle};
}  // namespace

void CRebarDrawingControlDialog::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < 6; ++i) DDX_Control(dx, static_cast<int>(kRebarSettingsBoxes[i]), m_boxes[i]);
    DDX_Control(dx, 1238, m_apply);
    DDX_Text(dx, 1219, m_scale);
}

// The base call attaches the controls and must come first: the boxes and the button have no window
// before it.
BOOL CRebarDrawingControlDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    // Each box shows the style the parameters hold for its role. One that is not listed falls back
    // to STANDARD, and when that is not listed either the box has no selection, which OnApply
    // reads as STANDARD.
    for (int i = 0; i < 6; ++i)
        if (!SelectExact(m_boxes[i], g_DrawingParameters.*kRebarRoles[i])) SelectExact(m_boxes[i], "STANDARD");
    m_scale = g_DrawingParameters.TotalScale;
    UpdateData(FALSE);
    // Disabled last: filling the scale box raises EN_CHANGE, and OnChange would leave the button
    // enabled before the user has touched anything.
    m_apply.EnableWindow(FALSE);
    return TRUE;
}

void CRebarDrawingControlDialog::OnChange() {
    // Edit notifications can arrive while the dialog is being set up, before the button is
    // attached, hence the window test.
    if (::IsWindow(m_apply.m_hWnd)) m_apply.EnableWindow(TRUE);
}

void CRebarDrawingControlDialog::OnApply() {
    // False when the scale box holds no number; nothing has been changed then and the dialog stays
    // open.
    if (!UpdateData(TRUE)) return;
    if (!IsDrawingScale(m_scale)) {
        AfxMessageBox(kBadDrawingScale, MB_OK);
        return;
    }
    // A reference to the program-wide parameters, so the assignments below take effect at once and
    // are not undone when a later step returns early.
    DrawingParameters& dp = g_DrawingParameters;
    for (int i = 0; i < 6; ++i) {
        CString chosen = SelectedText(m_boxes[i]);
        dp.*kRebarRoles[i] = chosen.IsEmpty() ? CString("STANDARD") : chosen;
    }
    dp.TotalScale = m_scale;
    // Written before the sheet is checked, so the chosen styles and scale are in the drawing's
    // record even when the fill below refuses the sheet. The second write, further down, stores
    // what the fill and the restyling have added.
    WriteDrawingParameterRecord(dp);
    TitleBlock tb;
    // The sheet comes from the drawing's own title block record; a drawing without one counts as
    // A3.
    CString sheet = ReadTitleBlockRecord(&tb) ? tb.SheetSize : CString("A3");
    if (!FillDrawingParameters(sheet, m_scale, &dp)) {
        AfxMessageBox("图幅尺寸范围为A0~A4!", MB_OK);
        return;
    }
    OnDrawingParametersChanged();
    ApplyDraftingStyles(dp);
    WriteDrawingParameterRecord(dp);
    // This dialog keeps no marks of what was changed, so all five annotation layers are restyled.
    // The sixth role, DimTextStyle, belongs to none of these layers.
    bool all[5] = {true, true, true, true, true};
    UpdateChangedLayers(all, dp);
    m_apply.EnableWindow(FALSE);
}

// ---- a general drawing's settings ----

BEGIN_MESSAGE_MAP(CGeneralDrawingControlDialog, CDialog)
    ON_CONTROL_RANGE(CBN_DROPDOWN, 1112, 1124, OnStyleDropDown)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1112, 1124, OnStyleSelect)
    ON_CBN_DROPDOWN(1130, OnDimUnitDropDown)
    ON_CBN_SELCHANGE(1130, OnDimUnitSelect)
    ON_CBN_DROPDOWN(1133, OnDimStyleDropDown)
    ON_CBN_SELCHANGE(1133, OnDimStyleSelect)
    ON_EN_CHANGE(1103, OnScaleChange)
    ON_EN_CHANGE(1106, OnScaleChange)
    AFX_ENTRY_(WM_CLOSE, 0, 0, 0, _c.result = self->Default(); return TRUE;)
END_MESSAGE_MAP()

void CGeneralDrawingControlDialog::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < 5; ++i) DDX_Control(dx, static_cast<int>(kGeneralSettingsStyleBoxes[i]), m_styles[i]);
    DDX_Control(dx, 1127, m_drawUnit);
    DDX_Control(dx, 1130, m_dimUnit);
    DDX_Control(dx, 1133, m_dimStyle);
    DDX_Text(dx, 1103, m_totalScale);
    DDX_Text(dx, 1106, m_localScale);
}

// The position of a style box in the arrays, equal to its Box value: 1119 gives 2, Note. The
// message map covers the whole range 1112 to 1124, so ids of other controls can arrive; they give
// -1 and the handlers ignore them.
int CGeneralDrawingControlDialog::StyleBoxIndex(UINT id) const {
    for (int i = 0; i < 5; ++i)
        if (kGeneralSettingsStyleBoxes[i] == id) return i;
    return -1;
}

// The button with IDOK serves as the apply button here; it is enabled once there is something to
// apply.
static void EnableApply(CWnd* dialog, BOOL on) {
    if (CWnd* apply = dialog->GetDlgItem(IDOK)) apply->EnableWindow(on);
}

BOOL CGeneralDrawingControlDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    DrawingParameters& dp = g_DrawingParameters;
    SelectCurrentStyles(m_styles, m_lastSelected, m_dimStyle, dp);
    SelectExact(m_drawUnit, DrawingUnitItem(dp.DrawingUnitMm));
    // The unit is read back from the drawing's linear factor, not from the parameters, so the box
    // shows what the dimensions really use.
    SelectExact(m_dimUnit, DimensionUnitItem(GetDimLinearFactor()));
    m_totalScale = dp.TotalScale;
    m_localScale = dp.LocalScale;
    UpdateData(FALSE);
    // Must follow UpdateData: filling the two scale boxes raises EN_CHANGE, and OnScaleChange
    // enables the button.
    EnableApply(this, FALSE);
    return TRUE;
}

// Keeps the text shown before the list opens, so that OnStyleSelect can tell a new choice from
// picking the same item again.
void CGeneralDrawingControlDialog::OnStyleDropDown(UINT id) {
    int i = StyleBoxIndex(id);
    if (i >= 0) m_styles[i].GetWindowText(m_shownAtDrop[i]);
}

void CGeneralDrawingControlDialog::OnStyleSelect(UINT id) {
    int i = StyleBoxIndex(id);
    if (i < 0) return;
    CString chosen = SelectedText(m_styles[i]);
    m_lastSelected[i] = chosen;
    // This item stands for no definite style: it is remembered as the last selection but never
    // stored as a role's style.
    if (chosen == "不确定") {
        EnableApply(this, FALSE);
        return;
    }
    if (chosen == m_shownAtDrop[i]) return;
    // Stored at once, not on OK, so cancelling the dialog does not bring the former style back.
    // The texts in the drawing wait for OK, which finds the layer through m_changed.
    g_DrawingParameters.*kAnnotationLayers[i].style = chosen;
    m_changed[i] = true;
    EnableApply(this, TRUE);
}

void CGeneralDrawingControlDialog::OnDimUnitDropDown() { m_dimUnit.GetWindowText(m_shownAtDrop[DimUnit]); }

// Only marks the change; the unit itself is applied in OnOK.
void CGeneralDrawingControlDialog::OnDimUnitSelect() {
    m_lastSelected[DimUnit] = SelectedText(m_dimUnit);
    if (m_lastSelected[DimUnit] == m_shownAtDrop[DimUnit]) return;
    m_changed[DimUnit] = true;
    EnableApply(this, TRUE);
}

void CGeneralDrawingControlDialog::OnDimStyleDropDown() { m_dimStyle.GetWindowText(m_shownAtDrop[DimStyle]); }

void CGeneralDrawingControlDialog::OnDimStyleSelect() {
    CString chosen = SelectedText(m_dimStyle);
    m_lastSelected[DimStyle] = chosen;
    // STANDARD is no style to switch to here: it sets no change mark and disables the button.
    if (chosen == "STANDARD") {
        EnableApply(this, FALSE);
        return;
    }
    if (chosen == m_shownAtDrop[DimStyle]) return;
    m_changed[DimStyle] = true;
    EnableApply(this, TRUE);
}

void CGeneralDrawingControlDialog::OnScaleChange() { EnableApply(this, TRUE); }

// Checks the input first, then sets the units, then runs the drawing setup, and restyles the
// drawing only when the setup was applied. Wrong input keeps the dialog open; a failed setup
// closes it with IDCANCEL, so the caller can tell it from an applied one.
void CGeneralDrawingControlDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!IsDrawingScale(m_totalScale) || !IsDrawingScale(m_localScale)) {
        AfxMessageBox(kBadDrawingScale, MB_OK);
        return;
    }
    DrawingParameters& dp = g_DrawingParameters;
    dp.DrawingUnitMm = DrawingUnitOf(SelectedText(m_drawUnit));
    // Done only on a real change, because it rewrites the current dimension style and the
    // dimensions that use it.
    if (m_changed[DimUnit]) ApplyDimensionUnit(SelectedText(m_dimUnit), &dp);
    const CString name = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    // This dialog offers neither drawing type nor sheet, so both go in empty and the drawing is
    // identified by its name from the settings alone.
    switch (DrawingSetup::Apply({name, CString()}, m_totalScale, m_localScale, CString())) {
    case DrawingSetup::Result::Applied: break;
    case DrawingSetup::Result::NoRow:
        AfxMessageBox("没有\"" + name + "\"绘图信息！", MB_OK);
        // Reported as a failure, not as an applied setting.
        EndDialog(IDCANCEL);
        return;
    case DrawingSetup::Result::TableFailed:
    case DrawingSetup::Result::NotInProject:  // (a drawing named with its type only)
        AfxMessageBox(kDrawingLayoutTableFailed, MB_OK);
        EndDialog(IDCANCEL);
        return;
    }
    RemakeChineseStyles(dp.SymbolScale);
    // The array has seven marks, of which the first five are read: Frame to Remark are 0 to 4, the
    // order of kAnnotationLayers. DimUnit and DimStyle are handled on their own.
    UpdateChangedLayers(m_changed, dp);
    if (m_changed[DimStyle]) {
        CString chosen = SelectedText(m_dimStyle);
        SetCurrentDimStyle(chosen);
        ReplaceDimensionStyle(m_shownAtDrop[DimStyle], chosen);
    }
    for (bool& changed : m_changed) changed = false;
    EnableApply(this, FALSE);
    EndDialog(IDOK);
}
