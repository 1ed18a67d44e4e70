// The one walk of a project query and the one rule by which a field becomes a number.
#include "project/project_rows.h"

#include "project/kept_rows.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include "platform/dao/quote.h"

namespace rows {

// The result and the flag are separate answers: a text still returns the number at its start and a
// null returns 0, both with *isNumber false. A caller that tolerates texts uses the result alone,
// and one that must have a number tests the flag. isNumber may be null.
double NumberOfField(const COleVariant& value, bool* isNumber) {
    bool number = true;
    double result = 0;
    switch (value.vt) {
    case VT_R8: result = value.dblVal; break;
    case VT_R4: result = value.fltVal; break;
    case VT_I2: result = value.iVal; break;
    case VT_I4: result = static_cast<double>(value.lVal); break;
    case VT_UI1: result = value.bVal; break;
    // A VARIANT holds true as -1; it becomes 1 here, so a numeric member filled from a yes/no
    // field gets 1 and not -1.
    case VT_BOOL: result = value.boolVal ? 1 : 0; break;
    case VT_CY: result = COleCurrency(value.cyVal).toDouble(); break;
    case VT_EMPTY:
    case VT_NULL: number = false; break;
    default:
        // A text where a number belongs reads as atof reads it: the number at its start, else 0.
        number = false;
        result = std::atof(static_cast<LPCTSTR>(VariantToText(value)));
        // atof also reads "inf" and "nan" and overflows on "1e999"; such texts count as 0, like
        // any text without a number.
        if (!std::isfinite(result)) result = 0;
        break;
    }
    if (isNumber) *isNumber = number;
    return result;
}

// Takes the number through its text and back, so whatever decimals VariantToText cuts are lost
// here too. The flag still tells what the field itself held, not whether its text could be read.
double NumberOfFieldText(const COleVariant& value, bool* isNumber) {
    bool number = true;
    double result = NumberOfField(value, &number);
    if (isNumber) *isNumber = number;
    if (!number) return result;  // texts and nulls already read as their text reads
    double text = std::atof(static_cast<LPCTSTR>(VariantToText(value)));
    // Falling back on the field's own number keeps an infinite or NaN field as it is, so that
    // AssignField can still refuse it as OutOfRange.
    return std::isfinite(text) ? text : result;
}

// Both bounds are tested before the cast, because converting a double outside the target's range
// is undefined. 1e12 gives 2147483647 and -3.9 gives -3. AssignField narrows the result further
// for short members.
long long ClampToInteger(double number) {
    // NaN compares false with both bounds and would fall through to the cast.
    if (std::isnan(number)) return 0;
    const double low = static_cast<double>(std::numeric_limits<int>::min());
    const double high = static_cast<double>(std::numeric_limits<int>::max());
    if (number <= low) return std::numeric_limits<int>::min();
    if (number >= high) return std::numeric_limits<int>::max();
    return static_cast<long long>(number);  // towards zero, as atoi reads "12.7"
}

// Strips blanks, then at most one mark, then the blanks behind it, and demands that the whole rest
// be a number: " Φ 28 " gives 28. On false *diameter is left untouched.
bool BarDiameterOfText(const char* text, double* diameter) {
    if (!text) return false;
    std::string t = text;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && blank(t.front())) t.erase(t.begin());
    while (!t.empty() && blank(t.back())) t.pop_back();
    // The marks: the ribbed and the plain bar's letters as the rib abutment's table writes them, and
    // the characters the drawings' rebar texts print them by.
    for (const char* mark : {"Φ", "φ", "&", "^"}) {
        const std::string m = mark;
        // A mark can take more than one byte, so it is compared and erased as a string and not as
        // a single char.
        if (t.compare(0, m.size(), m) == 0) {
            t.erase(0, m.size());
            while (!t.empty() && blank(t.front())) t.erase(t.begin());
            // One mark only: "&&28" leaves "&28", which the digit test below refuses.
            break;
        }
    }
    // strtod itself would accept a sign, "inf" or "nan"; asking for a digit or a point first keeps
    // these out.
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.')) return false;
    char* end = nullptr;
    const double number = std::strtod(t.c_str(), &end);
    // The end test refuses trailing text: "28mm" stops at the m. A plain "0" fails the positive
    // test.
    if (*end != '\0' || !(number > 0) || !IsMeasure(number)) return false;
    *diameter = number;
    return true;
}

