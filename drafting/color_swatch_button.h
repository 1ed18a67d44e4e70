// A button painted as a swatch of one colour (the colour dialogs show the chosen colour on it);
// it draws no caption.
#pragma once
#include "platform/mfc/afxwin.h"

class CColorSwatchButton : public CButton {
public:
    // Stores the colour and repaints at once.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    COLORREF m_color = 0;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnPaint();
};
