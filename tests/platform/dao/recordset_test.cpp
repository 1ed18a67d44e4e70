// The project-file classes on small fixtures: opening failures, navigation and record counts,
// edits, field types (the fixture SQL is UTF-8, as project SQL files are), Jet-style conversion of text into numeric fields, and outside text spliced
// through dao::quote, which must never change what a query selects.
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdio>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <memory>
#include <vector>
#include <unistd.h>
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

const char8_t* kFixture = u8R"(
CREATE TABLE [地形资料表] ([Stake] DOUBLE, [Elevation] DOUBLE);
CREATE TABLE [空表] ([Name] TEXT(20));
CREATE TABLE [类型表] ([T] TEXT(8), [M] MEMO, [L] LONG, [I] INTEGER, [D] DOUBLE, [S] SINGLE, [B] BIT,
                       [DT] DATETIME, [C] CURRENCY, [Y] BYTE);
CREATE TABLE [桥型布置图绘图状态表] ([GroupName] TEXT(255), [BasePointX] DOUBLE, [BasePointY] DOUBLE);
INSERT INTO [地形资料表] VALUES (100.0, 10.5), (110.0, 11.25), (120.0, 12.0);
INSERT INTO [类型表] VALUES ('桥', '长文本', 70000, -5, 2.5, 1.5, -1, '2024-03-05 06:07:08', 12.34, 200);
INSERT INTO [类型表] VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO [桥型布置图绘图状态表] VALUES ('GROUNDLINE_V', 1.0, 2.0), ('A"B', 3.0, 4.0), ('CenterLine_H', 5.0, 6.0);
)";

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.path("p.kvt");
        std::string error;
        ASSERT_TRUE(dao::makeProjectFromText(reinterpret_cast<const char*>(kFixture), "", path, error)) << error;
        db.Open(path.c_str());
    }
    void TearDown() override { db.Close(); }
    // Runs op and returns the error code of the CDaoException it throws, 0 when none.
    static long errorOf(const std::function<void()>& op) {
        try {
            op();
        } catch (CDaoException* e) {
            long code = e->m_pErrorInfo ? e->m_pErrorInfo->m_lErrorCode : -1;
            e->Delete();
            return code;
        }
        return 0;
    }
    TestFolder folder;
    fs::path dir = folder.path();
    std::string path;
    CDaoDatabase db;
};

TEST_F(DaoTest, OpeningSomethingThatIsNoProjectFailsAtOnce) {
    std::ofstream(dir / "text.kvt") << "这不是数据库\n";
    std::ofstream(dir / "empty.kvt");
    const std::pair<std::string, long> cases[] = {
        {(dir / "missing.kvt").string(), dao::kFileNotFound},
        {(dir / "text.kvt").string(), dao::kNotADatabase},
        {(dir / "empty.kvt").string(), dao::kNotADatabase},
    };
    for (const auto& [file, code] : cases) {
        CDaoDatabase other;
        try {
            other.Open(file.c_str());
            ADD_FAILURE() << file;
        } catch (CDaoException* e) {
            ASSERT_NE(e->m_pErrorInfo, nullptr);
            EXPECT_EQ(e->m_pErrorInfo->m_lErrorCode, code) << file;
            EXPECT_FALSE(e->m_pErrorInfo->m_strDescription.IsEmpty());
            EXPECT_NE(e->m_scode, 0);
            e->Delete();
        }
        EXPECT_FALSE(other.IsOpen());
    }
    EXPECT_EQ(fs::file_size(dir / "empty.kvt"), 0u) << "a failed open must not turn the file into a database";
}

TEST_F(DaoTest, DatabaseBasics) {
    EXPECT_TRUE(db.IsOpen());
    EXPECT_STREQ(db.GetName(), path.c_str());
    EXPECT_TRUE(db.hasTable("地形资料表"));
    EXPECT_FALSE(db.hasTable("不存在的表"));
    db.DeleteTableDef("空表");
    EXPECT_FALSE(db.hasTable("空表"));
    EXPECT_EQ(errorOf([&] { db.DeleteTableDef("空表"); }), dao::kItemNotFound);
    CDaoRecordset rs(&db);
    EXPECT_EQ(errorOf([&] { rs.Open(dbOpenDynaset, "Select * From [不存在的表]"); }), dao::kTableNotFound);
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    AfxDaoTerm();
}

TEST_F(DaoTest, NavigationAndRecordCounts) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.GetRecordCount(), 1) << "only the first record has been visited";
    rs.MoveNext();
    EXPECT_EQ(rs.GetRecordCount(), 2);
    rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_DOUBLE_EQ(rs.GetFieldValue("Stake").dblVal, 120.0);
    rs.MovePrev();
    rs.MovePrev();
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).dblVal, 100.0);
    rs.MovePrev();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(errorOf([&] { rs.MovePrev(); }), dao::kNoCurrentRecord);
    rs.MoveFirst();
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) ++n;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(errorOf([&] { rs.GetFieldValue("Stake"); }), dao::kNoCurrentRecord) << "reading past the end";
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), dao::kNoCurrentRecord);
    EXPECT_EQ(rs.GetRecordCount(), 3);
    rs.Close();

    rs.Open(dbOpenDynaset, "Select * From [空表]");
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(errorOf([&] { rs.GetFieldValue(0); }), dao::kNoCurrentRecord);
}

