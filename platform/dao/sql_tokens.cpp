// The tokens of an SQL statement.
#include "platform/dao/sql_tokens.h"
#include <cctype>

namespace dao {
namespace {

// A quoted part from `at` (its opening quote) to its closing one, a doubled quote standing for one.
std::size_t quotedEnd(std::string_view s, std::size_t at, char close, std::string& value) {
    // Appends to value without clearing it first, so the caller passes an empty string. From at 0,
    // 'a''b' gives a'b and returns 6, one past the closing quote. A ']' ends a bracketed name at
    // once, even when another ']' follows.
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
    // With no closing quote the part runs to the end of the statement; tokensOf then stops there
    // instead of failing.
    return s.size();
}

}  // namespace

// Each token's text is a view into s, so the statement must outlive the tokens; value is a copy of
// its own. Comments are tested before marks, or "--" would come out as two '-' marks.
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
            Token t{c == '\'' ? TokenKind::Text : TokenKind::Name, {}, {}, i};
            const std::size_t end = quotedEnd(s, i, c == '[' ? ']' : static_cast<char>(c), t.value);
            t.text = s.substr(i, end - i);
            tokens.push_back(std::move(t));
            i = end;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t end = i;
            // A sign belongs to the number only right after e or E: 1.5e-3 is one token, 2-1 is
            // three. The first character is a digit or '.', so s[end - 1] stays within the token.
            while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                                      ((s[end] == '+' || s[end] == '-') && (s[end - 1] == 'e' || s[end - 1] == 'E'))))
                ++end;
            tokens.push_back({TokenKind::Number, s.substr(i, end - i), std::string(s.substr(i, end - i)), i});
            i = end;
        } else if (std::isalpha(c) || c == '_' || c >= 0x80) {
            std::size_t end = i;
            while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_' ||
                                      static_cast<unsigned char>(s[end]) >= 0x80 || s[end] == '$'))
                ++end;
            tokens.push_back({TokenKind::Word, s.substr(i, end - i), std::string(s.substr(i, end - i)), i});
            i = end;
        } else {
            tokens.push_back({TokenKind::Mark, s.substr(i, 1), std::string(1, s[i]), i});
            ++i;
        }
    }
    return tokens;
}

}  // namespace dao
