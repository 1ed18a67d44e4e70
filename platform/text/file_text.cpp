#include "platform/text/file_text.h"

#include <algorithm>
#include <cstdio>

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

// The first character of valid UTF-8 that code page 936 has no place for; 0 when it holds them all.
char32_t firstUnheld(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string_view one = utf8.substr(i, n);
        if (c >= 0x80 && fromUtf8(one) == "?") {
            char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
            for (size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(one[k]) & 0x3F);
            return cp;
        }
        i += n;
    }
    return 0;
}

}  // namespace

TextLine readTextLine(std::string_view bytes) {
    TextLine line;
    if (isUtf8(bytes)) {
        std::string utf8(bytes);
        for (size_t at; (at = utf8.find(kByteOrderMark)) != std::string::npos;) utf8.erase(at, kByteOrderMark.size());
        line.text = fromUtf8(utf8);
        // Every '?' the conversion put in stands for a character the code page lacks. Such a line is
        // not taken for GBK even when its bytes would pass for it: an emoji's four bytes do, as two
        // characters that were never typed.
        if (std::count(line.text.begin(), line.text.end(), '?') == std::count(utf8.begin(), utf8.end(), '?')) return line;
        line.unheld = firstUnheld(utf8);
        line.readable = false;
        return line;
    }
    line.readable = isGbk(bytes);
    line.text = std::string(bytes);
    return line;
}

std::string codePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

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
        bool hadNul = false;
        const TextLine line = readTextLine(withoutNuls(bytes.substr(start, stop - start), &hadNul));
        out += line.text;
        if (hadNul && met.nulLine == 0) met.nulLine = number;
        if (!line.readable && met.unreadableLine == 0) {
            met.unreadableLine = number;
            met.unheld = line.unheld;
        }
        if (ended) out += '\n';
        start = stop + 1;
    }
    if (reading) *reading = met;
    return out;
}

}  // namespace text
