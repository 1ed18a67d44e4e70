// The up-down control and its buddy window.
#include "platform/win/controls.h"
#include <algorithm>
#include <cstdlib>

namespace win {

void UpDown::setPos(int p) {
    pos = std::clamp(p, std::min(lower, upper), std::max(lower, upper));
    if ((style & UDS_SETBUDDYINT) && isLive(buddy)) SetWindowText(buddy, std::to_string(pos).c_str());
}

LRESULT UpDown::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case UDM_SETBUDDY: {
            HWND old = buddy;
            buddy = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(buddy);
        case UDM_SETRANGE:
            upper = static_cast<short>(LOWORD(lParam));
            lower = static_cast<short>(HIWORD(lParam));
            return 0;
        case UDM_SETRANGE32:
            lower = static_cast<int>(static_cast<INT_PTR>(wParam));
            upper = static_cast<int>(lParam);
            return 0;
        case UDM_GETRANGE: return MAKELONG(upper, lower);
        case UDM_GETRANGE32:
            if (wParam) *reinterpret_cast<int*>(wParam) = lower;
            if (lParam) *reinterpret_cast<int*>(lParam) = upper;
            return 0;
        case UDM_SETPOS: {
            int old = pos;
            setPos(static_cast<short>(LOWORD(lParam)));
            return old;
        }
        case UDM_SETPOS32: {
            int old = pos;
            setPos(static_cast<int>(lParam));
            return old;
        }
        case UDM_GETPOS:
        case UDM_GETPOS32: {
            // The buddy's text counts when it holds a number, as the control reads it back.
            if ((style & UDS_SETBUDDYINT) && isLive(buddy)) {
                char* end = nullptr;
                long v = std::strtol(buddy->text.c_str(), &end, 10);
                if (end != buddy->text.c_str()) pos = std::clamp<int>(static_cast<int>(v), std::min(lower, upper), std::max(lower, upper));
            }
            return message == UDM_GETPOS ? MAKELONG(pos, 0) : pos;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

}  // namespace win
