// The dialog window itself: its default button and the keys a dialog takes.
#include "platform/win/controls.h"
#include "platform/win/system.h"

namespace win {

LRESULT DialogWindow::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case DM_GETDEFID: return MAKELONG(defId, DC_HASDEFID);
        case DM_SETDEFID: {
            // The default push button follows the default id, as the dialog manager keeps it.
            defId = static_cast<int>(wParam);
            for (HWND c : children)
                if (auto* b = dynamic_cast<Button*>(c); b && (b->kind() == BS_PUSHBUTTON || b->kind() == BS_DEFPUSHBUTTON))
                    b->style = (b->style & ~BS_TYPEMASK) | (c->id == defId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            return TRUE;
        }
        case WM_CLOSE:
            // The close box of a dialog is Cancel.
            SendMessage(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(this, IDCANCEL)));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(this, &ps);
            RECT r;
            GetClientRect(this, &r);
            HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            FillRect(dc, &r, b);
            DeleteObject(b);
            EndPaint(this, &ps);
            return 0;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

}  // namespace win
