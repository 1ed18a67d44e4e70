// Names in the database: symbol-table names, dictionary keys and group names compare without regard
// to the case of ASCII letters; bytes of two-byte (code page 936) characters compare as they are, so
// a trail byte that happens to be a letter is never folded.
#pragma once
#include <string>
#include <string_view>

namespace db {

std::string foldName(std::string_view s);
bool sameName(std::string_view a, std::string_view b);
// Case-insensitive ordering of names (sorted dictionary iteration).
bool nameLess(std::string_view a, std::string_view b);
// The host's wildcard match: "*" any run, "?" one character, "#" a digit, "@" a letter, "." any
// other character, "[...]" a class ("[~...]" negated), "`" takes the next character literally,
// a leading "~" negates the whole pattern, and "," separates alternatives. Case-insensitive.
bool wildcardMatch(std::string_view text, std::string_view pattern);

}  // namespace db
