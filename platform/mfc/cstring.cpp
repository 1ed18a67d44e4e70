// CString over a std::string of code page 936 bytes. Every character-aware operation walks the
// text from its start with mbcs::charLength, the one place that decides where characters begin.
#include "platform/mfc/cstring.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace mbcs {

// The caller must pass i below text.size() and on the start of a character; from the middle of
// one, a trail byte could be taken for a lead byte. The trail byte's value is not checked.
int charLength(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte at the very end has no second byte; it stands alone rather than eating past the end.
    if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) return 2;
    return 1;
}

namespace {
// Character code: one byte, or lead * 256 + trail.
unsigned charAt(std::string_view s, std::size_t i, int len) {
    // The unsigned cast matters: a plain char such as 0xB0 may be negative and would spread its
    // sign over the upper bits.
    unsigned c = static_cast<unsigned char>(s[i]);
    return len == 2 ? (c << 8) | static_cast<unsigned char>(s[i + 1]) : c;
}

int compareImpl(std::string_view a, std::string_view b, bool fold) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int la = charLength(a, i), lb = charLength(b, j);
        unsigned ca = charAt(a, i, la), cb = charAt(b, j, lb);
        if (fold) {
            // Only single bytes are folded, as a two-byte code is no valid argument for tolower.
            if (la == 1) ca = static_cast<unsigned>(std::tolower(static_cast<int>(ca)));
            if (lb == 1) cb = static_cast<unsigned>(std::tolower(static_cast<int>(cb)));
        }
        // A two-byte character sorts by its lead byte against a single byte, as byte order does.
        unsigned ka = la == 2 ? ca : ca << 8, kb = lb == 2 ? cb : cb << 8;
        // Single bytes were moved up to the lead position to make the keys comparable: 'A' becomes
        // 0x4100 and so sorts before the pair B0 A1, whose key is 0xB0A1.
        if (ka != kb) return ka < kb ? -1 : 1;
        i += la;
        j += lb;
    }
    // One text is used up and no difference was found, so the longer one is greater: "ab" against
    // "a" gives 1.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}
}  // namespace

int compare(std::string_view a, std::string_view b) { return compareImpl(a, b, false); }
int compareNoCase(std::string_view a, std::string_view b) { return compareImpl(a, b, true); }

}  // namespace mbcs

namespace {

using mbcs::charLength;

// Does the character at text[i] (length len) occur as a whole character in set?
bool inSet(std::string_view set, std::string_view text, std::size_t i, int len) {
    // Stepping by whole characters and requiring equal lengths stops a backslash (0x5C) in the set
    // from matching the trail byte of a pair such as 81 5C.
    for (std::size_t k = 0; k < set.size();) {
        int l = charLength(set, k);
        if (l == len && set.compare(k, l, text.substr(i, len)) == 0) return true;
        k += l;
    }
    return false;
}

// Byte index of the first whole-character match of sub at or after start, or npos.
std::size_t findSub(std::string_view text, std::string_view sub, std::size_t start) {
    // The walk begins at 0 even when start is larger, because only that shows where characters
    // begin. A start inside a character thus moves on to the next one.
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) {
        if (i < start) continue;
        if (text.compare(i, sub.size(), sub) == 0 && i + sub.size() <= text.size()) return i;
    }
    return std::string_view::npos;
}

// Lets the methods below treat a null pointer as empty text; building a string_view from null
// directly is undefined.
std::string_view view(LPCTSTR s) { return s ? std::string_view(s) : std::string_view(); }

}  // namespace

CString::CString(LPCTSTR text) : m_data(view(text)) {}
// Copies exactly length bytes without looking for a terminator, so text must have that many
// readable. A negative length gives an empty string.
CString::CString(LPCTSTR text, int length) : m_data(text ? std::string(text, std::max(length, 0)) : std::string()) {}
CString::CString(char ch, int repeat) : m_data(std::max(repeat, 0), ch) {}
CString& CString::operator=(LPCTSTR text) {
    m_data = view(text);
    return *this;
}
CString& CString::operator=(char ch) {
    m_data.assign(1, ch);
    return *this;
}

// The index counts bytes, so for a two-byte character this returns one half of it. Out of range
// yields NUL, including the position just past the end.
char CString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? m_data[index] : '\0';
}
void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength()) m_data[index] = ch;
}

void CString::FormatV(LPCTSTR format, va_list args) {
    va_list copy;
    // A va_list cannot be walked twice, so the first attempt uses a copy and args stays fresh for
    // a second pass.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A negative count reports a formatting error; the string is then left empty.
    if (n < 0) {
        m_data.clear();
    } else if (n < static_cast<int>(sizeof small)) {
        m_data.assign(small, n);
    } else {
        // The count excludes the terminator, hence the extra byte. A result of 255 bytes still
        // fits in small, while 256 comes here and gets 257.
        std::vector<char> big(n + 1);
        std::vsnprintf(big.data(), big.size(), format, args);
        m_data.assign(big.data(), n);
    }
}

