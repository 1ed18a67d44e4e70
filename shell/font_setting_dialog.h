// The font settings dialog "设置字体" (template 1009): shape fonts (a Western font file with a
// Chinese big-font file) or TrueType faces for the fourteen text styles. OK makes the styles again,
// stores the choice as the drawing's font list and scales the table's heights when the mode changes.
#pragma once
#include "platform/mfc/afxwin.h"

class CFontSettingDialog : public CDialog {
public:
    explicit CFontSettingDialog(CWnd* parent = nullptr);
    CComboBox m_ChineseList;
    CComboBox m_WesternList;
    CString m_ChineseFont;
    CString m_WesternFont;
    BOOL m_TrueType = FALSE;
    BOOL m_ShapeFont = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnChineseChanged();
    afx_msg void OnUseTrueType();
    afx_msg void OnUseShapeFonts();
    DECLARE_MESSAGE_MAP()

private:
    void Fill(const char* const* chinese, int chineseCount, const char* const* western, int westernCount);
};
