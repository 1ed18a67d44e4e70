// Names compared as the host compares command and application names: ASCII letters without regard to
// case, the two bytes of a code page 936 character as they are, even where the second falls among
// the letters.
#include <gtest/gtest.h>
#include <string>
#include "platform/rx/names.h"

namespace {

TEST(Names, LettersFoldAndTwoByteCharactersStayAsTheyAre) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"YYLDWJ", "yyldwj", true},
        {"_autoDrawBridgeLayout", "_AUTODRAWBRIDGELAYOUT", true},
        {"LINE", "LINES", false},
        {"", "", true},
        {"PileHT1", "pileht2", false},
        {"\xb5\xd8\xc3\xe6", "\xb5\xd8\xc3\xe6", true},  // 地面
        // A character whose second byte is 'a' is not the one whose second byte is 'A'.
        {"\x81\x61X", "\x81\x41X", false},
        {"\x81\x61x", "\x81\x61X", true},
        // A lead byte at the end has no second byte: it is compared as it is.
        {"AB\x81", "ab\x81", true},
        {"\x81", "\x82", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(rx::sameName(c.a, c.b), c.same);
        EXPECT_EQ(rx::sameName(c.b, c.a), c.same);
        EXPECT_EQ(rx::upperName(c.a) == rx::upperName(c.b), c.same);
    }
}

}  // namespace
