#include "platform/text/file_text.h"

#include "platform/text/encoding.h"

namespace text {

bool isUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the first
        if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) more = 2, low = 0xA0;
        else if (c == 0xED) more = 2, high = 0x9F;  // no surrogates
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) more = 3, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else if (c == 0xF4) more = 3, high = 0x8F;
        else return false;
        if (i + static_cast<size_t>(more) >= bytes.size()) return false;  // cut short at the end
        for (int k = 1; k <= more; ++k) {
            const unsigned char b = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return false;
        }
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

bool isGbk(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) continue;
        if (!isLeadByte(c) || i + 1 >= bytes.size()) return false;
        const unsigned char trail = static_cast<unsigned char>(bytes[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    }
    return true;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line without its NUL bytes.
std::string withoutNuls(std::string_view line, bool* hadNul) {
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (c != '\0') out += c;
    *hadNul = out.size() != line.size();
    return out;
}

// One line in code page 936, and whether it could be read as either kind.
std::string lineText(std::string line, bool* readable) {
    *readable = true;
    if (isUtf8(line)) {
        for (size_t at; (at = line.find(kByteOrderMark)) != std::string::npos;) line.erase(at, kByteOrderMark.size());
        return fromUtf8(line);
    }
    *readable = isGbk(line);
    return line;
}

}  // namespace

std::string fromFileText(std::string_view bytes, FileTextReading* reading) {
    FileTextReading met;
    // Marks at the start, however many an editor put there, before the first line.
    while (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    const char end = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::string out;
    out.reserve(bytes.size());
    long number = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t stop = bytes.find(end, start);
        const bool ended = stop != std::string_view::npos;
        if (!ended) stop = bytes.size();
        ++number;
        bool hadNul = false, readable = true;
        out += lineText(withoutNuls(bytes.substr(start, stop - start), &hadNul), &readable);
        if (hadNul && met.nulLine == 0) met.nulLine = number;
        if (!readable && met.unreadableLine == 0) met.unreadableLine = number;
        if (ended) out += '\n';
        start = stop + 1;
    }
    if (reading) *reading = met;
    return out;
}

}  // namespace text
