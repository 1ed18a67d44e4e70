// The control kinds and a person's actions on them.
#include "platform/win/controls.h"
#include <algorithm>
#include <cstring>
#include "platform/text/encoding.h"
#include "platform/win/clipboard.h"
#include "platform/win/image_list.h"
#include "platform/win/system.h"

namespace win {
namespace {

// Callers must give room for the text and its terminating zero, though the length returned leaves
// the zero out. With a null buffer nothing is written, so a caller can ask for the length first.
LRESULT copyText(const std::string& s, LPARAM out) {
    if (out) std::memcpy(reinterpret_cast<char*>(out), s.c_str(), s.size() + 1);
    return static_cast<LRESULT>(s.size());
}

std::string textOf(LPARAM p) { return p ? std::string(reinterpret_cast<LPCTSTR>(p)) : std::string(); }

unsigned char fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

// Prefix test without regard to ASCII case, whole characters only.
bool beginsNoCase(std::string_view s, std::string_view prefix) {
    // A shorter text can't match, and this test also keeps s[i] and s[i + 1] inside the text in
    // the loop. An empty prefix falls through to true.
    if (prefix.size() > s.size()) return false;
    size_t i = 0;
    while (i < prefix.size()) {
        unsigned char a = s[i], b = prefix[i];
        // Folding bytes one at a time would be wrong here, since the second byte of a two-byte
        // character can have the value of an ASCII letter. Both bytes are therefore compared as
        // they are and stepped over together.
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

// Equal lengths turn the prefix test into a test of the whole text, so the rule for two-byte
// characters holds here too.
bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && beginsNoCase(a, b); }

// Rectangle fills with the selected brush and outlines with the selected pen. Both are made for
// this one call, and the DC gets its old ones back before they are deleted, as GDI requires.
void drawBox(HDC dc, const RECT& r, COLORREF fill, COLORREF line) {
    HBRUSH b = CreateSolidBrush(fill);
    HPEN p = CreatePen(PS_SOLID, 1, line);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(p);
}

void drawLabel(HDC dc, const std::string& s, RECT r, UINT format, bool enabled = true) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled ? RGB(0, 0, 0) : RGB(128, 128, 128));
    DrawText(dc, s.c_str(), static_cast<int>(s.size()), &r, format);
}

RECT clientOf(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return r;
}

}  // namespace

// Orders two texts for sorted lists: negative, zero or positive, with ASCII case ignored and
// two-byte characters compared by their byte values. "abc" and "ABC" give 0; "ab" comes before
// "abc" because the shared part is equal and the shorter goes first.
int collate(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        if (text::isLeadByte(x) || text::isLeadByte(y)) {
            // The bytes are unsigned, so a lead byte, which is above the ASCII range, sorts after
            // every ASCII character. If the first bytes are equal the second ones decide, and the
            // extra step keeps the second byte from being read as a character of its own.
            if (x != y) return x < y ? -1 : 1;
            if (i + 1 < n && a[i + 1] != b[i + 1])
                return static_cast<unsigned char>(a[i + 1]) < static_cast<unsigned char>(b[i + 1]) ? -1 : 1;
            ++i;
            continue;
        }
        if (fold(x) != fold(y)) return fold(x) < fold(y) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

// ---- list model ----

int ListModel::add(std::string t) {
    // An unsorted list appends. A sorted one walks past each item that is less than or equal to
    // the new text, so an equal text lands after those already there. Adding "b" to "a", "B", "c"
    // gives index 2.
    int at = static_cast<int>(items.size());
    if (sorted) {
        at = 0;
        while (at < static_cast<int>(items.size()) && collate(items[at].text, t) <= 0) ++at;
    }
    return insert(at, std::move(t));
}

// Does not look at sorted, so a caller can place an item anywhere. An index out of range appends.
// The current index moves up when the new item lands at or before it, so it still names the same
// item: with current 2, an insert at 1 makes it 3.
int ListModel::insert(int index, std::string t) {
    if (index < 0 || index > static_cast<int>(items.size())) index = static_cast<int>(items.size());
    items.insert(items.begin() + index, Item{std::move(t), 0, false});
    if (current >= index) ++current;
    return index;
}

// Returns how many items are left, or -1 for a bad index. Removing the current item leaves no
// selection; removing one before it moves current down so that it stays on its item.
int ListModel::remove(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return -1;
    items.erase(items.begin() + index);
    if (current == index) current = -1;
    else if (current > index) --current;
    return static_cast<int>(items.size());
}

// Looks at every item once, starting after the given one and wrapping round, with the starting
// item last. With 5 items and after = 2 the order is 3, 4, 0, 1, 2; with after = -1 it is 0 to 4.
// An empty list skips the loop, so the division by n is never reached with zero.
int ListModel::findPrefix(int after, std::string_view t) const {
    int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        int i = (after + k + n) % n;
        // Below -1 the remainder could turn negative, so such a start is treated like -1 and the
        // items are taken from 0 upward.
        if (after < -1) i = k - 1;
        if (beginsNoCase(items[i].text, t)) return i;
    }
    return -1;
}

// Walks the items in the same order as findPrefix, but the whole text must match. With duplicates
// the first one after the start is returned, so passing the last result back in goes on to the
// next.
int ListModel::findExact(int after, std::string_view t) const {
    int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        int i = (after + k + n) % n;
        if (after < -1) i = k - 1;
        if (equalsNoCase(items[i].text, t)) return i;
    }
    return -1;
}

// ---- button ----

bool Button::isCheckBox() const {
    // The kinds are listed in full because the automatic ones differ only in who changes the
    // check: BM_CLICK steps those itself and leaves the other two to the parent.
    UINT k = kind();
    return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
}

bool Button::isRadio() const { return kind() == BS_RADIOBUTTON || kind() == BS_AUTORADIOBUTTON; }

