// The frame's half of loading and unloading the module.
#include "frame/frame_install.h"

#include "frame/about_dialog.h"
#include "frame/drawing_control_dialog.h"
#include "frame/drafting_settings_dialogs.h"
#include "frame/draw_tool_bar.h"
#include "frame/main_frame.h"
#include "frame/menu_dialog_bar.h"
#include "frame/range_dialogs.h"
#include "frame/toolbar_manager.h"
#include "shell/command_table.h"
#include "shell/frame_calls.h"

namespace frame {

void install() {
    BindCommand("SmblTbr", SmblTbr);
    BindCommand("AsstTbr", AsstTbr);
    BindCommand("PlanTbr", PlanTbr);
    BindCommand("SetDlgBar", SetDlgBar);
    BindCommand("CloseDlgBar", CloseDlgBar);
    BindCommand("ChangeDlgBar", ChangeDlgBar);
    BindCommand("AppAbout", AppAbout);
    FrameCalls& calls = frameCalls();
    calls.menuWindowExists = [] { return g_MainFrame != nullptr; };
    calls.destroyMenuWindow = DestroyMainFrame;
    calls.rebuildMenuWindow = RebuildMainFrame;
    calls.selectDrawingTarget = [] {
        if (g_MainFrame) g_MainFrame->SelectDrawingTarget();
    };
    calls.showDrawingControlDialog = [](const CString& type) {
        CDrawingControlDialog dialog(type, nullptr);
        return static_cast<int>(dialog.DoModal());
    };
    calls.showLowerRangeDialog = [] {
        CLowerRangeDialog dialog(nullptr);
        dialog.DoModal();
    };
    calls.showUpperRangeDialog = [] {
        CUpperRangeDialog dialog(nullptr);
        dialog.DoModal();
    };
    calls.showRebarDrawingControlDialog = [] {
        CRebarDrawingControlDialog dialog(nullptr);
        dialog.DoModal();
    };
    calls.showGeneralDrawingControlDialog = [] {
        CGeneralDrawingControlDialog dialog(nullptr);
        dialog.DoModal();
    };
    if (!g_ToolbarManager) g_ToolbarManager = new CToolbarManager;
}

void uninstall() {
    DestroyMainFrame();
    g_DialogBarHolder.Clear();
    delete g_ToolbarManager;
    g_ToolbarManager = nullptr;
    frameCalls() = FrameCalls{};
}

}  // namespace frame
