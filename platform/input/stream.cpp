// The input stream and the transcript.
#include "platform/input/stream.h"
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>
#include "platform/input/type_ahead.h"
#include "platform/text/encoding.h"
#include "platform/text/file_text.h"

namespace input {
namespace {

std::string trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A ';' starts a comment unless it is inside double quotes, where \" and \\ are a quote and a
// backslash of the text. `gbk`: the line is code page 936, whose second bytes may be a backslash
// (never a quote or a ';'); UTF-8 holds none inside a character.
std::string stripComment(const std::string& s, bool gbk) {
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (gbk && text::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ++i;
        else if (s[i] == '"') quoted = !quoted;
        else if (s[i] == '\\' && quoted && i + 1 < s.size()) ++i;
        else if (s[i] == ';' && !quoted) return s.substr(0, i);
    }
    return s;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The source of the lines handed to the host's main window.
constexpr const char* kTypedAhead = "typed ahead";

// A script line's answer: its text up to a NUL byte (answers are C strings inside the program), the
// comment left out where the kind of text the whole line is puts it, the blanks at the ends trimmed,
// then read as a line of a text file is: UTF-8, else code page 936 (a Chinese editor's GBK).
struct ScriptAnswer {
    text::TextLine text;
    bool commentOnly = false;  // the line held a comment alone: no answer at all (an empty line is Enter)
    std::string bytes;         // the answer as the file holds it
};

ScriptAnswer scriptAnswer(std::string raw) {
    raw.erase(std::min(raw.find('\0'), raw.size()));
    // An editor's byte-order marks: before the first line, or a second file's where it was joined on.
    while (raw.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) raw.erase(0, kByteOrderMark.size());
    std::string answer = trim(stripComment(raw, !text::isUtf8(raw)));
    return {text::readTextLine(answer), answer.empty() && !trim(raw).empty(), answer};
}

// Why a line cannot be an answer (UTF-8); `fileBytes`: a script line's bytes, none for the terminal's.
std::string unreadable(const text::TextLine& line, const std::string* fileBytes = nullptr) {
    if (line.unheld == 0xFFFD) return "the line holds U+FFFD, the mark of bytes that were not UTF-8 text";
    // A short GBK line may read as UTF-8 too (桩 alone does, as U+05EE).
    if (line.unheld != 0)
        return "the line reads as UTF-8 holding " + text::codePointName(line.unheld) +
               ", a character GBK (code page 936), the program's text, has no place for" +
               (fileBytes && text::isGbk(*fileBytes) ? " (if the line is GBK text, it reads as UTF-8 too: save the script as UTF-8)" : "");
    return "the line is neither UTF-8 nor GBK (code page 936) text";
}

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

// The transcript's state. At a line editor the unfinished last line is held back: it is the prompt
// the editor shows (and redraws while the person edits), written with the next line end otherwise.
bool lineStart = true;
bool holdPrompt = false;
std::string held;        // code page 936, not yet written
std::string unfinished;  // code page 936: the text after the transcript's last line end

bool statusShown = false;  // a status line is drawn on the terminal and not ended yet

void write(std::string_view cp936) {
    if (cp936.empty()) return;
    endStatusLine();
    std::string u = text::toUtf8(cp936);
    if (sink()) sink()(u);
    else {
        std::fwrite(u.data(), 1, u.size(), stdout);
        std::fflush(stdout);
    }
}

void flushHeld() {
    write(held);
    held.clear();
}

}  // namespace

Stream& Stream::instance() {
    static Stream s;
    return s;
}

void Stream::openScript(std::unique_ptr<std::istream> in, std::string name) {
    close();
    owned_ = std::move(in);
    in_ = owned_.get();
    name_ = std::move(name);
}

void Stream::openTerminal(std::unique_ptr<Terminal> terminal) {
    close();
    terminal_ = std::move(terminal);
    holdPrompt = terminal_ && terminal_->showsTranscript();
    name_ = "terminal";
}

void Stream::setText(std::string_view utf8Lines, std::string name) {
    openScript(std::make_unique<std::istringstream>(std::string(utf8Lines)), std::move(name));
}

void Stream::close() {
    owned_.reset();
    in_ = nullptr;
    terminal_.reset();
    terminalEnded_ = false;
    commandLineEnded_ = false;
    flushHeld();
    holdPrompt = false;
    lineNo_ = 0;
    pending_.reset();
    ahead_.clear();
    mismatches_ = 0;
}

void Stream::typeAhead(std::string_view cp936) {
    // As at the host's command line, a blank or a line end submits what was typed (a blank inside a
    // parenthesised expression or a quoted text does not), so "ZOOM E " gives two answers and a
    // lone blank is Enter. Ctrl+C (3) is kept as a line of its own: it cancels the request that reads it.
    std::vector<std::string> lines;
    std::string cur;
    int depth = 0;
    bool quoted = false, unsubmitted = false;
    for (size_t i = 0; i < cp936.size(); ++i) {
        char c = cp936[i];
        if (c == '\x03') {
            if (unsubmitted) lines.push_back(cur);
            cur.clear();
            unsubmitted = false;
            lines.push_back("\x03");
            continue;
        }
        bool submit = c == '\n' || (c == '\r') || (c == ' ' && depth == 0 && !quoted);
        if (submit) {
            if (c == '\r' && i + 1 < cp936.size() && cp936[i + 1] == '\n') ++i;
            lines.push_back(cur);
            cur.clear();
            unsubmitted = false;
            depth = 0;
            quoted = false;
            continue;
        }
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == '(') ++depth;
        else if (!quoted && c == ')' && depth > 0) --depth;
        cur += c;
        unsubmitted = true;
        // A second byte of a two-byte character is never a blank, quote or parenthesis.
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < cp936.size()) cur += cp936[++i];
    }
    // Text left without its final blank is taken as submitted: nothing would ever submit it otherwise.
    if (unsubmitted) lines.push_back(cur);
    for (auto& l : lines) ahead_.push_back(Line{l, 0, kTypedAhead});
    // Typed-ahead text is read before anything already taken from the script.
    if (pending_) {
        ahead_.push_back(*pending_);
        pending_.reset();
    }
}

