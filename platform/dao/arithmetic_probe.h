// Whether the NULL an expression of a project's SQL gives comes from arithmetic that gave no number.
// SQLite turns a division by zero, an operation whose result is no number (Inf - Inf) and a
// mathematical function outside its domain (sqrt(-1)) into NULL without a word, and iif(), CASE,
// NULLIF() and the like then pass that NULL on as if it were one the expression names: iif(1, 1/0,
// NULL) stores the division's NULL. The expression is written again with each such step giving a
// mark (a value that is no NULL) in place of that NULL; an expression whose NULL is its own (iif(1,
// NULL, 1/0) takes the NULL it names) gives NULL still, one whose NULL came of such a step gives
// something else.
#pragma once
#include <map>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// The expression with every arithmetic operation (+ - * / %) and mathematical function (sqrt, ln,
// pow, …) made to give the mark where it would give NULL of values that are not NULL; "" when it
// holds none, or is of a form not read here (what it gives is then judged by its words alone).
// Subqueries are taken as they are.
std::string withArithmeticMarked(std::string_view expression);

// The SQL functions the expressions written so call, given to a connection for as long as this
// lives. Each step is worked out by SQLite itself, on a connection of its own, so that it gives what
// the step gives in the statement (an integer division, a text read as a number).
class ArithmeticMarks {
public:
    explicit ArithmeticMarks(sqlite3* db);
    ~ArithmeticMarks();
    ArithmeticMarks(const ArithmeticMarks&) = delete;
    ArithmeticMarks& operator=(const ArithmeticMarks&) = delete;

    // The statement working out `SELECT <sql>` with its parameters, prepared once.
    sqlite3_stmt* step(const std::string& sql);

private:
    sqlite3* db_;
    sqlite3* scratch_ = nullptr;
    std::map<std::string, sqlite3_stmt*> steps_;
};

}  // namespace dao
