// A drawing finds its projects by the full paths it records, from whatever folder it is opened, and
// never takes another bridge's file of the same name for its own: a drawing kept "p.kvt" as typed,
// and opened from a folder holding another bridge's p.kvt it drew that bridge's columns and title
// into itself and wrote a row into that project, without a word.
#include <filesystem>
#include <fstream>
#include <string>

#include "draw/drawing_records.h"
#include "platform/dao/database.h"
#include "project/project_database.h"
#include "shell/drawing_projects.h"
#include "shell/project_connection.h"
#include "tests/common/app_test.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

using DrawingProjectsTest = AppTest;

// The current folder for the scope, the one before it back on every way out.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(before_); }

private:
    fs::path before_;
};

std::string Rows(const char* bridge) {
    return std::string("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('") + bridge +
           "', '整体式', '全桥');\n";
}

TEST_F(DrawingProjectsTest, ARecordedPathLeadsFromTheDrawingsFolder) {
    const std::string t = fs::path(TempPath("x")).parent_path().lexically_normal().generic_string();
    for (const char* folder : {"drawing", "here/sub"}) fs::create_directories(t + "/" + folder);
    for (const char* file : {"drawing/p.kvt", "here/p.kvt", "here/sub/q.kvt", "drawing/r.kvt"})
        std::ofstream(t + "/" + file) << "x";
    const CurrentFolder here(t + "/here");
    const std::string drawing = t + "/drawing/";
    const struct {
        const char* what;
        std::string recorded, folder, path;
        bool moved;
    } cases[] = {
        {"a bare name beside the drawing, not in the current folder", "p.kvt", drawing, t + "/drawing/p.kvt", false},
        {"a full path that names its file", t + "/here/p.kvt", drawing, t + "/here/p.kvt", false},
        {"an earlier version's path, relative to where it ran", "sub/q.kvt", drawing, t + "/here/sub/q.kvt", true},
        {"a full path gone: where it leads (the caller looks beside the drawing)", t + "/gone/r.kvt", drawing,
         t + "/gone/r.kvt", false},
        {"a drawing never saved reads from the current folder", "../drawing/p.kvt", "", t + "/drawing/p.kvt", false},
        {"no file anywhere: where the path leads", "none.kvt", drawing, t + "/drawing/none.kvt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FoundProject found = FindDrawingProject(c.recorded.c_str(), c.folder.c_str());
        EXPECT_EQ(found.path.str(), c.path);
        EXPECT_EQ(found.moved, c.moved);
    }
}

TEST_F(DrawingProjectsTest, AnotherBridgesFileIsNotTakenForTheDrawingsProject) {
    for (const char* folder : {"A", "B", "C"}) fs::create_directories(TempPath(folder));
    const std::string own = MakeProject(Rows("清水河大桥"), "A/p.kvt");
    const std::string other = MakeProject(Rows("另一座桥"), "C/p.kvt");
    OpenProject(own);
    RecordDrawingProjects(g_ProjectDatabase, nullptr);
    SaveAndReopen(TempPath("B/d.dxf"));
    ReplaceProject(nullptr);

    // Saved into another folder and opened from a third that holds another bridge's file of the
    // name typed: its own project, by the full path it keeps.
    {
        const CurrentFolder elsewhere(TempPath("C"));
        ASSERT_TRUE(ReopenDrawingProjects());
        EXPECT_EQ(g_ProjectDatabase->GetName().str(), own);
    }

    // Another bridge's project put in its project's place (a file of its own, as a copy that is
    // renamed there makes it): said, not opened, written to by nothing, and the drawing keeps the
    // record of its own project.
    ReplaceProject(nullptr);
    fs::copy_file(other, own + ".new");
    fs::rename(own + ".new", own);
    const std::string bytes = FileBytes(own);
    EXPECT_FALSE(ReopenDrawingProjects());
    EXPECT_EQ(g_ProjectDatabase, nullptr);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find("另一座桥"), std::string::npos) << MessageBoxes()[0];
    EXPECT_NE(MessageBoxes()[0].find("LoadDB"), std::string::npos) << MessageBoxes()[0];
    EXPECT_EQ(Registry("Current Database File", "File"), "");
    EXPECT_EQ(FileBytes(own), bytes);
    CString path, half;
    ASSERT_TRUE(LoadProjectPaths(&path, &half));
    EXPECT_EQ(path.str(), own);
    ProjectIdentity project, otherHalf;
    ASSERT_TRUE(LoadProjectIdentities(&project, &otherHalf));
    EXPECT_EQ(project, (ProjectIdentity{"清水河大桥", "全桥"}));
}

