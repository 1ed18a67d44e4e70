// "选择桥幅": which half of a split bridge the layout elevation draws (0 left, 1 right).
#pragma once
#include "platform/mfc/afxwin.h"

class CBridgeSideDialog : public CDialog {
public:
    explicit CBridgeSideDialog(CWnd* parent = nullptr) : CDialog(104, parent) {}
    int m_side = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Radio(dx, 1211, m_side); }
    BOOL OnInitDialog() override;
    void OnOK() override;
};
