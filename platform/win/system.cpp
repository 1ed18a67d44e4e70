// System colours, ticks and beeps.
#include "platform/win/system.h"
#include <time.h>
#include <string>
#include "platform/input/stream.h"

namespace {
DWORD& slept() {
    static DWORD s = 0;
    return s;
}
}  // namespace

DWORD GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW: return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: case COLOR_CAPTIONTEXT: return RGB(0, 0, 0);
        case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
        case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
        case COLOR_BTNFACE: case COLOR_MENU: return RGB(192, 192, 192);
        case COLOR_BTNSHADOW: case COLOR_GRAYTEXT: return RGB(128, 128, 128);
        case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
        case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
        case COLOR_BACKGROUND: return RGB(0, 128, 128);
        case COLOR_INFOBK: return RGB(255, 255, 225);
        default: return RGB(192, 192, 192);
    }
}

DWORD GetTickCount() {
    // <chrono> cannot be compiled with the code page 936 literal setting; the C clock serves.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    static const long long start = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    long long ms = now.tv_sec * 1000LL + now.tv_nsec / 1000000 - start;
    return static_cast<DWORD>(ms) + slept();
}

void Sleep(DWORD milliseconds) { slept() += milliseconds; }

BOOL MessageBeep(UINT type) {
    input::transcript("[beep " + std::to_string(type) + "]\n");
    return TRUE;
}
