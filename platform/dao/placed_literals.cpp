// What INSERT … VALUES or SELECT and UPDATE … SET give the columns they write, read from the
// statement's tokens.
#include "platform/dao/placed_literals.h"
#include "platform/dao/sql_tokens.h"
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace dao {
namespace {

// Walks the tokens of one SQL statement with a single cursor and records what an INSERT, REPLACE
// or UPDATE gives the columns it writes. The whole reading happens during construction: read()
// picks the kind of statement, insert() or update() takes the names, and value() cuts out each
// expression, which place() then stores. Plain literals go to a second list as well, with their
// offset in the statement. The free functions below each build a reading and hand out one of its
// two results; valueOf() later looks a column up in such a result. The text checks at the end work
// on a bare string and share no state with the reading.
class Reading {
public:
    explicit Reading(std::string_view s) : s_(s), t_(tokensOf(s)) { read(); }

    std::vector<PlacedLiteral> literals() const { return found_; }
    WrittenColumns written() const { return written_; }

private:
    void read() {
        // The text before the main statement is kept as it stands, so "WITH a AS (SELECT 1) INSERT
        // INTO t SELECT x FROM a" keeps "WITH a AS (SELECT 1) ". When no INSERT, REPLACE or UPDATE
        // follows, the cursor is at the end and nothing more is read.
        if (word("WITH")) {
            skipCommonTables();
            if (!atEnd()) written_.with = std::string(s_.substr(0, t_[i_].offset));
        }
        if (word("INSERT") || word("REPLACE")) {
            // In INSERT OR IGNORE INTO, the word after OR is stepped over unread, whichever
            // conflict action it is.
            if (word("OR")) next();
            if (!word("INTO")) return;
            insert();
        } else if (word("UPDATE")) {
            if (word("OR")) next();
            update();
        }
    }

    bool atEnd() const { return i_ >= t_.size(); }
    // The statement from here to its end, without its closing ';'.
    std::string restOfStatement() const {
        if (atEnd()) return {};
        std::string_view rest = s_.substr(t_[i_].offset);
        while (!rest.empty() && (std::isspace(static_cast<unsigned char>(rest.back())) || rest.back() == ';')) rest.remove_suffix(1);
        return std::string(rest);
    }
    // Token text is compared by its length, so the check that w ends there too is what keeps a
    // token INS from matching "INSERT". A token of kind Name never matches a keyword, whatever its
    // spelling.
    bool is(const char* w) const {
        return !atEnd() && t_[i_].kind == TokenKind::Word && ::strncasecmp(t_[i_].text.data(), w, t_[i_].text.size()) == 0 &&
               w[t_[i_].text.size()] == '\0';
    }
    bool mark(char m) const { return !atEnd() && t_[i_].kind == TokenKind::Mark && t_[i_].text[0] == m; }
    // Moves on when the word matches and leaves the cursor alone otherwise, which is what lets
    // callers try one keyword after another.
    bool word(const char* w) {
        if (!is(w)) return false;
        ++i_;
        return true;
    }
    // May step past the last token: atEnd() compares with >=, and is() and mark() ask it first.
    void next() { ++i_; }

    // A WITH clause's tables, up to the statement they stand before.
    void skipCommonTables() {
        // A keyword counts at depth 0 alone, so words inside a common table's own parentheses do
        // not end the clause.
        for (int depth = 0; !atEnd(); ++i_) {
            if (depth == 0 && (is("INSERT") || is("REPLACE") || is("UPDATE"))) return;
            if (mark('(')) ++depth;
            if (mark(')')) --depth;
        }
    }

    // A table's or column's name, the schema's before a dot passed over; "" when none stands here.
    std::string name() {
        if (atEnd() || (t_[i_].kind != TokenKind::Word && t_[i_].kind != TokenKind::Name)) return {};
        std::string n = t_[i_++].value;
        // For main.t the first name is dropped and "t" returned. The bound makes sure a token
        // follows the dot before it is read.
        if (mark('.') && i_ + 1 < t_.size()) {
            ++i_;
            n = t_[i_++].value;
        }
        return n;
    }

    // Whether a SELECT's list ends here: the words that follow it, or the statement's end.
    bool selectListEnds() const {
        static const char* const kAfterList[] = {"FROM", "WHERE", "GROUP", "HAVING", "WINDOW", "ORDER", "LIMIT", "UNION", "INTERSECT", "EXCEPT"};
        for (const char* w : kAfterList)
            if (is(w)) return true;
        return mark(';');
    }

    // The value from here to the next comma or closing parenthesis at this depth (in a SELECT's list,
    // to the words after it, an alias left out); the reading then stands there.
    PlacedValue value(bool inSelectList, std::size_t& first, std::size_t& last) {
        // The value is handed back as the token range first to last, with last one past its end,
        // so that note() can cut the same span again.
        first = i_;
        int depth = 0;
        // Commas and parentheses inside a call do not end a value: coalesce(a, b) is one value.
        // WHERE ends it outside a SELECT too, for the last assignment of an UPDATE.
        while (!atEnd() && !(depth == 0 && (mark(',') || mark(')') || mark(';') || is("WHERE") || (inSelectList && selectListEnds())))) {
            if (mark('(')) ++depth;
            if (mark(')')) --depth;
            ++i_;
        }
        // Dropping an alias below shortens last but not i_, so the cursor still stands after the
        // alias, where the caller looks for a comma.
        last = i_;
        // "x AS name", "x name": the alias is no part of the value.
        const auto isName = [&](std::size_t k) { return t_[k].kind == TokenKind::Word || t_[k].kind == TokenKind::Name; };
        // "5 AS total" shrinks to 5 and so still counts as a literal. In the two-token form the
        // first token must not be a mark, or "-x" would lose its x as if that were an alias.
        if (inSelectList && last - first >= 3 && isName(last - 1) && t_[last - 2].kind == TokenKind::Word &&
            ::strcasecmp(t_[last - 2].value.c_str(), "AS") == 0)
            last -= 2;
        else if (inSelectList && last - first == 2 && isName(last - 1) && t_[first].kind != TokenKind::Mark)
            last -= 1;
        PlacedValue v;
        if (first >= last) return v;
        // Cut from the statement itself rather than joined from tokens, so the spacing within the
        // expression stays as written.
        v.text = std::string(s_.substr(t_[first].offset, t_[last - 1].offset + t_[last - 1].text.size() - t_[first].offset));
        std::size_t at = first;
        // A sign is a token of its own: -3 is two tokens and still a literal, while 1+2 is three
        // and is not.
        if (last - at == 2 && t_[at].kind == TokenKind::Mark && (t_[at].text[0] == '-' || t_[at].text[0] == '+')) ++at;
        v.literal = last - at == 1 && (t_[at].kind == TokenKind::Number || t_[at].kind == TokenKind::Text);
        v.namesNull = namesNull(first, last);
        return v;
    }

    // Unlike is() and mark(), these two take any index and check no bounds; callers keep k below
    // the end of their range.
    bool wordAt(std::size_t k, const char* w) const { return t_[k].kind == TokenKind::Word && ::strcasecmp(t_[k].value.c_str(), w) == 0; }
    bool markAt(std::size_t k, char m) const { return t_[k].kind == TokenKind::Mark && t_[k].text[0] == m; }

    // The token after the parenthesis that closes the one at `open`; `end` when it is not closed.
    std::size_t closing(std::size_t open, std::size_t end) const {
        int depth = 0;
        for (std::size_t k = open; k < end; ++k) {
            depth += static_cast<int>(markAt(k, '(')) - static_cast<int>(markAt(k, ')'));
            if (depth == 0) return k + 1;
        }
        return end;
    }

    // Whether the tokens of a value name NULL for it: the word NULL or NULLIF (NULL, CASE … ELSE NULL,
    // CAST(NULL AS REAL), NULLIF(…)). COALESCE and IFNULL pass over a NULL argument to the next, so
    // theirs names NULL only when each of their arguments does: in coalesce(NULL, 1/0) the NULL
    // stored comes from 1/0.
    bool namesNull(std::size_t first, std::size_t last) const {
        for (std::size_t k = first; k < last; ++k) {
            if (wordAt(k, "NULL") || wordAt(k, "NULLIF")) return true;
            if (!(wordAt(k, "COALESCE") || wordAt(k, "IFNULL")) || k + 1 >= last || !markAt(k + 1, '(')) continue;
            const std::size_t close = closing(k + 1, last);  // past its ')'
            bool every = true;
            int depth = 0;
            // Splits the call at its outer commas and judges each argument by the same rule, so
            // coalesce(NULL, ifnull(NULL, NULL)) names NULL. The closing parenthesis ends the last
            // argument and is kept out of the depth count.
            for (std::size_t a = k + 2, from = k + 2; a < close; ++a) {
                const bool closes = a + 1 == close;
                if (!closes) depth += static_cast<int>(markAt(a, '(')) - static_cast<int>(markAt(a, ')'));
                if (!closes && !(depth == 0 && markAt(a, ','))) continue;
                every = every && namesNull(from, a);
                from = a + 1;
            }
            if (every) return true;
            // Passes over the whole call. Otherwise the outer loop would meet the NULL in
            // coalesce(NULL, 1/0) next and return true after all.
            k = close - 1;
        }
        return false;
    }

    // A value given the column (by name, or by its place in the row), noted as the statement's.
    void place(PlacedValue v, const std::string& column, int position, int row, std::size_t first, std::size_t last) {
        // A value is known either by column name or by position, never both: with a column list,
        // position is -1; without one, the name is empty and positions count from 0. A row of -1
        // marks a value that holds for whichever rows are written.
        v.column = column;
        v.position = column.empty() ? position : -1;
        v.row = row;
        if (v.literal) note(column, position, first, last);
        written_.values.push_back(std::move(v));
    }

    void note(const std::string& column, int position, std::size_t first, std::size_t last) {
        PlacedLiteral p;
        p.table = written_.table;
        p.column = column;
        p.position = column.empty() ? position : -1;
        p.offset = t_[first].offset;
        p.text = std::string(s_.substr(p.offset, t_[last - 1].offset + t_[last - 1].text.size() - p.offset));
        // A literal has one or two tokens, so with two the first is the sign: -3 gives "-" and
        // "3", joined to "-3". Calling this for a longer expression would lose its middle.
        p.value = (first + 1 < last ? std::string(t_[first].text) : std::string()) + t_[last - 1].value;
        found_.push_back(std::move(p));
    }

    void insert() {
        written_.table = name();
        if (written_.table.empty()) return;
        written_.kind = WrittenColumns::Kind::Insert;
        if (mark('(')) {
            next();
            while (!atEnd() && !mark(')')) {
                const std::string c = name();
                // A name that cannot be read ends the reading before the values are reached or
                // marked as read.
                if (c.empty()) return;
                written_.columns.push_back(c);
                if (mark(',')) next();
            }
            next();
        }
        // With no column list the values go to the table's columns by position, and writes()
        // answers true for any column.
        written_.everyColumn = written_.columns.empty();
        // DEFAULT VALUES names no column and gives none a value, so the empty list of values is
        // the full answer and counts as read.
        if (word("DEFAULT")) {
            written_.everyColumn = false;
            written_.valuesRead = true;
        } else if (word("VALUES")) {
            values();
        } else if (word("SELECT")) {
            selectList();
        }
    }

    // Gives an empty name when there is no column list or the position lies beyond it. The static
    // string keeps the returned reference valid.
    const std::string& columnAt(int position) const {
        static const std::string none;
        return written_.columns.empty() || position >= static_cast<int>(written_.columns.size()) ? none : written_.columns[position];
    }

    void values() {
        for (int row = 0; mark('('); ++row) {
            next();
            for (int position = 0; !atEnd() && !mark(')'); ++position) {
                std::size_t first = 0, last = 0;
                PlacedValue v = value(false, first, last);
                // With a column list, a value beyond its end is left out: for (a, b) and VALUES
                // (1, 2, 3), the 3 is not placed.
                if (written_.everyColumn || !columnAt(position).empty()) place(std::move(v), columnAt(position), position, row, first, last);
                if (mark(',')) next();
            }
            next();
            if (!mark(',')) break;
            next();
        }
        written_.valuesRead = true;
    }

    // The list of an INSERT's SELECT: what it gives every row it writes. A list holding * or a
    // compound SELECT (UNION …) gives what cannot be read here.
    void selectList() {
        // Steps over DISTINCT or ALL, which would otherwise be taken as part of the first value.
        if (!word("DISTINCT")) word("ALL");
        bool read = true;
        for (int position = 0; !atEnd() && !selectListEnds(); ++position) {
            std::size_t first = 0, last = 0;
            PlacedValue v = value(true, first, last);
            // A table's columns copied whole (*, t.*): what each column is given is not read here.
            const bool whole = last > first && t_[last - 1].kind == TokenKind::Mark && t_[last - 1].text[0] == '*' &&
                               (last - first == 1 || (last - first == 3 && t_[last - 2].kind == TokenKind::Mark && t_[last - 2].text[0] == '.'));
            // Once a * has been met, read stays false: it stands for an unknown number of columns,
            // so the positions of later values are unknown too.
            read = read && !whole;
            if (read && (written_.everyColumn || !columnAt(position).empty())) place(std::move(v), columnAt(position), position, -1, first, last);
            if (!mark(',')) break;
            next();
        }
        // Values placed before the * are dropped, while literals already noted in found_ stay,
        // since their positions come before it.
        if (!read) written_.values.clear();
        written_.source = restOfStatement();
        // Looks for a compound outside parentheses; a UNION inside a subquery does not count.
        // Values from the first SELECT remain in the list then, but valuesRead tells that they are
        // not the whole answer.
        for (int depth = 0; !atEnd(); ++i_) {
            if (mark('(')) ++depth;
            if (mark(')')) --depth;
            if (depth == 0 && (is("UNION") || is("INTERSECT") || is("EXCEPT"))) read = false;
        }
        written_.valuesRead = read;
    }

    void update() {
        written_.table = name();
        if (written_.table.empty() || !word("SET")) return;
        written_.kind = WrittenColumns::Kind::Update;
        // Assumed at the start and withdrawn as soon as an assignment is not of the form name =
        // value, such as (a, b) = (1, 2).
        written_.valuesRead = true;
        while (!atEnd()) {
            const std::string column = name();
            if (column.empty() || !mark('=')) {
                written_.valuesRead = false;
                return;
            }
            next();
            written_.columns.push_back(column);
            std::size_t first = 0, last = 0;
            PlacedValue v = value(false, first, last);
            place(std::move(v), column, -1, -1, first, last);
            if (!mark(',')) {
                // What follows the last assignment, such as "WHERE id = 3", is kept without its
                // closing semicolon.
                written_.source = restOfStatement();
                return;
            }
            next();
        }
    }

    // A view, not a copy: the statement's text must outlive the reading.
    std::string_view s_;
    std::vector<Token> t_;
    std::size_t i_ = 0;
    std::vector<PlacedLiteral> found_;
    WrittenColumns written_;
};

}  // namespace

std::vector<PlacedLiteral> placedLiterals(std::string_view statement) { return Reading(statement).literals(); }

WrittenColumns writtenColumns(std::string_view statement) { return Reading(statement).written(); }

bool WrittenColumns::writes(const std::string& column) const {
    if (everyColumn) return true;
    for (const std::string& c : columns)
        if (::strcasecmp(c.c_str(), column.c_str()) == 0) return true;
    return false;
}

// Finds the value given to a column in one row. Here order must list the table's columns in the
// order the positions count. The pointer returned leads into values, so it lasts no longer than
// that list stays unchanged; null means no value was found.
const PlacedValue* WrittenColumns::valueOf(const std::string& column, int row, const std::vector<std::string>& order) const {
    for (const PlacedValue& v : values) {
        // A negative row, as SELECT and UPDATE values have, matches whichever row is asked for.
        if (v.row >= 0 && v.row != row) continue;
        const std::string* named = &v.column;
        // For INSERT INTO t VALUES (1, 'x') and an order of id, name, the second value has
        // position 1 and so belongs to name. A position beyond order matches nothing.
        if (v.position >= 0) named = v.position < static_cast<int>(order.size()) ? &order[v.position] : nullptr;
        if (named && ::strcasecmp(named->c_str(), column.c_str()) == 0) return &v;
    }
    return nullptr;
}

bool readsAsNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    std::size_t i = 0, digits = 0;
    // Stops at a second point or any other character, so "1.2.3" ends the scan at index 3 and
    // fails the length check at the end. "5." and ".5" both pass.
    for (bool point = false; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) ++digits;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        // An exponent needs a digit of its own: "1e" and "1e+" are no numbers.
        if (i == exponent) return false;
    }
    return i == text.size();
}

