// The declared row readers: one rule from field to member per column kind, the reader's scale, the
// Required refusal, the failures of the project file and the quoting of outside texts.
#include "project/project_rows.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <filesystem>
#include <string>
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

struct SampleRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<SampleRow>> Columns();
    CString Name;
    double Length = -1;
    int Count = -1;
    short Small = -1;
    bool Flag = false;
};

std::span<const rows::Column<SampleRow>> SampleRow::Columns() {
    static const rows::Column<SampleRow> columns[] = {
        {"Name", &SampleRow::Name},
        {"Length", &SampleRow::Length, rows::kScaled},
        {"Count", &SampleRow::Count},
        {"Small", &SampleRow::Small},
        {"Flag", &SampleRow::Flag},
    };
    return columns;
}

struct RequiredRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<RequiredRow>> Columns();
    double Length = 0;
};

std::span<const rows::Column<RequiredRow>> RequiredRow::Columns() {
    static const rows::Column<RequiredRow> columns[] = {{"Length", &RequiredRow::Length, rows::kRequired}};
    return columns;
}

// Length and Count read as their texts read, as the by-position readers take every field.
struct TextReadRow {
    static constexpr const char* kTable = "小数表";
    static std::span<const rows::Column<TextReadRow>> Columns();
    double Length = -1;
    int Count = -1;
};

std::span<const rows::Column<TextReadRow>> TextReadRow::Columns() {
    static const rows::Column<TextReadRow> columns[] = {
        {"Length", &TextReadRow::Length, rows::kAsText | rows::kScaled},
        {"Count", &TextReadRow::Count, rows::kAsText},
    };
    return columns;
}

struct MissingColumnRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<MissingColumnRow>> Columns();
    double Nothing = 0;
};

std::span<const rows::Column<MissingColumnRow>> MissingColumnRow::Columns() {
    static const rows::Column<MissingColumnRow> columns[] = {{"NoSuchColumn", &MissingColumnRow::Nothing}};
    return columns;
}

struct AbsentTableRow {
    static constexpr const char* kTable = "不存在的表";
    static std::span<const rows::Column<AbsentTableRow>> Columns();
    double Nothing = 0;
};

std::span<const rows::Column<AbsentTableRow>> AbsentTableRow::Columns() {
    static const rows::Column<AbsentTableRow> columns[] = {{"Nothing", &AbsentTableRow::Nothing}};
    return columns;
}

struct IdRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<IdRow>> Columns() {
        static const rows::Column<IdRow> columns[] = {{"Id", &IdRow::Id}};
        return columns;
    }
    int Id = 0;
};

// A column whose name is a code and its label, a column named by its meaning, and a member not declared.
struct LabelledRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<LabelledRow>> Columns() {
        static const rows::Column<LabelledRow> columns[] = {
            {"Angle", &LabelledRow::Angle},
            {"m1", &LabelledRow::m1, rows::kNotBelowZero, "m1（第一区间隔数）"},
            {"桩长", &LabelledRow::Length, rows::kLength | rows::kNotBelowZero},
        };
        return columns;
    }
    double Angle = 0;
    short m1 = 0;
    double Length = 0;
    double Undeclared = 0;
};

// Rows: id 1 plain numbers, 2 nulls, 3 texts in numeric columns, 4 out of range, 5 a name with
// quotes and brackets; in [小数表] also 6, more decimals than a field's text keeps.
const char* kSchema =
    "CREATE TABLE [样例表] (Id LONG, Name TEXT(50), Length DOUBLE, Count DOUBLE, Small DOUBLE, Flag BIT);"
    "CREATE TABLE [小数表] (Id LONG, Length DOUBLE, Count DOUBLE);"
    "CREATE TABLE [越界表] (Id LONG, Length DOUBLE, Count DOUBLE, Most DOUBLE);";
