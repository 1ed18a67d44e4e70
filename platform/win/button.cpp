// Buttons: push buttons, check boxes, radio buttons and group boxes.
#include "platform/win/controls.h"
#include "platform/win/control_support.h"
#include "platform/win/system.h"

namespace win {
using namespace detail;

// These four kinds, automatic or not, count as check boxes. BM_SETCHECK and paintSelf ask this
// together with isRadio, so a push button or group box ignores BM_SETCHECK and is drawn without a
// check mark.
bool Button::isCheckBox() const {
    UINT k = kind();
    return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
}

bool Button::isRadio() const { return kind() == BS_RADIOBUTTON || kind() == BS_AUTORADIOBUTTON; }

LRESULT Button::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK: return check;
        case BM_SETCHECK:
            if (isCheckBox() || isRadio()) {
                check = static_cast<UINT>(wParam);
                needsPaint = true;
            }
            return 0;
        // A check state of 0 to 2 fills the low two bits and the pushed flag adds 4: a checked
        // button held down gives 1 | 4 = 5.
        case BM_GETSTATE: return check | (pushed ? 4 : 0);
        case BM_SETSTATE: pushed = wParam != 0; return 0;
        case BM_SETSTYLE:
            // Only the low 16 bits, where the button's own styles lie, are replaced, so window
            // styles such as WS_DISABLED and WS_GROUP survive.
            style = (style & ~0xffffUL) | (wParam & 0xffff);
            needsPaint = true;
            return 0;
        case BM_SETIMAGE: {
            HGDIOBJ old = image;
            image = reinterpret_cast<HGDIOBJ>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case BM_GETIMAGE: return reinterpret_cast<LRESULT>(image);
        case BM_CLICK: {
            if (style & WS_DISABLED) return 0;
            HWND self = this;
            // The state changes before the parent is told, so a BN_CLICKED handler that reads the
            // check gets the new one. Kinds that are not automatic keep their check and leave it
            // to the parent.
            if (kind() == BS_AUTOCHECKBOX) check = check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            else if (kind() == BS_AUTO3STATE) check = (check + 1) % 3;
            else if (kind() == BS_AUTORADIOBUTTON) {
                for (HWND r : radioGroup(this))
                    if (auto* b = dynamic_cast<Button*>(r); b && b->kind() == BS_AUTORADIOBUTTON) b->check = r == self ? BST_CHECKED : BST_UNCHECKED;
            }
            needsPaint = true;
            notifyParent(self, BN_CLICKED);
            return 0;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Button::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    bool enabled = !(style & WS_DISABLED);
    if (isCheckBox() || isRadio()) {
        // A 12-pixel square centred vertically: in a client area 20 high it runs from 4 to 16.
        RECT box{0, (r.bottom - 12) / 2, 12, (r.bottom - 12) / 2 + 12};
        if (isRadio()) {
            HBRUSH b = CreateSolidBrush(RGB(255, 255, 255));
            HGDIOBJ ob = SelectObject(dc, b);
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
            // The old brush goes back first, as GDI must not delete an object still selected into
            // a DC.
            SelectObject(dc, ob);
            DeleteObject(b);
            if (check == BST_CHECKED) {
                HBRUSH d = CreateSolidBrush(RGB(0, 0, 0));
                HGDIOBJ od = SelectObject(dc, d);
                Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
                SelectObject(dc, od);
                DeleteObject(d);
            }
        } else {
            drawBox(dc, box, RGB(255, 255, 255), RGB(0, 0, 0));
            // The indeterminate state gets the same tick as the checked one.
            if (check != BST_UNCHECKED) {
                MoveToEx(dc, box.left + 2, box.top + 6, nullptr);
                LineTo(dc, box.left + 5, box.top + 9);
                LineTo(dc, box.left + 10, box.top + 2);
            }
        }
        drawLabel(dc, text, RECT{16, r.top, r.right, r.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
    } else if (kind() == BS_GROUPBOX) {
        HBRUSH nb = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        HGDIOBJ ob = SelectObject(dc, nb);
        // The frame starts 6 pixels down so that the caption, drawn at the top with an opaque
        // background, covers part of its upper line. The hollow brush leaves the inside of the
        // group untouched.
        Rectangle(dc, r.left, r.top + 6, r.right, r.bottom);
        SelectObject(dc, ob);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        TextOut(dc, 8, 0, text.c_str(), static_cast<int>(text.size()));
    } else {
        drawBox(dc, r, GetSysColor(COLOR_BTNFACE), kind() == BS_DEFPUSHBUTTON ? RGB(0, 0, 0) : RGB(128, 128, 128));
        if (image) drawImage(dc, RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, "button image");
        else drawLabel(dc, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    }
}

}  // namespace win
