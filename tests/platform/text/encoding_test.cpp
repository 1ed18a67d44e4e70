// Conversions at the outside edges: round trips, bad bytes kept visible, ASCII untouched.
#include <gtest/gtest.h>
#include "platform/text/encoding.h"

namespace {

struct Case {
    const char* name;
    std::string utf8;
};

TEST(Encoding, RoundTripsThroughCodePage936) {
    const Case cases[] = {
        {"ascii", "K12+345.678 abc"},
        {"chinese", "\xE6\xA1\xA5\xE5\x9E\x8B\xE5\xB8\x83\xE7\xBD\xAE\xE5\x9B\xBE"},  // 桥型布置图
        {"mixed", "1#\xE5\xA2\xA9 @^\\"},                                           // 1#墩 @^\  .
        {"empty", ""},
    };
    for (const auto& c : cases) {
        std::string gbk = text::fromUtf8(c.utf8);
        EXPECT_EQ(text::toUtf8(gbk), c.utf8) << c.name;
    }
}

TEST(Encoding, ChineseTakesTwoBytesInside) {
    // "桥" is one character, two bytes in code page 936: byte lengths drive text geometry.
    EXPECT_EQ(text::fromUtf8("\xE6\xA1\xA5").size(), 2u);
    EXPECT_EQ(std::string("桥").size(), 2u) << "narrow literals must be compiled as GBK";
}

TEST(Encoding, BadBytesAreMarkedNotDropped) {
    // A lone lead byte at the end is not valid GBK: it shows as U+FFFD, the rest survives.
    std::string out = text::toUtf8(std::string("ab\x81", 3));
    EXPECT_EQ(out, "ab\xEF\xBF\xBD");
    // A character GBK cannot hold becomes '?'.
    EXPECT_EQ(text::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y");
}

}  // namespace
