// "编辑高程标尺": the elevation ruler's style, top, bottom and step, with a picture of the chosen
// style. OK refuses a step that is not above 0, a top below the bottom, and more steps than a
// ruler can hold, with a message, and keeps the dialog open.
#pragma once
#include "frame/image_panel_static.h"
#include "platform/mfc/afxwin.h"

class CEditRulerDialog : public CDialog {
public:
    CEditRulerDialog(int style, double top, double bottom, double step, CWnd* parent = nullptr)
        : CDialog(1038, parent), m_top(top), m_bottom(bottom), m_step(step), m_style(style) {}
    double m_top;
    double m_bottom;
    double m_step;
    int m_style;  // 0 简洁型(缺省), 1 交叉间隔型
    CImagePanelStatic m_picture;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnStyleChange();
    void ShowStylePicture(int style);
};
