// "绘图控制" (template 1035), shown by Init and InitSteel before a drawing is made: the current
// drawing (a row of the project's layout table [图形布置信息表], or a new one), its two scales, sheet
// size, the text styles of the five annotation layers, the dimension unit and style, the half of a
// split bridge and an optional custom frame. OK brings the drawing's styles and annotations up to
// date and writes DrawingParameters, the layout row, the registry and the drawing's records.
#pragma once
#include "platform/dao/dao.h"
#include "platform/mfc/afxwin.h"

class CDrawingControlDialog : public CDialog {
public:
    // project: the open project the command started with (null: none). drawingType: "桥型布置图",
    // "一般构造图", "参数化钢筋图" or "交互式钢筋图". Drops the other half's project: it is chosen
    // again in each use.
    CDrawingControlDialog(CDaoDatabase* project, const CString& drawingType, CWnd* parent = nullptr);

    // Box order of the seven remembered boxes.
    enum Box { Frame, Title, Note, Table, Remark, DimUnit, DimStyle, BoxCount };

    // The project the dialog works on: the one it was given, or the other half's once the user
    // chose that half alone (the program then goes on with it).
    CDaoDatabase* m_project = nullptr;
    CString m_drawingType;
    double m_totalScale = 0;
    double m_localScale = 0;
    CString m_framePath;
    int m_useFrame = 0;
    CString m_lastSelected[BoxCount];
    CString m_shownAtDrop[BoxCount];
    bool m_changed[BoxCount] = {};
    CString m_ownSide;     // LeftOrRight of the project (桥型布置图 drawings only)
    CString m_halfChoice;  // the half-bridge option chosen last
    CString m_sheetSize;
    // Set before DoModal when the program opened the dialog by itself (the Init a new drawing's load
    // runs): Cancel is then the default button, so that Enter, or a script whose next line does not
    // answer the dialog, writes nothing the user did not choose.
    bool m_cancelByDefault = false;

    // 1 when every pier of the name's parenthesised list has the same cap, body, connection and
    // foundation types.
    int CheckSamePierTypes(CString drawingName);

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnStyleDropDown(UINT id);
    afx_msg void OnStyleSelect(UINT id);
    afx_msg void OnDimUnitDropDown();
    afx_msg void OnDimUnitSelect();
    afx_msg void OnDimStyleDropDown();
    afx_msg void OnDimStyleSelect();
    afx_msg void OnSheetSelect();
    afx_msg void OnNameSelect();
    afx_msg void OnHalfSelect();
    afx_msg void OnFrameSwitch();
    afx_msg void OnBrowse();
    afx_msg void OnTotalScaleChange();

private:
    int StyleBoxIndex(UINT id) const;
    void ShowScales();
    void SelectOwnSide();

    CComboBox m_names, m_sheets, m_drawUnit, m_dimUnit, m_half, m_dimStyle;
    CComboBox m_styles[5];
};

// The style-box ids in the order of the annotation layers.
inline constexpr UINT kDrawingControlStyleBoxes[5] = {1112, 1116, 1119, 1122, 1124};
