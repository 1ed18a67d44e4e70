// A person at a terminal, played by a test: the lines are typed in order, one a read; each read
// keeps the prompt it was shown and the history it used. The stream writes prompts and answers to
// the transcript itself, as it does for a terminal whose screen is not the transcript.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/input/stream.h"
#include "platform/input/terminal.h"

class FakeTerminal : public input::Terminal {
public:
    struct Read {
        std::string prompt;   // UTF-8
        std::string history;
    };

    // Lines are UTF-8; "\x03" is Ctrl+C. After the last line the input ends (Ctrl+D).
    explicit FakeTerminal(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::optional<std::string> read(const std::string& prompt, const std::string& history,
                                    const input::Finish& finish) override {
        reads.push_back({prompt, history});
        if (next_ >= lines_.size()) return std::nullopt;
        const std::string& typed = lines_[next_++];
        return finish ? finish(typed) : typed;
    }
    bool showsTranscript() const override { return false; }
    bool allTyped() const { return next_ == lines_.size(); }

    std::vector<Read> reads;

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// Opens the stream on a fake terminal typing these lines; the terminal stays the stream's.
inline FakeTerminal& typeAtTerminal(std::vector<std::string> utf8Lines) {
    auto t = std::make_unique<FakeTerminal>(std::move(utf8Lines));
    FakeTerminal& ref = *t;
    input::Stream::instance().openTerminal(std::move(t));
    return ref;
}
