// The loader settings, the loaded-application list, the reactor's rules and the manager's life.
#include "frame/toolbar_manager.h"

#include <vector>
#include "frame/app_loader_title.h"
#include "frame/draw_tool_bar.h"
#include "frame/drafting_tool_wnd.h"
#include "platform/db/database.h"
#include "platform/db/resbuf.h"
#include "platform/ed/acad_frame.h"
#include "platform/ed/queued_expr.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/rx/loaded_apps.h"
#include "platform/rx/sys_registry.h"
#include "platform/win/main_window.h"
#include "project/loaded_modules.h"


namespace {

constexpr const char* kUpdateExpression = "(command \"_*update*\")";

// A REG_DWORD value, when the value is one.
bool ReadDword(HKEY key, const char* name, DWORD& out) {
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) != ERROR_SUCCESS) return false;
    if (type != REG_DWORD) return false;
    out = value;
    return true;
}

// The size and type of a value; false when it does not exist.
bool ValueInfo(HKEY key, const char* name, DWORD& type, DWORD& size) {
    size = 0;
    return RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
}

CString NumberedName(int i) {
    CString name;
    name.Format("Application%d", i);
    return name;
}

AcEditor* Editor() {
    return acrxSysRegistry() ? AcEditor::cast(acrxSysRegistry()->at("AcEditor")) : nullptr;
}

bool HasWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase() != nullptr; }

}  // namespace

CAppLoaderSettings::CAppLoaderSettings() { CurrentApplications.SetSize(kCurrentApplicationCount); }

CToolbarManager::CToolbarManager() {
    AcadMainWindow = adsw_acadMainWnd();
    LoadAppLoaderSettings();
    // Nothing else would ever open the gate, which would leave lispEnded without effect; the
    // setting that attaches the reactor is the one that asks for its updates.
    LispLoadGate = Settings.WatchAutoLispLoads;
    // The title routine reads the manager through the global, which may not point here yet.
    CToolbarManager* previous = g_ToolbarManager;
    g_ToolbarManager = this;
    ShowCurrentAppInTitle(Settings.CurrentApplications[0]);
    g_ToolbarManager = previous;
    if (Settings.WatchAutoLispLoads) AddLispReactor();
    InstallDropFilter();
    CurrentAppLoaded = 0;
}

CToolbarManager::~CToolbarManager() {
    LoadedApplications.RemoveAll();
    RemoveLispReactor();
    RemoveDropFilter();
    bool deleted = SymbolBarHandler || AssistBarHandler || PlanBarHandler || SymbolBar || AssistBar || PlanBar;
    for (CDraftingToolWnd** h : {&SymbolBarHandler, &AssistBarHandler, &PlanBarHandler}) {
        delete *h;
        *h = nullptr;
    }
    for (CDrawToolBar** b : {&SymbolBar, &AssistBar, &PlanBar}) {
        delete *b;
        *b = nullptr;
    }
    if (deleted && HasWorkingDatabase())
        if (CFrameWnd* frame = acedGetAcadFrame()) frame->RecalcLayout(TRUE);
}

