// The writers' side of the project rows and the kept reads: a row found by its declared columns and
// edited in place, rows added, a refused write reported (never thrown), a savepoint that undoes what
// was not released, a batch of writes committed once, tables read whole; and kept rows that give the
// same answers until the project (or their table) changes.
#include "project/kept_rows.h"
#include "project/project_writes.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

struct ItemRow {
    static constexpr const char* kTable = "条目表";
    static std::span<const rows::Column<ItemRow>> Columns() {
        static const rows::Column<ItemRow> columns[] = {{"Name", &ItemRow::Name}, {"Length", &ItemRow::Length}};
        return columns;
    }
    CString Name;
    double Length = 0;
};

class ProjectWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = folder_.path("writes.kvt");
        std::string error;
        ASSERT_TRUE(dao::makeProjectFromText(text::toUtf8("CREATE TABLE [条目表] (Name TEXT(50), Length DOUBLE);"),
                                             text::toUtf8("INSERT INTO [条目表] VALUES ('甲', 1), ('乙', 2);"), path_,
                                             error))
            << error;
        db_.Open(path_.c_str());
    }
    void TearDown() override { db_.Close(); }
    std::vector<double> Lengths(CDaoDatabase* db) {
        std::vector<ItemRow> all;
        EXPECT_TRUE(ReadAllRows(db, all));
        std::vector<double> lengths;
        for (const ItemRow& row : all) lengths.push_back(row.Length);
        return lengths;
    }
    // Sets the length of the row named 乙 and adds a row 丙.
    RowRead EditAndAdd(CDaoDatabase* db) {
        RowRead read = EditEachRow<ItemRow>(db, [](const ItemRow& row, CDaoRecordset& rs) {
            if (row.Name != "乙") return true;
            rs.Edit();
            rs.SetFieldValue("Length", COleVariant(5.0));
            rs.Update();
            return false;
        });
        if (!read) return read;
        return WriteRows(db, ItemRow::kTable, RowQuery::All(), [](CDaoRecordset& rs) {
            rs.AddNew();
            rs.SetFieldValue("Name", "丙");
            rs.SetFieldValue("Length", COleVariant(7.0));
            rs.Update();
        });
    }
    TestFolder folder_;
    std::string path_;
    CDaoDatabase db_;
};

TEST_F(ProjectWritesTest, TheFoundRowIsEditedAndRowsAdded) {
    ASSERT_TRUE(EditAndAdd(&db_));
    EXPECT_EQ(Lengths(&db_), (std::vector<double>{1, 5, 7}));
}

TEST_F(ProjectWritesTest, ARefusedWriteIsReportedAndChangesNothing) {
    CDaoDatabase readOnly;
    readOnly.Open(path_.c_str(), FALSE, TRUE);
    RowRead read = EditAndAdd(&readOnly);
    EXPECT_EQ(read.status, RowStatus::Failed);
    EXPECT_EQ(CString(read.message).Find("条目表未能写入"), 0) << read.message;
    EXPECT_EQ(ChangeTables(&readOnly, [](CDaoDatabase& db) { db.DeleteTableDef("条目表"); }).status,
              RowStatus::Failed);
    readOnly.Close();
    EXPECT_EQ(Lengths(&db_), (std::vector<double>{1, 2}));
    EXPECT_EQ(WriteRows(nullptr, ItemRow::kTable, RowQuery::All(), [](CDaoRecordset&) {}).status, RowStatus::Failed);
}

TEST_F(ProjectWritesTest, ASavepointKeepsOnlyWhatIsReleased) {
    {
        ProjectSavepoint undone(&db_, "undone");
        ASSERT_TRUE(undone.begun());
        ASSERT_TRUE(EditAndAdd(&db_));
        ASSERT_TRUE(ChangeTables(&db_, [](CDaoDatabase& db) { db.DeleteTableDef("条目表"); }) ||
                    true);  // even a dropped table comes back
    }
    EXPECT_EQ(Lengths(&db_), (std::vector<double>{1, 2}));
    {
        ProjectSavepoint kept(&db_, "kept");
        ASSERT_TRUE(EditAndAdd(&db_));
        kept.Release();
    }
    EXPECT_EQ(Lengths(&db_), (std::vector<double>{1, 5, 7}));
}

