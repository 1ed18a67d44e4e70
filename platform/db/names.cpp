// Name folding and the wildcard match of selection filters.
#include "platform/db/names.h"
#include <vector>
#include "platform/text/encoding.h"

namespace db {

std::string foldName(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (text::isLeadByte(c) && i + 1 < out.size()) {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (text::isLeadByte(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool nameLess(std::string_view a, std::string_view b) {
    return foldName(a) < foldName(b);
}

namespace {

// One character: a byte, or a lead byte with its trail byte.
std::size_t charLen(std::string_view s, std::size_t i) {
    return (text::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

bool isDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool isAlpha(std::string_view c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

// Matches text[ti..] against one alternative p[pi..].
bool matchFrom(std::string_view t, std::size_t ti, std::string_view p, std::size_t pi) {
    while (pi < p.size()) {
        char pc = p[pi];
        if (pc == '*') {
            while (pi < p.size() && p[pi] == '*') ++pi;
            if (pi == p.size()) return true;
            for (std::size_t k = ti; k <= t.size(); k += (k < t.size() ? charLen(t, k) : 1))
                if (matchFrom(t, k, p, pi)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        std::size_t tl = charLen(t, ti);
        std::string_view tc = t.substr(ti, tl);
        if (pc == '?') {
            ++pi;
        } else if (pc == '#') {
            if (!isDigit(tc)) return false;
            ++pi;
        } else if (pc == '@') {
            if (!isAlpha(tc)) return false;
            ++pi;
        } else if (pc == '.') {
            if (isAlpha(tc) || isDigit(tc)) return false;
            ++pi;
        } else if (pc == '[') {
            std::size_t close = p.find(']', pi + 1);
            if (close == std::string_view::npos) return false;
            std::string_view cls = p.substr(pi + 1, close - pi - 1);
            bool negate = !cls.empty() && cls[0] == '~';
            if (negate) cls.remove_prefix(1);
            bool hit = false;
            std::string ftc = foldName(tc);
            for (std::size_t k = 0; k < cls.size();) {
                std::size_t l = charLen(cls, k);
                if (k + l + 1 < cls.size() && cls[k + l] == '-' && l == 1 && tc.size() == 1) {
                    char lo = foldName(cls.substr(k, 1))[0], hi = foldName(cls.substr(k + l + 1, 1))[0];
                    if (ftc[0] >= lo && ftc[0] <= hi) hit = true;
                    k += l + 2;
                } else {
                    if (foldName(cls.substr(k, l)) == ftc) hit = true;
                    k += l;
                }
            }
            if (hit == negate) return false;
            pi = close + 1;
        } else {
            if (pc == '`' && pi + 1 < p.size()) ++pi;
            std::size_t pl = charLen(p, pi);
            if (foldName(p.substr(pi, pl)) != foldName(tc)) return false;
            pi += pl;
        }
        ti += tl;
    }
    return ti == t.size();
}

}  // namespace

bool wildcardMatch(std::string_view text, std::string_view pattern) {
    // Split on commas that are not escaped.
    std::vector<std::string_view> alternatives;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); i += charLen(pattern, i)) {
        if (pattern[i] == '`') {
            ++i;
            if (i >= pattern.size()) break;
            continue;
        }
        if (pattern[i] == ',') {
            alternatives.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    alternatives.push_back(pattern.substr(start));
    for (std::string_view alt : alternatives) {
        bool negate = !alt.empty() && alt[0] == '~';
        if (negate) alt.remove_prefix(1);
        if (matchFrom(text, 0, alt, 0) != negate) return true;
    }
    return false;
}

}  // namespace db
