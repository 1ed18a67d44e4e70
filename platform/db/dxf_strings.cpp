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

std::vector<std::string> storedStringPieces(std::string_view s) {
    if (s.size() <= kMostStringBytes && !continuesInNext(s)) return {std::string(s)};
    std::vector<std::string> pieces;
    const std::size_t room = kMostStringBytes - kContinuedMark.size();
    while (s.size() > kMostStringBytes || continuesInNext(s)) {
        // A string ending with the mark itself is written with its last byte alone in the last
        // piece, so that no last piece ends with the mark.
        std::size_t n = s.size() > kMostStringBytes ? headWithin(s, room) : s.size() - 1;
        pieces.push_back(std::string(s.substr(0, n)) + std::string(kContinuedMark));
        s.remove_prefix(n);
    }
    pieces.emplace_back(s);
    return pieces;
}

bool continuesInNext(std::string_view piece) {
    return piece.size() >= kContinuedMark.size() && piece.substr(piece.size() - kContinuedMark.size()) == kContinuedMark;
}

std::string cutTextMessage(std::string_view kept) {
    char head[64];
    std::snprintf(head, sizeof head, "文字过长，只写入前%zu个字符：", charactersIn(kept));
    return head + std::string(kept.substr(0, bytesOfCharacters(kept, 20))) + "…";
}

}  // namespace db
