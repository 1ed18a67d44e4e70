// iconv does the mapping; the wrappers step over bad input themselves, one bad piece at a time, so
// that a bad byte never swallows the text around it. Each thread keeps its two conversion
// descriptors open: opening one costs more than converting a project field.
#include "platform/text/encoding.h"
#include <cstdio>
#include <iconv.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace text {
namespace {

class Descriptor {
public:
    Descriptor(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Descriptor() {
        if (ok()) iconv_close(m_cd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

iconv_t gbkToUtf8() {
    thread_local Descriptor d("UTF-8", "GBK");
    return d.get();
}

iconv_t utf8ToGbk() {
    thread_local Descriptor d("GBK", "UTF-8");
    return d.get();
}

// The bytes of one piece of UTF-8 at s: a whole character when it is well formed, else the longest
// start of one that could still have been well formed (at least one byte). A byte that can begin a
// character is never counted into the bad piece before it.
std::size_t utf8Piece(const unsigned char* s, std::size_t n) {
    const unsigned char c = s[0];
    std::size_t follow;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        follow = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        follow = 2;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        follow = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 1;
    }
    for (std::size_t i = 1; i <= follow; ++i) {
        if (i >= n) return i;
        const unsigned char b = s[i];
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return i;
    }
    return follow + 1;
}

enum class From { Gbk, Utf8 };

// Code page 936's user-defined areas, which Windows maps to the private use area from U+E000 on:
// AAA1-AFFE, then F8A1-FEFE, then A140-A7A0. The converter knows none of them.
unsigned userDefinedToPrivate(unsigned char lead, unsigned char trail) {
    if (lead >= 0xAA && lead <= 0xAF && trail >= 0xA1 && trail <= 0xFE) return 0xE000 + (lead - 0xAA) * 94u + (trail - 0xA1);
    if (lead >= 0xF8 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE) return 0xE234 + (lead - 0xF8) * 94u + (trail - 0xA1);
    if (lead >= 0xA1 && lead <= 0xA7 && trail >= 0x40 && trail <= 0xA0 && trail != 0x7F)
        return 0xE4C6 + (lead - 0xA1) * 96u + (trail - 0x40) - (trail > 0x7F ? 1u : 0u);
    return 0;
}

// The two bytes of the user-defined character for a private-use code point, or 0.
unsigned privateToUserDefined(unsigned cp) {
    if (cp >= 0xE000 && cp < 0xE234) return (0xAA + (cp - 0xE000) / 94) << 8 | (0xA1 + (cp - 0xE000) % 94);
    if (cp >= 0xE234 && cp < 0xE4C6) return (0xF8 + (cp - 0xE234) / 94) << 8 | (0xA1 + (cp - 0xE234) % 94);
    if (cp >= 0xE4C6 && cp <= 0xE765) {
        const unsigned t = (cp - 0xE4C6) % 96;
        return (0xA1 + (cp - 0xE4C6) / 96) << 8 | (0x40 + t + (t >= 0x3F ? 1u : 0u));
    }
    return 0;
}

// Where the converter stops: the user-defined character (or private-use one) there, converted,
// and the bytes it took; nothing when it is none.
std::size_t userDefinedAt(const unsigned char* s, std::size_t n, From from, char* out, std::size_t& written) {
    if (from == From::Gbk) {
        if (n < 2) return 0;
        const unsigned cp = userDefinedToPrivate(s[0], s[1]);
        if (!cp) return 0;
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        written = 3;
        return 2;
    }
    if (n < 3 || s[0] != 0xEE || (s[1] & 0xC0) != 0x80 || (s[2] & 0xC0) != 0x80) return 0;
    const unsigned code = privateToUserDefined((s[0] & 0x0Fu) << 12 | (s[1] & 0x3Fu) << 6 | (s[2] & 0x3Fu));
    if (!code) return 0;
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    written = 2;
    return 3;
}

// The code point of a well-formed UTF-8 piece of n bytes; none for an ill-formed one.
bool decodePiece(const unsigned char* s, std::size_t n, char32_t& cp) {
    const std::size_t expected = s[0] < 0x80 ? 1 : s[0] < 0xE0 ? 2 : s[0] < 0xF0 ? 3 : 4;
    if (n != expected || (n == 1 && s[0] >= 0x80) || (n > 1 && s[0] < 0xC2)) return false;
    cp = n == 1 ? s[0] : n == 2 ? (s[0] & 0x1Fu) : n == 3 ? (s[0] & 0x0Fu) : (s[0] & 0x07u);
    for (std::size_t i = 1; i < n; ++i) cp = cp << 6 | (s[i] & 0x3Fu);
    return true;
}

// "\U+XXXX" for a code point (its surrogates above U+FFFF).
std::string escaped(char32_t cp) {
    auto one = [](unsigned u) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\U+%04X", u);
        return std::string(buf);
    };
    if (cp <= 0xFFFF) return one(static_cast<unsigned>(cp));
    const unsigned v = static_cast<unsigned>(cp) - 0x10000;
    return one(0xD800 + (v >> 10)) + one(0xDC00 + (v & 0x3FF));
}

// "[xx]" for a byte that is no character of its text's code page.
std::string byteMark(unsigned char byte) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "[%02X]", byte);
    return buf;
}

// Converts in and appends it to out. Where iconv stops at bad input, the mark goes out in its place:
// one byte of GBK, or one piece of UTF-8 (a whole character GBK cannot hold is one piece too). With
// unheld (UTF-8 only), a well-formed character GBK cannot hold goes out escaped and each byte of an
// ill-formed piece as its "[xx]", and each is noted there.
void convert(std::string_view in, std::string& out, From from, std::vector<char32_t>* unheld = nullptr) {
    const iconv_t cd = from == From::Gbk ? gbkToUtf8() : utf8ToGbk();
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        out.append(in);
        return;
    }
    const std::string_view mark = from == From::Gbk ? std::string_view("\xEF\xBF\xBD") : std::string_view("?");
    // UTF-8 to GBK never grows; GBK to UTF-8 grows by half for characters, threefold for marks.
    std::size_t used = out.size();
    out.resize(used + (from == From::Gbk ? in.size() * 3 / 2 + 8 : in.size()));
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    // Neither encoding has shift states and every stop below resets the descriptor, so each
    // conversion starts from the initial state without a reset of its own.
    while (left > 0) {
        char* dst = out.data() + used;
        std::size_t room = out.size() - used;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        used = static_cast<std::size_t>(dst - out.data());
        if (r != static_cast<std::size_t>(-1)) break;
        const int error = errno;
        if (error == E2BIG || room < 3) out.resize(out.size() + left * 3 + 8);
        if (error == E2BIG) continue;
        // EILSEQ or EINVAL: input iconv cannot take (bad, cut short, or no GBK for it).
        std::size_t written = 0;
        if (const std::size_t took = userDefinedAt(reinterpret_cast<const unsigned char*>(src), left, from, out.data() + used, written)) {
            used += written;
            src += took;
            left -= took;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        const std::size_t step = from == From::Gbk ? 1 : utf8Piece(reinterpret_cast<const unsigned char*>(src), left);
        std::string_view put = mark;
        std::string escape;
        if (unheld) {
            // A character GBK cannot hold, or each byte of an ill-formed piece, as its code point.
            const auto* piece = reinterpret_cast<const unsigned char*>(src);
            char32_t cp = 0;
            if (decodePiece(piece, step, cp)) {
                escape = escaped(cp);
                unheld->push_back(cp);
            } else {
                for (std::size_t k = 0; k < step; ++k) {
                    escape += byteMark(piece[k]);
                    unheld->push_back(0xDC00 | piece[k]);
                }
            }
            put = escape;
        }
        if (out.size() - used < put.size()) out.resize(used + put.size() + left * 3 + 8);
        std::memcpy(out.data() + used, put.data(), put.size());
        used += put.size();
        src += step;
        left -= step;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
}

// A descriptor from a code page to UTF-8 per code page and thread; null when iconv does not know it.
iconv_t codePageToUtf8(const std::string& codePage) {
    thread_local std::map<std::string, std::unique_ptr<Descriptor>> descriptors;
    std::unique_ptr<Descriptor>& d = descriptors[codePage];
    if (!d) d = std::make_unique<Descriptor>("UTF-8", codePage.c_str());
    return d->ok() ? d->get() : nullptr;
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string toUtf8(std::string_view gbk) {
    std::string out;
    if (isAscii(gbk))
        out.assign(gbk);
    else
        convert(gbk, out, From::Gbk);
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    appendFromUtf8(utf8, out);
    return out;
}

std::string fromUtf8Escaping(std::string_view utf8, std::vector<char32_t>& unheld) {
    std::string out;
    if (isAscii(utf8))
        out.assign(utf8);
    else
        convert(utf8, out, From::Utf8, &unheld);
    return out;
}

std::string fromCodePageEscaping(std::string_view text, const std::string& codePage, std::vector<char32_t>& unheld) {
    const iconv_t cd = codePageToUtf8(codePage);
    if (!cd || isAscii(text)) return std::string(text);
    // To UTF-8 a stretch at a time: where a byte is no character of the code page, the stretch
    // before it goes on to code page 936 and the byte goes out as its escape.
    std::string out, utf8(text.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(text.data());
    std::size_t left = text.size();
    while (true) {
        char* dst = utf8.data();
        std::size_t room = utf8.size();
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        const int error = errno;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        convert(std::string_view(utf8.data(), static_cast<std::size_t>(dst - utf8.data())), out, From::Utf8, &unheld);
        if (r != static_cast<std::size_t>(-1) || left == 0) break;
        if (error == E2BIG) continue;
        const unsigned char bad = static_cast<unsigned char>(*src);
        out += byteMark(bad);
        unheld.push_back(0xDC00 | bad);
        ++src;
        --left;
    }
    return out;
}

bool knowsCodePage(const std::string& codePage) { return codePageToUtf8(codePage) != nullptr; }

std::string utf8Of(char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void appendFromUtf8(std::string_view utf8, std::string& out) {
    if (isAscii(utf8))
        out.append(utf8);
    else
        convert(utf8, out, From::Utf8);
}

}  // namespace text
