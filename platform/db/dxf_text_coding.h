// The texts of a DXF file taken into code page 936, the program's own text. A file of R2007 (AC1021)
// or later holds its texts in UTF-8; an older one in the code page its header names
// ($DWGCODEPAGE: ANSI_1252, DOS850, ...), code page 936 when it names none. What code page 936
// cannot hold is kept as "\U+XXXX", as drawing files write such a character, and a byte that is no
// character of the file's code page as "[xx]", its value, so that no two texts or names become one.
#pragma once
#include <string>
#include "platform/db/dxf_tags.h"

namespace db {

// Converts every text of the tags in place, whatever the order of the header's variables and the
// texts. Returns what changed, each text with its line (the first few, the rest counted): a
// character kept as a code, bytes that were no characters, a NUL read as a blank, a code page the
// program cannot read; "" when every text came over whole.
// A file that begins with a UTF-8 byte-order mark (`markedUtf8`: a text editor saved it in UTF-8)
// holds its texts in UTF-8, whatever its header names.
std::string takeTextsIn(TagList& tags, bool markedUtf8 = false);

}  // namespace db
