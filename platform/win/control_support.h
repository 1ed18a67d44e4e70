// What the control kinds share: text in and out of messages, ASCII case folding that steps over
// two-byte characters, and the boxes and labels their pictures are drawn with.
#pragma once
#include <string>
#include <string_view>
#include "platform/win/window.h"

namespace win::detail {

// Copies a text into a message's buffer (when there is one); the text's length.
LRESULT copyText(const std::string& s, LPARAM out);
// The text a message's lParam points to ("" for none).
std::string textOf(LPARAM p);
unsigned char fold(unsigned char c);
// Prefix test without regard to ASCII case, whole characters only.
bool beginsNoCase(std::string_view s, std::string_view prefix);
bool equalsNoCase(std::string_view a, std::string_view b);
void drawBox(HDC dc, const RECT& r, COLORREF fill, COLORREF line);
void drawLabel(HDC dc, const std::string& s, RECT r, UINT format, bool enabled = true);
RECT clientOf(HWND w);

}  // namespace win::detail
