// The literals of INSERT … VALUES and UPDATE … SET, read from the statement's tokens.
#include "platform/dao/placed_literals.h"
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace dao {
namespace {

enum class Kind { Word, Name, Text, Number, Mark };

struct Token {
    Kind kind;
    std::string_view text;  // as written
    std::string value;      // a name or a text without its quotes
    std::size_t offset;
};

// A quoted part from `at` (its opening quote) to its closing one, a doubled quote standing for one.
std::size_t quotedEnd(std::string_view s, std::size_t at, char close, std::string& value) {
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        if (s[i] != close) {
            value += s[i];
        } else if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
            value += close;
            ++i;
        } else {
            return i + 1;
        }
    }
    return s.size();
}

std::vector<Token> tokensOf(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (s.substr(i, 2) == "--") {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.substr(i, 2) == "/*") {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == '\'' || c == '"' || c == '[' || c == '`') {
            Token t{c == '\'' ? Kind::Text : Kind::Name, {}, {}, i};
            const std::size_t end = quotedEnd(s, i, c == '[' ? ']' : static_cast<char>(c), t.value);
            t.text = s.substr(i, end - i);
            tokens.push_back(std::move(t));
            i = end;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t end = i;
            while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                                      ((s[end] == '+' || s[end] == '-') && (s[end - 1] == 'e' || s[end - 1] == 'E'))))
                ++end;
            tokens.push_back({Kind::Number, s.substr(i, end - i), std::string(s.substr(i, end - i)), i});
            i = end;
        } else if (std::isalpha(c) || c == '_' || c >= 0x80) {
            std::size_t end = i;
            while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_' ||
                                      static_cast<unsigned char>(s[end]) >= 0x80 || s[end] == '$'))
                ++end;
            tokens.push_back({Kind::Word, s.substr(i, end - i), std::string(s.substr(i, end - i)), i});
            i = end;
        } else {
            tokens.push_back({Kind::Mark, s.substr(i, 1), std::string(1, s[i]), i});
            ++i;
        }
    }
    return tokens;
}

class Reading {
public:
    explicit Reading(std::string_view s) : s_(s), t_(tokensOf(s)) {}

    std::vector<PlacedLiteral> literals() {
        read();
        return found_;
    }
    std::vector<PlacedExpression> expressions() {
        read();
        return expressions_;
    }

private:
    void read() {
        if (word("INSERT") || word("REPLACE")) {
            if (word("OR")) next();
            if (!word("INTO")) return;
            insert();
        } else if (word("UPDATE")) {
            if (word("OR")) next();
            update();
        }
    }

    bool atEnd() const { return i_ >= t_.size(); }
    bool is(const char* w) const {
        return !atEnd() && t_[i_].kind == Kind::Word && ::strncasecmp(t_[i_].text.data(), w, t_[i_].text.size()) == 0 &&
               w[t_[i_].text.size()] == '\0';
    }
    bool mark(char m) const { return !atEnd() && t_[i_].kind == Kind::Mark && t_[i_].text[0] == m; }
    bool word(const char* w) {
        if (!is(w)) return false;
        ++i_;
        return true;
    }
    void next() { ++i_; }

    // A table's or column's name, the schema's before a dot passed over; "" when none stands here.
    std::string name() {
        if (atEnd() || (t_[i_].kind != Kind::Word && t_[i_].kind != Kind::Name)) return {};
        std::string n = t_[i_++].value;
        if (mark('.') && i_ + 1 < t_.size()) {
            ++i_;
            n = t_[i_++].value;
        }
        return n;
    }

    // The value from here to the next comma or closing parenthesis at this depth: a literal when it
    // is one alone; the reading then stands on that comma or parenthesis.
    const Token* value(std::size_t& first) {
        first = i_;
        int depth = 0;
        while (!atEnd() && !(depth == 0 && (mark(',') || mark(')') || mark(';') || is("WHERE")))) {
            if (mark('(')) ++depth;
            if (mark(')')) --depth;
            ++i_;
        }
        std::size_t at = first;
        if (i_ - at == 2 && t_[at].kind == Kind::Mark && (t_[at].text[0] == '-' || t_[at].text[0] == '+')) ++at;
        if (i_ - at != 1 || (t_[at].kind != Kind::Number && t_[at].kind != Kind::Text)) return nullptr;
        return &t_[at];
    }

