// Conversion between the program's inner text (code page 936, GBK) and UTF-8 at the outside edges:
// the terminal and input stream, the project file, settings files, file names and test messages.
// Nothing else in the program converts text.
//
// A bad byte is marked where it stood and never takes its neighbours with it: each byte that is not
// valid GBK becomes U+FFFD; each ill-formed piece of UTF-8 (a byte that starts no character, or the
// bytes that start one and stop short) becomes one '?', and the byte after it is read afresh.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Code page 936 bytes to UTF-8.
std::string toUtf8(std::string_view gbk);
// UTF-8 to code page 936. Characters GBK cannot hold come out as '?'.
// The code page's user-defined characters and the private use area from U+E000 map to each other,
// as on Windows.
std::string fromUtf8(std::string_view utf8);
// UTF-8 to code page 936 for the texts of a drawing file (of R2007 and later): a character GBK
// cannot hold becomes "\U+XXXX", the notation drawing files keep such a character in (a pair of
// them, its surrogates, above U+FFFF), and each byte that is no UTF-8 becomes "[xx]" (xx the byte
// in hexadecimal; no character a name may not hold), so that two texts or names that differ only
// in such bytes stay apart and each reads back as it was written. The code point of each is added
// to unheld, U+DC80 to U+DCFF for a byte (the code points other readers give such bytes).
std::string fromUtf8Escaping(std::string_view utf8, std::vector<char32_t>& unheld);
// The same for the texts of an older drawing file in another code page, named as iconv names it
// ("CP1252"): each byte that is no character of that code page becomes "[xx]".
std::string fromCodePageEscaping(std::string_view text, const std::string& codePage, std::vector<char32_t>& unheld);
// Whether iconv knows the code page (as it names it) for fromCodePageEscaping.
bool knowsCodePage(const std::string& codePage);
// The UTF-8 of one code point (U+FFFD for a surrogate or one past U+10FFFF).
std::string utf8Of(char32_t cp);
// fromUtf8 appended to out, for callers that gather many short texts in one buffer.
void appendFromUtf8(std::string_view utf8, std::string& out);
// True when the byte starts a two-byte character in code page 936.
inline bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace text
