// The host's frame: one CFrameWnd attached to the host's main window for the life of the program.
#include "platform/ed/acad_frame.h"

#include "platform/mfc/afxwin.h"
#include "platform/win/main_window.h"

namespace {

// The host closes itself through its command line ("Quit "), never through its frame's close box.
class HostFrame : public CFrameWnd {
protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnClose() {}
    void PostNcDestroy() override { m_hWnd = nullptr; }
};

BEGIN_MESSAGE_MAP(HostFrame, CFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

}  // namespace

CFrameWnd* acedGetAcadFrame() {
    static HostFrame* frame = new HostFrame;  // lives as long as the host
    HWND main = adsw_acadMainWnd();
    if (!main) return nullptr;
    if (frame->m_hWnd != main) {
        frame->Detach();
        frame->Attach(main);
    }
    return frame;
}

CWinApp* acedGetAcadWinApp() { return AfxGetApp(); }