LRESULT Button::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK: return check;
        case BM_SETCHECK:
            // A push button or group box takes the message without effect, so its check stays as
            // it was and BM_GETSTATE shows no stray bits.
            if (isCheckBox() || isRadio()) {
                check = static_cast<UINT>(wParam);
                needsPaint = true;
            }
            return 0;
        case BM_GETSTATE: return check | (pushed ? 4 : 0);
        case BM_SETSTATE: pushed = wParam != 0; return 0;
        case BM_SETSTYLE:
            // The button kind sits in the low word. Replacing just that word lets a button turn
            // into a default push button without losing its visible, disabled or group bits.
            style = (style & ~0xffffUL) | (wParam & 0xffff);
            needsPaint = true;
            return 0;
        case BM_SETIMAGE: {
            // The earlier image is handed back rather than deleted, which leaves its release to
            // the caller.
            HGDIOBJ old = image;
            image = reinterpret_cast<HGDIOBJ>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case BM_GETIMAGE: return reinterpret_cast<LRESULT>(image);
        case BM_CLICK: {
            // A disabled button neither changes its check nor tells its parent, even when the
            // message is sent by code.
            if (style & WS_DISABLED) return 0;
            HWND self = this;
            // All the check changes below come before notifyParent, so the click handler sees the
            // final state. An automatic check box in any state other than checked becomes checked;
            // BS_AUTO3STATE steps 0, 1, 2 and back to 0.
            if (kind() == BS_AUTOCHECKBOX) check = check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            else if (kind() == BS_AUTO3STATE) check = (check + 1) % 3;
            else if (kind() == BS_AUTORADIOBUTTON) {
                // The whole group is rewritten in one pass: the clicked button becomes checked and
                // the other automatic radio buttons unchecked. Plain radio buttons in the group
                // are skipped, as their owner sets them.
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
        // The mark is 12 pixels square and centred in the height. With a client height of 24, (24
        // - 12) / 2 puts it at 6 to 18.
        RECT box{0, (r.bottom - 12) / 2, 12, (r.bottom - 12) / 2 + 12};
        if (isRadio()) {
            HBRUSH b = CreateSolidBrush(RGB(255, 255, 255));
            HGDIOBJ ob = SelectObject(dc, b);
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
            SelectObject(dc, ob);
            DeleteObject(b);
            if (check == BST_CHECKED) {
                HBRUSH d = CreateSolidBrush(RGB(0, 0, 0));
                HGDIOBJ od = SelectObject(dc, d);
                // Inset by 4 on each side, the dot is 4 pixels across inside the 12-pixel circle.
                Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
                SelectObject(dc, od);
                DeleteObject(d);
            }
        } else {
            drawBox(dc, box, RGB(255, 255, 255), RGB(0, 0, 0));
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
        // The caption is written over the frame's top line, which is why the frame begins at 6 and
        // the text background is opaque. With the hollow brush the area of the grouped controls is
        // not filled.
        Rectangle(dc, r.left, r.top + 6, r.right, r.bottom);
        SelectObject(dc, ob);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        TextOut(dc, 8, 0, text.c_str(), static_cast<int>(text.size()));
    } else {
        drawBox(dc, r, GetSysColor(COLOR_BTNFACE), kind() == BS_DEFPUSHBUTTON ? RGB(0, 0, 0) : RGB(128, 128, 128));
        // An image takes the place of the label; the button's text is then kept but not drawn.
        if (image) drawImage(dc, RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, "button image");
        else drawLabel(dc, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    }
}

// ---- edit ----

void Edit::changed() {
    // Called after the text has changed, so both handlers read the new text. EN_UPDATE comes
    // before EN_CHANGE, the order in which Windows sends them.
    modified = true;
    needsPaint = true;
    notifyParent(this, EN_UPDATE);
    notifyParent(this, EN_CHANGE);
}

// The one path for typing, pasting, cutting and clearing. The selection may run backwards, so its
// ends are ordered and clamped first. With "abcdef" and a selection from 4 to 1, putting in "XY"
// gives "aXYef" and leaves the caret at 1 + 2 = 3.
void Edit::replaceSelection(std::string_view with, bool canUndo) {
    int n = static_cast<int>(text.size());
    int a = std::clamp(std::min(selStart, selEnd), 0, n), b = std::clamp(std::max(selStart, selEnd), 0, n);
    // Saved before the text changes. Only one step is kept, and without canUndo an older saved
    // text stays in place.
    if (canUndo) undoText = text;
    text = text.substr(0, a) + std::string(with) + text.substr(b);
    // A limit of 0 means none. The cut is made at the end of the whole text, not of the inserted
    // part, so the caret is then held inside what is left.
    if (limit > 0 && static_cast<int>(text.size()) > limit) text.resize(limit);
    selStart = selEnd = std::min<int>(a + static_cast<int>(with.size()), static_cast<int>(text.size()));
    changed();
}

LRESULT Edit::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            text = textOf(lParam);
            selStart = selEnd = 0;
            undoText.reset();
            changed();
            // changed() has just set the flag. Text set by the program is not a person's edit, so
            // the flag is cleared after the call; clearing it before would have no effect.
            modified = false;
            return TRUE;
        case EM_GETSEL:
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(selStart);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(selEnd);
            return MAKELONG(selStart, selEnd);
        case EM_SETSEL: {
            int n = static_cast<int>(text.size());
            int a = static_cast<int>(static_cast<INT_PTR>(wParam)), b = static_cast<int>(lParam);
            // A start of -1 drops the selection and puts the caret at the end of the text.
            // Otherwise an end of -1 means the end of the text, so (0, -1) selects everything.
            // With 5 bytes of text, (3, 1) is kept as a backward selection, which is why other
            // code takes the smaller end first.
            if (a == -1) {
                selStart = selEnd = n;
            } else {
                if (b == -1 || b > n) b = n;
                selStart = std::clamp(a, 0, n);
                selEnd = std::clamp(b, 0, n);
            }
            return 0;
        }
        case EM_REPLACESEL:
            replaceSelection(textOf(lParam), wParam != 0);
            return 0;
        case EM_SETREADONLY:
            if (wParam) style |= ES_READONLY;
            else style &= ~ES_READONLY;
            needsPaint = true;
            return TRUE;
        // The limit applies from the next replacement on. The present text is not cut, and
        // WM_SETTEXT does not look at the limit.
        case EM_LIMITTEXT: limit = static_cast<int>(wParam); return 0;
        case EM_GETLIMITTEXT: return limit ? limit : 30000;
        case EM_GETMODIFY: return modified;
        case EM_SETMODIFY: modified = wParam != 0; return 0;
        // Lines are counted by '\n', so an empty text has one line and "a\r\nb" has two.
        case EM_GETLINECOUNT: return 1 + std::count(text.begin(), text.end(), '\n');
        case EM_CANUNDO: return undoText.has_value();
        case WM_UNDO:
        case EM_UNDO:
            if (!undoText) return FALSE;
            {
                // The present text and the saved one change places, so a second undo brings back
                // what the first one took away. The old selection may not fit the restored text,
                // so the caret goes to the start.
                std::string back = *undoText;
                undoText = text;
                text = back;
                selStart = selEnd = 0;
                changed();
            }
            return TRUE;
        case WM_COPY:
        case WM_CUT: {
            int a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
            // With nothing selected the clipboard keeps its earlier text instead of being emptied.
            if (a == b) return 0;
            setClipboardText(text.substr(a, b - a));
            // The text has been copied by now, so cutting from a read-only box still copies but
            // removes nothing.
            if (message == WM_CUT && !(style & ES_READONLY)) replaceSelection("", true);
            return 0;
        }
        case WM_PASTE:
            if (!(style & ES_READONLY)) {
                // No text on the clipboard leaves the selection alone; an empty text that was put
                // there would replace it.
                if (auto t = clipboardText()) replaceSelection(*t, true);
            }
            return 0;
        case WM_CLEAR:
            if (!(style & ES_READONLY)) replaceSelection("", true);
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Edit::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    // A read-only or a disabled box gets the grey background, but only a disabled one also gets
    // grey text.
    bool editable = !(style & (ES_READONLY | WS_DISABLED));
    drawBox(dc, r, editable ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    // Asterisks take the place of the characters in the picture only; the stored text is
    // unchanged.
    std::string shown = (style & ES_PASSWORD) ? std::string(text.size(), '*') : text;
    drawLabel(dc, shown, RECT{r.left + 3, r.top + 1, r.right - 2, r.bottom - 1},
              (style & ES_MULTILINE) ? DT_LEFT | DT_WORDBREAK : DT_LEFT | DT_VCENTER | DT_SINGLELINE,
              !(style & WS_DISABLED));
}

// ---- rich edit ----

void RichEdit::changed() {
    // Unlike a plain edit box, a rich edit tells its parent only when the event mask asks for
    // ENM_CHANGE, and it sends no EN_UPDATE. The modified flag is set in either case.
    modified = true;
    needsPaint = true;
    if (eventMask & ENM_CHANGE) notifyParent(this, EN_CHANGE);
}

LRESULT RichEdit::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_EXGETSEL: {
            auto* cr = reinterpret_cast<CHARRANGE*>(lParam);
            // The range is given with the smaller end first even when the selection was made
            // backwards.
            if (cr) *cr = {std::min(selStart, selEnd), std::max(selStart, selEnd)};
            return 0;
        }
        case EM_EXSETSEL: {
            auto* cr = reinterpret_cast<CHARRANGE*>(lParam);
            if (!cr) return 0;
            // Handed to EM_SETSEL, so -1 and the clamping to the text mean the same in both
            // messages. The cast through INT_PTR keeps a negative start negative.
            return Edit::defaultProc(EM_SETSEL, static_cast<WPARAM>(static_cast<INT_PTR>(cr->cpMin)), cr->cpMax);
        }
        case EM_GETSELTEXT: {
            int a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
            // The caller's buffer needs one byte more than the selected length for the terminating
            // zero. An empty selection writes just that zero and returns 0.
            return copyText(text.substr(a, b - a), lParam);
        }
        case EM_CANPASTE: return clipboardText().has_value() && !(style & ES_READONLY);
        case EM_SETCHARFORMAT:
            // One format is kept for the whole control: wParam, which says what the format should
            // apply to, is not looked at.
            if (auto* cf = reinterpret_cast<CHARFORMAT*>(lParam)) defaultFormat = *cf;
            return TRUE;
        case EM_GETCHARFORMAT:
            if (auto* cf = reinterpret_cast<CHARFORMAT*>(lParam)) *cf = defaultFormat;
            return defaultFormat.dwMask;
        case EM_SETEVENTMASK: {
            // The earlier mask is returned so that a caller can switch notifications off for a
            // while and then restore it.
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
                // The parent is passed the header, but that is the first member of MSGFILTER, so
                // its handler can cast back and read the message and its parameters. The structure
                // lives on the stack and is valid only during the call.
                MSGFILTER mf{};
                mf.nmhdr.code = EN_MSGFILTER;
                mf.msg = message;
                mf.wParam = wParam;
                mf.lParam = lParam;
                notifyParent(this, mf.nmhdr);
            }
            return 0;
        default: return Edit::defaultProc(message, wParam, lParam);
    }
}

// ---- static ----

LRESULT Static::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case STM_SETICON:
        case STM_SETIMAGE: {
            HGDIOBJ old = image;
            // The two messages carry the handle in different parameters: STM_SETICON in wParam,
            // STM_SETIMAGE in lParam.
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
            // Without SS_NOTIFY the click is taken silently, so a label that should react to
            // clicks must have this style.
            if (style & SS_NOTIFY) notifyParent(this, STN_CLICKED);
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Static::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    UINT type = style & SS_TYPEMASK;
    // The type decides the whole picture. Icons, bitmaps and frames return early and never show
    // the text, and an owner-drawn static paints nothing here.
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
    // Text wraps to the width by default. SS_CENTERIMAGE adds the single-line flag, since
    // DT_VCENTER works only together with it.
    drawLabel(dc, text, r, fmt | DT_WORDBREAK | ((style & SS_CENTERIMAGE) ? DT_VCENTER | DT_SINGLELINE : 0),
              !(style & WS_DISABLED));
}

// ---- list box ----

LRESULT ListBox::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The list model does the storing and searching; this turns messages into calls on it. n is
    // the count before the message, so valid() must not be relied on after a case has added or
    // removed items.
    int n = static_cast<int>(list.items.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    // Set for every message that gets here, so the cases below need no repaint line of their own.
    needsPaint = true;
    switch (message) {
        case LB_ADDSTRING: return list.add(textOf(lParam));
        case LB_INSERTSTRING: return list.insert(index, textOf(lParam));
        case LB_DELETESTRING: return valid(index) ? list.remove(index) : LB_ERR;
        case LB_RESETCONTENT: list.items.clear(); list.current = -1; return 0;
        case LB_GETCOUNT: return n;
        case LB_GETCURSEL: return multiple() ? list.current : list.current;
        case LB_SETCURSEL:
            // In a multiple-selection list current is just the last item touched and the selected
            // flags hold the choice, so this message is refused there.
            if (multiple()) return LB_ERR;
            list.current = valid(index) ? index : -1;
            // paintSelf draws from the selected flags, not from current, so both are kept in step.
            // An index of -1 clears the selection, and the return value is then LB_ERR although
            // the clearing worked.
            for (int i = 0; i < n; ++i) list.items[i].selected = i == list.current;
            return valid(index) ? index : LB_ERR;
        case LB_GETTEXT: return valid(index) ? copyText(list.items[index].text, lParam) : LB_ERR;
        case LB_GETTEXTLEN: return valid(index) ? static_cast<LRESULT>(list.items[index].text.size()) : LB_ERR;
        case LB_FINDSTRING: return list.findPrefix(index, textOf(lParam));
        case LB_FINDSTRINGEXACT: return list.findExact(index, textOf(lParam));
        case LB_SELECTSTRING: {
            int i = list.findPrefix(index, textOf(lParam));
            // Goes through LB_SETCURSEL so that the flags follow. A multiple-selection list only
            // reports the match and selects nothing.
            if (i >= 0 && !multiple()) defaultProc(LB_SETCURSEL, i, 0);
            return i;
        }
        case LB_GETSEL: return valid(static_cast<int>(lParam)) ? list.items[lParam].selected : (valid(index) ? list.items[index].selected : LB_ERR);
        case LB_SETSEL: {
            // Here the item is in lParam and the on or off in wParam, the other way round from
            // most list messages. An item of -1 means all of them and leaves current as it was.
            int i = static_cast<int>(lParam);
            if (!multiple()) return LB_ERR;
            if (i == -1) {
                for (auto& it : list.items) it.selected = wParam != 0;
            } else if (valid(i)) {
                list.items[i].selected = wParam != 0;
                list.current = i;
            } else {
                return LB_ERR;
            }
            return 0;
        }
        case LB_GETSELCOUNT: {
            if (!multiple()) return LB_ERR;
            return std::count_if(list.items.begin(), list.items.end(), [](auto& it) { return it.selected; });
        }
        case LB_GETSELITEMS: {
            if (!multiple()) return LB_ERR;
            int k = 0;
            auto* out = reinterpret_cast<int*>(lParam);
            // For this message index holds the room in the caller's array, counted in entries.
            // With items 1, 3 and 4 selected and room for 2, it writes 1 and 3 and returns 2.
            for (int i = 0; i < n && k < index; ++i)
                if (list.items[i].selected) out[k++] = i;
            return k;
        }
        // LB_ERR is -1, so an item whose stored data is -1 can't be told from a bad index by the
        // result alone.
        case LB_GETITEMDATA: return valid(index) ? list.items[index].data : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(index)) return LB_ERR;
            list.items[index].data = lParam;
            return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ListBox::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, RGB(255, 255, 255), RGB(128, 128, 128));
    int y = 1;
    for (const auto& it : list.items) {
        // Rows are 13 pixels high, start at 1 and are drawn only if they fit whole: a client
        // height of 40 shows three rows (1, 14, 27) and 39 shows two. Drawing begins with the
        // first item each time.
        if (y + 13 > r.bottom) break;
        RECT row{1, y, r.right - 1, y + 13};
        if (it.selected) drawBox(dc, row, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, it.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
        RECT t{row.left + 2, row.top, row.right, row.bottom};
        DrawText(dc, it.text.c_str(), static_cast<int>(it.text.size()), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        y += 13;
    }
}

// ---- combo box ----

void ComboBox::setCurrent(int index) {
    // Any bad index becomes -1, so the rest of the class can use current as an index after testing
    // only for a negative value. The text follows the item, or becomes empty when there is none.
    list.current = (index >= 0 && index < static_cast<int>(list.items.size())) ? index : -1;
    text = list.current >= 0 ? list.items[list.current].text : std::string();
    needsPaint = true;
}

LRESULT ComboBox::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(list.items.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
        case CB_ADDSTRING: needsPaint = true; return list.add(textOf(lParam));
        // The position is the caller's choice even when the list is sorted. Adding by CB_ADDSTRING
        // is what keeps the order.
        case CB_INSERTSTRING: needsPaint = true; return list.insert(index, textOf(lParam));
        case CB_DELETESTRING: {
            if (!valid(index)) return CB_ERR;
            bool wasCurrent = index == list.current;
            int left = list.remove(index);
            // A drop-down list shows its current item, so its text must go with that item. A box
            // with an edit part keeps what is written there.
            if (wasCurrent && !hasEdit()) text.clear();
            return left;
        }
        case CB_RESETCONTENT:
            list.items.clear();
            list.current = -1;
            text.clear();
            return CB_OKAY;
        case CB_GETCOUNT: return n;
        case CB_GETCURSEL: return list.current;
        // Choosing -1 is the way to clear the box: it empties item and text, yet returns CB_ERR,
        // as the index names no item.
        case CB_SETCURSEL: setCurrent(index); return valid(index) ? index : CB_ERR;
        case CB_GETLBTEXT: return valid(index) ? copyText(list.items[index].text, lParam) : CB_ERR;
        case CB_GETLBTEXTLEN: return valid(index) ? static_cast<LRESULT>(list.items[index].text.size()) : CB_ERR;
        case CB_FINDSTRING: return list.findPrefix(index, textOf(lParam));
        case CB_FINDSTRINGEXACT: return list.findExact(index, textOf(lParam));
        case CB_SELECTSTRING: {
            int i = list.findPrefix(index, textOf(lParam));
            // A search that finds nothing leaves the earlier selection and text in place.
            if (i >= 0) setCurrent(i);
            return i;
        }
        case CB_GETITEMDATA: return valid(index) ? list.items[index].data : CB_ERR;
        case CB_SETITEMDATA:
            if (!valid(index)) return CB_ERR;
            list.items[index].data = lParam;
            return CB_OKAY;
        case CB_SHOWDROPDOWN:
            // Comparing with the present state keeps CBN_DROPDOWN and CBN_CLOSEUP in pairs when a
            // caller repeats the message. The flag changes before the parent is told, so its
            // handler sees the new state.
            if (wParam && !dropped) {
                dropped = true;
                notifyParent(this, CBN_DROPDOWN);
            } else if (!wParam && dropped) {
                dropped = false;
                notifyParent(this, CBN_CLOSEUP);
            }
            return TRUE;
        case CB_GETDROPPEDSTATE: return dropped;
        case CB_LIMITTEXT: limit = static_cast<int>(wParam); return TRUE;
        case CB_GETEDITSEL: return MAKELONG(0, text.size());
        case CB_SETEDITSEL: return TRUE;
        case WM_SETTEXT: {
            // A drop-down list shows only its items: the text selects the item that holds it.
            std::string t = textOf(lParam);
            if (!hasEdit()) {
                int i = list.findExact(-1, t);
                if (i < 0) return CB_ERR;
                setCurrent(i);
                return TRUE;
            }
            // With an edit part any text is taken, and the current item stays as it was. Typing
            // through userType looks up a matching item instead.
            text = t;
            needsPaint = true;
            return TRUE;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ComboBox::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    // Only the closed box is drawn, 21 pixels high at most, even if the window was made taller to
    // give the list room.
    RECT box{r.left, r.top, r.right, std::min<LONG>(r.bottom, 21)};
    bool enabled = !(style & WS_DISABLED);
    drawBox(dc, box, enabled ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    drawBox(dc, RECT{box.right - 16, box.top + 1, box.right - 1, box.bottom - 1}, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
    POINT arrow[3] = {{box.right - 12, box.top + 8}, {box.right - 5, box.top + 8}, {box.right - 9, box.top + 12}};
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ ob = SelectObject(dc, b);
    Polygon(dc, arrow, 3);
    SelectObject(dc, ob);
    DeleteObject(b);
    // The label stops 18 pixels short of the right edge, leaving the 16 pixels of the arrow button
    // and a small gap.
    drawLabel(dc, text, RECT{box.left + 3, box.top, box.right - 18, box.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
}

// ---- list view ----

ListView::ListView() : textBk(GetSysColor(COLOR_WINDOW)), bk(GetSysColor(COLOR_WINDOW)) {}

// Every later change of an item's state goes through here. Only the bits in mask change: state 3
// with newState 0 and mask 2 leaves 1. The parent gets LVN_ITEMCHANGED only if the state really
// differs, so setting a state twice is silent the second time. Returns false for a bad index.
bool ListView::setState(int index, UINT newState, UINT mask) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    Item& it = items[index];
    UINT old = it.state;
    it.state = (it.state & ~mask) | (newState & mask);
    if ((style & LVS_SINGLESEL) && (mask & LVIS_SELECTED) && (newState & LVIS_SELECTED)) {
        // Selecting one row of a single-selection list clears the others by calling this method
        // again. Those calls pass no selected bit, so they go no deeper, and their notifications
        // reach the parent before the one for the newly selected row.
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (i != index && (items[i].state & LVIS_SELECTED)) setState(i, 0, LVIS_SELECTED);
    }
    if (old != it.state) {
        needsPaint = true;
        NMLISTVIEW nm{};
        nm.hdr.code = LVN_ITEMCHANGED;
        nm.iItem = index;
        nm.uNewState = it.state;
        nm.uOldState = old;
        nm.uChanged = LVIF_STATE;
        nm.lParam = it.data;
        notifyParent(this, nm.hdr);
    }
    return true;
}

LRESULT ListView::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(items.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
        case LVM_INSERTCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lParam);
            if (!c) return -1;
            Column col;
            if (c->mask & LVCF_TEXT) col.text = c->pszText ? c->pszText : "";
            if (c->mask & LVCF_WIDTH) col.width = c->cx;
            if (c->mask & LVCF_FMT) col.fmt = c->fmt;
            // A column names the item text it shows. Without LVCF_SUBITEM it takes the number it
            // was inserted at, so columns added in order show texts 0, 1, 2.
            col.subItem = (c->mask & LVCF_SUBITEM) ? c->iSubItem : index;
            int at = std::clamp(index, 0, static_cast<int>(columns.size()));
            columns.insert(columns.begin() + at, col);
            needsPaint = true;
            return at;
        }
        case LVM_DELETECOLUMN:
            if (index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            // The items keep all their texts. The other columns still find theirs because each
            // holds its own sub-item number rather than relying on its place.
            columns.erase(columns.begin() + index);
            return TRUE;
        case LVM_GETCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lParam);
            if (!c || index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            const Column& col = columns[index];
            if (c->mask & LVCF_WIDTH) c->cx = col.width;
            if (c->mask & LVCF_FMT) c->fmt = col.fmt;
            if (c->mask & LVCF_SUBITEM) c->iSubItem = col.subItem;
            if ((c->mask & LVCF_TEXT) && c->pszText && c->cchTextMax > 0) {
                // One byte is kept back for the terminating zero: with room for 4, "Layer" is
                // returned as "Lay".
                std::string t = col.text.substr(0, c->cchTextMax - 1);
                std::memcpy(c->pszText, t.c_str(), t.size() + 1);
            }
            return TRUE;
        }
        case LVM_GETCOLUMNWIDTH: return (index >= 0 && index < static_cast<int>(columns.size())) ? columns[index].width : 0;
        case LVM_SETCOLUMNWIDTH:
            if (index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
            columns[index].width = static_cast<int>(LOWORD(lParam));
            return TRUE;
        case LVM_GETSTRINGWIDTH: return textExtent(textOf(lParam)).cx;
        case LVM_INSERTITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            // This message makes whole rows, so a sub-item is refused; texts for further columns
            // come later by LVM_SETITEM or LVM_SETITEMTEXT.
            if (!it || it->iSubItem != 0) return -1;
            Item item;
            // The first text is stored even when none is given, so every row has texts[0], which
            // the sorting below reads without a check.
            item.texts.push_back((it->mask & LVIF_TEXT) && it->pszText ? it->pszText : "");
            if (it->mask & LVIF_IMAGE) item.image = it->iImage;
            if (it->mask & LVIF_PARAM) item.data = it->lParam;
            // The starting state is written directly, so inserting a selected row sends no
            // LVN_ITEMCHANGED.
            if (it->mask & LVIF_STATE) item.state = it->state & it->stateMask;
            int at = std::clamp(it->iItem, 0, n);
            // A sorted list ignores the position asked for. The new row goes after all rows whose
            // first text is less than or equal to its own, so equal texts stay in the order they
            // were added.
            if (style & LVS_SORTASCENDING) {
                at = 0;
                while (at < n && collate(items[at].texts[0], item.texts[0]) <= 0) ++at;
            }
            items.insert(items.begin() + at, item);
            needsPaint = true;
            return at;
        }
        case LVM_SETITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(it->iItem) || it->iSubItem < 0) return FALSE;
            Item& item = items[it->iItem];
            if (it->mask & LVIF_TEXT) {
                // Rows hold only as many texts as were set. Writing sub-item 3 of a row with one
                // text grows it to four, with empty ones between.
                if (static_cast<int>(item.texts.size()) <= it->iSubItem) item.texts.resize(it->iSubItem + 1);
                item.texts[it->iSubItem] = it->pszText ? it->pszText : "";
            }
            if (it->mask & LVIF_IMAGE) item.image = it->iImage;
            if (it->mask & LVIF_PARAM) item.data = it->lParam;
            // The state comes last because setState calls the parent: its handler then finds the
            // new text, image and data in place, and the notification carries the new data.
            if (it->mask & LVIF_STATE) setState(it->iItem, it->state, it->stateMask);
            needsPaint = true;
            return TRUE;
        }
        case LVM_GETITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(it->iItem)) return FALSE;
            const Item& item = items[it->iItem];
            if ((it->mask & LVIF_TEXT) && it->pszText && it->cchTextMax > 0) {
                // A sub-item the row has no text for reads as empty, not as an error.
                std::string t = it->iSubItem < static_cast<int>(item.texts.size()) ? item.texts[it->iSubItem] : "";
                t = t.substr(0, it->cchTextMax - 1);
                std::memcpy(it->pszText, t.c_str(), t.size() + 1);
            }
            if (it->mask & LVIF_IMAGE) it->iImage = item.image;
            if (it->mask & LVIF_PARAM) it->lParam = item.data;
            if (it->mask & LVIF_STATE) it->state = item.state & it->stateMask;
            return TRUE;
        }
        case LVM_SETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(index)) return FALSE;
            Item& item = items[index];
            if (static_cast<int>(item.texts.size()) <= it->iSubItem) item.texts.resize(it->iSubItem + 1);
            item.texts[it->iSubItem] = it->pszText ? it->pszText : "";
            needsPaint = true;
            return TRUE;
        }
        case LVM_GETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(index)) return 0;
            std::string t = it->iSubItem < static_cast<int>(items[index].texts.size()) ? items[index].texts[it->iSubItem] : "";
            if (it->pszText && it->cchTextMax > 0) {
                // The cut is made before the length is returned, so with room for 4 "Layer" gives
                // "Lay" and 3. Without a buffer the full length, 5, comes back.
                t = t.substr(0, it->cchTextMax - 1);
                std::memcpy(it->pszText, t.c_str(), t.size() + 1);
            }
            return static_cast<LRESULT>(t.size());
        }
        case LVM_SETITEMSTATE: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it) return FALSE;
            // An index of -1 stands for all rows, and each row that changes sends its own
            // notification.
            if (index == -1) {
                for (int i = 0; i < n; ++i) setState(i, it->state, it->stateMask);
                return TRUE;
            }
            return setState(index, it->state, it->stateMask);
        }
        case LVM_GETITEMSTATE: return valid(index) ? items[index].state & static_cast<UINT>(lParam) : 0;
        case LVM_DELETEITEM:
            if (!valid(index)) return FALSE;
            items.erase(items.begin() + index);
            needsPaint = true;
            return TRUE;
        case LVM_DELETEALLITEMS:
            items.clear();
            needsPaint = true;
            return TRUE;
        case LVM_GETITEMCOUNT: return n;
        case LVM_GETNEXTITEM: {
            UINT flags = LOWORD(lParam);
            // The search starts after the given row, so -1 begins at the first one and passing
            // each result back in visits all matches. A row must meet every flag asked for; with
            // no flags the next row is returned.
            for (int i = index + 1; i < n; ++i) {
                if ((flags & LVNI_SELECTED) && !(items[i].state & LVIS_SELECTED)) continue;
                if ((flags & LVNI_FOCUSED) && !(items[i].state & LVIS_FOCUSED)) continue;
                return i;
            }
            return -1;
        }
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(items.begin(), items.end(), [](auto& it) { return it.state & LVIS_SELECTED; });
        case LVM_SETTEXTBKCOLOR: textBk = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETTEXTBKCOLOR: return textBk;
        case LVM_SETBKCOLOR: bk = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETBKCOLOR: return bk;
        case LVM_SETTEXTCOLOR: textColor = static_cast<COLORREF>(lParam); return TRUE;
        case LVM_GETTEXTCOLOR: return textColor;
        case LVM_SETIMAGELIST: {
            // The three slots are the normal, small and state image lists. The list that was there
            // before is returned, not destroyed.
            if (index < 0 || index > 2) return 0;
            HIMAGELIST old = images[index];
            images[index] = reinterpret_cast<HIMAGELIST>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST: return (index >= 0 && index <= 2) ? reinterpret_cast<LRESULT>(images[index]) : 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            DWORD old = extendedStyle;
            // A mask of 0 means all bits. From 0x21, a new value of 0 with mask 0x1 gives 0x20,
            // while with mask 0 it gives 0.
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xffffffffUL;
            extendedStyle = (extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE: return extendedStyle;
        case LVM_ENSUREVISIBLE: return valid(index);
        case LVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r || !valid(index)) return FALSE;
            int width = 0;
            for (const auto& c : columns) width += c.width;
            // The header takes 18 pixels and each row 14, so row 2 below a header runs from 18 +
            // 28 = 46 to 60.
            int top = ((style & LVS_NOCOLUMNHEADER) ? 0 : 18) + index * 14;
            *r = {0, top, width, top + 14};
            if (r->left == LVIR_LABEL) r->left = columns.empty() ? 0 : 0;
            return TRUE;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void ListView::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, bk, RGB(128, 128, 128));
    int y = 1;
    if ((style & LVS_TYPEMASK) == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER)) {
        int x = 1;
        for (const auto& c : columns) {
            RECT h{x, y, x + c.width, y + 17};
            drawBox(dc, h, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
            drawLabel(dc, c.text, RECT{h.left + 4, h.top, h.right - 2, h.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            x += c.width;
        }
        y += 18;
    }
    // Selected rows are highlighted only while the list has the focus, unless LVS_SHOWSELALWAYS is
    // set.
    bool focused = GetFocus() == this || (style & LVS_SHOWSELALWAYS);
    for (const auto& it : items) {
        if (y + 14 > r.bottom) break;
        bool hi = (it.state & LVIS_SELECTED) && focused;
        int x = 1;
        RECT row{1, y, r.right - 1, y + 14};
        if (hi) drawBox(dc, row, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, hi ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        // The state image number lies in bits 12 to 15 and counts from 1, with 0 for none. A state
        // of 0x2000 gives 2, which is image 1 of the list.
        int stateImage = static_cast<int>((it.state & LVIS_STATEIMAGEMASK) >> 12);
        if (images[LVSIL_STATE] && stateImage > 0) {
            ImageList_Draw(images[LVSIL_STATE], stateImage - 1, dc, x, y, ILD_NORMAL);
            x += images[LVSIL_STATE]->cx;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            size_t sub = static_cast<size_t>(columns[c].subItem);
            std::string t = sub < it.texts.size() ? it.texts[sub] : "";
            // The first cell starts after the state image, so the image's width is taken off its
            // right edge to keep the columns in line. With an image 16 wide and a column of 100, x
            // is 17 and the cell ends at 17 + 100 - 16 = 101, just as it would without the image.
            RECT cell{x + 4, y, x + columns[c].width - (c == 0 && stateImage > 0 && images[LVSIL_STATE] ? images[LVSIL_STATE]->cx : 0), y + 14};
            UINT fmt = columns[c].fmt == LVCFMT_RIGHT ? DT_RIGHT : columns[c].fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
            DrawText(dc, t.c_str(), static_cast<int>(t.size()), &cell, fmt | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            x = cell.right;
        }
        y += 14;
    }
}

// ---- up-down ----

void UpDown::setPos(int p) {
    // The range may run downwards, with lower greater than upper, so the bounds are ordered before
    // the clamp; clamp needs them that way. With 10 and 0 as lower and upper, 12 becomes 10.
    pos = std::clamp(p, std::min(lower, upper), std::max(lower, upper));
    // The buddy is another window and may have been destroyed since it was set, hence the isLive
    // test before its text is written.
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
            // Both bounds are signed 16-bit values, so 0xFFF6 is read as -10. Neither range
            // message moves pos; it is brought into range when next set, or when read back from
            // the buddy.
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
            // The old position is saved first and returned. The cast to short lets negative
            // positions come through the low word.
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
                // A text without a leading number leaves pos alone: "12 mm" gives 12, "mm" changes
                // nothing. The value is clamped to the range, but the buddy's text is not
                // rewritten.
                if (end != buddy->text.c_str()) pos = std::clamp<int>(static_cast<int>(v), std::min(lower, upper), std::max(lower, upper));
            }
            // UDM_GETPOS puts the position in the low word and 0, meaning no error, in the high
            // word. UDM_GETPOS32 returns the full value.
            return message == UDM_GETPOS ? MAKELONG(pos, 0) : pos;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

// ---- tool tip ----

LRESULT ToolTip::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam is a TOOLINFO only for the messages about tools, so ti must not be read outside those
    // cases. A tool is known by its owner window and id together, and find reads through its
    // argument, so each case tests ti for null before calling it.
    auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
    auto find = [&](const TOOLINFO* t) {
        return std::find_if(tools.begin(), tools.end(), [&](const Tool& x) { return x.owner == t->hwnd && x.id == t->uId; });
    };
    switch (message) {
        case TTM_ADDTOOL:
            if (!ti) return FALSE;
            // The text pointer may really be a callback mark or a resource number, so both are
            // ruled out before it is read as a string. A callback tool is stored with an empty
            // text and its flag set.
            tools.push_back({ti->hwnd, ti->uId, ti->rect,
                             (ti->lpszText && ti->lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti->lpszText)) ? ti->lpszText : "",
                             ti->lpszText == LPSTR_TEXTCALLBACK});
            return TRUE;
        case TTM_DELTOOL:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) tools.erase(it);
            }
            return 0;
        case TTM_UPDATETIPTEXT:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) it->text = ti->lpszText && !IS_INTRESOURCE(ti->lpszText) ? ti->lpszText : "";
            }
            return 0;
        case TTM_NEWTOOLRECT:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) it->rect = ti->rect;
            }
            return 0;
        case TTM_GETTEXT:
            if (ti) {
                auto it = find(ti);
                if (ti->lpszText) std::strcpy(ti->lpszText, it != tools.end() ? it->text.c_str() : "");
            }
            return 0;
        case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(tools.size());
        case TTM_ACTIVATE: active = wParam != 0; return 0;
        case TTM_RELAYEVENT: ++relayed; return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

