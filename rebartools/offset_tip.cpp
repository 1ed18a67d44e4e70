/*
 * Feeds a cursor-following tip from two sides. The message filter writes mouse coordinates into
 * the shared tool state, where JigMousePosition reads them back without touching the window. The
 * dialog keeps its own text and paints itself whenever that text is set.
 */
#include "rebartools/offset_tip.h"

#include "platform/ed/print.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/mfc/app.h"
#include "rebartools/rebartools_state.h"

int JigMouseFilter(MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_MOUSEMOVE) {
        RebarTools().jigMouseX = LOWORD(msg->lParam);
        RebarTools().jigMouseY = HIWORD(msg->lParam);
    } else if (msg->message == WM_RBUTTONDOWN) {
        AfxMessageBox("Mouse Right Button is Clicked!", MB_OK);
    }
    return 0;
}

void InstallJigMouseFilter() {
    // The flag in the shared state pairs registration with removal; it is set only after the host
    // accepts the filter, so a failed attempt can be repeated.
    if (RebarTools().jigMouseFilterInstalled) return;
    if (!acedRegisterFilterWinMsg(JigMouseFilter)) {
        acutPrintf("\n注册鼠标钩子失败!");
        return;
    }
    RebarTools().jigMouseFilterInstalled = true;
}

void RemoveJigMouseFilter() {
    if (!RebarTools().jigMouseFilterInstalled) return;
    acedRemoveFilterWinMsg(JigMouseFilter);
    RebarTools().jigMouseFilterInstalled = false;
}

CPoint JigMousePosition() { return CPoint(RebarTools().jigMouseX, RebarTools().jigMouseY); }

BEGIN_MESSAGE_MAP(COffsetTipDialog, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COffsetTipDialog::COffsetTipDialog(CWnd* parent) : CDialog(1083, parent) {}

BOOL COffsetTipDialog::Create(CWnd* parent) { return CDialog::Create(1083, parent); }

void COffsetTipDialog::SetTipText(const CString& text) {
    m_text = text;
    // RDW_UPDATENOW paints before the call returns, so the tip keeps up during a drag.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void COffsetTipDialog::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush background(RGB(240, 254, 222));
    dc.FillRect(&client, &background);
    dc.SetBkMode(TRANSPARENT);
    // With TA_CENTER the x given to TextOut is the text's middle: a client 120 wide centres it on
    // 60.
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetTextColor(RGB(0, 0, 0));
    if (!m_text.IsEmpty()) dc.TextOut(client.Width() / 2, 0, m_text);
}

void COffsetTipDialog::PostNcDestroy() {
    CDialog::PostNcDestroy();
    // The object must come from new, and nothing may touch it after its window is gone.
    delete this;
}