std::vector<CastText> castTexts(std::string_view expression) {
    const std::vector<Token> t = tokensOf(expression);
    const auto mark = [&](std::size_t k, char m) { return k < t.size() && t[k].kind == TokenKind::Mark && t[k].text[0] == m; };
    const auto word = [&](std::size_t k, const char* w) {
        return k < t.size() && t[k].kind == TokenKind::Word && ::strcasecmp(t[k].value.c_str(), w) == 0;
    };
    std::vector<CastText> casts;
    // The shortest match before its closing parenthesis is five tokens, and the bound on k + 4
    // lets t[k + 2] be read directly. A cast of anything but a text literal is passed over, though
    // one nested inside it is still found.
    for (std::size_t k = 0; k + 4 < t.size(); ++k) {
        if (!word(k, "CAST") || !mark(k + 1, '(') || t[k + 2].kind != TokenKind::Text || !word(k + 3, "AS")) continue;
        std::size_t close = k + 4;
        // The type may hold parentheses itself: in CAST('12' AS DECIMAL(10,2)) the inner pair is
        // counted, so the type comes out as DECIMAL(10,2).
        for (int depth = 0; close < t.size() && !(depth == 0 && mark(close, ')')); ++close)
            depth += static_cast<int>(mark(close, '(')) - static_cast<int>(mark(close, ')'));
        // Skips a cast that is never closed or names no type.
        if (close >= t.size() || close == k + 4) continue;
        const auto span = [&](std::size_t from, std::size_t to) {
            return std::string(expression.substr(t[from].offset, t[to].offset + t[to].text.size() - t[from].offset));
        };
        casts.push_back({span(k, close), t[k + 2].value, span(k + 4, close - 1)});
    }
    return casts;
}