TEST_F(DaoTest, FieldInfoByIndexAndName) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [类型表]");
    EXPECT_EQ(rs.GetFieldCount(), 10);
    struct Expected {
        const char* name;
        short type;
        long size;
    };
    const Expected fields[] = {{"T", dbText, 8}, {"M", dbMemo, 0}, {"L", dbLong, 4}, {"I", dbInteger, 2}, {"D", dbDouble, 8},
                               {"S", dbSingle, 4}, {"B", dbBoolean, 1}, {"DT", dbDate, 8}, {"C", dbCurrency, 8}, {"Y", dbByte, 1}};
    for (int i = 0; i < 10; ++i) {
        CDaoFieldInfo info;
        rs.GetFieldInfo(i, info, AFX_DAO_PRIMARY_INFO);
        EXPECT_STREQ(info.m_strName, fields[i].name);
        EXPECT_EQ(info.m_nType, fields[i].type) << fields[i].name;
        EXPECT_EQ(info.m_lSize, fields[i].size) << fields[i].name;
    }
    CDaoFieldInfo info;
    rs.GetFieldInfo("dt", info);  // names are matched without regard to case
    EXPECT_EQ(info.m_nType, dbDate);
    EXPECT_EQ(errorOf([&] { rs.GetFieldInfo("高程计算方法", info); }), dao::kItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.GetFieldValue("高程计算方法"); }), dao::kItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.GetFieldInfo(10, info); }), dao::kItemNotFound);
}

// Names are found without regard to case in any order a reader asks for them; case lives only in
// single-byte characters, and among names alike but for case the first column wins.
TEST_F(DaoTest, FieldNamesAreFoundWithoutCaseInAnyOrder) {
    CDaoRecordset rs(&db);
    // 丄 and 乤 share their first byte; their second bytes are 'A' and 'a'.
    rs.Open(dbOpenDynaset, "SELECT Stake AS a, Elevation AS A, Stake * 2 AS 丄, Elevation AS [Mixed名] FROM 地形资料表");
    const struct {
        const char* name;
        double value;  // of the first row, 0 when not found
    } lookups[] = {
        {"a", 100.0}, {"A", 100.0}, {"丄", 200.0}, {"mixed名", 10.5}, {"MIXED名", 10.5}, {"Mixed名", 10.5}, {"a", 100.0},
        {"丄", 200.0}, {"乤", 0}, {"mixed", 0}, {"", 0},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& l : lookups) {
            SCOPED_TRACE(text::toUtf8(l.name));
            if (l.value != 0) {
                EXPECT_EQ(rs.GetFieldValue(l.name).dblVal, l.value);
            } else {
                EXPECT_EQ(errorOf([&] { rs.GetFieldValue(l.name); }), dao::kItemNotFound);
            }
        }
    EXPECT_EQ(errorOf([&] { rs.GetFieldValue(static_cast<LPCTSTR>(nullptr)); }), dao::kItemNotFound);

    CDaoRecordset types(&db);
    types.Open(dbOpenDynaset, "Select * From [类型表]");
    const std::pair<const char*, short> asked[] = {{"y", dbByte}, {"T", dbText},    {"dt", dbDate},   {"D", dbDouble},
                                                   {"d", dbDouble}, {"m", dbMemo}, {"C", dbCurrency}, {"b", dbBoolean}};
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [name, type] : asked) {
            CDaoFieldInfo info;
            types.GetFieldInfo(name, info);
            EXPECT_EQ(info.m_nType, type) << name;
        }
}

// A closed recordset leaves its memory to the next one: recordsets open side by side, opened again
// or closed in any order still each show their own rows.
TEST_F(DaoTest, RecordsetsSideBySideKeepTheirOwnRows) {
    auto stakes = [](CDaoRecordset& rs) {
        std::vector<double> v;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) v.push_back(rs.GetFieldValue(0).dblVal);
        return v;
    };
    const std::vector<double> all = {100.0, 110.0, 120.0}, two = {110.0, 120.0};
    auto a = std::make_unique<CDaoRecordset>(&db);
    a->Open(dbOpenDynaset, "Select Stake From [地形资料表]");
    CDaoRecordset b(&db);
    b.Open(dbOpenDynaset, "Select Stake From [地形资料表] Where Stake > 105");
    EXPECT_EQ(stakes(*a), all);
    EXPECT_EQ(stakes(b), two);
    a.reset();
    CDaoRecordset c(&db);
    c.Open(dbOpenDynaset, "Select [BasePointX] From [桥型布置图绘图状态表]");
    EXPECT_EQ(stakes(c), (std::vector<double>{1.0, 3.0, 5.0}));
    EXPECT_EQ(stakes(b), two);
    b.Open(dbOpenDynaset, "Select Stake From [地形资料表]");
    EXPECT_EQ(stakes(b), all);
    c.Close();
    EXPECT_EQ(stakes(b), all);
}

