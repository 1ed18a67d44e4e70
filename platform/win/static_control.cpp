// The static control: a label, an icon or a bitmap, notifying when asked.
#include "platform/win/controls.h"
#include "platform/win/control_support.h"

namespace win {
using namespace detail;

LRESULT Static::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case STM_SETICON:
        case STM_SETIMAGE: {
            HGDIOBJ old = image;
            image = reinterpret_cast<HGDIOBJ>(message == STM_SETICON ? wParam : lParam);
            // A bitmap static takes its bitmap's size.
            if ((style & SS_TYPEMASK) == SS_BITMAP && image)
                if (auto* g = gdiObject(image); g && g->size.cx > 0)
                    rect = {rect.left, rect.top, rect.left + g->size.cx, rect.top + g->size.cy};
            needsPaint = true;
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETICON:
        case STM_GETIMAGE: return reinterpret_cast<LRESULT>(image);
        case WM_LBUTTONUP:
            if (style & SS_NOTIFY) notifyParent(this, STN_CLICKED);
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Static::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    UINT type = style & SS_TYPEMASK;
    if (type == SS_ICON || type == SS_BITMAP) {
        drawImage(dc, r, type == SS_ICON ? "icon" : "bitmap");
        return;
    }
    if (type == SS_ETCHEDFRAME || type == SS_BLACKFRAME) {
        HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, ob);
        return;
    }
    if (type == SS_OWNERDRAW) return;
    UINT fmt = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    drawLabel(dc, text, r, fmt | DT_WORDBREAK | ((style & SS_CENTERIMAGE) ? DT_VCENTER | DT_SINGLELINE : 0),
              !(style & WS_DISABLED));
}

}  // namespace win