const char* kRows =
    "INSERT INTO [样例表] VALUES (1, '一号', 12.5, 7, 3, 1);"
    "INSERT INTO [样例表] VALUES (2, NULL, NULL, NULL, NULL, NULL);"
    "INSERT INTO [样例表] VALUES (3, '三', '12.75m', '7.9', 'x', 'abc');"
    "INSERT INTO [样例表] VALUES (4, '四', 1e10, 5e9, -5e9, 0);"
    "INSERT INTO [样例表] VALUES (5, 'a\"b]'' OR 1=1', 2, 2, 2, 0);"
    "INSERT INTO [小数表] VALUES (1, 12.5, 7), (2, NULL, NULL), (3, '12.75m', '7.9'), (6, -12.3456789, 7.9999);"
    "INSERT INTO [越界表] VALUES (1, 1e10, 100, 100), (2, 1e999, 1, 1), (3, -1e999, 1, 1), (4, 1e308, 1, 1),"
    " (5, -2e10, 1, 1), (6, 1, 101, 1), (7, 1, -1, 1), (8, 1, 32767, 1), (9, 1, 1, -1), (10, 1, 1, 32767);";

class ProjectRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::string path = folder_.path("rows.kvt");
        // Text in number columns as another program may have written it: the readers refuse it.
        ASSERT_TRUE(dao::makeProjectFromText(text::toUtf8(kSchema), text::toUtf8(kRows), path, error, dao::ExistingProject::Replace,
                                             nullptr, dao::TextInNumbers::Keep))
            << error;
        db_.Open(path.c_str());
    }
    void TearDown() override { db_.Close(); }
    SampleRow ReadId(int id, double scale = 1.0) {
        SampleRow row;
        RowRead read = ReadFirstRow(&db_, row, RowQuery::Where(SampleRow::kTable, "Id", id), scale);
        EXPECT_TRUE(read) << read.message;
        return row;
    }
    TestFolder folder_;
    CDaoDatabase db_;
};

TEST_F(ProjectRowsTest, EachColumnKindFollowsTheOneRule) {
    struct Case {
        int id;
        const char* name;
        double length;
        int count;
        short small;
        bool flag;
    };
    const Case cases[] = {
        {1, "一号", 12.5, 7, 3, true},
        {2, "NULL", 0, 0, 0, false},                             // null: "NULL" and zeros
        {3, "三", 12.75, 7, 0, false},                           // texts read as atof/atoi read them
        {4, "四", 1e10, 2147483647, -32768, false},              // clamped, never undefined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SampleRow row = ReadId(c.id);
        EXPECT_STREQ(row.Name, c.name);
        EXPECT_DOUBLE_EQ(row.Length, c.length);
        EXPECT_EQ(row.Count, c.count);
        EXPECT_EQ(row.Small, c.small);
        EXPECT_EQ(row.Flag, c.flag);
    }
}

TEST(RowLabelsTest, AColumnIsNamedByItsLabelOrElseItsName) {
    struct Case {
        const char* what;
        const char* label;
        const char* found;
    };
    const Case cases[] = {
        {"a code with its meaning", "m1（第一区间隔数）", rows::LabelOf(&LabelledRow::m1)},
        {"a name that is its meaning", "桩长", rows::LabelOf(&LabelledRow::Length)},
        {"a column with no flags", "Angle", rows::LabelOf(&LabelledRow::Angle)},
        {"a member no column declares", "", rows::LabelOf(&LabelledRow::Undeclared)},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.found, c.label) << c.what;
}

TEST_F(ProjectRowsTest, OnlyScaledColumnsTakeTheScale) {
    SampleRow row = ReadId(1, 2.0);
    EXPECT_DOUBLE_EQ(row.Length, 25.0);
    EXPECT_EQ(row.Count, 7);
}

TEST_F(ProjectRowsTest, AsTextColumnsKeepTheThreeDecimalsOfTheFieldText) {
    struct Case {
        int id;
        double scale;
        double length;
        int count;
    };
    const Case cases[] = {
        {1, 1.0, 12.5, 7},
        {2, 1.0, 0, 0},             // "NULL" reads 0
        {3, 1.0, 12.75, 7},         // a text reads as before
        {6, 1.0, -12.345, 7},       // cut, not rounded, then converted
        {6, 2.0, -24.69, 7},        // the scale applies to the cut number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " x" << c.scale);
        TextReadRow row;
        ASSERT_TRUE(ReadFirstRow(&db_, row, RowQuery::Where(TextReadRow::kTable, "Id", c.id), c.scale));
        EXPECT_DOUBLE_EQ(row.Length, c.length);
        EXPECT_EQ(row.Count, c.count);
    }
}

