// The About box.
#include "frame/about_dialog.h"

#include <algorithm>
#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

void PaintAboutBackdrop(CDC& dc, int width, int height) {
    // No pen, so the nested ellipses show no outlines between their shades.
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    int m = std::max(width, height);
    if (m <= 0) return;
    // A side below 3 gives n = 0: the loop does not run and nothing is divided by zero.
    int n = m / 3;
    // The cast cuts the ratio to 1 or 0. For 400 x 300, dx = 1 and dy = 0, so the right edge moves
    // in from 400 to 268 over 133 ellipses while the height stays 300.
    int dx = static_cast<int>(static_cast<float>(width) / static_cast<float>(m));
    int dy = static_cast<int>(static_cast<float>(height) / static_cast<float>(m));
    for (int k = 0; k < n; ++k) {
        CBrush brush(RGB(0, 128 * k / n, 64 * k / n));
        CBrush* old = dc.SelectObject(&brush);
        dc.Ellipse(dx, dy, width - k * dx, height - 2 * k * dy);
        // The brush must be deselected before it is destroyed at the end of the pass.
        dc.SelectObject(old);
    }
    if (oldPen) dc.SelectObject(reinterpret_cast<CPen*>(oldPen));
}

void CAboutDialog::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

BOOL CAboutDialog::OnInitDialog() {
    ModuleResourceScope resources;
    CDialog::OnInitDialog();
    m_link.SubclassDlgItem(1258, this);
    m_link.SetURL(kSupportMail);
    m_link.SetUnderline(true);
    CRect client;
    GetClientRect(&client);
    m_region.CreateEllipticRgn(0, 0, client.Width(), client.Height());
    SetWindowRgn(m_region, TRUE);
    UpdateData(FALSE);
    return TRUE;
}

void CAboutDialog::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintAboutBackdrop(dc, client.Width(), client.Height());
}

LRESULT CAboutDialog::OnNcHitTest(CPoint point) {
    LRESULT hit = CDialog::OnNcHitTest(point);
    // Windows moves a window that is dragged by its caption, so reporting the client area as
    // caption is all that dragging needs.
    return hit == HTCLIENT ? HTCAPTION : hit;
}
