// The input stream: everything a person would answer (command names, points, numbers, keywords,
// texts, picks, dialogs, message boxes, file dialogs) comes from here, one answer per line.
// Lines are held in code page 936; each line of a script and of the terminal is read as UTF-8, else as
// code page 936 (GBK, as a Chinese editor saves it), and never with '?' for what was typed.
// Command lines handed to the host's main window are typed ahead: they are read before the next
// line of the script. The transcript (prompts, answers, printed lines) goes to stdout as UTF-8.
// At a terminal the transcript's unfinished last line is the prompt the person answers, and each
// answer is written to the transcript as the script line that gives it.
#pragma once
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "platform/input/terminal.h"

namespace input {

struct Line {
    std::string text;  // code page 936, comment and line end removed, spaces at the ends trimmed
    int number = 0;    // line number in the script; 0 for typed-ahead text
    std::string source;  // script file name, "typed ahead" or "terminal"
};

class Stream {
public:
    static Stream& instance();

    // Read answers from a script (UTF-8 or GBK text, line by line), or from a person at a terminal.
    void openScript(std::unique_ptr<std::istream> in, std::string name);
    void openTerminal(std::unique_ptr<Terminal> terminal);
    // Answers given as text (tests): lines separated by '\n', read as a script's.
    void setText(std::string_view utf8Lines, std::string name = "script");
    void close();

    // Text handed to the host's main window (code page 936). A blank (outside parentheses and
    // quotes) or a line end submits one answer; the Ctrl+C character (3) is an answer of its own
    // that cancels the request reading it.
    void typeAhead(std::string_view cp936);

    // The next answer without taking it, and taking it. Empty at the end of input.
    std::optional<Line> peek();
    std::optional<Line> next();
    // The next answer for a window (a dialog, message box, file dialog, popup menu, colour dialog),
    // and taking it: the script's next line past the command lines typed ahead, which stay for the
    // command line, as a window at the host's screen is answered by the person while what was typed
    // waits for the command prompt (a new drawing's load types "init" and a Ctrl+C: the script's
    // first line answers that Init's dialog, and the Ctrl+C still reaches the request after it).
    std::optional<Line> peekForWindow();
    std::optional<Line> nextForWindow();
    // Gives a line back: it is the next one read (a request that took only part of a line).
    void putBack(Line line);
    bool atEnd();

    // A line that did not fit the request: reported (stderr) with its line number; the caller cancels.
    // Script lines are counted (the run then fails); typed-ahead text and the lines of a person at
    // the terminal, who sees the report where it happened, are only reported.
    void reportMismatch(const Line& line, std::string_view expected);
    int mismatches() const { return mismatches_; }

    // True when the answers come from a person at a terminal (also after the input there ended).
    bool atTerminal() const { return terminal_ != nullptr; }

    // True while a person at a terminal answers windows: the end of the input at the command line
    // (Ctrl+D) ends the command line only, so that the questions of the session's end (save the
    // drawing?) still ask the person; the end of the input at a window ends the terminal for good.
    bool interactive() const { return terminal_ != nullptr && !terminalEnded_; }
    // True once the person ended the input at the command line (or a window).
    bool commandLineEnded() const { return commandLineEnded_ || terminalEnded_; }
    // True once the person ended the input at a window: that window and every one after it take
    // their cancel answers (a dialog Cancel, a message box Cancel or No, a file dialog or popup menu
    // nothing) without asking, and never a line typed ahead.
    bool endedAtTerminal() const { return terminal_ != nullptr && terminalEnded_; }
    // After the input ended at a window: lets the terminal be asked again (the host's one question
    // before a changed drawing is dropped). The command line stays ended.
    void reopenTerminal() { terminalEnded_ = false; }

    // At a terminal: the person's answer to a window (a dialog, message box, file dialog, popup
    // menu), read from the terminal itself; lines typed ahead stay for the command line. The
    // prompt is the transcript's unfinished line; `finish` turns the typed text (code page 936;
    // Ctrl+C is "\x03") into the rest of the script line that gives the same answer, which the
    // transcript then shows after the prompt. Nothing at the end of the input.
    std::optional<Line> askTerminal(const std::string& history, const std::function<std::string(const std::string&)>& finish);

private:
    bool fill();
    std::optional<Line> readScriptLine();
    // Where the next line that was not typed ahead is held (pending_ or a place in ahead_), reading
    // one from the script when none is; null at the end of the input.
    Line* heldForWindow();
    std::optional<std::string> readTerminal(const std::string& prompt, const std::string& history, const Finish& finish);
    std::unique_ptr<std::istream> owned_;
    std::istream* in_ = nullptr;
    std::unique_ptr<Terminal> terminal_;
    bool terminalEnded_ = false;
    bool commandLineEnded_ = false;
    std::string name_;
    int lineNo_ = 0;
    std::deque<Line> ahead_;   // typed-ahead lines
    std::optional<Line> pending_;
    int mismatches_ = 0;
};

// Why a script cannot be run (UTF-8): "NAME:N: the line ..." for its first line that is neither UTF-8
// nor code page 936 (GBK) text, or is UTF-8 holding a character the code page has no place for; empty
// when every line can be read. The stream reads a line of either kind (comments aside), and ends the
// input before a line of neither, reporting it.
std::string unreadableScriptLine(std::string_view bytes, const std::string& name);

// The transcript: text in code page 936, written as UTF-8 to stdout (or to the sink tests install).
void transcript(std::string_view cp936);
void setTranscriptSink(std::function<void(std::string_view utf8)> sink);
// True when the transcript's last character was a line end (or nothing was written yet): a prompt's
// leading "\n" then starts no empty line.
bool atLineStart();

// A problem the person must hear of (UTF-8, one line, no line end): written to stderr, and when a
// person answers at a terminal and stderr is not that terminal (logged to a file), also to the
// transcript as "  ! text", so that it is seen where it happened.
void reportProblem(std::string_view utf8);

// The status line: one line of the terminal drawn again in place (the progress meter), on stderr
// and only when that is a terminal. The transcript shares the screen, so its next text first ends
// the status line with a line break: the two never run together on one line. A status line drawn
// after an unfinished transcript line starts a line of its own.
void showStatusLine(std::string_view utf8);
// Ends the status line with a line break, leaving its last state shown (nothing when none is drawn).
void endStatusLine();

}  // namespace input
