// iconv does the work; the wrappers keep going past bad bytes instead of stopping at them.
#include "platform/text/encoding.h"
#include <iconv.h>
#include <cerrno>
#include <mutex>

namespace text {
namespace {

std::string convert(std::string_view in, const char* to, const char* from, std::string_view replacement, std::size_t badStep) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buf[4096];
    while (left > 0) {
        char* dst = buf;
        std::size_t room = sizeof buf;
        std::size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: an unconvertible or truncated sequence; mark it and step over it.
            out.append(replacement);
            std::size_t step = std::min(left, badStep);
            if (errno == EILSEQ && from[0] == 'U') {
                // Skip one whole UTF-8 character.
                unsigned char c = static_cast<unsigned char>(*src);
                step = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                step = std::min(step, left);
            }
            src += step;
            left -= step;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string toUtf8(std::string_view gbk) {
    if (isAscii(gbk)) return std::string(gbk);
    return convert(gbk, "UTF-8", "GBK", "\xEF\xBF\xBD", 1);
}

std::string fromUtf8(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return convert(utf8, "GBK", "UTF-8", "?", 1);
}

}  // namespace text
