// The font settings: the lists offered in each mode, the height factor between the modes.
#include "shell/font_setting_dialog.h"

#include "project/drawing_parameters.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "shell/text_style_fonts.h"

namespace {

constexpr int kChineseBox = 1112;
constexpr int kWesternBox = 1116;
constexpr int kTrueTypeRadio = 1211;
constexpr int kShapeFontRadio = 1213;

const char* const kShapeChineseAtOpening[] = {"FSDB", "FS64F", "HZFS", "HTJS", "HZTXT", "GBCBIG"};
const char* const kShapeChineseAfterClick[] = {"FSDB", "FS64F", "GBCBIG", "HZFS", "HTJS", "HZTXT"};
const char* const kShapeWestern[] = {"FSDB_E", "GBENOR"};
const char* const kTrueTypeChinese[] = {"宋体", "仿宋_GB2312", "楷体_GB2312", "黑体"};
const char* const kTrueTypeWestern[] = {kTrueTypeMarker};

// The first item that begins with the name, case aside; the first item when none does.
void SelectByPrefix(CComboBox& box, const CString& name) {
    int at = box.FindString(-1, name);
    box.SetCurSel(at == CB_ERR ? 0 : at);
}

CString SelectedText(CComboBox& box) {
    CString text;
    int at = box.GetCurSel();
    if (at != CB_ERR) box.GetLBText(at, text);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFontSettingDialog, CDialog)
    ON_CBN_SELCHANGE(kChineseBox, OnChineseChanged)
    ON_BN_CLICKED(kTrueTypeRadio, OnUseTrueType)
    ON_BN_CLICKED(kShapeFontRadio, OnUseShapeFonts)
END_MESSAGE_MAP()

CFontSettingDialog::CFontSettingDialog(CWnd* parent) : CDialog(1009, parent) {}

void CFontSettingDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kChineseBox, m_ChineseList);
    DDX_Control(dx, kWesternBox, m_WesternList);
}

void CFontSettingDialog::Fill(const char* const* chinese, int chineseCount, const char* const* western,
                              int westernCount) {
    m_ChineseList.ResetContent();
    m_WesternList.ResetContent();
    for (int i = 0; i < chineseCount; ++i) m_ChineseList.AddString(chinese[i]);
    for (int i = 0; i < westernCount; ++i) m_WesternList.AddString(western[i]);
}

BOOL CFontSettingDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    DrawingFonts fonts;
    bool hasList = ReadDrawingFonts(&fonts);
    m_TrueType = hasList && fonts.trueType;
    m_ShapeFont = !m_TrueType;
    CheckRadioButton(kTrueTypeRadio, kShapeFontRadio, m_TrueType ? kTrueTypeRadio : kShapeFontRadio);
    if (m_TrueType)
        Fill(kTrueTypeChinese, 4, kTrueTypeWestern, 1);
    else
        Fill(kShapeChineseAtOpening, 6, kShapeWestern, 2);
    if (hasList) {
        SelectByPrefix(m_ChineseList, fonts.chinese);
        SelectByPrefix(m_WesternList, fonts.western);
    } else {
        m_ChineseList.SetCurSel(0);
        m_WesternList.SetCurSel(0);
    }
    m_ChineseFont = SelectedText(m_ChineseList);
    m_WesternFont = SelectedText(m_WesternList);
    return TRUE;
}

void CFontSettingDialog::OnChineseChanged() {
    m_ChineseFont = SelectedText(m_ChineseList);
    for (const char* face : {"宋体", "黑体", "楷体_GB2312", "仿宋_GB2312"})
        if (m_ChineseFont == face) {
            int at = m_WesternList.FindStringExact(-1, kTrueTypeMarker);
            if (at != CB_ERR) m_WesternList.SetCurSel(at);
            break;
        }
}

void CFontSettingDialog::OnUseTrueType() {
    m_TrueType = TRUE;
    m_ShapeFont = FALSE;
    Fill(kTrueTypeChinese, 4, kTrueTypeWestern, 1);
    m_ChineseList.SetCurSel(0);
    m_WesternList.SetCurSel(0);
    m_ChineseFont = "宋体";
    m_WesternFont = kTrueTypeMarker;
}

void CFontSettingDialog::OnUseShapeFonts() {
    m_ShapeFont = TRUE;
    m_TrueType = FALSE;
    Fill(kShapeChineseAfterClick, 6, kShapeWestern, 2);
    m_ChineseList.SetCurSel(0);
    m_WesternList.SetCurSel(0);
    m_ChineseFont = "FSDB";
    m_WesternFont = "FSDB_E";
}

void CFontSettingDialog::OnOK() {
    m_ChineseFont = SelectedText(m_ChineseList);
    m_WesternFont = SelectedText(m_WesternList);
    DrawingFonts old;
    bool hadList = ReadDrawingFonts(&old);
    double s = g_DrawingParameters.SymbolScale;
    if (!IsChineseShapeFont(m_ChineseFont)) {
        for (int k = 0; k < kTextStyleCount; ++k) {
            const TextStyleRow& row = TextStyleTable[k];
            const CString& face = k < 7 ? m_ChineseFont : m_WesternFont;
            CreateTrueTypeTextStyle(row.name, face, row.height * s * kTrueTypeHeightFactor, row.widthFactor, 0);
        }
    } else {
        for (const TextStyleRow& row : TextStyleTable)
            CreateShxTextStyle(row.name, m_WesternFont, m_ChineseFont, row.height * s, row.widthFactor, 0);
    }
    WriteDrawingFonts(m_ChineseFont, m_WesternFont);
    double e = 1;
    bool nowTrueType = m_WesternFont == kTrueTypeMarker;
    if (hadList && !old.trueType && nowTrueType) e = kTrueTypeHeightFactor;
    if (hadList && old.trueType && !nowTrueType) e = 1.5;
    for (TextStyleRow& row : TextStyleTable) row.height *= e;
    EndDialog(IDOK);
}
