// The title and drop routines of the application loader.
#include "frame/app_loader_title.h"

#include "frame/toolbar_manager.h"
#include "platform/ed/queued_expr.h"
#include "platform/win/main_window.h"
#include "project/loaded_modules.h"

// Goes through the loaded files and gives the matching entry of the current list the loaded file's
// spelling. Entries keep their places, and the list must hold at least one, since entry 0 is read
// at the end.
void RefreshLoadedAppNames() {
    CToolbarManager* m = g_ToolbarManager;
    if (!m) return;
    CStringArray& current = m->Settings.CurrentApplications;
    for (POSITION p = m->LoadedApplications.GetHeadPosition(); p;) {
        const CString& loaded = m->LoadedApplications.GetNext(p);
        for (int i = 0; i < current.GetSize(); ++i)
            if (current[i].CompareNoCase(loaded) == 0) {
                current[i] = loaded;
                break;
            }
    }
    m->CurrentAppLoaded = m->IsArxInAppList(current[0]) ? 1 : 0;
}

// An empty name leaves the plain "AutoCAD"; "tools.arx" gives "AutoCAD - tools.arx - loaded" or "-
// not loaded".
void ShowCurrentAppInTitle(CString applicationName) {
    CToolbarManager* m = g_ToolbarManager;
    if (!m || !m->Settings.ShowCurrentApplication) return;
    CString title = "AutoCAD";
    if (!applicationName.IsEmpty()) {
        title += " - ";
        title += applicationName;
        // A LISP file has no load state the loader could report.
        if (FileExtensionUpper(applicationName) != "LSP")
            title += m->IsArxInAppList(applicationName) ? " - loaded" : " - not loaded";
    }
    if (::IsWindow(m->AcadMainWindow)) ::SetWindowText(m->AcadMainWindow, title);
}

void ShowFirstCurrentAppInTitle() {
    if (g_ToolbarManager) ShowCurrentAppInTitle(g_ToolbarManager->Settings.CurrentApplications[0]);
}

void ToggleShowCurrentApp() {
    CToolbarManager* m = g_ToolbarManager;
    if (!m) return;
    // The order differs between the branches because ShowCurrentAppInTitle does nothing while the
    // switch is 0: the title is reset before switching off, but written after switching on.
    if (m->Settings.ShowCurrentApplication) {
        ShowCurrentAppInTitle("");
        m->Settings.ShowCurrentApplication = 0;
    } else {
        m->Settings.ShowCurrentApplication = 1;
        ShowFirstCurrentAppInTitle();
    }
    StoreAppLoaderSettings(m->Settings);
}

int FilterDroppedArx(MSG* message) {
    if (!message || message->message != WM_DROPFILES) return 0;
    char name[512] = {};
    // Looks at the first dropped file only. The drop handle is read but not released, because the
    // message still goes on to the host.
    DragQueryFile(reinterpret_cast<HDROP>(message->wParam), 0, name, 511);
    CString ext = FileExtensionUpper(name);
    if (ext != "ARX" && ext != "EXE") return 0;
    CToolbarManager* m = g_ToolbarManager;
    if (!m) return 0;
    if (m->Reactor) m->Reactor->SkipNextUpdate = 1;
    // Queued and not run here, since the host gets to handle the drop only after this filter has
    // returned.
    if (m->Settings.WatchDragDropLoads) ads_queueexpr("(command \"_*update*\")");
    return 0;
}

// The caller owns the key and must close it with RegCloseKey.
HKEY OpenToolbarRegistryKey(REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\ObjectARX\\2.0\\SampleApps\\VRNATBar", 0, access, &key) !=
        ERROR_SUCCESS)
        return nullptr;
    return key;
}