// The row is counted from 1: FillRow passes the rows already taken plus one, so a refusal after
// two good rows names row 3. A member's label, when the query gave one, takes the place of the row
// number.
CString RefusedValueMessage(FieldFit fit, const char* table, const CString& member, long row, const char* column,
                            const COleVariant& value) {
    // "表中3号墩台的" for a member's row, "表第2行的" for a row of a walk.
    CString where;
    if (!member.IsEmpty())
        where.Format("%s中%s的%s", table, static_cast<LPCTSTR>(member), column);
    else if (fit == FieldFit::NotANumber)
        where.Format("%s中的%s", table, column);
    else
        where.Format("%s第%ld行的%s", table, row, column);
    CString message;
    switch (fit) {
    case FieldFit::NotANumber: message.Format("%s不是数值。", static_cast<LPCTSTR>(where)); break;
    case FieldFit::OutOfRange: message.Format("%s超出范围（%g）。", static_cast<LPCTSTR>(where), NumberOfField(value)); break;
    case FieldFit::TooMany:
        message.Format("%s（%g）不是一座桥可有的数目（0～100）。", static_cast<LPCTSTR>(where), NumberOfField(value));
        break;
    case FieldFit::NotADiameter:
        message.Format("%s（%s）不是钢筋直径。", static_cast<LPCTSTR>(where), static_cast<LPCTSTR>(VariantToText(value)));
        break;
    case FieldFit::TooLong:
        message.Format("%s（%g）不是一个构件可有的长度（至多%g cm）。", static_cast<LPCTSTR>(where), NumberOfField(value),
                       kLongestMember);
        break;
    case FieldFit::TooWide:
        message.Format("%s（%g）不是一个构件可有的截面尺寸（至多%g cm）。", static_cast<LPCTSTR>(where), NumberOfField(value),
                       kWidestSection);
        break;
    case FieldFit::TooManyBars:
        message.Format("%s（%g）不是一个构件可有的钢筋根数（至多%g）。", static_cast<LPCTSTR>(where), NumberOfField(value),
                       kMostBarsOfAKind);
        break;
    case FieldFit::Fits: break;
    }
    return message;
}

// A missing column shows itself as an exception, which is turned into -1 here; PlaceColumns then
// decides by kMayBeAbsent whether that fails the read. The position found is what FillRow hands to
// GetFieldValue.
int FieldIndex(const CDaoRecordset& rs, const char* name) {
    try {
        CDaoFieldInfo info;
        rs.GetFieldInfo(name, info);
        return info.m_nOrdinalPosition;
    } catch (CDaoException* e) {
        e->Delete();
        return -1;
    }
}

namespace {

// The engine's words on a failure, in brackets; "" when it gave none.
CString EngineWords(CDaoException* e) {
    if (!e || !e->m_pErrorInfo || e->m_pErrorInfo->m_strDescription.IsEmpty()) return "";
    return "（" + e->m_pErrorInfo->m_strDescription + "）";
}

}  // namespace

CString FailureMessage(const char* table, CDaoException* e) {
    // A table another run kept locked is there: the message says which run, not that it lacks.
    if (e && e->m_pErrorInfo && e->m_pErrorInfo->m_lErrorCode == dao::kProjectBusy)
        return CString(table) + "未能读出：" + e->m_pErrorInfo->m_strDescription + "。";
    return "数据库中没有" + CString(table) + EngineWords(e);
}

CString RefusedMessage(const char* table, CDaoException* e) { return CString(table) + "未能写入" + EngineWords(e) + "。"; }

// When take returns false the walk ends and that row is not counted. A take that refuses a row
// sets the status and message in read itself; if it leaves them alone, the early stop still
// reports Read.
RowRead Walk(CDaoDatabase* db, const char* rowTable, const RowQuery& query, bool firstOnly,
             const std::function<bool(CDaoRecordset&, RowRead&)>& take, WalkKind kind) {
    RowRead read;
    const char* table = query.TableOr(rowTable);
    if (!db || !db->IsOpen()) {
        read.status = RowStatus::Failed;
        read.message = "没有打开的项目数据库。";
        return read;
    }
    rows::NoteTableRead(db, table);
    CDaoRecordset rs(db);
    // Tells a failure of the open from one during the walk; the catch block words and counts the
    // two differently.
    bool opened = false;
    try {
        rs.Open(dbOpenDynaset, query.Sql(table));
        opened = true;
        // Only a first-row read reports NoRow. A full walk over an empty table ends as Read with 0
        // rows and never calls take.
        if (firstOnly && rs.IsEOF()) {
            read.status = RowStatus::NoRow;
            read.message.Format(query.where.IsEmpty() ? "%s中没有数据。" : "%s中没有所求的记录。", table);
        } else {
            while (!rs.IsEOF()) {
                if (!take(rs, read)) break;
                ++read.rows;
                if (firstOnly) break;
                rs.MoveNext();
            }
        }
    } catch (CDaoException* e) {
        read.status = RowStatus::Failed;
        // A write whose rows could not be read for another program's lock is a write refused.
        const bool locked = e->m_pErrorInfo && e->m_pErrorInfo->m_lErrorCode == dao::kProjectBusy;
        // Noted here only when the lock stopped the open itself, before take could see a row.
        if (kind == WalkKind::Write && locked && !opened) CDaoDatabase::noteRefusedWrite();
        // A write counts as refused once the recordset was open or when a lock stopped it; a write
        // whose open failed otherwise is worded like a failed read.
        read.message = (opened || locked) && kind == WalkKind::Write ? RefusedMessage(table, e) : FailureMessage(table, e);
        // The exception goes only after the messages are built, since they read its error info.
        e->Delete();
        // A project file deleted under the program is said as such, not as a missing table.
        if (db->fileGone()) read.message = db->fileProblem() + "：" + read.message;
    }
    // Reached after success and failure alike; the open may have failed, hence the question.
    if (rs.IsOpen()) rs.Close();
    return read;
}

}  // namespace rows

