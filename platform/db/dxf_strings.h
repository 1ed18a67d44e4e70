// How long a string a DXF file holds: no line of a value longer than 2049 bytes, which readers of
// the format refuse or cut. A drawn text (a dimension's, a name) is cut to that, never inside a
// two-byte character; a string that holds stored data (an xrecord's) is kept whole in pieces of the
// same group code, each but the last ending with a mark the reader knows and joins again.
//
// A piece goes on into the next one only when it is as long as the pieces are cut: 2049 bytes
// ending with the mark, or 2048 bytes ending with it when the next piece begins with the two-byte
// character that did not fit. A string of its own that merely ends with the mark (a cell "a<+>",
// as every writer before the pieces wrote it) is one string. Drawings of an earlier writer also
// cut a string ending with the mark before its last byte ("a<+" + mark, then ">"): a piece ending
// with "<+" and the mark, followed by a piece ">" alone, is joined too.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace db {

inline constexpr std::size_t kMostStringBytes = 2049;

// Ends every piece of a stored string but its last. Its characters are below 0x40, so no
// two-byte character ends in it.
inline constexpr std::string_view kContinuedMark = "<+>";

// The bytes of the longest head of s within `most` bytes that ends on a character's end.
std::size_t headWithin(std::string_view s, std::size_t most);

// The pieces a stored string is written in: itself when no reader would take it for a piece that
// goes on, else pieces within kMostStringBytes, each but the last ending with kContinuedMark.
std::vector<std::string> storedStringPieces(std::string_view s);

// Whether a piece read back goes on into the next string of its group code, `next`.
bool continuesInto(std::string_view piece, std::string_view next);
// Whether some next string could continue the piece (it ends with the mark).
bool mayContinue(std::string_view piece);

// The message a cut text gives: "文字过长，只写入前N个字符：<its first 20 characters>…".
std::string cutTextMessage(std::string_view kept);

}  // namespace db