void CString::Format(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(LPCTSTR format, ...) {
    // Formatting into a separate string leaves the present text untouched until the arguments have
    // been read, so they may point into it.
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_data += tail.m_data;
}

CString CString::Left(int count) const {
    // Counts are bytes and are clamped, so Left(-1) is empty and a count that is too large returns
    // everything. Cutting between characters is up to the caller.
    return CString(std::string_view(m_data).substr(0, std::clamp(count, 0, GetLength())));
}
CString CString::Right(int count) const {
    int n = std::clamp(count, 0, GetLength());
    return CString(std::string_view(m_data).substr(GetLength() - n));
}
CString CString::Mid(int first) const { return Mid(first, GetLength()); }
CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Clamped after first, since the room left depends on it: Mid(3, 10) on 5 bytes becomes 2
    // bytes from offset 3, and Mid(9, 1) becomes an empty string.
    count = std::clamp(count, 0, GetLength() - first);
    return CString(std::string_view(m_data).substr(first, count));
}

CString CString::SpanIncluding(LPCTSTR charSet) const {
    std::size_t i = 0;
    while (i < m_data.size()) {
        int l = charLength(m_data, i);
        if (!inSet(view(charSet), m_data, i, l)) break;
        i += l;
    }
    // i has advanced by whole characters, so this cut cannot split one.
    return Left(static_cast<int>(i));
}
CString CString::SpanExcluding(LPCTSTR charSet) const {
    std::size_t i = 0;
    while (i < m_data.size()) {
        int l = charLength(m_data, i);
        if (inSet(view(charSet), m_data, i, l)) break;
        i += l;
    }
    return Left(static_cast<int>(i));
}

int CString::Find(char ch, int start) const {
    char s[2] = {ch, '\0'};
    return Find(s, start);
}
int CString::Find(LPCTSTR sub, int start) const {
    // start equal to the length is allowed but finds nothing, as the walk has no character left to
    // test.
    if (start < 0 || start > GetLength()) return -1;
    std::size_t at = findSub(m_data, view(sub), start);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
int CString::ReverseFind(char ch) const {
    int found = -1;
    // Runs forwards and keeps the last hit, because going backwards could not tell a single byte
    // from a trail byte.
    for (std::size_t i = 0; i < m_data.size(); i += charLength(m_data, i))
        if (charLength(m_data, i) == 1 && m_data[i] == ch) found = static_cast<int>(i);
    return found;
}
int CString::FindOneOf(LPCTSTR charSet) const {
    for (std::size_t i = 0; i < m_data.size(); i += charLength(m_data, i))
        if (inSet(view(charSet), m_data, i, charLength(m_data, i))) return static_cast<int>(i);
    return -1;
}

int CString::Replace(char oldCh, char newCh) {
    int n = 0;
    for (std::size_t i = 0; i < m_data.size(); i += charLength(m_data, i))
        if (charLength(m_data, i) == 1 && m_data[i] == oldCh) {
            m_data[i] = newCh;
            ++n;
        }
    return n;
}
int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    std::string_view from = view(oldText), to = view(newText);
    // Empty text would match at each position without moving i forward, so the loop would never
    // end.
    if (from.empty()) return 0;
    std::string out;
    int n = 0;
    std::size_t i = 0;
    while (i < m_data.size()) {
        // Tested only where a character begins. After a match the scan continues behind it, so
        // matches do not overlap: replacing "aa" in "aaa" happens once and keeps the last "a".
        if (m_data.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
            ++n;
        } else {
            int l = charLength(m_data, i);
            out.append(m_data, i, l);
            i += l;
        }
    }
    // The old text stays intact until this point, so oldText and newText may point into this same
    // string.
    m_data.swap(out);
    return n;
}
int CString::Remove(char ch) {
    std::string out;
    int n = 0;
    for (std::size_t i = 0; i < m_data.size();) {
        int l = charLength(m_data, i);
        if (l == 1 && m_data[i] == ch)
            ++n;
        else
            out.append(m_data, i, l);
        i += l;
    }
    m_data.swap(out);
    return n;
}
int CString::Insert(int index, char ch) {
    // With a NUL ch this is an empty string and nothing is inserted, whereas operator+= with a
    // char does append a NUL.
    char s[2] = {ch, '\0'};
    return Insert(index, s);
}
int CString::Insert(int index, LPCTSTR text) {
    // An index below 0 inserts at the front and one past the end appends. The result is the new
    // length in bytes.
    m_data.insert(std::clamp(index, 0, GetLength()), view(text));
    return GetLength();
}
int CString::Delete(int index, int count) {
    // A count running past the end is cut off by erase itself; a bad index or a count below 1
    // changes nothing.
    if (index >= 0 && index < GetLength() && count > 0) m_data.erase(index, count);
    return GetLength();
}

