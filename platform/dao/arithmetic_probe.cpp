// An expression read by its operators' precedence and written again with its arithmetic marked, and
// the SQL functions that work each step out.
#include "platform/dao/arithmetic_probe.h"
#include <sqlite3.h>
#include <strings.h>
#include <cstring>
#include <vector>
#include "platform/dao/sql_tokens.h"

namespace dao {
namespace {

// What a step that gave no number gives in its place: a value no expression of a project's SQL
// writes, and no NULL.
constexpr char kMark[] = "\x01travenna: no number";

// The mathematical functions that give NULL for values outside their domain.
bool mathematical(const std::string& name) {
    // The list serves twice: it decides which calls are rewritten, and mathematicalCall checks
    // against it again when the SQL runs. A function missing here is left as a plain call. The
    // comparison ignores case.
    static const char* const kNames[] = {"acos", "acosh", "asin", "asinh", "atan", "atan2", "atanh", "ceil", "ceiling", "cos",
                                         "cosh", "degrees", "exp", "floor", "ln", "log", "log10", "log2", "mod", "pow",
                                         "power", "radians", "sin", "sinh", "sqrt", "tan", "tanh", "trunc"};
    for (const char* n : kNames)
        if (::strcasecmp(n, name.c_str()) == 0) return true;
    return false;
}

// Binary operators by how tightly they bind: the larger, the tighter.
enum Level { kOr = 1, kAnd, kNot, kEquality, kRelation, kBits = 7, kSum, kProduct, kConcat, kUnary };

// Reading an expression fails on anything of a form not read here.
struct Unread {};

// A recursive descent over the tokens with one shared cursor, i_: expression reads operators,
// unary the signs before an operand, primary the operand itself, which may hold expressions again.
// Each returns its part as rewritten text, so "a + b * 2" becomes "travenna_arith('+', a,
// travenna_arith('*', b, 2))". An object serves for one run, and the text passed in must outlive
// it.
class Rewriting {
public:
    explicit Rewriting(std::string_view s) : s_(s), t_(tokensOf(s)) {}

    std::string run() {
        try {
            std::string out = expression(kOr);
            // Tokens left over mean the text was not one whole expression, as in "a b". An
            // expression with nothing to mark gives the same empty string as one that cannot be
            // read, so a caller cannot tell the two apart.
            if (i_ != t_.size() || !marked_) return {};
            return out;
        } catch (const Unread&) {
            return {};
        }
    }

private:
    bool atEnd() const { return i_ >= t_.size(); }
    bool word(std::size_t k, const char* w) const {
        return k < t_.size() && t_[k].kind == TokenKind::Word && ::strcasecmp(t_[k].value.c_str(), w) == 0;
    }
    bool is(const char* w) const { return word(i_, w); }
    bool markAt(std::size_t k, char m) const { return k < t_.size() && t_[k].kind == TokenKind::Mark && t_[k].text[0] == m; }
    bool mark(char m) const { return markAt(i_, m); }
    // Two marks written together ("||", "<=").
    bool pair(std::size_t k, char a, char b) const {
        // The offsets must touch: "<=" is one operator, "< =" is not.
        return markAt(k, a) && markAt(k + 1, b) && t_[k + 1].offset == t_[k].offset + 1;
    }
    void expect(bool found) const {
        if (!found) throw Unread{};
    }
    const std::string& take() {
        expect(!atEnd());
        return t_[i_++].value;
    }
    std::string raw(std::size_t from, std::size_t to) const {
        if (from >= to) return {};
        // Cuts from the source rather than joining tokens, so spacing and quoting inside the part
        // stay as written. The token at `to` is not included.
        return std::string(s_.substr(t_[from].offset, t_[to - 1].offset + t_[to - 1].text.size() - t_[from].offset));
    }
    // A parenthesised part taken as written (a subquery, a window, a list of IN): from its '(' to the
    // ')' that closes it.
    std::string parenthesised() {
        expect(mark('('));
        const std::size_t from = i_;
        for (int depth = 0; !atEnd(); ++i_) {
            // The depth goes 1, 2, 1, 0 over "(1, (2))". Only Mark tokens are counted, so a
            // parenthesis within a quoted text does not disturb it. Arithmetic inside such a part
            // stays unmarked.
            depth += static_cast<int>(mark('(')) - static_cast<int>(mark(')'));
            if (depth == 0) {
                ++i_;
                return raw(from, i_);
            }
        }
        throw Unread{};
    }