void Stream::putBack(Line line) {
    if (pending_) ahead_.push_front(*pending_);
    pending_ = std::move(line);
}

std::string unreadableScriptLine(std::string_view bytes, const std::string& name) {
    int number = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t stop = std::min(bytes.find('\n', start), bytes.size());
        ++number;
        const ScriptAnswer answer = scriptAnswer(std::string(bytes.substr(start, stop - start)));
        if (!answer.text.readable) return name + ":" + std::to_string(number) + ": " + unreadable(answer.text, &answer.bytes);
        start = stop + 1;
    }
    return {};
}

bool Stream::fill() {
    if (pending_) return true;
    if (!ahead_.empty()) {
        pending_ = ahead_.front();
        ahead_.pop_front();
        return true;
    }
    if (terminal_) {
        if (commandLineEnded_) return false;
        // The prompt stays the same when a line held only a comment.
        std::string prompt = unfinished;
        for (bool again = false;; again = true) {
            if (again && !terminal_->showsTranscript()) transcript(prompt);
            auto raw = readTerminal(prompt, "", Finish());
            if (!raw) {
                commandLineEnded_ = true;
                return false;
            }
            ++lineNo_;
            std::string t = trim(stripComment(*raw, true));
            if (t.empty() && trim(*raw).size() > 0) continue;
            pending_ = Line{t, lineNo_, name_};
            return true;
        }
    }
    pending_ = readScriptLine();
    return pending_.has_value();
}

std::optional<Line> Stream::readScriptLine() {
    if (!in_) return std::nullopt;
    std::string raw;
    while (std::getline(*in_, raw)) {
        ++lineNo_;
        const ScriptAnswer answer = scriptAnswer(raw);
        if (!answer.text.readable) {
            // Nothing is guessed for what was typed: the input ends before the line.
            ++mismatches_;
            reportProblem(name_ + ":" + std::to_string(lineNo_) + ": " + unreadable(answer.text, &answer.bytes) + "; the input ends before it");
            in_ = nullptr;
            return std::nullopt;
        }
        if (answer.commentOnly) continue;
        return Line{answer.text.text, lineNo_, name_};
    }
    return std::nullopt;
}

Line* Stream::heldForWindow() {
    auto typed = [](const Line& l) { return l.source == kTypedAhead; };
    if (pending_ && !typed(*pending_)) return &*pending_;
    for (Line& l : ahead_)
        if (!typed(l)) return &l;
    if (!pending_ && ahead_.empty()) return fill() ? &*pending_ : nullptr;
    // Only typed-ahead lines are held: the script's next line goes behind them.
    std::optional<Line> line = readScriptLine();
    if (!line) return nullptr;
    ahead_.push_back(std::move(*line));
    return &ahead_.back();
}

std::optional<Line> Stream::peekForWindow() {
    // At a terminal a window asks the person itself; what it reads here is what the command line would.
    if (terminal_) return peek();
    const Line* line = heldForWindow();
    return line ? std::optional<Line>(*line) : std::nullopt;
}

std::optional<Line> Stream::nextForWindow() {
    if (terminal_) return next();
    Line* line = heldForWindow();
    if (!line) return std::nullopt;
    Line taken = *line;
    if (pending_ && line == &*pending_) {
        pending_.reset();
    } else {
        for (auto it = ahead_.begin(); it != ahead_.end(); ++it)
            if (&*it == line) {
                ahead_.erase(it);
                break;
            }
    }
    return taken;
}

