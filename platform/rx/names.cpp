// Case-blind name comparison that never folds the second byte of a two-byte character.
#include "platform/rx/names.h"
#include "platform/text/encoding.h"

namespace rx {

std::string upperName(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (text::isLeadByte(c) && i + 1 < out.size()) {
            ++i;  // the trail byte may fall in the ASCII letter range
            continue;
        }
        if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// As upperName(a) == upperName(b), without making either: the program's start compares every command
// it registers with every one before it.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto folded = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(a[i]);
        if (text::isLeadByte(c) && i + 1 < a.size()) {
            // A lead byte is no letter: b holds the same one there, and the same trail byte after it.
            if (b[i] != a[i] || b[i + 1] != a[i + 1]) return false;
            ++i;
        } else if (folded(c) != folded(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace rx