TEST_F(ProjectRowsTest, ARequiredNumberRefusesNullAndText) {
    for (int id : {2, 3}) {
        SCOPED_TRACE(id);
        RequiredRow row;
        RowRead read = ReadFirstRow(&db_, row, RowQuery::Where(RequiredRow::kTable, "Id", id));
        EXPECT_EQ(read.status, RowStatus::BadValue);
        EXPECT_STREQ(read.message, "样例表中的Length不是数值。");
    }
    RequiredRow row;
    EXPECT_TRUE(ReadFirstRow(&db_, row, RowQuery::Where(RequiredRow::kTable, "Id", 1)));
    EXPECT_DOUBLE_EQ(row.Length, 12.5);
}

struct OptionalRow {
    static constexpr const char* kTable = "样例表";
    static std::span<const rows::Column<OptionalRow>> Columns() {
        static const rows::Column<OptionalRow> columns[] = {
            {"Length", &OptionalRow::Length, rows::kScaled},
            {"Later", &OptionalRow::Later, rows::kMayBeAbsent},
        };
        return columns;
    }
    std::optional<double> Length = -1.0;
    CString Later = "kept";
};

// What a read asks beyond the declaration: numbers it needs, a table named at run time, columns
// older projects lack, and a number that may be missing from one row without spoiling the rest.
TEST_F(ProjectRowsTest, AReadNeedsWhatItComputesWith) {
    struct Case {
        int id;
        RowStatus status;
        const char* message;
    };
    const Case cases[] = {
        {1, RowStatus::Read, ""},
        {2, RowStatus::BadValue, "样例表中的Small不是数值。"},
        {3, RowStatus::BadValue, "样例表中的Small不是数值。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SampleRow row;
        RowQuery query = RowQuery::Where(SampleRow::kTable, "Id", c.id);
        RowRead read = ReadFirstRow(&db_, row, query.Requiring({"Small"}));
        EXPECT_EQ(read.status, c.status);
        EXPECT_STREQ(read.message, c.message);
        // The same column is a plain number to a read that does not need it.
        EXPECT_TRUE(ReadFirstRow(&db_, row, RowQuery::Where(SampleRow::kTable, "Id", c.id)));
    }

    std::vector<OptionalRow> all;
    ASSERT_TRUE(ReadAllRows(&db_, all, RowQuery::OrderBy(OptionalRow::kTable, "Id"), 2.0));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].Length, std::optional<double>(25.0));
    EXPECT_FALSE(all[1].Length);  // null
    EXPECT_FALSE(all[2].Length);  // a text is not a number
    EXPECT_STREQ(all[0].Later, "kept");

    db_.execUtf8(text::toUtf8("CREATE TABLE [样例表2] AS SELECT * FROM [样例表]"));
    IdRow other;
    RowQuery elsewhere = RowQuery::Where("样例表2", "Id", 4);
    ASSERT_TRUE(ReadFirstRow(&db_, other, elsewhere.InTable("样例表2")));
    EXPECT_EQ(other.Id, 4);
    EXPECT_EQ(ReadFirstRow(&db_, other, RowQuery::All().InTable("无此表")).message.Find("数据库中没有无此表"), 0);
}

struct BoundRow {
    static constexpr const char* kTable = "越界表";
    static std::span<const rows::Column<BoundRow>> Columns() {
        static const rows::Column<BoundRow> columns[] = {
            {"Id", &BoundRow::Id},
            {"Length", &BoundRow::Length, rows::kScaled},
            {"Count", &BoundRow::Count, rows::kCount},
            {"Most", &BoundRow::Most, rows::kAtMostMembers}};
        return columns;
    }
    int Id = 0;
    double Length = 0;
    int Count = 0;
    int Most = 0;  // a negative count is left to its drawer
};

