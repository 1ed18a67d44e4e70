// Opening and closing the project: the retry of a failed open, the quiet open, the recent-project
// dialog, CloseDB, and the other half bridge's project asked for until one fits.
#include "draw/drawing_records.h"
#include "platform/win/message_box.h"
#include "platform/win/private_profile.h"
#include "platform/input/stream.h"
#include "shell/open_project_dialog.h"
#include "shell/project_connection.h"
#include "project/project_database.h"
#include "project/recent_file_list.h"
#include "tests/common/app_test.h"

namespace {

using ProjectConnectionTest = AppTest;

// Each case starts with a good project open and with known values in the registry and the ini
// file, so the checks can tell a state that was replaced from one that was left alone. A
// successful retry replaces the pointer, the stored path and the newest recent entry together; a
// failed one nulls the pointer and keeps the other two.
TEST_F(ProjectConnectionTest, AFailedOpenOffersToLookForTheFile) {
    std::string good = MakeProject(kSmallProjectRows);
    // The name has the project extension but the content is plain text, so this case fails on what
    // the file holds and not on a file that is absent.
    std::string notAProject = TempPath("notes.kvt");
    FILE* f = fopen(notAProject.c_str(), "w");
    fputs("not a project", f);
    fclose(f);
    struct Case {
        const char* what;
        std::string answers;
        int result;
        const char* message;  // the last message box, "" for none beyond the question
    } cases[] = {
        {"not looked for", "@msgbox NO\n", 0, ""},
        {"the file dialog cancelled", "@msgbox YES\n", 0, ""},
        {"another file that is no project", "@msgbox YES\n@file " + notAProject + "\n", 0,
         "不能打开数据库。该数据库文件可能已破坏，或不是合法的数据库。"},
        {"another file that opens", "@msgbox YES\n@file " + good + "\n", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopened on every pass, because a failed case leaves the pointer null; without this the
        // null check below would pass even if the open had closed nothing.
        OpenProject(good);
        SetRegistry("Current Database File", "File", "old.kvt");
        WritePrivateProfileString("Recent File List", "File1", "older.kvt", "Corvane.ini");
        Answers(c.answers);
        std::string missing = TempPath("missing.kvt");
        EXPECT_EQ(c.result, OpenProjectDatabase(missing.c_str(), &g_ProjectDatabase));
        // An assertion that ends the test, since front() and back() on an empty log would be
        // undefined.
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_NE(std::string::npos, MessageBoxes().front().find("是否要查找数据库文件"));
        if (*c.message) {
            EXPECT_EQ(c.message, MessageBoxes().back());
        }
        // A new list loaded after the open reads what was stored; File1 of the ini file comes back
        // as entry 0.
        RecentFileList recent(6);
        recent.LoadRecentFiles();
        if (c.result) {
            ASSERT_NE(nullptr, g_ProjectDatabase);
            EXPECT_EQ(good, g_ProjectDatabase->GetName().str());
            EXPECT_EQ(good, Registry("Current Database File", "File"));
            EXPECT_EQ(good, recent.entry(0).str());
        } else {
            EXPECT_EQ(nullptr, g_ProjectDatabase) << "the project that was open is closed too";
            EXPECT_EQ("old.kvt", Registry("Current Database File", "File"));
            EXPECT_STREQ("older.kvt", recent.entry(0));
        }
        // Emptied so that front() and back() on the next pass see that case's boxes only.
        win::messageBoxLog().clear();
    }
}

// No answers are queued here, unlike the retrying open above. The failure gives exactly two boxes:
// the first names the full path, the second offers the help file.
TEST_F(ProjectConnectionTest, AQuietOpenReportsTheFailureOnce) {
    std::string missing = TempPath("missing.kvt");
    EXPECT_EQ(0, OpenDatabaseQuiet(missing.c_str(), &g_ProjectDatabase));
    EXPECT_EQ(nullptr, g_ProjectDatabase);
    ASSERT_EQ(2u, MessageBoxes().size());
    EXPECT_EQ("不能打开当前数据库 [" + missing + "]。", MessageBoxes()[0]);
    EXPECT_NE(std::string::npos, MessageBoxes()[1].find("你想查看帮助文件吗?"));
}

// The recent-project dialog as it would be with no entry selected.
class NothingSelected : public COpenProjectDialog {
protected:
    // The base class runs first, so any selection it makes is undone afterwards; index -1 clears
    // the selection of a list.
    BOOL OnInitDialog() override {
        COpenProjectDialog::OnInitDialog();
        m_List.SetCurSel(-1);
        return TRUE;
    }
};

TEST_F(ProjectConnectionTest, OkWithNothingSelectedKeepsTheDialogOpen) {
    // OK has to be refused for CANCEL to be read at all. If OK closed the dialog, DoModal would
    // not return IDCANCEL and the second answer would still be waiting in the stream.
    Answers("@dialog OK\n@dialog CANCEL\n");
    NothingSelected dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(input::Stream::instance().atEnd()) << "the dialog stayed open for the second answer";
    EXPECT_STREQ("", dialog.m_Chosen);
}

TEST_F(ProjectConnectionTest, CloseDbClosesBothAndForgetsThePath) {
    std::string good = MakeProject(kSmallProjectRows);
    // The second pass finds both pointers already null from the first, so CloseDB must cope with
    // nothing open and still clear the path, which is set again on each pass.
    for (bool open : {true, false}) {
        if (open) {
            OpenProject(good);
            g_HalfBridgeDatabase = new CDaoDatabase;
            g_HalfBridgeDatabase->Open(good.c_str());
        }
        SetRegistry("Current Database File", "File", good.c_str());
        CloseDB();
        EXPECT_EQ(nullptr, g_ProjectDatabase);
        EXPECT_EQ(nullptr, g_HalfBridgeDatabase);
        EXPECT_EQ("", Registry("Current Database File", "File"));
    }
}

TEST_F(ProjectConnectionTest, TheOtherHalfIsAskedForUntilOneFits) {
    const char* split = "分离式(左右半桥不同)";
    CString rows;
    rows.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('桥', '%s', '左半桥');\n", split);
    OpenProject(MakeProject(rows.str(), "left.kvt"));
    // The same bridge name and transect type as the left project; only LeftOrRight differs, which
    // makes this the fitting other half.
    rows.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('桥', '%s', '右半桥');\n", split);
    std::string right = MakeProject(rows.str(), "right.kvt");
    std::string wrong = MakeProject(kSmallProjectRows, "wrong.kvt");

    // One answer only: the wrong file is refused, the question comes again, and the exhausted
    // answers count as a cancel.
    Answers("@file " + wrong + "\n");
    OpenHalfBridgeDatabase();
    EXPECT_EQ(nullptr, g_HalfBridgeDatabase) << "refused, then cancelled";

    // The pointer is still null from the cancelled run, so the database found below can only come
    // from this one.
    Answers("@file " + wrong + "\n@file " + right + "\n");
    OpenHalfBridgeDatabase();
    ASSERT_NE(nullptr, g_HalfBridgeDatabase);
    EXPECT_EQ(right, g_HalfBridgeDatabase->GetName().str());
}

}  // namespace
