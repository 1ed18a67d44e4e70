// The symbol toolbox "辅助工具箱——符号": a small modeless window of twelve picture buttons, each
// starting one drafting symbol command as if its name had been typed. It exists at most once
// (g_SymbolToolboxDialog) and owns itself: closing it destroys the window and the object.
#pragma once
#include "platform/mfc/afxwin.h"

class CSymbolToolboxDialog : public CDialog {
public:
    // The dialog on template 1032 with the pictures of all twelve buttons loaded.
    explicit CSymbolToolboxDialog(CWnd* parent);
    // Whether every picture was found; a toolbox without them is not opened.
    bool PicturesLoaded() const { return picturesLoaded_; }
    // Makes the window (visible, centred on the parent, as its template says).
    BOOL Create(CWnd* parent);

protected:
    DECLARE_MESSAGE_MAP()
    BOOL OnInitDialog() override;
    // Enter and Esc close the toolbox as the close box does, so that Symbol can open it again.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnClose();
    afx_msg void OnSymbolButton(UINT id);

private:
    CBitmapButton buttons_[12];
    bool picturesLoaded_ = true;
};

// The command line a toolbox button sends ("Num1 ", ..., "Slope "); null for another id.
const char* SymbolToolboxCommandLine(UINT buttonId);
