// The colour swatch: the whole client area filled with the colour, outlined with the DC's pen.
#include "drafting/color_swatch_button.h"

BEGIN_MESSAGE_MAP(CColorSwatchButton, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CColorSwatchButton::SetColor(COLORREF color) {
    m_color = color;
    if (!::IsWindow(m_hWnd)) return;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateWindow();
}

void CColorSwatchButton::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.SetBkMode(OPAQUE);
    CBrush brush(m_color);
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(&client);
    dc.SelectObject(old);
}
