// The other half's project check and copying a project table into another project.
#include "drafting/half_bridge_project.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "project/project_database.h"
#include "tests/common/app_test.h"

namespace {

using HalfBridgeProjectTest = AppTest;

// Checks two operations on project databases, using small project files built from SQL rows. One
// test opens a left half as the current project and offers other files to the check, which accepts
// a file only when the bridge name agrees, the bridge is split there too and the side is the
// opposite one. The other test copies a table between two databases, each step starting from the
// rows the step before left in the target. HalfRow puts its arguments between single quotes as
// they are, so they must not contain one.
std::string HalfRow(const char* bridge, const char* transect, const char* side) {
    CString row;
    row.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('%s', '%s', '%s');\n", bridge,
               transect, side);
    return row.str();
}

TEST_F(HalfBridgeProjectTest, TheOtherHalfMustBeTheOtherSideOfTheSameSplitBridge) {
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
        // The counter gives each case a file name of its own, other1.kvt to other5.kvt.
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

TEST_F(HalfBridgeProjectTest, CopyingAProjectTable) {
    std::string sourcePath = MakeProject(
        "INSERT INTO [桥面高程信息表] (Stake, Offset1) VALUES ('K12+400', '101.5'), ('K12+420', '101.7');\n", "s.kvt");
    std::string targetPath = MakeProject("INSERT INTO [桥面高程信息表] (Stake) VALUES ('old');\n", "t.kvt");
    CDaoDatabase source, target;
    source.Open(sourcePath.c_str());
    target.Open(targetPath.c_str());
    // Stakes are kept in record order, so the comparisons check order as well as content.
    auto rows = [&](CDaoDatabase& db) {
        std::vector<std::string> stakes;
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [桥面高程信息表]");
        for (; !rs.IsEOF(); rs.MoveNext()) stakes.push_back(VariantToText(rs.GetFieldValue("Stake")).str());
        return stakes;
    };
    EXPECT_EQ(0, CopyDaoTable(&source, &target, "无此表", 1));
    EXPECT_EQ(std::vector<std::string>{"old"}, rows(target));
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 0));
    EXPECT_EQ((std::vector<std::string>{"old", "K12+400", "K12+420"}), rows(target)) << "appended";
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 1));
    EXPECT_EQ((std::vector<std::string>{"K12+400", "K12+420"}), rows(target)) << "replaced";
    // With the table gone, even a copy that only appends has to create it first.
    target.execUtf8(text::toUtf8("DROP TABLE [桥面高程信息表]"));
    EXPECT_EQ(1, CopyDaoTable(&source, &target, "桥面高程信息表", 0));
    EXPECT_EQ(2u, rows(target).size()) << "made in the target";
}

}  // namespace