// A number no drawing can hold (±Inf as SQLite keeps 1e999, 1e308, beyond ±1e10) and a count no
// bridge has are refused where they are read, naming the table, the row and the column: they once
// went into the drawing and made it unsaveable, or drew for minutes.
TEST_F(ProjectRowsTest, ANumberNoDrawingCanHoldIsRefusedNamingTableRowAndColumn) {
    struct Case {
        int id;
        const char* message;  // "" when the row reads
    };
    const Case cases[] = {
        {1, ""},  // the largest measure and the most members are taken
        {2, "越界表第1行的Length超出范围（inf）。"},
        {3, "越界表第1行的Length超出范围（-inf）。"},
        {4, "越界表第1行的Length超出范围（1e+308）。"},
        {5, "越界表第1行的Length超出范围（-2e+10）。"},
        {6, "越界表第1行的Count（101）不是一座桥可有的数目（0～100）。"},
        {7, "越界表第1行的Count（-1）不是一座桥可有的数目（0～100）。"},
        {8, "越界表第1行的Count（32767）不是一座桥可有的数目（0～100）。"},
        {9, ""},
        {10, "越界表第1行的Most（32767）不是一座桥可有的数目（0～100）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BoundRow row;
        RowRead read = ReadFirstRow(&db_, row, RowQuery::Where(BoundRow::kTable, "Id", c.id));
        EXPECT_EQ(read.status, *c.message ? RowStatus::BadValue : RowStatus::Read);
        EXPECT_STREQ(read.message, c.message);
    }
    // In a walk of every row, the row is the one the walk stopped at.
    std::vector<BoundRow> all;
    RowRead read = ReadAllRows(&db_, all, RowQuery::OrderBy(BoundRow::kTable, "Id"));
    EXPECT_EQ(read.status, RowStatus::BadValue);
    EXPECT_STREQ(read.message, "越界表第2行的Length超出范围（inf）。");
    EXPECT_EQ(all.size(), 1u);
}

struct DiameterRow {
    static constexpr const char* kTable = "直径表";
    static std::span<const rows::Column<DiameterRow>> Columns() {
        static const rows::Column<DiameterRow> columns[] = {{"Id", &DiameterRow::Id},
                                                             {"Main", &DiameterRow::Main, rows::kBarDiameter},
                                                             {"Hoop", &DiameterRow::Hoop, rows::kBarDiameter}};
        return columns;
    }
    int Id = 0;
    double Main = -1;
    short Hoop = -1;  // the box girder's diameters are whole millimetres
};

// A bar diameter written as the drawings and the rib abutment's table write it, behind its grade
// mark, reads as its number; a text that is no diameter is refused naming the
// table, the row (or the member the query names) and the column: it once became a bar of diameter 0
// in the schedule and a "&0(Kg)" column in the material table.
TEST_F(ProjectRowsTest, ABarDiameterReadsBehindItsGradeMarkOrIsRefused) {
    db_.execUtf8(text::toUtf8("CREATE TABLE [直径表] (Id LONG, Main DOUBLE, Hoop INTEGER)"));
    struct Case {
        const char* main;  // SQL
        double read;       // the diameter read, when the row reads
        const char* message;
    };
    const Case cases[] = {
        {"28", 28, ""},
        {"'Φ28'", 28, ""},
        {"'φ10'", 10, ""},
        {"'&28'", 28, ""},
        {"'^8'", 8, ""},
        {"' Φ 32 '", 32, ""},
        {"'Φ28.5'", 28.5, ""},
        {"'HRB400 28'", 0, "直径表第1行的Main（HRB400 28）不是钢筋直径。"},
        {"'Φ'", 0, "直径表第1行的Main（Φ）不是钢筋直径。"},
        {"'Φ0'", 0, "直径表第1行的Main（Φ0）不是钢筋直径。"},
        {"'28mm'", 0, "直径表第1行的Main（28mm）不是钢筋直径。"},
        {"'ΦΦ28'", 0, "直径表第1行的Main（ΦΦ28）不是钢筋直径。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.main));
        db_.execUtf8(text::toUtf8("DELETE FROM [直径表]"));
        db_.execUtf8(text::toUtf8(std::string("INSERT INTO [直径表] VALUES (1, ") + c.main + ", '&12')"));
        DiameterRow row;
        const RowRead read = ReadFirstRow(&db_, row);
        EXPECT_STREQ(read.message, c.message);
        if (*c.message) continue;
        EXPECT_DOUBLE_EQ(row.Main, c.read);
        EXPECT_EQ(row.Hoop, 12);
    }
    // A query that names the member its row is says the member, not the row.
    db_.execUtf8(text::toUtf8("UPDATE [直径表] SET Main = 'HRB400 28'"));
    DiameterRow row;
    const RowRead read = ReadFirstRow(&db_, row, RowQuery::Where(DiameterRow::kTable, "Id", 1).Naming("1号墩台"));
    EXPECT_STREQ(read.message, "直径表中1号墩台的Main（HRB400 28）不是钢筋直径。");
}

TEST_F(ProjectRowsTest, FailuresAreReportedNotThrown) {
    AbsentTableRow absent;
    RowRead read = ReadFirstRow(&db_, absent);
    EXPECT_EQ(read.status, RowStatus::Failed);
    EXPECT_EQ(CString(read.message).Find("数据库中没有不存在的表"), 0);

    MissingColumnRow missing;
    read = ReadFirstRow(&db_, missing);
    EXPECT_EQ(read.status, RowStatus::Failed);
    EXPECT_STREQ(read.message, "样例表中没有NoSuchColumn字段。");

    SampleRow row;
    EXPECT_EQ(ReadFirstRow(nullptr, row).status, RowStatus::Failed);
    read = ReadFirstRow(&db_, row, RowQuery::Where(SampleRow::kTable, "Id", 99));
    EXPECT_EQ(read.status, RowStatus::NoRow);
    EXPECT_STREQ(read.message, "样例表中没有所求的记录。");
    db_.execUtf8(text::toUtf8("DELETE FROM [样例表]"));
    EXPECT_STREQ(ReadFirstRow(&db_, row).message, "样例表中没有数据。");
}

TEST_F(ProjectRowsTest, OutsideTextsAreQuotedAndRowsComeInOrder) {
    SampleRow row;
    RowRead read = ReadFirstRow(&db_, row, RowQuery::Where(SampleRow::kTable, "Name", "a\"b]' OR 1=1"));
    ASSERT_TRUE(read) << read.message;
    EXPECT_EQ(row.Count, 2);

    std::vector<int> ids;
    RowQuery query = RowQuery::OrderBy(IdRow::kTable, "Id");
    std::vector<IdRow> all;
    ASSERT_TRUE(ReadAllRows(&db_, all, query));
    for (const IdRow& r : all) ids.push_back(r.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));

    // A callable that returns false stops the walk.
    int seen = 0;
    RowRead some = ForEachRow<IdRow>(&db_, [&](const IdRow&) { return ++seen < 2; }, query);
    EXPECT_TRUE(some);
    EXPECT_EQ(seen, 2);
}

}  // namespace

