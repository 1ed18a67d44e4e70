// The save question and saving, the other half's project check, copying a project table, moving
// everything onto one layer, and the object-snap switch.
#include <filesystem>
#include "draw/layers.h"
#include "draw/model_space.h"
#include "drafting/project_utilities.h"
#include "platform/db/circle.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/sysvar.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "shell/project/project_database.h"
#include "route/state_tables.h"
#include "tests/shell/shell_fixture.h"

namespace {

using ProjectUtilitiesTest = ShellTest;

// Runs drawing and project helpers against a project database, registry values and scripted
// answers to the dialogs. The save tests first open a project, put the drawing's name in the
// registry and set the document and the answers; PromptSaveDrawing then saves the file and records
// its name in both the registry and the project. The half-bridge and table tests build their own
// project files, while the layer and snap tests open none. HalfRow puts its arguments between
// single quotes as they are, so they must not contain one.
std::string HalfRow(const char* bridge, const char* transect, const char* side) {
    CString row;
    row.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('%s', '%s', '%s');\n", bridge,
               transect, side);
    return row.str();
}

// The path comes in as CP936 and is looked up as UTF-8, which matters for names such as 立面.dwg.
bool Exists(const std::string& cp936Path) { return std::filesystem::exists(text::toUtf8(cp936Path)); }

// The whole file name has to be "drawing", optional digits and ".dwg", whatever the letter case
// and folder. So drawing12.dwg counts as unnamed, while MYDRAWING.DWG and Drawing1a.dwg do not.
TEST_F(ProjectUtilitiesTest, UnnamedDrawingNames) {
    struct Case {
        const char* path;
        bool unnamed;
    } cases[] = {
        {"Drawing1.dwg", true}, {"C:\\dwg\\DRAWING.DWG", true}, {"/tmp/drawing12.dwg", true},
        {"C:\\dwg\\MYDRAWING.DWG", false}, {"Drawing1a.dwg", false}, {"plan.dwg", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.unnamed, IsUnnamedDrawingPath(c.path)) << c.path;
}

TEST_F(ProjectUtilitiesTest, TheSaveQuestion) {
    OpenProject(MakeProject(kSmallProjectRows));
    // The project has a row for this drawing name; without one the file name would not be stored.
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    std::string named = TempPath("立面.dwg");
    std::string chosen = TempPath("chosen.dwg");
    struct Case {
        const char* what;
        std::string document;
        std::string answers;
        std::string saved;  // "" when nothing is saved
    } cases[] = {
        {"a named drawing, No", named, "@msgbox NO\n", ""},
        {"a named drawing, Yes", named, "@msgbox YES\n", named},
        {"an unnamed drawing asks for a name", "", "@msgbox YES\n@file " + chosen + "\n", chosen},
        {"an unnamed drawing, the name not given", "", "@msgbox YES\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case saves the named file and the fourth expects it to be absent, so both
        // files are removed before each case. Removing a file that does not exist is no error
        // here.
        std::filesystem::remove(text::toUtf8(named));
        std::filesystem::remove(text::toUtf8(chosen));
        // Cleared so that the fourth case does not read the name stored by the third.
        SetRegistry("Current Drawing", "FileName", "");
        ed::setDocument(&db(), c.document);
        Answers(c.answers);
        PromptSaveDrawing();
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_NE(std::string::npos, MessageBoxes().back().find("是否保存当前图形文件为"));
        // When nothing should be saved, the named path is the one looked for, and it must not
        // exist.
        EXPECT_EQ(!c.saved.empty(), Exists(c.saved.empty() ? named : c.saved));
        EXPECT_EQ(c.saved, Registry("Current Drawing", "FileName"));
        // The project row is not reset between cases and may still hold an earlier name, so it is
        // compared only after a save.
        if (!c.saved.empty()) {
            CDaoRecordset rs(g_ProjectDatabase);
            rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
            EXPECT_EQ(c.saved, VariantToText(rs.GetFieldValue("FileName")).str());
        }
    }
}

TEST_F(ProjectUtilitiesTest, SavingPurgesTheRowsOfGroupsThatAreGone) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    // Stores a base point for a group the test never draws, which makes it a row whose group is
    // gone.
    SaveGroupBasePoint(g_ProjectDatabase, "GROUNDLINE_V", AcGePoint3d(1, 2, 0), "桥型布置图绘图状态表");
    ed::setDocument(&db(), TempPath("a.dwg"));
    Answers("@msgbox YES\n");
    PromptSaveDrawing();
    AcGePoint3d p;
    // A result of 0 means that the row was no longer found after the save.
    EXPECT_EQ(0, LoadGroupBasePoint(g_ProjectDatabase, "桥型布置图绘图状态表", "GROUNDLINE_V", &p));
}

TEST_F(ProjectUtilitiesTest, AFileNameNeedsTheDrawingsRow) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "别的图");
    // With no row for the current drawing name, the registry value is left empty too.
    StoreDrawingFileName(g_ProjectDatabase, "x.dwg");
    EXPECT_EQ("", Registry("Current Drawing", "FileName"));
    // A null database is reported in a message box.
    StoreDrawingFileName(nullptr, "x.dwg");
    EXPECT_EQ("当前项目数据库已关闭。", MessageBoxes().back());
}