TEST_F(DaoTest, EveryDeclaredTypeGivesItsVariantType) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [类型表]");
    struct Case {
        const char* field;
        VARTYPE vt;
        std::function<bool(const COleVariant&)> check;
    };
    const Case cases[] = {
        {"T", VT_BSTR, [](const COleVariant& v) { return std::string(v.bstrVal) == "桥"; }},
        {"M", VT_BSTR, [](const COleVariant& v) { return std::string(v.bstrVal) == "长文本"; }},
        {"L", VT_I4, [](const COleVariant& v) { return v.lVal == 70000; }},
        {"I", VT_I2, [](const COleVariant& v) { return v.iVal == -5; }},
        {"D", VT_R8, [](const COleVariant& v) { return v.dblVal == 2.5; }},
        {"S", VT_R4, [](const COleVariant& v) { return v.fltVal == 1.5f; }},
        {"B", VT_BOOL, [](const COleVariant& v) { return v.boolVal == VARIANT_TRUE; }},
        {"DT", VT_DATE, [](const COleVariant& v) { return COleDateTime(v.date).Format("%m %d %y") == "03 05 24"; }},
        {"C", VT_CY, [](const COleVariant& v) { return COleCurrency(v.cyVal).Format(0, LOCALE_USER_DEFAULT) == "12.34"; }},
        {"Y", VT_UI1, [](const COleVariant& v) { return v.bVal == 200; }},
    };
    for (const auto& c : cases) {
        COleVariant v = rs.GetFieldValue(c.field);
        EXPECT_EQ(v.vt, c.vt) << c.field;
        EXPECT_TRUE(c.check(v)) << c.field;
    }
    rs.MoveNext();
    for (const auto& c : cases) EXPECT_EQ(rs.GetFieldValue(c.field).vt, VT_NULL) << c.field;
}

TEST_F(DaoTest, TextIntoNumericFieldsConvertsAsTheEngineDoes) {
    struct Case {
        const char* field;
        COleVariant value;
        long error;      // 0 when accepted
        double stored;   // read back as a number when accepted
    };
    const Case cases[] = {
        {"D", COleVariant("12.345000"), 0, 12.345},
        {"D", COleVariant(" 7 "), 0, 7.0},
        {"D", COleVariant("0"), 0, 0.0},
        {"D", COleVariant("1e3"), 0, 1000.0},
        {"I", COleVariant("3.5"), 0, 4.0},  // halves round to even
        {"I", COleVariant("2.5"), 0, 2.0},
        {"L", COleVariant(12.0), 0, 12.0},
        {"D", COleVariant("abc"), dao::kConversionError, 0},
        {"D", COleVariant(""), dao::kConversionError, 0},
        {"D", COleVariant("12abc"), dao::kConversionError, 0},
        {"D", COleVariant("0x10"), dao::kConversionError, 0},
        {"I", COleVariant("40000"), dao::kOverflow, 0},
        {"Y", COleVariant("-1"), dao::kOverflow, 0},
        {"T", COleVariant("一二三四五六七八九"), dao::kFieldTooSmall, 0},
    };
    for (const auto& c : cases) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [类型表]");
        rs.Edit();
        long error = errorOf([&] { rs.SetFieldValue(c.field, c.value); });
        EXPECT_EQ(error, c.error) << c.field << " " << text::toUtf8(c.value.vt == VT_BSTR ? c.value.bstrVal : "(number)");
        if (error) continue;
        rs.Update();
        CDaoRecordset check(&db);
        check.Open(dbOpenDynaset, "Select * From [类型表]");
        COleVariant v = check.GetFieldValue(c.field);
        double got = v.vt == VT_I2 ? v.iVal : v.vt == VT_I4 ? v.lVal : v.dblVal;
        EXPECT_DOUBLE_EQ(got, c.stored) << c.field;
    }
    // A number written into a text field becomes its text.
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [类型表]");
    rs.Edit();
    rs.SetFieldValue("T", COleVariant(1.5));
    rs.Update();
    EXPECT_STREQ(rs.GetFieldValue("T").bstrVal, "1.5");
}

