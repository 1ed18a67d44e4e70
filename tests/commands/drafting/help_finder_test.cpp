// HelpFinder: the viewer it finds or asks for, and the help file's path on the viewer's command
// line as one argument however the settings spell it. Program starts are recorded, never run.
#include <filesystem>
#include <fstream>
#include "commands/drafting/help_finder.h"
#include "platform/win/private_profile.h"
#include "platform/win/shell.h"
#include "tests/common/app_test.h"

namespace {

class HelpFinderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        win::shellLog().clear();
    }
    // The system folder as the program spells it (code page 936).
    static std::string SystemFolder() {
        char folder[MAX_PATH] = {};
        GetSystemDirectory(folder, MAX_PATH);
        return folder;
    }
    static void MakeFile(const std::string& utf8Path) {
        std::filesystem::create_directories(std::filesystem::path(utf8Path).parent_path());
        std::ofstream(utf8Path) << "viewer";
    }
};

TEST_F(HelpFinderTest, StartsTheSystemViewerOnTheHelpFileAsOneArgument) {
    MakeFile(win::windowsFolder() + "/hh.exe");
    const std::string viewer = "\"" + SystemFolder() + "\\hh.exe\" ";
    struct Case {
        const char* what;
        const char* location;
        const char* argument;
    } cases[] = {
        {"the example: C:\\Help", "C:\\Help", "\"C:\\Help\\Travenna.chm\""},
        {"blanks stay in the one argument", "C:\\Program Files\\Help", "\"C:\\Program Files\\Help\\Travenna.chm\""},
        {"a quote cannot end the argument", "C:\\Help\" /evil \"x", "\"C:\\Help\\\" /evil \\\"x\\Travenna.chm\""},
        {"a backslash before a quote is doubled", "C:\\a\\\" b", "\"C:\\a\\\\\\\" b\\Travenna.chm\""},
        // 乗 is 0x81 0x5C: its second byte is not a backslash.
        {"a Chinese character ending in the backslash's code", "C:\\乗\"", "\"C:\\乗\\\"\\Travenna.chm\""},
        {"no location: the file in the root", "", "\"\\Travenna.chm\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::shellLog().clear();
        SetRegistry("HelpFile Location", "Location", c.location);
        HelpFinder();
        ASSERT_EQ(1u, win::shellLog().size());
        EXPECT_EQ("WinExec " + viewer + c.argument, win::shellLog()[0]);
        EXPECT_TRUE(MessageBoxes().empty()) << "the viewer started";
    }
}

TEST_F(HelpFinderTest, AsksForTheViewerWhenTheSystemFolderLacksIt) {
    const std::string chosen = TempPath("tools/HH.exe");
    MakeFile(chosen);
    SetRegistry("HelpFile Location", "Location", "C:\\Help");
    Answers("@file " + chosen + "\n");
    HelpFinder();
    EXPECT_TRUE(Printed("找不到命令文件 HH.EXE")) << Transcript();
    ASSERT_EQ(1u, win::shellLog().size());
    EXPECT_EQ("WinExec \"" + chosen + "\" \"C:\\Help\\Travenna.chm\"", win::shellLog()[0]);

    win::shellLog().clear();
    Answers("");  // the file dialog cancelled
    HelpFinder();
    EXPECT_TRUE(win::shellLog().empty()) << "a cancelled dialog starts nothing";
}

}  // namespace
