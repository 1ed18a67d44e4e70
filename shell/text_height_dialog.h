// The text-height settings dialog "设置字高" (template 1057): the heights of the sizes 0 to 6 shared
// by the Chinese and the Western style of each size, the width factor, and a percentage that sets
// all heights from the table's own.
#pragma once
#include "platform/mfc/afxwin.h"

class CTextHeightDialog : public CDialog {
public:
    explicit CTextHeightDialog(CWnd* parent = nullptr);
    double m_Heights[7] = {0, 0, 0, 0, 0, 0, 0};
    double m_WidthFactor = 0;
    int m_Percentage = 100;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnPercentageChanged();
    DECLARE_MESSAGE_MAP()

private:
    // Set while the dialog fills its own boxes: the percentage box then reports a change nobody typed.
    bool m_Filling = false;
    void ShowValues();
};