// A number no field of the type can hold is refused, never cut to another value: NaN is no number
// (a conversion error, for dates too); an infinity or a number beyond the field's range overflows
// (dates: 1 January 100 to 31 December 9999); a Boolean takes any number but NaN.
TEST_F(DaoTest, NumbersBeyondAFieldAreRefusedNeverCut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* field;
        COleVariant value;
        long error;     // 0 when accepted
        double stored;  // read back as a number when accepted
    };
    const Case cases[] = {
        {"L", COleVariant(nan), dao::kConversionError, 0},
        {"I", COleVariant(nan), dao::kConversionError, 0},
        {"Y", COleVariant(static_cast<float>(nan)), dao::kConversionError, 0},
        {"B", COleVariant(nan), dao::kConversionError, 0},
        {"D", COleVariant(nan), dao::kConversionError, 0},
        {"S", COleVariant(nan), dao::kConversionError, 0},
        {"C", COleVariant(nan), dao::kConversionError, 0},
        {"DT", COleVariant(nan), dao::kConversionError, 0},
        {"L", COleVariant(1e300), dao::kOverflow, 0},
        {"L", COleVariant(inf), dao::kOverflow, 0},
        {"L", COleVariant(-inf), dao::kOverflow, 0},
        {"L", COleVariant(2147483648.0), dao::kOverflow, 0},
        {"L", COleVariant(2147483647.4), 0, 2147483647.0},
        {"I", COleVariant(1e19), dao::kOverflow, 0},
        {"Y", COleVariant(-inf), dao::kOverflow, 0},
        {"S", COleVariant(1e300), dao::kOverflow, 0},
        {"S", COleVariant(-inf), dao::kOverflow, 0},
        {"D", COleVariant(inf), dao::kOverflow, 0},
        {"C", COleVariant(1e300), dao::kOverflow, 0},
        {"C", COleVariant(922337203685477.0), 0, 922337203685477.0},
        {"DT", COleVariant(1e300), dao::kOverflow, 0},
        {"DT", COleVariant(-657435.0), dao::kOverflow, 0},  // 31 December 99
        {"B", COleVariant(inf), 0, -1.0},
        // A date variant with no calendar date has no text either.
        {"T", [] { COleVariant v(COleDateTime(2024, 1, 1, 0, 0, 0)); v.date = 1e300; return v; }(), dao::kConversionError, 0},
    };
    for (const auto& c : cases) {
        ::testing::Message trace;
        trace << c.field << " " << (c.value.vt == VT_R4 ? c.value.fltVal : c.value.dblVal);
        SCOPED_TRACE(trace);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [类型表]");
        rs.Edit();
        long error = errorOf([&] { rs.SetFieldValue(c.field, c.value); });
        EXPECT_EQ(error, c.error);
        if (error) continue;
        rs.Update();
        CDaoRecordset check(&db);
        check.Open(dbOpenDynaset, "Select * From [类型表]");
        COleVariant v = check.GetFieldValue(c.field);
        double got = v.vt == VT_BOOL ? (v.boolVal ? -1.0 : 0.0) : v.vt == VT_I4 ? v.lVal : v.vt == VT_CY ? COleCurrency(v.cyVal).toDouble() : v.dblVal;
        EXPECT_DOUBLE_EQ(got, c.stored);
    }
}

// What another tool wrote into a field beyond its type's range is shown as it is, as a Double, never
// cut to another value; a text that is no date stays its text.
TEST_F(DaoTest, NumbersAFieldCannotHoldReadAsTheyAre) {
    struct Case {
        const char* field;
        const char* sqlValue;
        VARTYPE vt;
        double number;  // for a number
    };
    const Case cases[] = {
        {"I", "70000", VT_R8, 70000},
        {"I", "-32769", VT_R8, -32769},
        {"I", "32767.4", VT_I2, 32767},
        {"Y", "256", VT_R8, 256},
        {"Y", "-1", VT_R8, -1},
        {"L", "1e12", VT_R8, 1e12},
        {"L", "9223372036854775807", VT_R8, 9223372036854775807.0},
        {"S", "1e300", VT_R8, 1e300},
        {"C", "1e300", VT_R8, 1e300},
        {"DT", "1e7", VT_R8, 1e7},
        {"DT", "'99999-01-01'", VT_BSTR, 0},
        {"DT", "'2024-02-30'", VT_BSTR, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.sqlValue);
        // Straight to the file, as another tool writes it (the statement is UTF-8).
        db.execUtf8(reinterpret_cast<const char*>(u8"UPDATE [类型表] SET [") + std::string(c.field) + "] = " + c.sqlValue);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [类型表]");
        COleVariant v = rs.GetFieldValue(c.field);
        ASSERT_EQ(v.vt, c.vt);
        if (c.vt == VT_R8) {
            EXPECT_DOUBLE_EQ(v.dblVal, c.number);
        } else if (c.vt == VT_I2) {
            EXPECT_EQ(v.iVal, c.number);
        } else {
            EXPECT_EQ(std::string("'") + v.bstrVal + "'", c.sqlValue);
        }
    }
}

