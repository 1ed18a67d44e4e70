// acrx_abort and a command refused for a cause outside the drawing: said, then the running command is
// left by an exception the command loop catches.
#include "platform/ed/command_abort.h"
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <string>
#include "platform/ed/command_line.h"
#include "platform/input/stream.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"

void acrx_abort(const char* format, ...) {
    std::string text;
    if (format) {
        va_list ap;
        va_start(ap, format);
        char buf[1024];
        std::vsnprintf(buf, sizeof buf, format, ap);
        va_end(ap);
        text = buf;
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::string line = text + "\n";
    input::transcript(input::atLineStart() ? line : "\n" + line);
    if (!ed::activeCommand().empty()) throw ed::CommandAborted{};
}

namespace ed {

void refuseRunningCommand(const std::string& said) {
    if (activeCommand().empty() || std::uncaught_exceptions() > 0) return;
    input::transcript(input::atLineStart() ? said + "\n" : "\n" + said + "\n");
    rx::noteRefusal(commandRunNumber(), activeCommand(), text::toUtf8(said));
    throw CommandAborted{};
}

}  // namespace ed
