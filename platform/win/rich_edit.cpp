// The rich edit box: an edit box with a character format, an event mask and a background.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/win/clipboard.h"
#include "platform/win/control_support.h"

namespace win {
using namespace detail;

// The modified flag and the repaint are set whatever the event mask says; only the notice to the
// parent depends on ENM_CHANGE.
void RichEdit::changed() {
    modified = true;
    needsPaint = true;
    if (eventMask & ENM_CHANGE) notifyParent(this, EN_CHANGE);
}

LRESULT RichEdit::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_EXGETSEL: {
            auto* cr = reinterpret_cast<CHARRANGE*>(lParam);
            // A selection may run backwards, so the ends are put in order: selStart 7 and selEnd 3
            // give {3, 7}.
            if (cr) *cr = {std::min(selStart, selEnd), std::max(selStart, selEnd)};
            return 0;
        }
        case EM_EXSETSEL: {
            auto* cr = reinterpret_cast<CHARRANGE*>(lParam);
            if (!cr) return 0;
            // Going through INT_PTR keeps the sign of a negative cpMin such as -1 when it is
            // widened to WPARAM.
            return Edit::defaultProc(EM_SETSEL, static_cast<WPARAM>(static_cast<INT_PTR>(cr->cpMin)), cr->cpMax);
        }
        case EM_GETSELTEXT: {
            int a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
            // The message carries no buffer size: the caller must have room for the b - a
            // characters and the terminator.
            return copyText(text.substr(a, b - a), lParam);
        }
        case EM_CANPASTE: return clipboardText().has_value() && !(style & ES_READONLY);
        case EM_SETCHARFORMAT:
            // The struct is taken whole, dwMask included, and that mask is what EM_GETCHARFORMAT
            // returns later.
            if (auto* cf = reinterpret_cast<CHARFORMAT*>(lParam)) defaultFormat = *cf;
            return TRUE;
        case EM_GETCHARFORMAT:
            if (auto* cf = reinterpret_cast<CHARFORMAT*>(lParam)) *cf = defaultFormat;
            return defaultFormat.dwMask;
        case EM_SETEVENTMASK: {
            // Read before it is overwritten, so that the caller gets the previous mask and can put
            // it back.
            DWORD old = eventMask;
            eventMask = static_cast<DWORD>(lParam);
            return old;
        }
        case EM_GETEVENTMASK: return eventMask;
        case EM_SETBKGNDCOLOR: {
            COLORREF old = background;
            background = static_cast<COLORREF>(lParam);
            return old;
        }
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            if (eventMask & ENM_MOUSEEVENTS) {
                MSGFILTER mf{};
                mf.nmhdr.code = EN_MSGFILTER;
                mf.msg = message;
                mf.wParam = wParam;
                mf.lParam = lParam;
                notifyParent(this, mf.nmhdr);
            }
            // Right clicks end here with or without the mask, so Edit::defaultProc does not see
            // them.
            return 0;
        default: return Edit::defaultProc(message, wParam, lParam);
    }
}

}  // namespace win