TEST_F(DaoTest, EditAddAndDeleteReachTheFile) {
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "Select * From [地形资料表] Order By 地形资料表.Stake;");
        ASSERT_TRUE(rs.CanAppend());
        rs.MoveNext();
        rs.Edit();
        rs.SetFieldValue("Elevation", COleVariant(20.0));
        rs.Update();
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(1).dblVal, 20.0);
        rs.AddNew();
        rs.SetFieldValue(0, COleVariant("130"));
        rs.SetFieldValue(1, COleVariant(13.0));
        rs.Update();
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).dblVal, 110.0) << "the current record stays after AddNew";
        rs.MoveLast();
        EXPECT_EQ(rs.GetRecordCount(), 4);
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).dblVal, 130.0);
        // Delete walking backwards, as the drawing-state purge does.
        while (!rs.IsBOF()) {
            if (rs.GetFieldValue(0).dblVal < 115.0) rs.Delete();
            rs.MovePrev();
        }
        EXPECT_EQ(errorOf([&] { rs.SetFieldValue(0, COleVariant(1.0)); }), dao::kInvalidOperation) << "no Edit or AddNew";
    }
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [地形资料表] Order By 地形资料表.Stake;");
    rs.MoveLast();
    ASSERT_EQ(rs.GetRecordCount(), 2);
    rs.MoveFirst();
    EXPECT_DOUBLE_EQ(rs.GetFieldValue("Stake").dblVal, 120.0);
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(rs.GetFieldValue("Stake").dblVal, 130.0);
    EXPECT_DOUBLE_EQ(rs.GetFieldValue("Elevation").dblVal, 13.0);
}

