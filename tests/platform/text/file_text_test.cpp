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

}  // namespace
