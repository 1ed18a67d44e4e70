// The dialogs of the arrangement commands: equal-length copies (1086) and offset copies (1087) of a
// reference bar, point bars along a line or on a circle (1088), and the three that show a stored
// arrangement's values to build it again (1082 equal-length copies, 1026 bars between two edges,
// 1029 a row of point bars). The command fills the members, runs the dialog and reads them after
// OK; m_accepted tells that OK closed it.
#pragma once
#include "platform/mfc/afxwin.h"

// What the six share: the direction typed as an azimuth (1226, edit 1144 writable) or picked
// (1227, edit 1144 read-only), the dimension radios (1230 square to the bars, 1231 along the
// reference or edge 1, 1233 along edge 2, 1232 none) and the check boxes read at OK (1228 label,
// 1229 a new reference bar, 1235 and 1234 new edges).
class CArrangementDialog : public CDialog {
public:
    CArrangementDialog(UINT templateId, CWnd* parent);

    int m_directionMode = 0;  // 1 typed azimuth, 0 picked
    int m_accepted = 0;
    int m_perpendicular = 0, m_along = 0, m_alongEdge2 = 0;
    int m_labelFlag = 0;
    int m_changeReference = 0, m_changeEdge1 = 0, m_changeEdge2 = 0;
    double m_azimuth = 0;  // degrees
    double m_spacing = 0;  // cm
    int m_count = 0;
    int m_number = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnTypedDirection();
    afx_msg void OnPickedDirection();
    afx_msg void OnSquareDimension();
    afx_msg void OnAlongDimension();
    afx_msg void OnAlongEdge2Dimension();
    afx_msg void OnNoDimension();

    // The direction pair set to the mode; the radio of the stored dimension flags; the label box.
    void ShowDirectionMode(int mode);
    void ShowDimensionFlags();
    void CheckBox(int id, int value);
    // The opening of the dialogs that show a stored arrangement: the typed azimuth (when it has
    // one), the stored dimension radio and label box.
    BOOL ShowStoredValues(bool typedDirection);
};

// "平行等长度布置钢筋": number 1 … 10000.
class CParallelRebarDialog : public CArrangementDialog {
public:
    explicit CParallelRebarDialog(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

// "平行不等长度布置钢筋": only spacing and count can be changed.
class CParallelUnequalRebarDialog : public CArrangementDialog {
public:
    explicit CParallelUnequalRebarDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
};

// "点钢筋沿直线布置" (mode "Line") or "点钢筋沿圆曲线布置" (mode "Circle": only number, count and
// the label box).
class CDotRebarLayoutDialog : public CArrangementDialog {
public:
    explicit CDotRebarLayoutDialog(CString mode, CWnd* parent = nullptr);

    CString m_mode;

protected:
    BOOL OnInitDialog() override;
};

class CEditParallelRebarDialog : public CArrangementDialog {
public:
    explicit CEditParallelRebarDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
};

class CEditParallelUnequalRebarDialog : public CArrangementDialog {
public:
    explicit CEditParallelUnequalRebarDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
};

// Check box 1229 here: pick the first bar's place again.
class CEditDotRebarLineDialog : public CArrangementDialog {
public:
    explicit CEditDotRebarLineDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
};
