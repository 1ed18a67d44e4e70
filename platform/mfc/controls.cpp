// The control classes' members that are more than one message.
#include "platform/mfc/controls.h"
#include <string>

namespace {
// Turns method calls on the control classes into window creation and messages. The Create methods
// differ mainly in the window class name they hand on, and WS_CHILD is added here for all that
// come through this helper. The list and tool-tip methods fill a zeroed structure on the stack and
// pass its address with SendMessage, which returns only once the message is handled, so the
// structure lives long enough. Methods that return text measure it first where the message carries
// no buffer size.
BOOL createControl(CWnd& w, LPCTSTR cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return w.CreateEx(0, cls, text, style | WS_CHILD, rect, parent, id);
}
CString textOf(const std::string& s) { return CString(s.c_str()); }
}  // namespace

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "STATIC", text, style, rect, parent, id); }
BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "BUTTON", text, style, rect, parent, id); }
BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "EDIT", "", style, rect, parent, id); }
BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "RichEdit20A", "", style, rect, parent, id); }
BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "LISTBOX", "", style, rect, parent, id); }
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "COMBOBOX", "", style, rect, parent, id); }
BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "msctls_updown32", "", style, rect, parent, id); }
BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "SysListView32", "", style, rect, parent, id); }
BOOL CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return createControl(*this, "ToolbarWindow32", "", style, rect, parent, id); }

// A tip is a popup, not a child, so it does not go through createControl. It starts with no size
// and belongs to the parent's window.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(0, "tooltips_class32", "", WS_POPUP | style, 0, 0, 0, 0, AfxHwnd(parent), nullptr);
}

// Only the `up` picture is required: failing to load it ends the call, while the others are
// optional and their failures are not reported. The button shows the new picture at once if its
// window already exists.
BOOL CBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR down, LPCTSTR focus, LPCTSTR disabled) {
    m_bitmap.DeleteObject();
    if (!m_bitmap.LoadBitmap(up)) return FALSE;
    if (down) m_bitmapSel.LoadBitmap(down);
    if (focus) m_bitmapFocus.LoadBitmap(focus);
    if (disabled) m_bitmapDisabled.LoadBitmap(disabled);
    if (m_hWnd) SetBitmap(m_bitmap);
    return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
    return LoadBitmaps(MAKEINTRESOURCE(up), down ? MAKEINTRESOURCE(down) : nullptr, focus ? MAKEINTRESOURCE(focus) : nullptr,
                       disabled ? MAKEINTRESOURCE(disabled) : nullptr);
}

// Subclassing comes first because the picture names are built from the window's text: a button
// with the text "OK" loads "OKU", "OKD", "OKF" and "OKX". Only a missing "OKU" makes this fail.
BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
    if (!SubclassDlgItem(id, parent)) return FALSE;
    CString name;
    GetWindowText(name);
    if (!LoadBitmaps(name + "U", name + "D", name + "F", name + "X")) return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    BITMAP bm{};
    if (!m_bitmap.m_hObject || !m_bitmap.GetBitmap(&bm)) return;
    // SWP_NOMOVE makes the two zeros irrelevant, so only the size changes, to that of the normal
    // picture.
    SetWindowPos(nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CString CRichEditCtrl::GetSelText() const {
    long a = 0, b = 0;
    GetSel(a, b);
    // EM_GETSELTEXT takes no buffer size, so the room comes from the selection: 3 to 8 needs five
    // characters and a terminating zero, 6 bytes. An empty selection still gets one byte.
    std::string buf(static_cast<size_t>(b > a ? b - a : 0) + 1, '\0');
    SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buf.data()));
    return CString(buf.c_str());
}

// The length is asked first because the overload that fills a buffer is given no size. A negative
// length, the list box's error value, leaves `text` empty.
void CListBox::GetText(int i, CString& text) const {
    int n = GetTextLen(i);
    if (n < 0) {
        text.Empty();
        return;
    }
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    GetText(i, buf.data());
    text = textOf(buf.c_str());
}

