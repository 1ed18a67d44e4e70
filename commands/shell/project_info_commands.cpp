// The dialogs these commands open are the menu window's: its drawing-target choice and the shared
// range dialogs.
#include "commands/shell/project_info_commands.h"

#include "drafting/put_on_layer.h"
#include "frame/main_frame.h"
#include "frame/range_dialogs.h"
#include "platform/ed/print.h"
#include "project/module_resources.h"
#include "project/project_database.h"

void DrawObj() {
    // The drawing target is chosen through the menu window, which SetDlgBar makes.
    if (!g_MainFrame) {
        acutPrintf("\n菜单条尚未打开：先运行 SetDlgBar，再运行 DrawObj。\n");
        return;
    }
    g_MainFrame->SelectDrawingTarget(g_ProjectDatabase);
}

void PANum() {
    ModuleResourceScope resources;
    CLowerRangeDialog dialog(g_ProjectDatabase, nullptr);
    dialog.DoModal();
}

void SpanNum() {
    ModuleResourceScope resources;
    CUpperRangeDialog dialog(g_ProjectDatabase, nullptr);
    dialog.DoModal();
}

void Test() { PutEntitiesOnLayer("图框", 1); }
