// The input stream at a terminal: the transcript's unfinished line is the prompt, each answer goes to
// the transcript, windows read the person while typed-ahead lines wait for the command line; and the
// line editor on a real pseudo-terminal: history, Ctrl+C, Ctrl+D and answers shown as script lines.
#include <gtest/gtest.h>
#include <unistd.h>
#include <string>
#include <vector>
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/common/fake_terminal.h"
#include "tests/common/pty_session.h"

namespace {

class TerminalStream : public ::testing::Test {
protected:
    void SetUp() override {
        input::setTranscriptSink([this](std::string_view utf8) { transcript_ += utf8; });
    }
    void TearDown() override {
        input::Stream::instance().close();
        input::setTranscriptSink(nullptr);
    }
    std::string transcript_;
};

TEST_F(TerminalStream, PromptsAreTheTranscriptsUnfinishedLineAndAnswersFollowThem) {
    FakeTerminal& term = typeAtTerminal({"LINE  ; first", "; only a comment", "\xe6\xa1\xa5", "", "\x03"});
    input::Stream& s = input::Stream::instance();
    EXPECT_TRUE(s.interactive());
    input::transcript("Done.\nCommand: ");
    auto a = s.next();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "LINE");
    EXPECT_EQ(a->source, "terminal");
    // A line of only a comment is no answer: the same prompt is shown again.
    input::transcript("Text: ");
    auto b = s.next();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text, "桥") << "the terminal's UTF-8 is code page 936 inside";
    EXPECT_EQ(b->number, 3);
    EXPECT_EQ(s.next()->text, "") << "an empty line is Enter";
    EXPECT_EQ(s.next()->text, "\x03") << "Ctrl+C is an answer of its own";
    EXPECT_FALSE(s.next()) << "Ctrl+D ends the input at the command line";
    EXPECT_FALSE(s.next());
    EXPECT_EQ(term.reads.size(), 6u) << "after the end the command line does not read the terminal again";
    EXPECT_TRUE(s.interactive()) << "the questions of the session's end still ask the person";
    EXPECT_FALSE(s.askTerminal("@msgbox", [](const std::string& t) { return t; })) << "Ctrl+D at a window";
    EXPECT_FALSE(s.interactive()) << "then no one is there to answer windows";
    EXPECT_EQ(term.reads.size(), 7u);
    ASSERT_GE(term.reads.size(), 3u);
    EXPECT_EQ(term.reads[0].prompt, "Command: ");
    EXPECT_EQ(term.reads[0].history, "");
    EXPECT_EQ(term.reads[1].prompt, "Text: ");
    EXPECT_EQ(term.reads[2].prompt, "Text: ");
    EXPECT_EQ(transcript_, "Done.\nCommand: LINE  ; first\nText: ; only a comment\nText: \xe6\xa1\xa5\n\n^C\n");
}

// A typed line is code page 936 inside, where the second byte of 抃 is a backslash: inside quotes it
// escapes nothing, so the quote after it closes the text and the ';' after that starts a comment.
TEST_F(TerminalStream, AQuotedTextEndsAtItsQuoteWhateverTheCharactersBeforeIt) {
    typeAtTerminal({"@dialog 1188=\"\xe6\x8a\x83\" ; name", "@dialog 1188=\"a\\\";b\" ; name"});
    input::Stream& s = input::Stream::instance();
    ASSERT_EQ(text::fromUtf8("\xe6\x8a\x83").at(1), '\\');
    EXPECT_EQ(s.next()->text, "@dialog 1188=\"" + text::fromUtf8("\xe6\x8a\x83") + "\"");
    EXPECT_EQ(s.next()->text, "@dialog 1188=\"a\\\";b\"");
}