// ---- tool bar ----

LRESULT Toolbar::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    int n = static_cast<int>(buttons.size());
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    // Most messages name a button by its command id, not its position. Separators are skipped
    // because their id does not stand for a command and could equal that of a real button. Returns
    // -1 when no button matches.
    auto byCommand = [&](int id) {
        for (int i = 0; i < n; ++i)
            if (!(buttons[i].fsStyle & TBSTYLE_SEP) && buttons[i].idCommand == id) return i;
        return -1;
    };
    switch (message) {
        case TB_BUTTONSTRUCTSIZE: return 0;
        case TB_ADDBUTTONS: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b) return FALSE;
            // For this message index is the number of entries in the caller's array. The entries
            // are copied, so the array need not outlive the call.
            for (int i = 0; i < index; ++i) buttons.push_back(b[i]);
            needsPaint = true;
            return TRUE;
        }
        case TB_INSERTBUTTON: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b) return FALSE;
            // A position past the end appends and a negative one inserts at the front.
            buttons.insert(buttons.begin() + std::clamp(index, 0, n), *b);
            return TRUE;
        }
        case TB_DELETEBUTTON:
            if (index < 0 || index >= n) return FALSE;
            buttons.erase(buttons.begin() + index);
            needsPaint = true;
            return TRUE;
        case TB_BUTTONCOUNT: return n;
        case TB_GETBUTTON: {
            auto* b = reinterpret_cast<TBBUTTON*>(lParam);
            if (!b || index < 0 || index >= n) return FALSE;
            *b = buttons[index];
            return TRUE;
        }
        case TB_COMMANDTOINDEX: return byCommand(index);
        case TB_SETBITMAPSIZE:
            bitmapSize = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
            return TRUE;
        case TB_SETBUTTONSIZE:
            buttonSize = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
            return TRUE;
        case TB_ADDBITMAP: {
            auto* ab = reinterpret_cast<TBADDBITMAP*>(lParam);
            // The return value is the index of the first new image, which callers add to their own
            // image numbers. If 3 images are present and 5 are added, it returns 3 and the next
            // call returns 8.
            int first = images;
            images += index;
            if (ab) bitmapIds.push_back(static_cast<UINT>(ab->nID));
            return first;
        }
        case TB_SETPARENT: {
            // Until a target is set the commands go to the parent window, so the parent is what
            // gets reported as the old one. Setting null goes back to it.
            HWND old = notifyTarget ? notifyTarget : parent;
            notifyTarget = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case TB_ENABLEBUTTON:
        case TB_CHECKBUTTON: {
            int i = byCommand(index);
            if (i < 0) return FALSE;
            // The two messages differ only in the bit they set or clear; the other state bits of
            // the button stay.
            BYTE bit = message == TB_ENABLEBUTTON ? TBSTATE_ENABLED : TBSTATE_CHECKED;
            if (LOWORD(lParam)) buttons[i].fsState |= bit;
            else buttons[i].fsState &= ~bit;
            needsPaint = true;
            return TRUE;
        }
        case TB_ISBUTTONENABLED: {
            int i = byCommand(index);
            return i >= 0 && (buttons[i].fsState & TBSTATE_ENABLED);
        }
        case TB_ISBUTTONCHECKED: {
            int i = byCommand(index);
            return i >= 0 && (buttons[i].fsState & TBSTATE_CHECKED);
        }
        case TB_SETSTATE: {
            int i = byCommand(index);
            if (i < 0) return FALSE;
            // Unlike TB_ENABLEBUTTON and TB_CHECKBUTTON, this replaces all state bits at once, so
            // a caller must include TBSTATE_ENABLED to keep the button usable.
            buttons[i].fsState = static_cast<BYTE>(LOWORD(lParam));
            return TRUE;
        }
        case TB_GETSTATE: {
            int i = byCommand(index);
            return i < 0 ? -1 : buttons[i].fsState;
        }
        case TB_SETTOOLTIPS: tooltips = reinterpret_cast<HWND>(wParam); return 0;
        case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(tooltips);
        case TB_AUTOSIZE: return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Toolbar::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
    int x = 2;
    for (const auto& b : buttons) {
        // A separator is an 8-pixel gap with nothing drawn. With buttons 24 wide, one button, a
        // separator and another button put the second button at 2 + 24 + 8 = 34.
        if (b.fsStyle & TBSTYLE_SEP) {
            x += 8;
            continue;
        }
        RECT br{x, 2, x + buttonSize.cx, 2 + buttonSize.cy};
        drawBox(dc, br, GetSysColor(COLOR_BTNFACE), RGB(128, 128, 128));
        drawImage(dc, RECT{br.left + 3, br.top + 3, br.left + 3 + bitmapSize.cx, br.top + 3 + bitmapSize.cy},
                  "button " + std::to_string(b.idCommand));
        x += buttonSize.cx;
    }
}

