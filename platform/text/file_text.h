// The text of a file written outside the program (a table typed in a text editor, a spreadsheet's
// export): UTF-8 as the program writes it, or code page 936 as a Chinese system writes it.
#pragma once
#include <string>
#include <string_view>

namespace text {

// True when the bytes are well-formed UTF-8 (no byte that starts no character, no character cut
// short, no overlong or surrogate form).
bool isUtf8(std::string_view bytes);
// The file's text in code page 936: UTF-8 converted (a byte-order mark dropped), or, where the bytes
// are not UTF-8, taken as they stand.
std::string fromFileText(std::string_view bytes);

}  // namespace text
