// What a statement of a project's SQL puts into the columns it writes, as it is written: SQLite turns
// a text that reads as a number into that number as it stores it ('1e-400' into 0, '1e999' into Inf),
// and an expression that gives no number (1/0) into NULL, so what was typed is read here from the
// statement itself. The forms are those a project's SQL is written in: INSERT INTO t [(c, …)]
// VALUES (…), … or SELECT …, REPLACE INTO likewise, and UPDATE t SET c = …, …, each may be after a
// WITH clause.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dao {

struct PlacedLiteral {
    std::string table;   // the table's name, without its brackets or quotes
    std::string column;  // the column named; "" when the statement gives no column list
    int position = -1;   // without a column list: the value's place in its row, from 0
    std::string text;    // the literal as written: a quoted text with its quotes, a sign with its number
    std::string value;   // what it holds: a quoted text without its quotes
    std::size_t offset = 0;  // where it stands in the statement
};

// The literals standing alone as a value of a column (with a sign, where one is given) in a
// statement of those forms; none for any other statement, or for a value that is an expression.
std::vector<PlacedLiteral> placedLiterals(std::string_view statement);

// A value a statement of those forms gives a column, literal or expression.
struct PlacedValue {
    std::string column;      // "" when the statement gives no column list
    int position = -1;       // without a column list: the value's place in its row, from 0
    int row = -1;            // the row of an INSERT's VALUES it stands in, from 0; -1 for every row
                             // the statement writes (a SELECT's list, an UPDATE's SET)
    std::string text;        // as written
    bool literal = false;    // a number or a text alone
    bool namesNull = false;  // it names NULL, so a NULL it gives is meant: the word NULL (NULL,
                             // CASE … ELSE NULL, CAST(NULL AS REAL)) or NULLIF, written to give one
};

// The table a statement of those forms writes, the columns it writes and what it gives each.
struct WrittenColumns {
    enum class Kind { None, Insert, Update };
    Kind kind = Kind::None;  // None: a statement of no such form
    std::string table;
    bool everyColumn = false;          // an INSERT without a column list: every column, in order
    std::vector<std::string> columns;  // the columns it names: an INSERT's list, an UPDATE's SET
    std::vector<PlacedValue> values;   // what it gives them, where that can be read
    bool valuesRead = false;           // every value read (not a SELECT * or a compound SELECT)
    std::string with;                  // the WITH clause before it, as written ("" for none)
    std::string source;                // what follows the values: an INSERT's SELECT from its FROM on,
                                       // an UPDATE's WHERE on ("" for none), as written
    // Whether it writes the column (the table's columns in order given, for an INSERT without a list).
    bool writes(const std::string& column) const;
    // What it gives the column in its INSERT's row (from 0; -1 for a row it did not insert); null
    // when that cannot be read. `order` is the table's columns in order.
    const PlacedValue* valueOf(const std::string& column, int row, const std::vector<std::string>& order) const;
};
WrittenColumns writtenColumns(std::string_view statement);

// Whether the text, read as SQLite reads a number, holds a number other than zero that becomes 0
// (too small) or no number at all (too large) when it is stored as a real.
bool numberBeyondReals(std::string_view text);

// Whether the text is a number as SQLite reads one, blanks around it allowed: a sign, digits with a
// point, an exponent; not "Infinity", "nan", "0x10" or "12 m", which CAST reads as 0 or as the number
// they begin with.
bool readsAsNumber(std::string_view text);

// A text written in an expression and cast to a type there: CAST('Infinity' AS REAL).
struct CastText {
    std::string written;  // the cast as written
    std::string value;    // the text, without its quotes
    std::string type;     // the type it is cast to, as written
};
std::vector<CastText> castTexts(std::string_view expression);

}  // namespace dao