// A write the file cannot take is refused with the file's problem in its words and counted, so that
// a run that lost one does not end as if it had not: a file opened read-only, one deleted since it
// was opened (the connection would take the write and lose it) and one replaced by another file.
TEST_F(DaoTest, AWriteTheFileCannotTakeIsRefusedSaidAndCounted) {
    struct Case {
        const char* what;
        std::function<void(CDaoDatabase&, const std::string&)> spoil;
        const char* said;
    } cases[] = {
        {"read-only", [](CDaoDatabase& d, const std::string& p) { d.Close(); d.Open(p.c_str(), FALSE, TRUE); }, "只读"},
        {"deleted", [](CDaoDatabase&, const std::string& p) { fs::remove(p); }, "已不存在"},
        {"replaced", [](CDaoDatabase&, const std::string& p) {
             fs::copy_file(p, p + ".copy");
             fs::rename(p + ".copy", p);
         }, "已不存在"},
        // The file can be written but its journal cannot be made beside it.
        {"folder read-only", [](CDaoDatabase&, const std::string& p) {
             fs::permissions(fs::path(p).parent_path(), fs::perms::owner_write | fs::perms::group_write |
                             fs::perms::others_write, fs::perm_options::remove);
         }, "所在的文件夹不能写入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The superuser writes into any folder.
        if (std::string(c.what) == "folder read-only" && ::geteuid() == 0) continue;
        const std::string own = folder.path(std::string(c.what) + ".kvt");
        std::string error;
        ASSERT_TRUE(dao::makeProjectFromText(reinterpret_cast<const char*>(kFixture), "", own, error)) << error;
        CDaoDatabase d;
        d.Open(own.c_str());
        EXPECT_EQ(d.fileProblem(), "");
        c.spoil(d, own);
        EXPECT_NE(d.fileProblem().Find(c.said), -1) << d.fileProblem().str();
        const std::uint64_t before = CDaoDatabase::refusedWrites();
        CString words;
        try {
            CDaoRecordset rs(&d);
            rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
            rs.Edit();
            rs.SetFieldValue("Elevation", COleVariant(20.0));
            rs.Update();
        } catch (CDaoException* e) {
            words = e->m_pErrorInfo->m_strDescription;
            e->Delete();
        }
        EXPECT_NE(words.Find(c.said), -1) << words.str();
        EXPECT_EQ(errorOf([&] { d.execUtf8("DELETE FROM [地形资料表]"); }), dao::kEngineError);
        EXPECT_EQ(CDaoDatabase::refusedWrites(), before + 2);
        d.Close();
        fs::permissions(fs::path(own).parent_path(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(DaoTest, JoinedRowsCannotBeEdited) {
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT a.Stake, b.Elevation FROM 地形资料表 AS a INNER JOIN 地形资料表 AS b ON a.Stake = b.Stake");
    EXPECT_FALSE(rs.CanAppend());
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), dao::kNotUpdatable);
}

TEST_F(DaoTest, TableDefinitionsCreateOpenAndCount) {
    CDaoTableDef td(&db);
    td.Create("新图绘图状态表", 0, nullptr, nullptr);
    td.CreateField("GroupName", dbText, 255, 0);
    td.CreateField("BasePointX", dbDouble, 8, 0);
    td.CreateField("BasePointY", dbDouble, 8, 0);
    td.Append();
    EXPECT_TRUE(db.hasTable("新图绘图状态表"));
    EXPECT_EQ(errorOf([&] {
                  CDaoTableDef again(&db);
                  again.Create("新图绘图状态表");
                  again.CreateField("GroupName", dbText, 255);
                  again.Append();
              }),
              dao::kTableExists);

    CDaoRecordset rs(&db);
    rs.Open(&td, dbOpenDynaset);
    rs.AddNew();
    rs.SetFieldValue("GroupName", COleVariant("GROUNDLINE_V"));
    rs.SetFieldValue("BasePointX", COleVariant(1.0));
    rs.Update();
    rs.Close();

    CDaoTableDef opened(&db);
    opened.Open("新图绘图状态表");
    EXPECT_EQ(opened.GetRecordCount(), 1);
    ASSERT_EQ(opened.GetFieldCount(), 3);
    CDaoFieldInfo info;
    opened.GetFieldInfo(0, info, AFX_DAO_ALL_INFO);
    EXPECT_STREQ(info.m_strName, "GroupName");
    EXPECT_EQ(info.m_nType, dbText);
    EXPECT_EQ(info.m_lSize, 255);
    opened.GetFieldInfo(2, info);
    EXPECT_EQ(info.m_nType, dbDouble);
    EXPECT_EQ(errorOf([&] { opened.Open("不存在的表"); }), dao::kItemNotFound);
}

// What a reader builds from outside text with the quoting helpers. Each attempt must select exactly
// the rows whose GroupName equals the text — none at all for texts that are no group name.
TEST_F(DaoTest, OutsideTextThroughQuoteNeverChangesTheQuery) {
    const std::pair<const char*, int> cases[] = {
        {"GROUNDLINE_V", 1},
        {"A\"B", 1},
        {"\" OR \"1\"=\"1", 0},
        {"x\")) OR ((1=1", 0},
        {"' OR '1'='1", 0},
        {"x\"; Delete From [地形资料表]; --", 0},
        {"]) UNION Select * From [类型表] --", 0},
        {"乚\" OR 1=1 OR \"", 0},
        {"", 0},
    };
    const CString table("桥型布置图绘图状态表");
    for (const auto& [group, rows] : cases) {
        CString sql;
        sql.Format("Select * From %s Where (((%s.GroupName)=%s))", (LPCTSTR)dao::quoteName(table), (LPCTSTR)dao::quoteName(table),
                   (LPCTSTR)dao::quote(group));
        CDaoRecordset rs(&db);
        long error = errorOf([&] { rs.Open(dbOpenDynaset, sql); });
        ASSERT_EQ(error, 0) << text::toUtf8(group);
        rs.MoveLast();
        EXPECT_EQ(rs.GetRecordCount(), rows) << text::toUtf8(group);
        if (rows) {
            EXPECT_STREQ(rs.GetFieldValue("GroupName").bstrVal, group);
        }
    }
    // A table name from outside stays one name: a bracket cannot end it early.
    CDaoRecordset rs(&db);
    EXPECT_EQ(errorOf([&] { rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName("地形资料表] Where 1=1 Or [x")); }), dao::kTableNotFound);
    CDaoRecordset all(&db);
    all.Open(dbOpenDynaset, "Select * From [地形资料表]");
    all.MoveLast();
    EXPECT_EQ(all.GetRecordCount(), 3) << "nothing was deleted";
}

// ---- project text that is not valid UTF-8 ----

// Rows of [一般信息表] (the real schema) in which some texts hold bytes that are not UTF-8: each
// field reads as its own text with its bad bytes marked, and every other field of the row and of
// the rows after it stays in its column.
TEST_F(DaoTest, BadBytesInATextStayInTheirOwnField) {
    const struct {
        const char* what;
        const char8_t* sql;  // an SQLite expression giving the stored text
        const char* read;  // what the program reads, code page 936
    } cases[] = {
        {"ends in 0xFF", u8"CAST(X'47333138FF' AS TEXT)", "G318?"},
        {"one byte 0xFF", u8"CAST(X'FF' AS TEXT)", "?"},
        {"a lead byte of four", u8"CAST(X'41F0' AS TEXT)", "A?"},
        {"a Chinese character cut short", u8"CAST(X'E6A1A5E6A1' AS TEXT)", "桥?"},
        {"a NUL and a bad byte inside", u8"CAST(X'4100FF42' AS TEXT)", "A ?B"},
        {"good text", u8"'G318线'", "G318线"},
    };
    auto utf8 = [](const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string row = std::string(reinterpret_cast<const char*>(u8"INSERT INTO [一般信息表] VALUES ('清水河大桥', ")) + utf8(c.sql) +
                          ", " + utf8(c.sql) + reinterpret_cast<const char*>(u8", 'K', '整体式', '全桥', NULL, NULL, '清水镇', ") + utf8(c.sql) +
                          ", 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.0);\n";
        const std::string sqlFile = (dir / "general.sql").string();
        const std::string kvt = (dir / "general.kvt").string();
        std::ofstream(sqlFile, std::ios::binary) << row << row << row;
        std::string error;
        ASSERT_TRUE(dao::makeProject(sqlFile, kvt, error)) << error;
        CDaoDatabase general;
        general.Open(kvt.c_str());
        CDaoRecordset rs(&general);
        rs.Open(dbOpenDynaset, "Select * From [一般信息表]");
        int rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows) {
            EXPECT_STREQ(rs.GetFieldValue("BridgeName").bstrVal, "清水河大桥");
            EXPECT_STREQ(rs.GetFieldValue("ProjectName").bstrVal, c.read);
            EXPECT_STREQ(rs.GetFieldValue("DeptName").bstrVal, c.read);
            EXPECT_STREQ(rs.GetFieldValue("LineMark").bstrVal, "K");
            EXPECT_STREQ(rs.GetFieldValue("TransectType").bstrVal, "整体式");
            EXPECT_STREQ(rs.GetFieldValue("LeftOrRight").bstrVal, "全桥");
            EXPECT_EQ(rs.GetFieldValue("高程计算方法").vt, VT_NULL);
            EXPECT_STREQ(rs.GetFieldValue("BackwardSite").bstrVal, "清水镇");
            EXPECT_STREQ(rs.GetFieldValue("ForwardSite").bstrVal, c.read);
            EXPECT_EQ(rs.GetFieldValue("BridgeWidth").dblVal, 12.0);
        }
        EXPECT_EQ(rows, 3);
    }
}

// Texts of arbitrary bytes, several to a row: each field reads as exactly its own bytes converted
// alone, also after an edit has read its row back; nothing but CDaoException ever leaves the layer.
TEST_F(DaoTest, EveryTextIsConvertedOnItsOwn) {
    std::uint32_t seed = 20240305;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    auto hex = [](const std::string& bytes) {
        static const char* digits = "0123456789ABCDEF";
        std::string h;
        for (unsigned char b : bytes) h += {digits[b >> 4], digits[b & 15]};
        return h;
    };
    const int kRows = 200, kTexts = 3;
    std::vector<std::array<std::string, kTexts>> stored(kRows);
    std::string sql = "CREATE TABLE t ([A] TEXT(50), [B] TEXT(50), [N] DOUBLE, [C] TEXT(50));\n";
    for (int r = 0; r < kRows; ++r) {
        for (auto& text : stored[r]) {
            // Mostly high bytes, where the bad pieces of UTF-8 lie; NULs sometimes.
            text.resize(next() >> 29);
            for (char& b : text) b = static_cast<char>(next() % 4 ? 0x80 | (next() >> 25) : next() >> 26);
        }
        sql += "INSERT INTO t VALUES (CAST(X'" + hex(stored[r][0]) + "' AS TEXT), CAST(X'" + hex(stored[r][1]) + "' AS TEXT), " +
               std::to_string(r) + ", CAST(X'" + hex(stored[r][2]) + "' AS TEXT));\n";
    }
    const std::string kvt = (dir / "bytes.kvt").string();
    std::string error;
    ASSERT_TRUE(dao::makeProjectFromText(sql, "", kvt, error)) << error;
    auto expected = [](std::string bytes) {
        std::replace(bytes.begin(), bytes.end(), '\0', ' ');
        return text::fromUtf8(bytes);
    };
    CDaoDatabase bytes;
    bytes.Open(kvt.c_str());
    CDaoRecordset rs(&bytes);
    rs.Open(dbOpenDynaset, "Select * From t");
    for (int r = 0; r < kRows; ++r, rs.MoveNext()) {
        ASSERT_FALSE(rs.IsEOF());
        if (r % 50 == 7) {  // edited rows are read back from the file
            rs.Edit();
            rs.SetFieldValue("N", COleVariant(-1.0));
            rs.Update();
        }
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(std::string(rs.GetFieldValue("A").bstrVal), expected(stored[r][0]));
        EXPECT_EQ(std::string(rs.GetFieldValue("B").bstrVal), expected(stored[r][1]));
        EXPECT_EQ(rs.GetFieldValue("N").dblVal, r % 50 == 7 ? -1.0 : r);
        EXPECT_EQ(std::string(rs.GetFieldValue("C").bstrVal), expected(stored[r][2]));
    }
}

// ---- the change stamp ----

// Every write through the layer moves the stamp at once, without asking the file; reads never do.
TEST_F(DaoTest, EveryWriteThroughTheLayerMovesTheStamp) {
    auto editFirst = [&](const char* sql, const std::function<void(CDaoRecordset&)>& change) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, sql);
        change(rs);
    };
    const struct {
        const char* what;
        std::function<void()> op;
        bool writes;
    } steps[] = {
        {"a walk of every field",
         [&] {
             CDaoRecordset rs(&db);
             rs.Open(dbOpenDynaset, "Select * From [类型表]");
             for (; !rs.IsEOF(); rs.MoveNext())
                 for (int i = 0; i < rs.GetFieldCount(); ++i) rs.GetFieldValue(i);
         },
         false},
        {"table definitions read",
         [&] {
             CDaoTableDef td(&db);
             td.Open("地形资料表");
             td.GetRecordCount();
             db.GetTableDefCount();
             db.hasTable("空表");
         },
         false},
        {"an edit without a change", [&] { editFirst("Select * From [地形资料表]", [](CDaoRecordset& rs) { rs.Edit(), rs.Update(); }); }, false},
        {"a record edited",
         [&] {
             editFirst("Select * From [地形资料表]", [](CDaoRecordset& rs) {
                 rs.Edit();
                 rs.SetFieldValue("Elevation", COleVariant(20.0));
                 rs.Update();
             });
         },
         true},
        {"a record added",
         [&] {
             editFirst("Select * From [地形资料表]", [](CDaoRecordset& rs) {
                 rs.AddNew();
                 rs.SetFieldValue("Stake", COleVariant(130.0));
                 rs.Update();
             });
         },
         true},
        {"a record deleted", [&] { editFirst("Select * From [地形资料表]", [](CDaoRecordset& rs) { rs.Delete(); }); }, true},
        {"a table made",
         [&] {
             CDaoTableDef td(&db);
             td.Create("新表");
             td.CreateField("Name", dbText, 20);
             td.Append();
         },
         true},
        {"a table dropped", [&] { db.DeleteTableDef("新表"); }, true},
        {"a statement run", [&] { db.execUtf8("UPDATE " + dao::identifier("地形资料表") + " SET Elevation = 1"); }, true},
        {"a statement refused", [&] { errorOf([&] { db.execUtf8("UPDATE nowhere SET x = 1"); }); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const dao::ChangeStamp before = db.changeStamp();
        step.op();
        EXPECT_EQ(db.writtenSince(before), step.writes);
        EXPECT_EQ(db.changeStamp() != before, step.writes);
    }
}

// Another connection's commit is not seen by writtenSince (which asks nothing of the file), only by
// a new stamp; closing or opening the object again makes every earlier stamp stale.
TEST_F(DaoTest, OtherConnectionsAndReopeningShowInTheStamp) {
    const dao::ChangeStamp before = db.changeStamp();
    {
        CDaoDatabase other;
        other.Open(path.c_str());
        other.execUtf8("UPDATE " + dao::identifier("地形资料表") + " SET Elevation = 1");
    }
    EXPECT_FALSE(db.writtenSince(before));
    const dao::ChangeStamp after = db.changeStamp();
    EXPECT_NE(after, before);
    EXPECT_EQ(db.changeStamp(), after) << "reading the stamp changes nothing";

    db.Close();
    EXPECT_TRUE(db.writtenSince(after));
    EXPECT_EQ(errorOf([&] { db.changeStamp(); }), dao::kInvalidOperation);
    db.Open(path.c_str());
    EXPECT_TRUE(db.writtenSince(after));
    EXPECT_NE(db.changeStamp(), after);
}

// A query read again (its prepared statement kept from the read before) reads the table as it is
// now: with the values another literal selects, after another connection or this one changed the
// table's shape, and failing as a first read fails once the table is gone.
TEST_F(DaoTest, AQueryReadAgainReadsTheTableAsItIsNow) {
    auto read = [&](const char* sql) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, sql);
        std::vector<std::string> cells;
        for (; !rs.IsEOF(); rs.MoveNext())
            for (short i = 0; i < rs.GetFieldCount(); ++i) {
                const COleVariant v = rs.GetFieldValue(i);
                char number[32];
                std::snprintf(number, sizeof number, "%g", v.dblVal);
                cells.push_back(v.vt == VT_BSTR ? text::toUtf8(v.bstrVal) : v.vt == VT_R8 ? number : "");
            }
        return cells;
    };
    const char* stake100 = "Select * From [地形资料表] Where Stake = 100";
    EXPECT_EQ(read(stake100), (std::vector<std::string>{"100", "10.5"}));
    EXPECT_EQ(read("Select * From [地形资料表] Where Stake = 110"), (std::vector<std::string>{"110", "11.25"}));
    EXPECT_EQ(read(stake100), (std::vector<std::string>{"100", "10.5"}));
    {
        CDaoDatabase other;
        other.Open(path.c_str());
        other.execUtf8("ALTER TABLE " + dao::identifier("地形资料表") + " ADD COLUMN Note TEXT");
        other.execUtf8("UPDATE " + dao::identifier("地形资料表") + " SET Note = 'x'");
    }
    EXPECT_EQ(read(stake100), (std::vector<std::string>{"100", "10.5", "x"}));
    db.execUtf8("ALTER TABLE " + dao::identifier("地形资料表") + " ADD COLUMN Side TEXT");
    EXPECT_EQ(read(stake100), (std::vector<std::string>{"100", "10.5", "x", ""}));
    // The same query open twice at once: each recordset has its rows.
    CDaoRecordset a(&db), b(&db);
    a.Open(dbOpenDynaset, stake100);
    b.Open(dbOpenDynaset, stake100);
    EXPECT_DOUBLE_EQ(a.GetFieldValue("Elevation").dblVal, 10.5);
    EXPECT_DOUBLE_EQ(b.GetFieldValue("Elevation").dblVal, 10.5);
    a.Close();
    b.Close();
    // Gone under the read: the error of a table that never was.
    {
        CDaoDatabase other;
        other.Open(path.c_str());
        other.execUtf8("DROP TABLE " + dao::identifier("地形资料表"));
    }
    const long gone = errorOf([&] { read(stake100); });
    EXPECT_NE(gone, 0);
    EXPECT_EQ(gone, errorOf([&] { read("Select * From [无此表] Where Stake = 100"); }));
}

}  // namespace
