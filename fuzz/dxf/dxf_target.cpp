// The DXF reader under fuzzing. A file is refused with the line the fault was found on, or read;
// whatever the reader accepts, the writer writes into a file the reader accepts and that reads back
// equal (written once more, it is the same text), so a drawing opened and saved always opens again.
#include <string>
#include "fuzz/fuzz_target.h"
#include "platform/db/database.h"
#include "platform/db/dxf_reader.h"

namespace {

// The first line where two texts differ, with the line before it (its group code), for the report.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0, line = 1, start = 0, previous = 0;
    for (; at < a.size() && at < b.size() && a[at] == b[at]; ++at)
        if (a[at] == '\n') ++line, previous = start, start = at + 1;
    auto lineAt = [](const std::string& s, std::size_t from) { return s.substr(from, s.find('\n', from) - from); };
    return "line " + std::to_string(line) + " (after \"" + lineAt(a, previous) + "\"): \"" + lineAt(a, start) +
           "\" became \"" + lineAt(b, start) + "\"";
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    AcDbDatabase first(false);
    std::string message;
    if (db::readDxf(std::string(data), first, message) != Acad::eOk)
        return message.rfind("line ", 0) == 0 ? "" : "refused without a line number: " + message;
    std::string written;
    if (first.writeDxf(written) != Acad::eOk) return "an accepted drawing cannot be written";
    AcDbDatabase second(false);
    if (db::readDxf(written, second, message) != Acad::eOk)
        return "an accepted drawing is written into a file the reader refuses: " + message;
    std::string again;
    if (second.writeDxf(again) != Acad::eOk) return "a drawing read back cannot be written";
    if (again != written) return "a drawing does not read back equal: " + firstDifference(written, again);
    return "";
}
