// The commands that open the project: LoadDB with its recent-project dialog, and LoadDBAuto, which
// makes a menu window that exists anew with the menu of an open project.
#include "draw/drawing_records.h"
#include "frame/main_frame.h"
#include "platform/win/private_profile.h"
#include "commands/shell/project_commands.h"
#include "project/project_database.h"
#include "project/recent_file_list.h"
#include "tests/common/app_test.h"

namespace {

using ProjectCommandsTest = AppTest;

TEST_F(ProjectCommandsTest, LoadDbListsTheRecentProjectsAndRecordsTheChoice) {
    std::string good = MakeProject(kSmallProjectRows);
    WritePrivateProfileString("Recent File List", "File0", "zero.kvt", "Corvane.ini");
    WritePrivateProfileString("Recent File List", "File1", good.c_str(), "Corvane.ini");
    WritePrivateProfileString("Recent File List", "File2", "None", "Corvane.ini");
    WritePrivateProfileString("Recent File List", "File14", "last.kvt", "Corvane.ini");
    // The list: the unlisted entry, zero.kvt, the project, last.kvt; "None" is not shown.
    Answers("@dialog 1098:select=2 OK\n");
    LoadDB();
    ASSERT_NE(nullptr, g_ProjectDatabase);
    EXPECT_EQ(good, Registry("Current Database File", "File"));
    CString project, other;
    EXPECT_EQ(1, LoadProjectPaths(&project, &other));
    EXPECT_EQ(good, project.str());
    EXPECT_STREQ("", other);
}

TEST_F(ProjectCommandsTest, LoadDbWithAnEmptyListAsksForTheFile) {
    std::string good = MakeProject(kSmallProjectRows);
    // Only the unlisted entry is there, selected: OK goes on to the file dialog.
    Answers("@dialog OK\n@file " + good + "\n");
    LoadDB();
    ASSERT_NE(nullptr, g_ProjectDatabase);
    RecentFileList recent(6);
    recent.LoadRecentFiles();
    EXPECT_EQ(good, recent.entry(0).str());
}

TEST_F(ProjectCommandsTest, LoadDbAutoAsksOnlyWithoutARegisteredProject) {
    std::string good = MakeProject(kSmallProjectRows);
    Answers("@file " + good + "\n");
    LoadDBAuto();
    ASSERT_NE(nullptr, g_ProjectDatabase);
    EXPECT_EQ(good, Registry("Current Database File", "File"));
    delete g_ProjectDatabase;
    g_ProjectDatabase = nullptr;
    Answers("");
    LoadDBAuto();
    EXPECT_NE(nullptr, g_ProjectDatabase);
}

TEST_F(ProjectCommandsTest, LoadDbAutoGivesTheMenuWindowTheProjectsMenu) {
    std::string good = MakeProject(kSmallProjectRows);
    SetRegistry("Current Database File", "File", good.c_str());
    g_MainFrame = CreateMainFrame(nullptr, g_ProjectDatabase != nullptr);
    ASSERT_NE(nullptr, g_MainFrame);
    EXPECT_EQ(1039u, g_MainFrame->MenuResource()) << "no project: the short menu";
    LoadDBAuto();
    ASSERT_NE(nullptr, g_MainFrame);
    EXPECT_EQ(1037u, g_MainFrame->MenuResource());
    DestroyMainFrame();
}

}  // namespace
