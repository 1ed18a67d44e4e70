// What the menu window's library keeps for the rest of the run: the menu window, the tool-bar
// manager, the docked menu bar and the holders of the three rebar bars. One object owns them;
// g_MainFrame, g_ToolbarManager, g_DialogBarHolder and the g_...SteelBarToolbar holders are its
// members.
#pragma once
#include "frame/drafting_tool_wnd.h"
#include "frame/menu_dialog_bar.h"

class CMainFrame;
class CToolbarManager;

struct FrameState {
    CMainFrame* mainFrame = nullptr;             // g_MainFrame
    CToolbarManager* toolbarManager = nullptr;   // g_ToolbarManager (owned)
    DialogBarHolder dialogBarHolder;             // g_DialogBarHolder
    CAcadToolBarCtrl settingSteelBarToolbar;     // g_SettingSteelBarToolbar
    CAcadToolBarCtrl rangeSteelBarToolbar;       // g_RangeSteelBarToolbar
    CAcadToolBarCtrl labelSteelBarToolbar;       // g_LabelSteelBarToolbar
};

// Destroys the menu window, the menu bar, the tool-bar manager and the rebar bars: the library is
// then as the program starts, before the host installs it.
void ResetFrameState();
