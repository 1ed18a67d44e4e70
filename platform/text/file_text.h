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

// One line of such a text in code page 936: a UTF-8 line converted (its byte-order marks left out),
// else a code page 936 line as it stands. Any other line is unreadable, taken as its bytes stand; so
// is a UTF-8 line holding a character the code page has no place for (an emoji, a letter of another
// script): it comes in with '?' for each such character, and `unheld` names the first. A reader of
// what a person typed refuses an unreadable line rather than keep a '?' for what was typed.
struct TextLine {
    std::string text;
    bool readable = true;
    char32_t unheld = 0;
};
TextLine readTextLine(std::string_view line);
// "U+1F600": a character named for a message (code page 936 cannot show what it has no place for).
std::string codePointName(char32_t c);

// What reading a file's text met, lines counted from 1 (0: none).
struct FileTextReading {
    long unreadableLine = 0;  // the first line readTextLine cannot read (taken as its bytes stand)
    char32_t unheld = 0;      // that line's character code page 936 has no place for, when it is UTF-8
    long nulLine = 0;         // the first line that held a NUL byte (the NULs left out, the rest kept)
};

// The file's text in code page 936, line by line as readTextLine reads each. Byte-order marks are
// left out (repeated ones too), and so are NUL bytes. Lines end
// at "\n" (a "\r" before it is the line's to keep); a file without any "\n" ends its lines at each
// "\r", as old Macintosh tools write them, and comes out with "\n".
std::string fromFileText(std::string_view bytes, FileTextReading* reading = nullptr);

}  // namespace text
