// STEELDEFAULT and "钢筋缺省设置" (template 1091): the drawing's rebar defaults, the default cover the
// placement dialogs start from, the colour and line width of placed bars and the colour and text
// style of rebar detail texts. OK keeps them in the drawing and in the program's defaults.
#pragma once
#include "drafting/color_swatch_button.h"
#include "platform/mfc/afxwin.h"
#include "project/drawing_parameters.h"

void STEELDEFAULT();

// The colour list's index of a colour: 0 BYLAYER (256), 1 BYBLOCK (0), 2 to 8 the colours 1 to 7,
// 9 "其他" for any other; and back (index 9 and any other index have no colour: -1).
int ColorListIndex(int color);
int ColorOfListIndex(int index);
// The line-width list's index of a width: the first of 特粗, 中粗, 粗, 细 it equals, else 粗 (2).
int LineWidthIndex(double width, const DrawingParameters& parameters);
// The index of a detail-text style among "西文_0号" ... "中文_6号"; 0 for any other name.
int TextStyleIndex(const char* style);

class CRebarDefaultsDialog : public CDialog {
public:
    CRebarDefaultsDialog(const DrawingParameters& parameters, CWnd* parent = nullptr);

    RebarDrawDefaults m_defaults;  // the working copy
    DrawingParameters m_parameters;
    double m_cover = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnRebarColorList();
    afx_msg void OnRebarSwatch();
    afx_msg void OnWidthButton();
    afx_msg void OnWidthList();
    afx_msg void OnTextColorList();
    afx_msg void OnTextSwatch();
    afx_msg void OnTextStyleList();

private:
    // The list's colour into the working colour, the swatch showing it; "其他" opens the colour dialog.
    void ColorListChanged(int list, CColorSwatchButton& swatch, int& color);
    // The colour dialog from the working colour; the swatch and the list follow the choice.
    void ChooseColor(int list, CColorSwatchButton& swatch, int& color);
    void ShowWidthPicture(int index);

    CColorSwatchButton m_rebarSwatch, m_textSwatch;
    CBitmap m_widthPicture;
};
