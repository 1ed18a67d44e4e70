// The line-width settings dialog "设置线宽" (template 1056): the four line widths of the current
// drawing in paper millimetres.
#pragma once
#include "platform/mfc/afxwin.h"

class CLineWidthDialog : public CDialog {
public:
    explicit CLineWidthDialog(CWnd* parent = nullptr);
    double m_ExtraThick = 0;
    double m_MediumThick = 0;
    double m_Thick = 0;
    double m_Thin = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
