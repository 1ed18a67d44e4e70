// Printing to the command line and the progress meter.
#include "platform/ed/print.h"
#include "platform/ed/progress_log.h"
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "platform/db/resbuf.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"

namespace {

struct Meter {
    bool shown = false;
    std::string label;
    int minPos = 0, maxPos = 0;
} meter;
// Every position the meter was set to since the program started (tests read it; there is no screen).
std::vector<int> positions;

void showMeter(int pos) {
    if (!isatty(STDERR_FILENO)) return;
    long long span = static_cast<long long>(meter.maxPos) - meter.minPos;
    long long percent = span > 0 ? (static_cast<long long>(pos) - meter.minPos) * 100 / span : 0;
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    std::string bar(static_cast<size_t>(percent / 5), '#');
    bar.resize(20, ' ');
    char number[8];
    std::snprintf(number, sizeof number, "%3d%%", static_cast<int>(percent));
    input::showStatusLine(text::toUtf8(meter.label) + " [" + bar + "] " + number);
}

}  // namespace

int acutPrintf(const char* format, ...) {
    if (!format) return 0;
    va_list ap;
    va_start(ap, format);
    va_list again;
    va_copy(again, ap);
    int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    if (n < 0) {
        va_end(again);
        return n;
    }
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, again);
    va_end(again);
    // A message's leading line end starts no empty line when the transcript is already at one.
    std::string_view s(buf.data(), static_cast<size_t>(n));
    if (!s.empty() && s.front() == '\n' && input::atLineStart()) s.remove_prefix(1);
    input::transcript(s);
    return n;
}

int acedAlert(const char* text) {
    std::string line = input::atLineStart() ? "** " : "\n** ";
    line += text ? text : "";
    line += "\n";
    input::transcript(line);
    return RTNORM;
}

int acedSetStatusBarProgressMeter(const char* label, int minPos, int maxPos) {
    meter = Meter{true, label ? label : "", minPos, maxPos};
    showMeter(minPos);
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
    if (!meter.shown) return -1;
    positions.push_back(pos);
    showMeter(pos);
    return 0;
}

void acedRestoreStatusBar() {
    // The meter's line is ended, not wiped: what the transcript writes next starts a line of its own.
    input::endStatusLine();
    meter = Meter{};
}

namespace ed {
const std::vector<int>& meterLog() { return positions; }
bool meterShown() { return meter.shown; }
}  // namespace ed
