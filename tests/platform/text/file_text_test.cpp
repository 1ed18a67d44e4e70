// A file's text read as UTF-8 where it is, else as the code page 936 a Chinese system writes.
#include "platform/text/file_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FileText, Utf8IsToldFromOtherBytes) {
    struct Case {
        const char* bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"plain ASCII\t1\n", true},
        {"\xE6\xA1\xA9\xE5\x9F\xBA", true},    // 桩基 in UTF-8
        {"\xD7\xAE\xBB\xF9", false},            // 桩基 in GBK
        {"\xE6\xA1", false},                    // cut short at the end
        {"\xC0\xAF", false},                    // an overlong slash
        {"\xED\xA0\x80", false},                // a surrogate
        {"\xF0\x9F\x98\x80", true},             // four bytes
        {"\xF4\x90\x80\x80", false},            // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(text::isUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(FileText, GbkStaysAsItIsAndUtf8IsConverted) {
    const std::string gbk = "\xD7\xAE\xBB\xF9\t12\n";
    EXPECT_EQ(text::fromFileText(gbk), gbk);
    EXPECT_EQ(text::fromFileText("\xE6\xA1\xA9\xE5\x9F\xBA\t12\n"), gbk);
    EXPECT_EQ(text::fromFileText("\xEF\xBB\xBF\xE6\xA1\xA9\xE5\x9F\xBA\t12\n"), gbk);
}

// A line comes in whole or not at all: a character code page 936 lacks would come in as '?', and
// taking the line for GBK instead would make two characters of an emoji.
TEST(FileText, ALineIsReadWithoutLosingACharacter) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;  // code page 936
        bool readable;
        char32_t unheld;
    } cases[] = {
        {"UTF-8", "\xE6\xA1\xA9=1", "\xD7\xAE=1", true, 0},
        {"a question mark typed stays one", "a?\xE6\xA1\xA9", "a?\xD7\xAE", true, 0},
        {"GBK", "\xD7\xAE\xBB\xF9", "\xD7\xAE\xBB\xF9", true, 0},
        {"GBK that reads as UTF-8 (U+05EE, which the code page lacks)", "1188=\xD7\xAE", "1188=?", false, 0x5EE},
        {"a mark left out", "\xEF\xBB\xBF\xE6\xA1\xA9", "\xD7\xAE", true, 0},
        {"UTF-8 holding an emoji", "a\xF0\x9F\x98\x80" "b", "a?b", false, 0x1F600},
        {"UTF-8 holding Hangul", "\xED\x95\x9C", "?", false, 0xD55C},
        {"neither", "\x80\xFF", "\x80\xFF", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const text::TextLine line = text::readTextLine(c.bytes);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.readable, c.readable);
        EXPECT_EQ(line.unheld, c.unheld);
    }
    EXPECT_EQ(text::codePointName(0x1F600), "U+1F600");
    EXPECT_EQ(text::codePointName(0xE9), "U+00E9");
}

TEST(FileText, EachLineIsReadInItsOwnKindAndWhatIsNoTextIsTold) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;  // code page 936
        long unreadable, nul;
    } cases[] = {
        {"a UTF-8 line and a code page 936 line", "\xE6\xA1\xA9\n\xD7\xAE\xBB\xF9\n", "\xD7\xAE\n\xD7\xAE\xBB\xF9\n", 0, 0},
        {"a NUL keeps what follows it", std::string("x\0y\tz\nw\0\n", 9), "xy\tz\nw\n", 0, 1},
        {"carriage returns alone end lines", "a\rb\tc\rd", "a\nb\tc\nd", 0, 0},
        {"with line feeds a carriage return stays the line's", "a\rb\r\nc\n", "a\rb\r\nc\n", 0, 0},
        {"repeated marks at the start", bom + bom + "\xE6\xA1\xA9\n", "\xD7\xAE\n", 0, 0},
        {"a second file's mark at a line's start", "a\n" + bom + "b\n", "a\nb\n", 0, 0},
        {"a line of neither kind", "ok\n\x80\xFF\n", "ok\n\x80\xFF\n", 2, 0},
        {"a lead byte cut short at the line's end", "\xD7\n", "\xD7\n", 1, 0},
        {"a UTF-8 line the code page cannot hold", "a\n\xE6\xA1\xA9\xF0\x9F\x98\x80\n", "a\n\xD7\xAE?\n", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text::FileTextReading reading;
        EXPECT_EQ(text::fromFileText(c.bytes, &reading), c.text);
        EXPECT_EQ(reading.unreadableLine, c.unreadable);
        EXPECT_EQ(reading.nulLine, c.nul);
        EXPECT_EQ(reading.unheld, c.bytes.find("\xF0") != std::string::npos ? 0x1F600 : 0);
    }
}

}  // namespace
