// The entry point: start-up loads the companion menu module, greets once per listing in the
// suite's module list, reopens the project named in the registry and registers the commands last,
// so that they exist only once the project is back. The closing messages ask whether to save the
// drawing when a command line was handed to the host since the last question.
#include "app/application.h"

#include "drafting/drafting_state.h"
#include "drafting/drawing_save.h"
#include "frame/main_frame.h"
#include "platform/companion/menu_module.h"
#include "platform/ed/print.h"
#include "platform/rx/dynamic_linker.h"
#include "platform/rx/host_settings.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/main_window.h"
#include "project/vocabulary.h"
#include "rebartools/cover_editing.h"
#include "rebartools/rebar_calculator_dialog.h"
#include "app/command_table.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "project/host_commands.h"
#include "project/loaded_modules.h"
#include "shell/project_connection.h"
#include "project/project_database.h"
#include "project/registry_settings.h"

void InitApplication() {
    WriteRegistryString(kCurrentDrawing, kDrawingTypeValue, kInteractiveRebarDrawingType);
    LoadCompanionArx(companion::kMenuModule);
    CString list = ReadRegistryString("Loaded ARX Application", "AppName");
    if (list.Find("Travenna.arx,") < 0) {
        list += "Travenna.arx,";
        WriteRegistryString("Loaded ARX Application", "AppName", list);
        acutPrintf("\n欢迎使用Travenna Corvane!\n");
    }
    // A host started on a project names it where the suite's programs name theirs.
    const std::string& started = rx::hostSettings().projectPath;
    if (!started.empty()) WriteRegistryString("Current Database File", "File", text::pathFromBytes(started).c_str());
    CString project = ReadRegistryString("Current Database File", "File");
    if (!project.IsEmpty() && OpenProjectDatabase(project, &g_ProjectDatabase)) RefreshMainFrame(true);
    RegisterCommands();
}

void UnloadApplication() {
    acutPrintf("\n谢谢使用Travenna Corvane!\n");
    RemoveCommandGroups();
    DestroySymbolToolbox();
    DestroyRebarCalculator();
    DestroyCoverEditDialog();
    DestroyMainFrame();
    WriteRegistryString("Loaded ARX Application", "AppName", "");
    for (const char* bar : {"SymbolBar", "AssistBar", "PlanBar"}) WriteRegistryString("ToolBar", bar, "NotActive");
    if (!IsSuiteRunning()) WriteRegistryString("Current Database File", "File", "");
}

void LoadDrawing() {
    if (OnDrawingLoaded()) RefreshMainFrame(g_ProjectDatabase != nullptr);
    SetUpLoadedDrawing();
    ReloadRouteRecords();
    FillTitleBlock();
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
    bool mainWindow = adsw_acadMainWnd() != nullptr;
    switch (msg) {
    case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        InitApplication();
        break;
    case AcRx::kUnloadAppMsg:
        if (g_CommandSentFlag && mainWindow && g_ProjectDatabase) PromptSaveDrawing(g_ProjectDatabase);
        g_CommandSentFlag = 0;
        UnloadApplication();
        break;
    case AcRx::kLoadDwgMsg:
        LoadDrawing();
        break;
    case AcRx::kUnloadDwgMsg:
        if (g_CommandSentFlag && mainWindow && g_ProjectDatabase) PromptSaveDrawing(g_ProjectDatabase);
        g_CommandSentFlag = 0;
        break;
    case AcRx::kPreQuitMsg:
        if (g_CommandSentFlag && mainWindow) PromptSaveDrawing(g_ProjectDatabase);
        g_CommandSentFlag = 0;
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

namespace shell {
void registerApplication() { rx::setApplication(kApplicationModule, acrxEntryPoint); }

bool saveDrawingAtEnd(const std::string& path, win::Replacing replacing, std::string& error) {
    CString why;
    if (SaveAndRecordDrawing(g_ProjectDatabase, text::pathFromBytes(path).c_str(), replacing, &why)) return true;
    error = text::toUtf8(static_cast<LPCTSTR>(why));
    return false;
}
}  // namespace shell