    // A value that is no literal alone: an expression, noted with its row.
    void noteExpression(const std::string& table, const std::string& column, int position, int row, std::size_t first) {
        if (first >= i_) return;
        PlacedExpression e;
        e.table = table;
        e.column = column;
        e.position = column.empty() ? position : -1;
        e.row = row;
        const Token& last = t_[i_ - 1];
        e.text = std::string(s_.substr(t_[first].offset, last.offset + last.text.size() - t_[first].offset));
        // Numbers, operators and brackets alone give a number or fail to; a word (NULL, a function, a
        // column, a sub-query) may mean the NULL it gives.
        for (std::size_t k = first; k < i_; ++k)
            if (t_[k].kind != Kind::Number && t_[k].kind != Kind::Mark) e.mayGiveNull = true;
        expressions_.push_back(std::move(e));
    }

    void note(const std::string& table, const std::string& column, int position, std::size_t first) {
        const Token& last = t_[i_ - 1];
        PlacedLiteral p;
        p.table = table;
        p.column = column;
        p.position = column.empty() ? position : -1;
        p.offset = t_[first].offset;
        p.text = std::string(s_.substr(p.offset, last.offset + last.text.size() - p.offset));
        p.value = (first + 1 < i_ ? std::string(t_[first].text) : std::string()) + last.value;
        found_.push_back(std::move(p));
    }

    void insert() {
        const std::string table = name();
        if (table.empty()) return;
        std::vector<std::string> columns;
        if (mark('(')) {
            next();
            while (!atEnd() && !mark(')')) {
                const std::string c = name();
                if (c.empty()) return;
                columns.push_back(c);
                if (mark(',')) next();
            }
            next();
        }
        if (!word("VALUES")) return;
        for (int row = 0; mark('('); ++row) {
            next();
            for (int position = 0; !atEnd() && !mark(')'); ++position) {
                std::size_t first = 0;
                const bool literal = value(first) != nullptr;
                const std::string column = columns.empty() || position >= static_cast<int>(columns.size()) ? std::string() : columns[position];
                if (columns.empty() || !column.empty()) {
                    if (literal) note(table, column, position, first);
                    else noteExpression(table, column, position, row, first);
                }
                if (mark(',')) next();
            }
            next();
            if (!mark(',')) return;
            next();
        }
    }

    void update() {
        const std::string table = name();
        if (table.empty() || !word("SET")) return;
        while (!atEnd()) {
            const std::string column = name();
            if (column.empty() || !mark('=')) return;
            next();
            std::size_t first = 0;
            if (value(first)) note(table, column, -1, first);
            else noteExpression(table, column, -1, -1, first);
            if (!mark(',')) return;
            next();
        }
    }

    std::string_view s_;
    std::vector<Token> t_;
    std::size_t i_ = 0;
    std::vector<PlacedLiteral> found_;
    std::vector<PlacedExpression> expressions_;
};

}  // namespace

std::vector<PlacedLiteral> placedLiterals(std::string_view statement) { return Reading(statement).literals(); }

std::vector<PlacedExpression> placedExpressions(std::string_view statement) { return Reading(statement).expressions(); }

bool numberBeyondReals(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    // As SQLite reads a real: digits with a point, an exponent, nothing after; not hexadecimal,
    // not "inf" or "nan" (those are texts to it).
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) return false;
    bool nonZero = false;
    std::size_t i = 0;
    for (; i < digits.size() && (std::isdigit(static_cast<unsigned char>(digits[i])) || digits[i] == '.'); ++i)
        nonZero = nonZero || (digits[i] >= '1' && digits[i] <= '9');
    if (i < digits.size()) {
        if (digits[i] != 'e' && digits[i] != 'E') return false;
        std::size_t j = i + 1;
        if (j < digits.size() && (digits[j] == '+' || digits[j] == '-')) ++j;
        if (j >= digits.size()) return false;
        for (; j < digits.size(); ++j)
            if (!std::isdigit(static_cast<unsigned char>(digits[j]))) return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    return !std::isfinite(v) || (nonZero && v == 0.0);
}

}  // namespace dao
