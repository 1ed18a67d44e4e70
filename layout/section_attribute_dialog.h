// "定义横断面属性": the viewing direction and the content of a bridge cross-section, shown with the
// span and the support found at the cut. Looking left takes the support before the cut; a mid-span
// section shows the superstructure only.
#pragma once
#include "platform/mfc/afxwin.h"

class CSectionAttributeDialog : public CDialog {
public:
    CSectionAttributeDialog(int span, int pier, CWnd* parent = nullptr)
        : CDialog(1018, parent), m_initialSpan(span), m_initialPier(pier), m_span(span), m_pier(pier) {}
    int m_initialSpan;
    int m_initialPier;
    CString m_content;    // after IDOK: "仅绘上部构造", "仅绘下部构造" or "上下部构造均绘"
    CString m_direction;  // after IDOK: "向左", "向右" or "跨中"
    CComboBox m_contents;
    CComboBox m_directions;
    int m_span;
    int m_pier;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDirectionChange();
};
