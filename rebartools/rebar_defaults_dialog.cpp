/*
 * Edits the default look of drawn bars: line width, colours, detail text style and cover. The
 * command first loads the drawing's parameters, since the width choices come from them. The dialog
 * then works on m_defaults, which the list and swatch handlers change at once, while the cover
 * waits in its edit field. OK joins the two, writes the record and replaces the global defaults.
 * Small index functions translate between stored values and list positions, so the order of the
 * list entries must match them.
 */
#include "rebartools/rebar_defaults_dialog.h"

#include <cstring>

#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "platform/ed/color_dialog.h"
#include "platform/mfc/app.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/ddx.h"
#include "project/module_resources.h"
#include "shell/drawing_state.h"

BEGIN_MESSAGE_MAP(CRebarDefaultsDialog, CDialog)
    ON_CBN_SELCHANGE(1190, OnRebarColorList)
    ON_BN_CLICKED(1174, OnRebarSwatch)
    ON_BN_CLICKED(1178, OnWidthButton)
    ON_CBN_SELCHANGE(1191, OnWidthList)
    ON_CBN_SELCHANGE(1194, OnTextColorList)
    ON_BN_CLICKED(1186, OnTextSwatch)
    ON_CBN_SELCHANGE(1197, OnTextStyleList)
END_MESSAGE_MAP()

namespace {

// The entry after the two special colours (0 and 1) and the seven basic ones (2 to 8); choosing it
// opens the colour dialog.
constexpr int kOtherColor = 9;
// The pictures of the four widths, extra heavy to thin.
constexpr UINT kWidthBitmaps[4] = {1053, 1048, 1047, 1046};
// Position is the list index, so reordering this table would assign the wrong style to a
// selection.
const char* const kTextStyles[14] = {"西文_0号", "西文_1号", "西文_2号", "西文_3号", "西文_4号",
                                     "西文_5号", "西文_6号", "中文_0号", "中文_1号", "中文_2号",
                                     "中文_3号", "中文_4号", "中文_5号", "中文_6号"};

// Any index outside 0 to 2, including the -1 of an empty selection, gives the thin width.
double WidthOfIndex(int index, const DrawingParameters& p) {
    switch (index) {
    case 0: return p.ExtraThickLineWidth;
    case 1: return p.MediumThickLineWidth;
    case 2: return p.ThickLineWidth;
    default: return p.ThinLineWidth;
    }
}

// The lists are the plain windows of the dialog's template: their selection goes by the list messages.
int ListSelection(CWnd* dialog, int id) {
    CWnd* list = dialog->GetDlgItem(id);
    return list ? static_cast<int>(list->SendMessage(CB_GETCURSEL)) : -1;
}

void SetListSelection(CWnd* dialog, int id, int index) {
    if (CWnd* list = dialog->GetDlgItem(id)) list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

}  // namespace

// 256 is AutoCAD's ByLayer and 0 its ByBlock, and they take the first two entries. Colours 1 to 7
// shift up by one, so 3 sits at entry 4, and a colour such as 120 falls to the last entry.
int ColorListIndex(int color) {
    if (color == 256) return 0;
    if (color == 0) return 1;
    if (color >= 1 && color <= 7) return color + 1;
    return kOtherColor;
}

// The inverse of ColorListIndex for entries 0 to 8: entry 4 gives colour 3. The last entry stands
// for many colours, so it yields -1 and callers must handle it first.
int ColorOfListIndex(int index) {
    if (index == 0) return 256;
    if (index == 1) return 0;
    if (index >= 2 && index <= 8) return index - 1;
    return -1;
}

// Compares exactly, and the first match wins when two parameters are equal. A width matching none
// of the four is shown as index 2, the thick line, and OK then stores that width.
int LineWidthIndex(double width, const DrawingParameters& parameters) {
    for (int i = 0; i < 4; ++i)
        if (width == WidthOfIndex(i, parameters)) return i;
    return 2;
}

// A null or unknown style falls back to the first entry.
int TextStyleIndex(const char* style) {
    for (int i = 0; i < 14; ++i)
        if (style && std::strcmp(style, kTextStyles[i]) == 0) return i;
    return 0;
}

void STEELDEFAULT() {
    // Without a parameter record there are no widths to offer, so the dialog is not opened.
    if (!ReadDrawingParameterRecord(&g_DrawingParameters)) {
        AfxMessageBox("图形没有进行初始化！", MB_OK);
        return;
    }
    OnDrawingParametersChanged();
    ModuleResourceScope resources;
    CRebarDefaultsDialog dialog(g_DrawingParameters);
    dialog.DoModal();
}

CRebarDefaultsDialog::CRebarDefaultsDialog(const DrawingParameters& parameters, CWnd* parent)
    : CDialog(1091, parent), m_defaults(g_RebarDrawDefaults), m_parameters(parameters) {}

// Only the cover travels as text; the lists are read and set by messages, so UpdateData does not
// refresh them.
void CRebarDefaultsDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1174, m_rebarSwatch);
    DDX_Control(dx, 1186, m_textSwatch);
    DDX_Text(dx, 1147, m_cover);
}