// Tells whether a decimal number is too large or too small for a double. False also covers text
// that is no number, so it does not mean the text can be stored as one.
bool numberBeyondReals(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    // As SQLite reads a real: digits with a point, an exponent, nothing after; not hexadecimal,
    // not "inf" or "nan" (those are texts to it).
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) return false;
    // Looks at the digits before the exponent, to tell a true zero such as 0e5 from a number that
    // merely becomes zero.
    bool nonZero = false;
    std::size_t i = 0;
    for (; i < digits.size() && (std::isdigit(static_cast<unsigned char>(digits[i])) || digits[i] == '.'); ++i)
        nonZero = nonZero || (digits[i] >= '1' && digits[i] <= '9');
    if (i < digits.size()) {
        // Turns away 0x1F at its x, before strtod, which would accept hexadecimal.
        if (digits[i] != 'e' && digits[i] != 'E') return false;
        std::size_t j = i + 1;
        if (j < digits.size() && (digits[j] == '+' || digits[j] == '-')) ++j;
        if (j >= digits.size()) return false;
        for (; j < digits.size(); ++j)
            if (!std::isdigit(static_cast<unsigned char>(digits[j]))) return false;
    }
    // strtod needs a terminated string, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    // 1e999 becomes infinite, and 1e-999 becomes 0 although its digits are not all zero; both give
    // true.
    return !std::isfinite(v) || (nonZero && v == 0.0);
}

}  // namespace dao
