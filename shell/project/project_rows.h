// Project rows declared once. A row type names its table and lists its columns (name, member,
// whether the reader's scale multiplies it, whether a number must be there); the readers below
// open the recordset, walk it, turn each field into its member by one rule, close it and catch the
// project file's failures, so no reader repeats that walk.
//
//   struct SpanRow {
//       static constexpr const char* kTable = "上构布置明细表";
//       static std::span<const rows::Column<SpanRow>> Columns();
//       int SpanNumber = 0;
//       double SpanLength = 0;
//       CString StructureKind;
//   };
//   std::span<const rows::Column<SpanRow>> SpanRow::Columns() {
//       static const rows::Column<SpanRow> columns[] = {
//           {"SpanNumber", &SpanRow::SpanNumber}, {"SpanLength", &SpanRow::SpanLength},
//           {"StructureKind", &SpanRow::StructureKind}};
//       return columns;
//   }
//   SpanRow span;
//   RowRead read = ReadFirstRow(g_ProjectDatabase, span, RowQuery::Where(SpanRow::kTable, "SpanNumber", 3));
//   if (!read) { ... read.status, read.message ... }
//
// How a field becomes a member (the one rule every reader follows):
//   - a text member takes VariantToText of the field ("NULL" for a null field);
//   - a number member takes the field's own number when it holds one; a text field is read as atof
//     reads it (the number at its start, else 0); a null field gives 0;
//   - an integer member (int, short) the same, truncated towards zero as atoi would read the text;
//     short members are the 16-bit counts of the tables;
//   - a bool member is non-zero.
// A column marked Required refuses a null or text value where a number belongs: the read fails with
// RowStatus::BadValue and the message names the table and the column.
#pragma once
#include <functional>
#include <type_traits>
#include <span>
#include <vector>
#include "platform/dao/dao.h"
#include "shell/project/project_database.h"

namespace rows {

enum ColumnFlags : unsigned {
    kPlain = 0,
    kScaled = 1,    // multiplied by the reader's scale (member dimensions in drawing units)
    kRequired = 2,  // a null or a text where a number belongs is a data error, not 0
};

template <class Row>
struct Column;

// A field value as a number by the rule above; *isNumber tells whether the field held one.
double NumberOfField(const COleVariant& value, bool* isNumber = nullptr);
// A number as the nearest integer towards zero that an int holds (NaN gives 0).
long long ClampToInteger(double number);

// Puts the field into the column's member; false when a Required number is missing.
template <class Row, class T>
bool AssignField(const Column<Row>& column, Row& row, const COleVariant& value, double scale);

template <class Row>
struct Column {
    // The member is kept type-erased and turned back by the assigner made for its own type.
    template <class T>
    Column(const char* name, T Row::*member, unsigned flags = kPlain)
        : name(name), flags(flags), member(reinterpret_cast<char Row::*>(member)), assign(&AssignField<Row, T>) {}
    const char* name;
    unsigned flags;
    char Row::*member;
    bool (*assign)(const Column&, Row&, const COleVariant&, double);
};

template <class Row, class T>
bool AssignField(const Column<Row>& column, Row& row, const COleVariant& value, double scale) {
    T& target = row.*reinterpret_cast<T Row::*>(column.member);
    if constexpr (std::is_same_v<T, CString>) {
        target = VariantToText(value);
    } else {
        static_assert(std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_same_v<T, short> ||
                          std::is_same_v<T, bool>,
                      "a column member is a CString, double, int, short or bool");
        bool isNumber = true;
        double number = NumberOfField(value, &isNumber);
        if (!isNumber && (column.flags & kRequired)) return false;
        if (column.flags & kScaled) number *= scale;
        if constexpr (std::is_same_v<T, double>) {
            target = number;
        } else if constexpr (std::is_same_v<T, bool>) {
            target = number != 0;
        } else {
            long long whole = ClampToInteger(number);
            if constexpr (std::is_same_v<T, short>) {
                if (whole < -32768) whole = -32768;
                if (whole > 32767) whole = 32767;
            }
            target = static_cast<T>(whole);
        }
    }
    return true;
}

}  // namespace rows