int CToolbarManager::LoadAppLoaderSettings() {
    HKEY main = OpenToolbarRegistryKey(KEY_READ);
    if (!main) return 0;
    HKEY key = nullptr;
    if (RegOpenKeyEx(main, "Settings", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        DWORD v = 0;
        if (ReadDword(key, "View All", v) && v == 1) Settings.ViewAll = 1;
        if (ReadDword(key, "Show Current Application", v) && v == 1) Settings.ShowCurrentApplication = 1;
        if (ReadDword(key, "Watch AutoLISP loads", v)) Settings.WatchAutoLispLoads = v == 1;
        if (ReadDword(key, "Watch Drag'nDrop loads", v)) Settings.WatchDragDropLoads = v == 1;
        DWORD type = 0, size = 0;
        if (ValueInfo(key, "Initial directory", type, size) && type == REG_SZ) {
            char buffer[256] = {};
            DWORD bufferSize = sizeof buffer;
            // A longer value does not fit the buffer and is not read.
            if (RegQueryValueEx(key, "Initial directory", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &bufferSize) ==
                ERROR_SUCCESS) {
                buffer[sizeof buffer - 1] = '\0';
                Settings.InitialDirectory = buffer;
            }
        }
        RegCloseKey(key);
    }
    if (RegOpenKeyEx(main, "Current Applications", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        DWORD type = 0, size = 0;
        for (int i = 0; i < CAppLoaderSettings::kCurrentApplicationCount && ValueInfo(key, NumberedName(i), type, size); ++i) {
            if (type != REG_SZ) continue;
            std::vector<char> buffer(size + 1, '\0');
            DWORD got = size;
            if (RegQueryValueEx(key, NumberedName(i), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &got) ==
                ERROR_SUCCESS)
                Settings.CurrentApplications[i] = buffer.data();
        }
        RegCloseKey(key);
    }
    if (RegOpenKeyEx(main, "Hidden Applications", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        DWORD type = 0, size = 0;
        for (int i = 0; ValueInfo(key, NumberedName(i), type, size); ++i) {
            if (type != REG_SZ) continue;
            char buffer[256] = {};
            DWORD got = sizeof buffer;
            if (RegQueryValueEx(key, NumberedName(i), nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &got) == ERROR_SUCCESS) {
                buffer[sizeof buffer - 1] = '\0';
                Settings.HiddenApplications.AddTail(buffer);
            }
        }
        RegCloseKey(key);
    }
    RegCloseKey(main);
    return 1;
}

void CToolbarManager::RebuildLoadedArxList() {
    LoadedApplications.RemoveAll();
    resbuf* apps = acedArxLoaded();
    for (resbuf* rb = apps; rb; rb = rb->rbnext) {
        if (rb->restype != RTSTR || !rb->resval.rstring) continue;
        CString name = rb->resval.rstring;
        if (!Settings.ViewAll && Settings.HiddenApplications.Find(FileNameOfPath(name))) continue;
        LoadedApplications.AddTail(name);
    }
    if (apps) acutRelRb(apps);
}

int CToolbarManager::IsArxInAppList(CString path) const {
    CString key = FileExtensionUpper(path) == "ARX" ? FileNameOfPath(path) : path;
    for (POSITION p = LoadedApplications.GetHeadPosition(); p;)
        if (const_cast<CStringList&>(LoadedApplications).GetNext(p).CompareNoCase(key) == 0) return 1;
    return 0;
}

void CToolbarManager::AddLispReactor() {
    if (Reactor) return;
    Reactor = new CLispLoadReactor;
    if (AcEditor* editor = Editor()) editor->addReactor(Reactor);
}

void CToolbarManager::RemoveLispReactor() {
    if (!Reactor) return;
    if (AcEditor* editor = Editor()) editor->removeReactor(Reactor);
    delete Reactor;
    Reactor = nullptr;
}

void CToolbarManager::InstallDropFilter() { acedRegisterFilterWinMsg(FilterDroppedArx); }
void CToolbarManager::RemoveDropFilter() { acedRemoveFilterWinMsg(FilterDroppedArx); }

void CLispLoadReactor::lispWillStart(const char* firstLine) {
    CString upper = firstLine ? firstLine : "";
    upper.MakeUpper();
    for (const char* excluded : {".MNL", "_*UPDATE*", "S::INIT", ".LSP"})
        if (upper.Find(excluded) > 0) {
            UpdatePending = 0;
            return;
        }
    UpdatePending = g_ToolbarManager && g_ToolbarManager->LispLoadGate && upper.Find("LOAD") >= 0 ? 1 : 0;
}

void CLispLoadReactor::lispEnded() {
    if (UpdatePending && HasWorkingDatabase() && !SkipNextUpdate) {
        ads_queueexpr(kUpdateExpression);
        UpdatePending = 0;
        return;
    }
    SkipNextUpdate = 0;
}

void CLispLoadReactor::lispCancelled() { UpdatePending = 0; }

void CLispLoadReactor::commandEnded(const char* cmdStr) {
    if (!HasWorkingDatabase() || !g_ToolbarManager) return;
    CString upper = cmdStr ? cmdStr : "";
    upper.MakeUpper();
    if (upper != "ARX") return;
    g_ToolbarManager->RebuildLoadedArxList();
    RefreshLoadedAppNames();
    ShowFirstCurrentAppInTitle();
}

void StoreAppLoaderSettings(const CAppLoaderSettings& settings) {
    HKEY main = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\ObjectARX\\2.0\\SampleApps\\VRNATBar", 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &main, nullptr) != ERROR_SUCCESS)
        return;
    HKEY key = nullptr;
    if (RegCreateKeyEx(main, "Settings", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        auto put = [key](const char* name, int flag) {
            DWORD v = flag ? 1 : 0;
            RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
        };
        put("View All", settings.ViewAll);
        put("Show Current Application", settings.ShowCurrentApplication);
        put("Watch AutoLISP loads", settings.WatchAutoLispLoads);
        put("Watch Drag'nDrop loads", settings.WatchDragDropLoads);
        RegCloseKey(key);
    }
    RegCloseKey(main);
}