    // The binary operator here at `level` or tighter, as written; "" when none.
    std::string operatorHere(int& level, std::size_t& width) const {
        // Looks without moving the cursor, since the caller may find the operator too loose for it
        // and leave it to an outer expression.
        width = 1;
        const auto op = [&](int l, const char* text, std::size_t w = 1) {
            level = l;
            width = w;
            return std::string(text);
        };
        if (is("OR")) return op(kOr, "OR");
        if (is("AND")) return op(kAnd, "AND");
        // Longer operators are tried before the single marks. Otherwise "||" would be read as "|",
        // "->" as a minus and "<=" as "<", with the rest left where an operand is expected.
        if (pair(i_, '|', '|')) return op(kConcat, "||", 2);
        if (pair(i_, '-', '>')) return pair(i_ + 1, '>', '>') ? op(kConcat, "->>", 3) : op(kConcat, "->", 2);
        if (pair(i_, '<', '<')) return op(kBits, "<<", 2);
        if (pair(i_, '>', '>')) return op(kBits, ">>", 2);
        if (pair(i_, '<', '=')) return op(kRelation, "<=", 2);
        if (pair(i_, '>', '=')) return op(kRelation, ">=", 2);
        if (pair(i_, '<', '>')) return op(kEquality, "<>", 2);
        if (pair(i_, '!', '=')) return op(kEquality, "!=", 2);
        if (pair(i_, '=', '=')) return op(kEquality, "==", 2);
        if (mark('*') || mark('/') || mark('%')) return op(kProduct, std::string(t_[i_].text).c_str());
        if (mark('+') || mark('-')) return op(kSum, std::string(t_[i_].text).c_str());
        if (mark('&') || mark('|')) return op(kBits, std::string(t_[i_].text).c_str());
        if (mark('<') || mark('>')) return op(kRelation, std::string(t_[i_].text).c_str());
        if (mark('=')) return op(kEquality, "=");
        for (const char* w : {"IS", "IN", "LIKE", "GLOB", "MATCH", "REGEXP", "BETWEEN", "ISNULL", "NOTNULL", "NOT"})
            if (is(w)) return op(kEquality, w);
        return {};
    }

    std::string expression(int least) {
        // Bounds how deeply expressions may nest. The count is not wound back when Unread is
        // thrown, which does no harm because the run ends there.
        if (++depth_ > 200) throw Unread{};
        std::string left = unary();
        for (;;) {
            int level = 0;
            std::size_t width = 1;
            const std::string op = operatorHere(level, width);
            // In "a * b + c" the right side of "*" is read with a least level above kProduct, so
            // it stops at "+" and leaves it to the caller's loop.
            if (op.empty() || level < least) break;
            i_ += width;
            if (level == kEquality) {
                // Comparisons read their own right side, because its form depends on the word: a
                // list, two bounds, or nothing at all.
                left = comparison(op, left);
                continue;
            }
            // One level up makes equal operators group to the left: "a - b - c" takes only b here,
            // and the next turn wraps that result, giving "travenna_arith('-', travenna_arith('-',
            // a, b), c)".
            const std::string right = expression(level + 1);
            if (level == kSum || level == kProduct) {
                left = "travenna_arith('" + op + "', " + left + ", " + right + ")";
                marked_ = true;
            } else {
                // Joining plain text keeps the grouping, because parentheses of the source are
                // kept by primary and marked steps have become function calls.
                left = left + " " + op + " " + right;
            }
        }
        --depth_;
        return left;
    }

