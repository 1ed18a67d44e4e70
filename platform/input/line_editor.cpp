// The terminals: the line editor on libedit, and plain lines for a terminal whose screen is not the
// transcript.
#include <histedit.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iostream>
#include <map>
#include "platform/input/terminal.h"

namespace input {
namespace {

class LineEditor : public Terminal {
public:
    ~LineEditor() override {
        if (el_) el_end(el_);
        for (auto& [name, h] : histories_) history_end(h);
    }

    bool open() {
        // Chinese text is typed and shown as UTF-8, whatever locale the session started in.
        std::setlocale(LC_CTYPE, "");
        if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
        el_ = el_init("travenna", stdin, stdout, stderr);
        if (!el_) return false;
        el_set(el_, EL_CLIENTDATA, this);
        el_set(el_, EL_EDITOR, "emacs");
        el_set(el_, EL_SIGNAL, 1);
        el_set(el_, EL_PROMPT, &LineEditor::promptOf);
        el_set(el_, EL_ADDFN, "travenna-enter", "end the line with its answer", &LineEditor::onEnter);
        el_set(el_, EL_ADDFN, "travenna-cancel", "Escape: cancel the request", &LineEditor::onCancel);
        el_set(el_, EL_BIND, "^M", "travenna-enter", nullptr);
        el_set(el_, EL_BIND, "^J", "travenna-enter", nullptr);
        // Ctrl+C cancels the request being read, as Escape does at the host, instead of ending
        // the program: while a line is edited it is a key, not a signal.
        el_set(el_, EL_SETTY, "-d", "-isig", nullptr);
        el_set(el_, EL_BIND, "^C", "travenna-cancel", nullptr);
        // Escape alone cancels too (the keys that send sequences, the arrows, still work).
        el_set(el_, EL_GETCFN, &LineEditor::readChar);
        return true;
    }

    std::optional<std::string> read(const std::string& prompt, const std::string& history, const Finish& finish) override {
        prompt_ = prompt;
        finish_ = &finish;
        History* h = historyOf(history);
        el_set(el_, EL_HIST, ::history, h);
        int count = 0;
        entered_ = false;
        const char* line = el_gets(el_, &count);
        finish_ = nullptr;
        // Enter on an empty line ends it with nothing in it: an empty answer, the request's default.
        if (entered_ && (!line || count <= 0)) return std::string();
        if (!line || count <= 0) {
            // Ctrl+D: the end of the input; the next output starts on a line of its own.
            std::fputs("\n", stdout);
            std::fflush(stdout);
            return std::nullopt;
        }
        std::string answer(line, static_cast<size_t>(count));
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        if (!answer.empty() && answer != "\x03") {
            HistEvent ev;
            ::history(h, &ev, H_ENTER, answer.c_str());
        }
        return answer;
    }

    bool showsTranscript() const override { return true; }

private:
    static LineEditor* self(EditLine* el) {
        void* p = nullptr;
        el_get(el, EL_CLIENTDATA, &p);
        return static_cast<LineEditor*>(p);
    }

    static const char* promptOf(EditLine* el) { return self(el)->prompt_.c_str(); }

    // Reads one character of the terminal's UTF-8. An Escape that nothing follows at once is read
    // as Ctrl+C, which cancels the request: the keys that send a sequence starting with Escape (the
    // arrows) send it whole, a person pressing Escape sends it alone.
    static int readChar(EditLine*, wchar_t* out) {
        const int fd = fileno(stdin);
        std::mbstate_t state{};
        for (bool first = true;; first = false) {
            char c = 0;
            const ssize_t n = ::read(fd, &c, 1);
            if (n == 0) return 0;
            if (n < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (first && c == '\x1b') {
                pollfd next{fd, POLLIN, 0};
                while (::poll(&next, 1, kEscapeSequenceGapMs) < 0 && errno == EINTR) {}
                *out = (next.revents & POLLIN) ? L'\x1b' : L'\x03';
                return 1;
            }
            const size_t r = std::mbrtowc(out, &c, 1, &state);
            if (r == static_cast<size_t>(-2)) continue;  // the character goes on
            // A byte that is no UTF-8 (a terminal sending GBK) is passed on as U+FFFD, the mark of
            // what could not be read, which the line is then refused for: never a character of its own.
            if (r == static_cast<size_t>(-1)) *out = L'\xFFFD';
            return 1;
        }
    }
    // How long the rest of a key's sequence may take to follow its Escape.
    static constexpr int kEscapeSequenceGapMs = 40;

    static unsigned char onEnter(EditLine* el, int) {
        LineEditor* e = self(el);
        if (e->ending_) return e->end();
        const LineInfo* li = el_line(el);
        return e->replaceAndEnd(std::string(li->buffer, li->lastchar));
    }

    static unsigned char onCancel(EditLine* el, int) {
        LineEditor* e = self(el);
        if (e->ending_) return e->end();
        return e->replaceAndEnd("\x03");
    }

    // The line is shown as its answer, then ended: the pushed line end comes back to onEnter.
    unsigned char replaceAndEnd(const std::string& typed) {
        std::string answer = finish_ && *finish_ ? (*finish_)(typed) : typed;
        const LineInfoW* w = el_wline(el_);
        el_cursor(el_, static_cast<int>(w->lastchar - w->cursor));
        el_wdeletestr(el_, static_cast<int>(w->lastchar - w->buffer));
        if (!answer.empty()) el_insertstr(el_, answer.c_str());
        ending_ = true;
        el_push(el_, "\n");
        return CC_REFRESH;
    }

    unsigned char end() {
        ending_ = false;
        entered_ = true;
        std::fputs("\n", stdout);
        std::fflush(stdout);
        return CC_NEWLINE;
    }

    History* historyOf(const std::string& name) {
        History*& h = histories_[name];
        if (!h) {
            h = history_init();
            HistEvent ev;
            ::history(h, &ev, H_SETSIZE, 500);
            ::history(h, &ev, H_SETUNIQUE, 1);
        }
        return h;
    }

    EditLine* el_ = nullptr;
    std::map<std::string, History*> histories_;
    std::string prompt_;
    const Finish* finish_ = nullptr;
    bool ending_ = false;
    bool entered_ = false;  // the line was ended by Enter (or Ctrl+C), not by the end of the input
};

class PlainTerminal : public Terminal {
public:
    std::optional<std::string> read(const std::string&, const std::string&, const Finish& finish) override {
        std::string line;
        // A terminal is read again after Ctrl+D: the end is the person's answer, not the last one.
        if (std::cin.eof()) std::cin.clear();
        if (!std::getline(std::cin, line)) return std::nullopt;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return finish ? finish(line) : line;
    }
    bool showsTranscript() const override { return false; }
};

}  // namespace

std::unique_ptr<Terminal> makeLineEditor() {
    auto e = std::make_unique<LineEditor>();
    if (!e->open()) return nullptr;
    return e;
}

std::unique_ptr<Terminal> makePlainTerminal() { return std::make_unique<PlainTerminal>(); }

std::unique_ptr<Terminal> standardTerminal() {
    if (!isatty(STDIN_FILENO)) return nullptr;
    if (isatty(STDOUT_FILENO))
        if (auto e = makeLineEditor()) return e;
    return makePlainTerminal();
}

}  // namespace input
