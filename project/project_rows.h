// Project rows declared once. A row type names its table and lists its columns (name, member,
// whether the reader's scale multiplies it, whether a number must be there, whether it is a size no
// member has below 0, and where its name is a code the label a refusal names it by); the readers below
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
//   - a bool member is non-zero;
//   - a std::optional<double> member holds the field's number, or nothing for a null or a text: for a
//     column where one row's missing number must not fail the read of the others;
//   - a number member of a column marked AsText takes the number its VariantToText text reads, as
//     the readers that take every field through that text do: a double keeps at most three
//     decimals, the rest cut off (12.3456 reads 12.345);
//   - a number member of a column marked BarDiameter (a bar's diameter, mm) also reads a text that
//     writes the diameter as the drawings and the rib abutment's table do, behind a grade mark:
//     "Φ28", "φ28", "&28", "^28" read 28; any other text, or a mark before no positive number, is
//     refused, naming the table, the row and the column (a bar of diameter 0 once reached the
//     schedules and the material tables); a null is a null as the column's other flags take it.
//     A number that is no bar size (-28, 0.001, 100) is refused by the rebar sheets, which know the
//     sizes (rebar/bar_sizes.h), in the same words;
//   - a number member of a column marked Length (a member's length, cm) longer than kLongestMember,
//     of a column marked Section (a member's diameter or width across, cm) wider than
//     kWidestSection, or of a column marked BarCount (a count of the member's bars) above
//     kMostBarsOfAKind, is refused, naming the table, the row and the column.
// A column marked Required refuses a null or text value where a number belongs: the read fails with
// RowStatus::BadValue and the message names the table and the column (and the member, when the query
// names the member its row is: RowQuery::Naming). A number no drawing can hold
// (±Inf, NaN, or beyond ±kLargestMeasure, as SQLite gives "1e999" and "1e308") fails every read the
// same way, naming the table, the row and the column, whatever the column's flags: it never reaches the
// drawing. A read may require more
// columns than the declaration does (RowQuery::Requiring): a caller that computes with Dist3 needs
// it where a caller that prints the bridge's name does not.
//
// The schema (resources/project/schema.sql) is the contract: a declared column the table lacks fails
// the read (RowStatus::Failed, naming the table and the column), except a column marked MayBeAbsent,
// which projects of older tools lack: its member then keeps its value.
#pragma once
#include <functional>
#include <optional>
#include <type_traits>
#include <span>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/ge/measure.h"
#include "project/project_database.h"

