// The T-beam type chooser of the two T-beam tendon drawings (YYLHT, YYLDWJ): every type named in the
// project's T-beam layout table, as the inside or the outside beam of any span, listed once in the
// list's own sorted order; the one picked with 确定 is handed back.
#pragma once
#include "platform/mfc/afxwin.h"

class CTBeamTendonDialog : public CDialog {
public:
    explicit CTBeamTendonDialog(CWnd* parent = nullptr);
    ~CTBeamTendonDialog() override = default;
    CString m_TBeamType;  // after IDOK: the chosen type
    CListBox m_TypeList;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // 确定 with no type selected ends as 取消 would: there is no type to draw.
    void OnOK() override;
};