// A batch commits its writes when it ends (another connection sees them then), keeps each write
// that was taken when another is refused, and adds an inner batch to the outer one.
TEST_F(ProjectWritesTest, ABatchCommitsItsWritesOnceWhenItEnds) {
    CDaoDatabase other;
    other.Open(path_.c_str());
    {
        ProjectWriteBatch outer(&db_);
        {
            ProjectWriteBatch inner(&db_);
            ASSERT_TRUE(EditAndAdd(&db_));
        }
        EXPECT_EQ(Lengths(&other), (std::vector<double>{1, 2}));  // not committed yet
        EXPECT_EQ(WriteRows(&db_, "无此表", RowQuery::All(), [](CDaoRecordset&) {}).status, RowStatus::Failed);
        EXPECT_EQ(Lengths(&db_), (std::vector<double>{1, 5, 7}));
    }
    EXPECT_EQ(Lengths(&other), (std::vector<double>{1, 5, 7}));
    other.Close();
    ProjectWriteBatch none(nullptr);  // no project: nothing to begin or end
}

TEST_F(ProjectWritesTest, ATableReadWholeKeepsItsFieldsWithoutRows) {
    TableCells cells;
    ASSERT_TRUE(ReadTableCells(&db_, "条目表", &cells));
    ASSERT_EQ(cells.fields.size(), 2u);
    ASSERT_EQ(cells.rows.size(), 2u);
    EXPECT_STREQ(VariantToText(cells.rows[1][0]), "乙");
    db_.execUtf8(text::toUtf8("DELETE FROM [条目表]"));
    ASSERT_TRUE(ReadTableCells(&db_, "条目表", &cells));
    EXPECT_EQ(cells.fields.size(), 2u);
    EXPECT_TRUE(cells.rows.empty());
    EXPECT_EQ(ReadTableCells(&db_, "无此表", &cells).status, RowStatus::Failed);
    EXPECT_EQ(cells.fields.size(), 2u);  // left as it was
}

// Kept rows answer as the project would, and are read again once it may answer otherwise.
TEST_F(ProjectWritesTest, KeptRowsHoldUntilTheProjectChanges) {
    CDaoDatabase other;  // another connection to the same file
    other.Open(path_.c_str());
    auto first = [&] {
        ItemRow row;
        EXPECT_TRUE(ReadFirstRowKept(&db_, row));
        return row.Length;
    };
    auto all = [&] {
        std::vector<ItemRow> rows;
        EXPECT_TRUE(ReadAllRowsKept(&db_, rows));
        return rows.size();
    };
    {
        KeptRowsScope scope;
        EXPECT_EQ(first(), 1);
        EXPECT_EQ(all(), 2u);
        // Another connection's commit is seen when a scope opens, not inside one.
        other.execUtf8(text::toUtf8("UPDATE [条目表] SET Length = 3 WHERE Name = '甲'"));
        EXPECT_EQ(first(), 1);
        {
            KeptRowsScope inner;
            EXPECT_EQ(first(), 3);
        }
        // The program's own write is seen at once.
        ASSERT_TRUE(EditAndAdd(&db_));
        EXPECT_EQ(all(), 3u);
        // A read that failed is not kept: the table made afterwards is found.
        std::vector<ItemRow> none;
        EXPECT_FALSE(ReadAllRowsKept(&db_, none, RowQuery::All().InTable("后来表")));
        other.execUtf8(text::toUtf8("CREATE TABLE [后来表] (Name TEXT(50), Length DOUBLE)"));
        KeptRowsScope again;
        EXPECT_TRUE(ReadAllRowsKept(&db_, none, RowQuery::All().InTable("后来表")));
    }
    // Without a scope every read goes to the project.
    other.execUtf8(text::toUtf8("UPDATE [条目表] SET Length = 4 WHERE Name = '甲'"));
    EXPECT_EQ(first(), 4);
    other.Close();
}