// ---- dialog window ----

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
            // BeginPaint and EndPaint must stay in pairs: BeginPaint marks the area as painted and
            // lends the DC, and EndPaint gives it back.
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

// ---- a person's actions ----

std::vector<HWND> radioGroup(HWND radio) {
    // The group is a stretch of the parent's children in their order: back to the nearest one with
    // WS_GROUP, or the first child, then forward to just before the next WS_GROUP. For A (group),
    // B, C (group), D, starting at B gives A and B. Other controls can start or end a group but
    // are not returned. A dead or parentless window gives an empty list.
    std::vector<HWND> out;
    if (!isLive(radio) || !radio->parent) return out;
    auto& s = radio->parent->children;
    auto it = std::find(s.begin(), s.end(), radio);
    if (it == s.end()) return out;
    auto first = it;
    while (first != s.begin() && !((*first)->style & WS_GROUP)) --first;
    for (auto k = first; k != s.end(); ++k) {
        // The first child usually has WS_GROUP itself, so it is left out of the test; otherwise
        // the group would end before it began.
        if (k != first && ((*k)->style & WS_GROUP)) break;
        if (auto* b = dynamic_cast<Button*>(*k); b && b->isRadio()) out.push_back(*k);
    }
    return out;
}

namespace {

// Shared check of the actions below; an empty string means the control can be used. Whether the
// window still exists is asked first, as the other questions make sense only for a live one.
std::string refuseHidden(HWND c) {
    if (!isLive(c)) return "no such control";
    if (!IsWindowEnabled(c)) return "the control is disabled";
    if (!IsWindowVisible(c)) return "the control is hidden";
    return "";
}

}  // namespace

