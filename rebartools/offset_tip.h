// What a diagonal bar's drag shows beside the cursor: a caption-less tip window with one line of
// text (the offset of the dragged bend from its reference point), and the window-message filter
// that records where the mouse last moved so that the tip can follow it.
#pragma once
#include "platform/mfc/afxwin.h"

struct MSG;

// The filter: a WM_MOUSEMOVE stores the mouse (the low and high word of lParam) in the tool set's
// state; a right click says so in a message box. Every message goes on to the host (0).
int JigMouseFilter(MSG* msg);
// Registers the filter once; a failed registration prints a warning and leaves it unregistered.
void InstallJigMouseFilter();
// Removes the filter when it is registered.
void RemoveJigMouseFilter();
// The mouse as the filter last saw it, in client pixels; (0, 0) before the first report.
CPoint JigMousePosition();

// The tip on template 1083; made modeless without a parent it is a top-level popup. A window
// destroyed from outside deletes its object.
class COffsetTipDialog : public CDialog {
public:
    explicit COffsetTipDialog(CWnd* parent = nullptr);
    BOOL Create(CWnd* parent = nullptr);
    // Stores the text and repaints at once.
    void SetTipText(const CString& text);
    const CString& TipText() const { return m_text; }

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnPaint();
    void PostNcDestroy() override;

private:
    CString m_text;
};
