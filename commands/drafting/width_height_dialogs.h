// The dialogs of the line-width, text-height and text-style tools. The line-width and text-height
// dialogs list the values found among the selected entities and take the new value; the text-style
// dialog lists the drawing's text styles.
#pragma once
#include <string>
#include <vector>
#include "platform/mfc/afxwin.h"

// A value to change and its new value (修改线宽, 修改字高): combo 1112 lists the values found, check box
// 1095 stands for every entity, the new value's edit box refuses what the value may not be.
class CValueChangeDialog : public CDialog {
public:
    CValueChangeDialog(UINT templateId, UINT newValueId, double allValue, std::vector<std::string> values);

    std::vector<std::string> m_values;
    int m_allEntities = 0;
    double m_newValue = 0;
    double m_oldValue = 0;  // the value whose entities change; the all-value for every entity

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Null when the new value may be taken, else the refusal shown in a box with the caption.
    virtual const char* Refusal() const = 0;
    virtual const char* Caption() const = 0;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnAllClicked();

private:
    UINT m_newValueId;
    double m_allValue;
};

// 修改线宽: a width of 0 or more; -1 stands for every entity.
class CLineWidthEditDialog : public CValueChangeDialog {
public:
    explicit CLineWidthEditDialog(std::vector<std::string> widths);

protected:
    const char* Refusal() const override;
    const char* Caption() const override { return "修改线宽"; }
};

// 修改字高: a height above 0; 0 stands for every text.
class CTextHeightEditDialog : public CValueChangeDialog {
public:
    explicit CTextHeightEditDialog(std::vector<std::string> heights);

protected:
    const char* Refusal() const override;
    const char* Caption() const override { return "修改字高"; }
};

// 修改文本风格: the style chosen among the drawing's text styles, and whether the texts take its height.
class CTextStyleDialog : public CDialog {
public:
    CTextStyleDialog();

    CString m_styleName;
    int m_useStyleHeight = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnStyleChange();
};
