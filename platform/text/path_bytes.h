// File paths between the system, where a path is bytes, and the program, where it is code page 936
// text. Most paths are UTF-8 and convert as any text does; a folder named in GBK bytes (unpacked
// from an old archive), a character GBK cannot hold, a line break or another control byte would
// not come back. Each such byte is kept inside as a user-defined character of the code page (they
// map to the private use area in UTF-8 files), so the path reaches the system again byte for byte,
// and its inside form holds no line break: drawings and settings files keep it on one line.
#pragma once
#include <string>
#include <string_view>

namespace text {

// A path's bytes as the program's text.
std::string pathFromBytes(std::string_view bytes);
// The program's text of a path as its bytes for the system.
std::string pathToBytes(std::string_view cp936);
// The path as a message shows it (code page 936): kept bytes that spell GBK characters shown as
// those, others as '?'.
std::string shownPath(std::string_view cp936);
// A path as the system gives it (its bytes), as a message shows it: shownPath of pathFromBytes.
std::string shownSystemPath(std::string_view bytes);

}  // namespace text