    // What follows a word of the comparisons: IS [NOT] [DISTINCT FROM], [NOT] IN / LIKE / BETWEEN …,
    // ISNULL, NOTNULL, NOT NULL.
    std::string comparison(std::string op, const std::string& left) {
        // The cursor already stands behind the operator's first word here. These two take no right
        // side.
        if (op == "ISNULL" || op == "NOTNULL") return left + " " + op;
        if (op == "IS") {
            if (is("NOT")) op += " " + take();
            if (is("DISTINCT")) {
                op += " " + take();
                expect(is("FROM"));
                op += " " + take();
            }
            // The right side is read above kEquality, so in "a IS b = c" the "= c" goes back to
            // the loop and applies to the whole of "a IS b".
            return left + " " + op + " " + expression(kEquality + 1);
        }
        if (op == "NOT") {
            if (is("NULL")) return left + " NOT " + take();
            expect(is("IN") || is("LIKE") || is("GLOB") || is("MATCH") || is("REGEXP") || is("BETWEEN"));
            op += " " + take();
        }
        if (op == "IN" || op == "NOT IN") {
            // A list or a subquery, or a table (a table-valued function with its arguments).
            if (mark('(')) return left + " " + op + " " + parenthesised();
            // Without a parenthesis a table is named, as in "x IN t"; a parenthesis after the name
            // holds a table-valued function's arguments.
            const std::string named = columnName();
            return left + " " + op + " " + named + (mark('(') ? parenthesised() : std::string());
        }
        if (op == "BETWEEN" || op == "NOT BETWEEN") {
            // A bound read above kEquality cannot swallow the AND between the bounds as a logical
            // one. "x BETWEEN 1 AND 2 + y" gives "x BETWEEN 1 AND travenna_arith('+', 2, y)".
            const std::string low = expression(kEquality + 1);
            expect(is("AND"));
            ++i_;
            return left + " " + op + " " + low + " AND " + expression(kEquality + 1);
        }
        std::string out = left + " " + op + " " + expression(kEquality + 1);
        if (is("ESCAPE")) {
            ++i_;
            out += " ESCAPE " + expression(kEquality + 1);
        }
        return out;
    }

    std::string unary() {
        if (mark('-') || mark('+') || mark('~')) {
            const std::string sign(t_[i_++].text);
            // The space matters: "- -a" written back as "--a" would start an SQL comment. A sign
            // is not a marked step, though its operand may contain some.
            return sign + " " + unary();
        }
        if (is("NOT")) {
            ++i_;
            // NOT binds more loosely than the comparisons, so "NOT a = b AND c" takes "a = b" as
            // its operand and leaves the AND outside.
            return "NOT " + expression(kNot);
        }
        std::string out = primary();
        while (is("COLLATE")) {
            ++i_;
            out += " COLLATE " + take();
        }
        return out;
    }

    std::string primary() {
        expect(!atEnd());
        const Token& t = t_[i_];
        if (t.kind == TokenKind::Number || t.kind == TokenKind::Text) {
            ++i_;
            return std::string(t.text);
        }
        if (mark('?')) {
            ++i_;
            std::string out = "?";
            // The number belongs to the parameter only when it follows directly, as in "?1".
            if (!atEnd() && t_[i_].kind == TokenKind::Number && t_[i_].offset == t.offset + 1) out += take();
            return out;
        }
        if (mark(':') || mark('@')) {
            ++i_;
            return std::string(t.text) + take();
        }
        if (mark('(')) {
            // A subquery is copied unread, since only expressions are understood here. Any other
            // parenthesis is a group or a row of values such as "(a, b)", and its members are
            // rewritten.
            if (word(i_ + 1, "SELECT") || word(i_ + 1, "WITH") || word(i_ + 1, "VALUES")) return parenthesised();
            ++i_;
            std::string out = "(" + expression(kOr);
            while (mark(',')) {
                ++i_;
                out += ", " + expression(kOr);
            }
            expect(mark(')'));
            ++i_;
            return out + ")";
        }
        // Name tokens go to columnName ahead of the keyword tests, so one spelled like CASE or
        // CAST is still a column.
        if (t.kind == TokenKind::Name) return columnName();
        expect(t.kind == TokenKind::Word);
        if (is("CASE")) return caseExpression();
        if (is("CAST")) {
            ++i_;
            expect(mark('('));
            ++i_;
            const std::string value = expression(kOr);
            expect(is("AS"));
            const std::size_t from = ++i_;
            while (!atEnd() && !mark(')')) {
                // The type's own parentheses are skipped whole, so that the ")" of "DECIMAL(10,2)"
                // does not end the CAST early.
                if (mark('(')) parenthesised();
                else ++i_;
            }
            expect(mark(')'));
            ++i_;
            return "CAST(" + value + " AS " + raw(from, i_ - 1) + ")";
        }
        if (is("EXISTS") || is("RAISE")) {
            const std::string w = take();
            return w + parenthesised();
        }
        // A blob written as x'…'.
        if ((is("X")) && i_ + 1 < t_.size() && t_[i_ + 1].kind == TokenKind::Text && t_[i_ + 1].offset == t.offset + 1) {
            i_ += 2;
            return raw(i_ - 2, i_);
        }
        if (markAt(i_ + 1, '(')) return call();
        return columnName();
    }