enum class RowStatus {
    Read,      // the row (or every row) was read
    NoRow,     // the query gave no row (ReadFirstRow only)
    Failed,    // the project file refused the query: a missing table or column, no project open
    BadValue,  // a Required column held a null or a text
};

struct RowRead {
    RowStatus status = RowStatus::Read;
    long rows = 0;      // rows handed to the caller
    CString message;    // for Failed and BadValue: what went wrong, naming the table and column
    explicit operator bool() const { return status == RowStatus::Read; }
};

// The SQL of one read: "Select * From [table]" and an optional WHERE and Order By, in the Access
// form the readers write. Texts from outside the program go in only through dao::quote.
struct RowQuery {
    CString where;    // "WHERE (...)" or ""
    CString orderBy;  // "Order By ..." or ""

    static RowQuery All() { return {}; }
    static RowQuery OrderBy(const char* table, const char* field);
    // WHERE (((table.field)=value)) with the value as a number or a quoted text.
    static RowQuery Where(const char* table, const char* field, int value);
    static RowQuery Where(const char* table, const char* field, double value);
    static RowQuery Where(const char* table, const char* field, const CString& text);
    static RowQuery Where(const char* table, const char* field, const char* text) {
        return Where(table, field, CString(text));
    }
    RowQuery& ThenOrderBy(const char* table, const char* field);
    CString Sql(const char* table) const;
};

namespace rows {

// One walk of a query: calls `take` with the open recordset at each row until it returns false.
// Catches the project file's failures and reports them in the result.
RowRead Walk(CDaoDatabase* db, const char* table, const RowQuery& query, bool firstOnly,
             const std::function<bool(const CDaoRecordset&, RowRead&)>& take);

template <class Row>
bool FillRow(const CDaoRecordset& rs, Row& row, double scale, RowRead& read) {
    for (const Column<Row>& column : Row::Columns()) {
        if (!column.assign(column, row, rs.GetFieldValue(column.name), scale)) {
            read.status = RowStatus::BadValue;
            read.message.Format("%s中的%s不是数值。", Row::kTable, column.name);
            return false;
        }
    }
    return true;
}

}  // namespace rows

// Reads the first row of the query into row. NoRow leaves row as it was.
template <class Row>
RowRead ReadFirstRow(CDaoDatabase* db, Row& row, const RowQuery& query = {}, double scale = 1.0) {
    RowRead read = rows::Walk(db, Row::kTable, query, true, [&](const CDaoRecordset& rs, RowRead& r) {
        Row fresh = row;
        if (!rows::FillRow(rs, fresh, scale, r)) return false;
        row = fresh;
        return true;
    });
    return read;
}

// Calls each(row) for every row of the query in order while it returns true (a void callable reads
// every row).
template <class Row, class Each>
RowRead ForEachRow(CDaoDatabase* db, Each&& each, const RowQuery& query = {}, double scale = 1.0) {
    return rows::Walk(db, Row::kTable, query, false, [&](const CDaoRecordset& rs, RowRead& r) {
        Row row{};
        if (!rows::FillRow(rs, row, scale, r)) return false;
        if constexpr (std::is_void_v<std::invoke_result_t<Each&, const Row&>>) {
            each(row);
            return true;
        } else {
            return static_cast<bool>(each(row));
        }
    });
}

// Every row of the query, in order; on a failure the rows read before it and the failure.
template <class Row>
RowRead ReadAllRows(CDaoDatabase* db, std::vector<Row>& out, const RowQuery& query = {}, double scale = 1.0) {
    out.clear();
    return ForEachRow<Row>(db, [&](const Row& row) { out.push_back(row); }, query, scale);
}
