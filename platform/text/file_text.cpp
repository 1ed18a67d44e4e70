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

std::string fromFileText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return fromUtf8(bytes.substr(3));
    return isUtf8(bytes) ? fromUtf8(bytes) : std::string(bytes);
}

}  // namespace text
