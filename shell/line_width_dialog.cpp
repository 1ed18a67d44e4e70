// The line-width settings: shown as paper millimetres, stored as drawing units.
#include "shell/line_width_dialog.h"

#include "project/drawing_parameters.h"
#include "draw/drawing_records.h"
#include "project/module_resources.h"
#include "shell/drawing_state.h"

CLineWidthDialog::CLineWidthDialog(CWnd* parent) : CDialog(1056, parent) {}

void CLineWidthDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1101, m_ExtraThick);
    DDX_Text(dx, 1103, m_MediumThick);
    DDX_Text(dx, 1106, m_Thick);
    DDX_Text(dx, 1168, m_Thin);
}

BOOL CLineWidthDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    const DrawingParameters& dp = g_DrawingParameters;
    // Without a scale there are no paper millimetres to show; the boxes then show 0.
    double s = dp.SymbolScale != 0 ? dp.SymbolScale : 1;
    m_ExtraThick = dp.ExtraThickLineWidth / s;
    m_MediumThick = dp.MediumThickLineWidth / s;
    m_Thick = dp.ThickLineWidth / s;
    m_Thin = dp.ThinLineWidth / s;
    UpdateData(FALSE);
    return TRUE;
}

void CLineWidthDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    DrawingParameters& dp = g_DrawingParameters;
    dp.ExtraThickLineWidth = m_ExtraThick * dp.SymbolScale;
    dp.MediumThickLineWidth = m_MediumThick * dp.SymbolScale;
    dp.ThickLineWidth = m_Thick * dp.SymbolScale;
    dp.ThinLineWidth = m_Thin * dp.SymbolScale;
    OnDrawingParametersChanged();
    SaveDrawingParameterRecord(dp);
    EndDialog(IDOK);
}
