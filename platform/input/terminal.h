// A person at a terminal: the input stream's other source beside a script. The stream asks for one
// line at a time after a prompt; the line editor gives that line editing and a history of earlier
// lines, as the host's own command line has. Tests put a terminal of their own in its place.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace input {

// What a line stands for once Enter is pressed: the typed text in, the answer out (both UTF-8).
// Ctrl+C comes in as the text "\x03". The line editor shows the answer in place of what was typed,
// so a window's line reads on the screen as the script line that gives the same answer. It must
// give the same answer again for its own answer (a line taken back from the history).
using Finish = std::function<std::string(const std::string& typed)>;

class Terminal {
public:
    virtual ~Terminal() = default;
    // Shows the prompt (UTF-8) and reads one line; nothing at the end of the input (Ctrl+D). Each
    // kind of question keeps its own history (`history`: "" for the command line, "@dialog", ...);
    // the answer joins it.
    virtual std::optional<std::string> read(const std::string& prompt, const std::string& history,
                                            const Finish& finish) = 0;
    // True when the terminal itself shows the prompt and the answer on the transcript (a line
    // editor on the screen the transcript goes to); else the stream writes them there.
    virtual bool showsTranscript() const = 0;
};

// The line editor (libedit) on standard input and output, both terminals; nothing when it cannot
// be set up there.
std::unique_ptr<Terminal> makeLineEditor();
// Plain lines from standard input, for a terminal whose screen is not the transcript (standard
// output goes to a file).
std::unique_ptr<Terminal> makePlainTerminal();
// The terminal the program runs at: the line editor when standard input and output are
// terminals, plain lines when only standard input is; nothing when standard input is no terminal.
std::unique_ptr<Terminal> standardTerminal();

}  // namespace input