void CComboBox::GetLBText(int i, CString& text) const {
    int n = GetLBTextLen(i);
    if (n < 0) {
        text.Empty();
        return;
    }
    // One byte more than the length, for the terminating zero that the message writes.
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    GetLBText(i, buf.data());
    text = textOf(buf.c_str());
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
    LVCOLUMN c{};
    c.mask = LVCF_TEXT | LVCF_FMT;
    c.fmt = format;
    c.pszText = const_cast<LPTSTR>(heading);
    // -1 means that the caller gave no width. The field counts only when its mask bit is set, so a
    // width of 0 is still passed on as a real width.
    if (width != -1) {
        c.mask |= LVCF_WIDTH;
        c.cx = width;
    }
    if (subItem != -1) {
        c.mask |= LVCF_SUBITEM;
        c.iSubItem = subItem;
    }
    return InsertColumn(column, &c);
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    LVITEM it{};
    it.mask = LVIF_TEXT;
    it.iItem = index;
    it.pszText = const_cast<LPTSTR>(text);
    return InsertItem(&it);
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
    LVITEM it{};
    // Without LVIF_IMAGE in the mask the control would ignore iImage.
    it.mask = LVIF_TEXT | LVIF_IMAGE;
    it.iItem = index;
    it.pszText = const_cast<LPTSTR>(text);
    it.iImage = image;
    return InsertItem(&it);
}

// The row travels in the message's WPARAM, so iItem stays unset; column 0 is the item's own label.
BOOL CListCtrl::SetItemText(int item, int sub, LPCTSTR text) {
    LVITEM it{};
    it.iSubItem = sub;
    it.pszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it)));
}

int CListCtrl::GetItemText(int item, int sub, LPTSTR buffer, int size) const {
    LVITEM it{};
    it.iSubItem = sub;
    it.pszText = buffer;
    it.cchTextMax = size;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it)));
}

CString CListCtrl::GetItemText(int item, int sub) const {
    LVITEM probe{};
    probe.iSubItem = sub;
    // This first message has no buffer and only supplies the length; the call below then fills a
    // string of that length plus the terminating zero.
    int n = static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&probe)));
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    GetItemText(item, sub, buf.data(), n + 1);
    return CString(buf.c_str());
}

// A position is the row plus one, so row 0 is distinct from null and "none found", -1, becomes
// null.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(i + 1));
}

// Returns the row that `pos` names and moves `pos` to the next selected one. With rows 2 and 4
// selected, the positions are 3, 5 and then null. They are row numbers, so deleting a row shifts
// what they name.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(next + 1));
    return i;
}

// Only the bits in `mask` change: state 0 with mask LVIS_SELECTED deselects the row and leaves its
// focus alone. Item -1 means all rows.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEM it{};
    it.state = state;
    it.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(static_cast<INT_PTR>(item)), reinterpret_cast<LPARAM>(&it)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    LVITEM it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    it.lParam = static_cast<LPARAM>(data);
    return SetItem(&it);
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    // Zeroed first, so the result is 0 when GetItem fills nothing in.
    LVITEM it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    GetItem(&it);
    return static_cast<DWORD_PTR>(it.lParam);
}

// The message returns the list used before, which is handed back wrapped; a null `list` takes the
// current one away.
CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

// The window and `id` together identify the tool, so the methods below must be given the same pair
// to reach it. Without a rectangle the structure keeps an all-zero one.
BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR id) {
    TOOLINFO ti{};
    ti.hwnd = AfxHwnd(wnd);
    ti.uId = id;
    if (rect) ti.rect = *rect;
    ti.lpszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
    TOOLINFO ti{};
    ti.hwnd = AfxHwnd(wnd);
    ti.uId = id;
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR id) {
    TOOLINFO ti{};
    ti.hwnd = AfxHwnd(wnd);
    ti.uId = id;
    ti.lpszText = const_cast<LPTSTR>(text);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect) {
    TOOLINFO ti{};
    ti.hwnd = AfxHwnd(wnd);
    ti.uId = id;
    if (rect) ti.rect = *rect;
    SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR id) const {
    // Starts as an empty string, so a tool the control does not know gives an empty text.
    char buf[256] = "";
    TOOLINFO ti{};
    ti.hwnd = AfxHwnd(wnd);
    ti.uId = id;
    ti.lpszText = buf;
    SendMessage(TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&ti));
    text = buf;
}

// `count` is the number of button images in the bitmap; the result is the index of the first one
// added.
int CToolBarCtrl::AddBitmap(int count, UINT bitmapId) {
    TBADDBITMAP ab{nullptr, bitmapId};
    return static_cast<int>(SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&ab)));
}
