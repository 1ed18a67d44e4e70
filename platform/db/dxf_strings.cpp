// The DXF string limit: cutting drawn texts, splitting and joining stored ones.
#include "platform/db/dxf_strings.h"
#include <cstdio>
#include "platform/text/encoding.h"

namespace db {

namespace {

// The bytes of the first `characters` characters of s (a two-byte character counts one).
std::size_t bytesOfCharacters(std::string_view s, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < s.size() && n < characters; ++n)
        at += text::isLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
    return at;
}

std::size_t charactersIn(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < s.size(); ++n)
        at += text::isLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
    return n;
}

}  // namespace

std::size_t headWithin(std::string_view s, std::size_t most) {
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t step = text::isLeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
        if (at + step > most) break;
        at += step;
    }
    return at;
}

namespace {

bool endsWithMark(std::string_view piece) { return piece.ends_with(kContinuedMark); }

// How an earlier writer ended the first piece of a string ending with the mark: its last byte was
// moved into a piece of its own.
constexpr std::string_view kEarlierLastMark = "<+<+>";

// A string that a reader could take for a piece going on, whatever string of its code follows.
bool readAsGoingOn(std::string_view s) {
    return (s.size() + 1 >= kMostStringBytes && endsWithMark(s)) || s.ends_with(kEarlierLastMark);
}

}  // namespace

std::vector<std::string> storedStringPieces(std::string_view s) {
    std::vector<std::string> pieces;
    while (s.size() > kMostStringBytes || readAsGoingOn(s)) {
        if (s.size() + 1 >= kMostStringBytes) {
            // A piece as long as pieces are cut: 2049 bytes, or 2048 when the two-byte character at
            // the cut begins the next piece.
            const std::size_t n = headWithin(s, kMostStringBytes - kContinuedMark.size());
            pieces.push_back(std::string(s.substr(0, n)) + std::string(kContinuedMark));
            s.remove_prefix(n);
        } else {
            // Shorter, ending as an earlier writer's first piece did: written in that form, its
            // last byte ">" alone in the last piece.
            pieces.push_back(std::string(s.substr(0, s.size() - 1)) + std::string(kContinuedMark));
            s.remove_prefix(s.size() - 1);
        }
    }
    pieces.emplace_back(s);
    return pieces;
}

bool mayContinue(std::string_view piece) { return endsWithMark(piece); }

bool continuesInto(std::string_view piece, std::string_view next) {
    if (!endsWithMark(piece)) return false;
    if (piece.size() == kMostStringBytes) return true;
    if (piece.size() + 1 == kMostStringBytes && next.size() >= 2 && text::isLeadByte(static_cast<unsigned char>(next[0])))
        return true;
    return piece.ends_with(kEarlierLastMark) && next == ">";
}

std::string cutTextMessage(std::string_view kept) {
    char head[64];
    std::snprintf(head, sizeof head, "文字过长，只写入前%zu个字符：", charactersIn(kept));
    return head + std::string(kept.substr(0, bytesOfCharacters(kept, 20))) + "…";
}

}  // namespace db
