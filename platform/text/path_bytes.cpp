// Paths kept byte for byte: each byte that would not come back is one user-defined character of
// FDA1-FEE1, in the order 0x80-0xFF, then the control bytes 0x01-0x1F.
#include "platform/text/path_bytes.h"

#include "platform/text/encoding.h"
#include "platform/text/file_text.h"

namespace text {
namespace {

void appendKept(unsigned char b, std::string& out) {
    const unsigned k = b >= 0x80 ? b - 0x80u : 128u + (b - 1u);
    out += static_cast<char>(k < 94 ? 0xFD : 0xFE);
    out += static_cast<char>(0xA1 + k % 94);
}

// The byte a kept character stands for, or -1 when the two bytes are no kept byte.
int keptByte(unsigned char lead, unsigned char trail) {
    if ((lead != 0xFD && lead != 0xFE) || trail < 0xA1 || trail > 0xFE) return -1;
    const unsigned k = (lead - 0xFDu) * 94 + (trail - 0xA1u);
    if (k < 128) return static_cast<int>(0x80 + k);
    if (k < 128 + 31) return static_cast<int>(k - 128 + 1);
    return -1;
}

bool isKept(std::string_view s, std::size_t i) {
    return i + 1 < s.size() && keptByte(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1])) >= 0;
}

// The length of the UTF-8 character a lead byte starts (1 for one that starts none).
std::size_t utf8Length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 1;
}

// True when the bytes are GBK characters, none of them user-defined (they show as nothing).
bool spellsGbk(const std::string& bytes) {
    const std::string utf8 = toUtf8(bytes);
    return utf8.find("\xEF\xBF\xBD") == std::string::npos && utf8.find('\xEE') == std::string::npos;
}

}  // namespace

std::string pathFromBytes(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c >= 0x01 && c < 0x20) appendKept(c, out);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(c);
        const std::string_view piece = bytes.substr(i, n);
        if (n > 1 && piece.size() == n && isUtf8(piece)) {
            // A character is taken when it comes back as it was and is not read as a kept byte.
            const std::string inside = fromUtf8(piece);
            if (toUtf8(inside) == piece && !isKept(inside, 0)) {
                out += inside;
                i += n;
                continue;
            }
            for (unsigned char b : piece) appendKept(b, out);
            i += n;
            continue;
        }
        appendKept(c, out);
        ++i;
    }
    return out;
}

std::string pathToBytes(std::string_view cp936) {
    std::string out, run;
    auto flush = [&] {
        out += toUtf8(run);
        run.clear();
    };
    for (std::size_t i = 0; i < cp936.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp936[i]);
        if (isKept(cp936, i)) {
            flush();
            out += static_cast<char>(keptByte(c, static_cast<unsigned char>(cp936[i + 1])));
            ++i;
        } else {
            run += static_cast<char>(c);
            if (isLeadByte(c) && i + 1 < cp936.size()) run += cp936[++i];
        }
    }
    flush();
    return out;
}

std::string shownPath(std::string_view cp936) {
    std::string out, kept;
    auto flush = [&] {
        if (kept.empty()) return;
        bool control = false;
        for (unsigned char b : kept) control = control || b < 0x20;
        if (!control && isUtf8(kept)) {
            // Characters GBK cannot hold, one '?' each.
            const std::string inside = fromUtf8(kept);
            if (spellsGbk(inside)) out += inside;
            else
                for (unsigned char b : kept) out += (b & 0xC0) == 0x80 ? "" : "?";
        } else if (!control && spellsGbk(kept)) out += kept;
        else out.append(kept.size(), '?');
        kept.clear();
    };
    for (std::size_t i = 0; i < cp936.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp936[i]);
        if (isKept(cp936, i)) {
            kept += static_cast<char>(keptByte(c, static_cast<unsigned char>(cp936[i + 1])));
            ++i;
            continue;
        }
        flush();
        out += static_cast<char>(c);
        if (isLeadByte(c) && i + 1 < cp936.size()) out += cp936[++i];
    }
    flush();
    return out;
}

std::string shownSystemPath(std::string_view bytes) { return shownPath(pathFromBytes(bytes)); }

}  // namespace text