std::optional<std::string> Stream::readTerminal(const std::string& shownPrompt, const std::string& history, const Finish& finish) {
    if (!terminal_ || terminalEnded_) return std::nullopt;
    bool shown = terminal_->showsTranscript();
    // Asked again after a line that cannot be read: the prompt as it was (the transcript's
    // unfinished line, which the answer ends).
    const std::string prompt = shownPrompt;
    for (;;) {
        // The editor shows the prompt itself; otherwise it is on the transcript already.
        if (shown) held.clear();
        std::optional<std::string> r = terminal_->read(text::toUtf8(prompt), history, finish);
        if (shown) {
            lineStart = true;
            unfinished.clear();
        }
        if (!r) return std::nullopt;
        // A terminal that sends GBK is read as a script is.
        const text::TextLine answer = text::readTextLine(*r);
        // (A line that cannot be read is shown with '?' for what it cannot show.)
        const std::string echo = answer.readable ? answer.text : text::fromUtf8(*r);
        if (!shown) transcript((echo == "\x03" ? std::string("^C") : echo) + "\n");
        if (answer.readable) return answer.text;
        // Nothing is guessed for what was typed: the person types it again.
        reportProblem(name_ + ":" + std::to_string(++lineNo_) + ": " + unreadable(answer) + ": type it again.");
        if (!shown) transcript(prompt);
    }
}

std::optional<Line> Stream::askTerminal(const std::string& history, const std::function<std::string(const std::string&)>& finish) {
    if (!terminal_) return std::nullopt;
    // The window's answer is given in code page 936; the terminal speaks UTF-8.
    // A line that cannot be read stays as typed, to be refused.
    Finish f = [&finish](const std::string& typed) {
        const text::TextLine line = text::readTextLine(typed);
        return line.readable ? text::toUtf8(finish(line.text)) : typed;
    };
    auto answer = readTerminal(unfinished, history, f);
    if (!answer) {
        terminalEnded_ = true;
        return std::nullopt;
    }
    return Line{*answer, ++lineNo_, name_};
}

std::optional<Line> Stream::peek() {
    if (!fill()) return std::nullopt;
    return pending_;
}

std::optional<Line> Stream::next() {
    if (!fill()) return std::nullopt;
    auto l = pending_;
    pending_.reset();
    return l;
}

bool Stream::atEnd() { return !fill(); }

void Stream::reportMismatch(const Line& line, std::string_view expected) {
    // Only the script's own lines make the run fail; typed-ahead text comes from the program, and a
    // person at the terminal has seen the report and gone on.
    if (line.number > 0 && !terminal_) ++mismatches_;
    std::string where = line.number > 0 ? line.source + ":" + std::to_string(line.number) : line.source;
    reportProblem(where + ": \"" + text::toUtf8(line.text) + "\" does not answer " + text::toUtf8(std::string(expected)) +
                  "; the request is cancelled");
}

void reportProblem(std::string_view utf8) {
    std::cerr << utf8 << "\n";
    if (Stream::instance().atTerminal() && !isatty(STDERR_FILENO))
        transcript(std::string(atLineStart() ? "" : "\n") + "  ! " + text::fromUtf8(std::string(utf8)) + "\n");
}

void transcript(std::string_view cp936) {
    if (cp936.empty()) return;
    lineStart = cp936.back() == '\n';
    // A line end is never the second byte of a two-byte character.
    size_t end = cp936.rfind('\n');
    if (end == std::string_view::npos) unfinished += cp936;
    else unfinished = cp936.substr(end + 1);
    if (!holdPrompt) {
        write(cp936);
        return;
    }
    held += cp936;
    size_t k = held.rfind('\n');
    if (k == std::string::npos) return;
    write(std::string_view(held).substr(0, k + 1));
    held.erase(0, k + 1);
}

bool atLineStart() { return lineStart; }

void showStatusLine(std::string_view utf8) {
    if (!isatty(STDERR_FILENO)) return;
    // Held prompt text is not on the screen yet; what is written is, up to its last line end.
    const bool lineOpen = !lineStart && held.empty();
    std::fprintf(stderr, "%s%.*s", statusShown || !lineOpen ? "\r" : "\n", static_cast<int>(utf8.size()), utf8.data());
    std::fflush(stderr);
    statusShown = true;
}

void endStatusLine() {
    if (!statusShown) return;
    statusShown = false;
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void setTranscriptSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace input

namespace host {

void typeAhead(const char* cp936) {
    if (cp936) input::Stream::instance().typeAhead(cp936);
}

}  // namespace host