// A terminal that sends GBK is read as a script is; a line that cannot be read without loss is said
// and asked again, at the command line and at a window, and the request goes on.
TEST_F(TerminalStream, ALineThatCannotBeReadIsAskedAgain) {
    ASSERT_FALSE(isatty(STDERR_FILENO));
    FakeTerminal& term = typeAtTerminal({"\xD7\xAE\xBB\xF9", "\xF0\x9F\x98\x80 ", "\xE6\xA1\xA9", "\x80\xFF", "y"});
    input::Stream& s = input::Stream::instance();
    input::transcript("Text: ");
    EXPECT_EQ(s.next()->text, "桩基") << "GBK";
    input::transcript("Text: ");
    testing::internal::CaptureStderr();
    auto line = s.next();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "桩");
    EXPECT_EQ(line->number, 3);
    input::transcript("@msgbox ");
    std::string shown;
    auto answer = s.askTerminal("@msgbox", [&shown](const std::string& typed) { return shown = typed == "y" ? "YES" : typed; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "YES");
    EXPECT_EQ(shown, "YES") << "the window saw no line that could not be read";
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("terminal:2: the line reads as UTF-8 holding U+1F600"), std::string::npos) << err;
    EXPECT_NE(err.find("terminal:4: the line is neither UTF-8 nor GBK (code page 936) text: type it again."), std::string::npos) << err;
    EXPECT_EQ(term.reads.size(), 5u);
    EXPECT_EQ(term.reads.at(2).prompt, "Text: ") << "the same prompt asks again";
    EXPECT_EQ(term.reads.at(4).prompt, "@msgbox ");
    EXPECT_NE(transcript_.find("Text: ? \n  ! terminal:2: "), std::string::npos) << transcript_;
    EXPECT_NE(transcript_.find("type it again.\nText: \xE6\xA1\xA9\n"), std::string::npos) << transcript_;
}

