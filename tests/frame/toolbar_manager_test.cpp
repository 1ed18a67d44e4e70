// The loader settings, the reactor's rules, the application list and the host's title.
#include "tests/common/frame_test.h"

#include "frame/app_loader_title.h"
#include "frame/toolbar_manager.h"
#include "platform/ed/queued_expr.h"
#include "platform/rx/loaded_apps.h"
#include "platform/win/main_window.h"

namespace {

// Root of the loader's settings under HKEY_LOCAL_MACHINE. The tests reach its subkeys Settings,
// Current Applications and Hidden Applications through Key().
constexpr const char* kLoaderKey = "SOFTWARE\\Autodesk\\ObjectARX\\2.0\\SampleApps\\VRNATBar";

class ToolbarManagerTest : public FrameTest {
protected:
    // The base set-up must run first because it installs the manager. Loaded applications and
    // queued expressions are then emptied, so a test sees only what it adds itself. Taking the
    // queue also empties it, which is why the result is dropped here.
    void SetUp() override {
        FrameTest::SetUp();
        rx::clearLoadedApplications();
        ed::takeQueuedExpressions();
    }
    void TearDown() override {
        rx::clearLoadedApplications();
        FrameTest::TearDown();
    }
    // Opens the subkey or creates it if absent. An empty `sub` gives the loader key itself,
    // without a trailing backslash. The caller owns the handle and must close it.
    HKEY Key(const char* sub) {
        HKEY key = nullptr;
        std::string path = std::string(kLoaderKey) + (sub[0] ? "\\" : "") + sub;
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        return key;
    }
    void Dword(const char* sub, const char* name, DWORD v) {
        HKEY k = Key(sub);
        RegSetValueEx(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
        RegCloseKey(k);
    }
    void Text(const char* sub, const char* name, const char* v) {
        HKEY k = Key(sub);
        // A REG_SZ length counts the terminating null, hence the extra byte.
        RegSetValueEx(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v), static_cast<DWORD>(strlen(v) + 1));
        RegCloseKey(k);
    }
    // A manager built afresh from the registry as it is now, in place of the installed one.
    void Rebuild() {
        // The global is cleared between the two managers so it never points at the deleted one
        // while the new constructor runs. A Settings reference or Reactor pointer fetched before
        // this call must be fetched again afterwards.
        delete g_ToolbarManager;
        g_ToolbarManager = nullptr;
        g_ToolbarManager = new CToolbarManager;
    }
    // Reads the host's main window title, cut at 255 characters by the buffer.
    std::string Title() {
        char text[256] = {};
        ::GetWindowText(adsw_acadMainWnd(), text, sizeof text);
        return text;
    }
};

TEST_F(ToolbarManagerTest, DefaultsWithoutTheKey) {
    Rebuild();
    const CAppLoaderSettings& s = g_ToolbarManager->Settings;
    // The array has its 15 slots even when nothing is recorded; a slot without an application
    // holds an empty string.
    EXPECT_EQ(s.CurrentApplications.GetSize(), 15);
    EXPECT_EQ(s.ViewAll, 0);
    EXPECT_EQ(s.ShowCurrentApplication, 0);
    EXPECT_EQ(s.WatchAutoLispLoads, 1);
    EXPECT_EQ(s.WatchDragDropLoads, 1);
    EXPECT_NE(g_ToolbarManager->Reactor, nullptr);
}

// A flag is on only when its DWORD equals 1: 2 leaves View All at 0, and 7 turns the AutoLISP
// watch off just as 0 does. A value of another type is ignored and the default stays, 0 for View
// All and 1 for the watches. That is why the text "1" changes nothing.
TEST_F(ToolbarManagerTest, SettingsFlagsAreReadOnlyFromDwords) {
    struct Case {
        const char* name;
        bool dword;
        DWORD value;
        // A pointer to member lets one loop check a different flag in each row.
        int CAppLoaderSettings::*flag;
        int expected;
    } cases[] = {
        {"View All", true, 1, &CAppLoaderSettings::ViewAll, 1},
        {"View All", true, 2, &CAppLoaderSettings::ViewAll, 0},
        {"View All", false, 0, &CAppLoaderSettings::ViewAll, 0},
        {"Watch AutoLISP loads", true, 0, &CAppLoaderSettings::WatchAutoLispLoads, 0},
        {"Watch AutoLISP loads", true, 7, &CAppLoaderSettings::WatchAutoLispLoads, 0},
        {"Watch AutoLISP loads", false, 0, &CAppLoaderSettings::WatchAutoLispLoads, 1},
        {"Watch Drag'nDrop loads", true, 0, &CAppLoaderSettings::WatchDragDropLoads, 0},
    };
    for (const Case& c : cases) {
        HKEY k = Key("Settings");
        // Several rows reuse a name, so each one starts without the value and doesn't depend on
        // the row before.
        RegDeleteValue(k, c.name);
        RegCloseKey(k);
        if (c.dword) Dword("Settings", c.name, c.value);
        else Text("Settings", c.name, "1");
        Rebuild();
        EXPECT_EQ(g_ToolbarManager->Settings.*c.flag, c.expected) << c.name << " " << c.value;
    }
}

TEST_F(ToolbarManagerTest, CurrentApplicationsStopAtTheFirstGapAndAtFifteen) {
    for (int i = 0; i < 17; ++i) {
        // Leaves Application3 out while 4 to 16 are written. Reading must stop there, not skip
        // over it: slot 2 holds app2.arx, but slot 4 stays empty although Application4 exists.
        if (i == 3) continue;
        Text("Current Applications", ("Application" + std::to_string(i)).c_str(), ("app" + std::to_string(i) + ".arx").c_str());
    }
    Text("Hidden Applications", "Application0", "secret.arx");
    Text("Settings", "Initial directory", "D:\\apps");
    Rebuild();
    const CAppLoaderSettings& s = g_ToolbarManager->Settings;
    EXPECT_EQ(std::string(s.CurrentApplications[2]), "app2.arx");
    EXPECT_TRUE(s.CurrentApplications[3].IsEmpty());
    EXPECT_TRUE(s.CurrentApplications[4].IsEmpty());
    EXPECT_EQ(s.HiddenApplications.GetCount(), 1);
    EXPECT_EQ(std::string(s.InitialDirectory), "D:\\apps");
}

// Only a load whose text names no excluded extension marks an update as pending, and only while
// the gate is 1. The update command itself must leave the flag at 0, since it is also run as Lisp
// and would otherwise ask for another update.
TEST_F(ToolbarManagerTest, ReactorRulesForLispLoads) {
    struct Case {
        const char* line;
        int gate;
        int pending;
    } cases[] = {
        {"(load \"tools.lsp\")", 1, 0},
        {"(load \"tools\")", 1, 1},
        {"(load \"tools\")", 0, 0},
        {".MNL (load \"x\")", 1, 1},  // at index 0 the extension does not exclude
        {"(command \"_*update*\")", 1, 0},
        {"(s::init)", 1, 0},
        {"(setq a 1)", 1, 0},
    };
    CLispLoadReactor* reactor = g_ToolbarManager->Reactor;
    ASSERT_NE(reactor, nullptr);
    for (const Case& c : cases) {
        g_ToolbarManager->LispLoadGate = c.gate;
        // Starts from the opposite of the expected value, so a call that leaves the flag untouched
        // fails in every row, including those that expect 0.
        reactor->UpdatePending = 1 - c.pending;
        reactor->lispWillStart(c.line);
        EXPECT_EQ(reactor->UpdatePending, c.pending) << c.line;
    }
}

TEST_F(ToolbarManagerTest, ADroppedArxQueuesOnceAndSkipsTheNextLispEnd) {
    CLispLoadReactor* reactor = g_ToolbarManager->Reactor;
    MSG drop{adsw_acadMainWnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(win::makeDrop({"C:\\tools\\extra.ARX"})), 0, 0, {0, 0}};
    // Empties the queue so that the single expression counted below can only come from the drop.
    ed::takeQueuedExpressions();
    EXPECT_EQ(FilterDroppedArx(&drop), 0);
    EXPECT_EQ(ed::takeQueuedExpressions().size(), 1u);
    // The drop makes the reactor pass over one Lisp end. The first call queues nothing although an
    // update is pending; the flag isn't set again, yet the second call queues the update, so the
    // skipped call must leave it pending.
    reactor->UpdatePending = 1;
    reactor->lispEnded();
    EXPECT_TRUE(ed::takeQueuedExpressions().empty());
    reactor->lispEnded();
    EXPECT_EQ(ed::takeQueuedExpressions(), std::vector<std::string>{"(command \"_*update*\")"});

    // One .arx among the dropped files isn't enough: with plan.dwg ahead of it, nothing is queued.
    MSG drawing{adsw_acadMainWnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(win::makeDrop({"plan.dwg", "x.arx"})), 0, 0, {0, 0}};
    FilterDroppedArx(&drawing);
    EXPECT_TRUE(ed::takeQueuedExpressions().empty());
}

TEST_F(ToolbarManagerTest, ArxCommandRefreshesNamesAndTitle) {
    Dword("Settings", "Show Current Application", 1);
    Text("Current Applications", "Application0", "tools.arx");
    Text("Hidden Applications", "Application0", "hidden.arx");
    // The constructor already writes the title when the flag is 1. The applications are added to
    // the loaded list only afterwards, so the changes checked below come from commandEnded.
    Rebuild();
    EXPECT_EQ(Title(), "AutoCAD - tools.arx - not loaded");
    rx::addLoadedApplication("TOOLS.ARX");
    rx::addLoadedApplication("D:\\x\\hidden.arx");
    g_ToolbarManager->Reactor->commandEnded("arx");
    // Two applications are loaded but one is counted: hidden.arx is left out although the registry
    // holds its bare name and the host reports a full path.
    EXPECT_EQ(g_ToolbarManager->LoadedApplications.GetCount(), 1);
    // The recorded tools.arx matches regardless of case and takes over the spelling of the loaded
    // application, which the title then shows.
    EXPECT_EQ(std::string(g_ToolbarManager->Settings.CurrentApplications[0]), "TOOLS.ARX");
    EXPECT_EQ(g_ToolbarManager->CurrentAppLoaded, 1);
    EXPECT_EQ(Title(), "AutoCAD - TOOLS.ARX - loaded");
}

// For an .arx argument only the file name counts, ignoring case, so D:\any\TOOLS.Arx finds
// Tools.arx. Anything else must match the whole entry, also ignoring case: helper.exe alone fails,
// while its full path succeeds.
TEST_F(ToolbarManagerTest, IsArxInAppListComparesFileNamesOfArxPaths) {
    g_ToolbarManager->LoadedApplications.AddTail("Tools.arx");
    g_ToolbarManager->LoadedApplications.AddTail("C:\\bin\\helper.exe");
    EXPECT_EQ(g_ToolbarManager->IsArxInAppList("D:\\any\\TOOLS.Arx"), 1);
    EXPECT_EQ(g_ToolbarManager->IsArxInAppList("helper.exe"), 0);
    EXPECT_EQ(g_ToolbarManager->IsArxInAppList("c:\\BIN\\helper.exe"), 1);
}

TEST_F(ToolbarManagerTest, TitleOfALispFileHasNoLoadState) {
    g_ToolbarManager->Settings.ShowCurrentApplication = 1;
    ShowCurrentAppInTitle("menu.Lsp");
    EXPECT_EQ(Title(), "AutoCAD - menu.Lsp");
    // An empty name brings back the plain host title even though the flag is still 1.
    ShowCurrentAppInTitle("");
    EXPECT_EQ(Title(), "AutoCAD");
}

TEST_F(ToolbarManagerTest, TogglingTwiceRestoresTheTitleAndSavesTheFlag) {
    g_ToolbarManager->Settings.CurrentApplications[0] = "a.arx";
    ::SetWindowText(adsw_acadMainWnd(), "AutoCAD");
    ToggleShowCurrentApp();
    EXPECT_EQ(Title(), "AutoCAD - a.arx - not loaded");
    // Rebuilding discards the settings in memory, so the 1 read next must have been saved to the
    // registry by the toggle.
    Rebuild();
    EXPECT_EQ(g_ToolbarManager->Settings.ShowCurrentApplication, 1);
    ToggleShowCurrentApp();
    EXPECT_EQ(Title(), "AutoCAD");
    Rebuild();
    EXPECT_EQ(g_ToolbarManager->Settings.ShowCurrentApplication, 0);
}

TEST_F(ToolbarManagerTest, NoWorkingDatabaseNoUpdate) {
    CLispLoadReactor* reactor = g_ToolbarManager->Reactor;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    reactor->UpdatePending = 1;
    reactor->lispEnded();
    EXPECT_TRUE(ed::takeQueuedExpressions().empty());
    // The working database is shared by the whole host, so the drawing is put back before
    // tear-down. The check above is an EXPECT, which lets this line run even when it fails.
    acdbHostApplicationServices()->setWorkingDatabase(&db());
}

}  // namespace
