// The dialogs of the text tools: 对齐文本 (a row or a column of texts and how they line up), 正置文本
// (the axis direction texts turn to) and 查找替换 (the target, the replacement and how they apply).
// The alignment choices and the find and replacement texts are remembered while the program runs.
#pragma once
#include "platform/mfc/afxwin.h"

class CAlignTextDialog : public CDialog {
public:
    CAlignTextDialog();

    CString m_alignKind;    // "水平对齐" or "竖直对齐"
    CString m_alignMethod;  // one of the three methods of the kind

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnKindChange();
    afx_msg void OnMethodChange();
};

class CUprightTextDialog : public CDialog {
public:
    CUprightTextDialog();

    CString m_direction;  // "X正方向", "Y正方向", "X负方向" or "Y负方向"

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CFindReplaceTextDialog : public CDialog {
public:
    CFindReplaceTextDialog();

    int m_replaceWholeText = 0;  // 全部替换: every text becomes the replacement
    int m_exactMatchOnly = 0;    // 仅替换与目标完全匹配的文本

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnWholeTextClicked();
    afx_msg void OnExactMatchClicked();
};