TEST_F(TerminalStream, WindowsReadThePersonWhileTypedAheadLinesWaitForTheCommandLine) {
    FakeTerminal& term = typeAtTerminal({"y", "LINE"});
    input::Stream& s = input::Stream::instance();
    s.typeAhead("\x03");
    input::transcript("@msgbox ");
    auto answer = s.askTerminal("@msgbox", [](const std::string& typed) { return typed == "y" ? "YES" : typed; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "YES");
    EXPECT_EQ(term.reads.at(0).history, "@msgbox");
    EXPECT_EQ(transcript_, "@msgbox YES\n") << "the transcript shows the script line of the answer";
    EXPECT_EQ(s.next()->text, "\x03") << "the typed-ahead line is still there for the command line";
    EXPECT_EQ(s.next()->text, "LINE");
}

TEST_F(TerminalStream, ProblemsShowInTheTranscriptWhenStderrIsNotTheTerminal) {
    ASSERT_FALSE(isatty(STDERR_FILENO)) << "the test's stderr is logged, as a user's may be";
    typeAtTerminal({"abc"});
    input::Stream& s = input::Stream::instance();
    input::transcript("Point: ");
    auto line = s.next();
    ASSERT_TRUE(line);
    s.reportMismatch(*line, "a point");
    EXPECT_NE(transcript_.find("Point: abc\n  ! terminal:1: \"abc\" does not answer a point; the request is cancelled\n"),
              std::string::npos)
        << transcript_;
    EXPECT_EQ(s.mismatches(), 0) << "the person saw it where it happened: the session does not fail for it";
    // After the input ended the person is still there to read it.
    EXPECT_FALSE(s.next());
    transcript_.clear();
    input::reportProblem("travenna: cannot write out/d.dxf");
    EXPECT_EQ(transcript_, "  ! travenna: cannot write out/d.dxf\n");
    // A script's problems stay on stderr: its transcript is the drawing's record.
    s.setText("abc\n", "t.scr");
    transcript_.clear();
    input::reportProblem("t.scr:1: a problem");
    EXPECT_EQ(transcript_, "");
}

// The child side of the line-editor sessions: reads lines as the host does and reports each.
int lineEditorChild() {
    auto editor = input::makeLineEditor();
    if (!editor) return 3;
    input::Stream& s = input::Stream::instance();
    s.openTerminal(std::move(editor));
    auto report = [](const std::optional<input::Line>& l) {
        input::transcript(l ? "<got " + (l->text == "\x03" ? std::string("^C") : l->text) + ">\n" : std::string("<end>\n"));
    };
    for (int i = 0; i < 3; ++i) {
        input::transcript("Command: ");
        report(s.next());
    }
    auto yes = [](const std::string& typed) {
        return typed == "y" ? std::string("YES") : typed == "\x03" ? std::string("CANCEL") : typed;
    };
    for (int i = 0; i < 3; ++i) {
        input::transcript("@msgbox ");
        report(s.askTerminal("@msgbox", yes));
    }
    for (int i = 0; i < 3; ++i) {
        input::transcript("Command: ");
        report(s.next());
    }
    s.close();
    return 0;
}

TEST(LineEditor, EditsLinesWithHistoryAtARealTerminal) {
    PtySession pty(lineEditorChild);
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.waitFor("Command: ")) << pty.output;
    pty.type("first \xe6\xa1\xa5\r");  // Chinese typed as UTF-8
    ASSERT_TRUE(pty.waitFor("<got first \xe6\xa1\xa5>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("Command: "));
    pty.type("\x1b[A\r");  // the up arrow brings the earlier line back
    ASSERT_TRUE(pty.waitFor("<got first \xe6\xa1\xa5>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("Command: "));
    pty.type("second\x01X\r");  // Ctrl+A goes to the start of the line
    ASSERT_TRUE(pty.waitFor("<got Xsecond>")) << pty.output;
    // A window's question: the answer is shown in place of the key typed, and has its own history.
    ASSERT_TRUE(pty.waitFor("@msgbox "));
    pty.type("y\r");
    ASSERT_TRUE(pty.waitFor("y")) << pty.output;
    ASSERT_TRUE(pty.waitFor("YES")) << "the key is redrawn as the button's name: " << pty.output;
    ASSERT_TRUE(pty.waitFor("<got YES>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("@msgbox "));
    pty.type("\x10\r");  // Ctrl+P: the earlier answer of this kind of question, not a command line
    ASSERT_TRUE(pty.waitFor("<got YES>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("@msgbox "));
    pty.type("abc\x03");  // Ctrl+C: Escape, not the end of the program
    ASSERT_TRUE(pty.waitFor("<got CANCEL>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("Command: "));
    pty.type("\x03");
    ASSERT_TRUE(pty.waitFor("<got ^C>")) << pty.output;
    ASSERT_TRUE(pty.waitFor("Command: "));
    pty.type("\r");  // Enter on an empty line: an empty answer, not the end of the input
    ASSERT_TRUE(pty.waitFor("<got >")) << pty.output;
    ASSERT_TRUE(pty.waitFor("Command: "));
    pty.type("\x04");  // Ctrl+D on an empty line: the end of the input
    ASSERT_TRUE(pty.waitFor("<end>")) << pty.output;
    EXPECT_EQ(pty.finish(), 0) << pty.output;
}

// Escape alone cancels the request as Ctrl+C does; the keys that send a sequence beginning with
// Escape (the arrows) are still keys.
int escapeChild() {
    auto editor = input::makeLineEditor();
    if (!editor) return 3;
    input::Stream& s = input::Stream::instance();
    s.openTerminal(std::move(editor));
    for (;;) {
        input::transcript("Command: ");
        auto l = s.next();
        input::transcript(l ? "<got " + (l->text == "\x03" ? std::string("^C") : l->text) + ">\n" : std::string("<end>\n"));
        if (!l) break;
    }
    s.close();
    return 0;
}

TEST(LineEditor, EscapeCancelsTheRequest) {
    PtySession pty(escapeChild);
    ASSERT_TRUE(pty.started());
    const struct {
        const char* keys;
        const char* then;
    } steps[] = {
        {"", "Command: "},
        {"first\r", "<got first>"},
        {"", "Command: "},
        {"0,5O\x1b", "<got ^C>"},  // Escape, with the line typed so far
        {"", "Command: "},
        {"\x1b", "<got ^C>"},
        {"", "Command: "},
        {"\x1b[A\r", "<got first>"},  // the up arrow
        {"", "Command: "},
        {"\x04", "<end>"},
    };
    for (const auto& s : steps) {
        pty.type(s.keys);
        ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
    }
    EXPECT_EQ(pty.finish(), 0) << pty.output;
}

}  // namespace
