// The frame's half of loading and unloading the module.
#include "frame/frame_install.h"

#include "frame/main_frame.h"
#include "frame/menu_dialog_bar.h"
#include "frame/toolbar_manager.h"

namespace frame {

void install() {
    if (!g_ToolbarManager) g_ToolbarManager = new CToolbarManager;
}

void uninstall() {
    DestroyMainFrame();
    g_DialogBarHolder.Clear();
    delete g_ToolbarManager;
    g_ToolbarManager = nullptr;
}

}  // namespace frame
