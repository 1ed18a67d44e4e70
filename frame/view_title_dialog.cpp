// The view-title dialog and the mapping of title texts to their group names.
#include "frame/view_title_dialog.h"

#include "draw/named_groups.h"
#include "project/module_resources.h"
#include "draw/group_base_points.h"

namespace {

constexpr const char* kRomans[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
constexpr const char* kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ",
                                    "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ"};
constexpr const char* kDash = "—";

}  // namespace

CString ViewTitleText(const CString& number) { return number + kDash + number; }

CString ViewTitleGroupName(const CString& titleText) {
    for (int k = 0; k < 10; ++k)
        if (titleText == ViewTitleText(kRomans[k])) {
            CString name;
            name.Format("TITLE_%d-%d", k + 1, k + 1);
            return name;
        }
    for (int k = 0; k < 26; ++k)
        if (titleText == ViewTitleText(kLetters[k])) {
            CString name;
            name.Format("TITLE_%c-%c", 'A' + k, 'A' + k);
            return name;
        }
    return "TITLE_";
}

BEGIN_MESSAGE_MAP(CViewTitleDialog, CDialog)
    ON_CBN_SELCHANGE(1112, OnStyleChange)
    ON_CBN_SELCHANGE(1116, OnNumberChange)
END_MESSAGE_MAP()

void CViewTitleDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1101, m_titleField);
    DDX_Control(dx, 1116, m_numbers);
    DDX_Control(dx, 1112, m_styles);
}

BOOL CViewTitleDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    m_styles.SetCurSel(0);
    FillNumbers();
    CString first;
    if (m_numbers.GetCount() > 0) m_numbers.GetLBText(0, first);
    m_numbers.SetCurSel(0);
    m_titleField.SetWindowText(ViewTitleText(first));
    return TRUE;
}

void CViewTitleDialog::FillNumbers() {
    m_numbers.ResetContent();
    int style = m_styles.GetCurSel();
    if (style == 0)
        for (const char* n : kRomans) m_numbers.AddString(n);
    else if (style == 1)
        for (const char* n : kLetters) m_numbers.AddString(n);
    for (int i = m_numbers.GetCount() - 1; i >= 0; --i) {
        CString number;
        m_numbers.GetLBText(i, number);
        if (GroupExists(ViewTitleGroupName(ViewTitleText(number)))) m_numbers.DeleteString(static_cast<UINT>(i));
    }
    if (m_numbers.GetCount() > 0) {
        m_numbers.SetCurSel(0);
        CString number;
        m_numbers.GetLBText(0, number);
        m_titleField.SetWindowText(ViewTitleText(number));
    }
}

void CViewTitleDialog::OnStyleChange() { FillNumbers(); }

void CViewTitleDialog::OnNumberChange() {
    int i = m_numbers.GetCurSel();
    if (i < 0) return;
    CString number;
    m_numbers.GetLBText(i, number);
    m_titleField.SetWindowText(ViewTitleText(number));
}

void CViewTitleDialog::OnOK() {
    m_titleField.GetWindowText(m_titleText);
    m_numbers.GetWindowText(m_number);
    if (m_titleText.IsEmpty()) {
        AfxMessageBox("尚未选定视图标题！", MB_OK);
        return;
    }
    CDialog::OnOK();
}
