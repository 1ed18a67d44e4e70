// The two "绘图控制" dialogs of SetPara: CRebarDrawingControlDialog (template 1090) for
// interactive rebar drawings and CGeneralDrawingControlDialog (template 1028) for the others. Both
// set the text style of each annotation layer and the dimension style; the rebar dialog also the
// drawing scale, the general dialog the two scales and the dimension unit. Both bring the styles,
// texts, dimensions, DrawingParameters and the drawing's parameter record up to date.
#pragma once
#include "platform/mfc/afxwin.h"

class CRebarDrawingControlDialog : public CDialog {
public:
    explicit CRebarDrawingControlDialog(CWnd* parent = nullptr) : CDialog(1090, parent) {}
    double m_scale = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnApply();
    afx_msg void OnChange();
    CComboBox m_boxes[6];  // frame, title, note, table, remark, dimension style
    CButton m_apply;
};

class CGeneralDrawingControlDialog : public CDialog {
public:
    explicit CGeneralDrawingControlDialog(CWnd* parent = nullptr) : CDialog(1028, parent) {}
    enum Box { Frame, Title, Note, Table, Remark, DimUnit, DimStyle, BoxCount };
    double m_totalScale = 0;
    double m_localScale = 0;
    CString m_lastSelected[BoxCount];
    CString m_shownAtDrop[BoxCount];
    bool m_changed[BoxCount] = {};

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { CDialog::OnCancel(); }
    afx_msg void OnStyleDropDown(UINT id);
    afx_msg void OnStyleSelect(UINT id);
    afx_msg void OnDimUnitDropDown();
    afx_msg void OnDimUnitSelect();
    afx_msg void OnDimStyleDropDown();
    afx_msg void OnDimStyleSelect();
    afx_msg void OnScaleChange();
    int StyleBoxIndex(UINT id) const;
    CComboBox m_styles[5];
    CComboBox m_drawUnit, m_dimUnit, m_dimStyle;
};

inline constexpr UINT kRebarSettingsBoxes[6] = {1102, 1107, 1118, 1125, 1131, 1137};
inline constexpr UINT kGeneralSettingsStyleBoxes[5] = {1112, 1116, 1119, 1122, 1124};
