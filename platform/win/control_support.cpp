// What the control kinds share.
#include "platform/win/control_support.h"
#include <cstring>
#include "platform/text/encoding.h"

namespace win::detail {

// The buffer must hold the text and its terminating zero, one byte more than the length returned.
// A null buffer only asks for the length.
LRESULT copyText(const std::string& s, LPARAM out) {
    if (out) std::memcpy(reinterpret_cast<char*>(out), s.c_str(), s.size() + 1);
    return static_cast<LRESULT>(s.size());
}

std::string textOf(LPARAM p) { return p ? std::string(reinterpret_cast<LPCTSTR>(p)) : std::string(); }

unsigned char fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

// ASCII letters match in either case, but both bytes of a two-byte character must be equal, since
// a second byte can look like a letter. An empty prefix matches any text.
bool beginsNoCase(std::string_view s, std::string_view prefix) {
    if (prefix.size() > s.size()) return false;
    size_t i = 0;
    while (i < prefix.size()) {
        unsigned char a = s[i], b = prefix[i];
        if (text::isLeadByte(a)) {
            // A prefix that ends inside a two-byte character does not match it.
            if (i + 1 >= prefix.size() || a != b || s[i + 1] != prefix[i + 1]) return false;
            i += 2;
            continue;
        }
        if (fold(a) != fold(b)) return false;
        ++i;
    }
    return true;
}

// With equal lengths, a prefix match is a match of the whole.
bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && beginsNoCase(a, b); }

void drawBox(HDC dc, const RECT& r, COLORREF fill, COLORREF line) {
    HBRUSH b = CreateSolidBrush(fill);
    HPEN p = CreatePen(PS_SOLID, 1, line);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    // Both old objects go back before the new ones are deleted, because GDI must not delete what
    // is still selected.
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(p);
}

void drawLabel(HDC dc, const std::string& s, RECT r, UINT format, bool enabled) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled ? RGB(0, 0, 0) : RGB(128, 128, 128));
    DrawText(dc, s.c_str(), static_cast<int>(s.size()), &r, format);
}

RECT clientOf(HWND w) {
    RECT r{};  // a window that is gone has no client area
    GetClientRect(w, &r);
    return r;
}

}  // namespace win::detail
