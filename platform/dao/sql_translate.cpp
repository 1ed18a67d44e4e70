// The Access-to-SQLite translation: one pass that cuts the text into tokens (names, literals,
// numbers, keywords, punctuation) and writes them back in SQLite's spelling. Text is code page 936
// on the way in and UTF-8 on the way out.
#include "platform/dao/sql_translate.h"
#include "platform/dao/dao_exception.h"
#include "platform/text/encoding.h"
#include <array>
#include <cctype>
#include <string_view>

namespace dao {
namespace {

// The words the readers' SQL uses as keywords; every other word is a name.
constexpr std::array<std::string_view, 26> kKeywords = {
    "SELECT", "DISTINCT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "ORDER",
    "BY", "ASC", "DESC", "INNER", "LEFT", "RIGHT", "OUTER", "JOIN", "ON", "AS", "GROUP", "HAVING", "TRUE"};

struct Token {
    enum Kind { Keyword, Name, Literal, Number, Function, Punct } kind;
    std::string text;  // keyword in upper case; name/literal unquoted, code page 936; punctuation as written
};

// The range takes in ']' (0x5D), the letters and '|', so a second byte can look like punctuation;
// scans must step over both bytes together. Both quote characters lie below 0x40.
bool isTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool isLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
// Bytes from 0x80 up count as word bytes, so one that forms no valid pair still joins a name
// instead of raising a syntax error.
bool isWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Expects the word already in upper case, as upper() gives it. FALSE is tested apart from the
// table.
bool isKeyword(const std::string& u) {
    for (auto k : kKeywords)
        if (u == k) return true;
    return u == "FALSE";
}

[[noreturn]] void syntaxError(const CString& sql, const char* what) {
    throwError(kSyntaxError, CString("Syntax error (") + what + ") in query expression '" + sql + "'.");
}

// Cuts the text from left to right, each token holding its own copy of its text. Two choices look
// back at the last token: whether a '.' opens a number, and whether a word after a '.' may be a
// keyword. Whatever fits no branch throws, so translateSql sees only the six token kinds.
std::vector<Token> tokenize(const CString& sqlText) {
    const std::string& s = sqlText.str();
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '[') {
            // A bracketed name: two-byte characters may hold ']' as their second byte; "]]" is one ']'.
            std::string name;
            ++i;
            for (;;) {
                if (i >= s.size()) syntaxError(sqlText, "unterminated name");
                unsigned char b = static_cast<unsigned char>(s[i]);
                // The pair is tested before ']': in the bytes 0x81 0x5D the second would otherwise
                // close the name in the middle of a character.
                if (isLead(b) && i + 1 < s.size() && isTrail(static_cast<unsigned char>(s[i + 1]))) {
                    name.append(s, i, 2);
                    i += 2;
                } else if (b == ']' && i + 1 < s.size() && s[i + 1] == ']') {
                    name += ']';
                    i += 2;
                } else if (b == ']') {
                    ++i;
                    break;
                } else {
                    name += static_cast<char>(b);
                    ++i;
                }
            }
            out.push_back({Token::Name, name});
        } else if (c == '"' || c == '\'') {
            // Quotes are never the second byte of a character, so the scan can go byte by byte.
            std::string value;
            ++i;
            for (;;) {
                if (i >= s.size()) syntaxError(sqlText, "unterminated text");
                if (static_cast<unsigned char>(s[i]) == c) {
                    // A doubled quote stands for one, so "a""b" gives a"b. The other kind of quote
                    // is plain text here: 'x"y' keeps its double quote.
                    if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == c) {
                        value += static_cast<char>(c);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += s[i++];
            }
            out.push_back({Token::Literal, value});
        } else if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                                       (out.empty() || out.back().kind != Token::Name))) {
            // A '.' straight after a name does not get here, as it is a qualifier: [T].5 becomes
            // the name T, a '.' and the number 5, while = .5 gives the number .5.
            std::size_t b = i;
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                ++i;
                if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            }
            out.push_back({Token::Number, s.substr(b, i - b)});
        } else if (isWordByte(c)) {
            std::size_t b = i;
            bool ascii = true;
            while (i < s.size()) {
                unsigned char w = static_cast<unsigned char>(s[i]);
                // A pair is taken whole, because its second byte may be one that isWordByte
                // refuses, such as '|', and the name would be cut there.
                if (isLead(w) && i + 1 < s.size() && isTrail(static_cast<unsigned char>(s[i + 1]))) {
                    i += 2;
                    ascii = false;
                } else if (isWordByte(w)) {
                    if (w >= 0x80) ascii = false;
                    ++i;
                } else {
                    break;
                }
            }
            std::string word = s.substr(b, i - b);
            // upper works byte by byte and can change the second byte of a two-byte character, so
            // u is used only when ascii holds; otherwise the word goes out as written.
            std::string u = upper(word);
            // After a '.' a word is a column name even when it is spelled like a keyword: in
            // T.Order the second part becomes "Order", not ORDER.
            bool qualified = !out.empty() && out.back().kind == Token::Punct && out.back().text == ".";
            if (ascii && !qualified && isKeyword(u))
                out.push_back({Token::Keyword, u});
            else if (ascii && i < s.size() && s[i] == '(')
                out.push_back({Token::Function, u});
            else
                out.push_back({Token::Name, word});
        } else if (c == ';') {
            // Only white space may follow the ';', so "SELECT a FROM t; SELECT b FROM t" throws.
            // The ';' itself yields no token and does not reach the output.
            for (std::size_t k = i + 1; k < s.size(); ++k)
                if (!std::isspace(static_cast<unsigned char>(s[k]))) syntaxError(sqlText, "characters after the end of the statement");
            ++i;
        } else if ((c == '<' || c == '>') && i + 1 < s.size() && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>'))) {
            // The two characters stay one token because translateSql puts a space between
            // neighbouring marks; split, "<=" would be written as "< =".
            out.push_back({Token::Punct, s.substr(i, 2)});
            i += 2;
        } else if (std::string_view("(),.=<>*+-/&").find(static_cast<char>(c)) != std::string_view::npos) {
            out.push_back({Token::Punct, std::string(1, static_cast<char>(c))});
            ++i;
        } else {
            // A bare '?' ends here too, so the parameter marks in the translated SQL come from
            // literals alone and their count matches params.
            syntaxError(sqlText, "unexpected character");
        }
    }
    return out;
}

