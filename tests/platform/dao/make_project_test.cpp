// Building project files: the demo project goes in whole with every schema table listed by the
// sqlite3 shell; a bad statement, or a value in a number column that is no number, leaves no file,
// keeps an earlier one as it was and is named by its line.
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include "platform/text/encoding.h"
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

// Narrow literals are code page 936; the SQL and the messages of a make are UTF-8.

// A value the project SQL puts into a column of a number type must be a number (or NULL): text that
// SQLite cannot take as one, bytes, or a number beyond a real (stored as Inf, or a number other than
// 0 stored as 0) is refused naming its line, table, column and type, and no project is made; a
// number written in quotes is a number.
TEST(MakeProjectTest, AValueInANumberColumnMustBeANumber) {
    TestFolder folder;
    const std::string schema =
        "CREATE TABLE [桩] ([墩台号] INTEGER, [桩长] DOUBLE, [根数] LONG, [重] SINGLE, [有] BIT, [名] TEXT(10), [日] DATETIME);";
    const struct Case {
        const char* name;
        std::string rows;
        std::string refused;  // "" when the project is made
    } cases[] = {
        {"a letter O for a zero", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, '31OO');",
         "project SQL line 3: '31OO' in [桩].[桩长] (DOUBLE) is not a number"},
        {"an empty text", "INSERT INTO [桩] ([墩台号], [根数]) VALUES (2, '');", "project SQL line 3: '' in [桩].[根数] (LONG) is not a number"},
        {"a word for a Boolean", "INSERT INTO [桩] ([有]) VALUES ('True');", "project SQL line 3: 'True' in [桩].[有] (BIT) is not a number"},
        {"bytes", "INSERT INTO [桩] ([重]) VALUES (X'00');", "project SQL line 3: X'00' in [桩].[重] (SINGLE) is not a number"},
        {"an integer column", "INSERT INTO [桩] ([墩台号]) VALUES ('一');", "project SQL line 3: '一' in [桩].[墩台号] (INTEGER) is not a number"},
        {"the second row of a statement", "INSERT INTO [桩] ([桩长]) VALUES (1.0),\n ('2,5');",
         "project SQL line 3: '2,5' in [桩].[桩长] (DOUBLE) is not a number"},
        {"an update", "INSERT INTO [桩] ([桩长]) VALUES (1.0);\nUPDATE [桩] SET [桩长] = 'long';",
         "project SQL line 4: 'long' in [桩].[桩长] (DOUBLE) is not a number"},
        // A number a real cannot hold: stored as Inf or as 0, which no drawing can take or which
        // says another length than was typed.
        {"a number too large", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, 1e999);",
         "project SQL line 3: 1e999 in [桩].[桩长] (DOUBLE) is not a number a project can hold: it would be stored as Inf"},
        {"a number too large in quotes, by its place in the row", "INSERT INTO [桩] VALUES (2, '-1e999', 1, 1, 1, 'a', NULL);",
         "project SQL line 3: '-1e999' in [桩].[桩长] (DOUBLE) is not a number a project can hold: it would be stored as Inf"},
        {"a number too small in quotes", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, '1e-400');",
         "project SQL line 3: '1e-400' in [桩].[桩长] (DOUBLE) is not a number a project can hold: it would be stored as 0"},
        {"a number too small with its sign", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, -1e-400);",
         "project SQL line 3: -1e-400 in [桩].[桩长] (DOUBLE) is not a number a project can hold: it would be stored as 0"},
        {"a number too small by an update", "INSERT INTO [桩] ([桩长]) VALUES (1.0);\nUPDATE [桩] SET [名] = 'x', [桩长] = '0.5e-400' WHERE 1;",
         "project SQL line 4: '0.5e-400' in [桩].[桩长] (DOUBLE) is not a number a project can hold: it would be stored as 0"},
        {"an expression beyond a real", "INSERT INTO [桩] ([桩长]) VALUES (1e308 * 10);",
         "project SQL line 3: Inf in [桩].[桩长] (DOUBLE) of row 1 is not a finite number"},
        // An expression that gives no number: SQLite stores NULL for it without a word.
        {"a division by zero", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, 1/0);",
         "project SQL line 3: 1/0 in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would be stored as "
         "NULL"},
        {"zero by zero, by its place in the row", "INSERT INTO [桩] VALUES (2, 0.0/0, 1, 1, 1, 'a', NULL);",
         "project SQL line 3: 0.0/0 in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would be stored as "
         "NULL"},
        {"Inf less Inf by an update", "INSERT INTO [桩] ([桩长]) VALUES (1.0);\nUPDATE [桩] SET [根数] = 1e308*10-1e308*10;",
         "project SQL line 4: 1e308*10-1e308*10 in [桩].[根数] (LONG) of row 1 is not a number a project can hold: it gives no number, and would "
         "be stored as NULL"},
        {"a division by zero in the second row", "INSERT INTO [桩] ([桩长]) VALUES (NULL),\n (2 * (1 % 0));",
         "project SQL line 3: 2 * (1 % 0) in [桩].[桩长] (DOUBLE) of row 2 is not a number a project can hold: it gives no number, and would be "
         "stored as NULL"},
        // COALESCE and IFNULL pass over a NULL argument: the NULL stored comes from the expression.
        {"NULL passed over by COALESCE", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, coalesce(NULL, 1/0));",
         "project SQL line 3: coalesce(NULL, 1/0) in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and "
         "would be stored as NULL"},
        {"NULL an IFNULL falls back to", "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (2, IFNULL(1/0, NULL));",
         "project SQL line 3: IFNULL(1/0, NULL) in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and "
         "would be stored as NULL"},
        // Whatever statement wrote the row: a SELECT's list, a common table's column, a column's own
        // value divided by 0, a trigger.
        {"a division by zero in a SELECT", "INSERT INTO [桩] ([墩台号], [桩长]) SELECT 2, 1/0;",
         "project SQL line 3: 1/0 in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would be stored as "
         "NULL"},
        {"Inf less Inf in a SELECT of every column", "INSERT INTO [桩] SELECT 2, 1e308*10-1e308*10 AS x, 1, 1, 1, 'a', NULL;",
         "project SQL line 3: 1e308*10-1e308*10 in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would "
         "be stored as NULL"},
        {"a common table's column", "WITH v(x) AS (SELECT 1/0) INSERT INTO [桩] ([墩台号], [桩长]) SELECT 2, x FROM v;",
         "project SQL line 3: x in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would be stored as NULL"},
        {"a column divided by zero by an update", "INSERT INTO [桩] ([桩长]) VALUES (3100.0);\nUPDATE [桩] SET [桩长] = [桩长] / 0;",
         "project SQL line 4: [桩长] / 0 in [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it gives no number, and would be "
         "stored as NULL"},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON [桩] BEGIN UPDATE [桩] SET [桩长] = 1/0 WHERE rowid = new.rowid; END;\n"
                      "INSERT INTO [桩] ([墩台号], [桩长]) VALUES (1, 3100.0), (2, 2800.0);",
         "project SQL line 4: [桩].[桩长] (DOUBLE) of row 1 is not a number a project can hold: it would be stored as NULL, which the statement does "
         "not name (a trigger, a copy with *, or an expression of a form not read here, gave no number); write NULL where no number is meant"},
        // Values copied with * are not read here: a NULL among them is none the statement names.
        {"rows copied whole", "INSERT INTO [桩] ([桩长]) VALUES (3100.0);\nWITH v AS (SELECT 1, 1/0) INSERT INTO [桩] ([墩台号], [桩长]) SELECT * FROM v;",
         "project SQL line 4: [桩].[桩长] (DOUBLE) of row 2 is not a number a project can hold: it would be stored as NULL, which the statement does "
         "not name (a trigger, a copy with *, or an expression of a form not read here, gave no number); write NULL where no number is meant"},
        // NULL named (the word NULL, or NULLIF, which is written to give one), or a column left out:
        // a NULL meant.
        {"NULL meant, beside expressions that give numbers", "INSERT INTO [桩] ([桩长], [根数]) VALUES (NULL, 2 * 12), (3100 / 2, NULLIF(1, 1));\n"
                                                             "UPDATE [桩] SET [重] = (SELECT NULL);\n"
                                                             "INSERT INTO [桩] ([墩台号], [桩长]) SELECT 3, CASE WHEN 1 THEN NULL ELSE 2 END;\n"
                                                             "INSERT INTO [桩] DEFAULT VALUES;\n"
                                                             "INSERT INTO [桩] ([桩长], [根数]) VALUES (coalesce(NULL, NULL), ifnull(NULL, NULLIF(1, 1)));\n"
                                                             "UPDATE [桩] SET [墩台号] = 4 WHERE [墩台号] IS NULL;", ""},
        {"zeros, small numbers and texts that only look like them", "INSERT INTO [桩] VALUES (0, '0.0e-400', 0, 1e-300, 0, '1e-400', NULL);\n"
                                                                     "INSERT INTO [桩] ([名], [桩长]) VALUES ('1e999', -0.0);", ""},
        {"numbers in quotes and NULL", "INSERT INTO [桩] VALUES ('2', ' 3100 ', '24', '1.5e3', '1', 'abc', '2024-01-02');\n"
                                       "INSERT INTO [桩] VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL);", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kvt = folder.path("p.kvt");
        std::string error;
        // Two lines of comment before the rows: the line named is the file's.
        const bool made = dao::makeProjectFromText(text::toUtf8(schema), text::toUtf8("-- the piles\n-- of pier 2\n" + c.rows), kvt, error);
        EXPECT_EQ(made, c.refused.empty()) << error;
        EXPECT_EQ(error, text::toUtf8(c.refused));
        EXPECT_EQ(fs::exists(kvt), made);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), made ? 1 : 0) << "nothing left beside";
        fs::remove(kvt);
    }
    // The numbers in quotes went in as numbers.
    std::string error;
    ASSERT_TRUE(dao::makeProjectFromText(text::toUtf8(schema), text::toUtf8("INSERT INTO [桩] ([桩长], [根数]) VALUES (' 3100 ', '24');"),
                                         folder.path("p.kvt"), error))
        << error;
    CDaoDatabase db;
    db.Open(folder.path("p.kvt").c_str());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [桩]");
    EXPECT_EQ(rs.GetFieldValue(1).vt, VT_R8);
    EXPECT_EQ(rs.GetFieldValue(1).dblVal, 3100.0);
    EXPECT_EQ(rs.GetFieldValue(2).vt, VT_I4);
}

