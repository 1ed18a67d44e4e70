// A window tree drawn as SVG, for a person to look at: frames, captions and menu bars of top-level
// windows, the look of each control, and everything the windows' own painting recorded.
#pragma once
#include <string>
#include "platform/win/win32.h"

namespace win {
// Paints what needs painting, then draws the window and its visible children.
std::string renderSvg(HWND wnd);
}  // namespace win
