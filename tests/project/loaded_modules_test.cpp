// File names and extensions of module paths, the loaded-module test, and loading a companion module
// into the suite's list.
#include "platform/rx/loaded_apps.h"
#include "project/loaded_modules.h"
#include "tests/common/app_test.h"

namespace {

using LoadedModulesTest = AppTest;

TEST_F(LoadedModulesTest, FileNamesAndExtensions) {
    struct Case {
        const char* path;
        const char* name;
        const char* extension;
    } cases[] = {
        {"C:\\ACAD\\TVAMainMenu.arx", "TVAMainMenu.arx", "ARX"},
        {"/opt/acad/menu.Arx", "menu.Arx", "ARX"},
        {"name", "name", "AME"},
        {"arx", "arx", ""},
        {"dir\\", "", "IR\\"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.name, FileNameOfPath(c.path)) << c.path;
        EXPECT_STREQ(c.extension, FileExtensionUpper(c.path)) << c.path;
    }
}

TEST_F(LoadedModulesTest, LoadedModulesAreFoundByFileNameWhateverTheCase) {
    rx::addLoadedApplication("tvamainmenu.arx");
    rx::addLoadedApplication("Helper.exe");
    struct Case {
        const char* path;
        int loaded;
    } cases[] = {
        {"C:\\ACAD\\TVAMAINMENU.ARX", 1},
        {"tvamainmenu.arx", 1},
        {"C:\\ACAD\\Helper.exe", 0},  // not an ARX path: compared whole
        {"helper.EXE", 1},
        {"other.arx", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.loaded, IsArxLoaded(c.path)) << c.path;
}

TEST_F(LoadedModulesTest, LoadingACompanionModuleListsItOnce) {
    SetRegistry("Loaded ARX Application", "AppName", "Travenna.arx,");
    LoadCompanionArx("TVAMainMenu.arx");
    EXPECT_EQ("TRAVENNA.ARX,TVAMainMenu.arx,", Registry("Loaded ARX Application", "AppName"));
    EXPECT_EQ(1, IsArxLoaded("TVAMainMenu.arx"));
    SetRegistry("Loaded ARX Application", "AppName", "kept,");
    LoadCompanionArx("TVAMainMenu.arx");
    EXPECT_EQ("kept,", Registry("Loaded ARX Application", "AppName")) << "a loaded module changes nothing";
}

}  // namespace
