// The tool-bar manager: the application-loader state of the program, built when the module loads
// and destroyed when it unloads. It holds the loader settings read from the registry key
// "SOFTWARE\Autodesk\ObjectARX\2.0\SampleApps\VRNATBar", the loaded ARX applications, the slots of
// the three drafting tool bars, an editor reactor that watches LISP loads and the end of the ARX
// command, and the filter that watches files dropped on the host.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/rx/editor_reactor.h"

class CDrawToolBar;
class CDraftingToolWnd;

class CAppLoaderSettings {
public:
    CAppLoaderSettings();
    virtual ~CAppLoaderSettings() = default;
    static constexpr int kCurrentApplicationCount = 15;
    CStringArray CurrentApplications;  // always 15 slots
    CStringList HiddenApplications;
    CString InitialDirectory;
    int ViewAll = 0;
    int ShowCurrentApplication = 0;
    int WatchAutoLispLoads = 1;
    int WatchDragDropLoads = 1;
};

class CLispLoadReactor : public AcEditorReactor {
public:
    ~CLispLoadReactor() override = default;
    void commandEnded(const char* cmdStr) override;
    void lispWillStart(const char* firstLine) override;
    void lispEnded() override;
    void lispCancelled() override;
    int UpdatePending = 0;
    int SkipNextUpdate = 0;
};

class CToolbarManager {
public:
    // Reads the settings, shows the current application in the host's title when asked, attaches
    // the reactor when LISP loads are watched and installs the drop filter.
    CToolbarManager();
    virtual ~CToolbarManager();
    CToolbarManager(const CToolbarManager&) = delete;
    CToolbarManager& operator=(const CToolbarManager&) = delete;

    int LoadAppLoaderSettings();
    void RebuildLoadedArxList();
    int IsArxInAppList(CString path) const;
    void AddLispReactor();
    void RemoveLispReactor();
    void InstallDropFilter();
    void RemoveDropFilter();

    CAppLoaderSettings Settings;
    CStringList LoadedApplications;
    CDraftingToolWnd* SymbolBarHandler = nullptr;
    CDraftingToolWnd* AssistBarHandler = nullptr;
    CDraftingToolWnd* PlanBarHandler = nullptr;
    CDrawToolBar* SymbolBar = nullptr;
    CDrawToolBar* AssistBar = nullptr;
    CDrawToolBar* PlanBar = nullptr;
    HWND AcadMainWindow = nullptr;
    // Opens the queueing of updates after LISP loads. The program sets it from the "Watch AutoLISP
    // loads" setting once the settings are read; see the constructor.
    int LispLoadGate = 0;
    CLispLoadReactor* Reactor = nullptr;
    int CurrentAppLoaded = 0;
};

// The module's manager; made when the module is installed in the host, null before.
extern CToolbarManager*& g_ToolbarManager;  // a member of the library's state object (frame_state.h)

// Stores the loader settings flags back under the key (the title toggle uses it).
void StoreAppLoaderSettings(const CAppLoaderSettings& settings);