namespace rows {

enum ColumnFlags : unsigned {
    kPlain = 0,
    kScaled = 1,    // multiplied by the reader's scale (member dimensions in drawing units)
    kRequired = 2,  // a null or a text where a number belongs is a data error, not 0
    kMayBeAbsent = 4,  // older projects lack the column: the member keeps its value
    kAsText = 8,       // the number read from the field's VariantToText text (three decimals, cut)
    kCount = 16,       // a count of members (piles, columns, beams, diaphragms): 0 to kMostMembers
    // A count whose drawer says a negative one in its own words (piles, diaphragms, cavities, the
    // steps of a footing): only more than kMostMembers is refused on reading.
    kAtMostMembers = 32,
    kBarDiameter = 64,  // a bar's diameter: a text with a grade mark reads as its number (above)
    // With kBarDiameter: 0 says the member has no such bar (a cap beam without its raised top part).
    // The rebar sheets hold every other diameter against the bar sizes (rebar/bar_sizes.h).
    kNoBarAtZero = 128,
    kLength = 256,    // a length of the member (cm): more than kLongestMember is refused on reading
    kBarCount = 512,  // a count of the member's bars (or their spaces): more than kMostBarsOfAKind refused
    kSection = 1024,  // a member's diameter or width across (cm): more than kWidestSection is refused on reading
    // A length, count or spacing no member has below 0: the rebar sheets' first sweep of a row's sizes
    // (FirstNegative) refuses the first one below 0, naming it by the column's label.
    kNotBelowZero = 2048,
    // A bar's steel grade of a member rebar table: the code 1 the plain bar (^), 2 the ribbed (&), the
    // two kinds of the bar data table, or in a text column (the cap beams') "Ⅰ级" or "Ⅱ级"; the rebar
    // sheets refuse any other (rebar/bar_sizes.h).
    kBarGrade = 4096,
    // A length, count or spacing no member has at 0 or below (a spacing that divides, a width, a
    // depth): the rebar sheets' sweep of a row's sizes (FirstNotAbove) refuses the first one not above
    // 0, naming it by the column's label. A column so declared need not declare kNotBelowZeroWhy too.
    kAboveZero = 8192,
};

// No member of a bridge comes in more than this many in one place (piles under a cap, columns of a
// pier, beams of a span, diaphragms of a beam); a larger count is a data error, refused on reading
// instead of drawing for minutes.
inline constexpr double kMostMembers = 100;
// No member of a highway bridge is longer, cm: the longest bored piles reach about 150 m, and no
// pier, column or cap beam comes near it (a pile 1e7 cm long once scheduled 199,988 bars).
inline constexpr double kLongestMember = 15000;
// No column or pile of a highway bridge is wider across, cm (a column 1e6 cm across was drawn for
// seconds, its spiral a polyline of a million vertices).
inline constexpr double kWidestSection = 3000;
// No member holds more bars of one kind than this in one row of its table (a 3 m pile has room for
// some 300 main bars side by side).
inline constexpr double kMostBarsOfAKind = 1000;

template <class Row>
struct Column;

// A field value as a number by the rule above; *isNumber tells whether the field held one.
double NumberOfField(const COleVariant& value, bool* isNumber = nullptr);
// The same through the field's VariantToText text: the number that text reads as atof reads it.
double NumberOfFieldText(const COleVariant& value, bool* isNumber = nullptr);
// A number as the nearest integer towards zero that an int holds (NaN gives 0).
long long ClampToInteger(double number);
// The diameter a bar text writes: a positive number, alone or behind one grade mark the rebar texts
// use (Φ or φ, & or ^), blanks about them ignored. False for any other text.
bool BarDiameterOfText(const char* text, double* diameter);

// How a field went into its member.
enum class FieldFit { Fits, NotANumber, OutOfRange, TooMany, NotADiameter, TooLong, TooWide, TooManyBars };

// Puts the field into the column's member; NotANumber when a Required number is missing, OutOfRange
// for a number no drawing can hold.
template <class Row, class T>
FieldFit AssignField(const Column<Row>& column, Row& row, const COleVariant& value, double scale);
// The number the column's member of the row holds; none for a text or an empty optional number.
template <class Row, class T>
std::optional<double> MemberNumber(const Column<Row>& column, const Row& row);

// What a member holds, as the schema's field types are grouped: a text, a number, an integer (32 or
// 16 bits), a yes/no.
enum class Kind { Text, Number, Integer, Short, Flag };

template <class T>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, CString>) return Kind::Text;
    else if constexpr (std::is_same_v<T, int>) return Kind::Integer;
    else if constexpr (std::is_same_v<T, short>) return Kind::Short;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Flag;
    else return Kind::Number;
}

template <class Row>
struct Column {
    // The member is kept type-erased and turned back by the assigner made for its own type.
    template <class T>
    Column(const char* name, T Row::*member, unsigned flags = kPlain)
        : name(name), flags(flags), kind(KindOf<T>()), label(name), member(reinterpret_cast<char Row::*>(member)),
          assign(&AssignField<Row, T>), number(&MemberNumber<Row, T>) {}
    // A column whose name is a code, with the label that gives its meaning ("m1（第一区间隔数）").
    template <class T>
    Column(const char* name, T Row::*member, unsigned flags, const char* label) : Column(name, member, flags) {
        this->label = label;
    }
    const char* name;
    unsigned flags;
    Kind kind;
    // The column as a refusal names it: its name, or its name with its meaning where the name is a
    // code ("kx（横向间隔数）").
    const char* label;
    char Row::*member;
    FieldFit (*assign)(const Column&, Row&, const COleVariant&, double);
    std::optional<double> (*number)(const Column&, const Row&);
};

// The label of the column the row type declares for the member (rows::Column::label), so that a check
// wording a rule of its own names the column as the declaration does; "" for a member it does not declare.
template <class Row, class T>
const char* LabelOf(T Row::*member) {
    for (const Column<Row>& column : Row::Columns())
        if (column.member == reinterpret_cast<char Row::*>(member)) return column.label;
    return "";
}

template <class Row, class T>
std::optional<double> MemberNumber(const Column<Row>& column, const Row& row) {
    const T& held = row.*reinterpret_cast<T Row::*>(column.member);
    if constexpr (std::is_same_v<T, CString>)
        return std::nullopt;
    else if constexpr (std::is_same_v<T, std::optional<double>>)
        return held;
    else
        return static_cast<double>(held);
}

