// The image panel: white, and image 0 of a list made from the bitmap at the top-left corner.
#include "frame/image_panel_static.h"

BEGIN_MESSAGE_MAP(CImagePanelStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CImagePanelStatic::Paint(CDC& dc) {
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    if (m_bitmapId == 0) return;
    CImageList images;
    if (!images.Create(m_bitmapId, m_width, 1, m_mask)) return;
    images.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
}

void CImagePanelStatic::OnPaint() {
    CPaintDC dc(this);
    Paint(dc);
}

void CImagePanelStatic::PaintImagePanel() {
    CClientDC dc(this);
    Paint(dc);
}
