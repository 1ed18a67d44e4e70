// The one state object of the menu window's library and the names the code knows its members by.
#include "frame/frame_state.h"

#include "frame/frame_install.h"
#include "frame/main_frame.h"
#include "frame/toolbar_manager.h"

namespace {
FrameState state;
}  // namespace

CMainFrame*& g_MainFrame = state.mainFrame;
CToolbarManager*& g_ToolbarManager = state.toolbarManager;
DialogBarHolder& g_DialogBarHolder = state.dialogBarHolder;
CAcadToolBarCtrl& g_SettingSteelBarToolbar = state.settingSteelBarToolbar;
CAcadToolBarCtrl& g_RangeSteelBarToolbar = state.rangeSteelBarToolbar;
CAcadToolBarCtrl& g_LabelSteelBarToolbar = state.labelSteelBarToolbar;

void ResetFrameState() {
    frame::uninstall();
    for (CAcadToolBarCtrl* bar : {&state.settingSteelBarToolbar, &state.rangeSteelBarToolbar, &state.labelSteelBarToolbar})
        bar->Clear();
}
