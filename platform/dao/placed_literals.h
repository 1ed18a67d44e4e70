// The literal values a statement of a project's SQL puts into named columns, as they are written:
// SQLite turns a text that reads as a number into that number as it stores it ('1e-400' into 0,
// '1e999' into Inf), so what was typed is read here from the statement itself. The forms are those
// a project's SQL is written in: INSERT INTO t [(c, …)] VALUES (…), … and UPDATE t SET c = …, ….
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

// A value of a column that is an expression (1/0, 2*x), where a statement of those forms gives one.
struct PlacedExpression {
    std::string table, column;  // column "" when the statement gives no column list
    int position = -1;          // without a column list: the value's place in its row, from 0
    int row = -1;               // the row of an INSERT's VALUES it stands in, from 0; -1 in an UPDATE
    std::string text;           // as written
    bool mayGiveNull = false;   // it holds more than numbers, operators and brackets (NULL, a function,
                                // a column, a sub-query): a NULL it gives may be meant
};
std::vector<PlacedExpression> placedExpressions(std::string_view statement);

// Whether the text, read as SQLite reads a number, holds a number other than zero that becomes 0
// (too small) or no number at all (too large) when it is stored as a real.
bool numberBeyondReals(std::string_view text);

}  // namespace dao
