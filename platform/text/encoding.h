// Conversion between the program's inner text (code page 936, GBK) and UTF-8 at the outside edges:
// the terminal and input stream, the project file, settings files, file names and test messages.
// Nothing else in the program converts text.
#pragma once
#include <string>
#include <string_view>

namespace text {

// Code page 936 bytes to UTF-8. Bytes that are not valid GBK come out as U+FFFD, never dropped silently.
std::string toUtf8(std::string_view gbk);
// UTF-8 to code page 936. Characters GBK cannot hold come out as '?'.
std::string fromUtf8(std::string_view utf8);
// True when the byte starts a two-byte character in code page 936.
inline bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace text