// Converts to UTF-8 first and doubles quotes after, since in UTF-8 a '"' byte is never part of a
// longer character. The name a"b becomes "a""b".
std::string quoteIdentifier(const std::string& nameGbk) {
    std::string utf8 = text::toUtf8(nameGbk);
    std::string q = "\"";
    for (char ch : utf8) {
        if (ch == '"') q += '"';
        q += ch;
    }
    return q + "\"";
}

}  // namespace

// Goes over the tokens twice: first to write the SQL and collect the parameters, then to find the
// single table, which needs the tokens after FROM.
TranslatedSql translateSql(const CString& accessSql) {
    std::vector<Token> tokens = tokenize(accessSql);
    TranslatedSql out;
    std::string& sql = out.sql;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        const Token* prev = k ? &tokens[k - 1] : nullptr;
        // Tokens are parted by a space except where glued: Count(*) stays Count's upper-case form
        // with (*) attached, and T.[a b] becomes "T"."a b". Keywords get their space, so "IN (1,
        // 2)" keeps its shape.
        bool glue = !prev || (prev->kind == Token::Punct && (prev->text == "(" || prev->text == ".")) ||
                    prev->kind == Token::Function ||
                    (t.kind == Token::Punct && (t.text == ")" || t.text == "." || t.text == ","));
        if (!glue) sql += ' ';
        switch (t.kind) {
        case Token::Keyword:
            // Yes/no values are stored as -1 and 0, as the engine stores them.
            sql += t.text == "TRUE" ? "-1" : t.text == "FALSE" ? "0" : t.text;
            break;
        case Token::Name: sql += quoteIdentifier(t.text); break;
        case Token::Literal:
            // The mark and its text are added together, which keeps the nth '?' matched to
            // params[n - 1].
            sql += '?';
            out.params.push_back(text::toUtf8(t.text));
            break;
        case Token::Punct: sql += t.text == "&" ? "||" : t.text; break;
        default: sql += t.text; break;
        }
        // The first token has no space before it, so a leading SELECT gives an offset of 6.
        if (k == 0 && t.kind == Token::Keyword && t.text == "SELECT") out.afterSelect = sql.size();
    }
    // One table after FROM and nothing joined to it: the rows can be edited through the recordset.
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        // Only the first FROM decides, as each path past this line leaves the loop. The loop bound
        // keeps tokens[k + 1] in range.
        if (tokens[k].kind != Token::Keyword || tokens[k].text != "FROM") continue;
        if (tokens[k + 1].kind != Token::Name) break;
        // The token after the table name settles it: with "FROM a, b" it is ',', with an alias it
        // is a name, with a join it is a keyword outside the three, and singleTable stays empty.
        // The end of the statement is tested first so tokens[n] is not read past the end.
        std::size_t n = k + 2;
        bool alone = n == tokens.size() ||
                     (tokens[n].kind == Token::Keyword && (tokens[n].text == "WHERE" || tokens[n].text == "ORDER" || tokens[n].text == "GROUP"));
        if (alone) out.singleTable = text::toUtf8(tokens[k + 1].text);
        break;
    }
    return out;
}

}  // namespace dao