// A table's kept rows outlive the program's writes to other tables, not a write to their own.
TEST_F(ProjectWritesTest, KeptRowsOfATableOutliveWritesToOthers) {
    db_.execUtf8(text::toUtf8("CREATE TABLE [别的表] (Name TEXT(50), Length DOUBLE)"));
    auto first = [&] {
        ItemRow row;
        EXPECT_TRUE(ReadFirstRowKept(&db_, row));
        return row.Length;
    };
    auto addTo = [&](const char* table) {
        return WriteRows(&db_, table, RowQuery::All(), [](CDaoRecordset& rs) {
            rs.AddNew();
            rs.SetFieldValue("Name", "丁");
            rs.SetFieldValue("Length", COleVariant(9.0));
            rs.Update();
        });
    };
    KeptRowsScope scope;
    EXPECT_EQ(first(), 1);
    // A change the program does not count as a write, so only a new read of the table shows it.
    db_.execTransactionUtf8(text::toUtf8("UPDATE [条目表] SET Length = 6 WHERE Name = '甲'"));
    ASSERT_TRUE(addTo("别的表"));
    EXPECT_EQ(first(), 1);  // kept
    ASSERT_TRUE(addTo("条目表"));
    EXPECT_EQ(first(), 6);  // read again
    db_.execTransactionUtf8(text::toUtf8("UPDATE [条目表] SET Length = 8 WHERE Name = '甲'"));
    db_.execUtf8("SELECT 1");  // a statement could reach any table
    EXPECT_EQ(first(), 8);
}

// A rule's pass is kept while no table it read is written; a refusal is worked out every time.
TEST_F(ProjectWritesTest, AKeptPassHoldsUntilATableItReadIsWritten) {
    db_.execUtf8(text::toUtf8("CREATE TABLE [别的表] (Name TEXT(50), Length DOUBLE)"));
    int workedOut = 0;
    // Passes while 甲 is shorter than 5.
    auto rule = [&] {
        ++workedOut;
        ItemRow row;
        return ReadFirstRow(&db_, row) && row.Length < 5;
    };
    auto ask = [&] { return KeptPass(&db_, "甲短于5", rule); };
    auto setLength = [&](const char* table, double length) {
        return WriteRows(&db_, table, RowQuery::All(), [&](CDaoRecordset& rs) {
            if (rs.IsEOF()) return;
            rs.Edit();
            rs.SetFieldValue("Length", COleVariant(length));
            rs.Update();
        });
    };
    // Without a scope every ask works it out.
    EXPECT_TRUE(ask());
    EXPECT_TRUE(ask());
    EXPECT_EQ(workedOut, 2);
    KeptRowsScope scope;
    workedOut = 0;
    EXPECT_TRUE(ask());
    EXPECT_TRUE(ask());
    EXPECT_EQ(workedOut, 1);
    // A write to a table it did not read keeps the pass; a write to one it read does not.
    db_.execUtf8(text::toUtf8("INSERT INTO [别的表] VALUES ('丁', 1)"));  // a statement: may reach any table
    EXPECT_TRUE(ask());
    EXPECT_EQ(workedOut, 2);
    ASSERT_TRUE(setLength("别的表", 2));
    EXPECT_TRUE(ask());
    EXPECT_EQ(workedOut, 2);
    ASSERT_TRUE(setLength("条目表", 7));
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());
    EXPECT_EQ(workedOut, 4);  // a refusal is not kept
    ASSERT_TRUE(setLength("条目表", 1));
    EXPECT_TRUE(ask());
    EXPECT_EQ(workedOut, 5);
}

}  // namespace
