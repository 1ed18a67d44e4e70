// The About box (template 1001): the product's name, version and date in an elliptical window
// without caption or border, on a backdrop of nested ellipses from black to a dark green, with a
// mail link to the support address. It is dragged by any point of its surface.
#pragma once
#include "frame/hyper_link_static.h"

class CAboutDialog : public CDialog {
public:
    explicit CAboutDialog(CWnd* parent = nullptr) : CDialog(1001, parent) {}
    CHyperLinkStatic m_link;
    CRgn m_region;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
};

// The backdrop for a client area of W x H: n = max(W, H) / 3 ellipses, the k-th from (dx, dy) to
// (W - k dx, H - 2 k dy) in RGB(0, 128 k / n, 64 k / n), where dx and dy are 1 for the larger side.
void PaintAboutBackdrop(CDC& dc, int width, int height);

inline constexpr const char* kSupportMail = "mailto:support@travenna.cn";