void CRebarDefaultsDialog::ShowWidthPicture(int index) {
    // The bitmap object must be emptied before LoadBitmap can attach a new handle. The index must
    // be 0 to 3, as it addresses the picture table directly.
    m_widthPicture.DeleteObject();
    m_widthPicture.LoadBitmap(kWidthBitmaps[index]);
    CWnd* button = GetDlgItem(1178);
    if (!button) return;
    button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(static_cast<HBITMAP>(m_widthPicture)));
    button->RedrawWindow();
}

BOOL CRebarDefaultsDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    m_defaults = g_RebarDrawDefaults;
    const int width = LineWidthIndex(m_defaults.RebarLineWidth, m_parameters);
    SetListSelection(this, 1191, width);
    ShowWidthPicture(width);
    SetListSelection(this, 1197, TextStyleIndex(m_defaults.DetailTextStyle));
    // Holds the swatch by reference so that SetColor reaches the dialog's own button.
    struct Colour {
        int list;
        CColorSwatchButton& swatch;
        int color;
    };
    for (const Colour& c : {Colour{1190, m_rebarSwatch, m_defaults.RebarColor},
                            Colour{1194, m_textSwatch, m_defaults.DetailTextColor}}) {
        SetListSelection(this, c.list, ColorListIndex(c.color));
        // ByLayer and ByBlock are not colours in themselves, so the swatch is left alone for them
        // here.
        if (c.color != 0 && c.color != 256) c.swatch.SetColor(acedGetRGB(c.color));
    }
    m_cover = m_defaults.CoverThickness;
    UpdateData(FALSE);
    return TRUE;
}

void CRebarDefaultsDialog::ChooseColor(int list, CColorSwatchButton& swatch, int& color) {
    // 7 serves when the current layer or its colour cannot be read; the value tells the colour
    // dialog what ByLayer looks like.
    short layerColor = 7;
    char* layer = nullptr;
    GetCurrentLayer(&layer);
    if (layer) GetLayerColorIndex(layer, &layerColor);
    std::free(layer);
    // The dialog edits a copy, so cancelling leaves the default untouched.
    int chosen = color;
    if (!acedSetColorDialog(chosen, true, layerColor)) return;
    color = chosen;
    swatch.SetColor(acedGetRGB(color));
    // Brings the list into line with the choice: colour 5 selects entry 6, colour 30 the last one.
    SetListSelection(this, list, ColorListIndex(color));
}

void CRebarDefaultsDialog::ColorListChanged(int list, CColorSwatchButton& swatch, int& color) {
    const int index = ListSelection(this, list);
    if (index == CB_ERR) return;
    // Must come before the conversion below, which has no colour for this entry.
    if (index == kOtherColor) return ChooseColor(list, swatch, color);
    color = ColorOfListIndex(index);
    swatch.SetColor(acedGetRGB(color));
}

void CRebarDefaultsDialog::OnRebarColorList() { ColorListChanged(1190, m_rebarSwatch, m_defaults.RebarColor); }
void CRebarDefaultsDialog::OnRebarSwatch() { ChooseColor(1190, m_rebarSwatch, m_defaults.RebarColor); }
void CRebarDefaultsDialog::OnTextColorList() { ColorListChanged(1194, m_textSwatch, m_defaults.DetailTextColor); }
void CRebarDefaultsDialog::OnTextSwatch() { ChooseColor(1194, m_textSwatch, m_defaults.DetailTextColor); }

// The button only drops the list open; the choice itself arrives in OnWidthList.
void CRebarDefaultsDialog::OnWidthButton() { if (CWnd* list = GetDlgItem(1191)) list->SendMessage(CB_SHOWDROPDOWN, TRUE); }

void CRebarDefaultsDialog::OnWidthList() {
    const int index = ListSelection(this, 1191);
    // Checked before the picture table is indexed; with no valid selection the thin width is used
    // and the picture stays.
    if (index < 0 || index > 3) {
        m_defaults.RebarLineWidth = m_parameters.ThinLineWidth;
        return;
    }
    ShowWidthPicture(index);
    m_defaults.RebarLineWidth = WidthOfIndex(index, m_parameters);
}

void CRebarDefaultsDialog::OnTextStyleList() {
    const int index = ListSelection(this, 1197);
    m_defaults.DetailTextStyle = kTextStyles[index >= 0 && index < 14 ? index : 0];
}

void CRebarDefaultsDialog::OnOK() {
    // A cover that does not parse keeps the dialog open with nothing stored.
    if (!UpdateData(TRUE)) return;
    m_defaults.CoverThickness = m_cover;
    m_defaults.RebarLineWidth = WidthOfIndex(ListSelection(this, 1191), m_parameters);
    // Up to here the changes lived in m_defaults alone; the record and the global copy now receive
    // the same values.
    WriteRebarDrawDefaults(m_defaults);
    g_RebarDrawDefaults = m_defaults;
    EndDialog(IDOK);
}