    // A column (or a constant: NULL, TRUE, CURRENT_DATE), with its table and schema before it.
    std::string columnName() {
        // A dot is taken only together with a name behind it. A dangling one stays unread, which
        // makes the whole expression come back empty.
        expect(!atEnd() && (t_[i_].kind == TokenKind::Word || t_[i_].kind == TokenKind::Name));
        std::size_t from = i_;
        ++i_;
        while (mark('.') && i_ + 1 < t_.size() && (t_[i_ + 1].kind == TokenKind::Word || t_[i_ + 1].kind == TokenKind::Name)) i_ += 2;
        return raw(from, i_);
    }

    std::string caseExpression() {
        ++i_;
        std::string out = "CASE";
        // WHEN has to be ruled out first, because primary would otherwise read the word as a
        // column name.
        if (!is("WHEN")) out += " " + expression(kOr);
        expect(is("WHEN"));
        while (is("WHEN")) {
            ++i_;
            out += " WHEN " + expression(kOr);
            expect(is("THEN"));
            ++i_;
            out += " THEN " + expression(kOr);
        }
        if (is("ELSE")) {
            ++i_;
            out += " ELSE " + expression(kOr);
        }
        expect(is("END"));
        ++i_;
        return out + " END";
    }

    // A function's call: its arguments read, a mathematical one's result marked; an aggregate's
    // FILTER and a window's OVER taken as written (such a call is left as it is).
    std::string call() {
        const std::string name = take();
        ++i_;  // (
        std::vector<std::string> arguments;
        std::string lead;
        if (mark('*')) {
            ++i_;
            arguments.push_back("*");
        } else {
            if (is("DISTINCT") || is("ALL")) lead = take() + " ";
            while (!mark(')')) {
                arguments.push_back(expression(kOr));
                if (!mark(',')) break;
                ++i_;
            }
        }
        // Anything else within the parentheses, such as an ORDER BY among an aggregate's
        // arguments, ends here as unread.
        expect(mark(')'));
        ++i_;
        std::string after;
        if (is("FILTER")) after += " " + take() + parenthesised();
        if (is("OVER")) {
            after += " " + take();
            after += mark('(') ? parenthesised() : " " + take();
        }
        std::string listed;
        for (std::size_t k = 0; k < arguments.size(); ++k) listed += (k ? ", " : "") + arguments[k];
        // Only a plain call can be replaced, since travenna_call is registered as an ordinary
        // scalar function and takes no DISTINCT, FILTER or OVER. "sqrt(a - b)" becomes
        // "travenna_call('sqrt', travenna_arith('-', a, b))". In other calls the arguments may
        // still carry marks: "sum(a * b)" gives "sum(travenna_arith('*', a, b))".
        if (mathematical(name) && after.empty() && lead.empty() && !arguments.empty()) {
            marked_ = true;
            return "travenna_call('" + name + "', " + listed + ")";
        }
        return name + "(" + lead + listed + ")" + after;
    }

