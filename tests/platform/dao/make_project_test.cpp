// Building project files: the demo project goes in whole with every schema table listed by the
// sqlite3 shell; a bad statement leaves no file and keeps an earlier one as it was.
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> schemaTables() {
    std::ifstream in(TRAVENNA_SOURCE_DIR "/resources/project/schema.sql");
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::set<std::string> names;
    std::regex create(R"(CREATE TABLE \[([^\]]+)\])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), create); it != std::sregex_iterator(); ++it) names.insert((*it)[1]);
    return names;
}

TEST(MakeProjectTest, DemoProjectHoldsEveryTable) {
    // In a folder of its own: a project left among the saved test drawings would be the project a
    // drawing there finds beside itself.
    TestFolder folder;
    std::string kvt = folder.path("demo.kvt");
    std::string error;
    ASSERT_TRUE(dao::makeProject(TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", kvt, error)) << error;

    std::string command = "sqlite3 '" + kvt + "' .tables";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listed;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) listed.append(buf, n);
    ASSERT_EQ(pclose(pipe), 0);
    std::istringstream words(listed);
    std::set<std::string> tables{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    auto expected = schemaTables();
    EXPECT_GT(expected.size(), 80u);
    for (const auto& name : expected) EXPECT_TRUE(tables.count(name)) << name;

    // The layout row and the bridge's five spans are there for the readers.
    CDaoDatabase db;
    db.Open(kvt.c_str());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [上构布置明细表] Order By 上构布置明细表.SpanNumber;");
    rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 5);
    rs.Close();
    rs.Open(dbOpenDynaset, "Select * From [图形布置信息表] WHERE (((图形布置信息表.DrawingName)=\"桥型布置图\"))");
    EXPECT_FALSE(rs.IsEOF());
}

TEST(MakeProjectTest, BadSqlLeavesNoHalfWrittenFile) {
    TestFolder folder;
    std::string kvt = folder.path("p.kvt");
    std::string error;
    ASSERT_TRUE(dao::makeProjectFromText("CREATE TABLE [T] ([a] DOUBLE);", "INSERT INTO [T] VALUES (1.0);", kvt, error)) << error;
    auto before = fs::file_size(kvt);

    const char* bad[] = {"INSERT INTO [T] VALUES (2.0);\nINSERT INTO [U] VALUES (1);", "INSERT INTO [T] VALUES (", "garbage"};
    for (const char* sql : bad) {
        error.clear();
        EXPECT_FALSE(dao::makeProjectFromText("CREATE TABLE [T] ([a] DOUBLE);", sql, kvt, error)) << sql;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(fs::file_size(kvt), before);
    }
    CDaoDatabase db;
    db.Open(kvt.c_str());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [T]");
    rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 1);
    db.Close();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "no temporary file left behind";
    EXPECT_FALSE(dao::makeProject(TRAVENNA_SOURCE_DIR "/examples/no-such.sql", kvt, error));
}

}  // namespace