namespace {
// isspace needs a value in the unsigned char range, hence the cast. Two-byte characters never
// count as blank, so the wide space A1 A1 stays.
bool isBlank(std::string_view s, std::size_t i, int l) {
    return l == 1 && std::isspace(static_cast<unsigned char>(s[i]));
}
template <class Pred>
void trimLeftWhile(std::string& s, Pred strip) {
    std::size_t i = 0;
    while (i < s.size()) {
        int l = charLength(s, i);
        if (!strip(s, i, l)) break;
        i += l;
    }
    s.erase(0, i);
}
template <class Pred>
void trimRightWhile(std::string& s, Pred strip) {
    // The trailing run can only be found walking forwards: a byte alone cannot tell whether it ends a character.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < s.size();) {
        int l = charLength(s, i);
        // keep ends up just after the last character that must stay. For "a b  " it goes from 1 to
        // 3 and stays there through the two final blanks; if all is stripped it remains 0.
        if (!strip(s, i, l)) keep = i + l;
        i += l;
    }
    s.erase(keep);
}
}  // namespace

void CString::TrimLeft() { trimLeftWhile(m_data, isBlank); }
void CString::TrimLeft(char ch) {
    trimLeftWhile(m_data, [ch](std::string_view s, std::size_t i, int l) { return l == 1 && s[i] == ch; });
}
void CString::TrimLeft(LPCTSTR charSet) {
    trimLeftWhile(m_data, [charSet](std::string_view s, std::size_t i, int l) { return inSet(view(charSet), s, i, l); });
}
void CString::TrimRight() { trimRightWhile(m_data, isBlank); }
void CString::TrimRight(char ch) {
    trimRightWhile(m_data, [ch](std::string_view s, std::size_t i, int l) { return l == 1 && s[i] == ch; });
}
void CString::TrimRight(LPCTSTR charSet) {
    trimRightWhile(m_data, [charSet](std::string_view s, std::size_t i, int l) { return inSet(view(charSet), s, i, l); });
}

void CString::MakeUpper() {
    // Only the letters a to z change, and the length test protects trail bytes that happen to have
    // the same values.
    for (std::size_t i = 0; i < m_data.size(); i += charLength(m_data, i))
        if (charLength(m_data, i) == 1 && m_data[i] >= 'a' && m_data[i] <= 'z') m_data[i] = char(m_data[i] - 'a' + 'A');
}
void CString::MakeLower() {
    for (std::size_t i = 0; i < m_data.size(); i += charLength(m_data, i))
        if (charLength(m_data, i) == 1 && m_data[i] >= 'A' && m_data[i] <= 'Z') m_data[i] = char(m_data[i] - 'A' + 'a');
}
void CString::MakeReverse() {
    std::string out(m_data.size(), '\0');
    std::size_t end = m_data.size();
    for (std::size_t i = 0; i < m_data.size();) {
        int l = charLength(m_data, i);
        // Fills out from the back while reading from the front, moving pairs as a unit: 'A', B0
        // A1, 'z' goes to offsets 3, 1 and 0 and reads 'z', B0 A1, 'A'.
        end -= l;
        out.replace(end, l, m_data, i, l);
        i += l;
    }
    m_data.swap(out);
}

int CString::Compare(LPCTSTR other) const { return mbcs::compare(m_data, view(other)); }
int CString::CompareNoCase(LPCTSTR other) const { return mbcs::compareNoCase(m_data, view(other)); }
// Code page 936 places its letters and numerals in their natural order, so byte order is its collation.
int CString::Collate(LPCTSTR other) const { return mbcs::compare(m_data, view(other)); }

// Never shortens the text. The bytes added are NUL, which lets ReleaseBuffer find the end if the
// caller writes less. The pointer holds only until the string is next resized or changed.
LPTSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        std::size_t old = m_data.size();
        m_data.resize(minLength);
        std::fill(m_data.begin() + old, m_data.end(), '\0');
    }
    return m_data.data();
}
void CString::ReleaseBuffer(int newLength) {
    // A negative length means the caller wrote a terminated string, so its first NUL sets the
    // size. A given length is capped at the present size and can only shorten.
    if (newLength < 0)
        m_data.resize(std::strlen(m_data.c_str()));
    else
        m_data.resize(std::min<std::size_t>(newLength, m_data.size()));
}
LPTSTR CString::GetBufferSetLength(int newLength) {
    // Unlike GetBuffer this also shortens, so the size is exactly newLength on return, with any
    // new bytes set to NUL.
    m_data.resize(std::max(newLength, 0), '\0');
    return m_data.data();
}

BOOL CString::LoadString(UINT) { return FALSE; }

CString& CString::operator+=(const CString& other) {
    m_data += other.m_data;
    return *this;
}
CString& CString::operator+=(LPCTSTR text) {
    m_data += view(text);
    return *this;
}
CString& CString::operator+=(char ch) {
    m_data += ch;
    return *this;
}

// The operators work on a temporary copy of the left operand, so neither argument changes.
CString operator+(const CString& a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, LPCTSTR b) { return CString(a) += b; }
CString operator+(LPCTSTR a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, char b) { return CString(a) += b; }
CString operator+(char a, const CString& b) { return CString(a) += b; }

bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// A null b is read as empty text and so equals an empty string.
bool operator==(const CString& a, LPCTSTR b) { return a.str() == view(b); }
bool operator==(LPCTSTR a, const CString& b) { return b == a; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
bool operator!=(LPCTSTR a, const CString& b) { return !(b == a); }
// Ordering goes through Compare, which is case-sensitive and goes character by character.
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