// Acts as a person who replaces the whole content of a control. An empty result means it was done
// or handed to the parent; otherwise the result is the reason for refusing, and the control has
// not been changed.
std::string userType(HWND c, std::string_view t) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* e = dynamic_cast<Edit*>(c)) {
        if (e->style & ES_READONLY) return "the edit box is read-only";
        // Refused here because replaceSelection would cut the text to the limit and the caller
        // would not learn of it.
        if (e->limit > 0 && static_cast<int>(t.size()) > e->limit) return "the text is longer than the box takes";
        SetFocus(c);
        // Selecting everything first makes the new text replace the old one. It goes in as one
        // step that can be undone, with the usual change notifications.
        e->selStart = 0;
        e->selEnd = static_cast<int>(e->text.size());
        e->replaceSelection(t, true);
        return "";
    }
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        if (!cb->hasEdit()) return "a drop-down list takes no typing; select an item";
        SetFocus(c);
        cb->text = std::string(t);
        // The typed text selects the item it matches in full, or none. That is settled before the
        // two notifications so that their handlers see text and item agree.
        cb->list.current = cb->list.findExact(-1, t);
        cb->needsPaint = true;
        notifyParent(c, CBN_EDITUPDATE);
        notifyParent(c, CBN_EDITCHANGE);
        return "";
    }
    if (auto* ud = dynamic_cast<UpDown*>(c)) {
        char* end = nullptr;
        std::string s(t);
        long v = std::strtol(s.c_str(), &end, 10);
        // The first test catches a text with no number and the second one with anything after it,
        // so "" and "12a" are both refused.
        if (end == s.c_str() || *end) return "an up-down control takes a whole number";
        NMUPDOWN nm{};
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = ud->pos;
        // The parent is told the change, not the goal: from 5 to 8 it gets a position of 5 and a
        // delta of 3.
        nm.iDelta = static_cast<int>(v) - ud->pos;
        // A non-zero answer means the parent forbids the change or has dealt with it, so the
        // position stays and this is not an error.
        if (notifyParent(c, nm.hdr)) return "";
        ud->setPos(static_cast<int>(v));
        return "";
    }
    return "this control takes no typed text";
}

