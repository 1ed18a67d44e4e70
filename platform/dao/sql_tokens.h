// The tokens of an SQL statement as a person writes it: words, quoted names ("", [], ``), texts
// (''), numbers and single marks, comments left out. Read by the looks at what a project's SQL gives
// its columns (platform/dao/placed_literals.h, platform/dao/arithmetic_probe.h).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

enum class TokenKind { Word, Name, Text, Number, Mark };

struct Token {
    TokenKind kind;
    std::string_view text;  // as written
    std::string value;      // a name or a text without its quotes
    std::size_t offset;
};

// The statement's tokens in order; a mark is one character (|| is two).
std::vector<Token> tokensOf(std::string_view statement);

}  // namespace dao