TEST_F(DrawingProjectsTest, ADrawingOfAnEarlierVersionIsReadFromItsFolderFirstAndRecordedWhole) {
    // It kept the path as typed and nothing of what the project was.
    for (const char* folder : {"A", "B", "C"}) fs::create_directories(TempPath(folder));
    const std::string own = MakeProject(Rows("清水河大桥"), "A/p.kvt");
    const std::string other = MakeProject(Rows("另一座桥"), "C/p.kvt");
    SaveProjectPaths("p.kvt", "");
    SaveAndReopen(TempPath("A/d.dxf"));
    const CurrentFolder elsewhere(TempPath("C"));
    ASSERT_TRUE(ReopenDrawingProjects());
    EXPECT_EQ(g_ProjectDatabase->GetName().str(), own);
    EXPECT_FALSE(Printed("那里没有这个文件"));
    CString path, half;
    ASSERT_TRUE(LoadProjectPaths(&path, &half));
    EXPECT_EQ(path.str(), own);
    ProjectIdentity project, otherHalf;
    ASSERT_TRUE(LoadProjectIdentities(&project, &otherHalf));
    EXPECT_EQ(project, (ProjectIdentity{"清水河大桥", "全桥"}));
    EXPECT_EQ(otherHalf, ProjectIdentity{});

    // With no file beside it, the path is read against the current folder as before, and said.
    SaveProjectPaths("p.kvt", "");
    for (const char* record : {"DBBRIDGE", "DBFILE"}) RemoveDictionaryEntry("XRECORD_INFO", record);
    SaveAndReopen(TempPath("B/d.dxf"));
    ASSERT_TRUE(ReopenDrawingProjects());
    EXPECT_EQ(g_ProjectDatabase->GetName().str(), other);
    EXPECT_TRUE(Printed("图形记录的项目是 [" + TempPath("B/p.kvt") + "]，那里没有这个文件：打开的是 [" + other + "]"))
        << Transcript();
}

// Where the file beside the drawing and the recorded one cannot both be its project: a drawing that
// recorded only the path takes the file beside it only where the recorded one is gone; the same file
// reached two ways is no choice to speak of; a project of no bridge name is known by its file alone.
TEST_F(DrawingProjectsTest, TheFileBesideTheDrawingIsTakenOnlyWhereItCanBeToldForItsOwn) {
    enum class Then { Kept, Removed, Replaced };
    const struct {
        const char* what;
        const char* bridge;  // the project's when the drawing recorded it
        bool pathOnly;       // an earlier version's drawing: the full path, nothing of what it was
        Then then;           // what became of the recorded file (Replaced: by a new file of no name)
        const char* beside;  // the file of its name beside the drawing: a bridge's, "link" to it, or none
        const char* opened;  // "recorded", "beside" or "" for none
        const char* said;    // on the command line ("" for nothing of its project)
        const char* box;     // in a message box ("" for none)
    } cases[] = {
        {"path only, recorded gone, another file beside", "清水河大桥", true, Then::Removed, "另一座桥", "beside",
         "那里没有这个文件：打开的是图形旁边的 [", ""},
        {"path only, both there", "清水河大桥", true, Then::Kept, "另一座桥", "recorded", "图形旁边另有 [", ""},
        {"the drawing's folder reached by a link", "清水河大桥", false, Then::Kept, "link", "recorded", "", ""},
        {"a project of no bridge name, its own file", "", false, Then::Kept, nullptr, "recorded", "", ""},
        {"a project of no bridge name, another file of none put in its place", "", false, Then::Replaced, nullptr, "",
         "", "记下的项目没有桥名，而项目文件 ["},
        {"recorded gone, another bridge's beside: not taken, the recorded one asked for", "清水河大桥", false,
         Then::Removed, "另一座桥", "", "", "是否要查找数据库文件"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = std::to_string(++n);
        for (const char* folder : {"/A", "/D"}) fs::create_directories(TempPath(at + folder));
        const std::string recorded = MakeProject(Rows(c.bridge), at + "/A/p.kvt"), beside = TempPath(at + "/D/p.kvt");
        OpenProject(recorded);
        RecordDrawingProjects(g_ProjectDatabase, nullptr);
        if (c.pathOnly)
            for (const char* record : {"DBBRIDGE", "DBFILE"}) RemoveDictionaryEntry("XRECORD_INFO", record);
        SaveAndReopen(TempPath(at + "/D/d.dxf"));
        ReplaceProject(nullptr);
        if (c.then != Then::Kept) fs::remove(recorded);
        if (c.then == Then::Replaced) MakeProject(Rows(""), at + "/A/p.kvt");
        if (c.beside && std::string(c.beside) == "link") fs::create_symlink(TempPath(at + "/A"), TempPath(at + "/E"));
        else if (c.beside) MakeProject(Rows(c.beside), at + "/D/p.kvt");
        if (c.beside && std::string(c.beside) == "link") SaveAndReopen(TempPath(at + "/E/d.dxf"));
        const std::string besideBytes = FileBytes(beside);
        ClearTranscript();
        const std::size_t boxes = MessageBoxes().size();
        if (std::string(c.box).find("是否") != std::string::npos) Answers("@msgbox NO\n");
        ReopenDrawingProjects();
        const std::string opened = g_ProjectDatabase ? g_ProjectDatabase->GetName().str() : "";
        EXPECT_EQ(opened, *c.opened == 'r' ? recorded : *c.opened == 'b' ? beside : "");
        if (*c.said) {
            EXPECT_TRUE(Printed(c.said)) << Transcript();
        } else {
            EXPECT_FALSE(Printed("图形记录的项目是")) << Transcript();
        }
        const std::vector<std::string> shown = MessageBoxes();
        ASSERT_EQ(shown.size(), boxes + (*c.box ? 1 : 0));
        if (*c.box) {
            EXPECT_NE(shown.back().find(c.box), std::string::npos) << shown.back();
        }
        if (*c.opened != 'b') {
            EXPECT_EQ(FileBytes(beside), besideBytes);
        }
        ReplaceProject(nullptr);
    }
}

}  // namespace