std::string userClick(HWND c) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* b = dynamic_cast<Button*>(c)) {
        if (b->kind() == BS_GROUPBOX) return "a group box cannot be clicked";
        // The focus moves before the click, as with a real mouse, so the control that loses it is
        // dealt with first.
        SetFocus(c);
        SendMessage(c, BM_CLICK, 0, 0);
        return "";
    }
    if (dynamic_cast<Static*>(c)) {
        // A label is clicked by sending the mouse messages; whether its parent hears of it depends
        // on the SS_NOTIFY style.
        SendMessage(c, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(c, WM_LBUTTONUP, 0, 0);
        return "";
    }
    // These two report a click by NM_CLICK. The test names RichEdit, so a plain edit box falls
    // through and is refused.
    if (dynamic_cast<RichEdit*>(c) || dynamic_cast<ListView*>(c)) {
        SetFocus(c);
        NMHDR h{};
        h.code = NM_CLICK;
        notifyParent(c, h);
        return "";
    }
    return "this control cannot be clicked";
}

std::string userCheck(HWND c, UINT want) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    auto* b = dynamic_cast<Button*>(c);
    if (!b || !(b->isCheckBox() || b->isRadio())) return "not a check box or radio button";
    if (b->isRadio()) {
        // Clicking a radio button can only check it, so any other wish is refused instead of being
        // quietly ignored.
        if (want != BST_CHECKED) return "a radio button is cleared by checking another of its group";
        if (b->kind() == BS_RADIOBUTTON) {
            // A plain radio button leaves the checking to its owner's click handler.
            SetFocus(c);
            notifyParent(c, BN_CLICKED);
            return "";
        }
        SetFocus(c);
        SendMessage(c, BM_CLICK, 0, 0);
        return "";
    }
    // Clicking a check box steps its state; a person clicks until it shows the wanted state.
    for (int i = 0; i < 3 && b->check != want; ++i) {
        // The plain kinds do not step by themselves. The owner gets one click and decides the new
        // state, and repeating it could undo what the owner did.
        if (b->kind() == BS_CHECKBOX || b->kind() == BS_3STATE) {
            notifyParent(c, BN_CLICKED);
            break;
        }
        // A box already in the wanted state gets no click at all. BS_AUTO3STATE needs at most two:
        // from 0 to 2 it passes through 1, so the owner is told twice.
        SendMessage(c, BM_CLICK, 0, 0);
        // The click handler may have closed the dialog, and then b must not be read again.
        if (!isLive(c)) return "";
    }
    return "";
}