RowRead ReadTableCells(CDaoDatabase* db, const char* table, TableCells* cells) {
    return ReadQueryCells(db, table, RowQuery::All().Sql(table), cells);
}

// Everything is gathered in a local and moved to the caller after the last row, so a failure
// midway leaves cells as it was. The fields are listed before any row is read, so an empty result
// still gives its columns.
RowRead ReadQueryCells(CDaoDatabase* db, const char* table, const CString& sql, TableCells* cells) {
    RowRead read;
    if (!db || !db->IsOpen()) {
        read.status = RowStatus::Failed;
        read.message = "没有打开的项目数据库。";
        return read;
    }
    rows::NoteTableRead(db, table);
    TableCells found;
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, sql);
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(i, info, AFX_DAO_SECONDARY_INFO);
            found.fields.push_back(info);
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<COleVariant> row;
            row.reserve(found.fields.size());
            // Values are read by position, so cell i of each row belongs to fields[i].
            for (int i = 0; i < static_cast<int>(found.fields.size()); ++i) row.push_back(rs.GetFieldValue(i));
            found.rows.push_back(std::move(row));
        }
        // Counted before found is moved from.
        read.rows = static_cast<long>(found.rows.size());
        *cells = std::move(found);
    } catch (CDaoException* e) {
        read.status = RowStatus::Failed;
        read.message = rows::FailureMessage(table, e);
        e->Delete();
    }
    if (rs.IsOpen()) rs.Close();
    return read;
}

namespace {

// Table and field are quoted apart, so the dot between them stays a separator and not part of a
// name.
CString QualifiedField(const char* table, const char* field) {
    CString text;
    text.Format("%s.%s", static_cast<LPCTSTR>(dao::quoteName(table)), static_cast<LPCTSTR>(dao::quoteName(field)));
    return text;
}

}  // namespace

RowQuery RowQuery::OrderBy(const char* table, const char* field) {
    RowQuery query;
    query.ThenOrderBy(table, field);
    return query;
}

// The first call opens the clause and later ones append to it, so the order of calls is the order
// of the sort keys. It can also follow Where, to filter and sort in one query.
RowQuery& RowQuery::ThenOrderBy(const char* table, const char* field) {
    orderBy += orderBy.IsEmpty() ? "Order By " : ", ";
    orderBy += QualifiedField(table, field);
    return *this;
}

// Changes only the table that TableOr gives. Conditions and sort keys carry the table name they
// were built with, so Where and OrderBy need the same name passed to them.
RowQuery& RowQuery::InTable(const CString& name) {
    table = name;
    return *this;
}

// Adds to the columns already required. PlaceColumns asks only about columns the row type
// declares, so a name outside the declaration has no effect.
RowQuery& RowQuery::Requiring(std::initializer_list<const char*> columns) {
    for (const char* column : columns) required.emplace_back(column);
    return *this;
}

RowQuery& RowQuery::Naming(const CString& memberLabel) {
    member = memberLabel;
    return *this;
}

bool RowQuery::Requires(const char* column) const {
    for (const CString& name : required)
        if (name == column) return true;
    return false;
}

RowQuery RowQuery::Where(const char* table, const char* field, int value) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%d))", static_cast<LPCTSTR>(QualifiedField(table, field)), value);
    return query;
}

// Seventeen significant digits bring a double back exactly, so the equality is tested against the
// same value: 0.1 is written as 0.10000000000000001.
RowQuery RowQuery::Where(const char* table, const char* field, double value) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%.17g))", static_cast<LPCTSTR>(QualifiedField(table, field)), value);
    return query;
}

RowQuery RowQuery::Where(const char* table, const char* field, const CString& text) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%s))", static_cast<LPCTSTR>(QualifiedField(table, field)),
                       static_cast<LPCTSTR>(dao::quote(text)));
    return query;
}

// Uses the table it is given, not the member of that name; Walk resolves it through TableOr first.
// SQL wants the condition ahead of the sort.
CString RowQuery::Sql(const char* table) const {
    CString sql = "Select * From " + dao::quoteName(table);
    if (!where.IsEmpty()) sql += " " + where;
    if (!orderBy.IsEmpty()) sql += " " + orderBy;
    return sql;
}
