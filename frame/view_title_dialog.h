// "选择视图标题": the numbering style and number of a section's title ("Ⅰ—Ⅰ", "Ａ—Ａ"), offering
// only numbers whose title group ("TITLE_1-1", "TITLE_A-A" ...) the drawing does not hold yet.
#pragma once
#include "platform/mfc/afxwin.h"

class CViewTitleDialog : public CDialog {
public:
    explicit CViewTitleDialog(CWnd* parent = nullptr) : CDialog(1013, parent) {}
    CString m_titleText;  // after IDOK, e.g. "Ⅱ—Ⅱ"
    CString m_number;     // after IDOK, e.g. "Ⅱ"
    CEdit m_titleField;
    CComboBox m_numbers;
    CComboBox m_styles;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnStyleChange();
    afx_msg void OnNumberChange();
    void FillNumbers();
};

// The title text of a number: the number, the full-width dash, the number.
CString ViewTitleText(const CString& number);
// "TITLE_" and the ASCII form of one of the 36 title texts ("1-1" … "10-10", "A-A" … "Z-Z");
// "TITLE_" alone for any other text.
CString ViewTitleGroupName(const CString& titleText);