// Selects items as a person would, with the notifications that go with it. All indices are checked
// before anything changes, so a refusal leaves the selection as it was. An empty result means
// success.
std::string userSelect(HWND c, const std::vector<int>& indices) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        if (indices.size() != 1) return "a combo box selects one item";
        int i = indices[0];
        if (i < 0 || i >= static_cast<int>(cb->list.items.size())) return "no item " + std::to_string(i);
        SetFocus(c);
        cb->dropped = true;
        notifyParent(c, CBN_DROPDOWN);
        // Each notification runs the owner's code, which may destroy the control, so cb is used
        // again only after this test.
        if (!isLive(c)) return "";
        // The CBN_DROPDOWN handler may have refilled the list, so the index is checked against the
        // present count: 4 in a list that now has 3 items becomes 2, and an empty list gives -1,
        // no selection. The item is set before CBN_SELCHANGE so that the handler reads the new
        // one.
        cb->setCurrent(std::min<int>(i, static_cast<int>(cb->list.items.size()) - 1));
        notifyParent(c, CBN_SELCHANGE);
        if (!isLive(c)) return "";
        cb->dropped = false;
        notifyParent(c, CBN_CLOSEUP);
        if (!isLive(c)) return "";
        notifyParent(c, CBN_SELENDOK);
        return "";
    }
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        int n = static_cast<int>(lb->list.items.size());
        for (int i : indices)
            if (i < 0 || i >= n) return "no item " + std::to_string(i);
        if (!lb->multiple() && indices.size() != 1) return "this list box selects one item";
        SetFocus(c);
        // The flags are rewritten for all items, so items not named are cleared. The list then
        // sends one notification, not one for each item.
        for (int i = 0; i < n; ++i)
            lb->list.items[i].selected = std::find(indices.begin(), indices.end(), i) != indices.end();
        lb->list.current = indices.empty() ? -1 : indices.back();
        lb->needsPaint = true;
        if (lb->style & LBS_NOTIFY) notifyParent(c, LBN_SELCHANGE);
        return "";
    }
    if (auto* lv = dynamic_cast<ListView*>(c)) {
        int n = static_cast<int>(lv->items.size());
        for (int i : indices)
            if (i < 0 || i >= n) return "no row " + std::to_string(i);
        if ((lv->style & LVS_SINGLESEL) && indices.size() > 1) return "this list selects one row";
        SetFocus(c);
        for (int i = 0; i < n && isLive(c); ++i) {
            bool on = std::find(indices.begin(), indices.end(), i) != indices.end();
            // setState tells the parent only of rows that change. The handler can destroy the
            // list, hence the isLive test in the loop. Rows not named are cleared along the way.
            lv->setState(i, on ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        if (isLive(c) && !indices.empty()) lv->setState(indices.back(), LVIS_FOCUSED, LVIS_FOCUSED);
        return "";
    }
    return "this control has no items";
}

int findItem(HWND c, std::string_view t) {
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        int i = cb->list.findExact(-1, t);
        return i >= 0 ? i : cb->list.findPrefix(-1, t);
    }
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        int i = lb->list.findExact(-1, t);
        return i >= 0 ? i : lb->list.findPrefix(-1, t);
    }
    if (auto* lv = dynamic_cast<ListView*>(c)) {
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < lv->items.size(); ++i) {
                // Only the first column is searched. The conditional yields a temporary string,
                // which the reference keeps alive until the end of this turn of the loop.
                const std::string& s = lv->items[i].texts.empty() ? std::string() : lv->items[i].texts[0];
                if (pass == 0 ? equalsNoCase(s, t) : beginsNoCase(s, t)) return static_cast<int>(i);
            }
    }
    return -1;
}

