// The dialogs these commands open belong to the menu window's library (reached through the frame calls).
#include "shell/project_info_commands.h"

#include "drafting/project_utilities.h"
#include "platform/ed/print.h"
#include "shell/frame_calls.h"
#include "shell/project/host_utilities.h"

namespace {

void ShowRangeDialog(void (*show)()) {
    ModuleResourceScope resources;
    if (show) show();
    else acutPrintf("\n绘图区间对话框尚不可用。\n");
}

}  // namespace

void DrawObj() {
    FrameCalls& frame = frameCalls();
    if (frame.menuWindowExists && frame.menuWindowExists() && frame.selectDrawingTarget) frame.selectDrawingTarget();
}

void PANum() { ShowRangeDialog(frameCalls().showLowerRangeDialog); }

void SpanNum() { ShowRangeDialog(frameCalls().showUpperRangeDialog); }

void Test() { PutEntitiesOnLayer("图框", 1); }
