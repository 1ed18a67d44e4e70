// The text of a file written outside the program (a table typed in a text editor, a spreadsheet's
// export): UTF-8 as the program writes it, or code page 936 as a Chinese system writes it, line by
// line, so that a file two tools wrote to keeps both kinds of lines.
#pragma once
#include <string>
#include <string_view>

namespace text {

// True when the bytes are well-formed UTF-8 (no byte that starts no character, no character cut
// short, no overlong or surrogate form).
bool isUtf8(std::string_view bytes);
// True when the bytes are well-formed code page 936: single bytes below 0x80, else a lead byte 0x81 to
// 0xFE followed by a trail byte 0x40 to 0xFE other than 0x7F.
bool isGbk(std::string_view bytes);

// What reading a file's text met, lines counted from 1 (0: none).
struct FileTextReading {
    long unreadableLine = 0;  // the first line neither UTF-8 nor code page 936 (taken as its bytes stand)
    long nulLine = 0;         // the first line that held a NUL byte (the NULs left out, the rest kept)
};

// The file's text in code page 936, line by line: a line that reads as UTF-8 converted, any other
// line taken as it stands. Byte-order marks are left out (repeated ones too), and so are NUL bytes. Lines end
// at "\n" (a "\r" before it is the line's to keep); a file without any "\n" ends its lines at each
// "\r", as old Macintosh tools write them, and comes out with "\n".
std::string fromFileText(std::string_view bytes, FileTextReading* reading = nullptr);

}  // namespace text
