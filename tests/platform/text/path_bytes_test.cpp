// Paths kept byte for byte through the program's code page 936 text, through the UTF-8 of the
// settings files and on one line; and shown in messages as well as they can be.
#include <gtest/gtest.h>
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"

namespace {

using namespace std::string_literals;

TEST(PathBytes, EveryPathComesBackByteForByte) {
    const struct {
        const char* what;
        std::string bytes;
        std::string shown;  // code page 936
    } cases[] = {
        {"plain", "/work/p.kvt"s, "/work/p.kvt"s},
        {"UTF-8 Chinese", "/x/\xE4\xB8\xAD\xE6\x96\x87/p.kvt"s, "/x/中文/p.kvt"s},
        {"a folder in GBK bytes", "/x/\xD6\xD0\xCE\xC4/p.kvt"s, "/x/中文/p.kvt"s},
        {"bytes of no encoding", "/x/bad\xFF\xFE/p.kvt"s, "/x/bad?" "?/p.kvt"s},
        {"a line break and a carriage return", "/x/new\nline\r/p.kvt"s, "/x/new?line?/p.kvt"s},
        {"a character GBK cannot hold", "/x/\xF0\x9F\x98\x80.kvt"s, "/x/?.kvt"s},
        {"a private-use character of the kept range", "/x/\xEE\x91\xA8.kvt"s, "/x/?.kvt"s},
        {"a GBK lead byte at the end", "/x/a\xD6"s, "/x/a?"s},
        {"a UTF-8 character cut short, read as GBK", "/x/\xE4\xB8/y"s, "/x/\xE4\xB8/y"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string inside = text::pathFromBytes(c.bytes);
        EXPECT_EQ(text::pathToBytes(inside), c.bytes);
        EXPECT_EQ(inside.find_first_of("\r\n"), std::string::npos) << "the inside form is one line";
        EXPECT_EQ(text::fromUtf8(text::toUtf8(inside)), inside) << "a settings file keeps it";
        EXPECT_EQ(text::shownPath(inside), c.shown);
    }
}

TEST(PathBytes, TextThatIsNoKeptByteIsLeftAlone) {
    // A user-defined character outside the kept range, and a GBK character whose second byte is that
    // of a kept one, go out as the text converter makes them.
    const std::string inside = "\xAA\xA1\xB0\xFD\xA1\xA1"s;  // U+E000, then B0FD and A1A1
    EXPECT_EQ(text::pathToBytes(inside), text::toUtf8(inside));
}

}  // namespace