// Acceptance needs the same bridge name, a split bridge in both files and the opposite side. The
// first three rejected cases each break just one of these, and the last has no row to compare.
TEST_F(ProjectUtilitiesTest, TheOtherHalfMustBeTheOtherSideOfTheSameSplitBridge) {
    const char* split = "分离式(左右半桥不同)";
    OpenProject(MakeProject(HalfRow("清水河大桥", split, "左半桥"), "left.kvt"));
    struct Case {
        const char* what;
        std::string rows;  // null rows: the file is not a project
        int accepted;
    } cases[] = {
        {"the right half", HalfRow("清水河大桥", split, "右半桥"), 1},
        {"another left half", HalfRow("清水河大桥", split, "左半桥"), 0},
        {"another bridge", HalfRow("黄河大桥", split, "右半桥"), 0},
        {"a bridge built whole", HalfRow("清水河大桥", "整体式", "右半桥"), 0},
        {"a project without its general row", "", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case a file name of its own.
        std::string other = MakeProject(c.rows, "other" + std::to_string(++n) + ".kvt");
        EXPECT_EQ(c.accepted, CheckOtherHalfProject(g_ProjectDatabase, other.c_str()));
    }
    EXPECT_EQ(0, CheckOtherHalfProject(g_ProjectDatabase, g_ProjectDatabase->GetName()))
        << "the project's own file is a left half again";
    // Emptied so that the last message read below can only come from the missing file.
    win::messageBoxLog().clear();
    std::string missing = TempPath("missing.kvt");
    EXPECT_EQ(0, CheckOtherHalfProject(g_ProjectDatabase, missing.c_str()));
    EXPECT_EQ("不能打开数据库。\n" + missing, MessageBoxes().back());
}

TEST_F(ProjectUtilitiesTest, CopyingAProjectTable) {
    std::string sourcePath = MakeProject(
        "INSERT INTO [桥面高程信息表] (Stake, Offset1) VALUES ('K12+400', '101.5'), ('K12+420', '101.7');\n", "s.kvt");
    std::string targetPath = MakeProject("INSERT INTO [桥面高程信息表] (Stake) VALUES ('old');\n", "t.kvt");
    CDaoDatabase source, target;
    source.Open(sourcePath.c_str());
    target.Open(targetPath.c_str());
    // The recordset goes out of scope on return, so it is not still open on the table when that
    // table is dropped below.
    auto rows = [&](CDaoDatabase& db) {
        std::vector<std::string> stakes;
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [桥面高程信息表]");
        for (; !rs.IsEOF(); rs.MoveNext()) stakes.push_back(VariantToText(rs.GetFieldValue("Stake")).str());
        return stakes;
    };
    // The replace flag is set here, yet a table missing from the source leaves the target's own
    // rows alone.
    EXPECT_EQ(0, CopyDaoTable(&source, &target, "无此表", 1));
    EXPECT_EQ(std::vector<std::string>{"old"}, rows(target));
    // The last argument chooses between appending with 0, which keeps "old" in front of the copied
    // rows, and replacing with 1.
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 0));
    EXPECT_EQ((std::vector<std::string>{"old", "K12+400", "K12+420"}), rows(target)) << "appended";
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 1));
    EXPECT_EQ((std::vector<std::string>{"K12+400", "K12+420"}), rows(target)) << "replaced";
    // With the table gone, even a copy that only appends has to create it first.
    target.execUtf8(text::toUtf8("DROP TABLE [桥面高程信息表]"));
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 0));
    EXPECT_EQ(2u, rows(target).size()) << "made in the target";
}

TEST_F(ProjectUtilitiesTest, EverythingOntoTheFrameLayer) {
    // Asked before anything is drawn; the circle added below makes the same call succeed.
    EXPECT_EQ(RTERROR, PutEntitiesOnLayer("图框", 1)) << "an empty drawing selects nothing";
    CreateLayer("图框", "CONTINUOUS", 1);
    AcDbObjectId id;
    auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5);
    // An explicit colour, so that 256 (ByLayer) below shows the move replacing it.
    circle->setColorIndex(3);
    AppendToModelSpace(id, circle);
    EXPECT_EQ(1, PutEntitiesOnLayer("图框", 1));
    Opened<AcDbCircle> c(id);
    EXPECT_EQ("图框", std::string(c->layer()));
    EXPECT_EQ(256, c->colorIndex());
}

// The switch returns the value it replaces, so handing that value back restores OSMODE.
TEST_F(ProjectUtilitiesTest, TheSnapSwitchGivesTheOldBitsBack) {
    int old = SetOsnapMode(1);
    EXPECT_EQ(1, SetOsnapMode(old));
    EXPECT_EQ(old, ed::sysvarInt("OSMODE", -1));
}

}  // namespace
