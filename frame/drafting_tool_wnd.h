// The hidden handler windows of the tool bars: CDraftingToolWnd takes the button commands of the
// three drafting bars and the loader bar and hands each to its bar's dispatcher; CAcadToolBarCtrl holds one rebar
// tool bar and its handler window for the rebar commands, which fill and clear its two slots.
#pragma once
#include "platform/mfc/afxwin.h"

class CRebarToolBar;

class CDraftingToolWnd : public CWnd {
public:
    ~CDraftingToolWnd() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CAcadToolBarCtrl : public CWnd {
public:
    CAcadToolBarCtrl() = default;
    ~CAcadToolBarCtrl() override;
    // Deletes the bar and its handler window and empties both slots.
    void Clear();
    CWnd* m_pHandlerWnd = nullptr;
    CRebarToolBar* m_pToolBar = nullptr;
};

// The holders of the three rebar bars (SettingSteelBar, RangeSteelBar, LabelSteelBar), members of
// the library's state object (frame_state.h).
extern CAcadToolBarCtrl& g_SettingSteelBarToolbar;
extern CAcadToolBarCtrl& g_RangeSteelBarToolbar;
extern CAcadToolBarCtrl& g_LabelSteelBarToolbar;