#include "project/general_rows.h"

namespace {

TEST(GeneralRowsTest, TheDemoProjectReadsThroughItsDeclaredColumns) {
    TestFolder folder;
    std::string path = folder.path("demo.kvt");
    std::string error;
    ASSERT_TRUE(dao::makeProject(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql", path, error)) << error;
    {
        CDaoDatabase db;
        db.Open(path.c_str());
        GeneralInfoRow general;
        RowRead read = ReadFirstRow(&db, general);
        ASSERT_TRUE(read) << read.message;
        EXPECT_STREQ(general.LineMark, "K");
        EXPECT_STREQ(general.TransectType, "整体式");

        std::vector<DrawingLayoutRow> drawings;
        ASSERT_TRUE(ReadAllRows(&db, drawings));
        ASSERT_FALSE(drawings.empty());
        DrawingLayoutRow named;
        ASSERT_TRUE(ReadFirstRow(&db, named, DrawingLayoutRowNamed(drawings.front().DrawingName)));
        EXPECT_STREQ(named.DrawingType, drawings.front().DrawingType);
        // A name from outside that holds quotes finds nothing and changes nothing.
        EXPECT_EQ(ReadFirstRow(&db, named, DrawingLayoutRowNamed("x\" OR \"1\"=\"1")).status, RowStatus::NoRow);
        db.Close();
    }
}

}  // namespace
