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