// A NULL that arithmetic gives (a division by zero, an operation whose result is no number, a
// mathematical function outside its domain) is refused as that arithmetic alone is, whatever passes
// it on as if the statement named it: iif(), CASE, NULLIF(), in a VALUES row, a SELECT's list or an
// UPDATE's row; a NULL the statement names and takes (the other branch, NULLIF of equal values, a
// division its CASE keeps from zero) is made. So is a text that is no number cast to one (CAST
// makes it 0 without a word). Before, iif(1, 1/0, NULL), CASE WHEN 1 THEN 1/0 ELSE NULL END and
// nullif(1/0, 1) made a project holding NULL, and CAST('Infinity' AS REAL) one holding 0.
TEST(MakeProjectTest, ANullOfArithmeticIsRefusedWhateverPassesItOn) {
    TestFolder folder;
    const std::string schema = "CREATE TABLE [桩] ([墩台号] INTEGER, [桩长] DOUBLE, [直径] DOUBLE, [名] TEXT(10));";
    const std::string rows = "INSERT INTO [桩] VALUES (1, 3100.0, 0.0, 'a'), (2, 2800.0, 150.0, 'b');\n";
    const std::string gives = " is not a number a project can hold: the NULL it gives comes of arithmetic that gives no number (a division by "
                              "zero, a value no number holds) within it, not of the NULL it names, and would be stored as NULL";
    const struct Case {
        const char* name;
        std::string statement;  // on line 4, after the rows
        std::string refused;    // "" when the project is made
    } cases[] = {
        {"iif", "INSERT INTO [桩] ([桩长]) VALUES (iif(1, 1/0, NULL));", "iif(1, 1/0, NULL) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"CASE", "INSERT INTO [桩] ([桩长]) VALUES (CASE WHEN 1 THEN 1/0 ELSE NULL END);",
         "CASE WHEN 1 THEN 1/0 ELSE NULL END in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"NULLIF", "INSERT INTO [桩] ([桩长]) VALUES (nullif(1/0, 1));", "nullif(1/0, 1) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"a CASE of a value, a remainder", "INSERT INTO [桩] ([桩长]) VALUES (CASE 2 WHEN 2 THEN 5 % 0 ELSE NULL END);",
         "CASE 2 WHEN 2 THEN 5 % 0 ELSE NULL END in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"zero by zero, its sign turned", "INSERT INTO [桩] ([桩长]) VALUES (iif(1, -(0.0/0), NULL));",
         "iif(1, -(0.0/0), NULL) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"Inf less Inf", "INSERT INTO [桩] ([桩长]) VALUES (iif(1, 1e308 * 10 - 1e308 * 10, NULL));",
         "iif(1, 1e308 * 10 - 1e308 * 10, NULL) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"a root of a negative number", "INSERT INTO [桩] ([桩长]) VALUES (nullif(sqrt(-1), 0));",
         "nullif(sqrt(-1), 0) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"by its place in the row, in a second row", "INSERT INTO [桩] VALUES (3, 1.0, 1.0, 'c'), (4, iif(1, 2 * (1 / 0), NULL), 1.0, 'd');",
         "iif(1, 2 * (1 / 0), NULL) in [桩].[桩长] (DOUBLE) of row 4" + gives},
        {"a column divided by zero by an update", "UPDATE [桩] SET [直径] = iif([桩长] > 0, [桩长] / [直径], NULL) WHERE [墩台号] = 1;",
         "iif([桩长] > 0, [桩长] / [直径], NULL) in [桩].[直径] (DOUBLE) of row 1" + gives},
        {"a SELECT's list", "INSERT INTO [桩] ([墩台号], [桩长]) SELECT 5, nullif([桩长] / [直径], 1) FROM [桩] WHERE [墩台号] = 1;",
         "nullif([桩长] / [直径], 1) in [桩].[桩长] (DOUBLE) of row 3" + gives},
        {"after a WITH", "WITH z(v) AS (SELECT 0) INSERT INTO [桩] ([桩长]) SELECT CASE WHEN v = 0 THEN 1 / v ELSE NULL END FROM z;",
         "CASE WHEN v = 0 THEN 1 / v ELSE NULL END in [桩].[桩长] (DOUBLE) of row 3" + gives},
        // A text that is no number cast to one.
        {"Infinity cast", "INSERT INTO [桩] ([桩长]) VALUES (CAST('Infinity' AS REAL));",
         "CAST('Infinity' AS REAL) in [桩].[桩长] (DOUBLE) is not a number a project can hold: 'Infinity' is no number, and CAST would make "
         "it 0"},
        {"nan cast in an expression", "UPDATE [桩] SET [直径] = 2 * CAST('nan' AS DOUBLE);",
         "CAST('nan' AS DOUBLE) in [桩].[直径] (DOUBLE) is not a number a project can hold: 'nan' is no number, and CAST would make it 0"},
        {"a number and its unit cast", "INSERT INTO [桩] ([墩台号]) VALUES (CAST('12 m' AS INTEGER));",
         "CAST('12 m' AS INTEGER) in [桩].[墩台号] (INTEGER) is not a number a project can hold: '12 m' is no number, and CAST would make it "
         "the number it begins with"},
        // A NULL named and taken.
        {"the other branch", "INSERT INTO [桩] ([桩长]) VALUES (iif(1, NULL, 1/0)), (CASE WHEN 0 THEN 1/0 ELSE NULL END), (nullif(4/2, 2));", ""},
        {"a division kept from zero", "UPDATE [桩] SET [直径] = CASE WHEN [直径] = 0 THEN NULL ELSE [桩长] / [直径] END;", ""},
        {"NULL passed on by arithmetic", "INSERT INTO [桩] ([桩长]) SELECT iif(1, NULL * 2 + 1, 1/0) FROM [桩];", ""},
        {"numbers cast", "INSERT INTO [桩] ([桩长], [名]) VALUES (CAST(' 3100.5 ' AS REAL), CAST('abc' AS REAL));", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kvt = folder.path("p.kvt");
        std::string error;
        const bool made = dao::makeProjectFromText(text::toUtf8(schema), text::toUtf8("-- the piles\n" + rows + "\n" + c.statement), kvt, error);
        EXPECT_EQ(made, c.refused.empty()) << error;
        EXPECT_EQ(error, c.refused.empty() ? std::string() : text::toUtf8("project SQL line 4: " + c.refused));
        EXPECT_EQ(fs::exists(kvt), made);
        fs::remove(kvt);
    }
}

// A bad token is named by its own line, after statements and comments on the lines before it.
TEST(MakeProjectTest, ABadTokenIsNamedByItsLine) {
    TestFolder folder;
    std::string error;
    EXPECT_FALSE(dao::makeProjectFromText("CREATE TABLE [T] ([a] DOUBLE);", "INSERT INTO [T] VALUES (1.0);\n-- pier 2\n\nINSERT INTO [T] VALUES (31OO);",
                                          folder.path("p.kvt"), error));
    EXPECT_EQ(error, "project SQL near line 4: unrecognized token: \"31OO\"");
}

}  // namespace