template <class Row, class T>
FieldFit AssignField(const Column<Row>& column, Row& row, const COleVariant& value, double scale) {
    T& target = row.*reinterpret_cast<T Row::*>(column.member);
    if constexpr (std::is_same_v<T, CString>) {
        target = VariantToText(value);
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        bool isNumber = true;
        double number = NumberOfField(value, &isNumber);
        if (!isNumber && (column.flags & kRequired)) return FieldFit::NotANumber;
        if (isNumber && !IsMeasure(number)) return FieldFit::OutOfRange;
        if (isNumber)
            target = (column.flags & kScaled) ? number * scale : number;
        else
            target.reset();
    } else {
        static_assert(std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_same_v<T, short> ||
                          std::is_same_v<T, bool>,
                      "a column member is a CString, double, int, short, bool or std::optional<double>");
        bool isNumber = true;
        double number =
            (column.flags & kAsText) ? NumberOfFieldText(value, &isNumber) : NumberOfField(value, &isNumber);
        if (!isNumber && (column.flags & kBarDiameter) && value.vt != VT_NULL && value.vt != VT_EMPTY) {
            if (!BarDiameterOfText(VariantToText(value), &number)) return FieldFit::NotADiameter;
            isNumber = true;
        }
        if (!isNumber && (column.flags & kRequired)) return FieldFit::NotANumber;
        if (isNumber && !IsMeasure(number)) return FieldFit::OutOfRange;
        if ((column.flags & kCount) && isNumber && !(number >= 0 && number <= kMostMembers)) return FieldFit::TooMany;
        if ((column.flags & kAtMostMembers) && isNumber && number > kMostMembers) return FieldFit::TooMany;
        if ((column.flags & kLength) && isNumber && number > kLongestMember) return FieldFit::TooLong;
        if ((column.flags & kSection) && isNumber && number > kWidestSection) return FieldFit::TooWide;
        if ((column.flags & kBarCount) && isNumber && number > kMostBarsOfAKind) return FieldFit::TooManyBars;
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
    return FieldFit::Fits;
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
    CString message;    // what went wrong, naming the table (and the column); for NoRow too
    explicit operator bool() const { return status == RowStatus::Read; }
};

// The SQL of one read: "Select * From [table]" and an optional WHERE and Order By, in the Access
// form the readers write. Texts from outside the program go in only through dao::quote.
struct RowQuery {
    CString where;    // "WHERE (...)" or ""
    CString orderBy;  // "Order By ..." or ""
    CString table;    // the table read, when not the row type's own: "" reads Row::kTable
    std::vector<CString> required;  // columns this read needs as numbers, beside the declared ones
    CString member;   // the member the row is ("3号墩台"), named by a refused value's message; "" names the row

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
    // Rows of a table named at run time (a drawing's state table) in the row type's layout.
    RowQuery& InTable(const CString& name);
    // A null or a text in the column fails this read with BadValue, as a Required column does.
    RowQuery& Requiring(std::initializer_list<const char*> columns);
    // A refused value is said as the member's ("下构布置信息表中3号墩台的DeckToCapTop…"), not as a row's.
    RowQuery& Naming(const CString& memberLabel);
    bool Requires(const char* column) const;
    CString Sql(const char* table) const;
    // The table this query reads, given the row type's.
    const char* TableOr(const char* rowTable) const { return table.IsEmpty() ? rowTable : static_cast<LPCTSTR>(table); }
};

namespace rows {

// One walk of a query: calls `take` with the open recordset at each row until it returns false.
// Catches the project file's failures and reports them in the result. In a writers' walk `take` may
// edit or delete the row it is at, and a failure after the table was opened is a refused write.
enum class WalkKind { Read, Write };
RowRead Walk(CDaoDatabase* db, const char* table, const RowQuery& query, bool firstOnly,
             const std::function<bool(CDaoRecordset&, RowRead&)>& take, WalkKind kind = WalkKind::Read);

// The messages of a read the project file refused and of a refused write, naming the table and
// giving the engine's words.
CString FailureMessage(const char* table, CDaoException* e);
CString RefusedMessage(const char* table, CDaoException* e);

// Where a declared column stands in the recordset, and whether this read needs it as a number.
struct Place {
    int index = -1;  // -1: the table lacks the column (MayBeAbsent)
    bool required = false;
};

// The field position of a column by name; -1 when the recordset lacks it.
int FieldIndex(const CDaoRecordset& rs, const char* name);

// Finds the declared columns in the open recordset once per walk; false (Failed, naming the table and
// the column) when one the table must have is not there.
template <class Row>
bool PlaceColumns(const CDaoRecordset& rs, const char* table, const RowQuery& query, std::vector<Place>& places,
                  RowRead& read) {
    places.clear();
    for (const Column<Row>& column : Row::Columns()) {
        Place place{FieldIndex(rs, column.name), (column.flags & kRequired) || query.Requires(column.name)};
        if (place.index < 0 && !(column.flags & kMayBeAbsent)) {
            read.status = RowStatus::Failed;
            read.message.Format("%s中没有%s字段。", table, column.name);
            return false;
        }
        places.push_back(place);
    }
    return true;
}

// The message of a value the column refused: the table, the member or the row, the column.
CString RefusedValueMessage(FieldFit fit, const char* table, const CString& member, long row, const char* column,
                            const COleVariant& value);

template <class Row>
bool FillRow(const CDaoRecordset& rs, Row& row, double scale, const char* table, const std::vector<Place>& places,
             RowRead& read, const CString& member = CString()) {
    std::size_t i = 0;
    for (const Column<Row>& column : Row::Columns()) {
        const Place& place = places[i++];
        if (place.index < 0) continue;
        Column<Row> use = column;
        if (place.required) use.flags |= kRequired;
        const COleVariant value = rs.GetFieldValue(place.index);
        const FieldFit fit = column.assign(use, row, value, scale);
        if (fit != FieldFit::Fits) {
            read.status = RowStatus::BadValue;
            read.message = RefusedValueMessage(fit, table, member, read.rows + 1, column.name, value);
            return false;
        }
    }
    return true;
}

// The walk of a declared row type: each row of the query converted, handed to take(row, rs).
template <class Row, class Take>
RowRead WalkRows(CDaoDatabase* db, const RowQuery& query, double scale, bool firstOnly, Take&& take,
                 WalkKind kind = WalkKind::Read) {
    const char* table = query.TableOr(Row::kTable);
    std::vector<Place> places;
    bool placed = false;
    return Walk(db, Row::kTable, query, firstOnly, [&](CDaoRecordset& rs, RowRead& r) {
        if (!placed && !PlaceColumns<Row>(rs, table, query, places, r)) return false;
        placed = true;
        return static_cast<bool>(take(rs, places, table, r));
    }, kind);
}

}  // namespace rows

// Reads the first row of the query into row. NoRow leaves row as it was.
template <class Row>
RowRead ReadFirstRow(CDaoDatabase* db, Row& row, const RowQuery& query = {}, double scale = 1.0) {
    return rows::WalkRows<Row>(db, query, scale, true,
                               [&](CDaoRecordset& rs, const std::vector<rows::Place>& places, const char* table,
                                   RowRead& r) {
                                   Row fresh = row;
                                   if (!rows::FillRow(rs, fresh, scale, table, places, r, query.member)) return false;
                                   row = fresh;
                                   return true;
                               });
}

// Calls each(row) for every row of the query in order while it returns true (a void callable reads
// every row).
template <class Row, class Each>
RowRead ForEachRow(CDaoDatabase* db, Each&& each, const RowQuery& query = {}, double scale = 1.0) {
    return rows::WalkRows<Row>(db, query, scale, false,
                               [&](CDaoRecordset& rs, const std::vector<rows::Place>& places, const char* table,
                                   RowRead& r) {
                                   Row row{};
                                   if (!rows::FillRow(rs, row, scale, table, places, r, query.member)) return false;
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

// The writers' walk: each(row, rs) at every row of the query while it returns true, with the
// recordset standing on that row, so that the writer edits (Edit, SetFieldValue, Update) or deletes
// the row it has found. A refused write ends the walk as Failed, with the engine's message.
template <class Row, class Each>
RowRead EditEachRow(CDaoDatabase* db, Each&& each, const RowQuery& query = {}) {
    return rows::WalkRows<Row>(db, query, 1.0, false,
                               [&](CDaoRecordset& rs, const std::vector<rows::Place>& places, const char* table,
                                   RowRead& r) {
                                   Row row{};
                                   if (!rows::FillRow(rs, row, 1.0, table, places, r, query.member)) return false;
                                   return static_cast<bool>(each(row, rs));
                               },
                               rows::WalkKind::Write);
}

// Every column of every row of a table whose columns are not declared: a table copied or shown
// whole, or read by position with as many columns as the project gives it.
struct TableCells {
    std::vector<CDaoFieldInfo> fields;  // with the secondary information (sizes)
    std::vector<std::vector<COleVariant>> rows;
};
// On a failure `cells` is left as it was.
RowRead ReadTableCells(CDaoDatabase* db, const char* table, TableCells* cells);
// The same for a query the caller writes whole (chosen columns of tables joined on a key, say);
// `table` names the query in a failure's message.
RowRead ReadQueryCells(CDaoDatabase* db, const char* table, const CString& sql, TableCells* cells);