// Turns a label or menu text into plain words: "&&" becomes "&", a single "&" is dropped, tabs and
// line ends become spaces and the ends are trimmed. "Save && &Exit" gives "Save & Exit".
std::string readableText(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Both bytes of a two-byte character are copied as a pair, so the tests below see only
        // single-byte characters.
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) {
            out += c;
            out += s[++i];
        } else if (c == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
        } else if (c == '\n' || c == '\t') {
            // '\r' is dropped further down, so a "\r\n" pair leaves one space and not two.
            out += ' ';
        } else if (c != '\r') {
            out += c;
        }
    }
    size_t b = out.find_first_not_of(' ');
    // A text of nothing but spaces has no last character to cut at, so it returns empty here.
    if (b == std::string::npos) return {};
    return out.substr(b, out.find_last_not_of(' ') - b + 1);
}

// Presses a tool bar button by its command id. The buttons are not windows, so their state comes
// from the bar's own list, and the command goes to the target set by TB_SETPARENT or else to the
// parent. Returns an empty string when the command was sent, otherwise the reason it was not.
std::string userPressToolbarButton(HWND bar, int commandId) {
    auto* tb = as<Toolbar>(bar);
    if (!tb) return "not a tool bar";
    if (!IsWindowVisible(bar)) return "the tool bar is hidden";
    for (const auto& b : tb->buttons) {
        if ((b.fsStyle & TBSTYLE_SEP) || b.idCommand != commandId) continue;
        if (!(b.fsState & TBSTATE_ENABLED)) return "the button is disabled";
        HWND target = tb->notifyTarget ? tb->notifyTarget : tb->parent;
        SendMessage(target, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED), reinterpret_cast<LPARAM>(bar));
        return "";
    }
    return "no such button";
}

}  // namespace win
