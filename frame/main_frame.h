// The menu window: a hidden frame window that owns the command handlers of the program's menu.
// The menu the user works with is the docked menu bar's; every command chosen there comes here.
// At most one menu window exists; g_MainFrame points to it (null when there is none). The window
// object deletes itself when its window is destroyed, so whoever destroys it clears the pointer.
#pragma once
#include "platform/dao/dao.h"
#include "platform/mfc/afxwin.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Loads the frame (menu 1037 with a project open, else 1039) under the parent, hidden, at
    // (85, 110), 920 x 45. Created() tells whether the window was made.
    explicit CMainFrame(bool projectOpen, CWnd* parent = nullptr);
    ~CMainFrame() override = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    bool Created() const { return ::IsWindow(m_hWnd) != FALSE; }
    // The menu resource the window was built with.
    UINT MenuResource() const { return m_menuResource; }

    // The drawing target, and a registered general drawing of the project's for the two general
    // drawing types.
    void SelectDrawingTarget(CDaoDatabase* project);

protected:
    // Made by the run-time class only, without a window.
    CMainFrame() = default;
    DECLARE_MESSAGE_MAP()
    // The menu's own actions start here, each taking the open project once.
    afx_msg void OnSelectDrawingTarget();
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnCloseMainFrame();
    afx_msg void OnFileExit();
    afx_msg void OnCloseProject();
    afx_msg void OnLowerRange();
    afx_msg void OnCommandLine(UINT id);
    afx_msg void OnUpdateRiver(CCmdUI* state);
    afx_msg void OnUpdateSettingSteelBar(CCmdUI* state);
    afx_msg void OnUpdateRangeSteelBar(CCmdUI* state);

private:
    UINT m_menuResource = 0;
};

extern CMainFrame*& g_MainFrame;  // a member of the library's state object (frame_state.h)

// Makes the menu window under the parent, its menu for an open project or for none; null (with an
// alert) when its window cannot be made.
CMainFrame* CreateMainFrame(CWnd* parent, bool projectOpen);
// Destroys the menu window's window (which deletes it) and clears g_MainFrame.
void DestroyMainFrame();
// Replaces the menu window by a new one under the host's main window (after a project opened).
void RebuildMainFrame(bool projectOpen);
// After a project opened: a menu window that exists is made anew, its menu following the project.
void RefreshMainFrame(bool projectOpen);
// Closes the menu window, takes "Travenna.arx" out of "AppName" and asks the host to unload the system.
void UnloadSelf();
// The six tool-bar values under "ToolBar" set to "NotActive".
void MarkToolBarsInactive();
