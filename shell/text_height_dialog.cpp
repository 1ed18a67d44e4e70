// The text-height settings: the table's heights change for the rest of the run, the styles are
// made again and every text of each style takes its new height.
#include "shell/text_height_dialog.h"

#include "project/drawing_parameters.h"
#include "draw/drawing_records.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "drafting/text_style_tools.h"
#include "project/module_resources.h"
#include "shell/text_style_fonts.h"

namespace {

const int kHeightBoxes[7] = {1101, 1103, 1106, 1168, 1172, 1246, 1248};
constexpr int kPercentageBox = 104;

}  // namespace

BEGIN_MESSAGE_MAP(CTextHeightDialog, CDialog)
    ON_EN_CHANGE(kPercentageBox, OnPercentageChanged)
END_MESSAGE_MAP()

CTextHeightDialog::CTextHeightDialog(CWnd* parent) : CDialog(1057, parent) {}

void CTextHeightDialog::DoDataExchange(CDataExchange* dx) {
    for (int k = 0; k < 7; ++k) DDX_Text(dx, kHeightBoxes[k], m_Heights[k]);
    DDX_Text(dx, 1249, m_WidthFactor);
    DDX_Text(dx, kPercentageBox, m_Percentage);
}

BOOL CTextHeightDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    double* h = m_Heights;
    if (!LoadTextHeightRecord(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &m_WidthFactor)) {
        for (int k = 0; k < 7; ++k) m_Heights[k] = TextStyleTable[k].height;
        m_WidthFactor = TextStyleTable[0].widthFactor;
    }
    m_Percentage = 100;
    ShowValues();
    return TRUE;
}

void CTextHeightDialog::ShowValues() {
    m_Filling = true;
    UpdateData(FALSE);
    m_Filling = false;
}

void CTextHeightDialog::OnPercentageChanged() {
    if (m_Filling || !UpdateData(TRUE)) return;
    for (int k = 0; k < 7; ++k) m_Heights[k] = m_Percentage * TextStyleTable[k].height * 0.01;
    ShowValues();
}

void CTextHeightDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    const double* h = m_Heights;
    SaveTextHeightRecord(h[0], h[1], h[2], h[3], h[4], h[5], h[6], m_WidthFactor);
    for (int k = 0; k < 7; ++k) {
        TextStyleTable[k].height = h[k];
        TextStyleTable[k + 7].height = h[k];
    }
    for (TextStyleRow& row : TextStyleTable) row.widthFactor = m_WidthFactor;
    DrawingFonts fonts;
    bool hasList = ReadDrawingFonts(&fonts);
    bool shapeFonts = hasList && !fonts.trueType;
    double s = g_DrawingParameters.SymbolScale;
    for (const TextStyleRow& row : TextStyleTable) {
        double height = row.height * s;
        if (shapeFonts)
            CreateShxTextStyle(row.name, fonts.western, fonts.chinese, height, row.widthFactor, 0);
        else
            CreateTrueTypeTextStyle(row.name, row.fontFile, height, row.widthFactor, 0);
        UpdateTextHeightByStyle(row.name, height);
    }
    EndDialog(IDOK);
}
