// Conversions at the outside edges: round trips, bad bytes kept visible, ASCII untouched.
#include <gtest/gtest.h>
#include "platform/text/encoding.h"
#include <atomic>
#include <thread>
#include <vector>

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

// Each bad piece of UTF-8 is one '?' in its place; the bytes after it, a NUL or the first byte of a
// good character among them, come through as they were.
TEST(Encoding, BadUtf8NeverSwallowsWhatFollows) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"0xFF then NUL and text", "K\xFF\0K12"s, "K?\0K12"s},
        {"0xFF at the very end", "\xE6\xA1\xA5\xFF"s, "桥?"s},
        {"0xF8, once a five-byte lead", "\xF8" "abcd"s, "?abcd"s},
        {"a continuation byte alone", "a\x80" "b"s, "a?b"s},
        {"a three-byte character cut after two", "\xE6\xA1K"s, "?K"s},
        {"a three-byte character cut by the end", "ab\xE6\xA1"s, "ab?"s},
        {"a four-byte lead before a good character", "\xF0\xE6\xA1\xA5"s, "?桥"s},
        {"an overlong slash", "\xC0\xAF/"s, "?" "?/"s},
        {"a surrogate", "\xED\xA0\x80x"s, "???x"s},
        {"above U+10FFFF", "\xF4\x90\x80\x80x"s, "????x"s},
        {"two bad bytes in a row", "\xFE\xFF"s, "??"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text::fromUtf8(c.utf8), c.gbk);
        std::string gathered = "head|";
        text::appendFromUtf8(c.utf8, gathered);
        EXPECT_EQ(gathered, "head|" + c.gbk);
    }
}

// Bad GBK bytes: each one is U+FFFD where it stood, and a byte after a lead byte that cannot end
// a character is read again as itself.
TEST(Encoding, BadGbkBytesAreMarkedOneByOne) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"lead byte before NUL", "\x81\0x"s, "\xEF\xBF\xBD\0x"s},
        {"lead byte before a digit", "\xB0" "0"s, "\xEF\xBF\xBD" "0"s},
        {"0xFF twice", "\xFF\xFF"s, "\xEF\xBF\xBD\xEF\xBF\xBD"s},
        {"many marks grow the output past its first guess", std::string(50, '\xFF'), [] {
             std::string s;
             for (int i = 0; i < 50; ++i) s += "\xEF\xBF\xBD";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text::toUtf8(c.gbk), c.utf8);
    }
}

// The user-defined characters, which the converter does not know, go to the private use area and
// back as Windows maps them: the first and last of each of the three areas, and the byte before one
// of them read again as itself.
TEST(Encoding, UserDefinedCharactersMapToThePrivateUseArea) {
    using namespace std::string_literals;
    const struct {
        std::string gbk, utf8;
    } cases[] = {
        {"\xAA\xA1"s, "\xEE\x80\x80"s},      // U+E000
        {"\xAF\xFE"s, "\xEE\x88\xB3"s},      // U+E233
        {"\xF8\xA1"s, "\xEE\x88\xB4"s},      // U+E234
        {"\xFE\xFE"s, "\xEE\x93\x85"s},      // U+E4C5
        {"\xA1\x40"s, "\xEE\x93\x86"s},      // U+E4C6
        {"\xA1\x80"s, "\xEE\x94\x85"s},      // U+E505: 0x7F is no trail byte
        {"\xA7\xA0"s, "\xEE\x9D\xA5"s},      // U+E765
        {"a\xFE\xA1\xB0\xA1"s, "a\xEE\x91\xA8\xE5\x95\x8A"s},  // U+E468, then 啊
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::toUtf8(c.gbk), c.utf8);
        EXPECT_EQ(text::fromUtf8(c.utf8), c.gbk);
    }
    EXPECT_EQ(text::fromUtf8("\xEE\x9D\xA6"), "?") << "U+E766 is past the user-defined areas";
    EXPECT_EQ(text::toUtf8("\xA1\x7F"s), "\xEF\xBF\xBD\x7F");
}

// Each thread keeps its own converters: texts converted side by side do not mix.
TEST(Encoding, ThreadsConvertIndependently) {
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                if (text::fromUtf8("\xE6\xA1\xA5\xFF" + std::to_string(i)) != "桥?" + std::to_string(i)) ++wrong;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
