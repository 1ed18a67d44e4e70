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

bool sameName(std::string_view a, std::string_view b) { return upperName(a) == upperName(b); }

}  // namespace rx
