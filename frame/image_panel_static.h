// A static that paints one bitmap on white (the preview of the chosen elevation-ruler style).
#pragma once
#include "platform/mfc/afxwin.h"

class CImagePanelStatic : public CStatic {
public:
    CImagePanelStatic(UINT bitmapId = 0, int width = 0, int height = 0)
        : m_bitmapId(bitmapId), m_width(width), m_height(height) {}
    void PaintImagePanel();
    UINT m_bitmapId;
    int m_width;
    int m_height;
    COLORREF m_mask = RGB(255, 255, 255);

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnPaint();
    void Paint(CDC& dc);
};
