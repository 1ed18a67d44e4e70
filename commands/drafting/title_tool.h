// View titles by hand: Title composes a title in the title tool and draws it, centred on a picked
// point with its two underlines, into a group "Title_%d"; EditTitle reopens a title of a group whose
// name holds "TITLE" (in any case) and draws the changed text in its place.
#pragma once
#include "platform/mfc/afxwin.h"

// The title tool (标题工具): a style (文字, 符号, 字母 or 自定义) offers its numbers; the content is
// the prefix, the number and the suffix written together, or free text in the custom style.
class CTitleToolDialog : public CDialog {
public:
    explicit CTitleToolDialog(const char* title, CWnd* parent = nullptr);

    CString m_title;  // the title given, the content after OK
    CEdit m_content;
    CEdit m_suffix;
    CEdit m_prefix;
    CComboBox m_numbers;
    CComboBox m_styles;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnStyleChange();
    afx_msg void OnCompose();

private:
    CString Composed() const;
};

void Title();
void EditTitle();
