// The input stream: comments, Enter lines, typed-ahead text and its order against the script.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/input/stream.h"
#include "platform/input/type_ahead.h"

namespace {

std::vector<std::string> drain(input::Stream& s) {
    std::vector<std::string> out;
    while (auto l = s.next()) out.push_back(l->text);
    return out;
}

struct Case {
    const char* name;
    const char* script;     // UTF-8 lines
    const char* typed;      // typed ahead after the first script line was looked at (null: none)
    std::vector<std::string> lines;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Lines : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { input::Stream::instance().close(); }
};

TEST_P(Lines, ComeOutInOrder) {
    const Case& c = GetParam();
    input::Stream& s = input::Stream::instance();
    s.setText(c.script);
    if (c.typed) {
        s.peek();
        host::typeAhead(c.typed);
    }
    EXPECT_EQ(drain(s), c.lines);
}

const Case kCases[] = {
    {"comment lines are skipped", "; heading\nLINE\n  ; note\n", nullptr, {"LINE"}},
    {"empty line is Enter", "A\n\nB\n", nullptr, {"A", "", "B"}},
    {"trailing comment and blanks go", "  1,2  ; base\n", nullptr, {"1,2"}},
    {"semicolon inside quotes stays", "\"a;b\"\n", nullptr, {"\"a;b\""}},
    {"an escaped quote does not close the text", "1188=\"a\\\";b\" ; name\n", nullptr, {"1188=\"a\\\";b\""}},
    {"an escaped backslash before the closing quote", "1188=\"a\\\\\" ; name\n", nullptr, {"1188=\"a\\\\\""}},
    {"crlf line ends", "A\r\nB\r\n", nullptr, {"A", "B"}},
    {"typed ahead goes first", "A\nB\n", "X ", {"X", "A", "B"}},
    {"blank submits each word", "A\n", "ZOOM E ", {"ZOOM", "E", "A"}},
    {"lone blank is Enter", "A\n", " ", {"", "A"}},
    {"expression keeps its blanks", "A\n", "(command \"_*update*\") ", {"(command \"_*update*\")", "A"}},
    {"quoted blank kept", "A\n", "(arxunload \"My App.arx\")", {"(arxunload \"My App.arx\")", "A"}},
    {"ctrl c is its own answer", "A\n", "\x03\x03NAME ", {"\x03", "\x03", "NAME", "A"}},
    {"unsubmitted text still comes", "A\n", "REGEN", {"REGEN", "A"}},
    {"line ends submit", "A\n", "L1\nL2\r\n", {"L1", "L2", "A"}},
};

INSTANTIATE_TEST_SUITE_P(Stream, Lines, ::testing::ValuesIn(kCases));

TEST(StreamLines, NumbersCountEveryScriptLine) {
    input::Stream& s = input::Stream::instance();
    s.setText("; c\nA\n\nB\n", "x.scr");
    std::vector<int> numbers;
    while (auto l = s.next()) numbers.push_back(l->number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4}));
    s.close();
}

TEST(StreamLines, PutBackIsReadNext) {
    input::Stream& s = input::Stream::instance();
    s.setText("A\nB\n");
    auto a = s.next();
    s.peek();
    a->text = "rest";
    s.putBack(*a);
    EXPECT_EQ(drain(s), (std::vector<std::string>{"rest", "B"}));
    s.close();
}

TEST(StreamLines, ScriptTextIsHeldInCodePage936) {
    input::Stream& s = input::Stream::instance();
    s.setText("\xe6\xa1\xa5\n");  // U+6865 in UTF-8
    EXPECT_EQ(s.next()->text, "桥");  // the literal is stored in code page 936
    s.close();
}

// A Chinese editor saves scripts in GBK: its lines come in as they were typed, as UTF-8 lines do.
// The second byte of 抃 in GBK is a backslash, which inside quotes escapes nothing.
TEST(StreamLines, AScriptLineIsReadAsUtf8OrGbk) {
    const std::string gbkQuoted = "@dialog 1188=\"\x92\x5C\" ; \xC3\xFB";  // "抃" ; 名
    struct Case {
        const char* what;
        std::string script;
        std::vector<std::string> lines;  // code page 936
    } cases[] = {
        {"UTF-8", "\xE6\xA1\xA9\xE5\x9F\xBA\n", {"桩基"}},
        {"GBK", "@dialog 1188=\xD7\xAE\xBB\xF9 OK\n", {"@dialog 1188=桩基 OK"}},
        {"a GBK line among UTF-8 lines", "\xE6\xA1\xA9\n\xD7\xAE\xBB\xF9\n", {"桩", "桩基"}},
        {"a quoted GBK text and a GBK comment", gbkQuoted + "\n", {"@dialog 1188=\"\x92\x5C\""}},
        {"a byte-order mark before the first line", "\xEF\xBB\xBFInit\n", {"Init"}},
        {"a comment that is neither leaves the answer", "1,2 ; \x80\xFF\n", {"1,2"}},
        {"a NUL ends the line's text", std::string("A\0\x80\nB\n", 6), {"A", "B"}},
    };
    input::Stream& s = input::Stream::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.setText(c.script);
        EXPECT_EQ(drain(s), c.lines);
        EXPECT_EQ(s.mismatches(), 0);
        EXPECT_EQ(input::unreadableScriptLine(c.script, "x.scr"), "");
    }
    s.close();
}

// Nothing is guessed for a line that is neither UTF-8 nor GBK, nor stored as '?' for a character
// GBK lacks: a script given as a file is refused whole naming the line; lines read as they come
// (piped in) end the input before it, and the run fails.
TEST(StreamLines, ALineThatCannotBeReadIsRefusedNamingIt) {
    struct Case {
        const char* what;
        std::string script;
        const char* why;
    } cases[] = {
        {"neither", "A\nB\n\x80\xFF x\nC\n", "x.scr:3: the line is neither UTF-8 nor GBK (code page 936) text"},
        {"a tick GBK lacks", "A\nB\n1188=\xE2\x9C\x93\nC\n",
         "x.scr:3: the line reads as UTF-8 holding U+2713, a character GBK (code page 936), the program's text, has no place for"},
        {"GBK that reads as UTF-8 (桩 alone)", "A\nB\n1188=\xD7\xAE\nC\n",
         "x.scr:3: the line reads as UTF-8 holding U+05EE, a character GBK (code page 936), the program's text, has no place for "
         "(if the line is GBK text, it reads as UTF-8 too: save the script as UTF-8)"},
    };
    input::Stream& s = input::Stream::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(input::unreadableScriptLine(c.script, "x.scr"), c.why);
        s.setText(c.script, "x.scr");
        testing::internal::CaptureStderr();
        EXPECT_EQ(drain(s), (std::vector<std::string>{"A", "B"}));
        EXPECT_FALSE(s.next()) << "the input stays ended";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.why) + "; the input ends before it\n");
        EXPECT_EQ(s.mismatches(), 1);
    }
    s.close();
}

TEST(StreamLines, OnlyScriptMismatchesCount) {
    input::Stream& s = input::Stream::instance();
    s.setText("A\n");
    s.typeAhead("X ");
    auto typed = s.next();
    auto line = s.next();
    testing::internal::CaptureStderr();
    s.reportMismatch(*typed, "a point");
    s.reportMismatch(*line, "a point");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.mismatches(), 1);
    EXPECT_NE(err.find("script:1"), std::string::npos);
    s.close();
}

}  // namespace