    std::string_view s_;
    std::vector<Token> t_;
    std::size_t i_ = 0;
    int depth_ = 0;
    bool marked_ = false;
};

bool isMark(sqlite3_value* v) {
    // Type and length are compared first, so memcmp reads no more bytes than the value has. The
    // closing zero of kMark is not part of the mark, here or in giveMark.
    return sqlite3_value_type(v) == SQLITE_BLOB && sqlite3_value_bytes(v) == static_cast<int>(sizeof kMark - 1) &&
           std::memcmp(sqlite3_value_blob(v), kMark, sizeof kMark - 1) == 0;
}

// SQLITE_STATIC tells SQLite not to copy or free the bytes, which holds because kMark lives as
// long as the program.
void giveMark(sqlite3_context* context) { sqlite3_result_blob(context, kMark, static_cast<int>(sizeof kMark - 1), SQLITE_STATIC); }

// Works the step out by `SELECT <sql>` with the values given: its result, or the mark where it gives
// NULL of values none of which is NULL (or one is the mark already).
void workedOut(sqlite3_context* context, const std::string& sql, int argc, sqlite3_value** argv) {
    bool null = false;
    for (int k = 0; k < argc; ++k) {
        // Passing the mark on lets a failure deep inside reach the top: in "(1 / 0) + 1" the
        // division gives the mark and the addition returns it unchanged. It also wins over a NULL
        // among the other values.
        if (isMark(argv[k])) return giveMark(context);
        null = null || sqlite3_value_type(argv[k]) == SQLITE_NULL;
    }
    auto* marks = static_cast<ArithmeticMarks*>(sqlite3_user_data(context));
    sqlite3_stmt* st = marks->step(sql);
    if (!st) return sqlite3_result_error(context, "the step cannot be worked out", -1);
    for (int k = 0; k < argc; ++k) sqlite3_bind_value(st, k + 1, argv[k]);
    if (sqlite3_step(st) != SQLITE_ROW) {
        // 1 / 0 gives NULL from two real values and so is marked, while NULL + 1 is an ordinary
        // NULL and is returned as such.
        sqlite3_result_error(context, sqlite3_errmsg(sqlite3_db_handle(st)), -1);
    } else if (sqlite3_column_type(st, 0) == SQLITE_NULL && !null) {
        giveMark(context);
    } else {
        sqlite3_result_value(context, sqlite3_column_value(st, 0));
    }
    // The result and the error text are taken before this reset, which ends the row they come
    // from. The statement is kept for the next call with the same SQL, so it must be left reset
    // and without values.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

// travenna_arith(op, a, b)
void arithmetic(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto* op = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string known = "+-*/%";
    // The operator becomes part of the SQL text, so only one character out of this list is let
    // through; the operands are bound as values.
    if (argc != 3 || !op || std::strlen(op) != 1 || known.find(op[0]) == std::string::npos)
        return sqlite3_result_error(context, "no such operator", -1);
    workedOut(context, std::string("?1 ") + op + " ?2", 2, argv + 1);
}

// travenna_call(name, arguments…)
void mathematicalCall(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (argc < 2 || !name || !mathematical(name)) return sqlite3_result_error(context, "no such function", -1);
    std::string sql = std::string(name) + "(";
    // Builds for example "pow(?1, ?2)". The numbers match the order in which workedOut binds the
    // arguments, the name itself not counted.
    for (int k = 1; k < argc; ++k) sql += (k > 1 ? ", ?" : "?") + std::to_string(k);
    workedOut(context, sql + ")", argc - 1, argv + 1);
}

}  // namespace

std::string withArithmeticMarked(std::string_view expression) { return Rewriting(expression).run(); }

ArithmeticMarks::ArithmeticMarks(sqlite3* db) : db_(db) {
    // The steps run on a connection of their own, apart from the one whose queries call them.
    // SQLite can hand back a handle even when opening fails, hence the close; with scratch_ null
    // each step then reports an error.
    if (sqlite3_open_v2(":memory:", &scratch_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(scratch_);
        scratch_ = nullptr;
    }
    // The names must match those Rewriting writes. SQLite keeps `this` as user data, so the object
    // must stay at its address while the functions are registered.
    sqlite3_create_function(db_, "travenna_arith", 3, SQLITE_UTF8, this, &arithmetic, nullptr, nullptr);
    sqlite3_create_function(db_, "travenna_call", -1, SQLITE_UTF8, this, &mathematicalCall, nullptr, nullptr);
}

ArithmeticMarks::~ArithmeticMarks() {
    // Null callbacks take the functions off the connection, so no later query can reach the
    // destroyed object. The connection passed to the constructor must therefore still be open
    // here.
    sqlite3_create_function(db_, "travenna_arith", 3, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
    sqlite3_create_function(db_, "travenna_call", -1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
    // Statements go before their connection, because sqlite3_close refuses to close while any are
    // left. Entries may be null, which sqlite3_finalize accepts.
    for (auto& [sql, st] : steps_) sqlite3_finalize(st);
    sqlite3_close(scratch_);
}

// Hands out one prepared statement for each SQL text, so all additions share "?1 + ?2". The object
// keeps ownership; the caller resets the statement but must not finalize it.
sqlite3_stmt* ArithmeticMarks::step(const std::string& sql) {
    auto found = steps_.find(sql);
    if (found != steps_.end()) return found->second;
    sqlite3_stmt* st = nullptr;
    if (!scratch_ || sqlite3_prepare_v2(scratch_, ("SELECT " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    // A failure is stored as null too, so SQL that cannot be prepared, such as a mathematical
    // function the SQLite build lacks, is tried only once.
    return steps_[sql] = st;
}

}  // namespace dao
