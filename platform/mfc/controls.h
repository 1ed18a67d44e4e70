// The control classes: thin skins over the control windows (every member is a message to the
// window, so a CWnd* from GetDlgItem may be treated as the control it is, as MFC code does).
#pragma once
#include "platform/mfc/gdi.h"
#include "platform/mfc/wnd.h"
#include "platform/mfc/collections.h"

// Turns typed C++ calls into the window messages of the Windows standard and common controls, and
// casts the replies back to useful types. Text, items, selection and colours live in the control
// window, so these objects keep no copy that could go stale; the bitmap button alone adds fields.
// Short methods pack their arguments into a message inline, while creation and calls that need
// more work are only declared here. The window must exist before the messages can have any effect.
// Failures come back as the control's own codes, commonly -1 for an index or count and FALSE for a
// BOOL.
typedef int* LPINT;

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    // Returns the icon that was shown before, or null if there was none, so the caller can decide
    // what becomes of the old handle.
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
    HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
    // IMAGE_BITMAP tells the control how to read the handle in lParam. The reply is the bitmap it
    // replaces, and deleting that one remains the caller's job.
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
};

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The reply is BST_UNCHECKED (0), BST_CHECKED (1) or, for three-state buttons,
    // BST_INDETERMINATE (2), so testing it as a plain truth value merges the last two.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    // Setting the mark by message sends the parent no BN_CLICKED, and checking one radio button
    // this way does not clear the others in its group.
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    // Several facts arrive in one value: the check state sits in the lowest bits, with BST_PUSHED
    // and BST_FOCUS as separate flags. Mask the value before comparing it.
    UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
    // Changes only the pressed look of the button. The check mark is separate and goes through
    // SetCheck.
    void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
    // The low 16 bits of a window style belong to the control class and the high 16 to Windows
    // itself, so the mask drops bits such as WS_CHILD and WS_VISIBLE.
    UINT GetButtonStyle() const { return GetStyle() & 0xffff; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
    HBITMAP SetBitmap(HBITMAP b) { return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(b))); }
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
    HICON SetIcon(HICON i) { return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(i))); }
};

// Has data members, unlike the other controls here, so it must be a real object of this class: a
// plain CWnd* from GetDlgItem cannot be treated as one, because the four bitmaps would not be
// there.
class CBitmapButton : public CButton {
public:
    // Only the first image is required; the other three default to null, or to 0 in the overload
    // that takes resource numbers.
    BOOL LoadBitmaps(LPCTSTR up, LPCTSTR down = nullptr, LPCTSTR focus = nullptr, LPCTSTR disabled = nullptr);
    BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    BOOL AutoLoad(UINT id, CWnd* parent);
    void SizeToContent();
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Start is in the low word and end in the high word, so this form only suits positions up to
    // 65535. Use the two-argument overload for longer text.
    DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
    // Passes the addresses of two DWORDs for the control to fill, which avoids the 16-bit limit of
    // the packed reply. The range is half open: start 2 and end 5 cover characters 2, 3 and 4, and
    // equal values mean a bare caret.
    void GetSel(int& start, int& end) const {
        DWORD s = 0, e = 0;
        SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        start = static_cast<int>(s);
        end = static_cast<int>(e);
    }
    // Going through INT_PTR keeps a negative start negative at pointer width. That matters because
    // -1 has a meaning here: start -1 removes the selection, while start 0 with end -1 selects all
    // the text.
    void SetSel(int start, int end, BOOL noScroll = FALSE) { SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<INT_PTR>(start)), end); }
    // Unpacks the form that the one-value GetSel returns. The high word is read as signed so that
    // 0xFFFF becomes -1: 0xFFFF0000 gives start 0 and end -1, which selects everything.
    void SetSel(DWORD selection, BOOL noScroll = FALSE) { SetSel(LOWORD(selection), static_cast<short>(HIWORD(selection))); }
    // With nothing selected the text is inserted at the caret. Unless canUndo is TRUE, the user
    // cannot take the replacement back.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
    // Limits what the user can type or paste later; text already present is not cut, and setting
    // text from the program may exceed the limit. Zero selects the control's own maximum.
    void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
    void SetLimitText(UINT chars) { SendMessage(EM_LIMITTEXT, chars); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
    BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
    // A standard edit control remembers a single step, so a second Undo in a row reverses the
    // first.
    BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
    void Cut() { SendMessage(WM_CUT); }
    void Copy() { SendMessage(WM_COPY); }
    void Paste() { SendMessage(WM_PASTE); }
    // Deletes the selected text only, not the whole content, and leaves the clipboard alone.
    void Clear() { SendMessage(WM_CLEAR); }
    BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
    // The control raises this flag when the user edits. Pass FALSE after loading or saving so that
    // GetModify reports only later changes.
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
    // Wrapped lines are counted as displayed, and an empty control still reports 1.
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
};

// Shares many messages with the plain edit control but uses CHARRANGE for selections, which has
// 32-bit positions. The window class comes from the rich edit library, which must be loaded before
// the window is created.
class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The caller must fill in cbSize and set dwMask for the fields that are to change. SCF_DEFAULT
    // alters the default format, not that of the selected text.
    BOOL SetDefaultCharFormat(CHARFORMAT& cf) { return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf))); }
    // The wParam of 0 is SCF_DEFAULT, so this reads the same format that SetDefaultCharFormat
    // writes. cbSize has to be set beforehand here too.
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const { return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&cf))); }
    // The range 0 to -1 selects everything, and equal values place the caret without selecting.
    void SetSel(long start, long end) {
        CHARRANGE cr{start, end};
        SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    }
    void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
    void GetSel(long& start, long& end) const {
        CHARRANGE cr{};
        SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
        start = cr.cpMin;
        end = cr.cpMax;
    }
    CString GetSelText() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
    BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
    // Format 0 asks whether any clipboard format the control knows can be pasted; another value
    // asks about that one format.
    BOOL CanPaste(UINT format = 0) const { return static_cast<BOOL>(SendMessage(EM_CANPASTE, format)); }
    BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
    void Cut() { SendMessage(WM_CUT); }
    void Copy() { SendMessage(WM_COPY); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }
    // A rich edit control starts with no notifications enabled, so the parent receives EN_CHANGE
    // only after ENM_CHANGE is set. The mask replaces the old one, which is returned so that it
    // can be put back.
    DWORD SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask))); }
    DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
    void LimitText(long chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
    long GetTextLength() const { return static_cast<long>(SendMessage(WM_GETTEXTLENGTH)); }
    // When system is nonzero the control uses the system window colour and ignores color. The
    // previous background colour is returned.
    COLORREF SetBackgroundColor(BOOL system, COLORREF color) {
        return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, system, static_cast<LPARAM>(color)));
    }
};

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The return value is the position actually used, which in a sorted list need not be the end,
    // so use it for SetItemData. LB_ERR (-1) and LB_ERRSPACE (-2) report failure.
    int AddString(LPCTSTR s) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s))); }
    // Index -1 appends. Unlike AddString this never sorts, even when the list has the LBS_SORT
    // style.
    int InsertString(int i, LPCTSTR s) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s))); }
    // Returns how many items remain. Later items move down by one, so a loop that deletes several
    // should run from the highest index to the lowest.
    int DeleteString(UINT i) { return static_cast<int>(SendMessage(LB_DELETESTRING, i)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    // Index -1 clears the selection and also returns LB_ERR, so that reply is no failure in this
    // case. The parent gets no LBN_SELCHANGE for a change made here.
    int SetCurSel(int i) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(i))); }
    // The message carries no buffer size, so the caller must provide at least GetTextLen(i) + 1
    // characters, the extra one for the terminator.
    int GetText(int i, LPTSTR buffer) const { return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer))); }
    void GetText(int i, CString& text) const;
    int GetTextLen(int i) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i))); }
    // Matches items that begin with s, ignoring case. The search starts after index start and
    // wraps round to it, so -1 searches from the top: with start 2, item 3 is tried first and item
    // 2 last.
    int FindString(int start, LPCTSTR s) const { return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s))); }
    int FindStringExact(int start, LPCTSTR s) const {
        return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s)));
    }
    int SelectString(int start, LPCTSTR s) { return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s))); }
    // A positive value means selected, 0 not selected and LB_ERR a bad index, so compare with > 0
    // instead of testing for nonzero.
    int GetSel(int i) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(i))); }
    // For multiple-selection lists only; single-selection lists use SetCurSel. The message takes
    // the flag first and the index second, and index -1 applies the flag to all items.
    int SetSel(int i, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, i)); }
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
    // Writes at most max indexes and returns how many were written. items must have room for max
    // ints; GetSelCount gives the size needed. A single-selection list answers LB_ERR.
    int GetSelItems(int max, LPINT items) const { return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(items))); }
    // LB_ERR is also the failure reply, so a stored value of -1 cannot be told from a bad index.
    DWORD_PTR GetItemData(int i) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(i))); }
    int SetItemData(int i, DWORD_PTR d) { return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(d))); }
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR s) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s))); }
    int InsertString(int i, LPCTSTR s) { return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s))); }
    int DeleteString(UINT i) { return static_cast<int>(SendMessage(CB_DELETESTRING, i)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // Gives CB_ERR (-1) when no list item is chosen, which includes the case where the user has
    // typed text of their own into the edit part.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int i) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(i))); }
    // As with the list box, no size is passed: the buffer needs GetLBTextLen(i) + 1 characters.
    int GetLBText(int i, LPTSTR buffer) const { return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer))); }
    void GetLBText(int i, CString& text) const;
    int GetLBTextLen(int i) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i))); }
    int FindString(int start, LPCTSTR s) const { return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s))); }
    int FindStringExact(int start, LPCTSTR s) const {
        return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s)));
    }
    // Finds an item by its beginning, selects it and copies it into the edit part. If nothing
    // matches, the reply is CB_ERR and the current selection stays.
    int SelectString(int start, LPCTSTR s) { return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s))); }
    DWORD_PTR GetItemData(int i) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(i))); }
    int SetItemData(int i, DWORD_PTR d) { return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(d))); }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
    BOOL LimitText(int chars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(chars))); }
    // Both positions travel in one LPARAM, start in the low word and end in the high word, so each
    // is limited to 16 bits. An end of -1 selects through to the last character.
    BOOL SetEditSel(int start, int end) { return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The buddy is the window whose text follows the spin position. The reply is the previous
    // buddy's handle, which FromHandle turns back into a CWnd pointer.
    CWnd* SetBuddy(CWnd* buddy) { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(AfxHwnd(buddy))))); }
    CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
    // The message wants the upper limit in the low word, hence the swapped order: SetRange(0, 100)
    // sends 100 low and 0 high. Use SetRange32 for limits that do not fit in a short.
    void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(static_cast<INT_PTR>(lower)), upper); }
    // Asks with the 32-bit message, so the limits are reported in full whichever of the two
    // setters was used.
    void GetRange(int& lower, int& upper) const { SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper)); }
    // Returns the previous position. A value outside the range is moved to the nearest limit.
    int SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, const LVCOLUMN* c) { return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(c))); }
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column))); }
    BOOL GetColumn(int column, LVCOLUMN* c) const { return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(c))); }
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column))); }
    // Besides a pixel width, cx may be LVSCW_AUTOSIZE (-1) to fit the items or
    // LVSCW_AUTOSIZE_USEHEADER (-2) to fit the heading as well.
    BOOL SetColumnWidth(int column, int cx) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(cx, 0))); }
    int GetStringWidth(LPCTSTR s) const { return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(s))); }
    // iSubItem must be 0 here, since this creates a row; the other columns are filled afterwards
    // with SetItem or SetItemText. The reply is the row's real index, which a sorted list may
    // choose itself, or -1.
    int InsertItem(const LVITEM* item) { return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item))); }
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(int index, LPCTSTR text, int image);
    BOOL SetItem(const LVITEM* item) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
    // The structure is input as well as output: set mask, iItem and iSubItem first, and pszText
    // with cchTextMax when text is wanted.
    BOOL GetItem(LVITEM* item) const { return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
    BOOL SetItemText(int item, int sub, LPCTSTR text);
    CString GetItemText(int item, int sub) const;
    int GetItemText(int item, int sub, LPTSTR buffer, int size) const;
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    // The search begins after start, so -1 includes item 0. With items 2 and 5 selected and
    // LVNI_SELECTED as flags, successive calls from -1 give 2, 5 and then -1.
    int GetNextItem(int start, int flags) const { return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(static_cast<INT_PTR>(start)), MAKELPARAM(flags, 0))); }
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    // Only the bits named in mask are returned, so LVIS_SELECTED as mask gives a direct yes or no.
    UINT GetItemState(int item, UINT mask) const { return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask)); }
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // A list view destroys its image lists along with itself unless it has the LVS_SHAREIMAGELISTS
    // style, which decides who may delete the list.
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const { return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind)))); }
    BOOL SetBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c))); }
    COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
    BOOL SetTextBkColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(c))); }
    COLORREF GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
    BOOL SetTextColor(COLORREF c) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(c))); }
    // With partial TRUE, an item that is already partly in view causes no scrolling.
    BOOL EnsureVisible(int item, BOOL partial) { return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partial)); }
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const {
        // The message reads the wanted part, such as LVIR_BOUNDS, from the left field and then
        // overwrites the rectangle with the answer. This must therefore come before the send, and
        // rect cannot be null.
        rect->left = static_cast<LONG>(code);
        return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
    }
    // The zero wParam means no mask, so all extended styles are replaced. To add one, combine it
    // with GetExtendedStyle() first.
    DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style))); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
};

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    // A tool is identified by its window and id together, so the later calls must use the same
    // pair. The default text makes the tip ask for its wording through TTN_NEEDTEXT when it is
    // about to show.
    BOOL AddTool(CWnd* wnd, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* wnd, UINT_PTR id = 0);
    void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR id = 0);
    void SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect);
    void GetText(CString& text, CWnd* wnd, UINT_PTR id = 0) const;
    // Tools that the tip does not subclass need their mouse messages passed on here, usually from
    // the message loop before dispatch, or the tip never learns that the pointer is over them.
    void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
    void Activate(BOOL on) { SendMessage(TTM_ACTIVATE, on); }
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
};

class CToolBarCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddBitmap(int count, UINT bitmapId);
    // buttons must point to at least count structures. SetButtonStructSize has to be sent first,
    // because the toolbar uses that size to step through the array.
    BOOL AddButtons(int count, LPTBBUTTON buttons) { return static_cast<BOOL>(SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buttons))); }
    BOOL InsertButton(int index, LPTBBUTTON button) { return static_cast<BOOL>(SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(button))); }
    BOOL DeleteButton(int index) { return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(index))); }
    int GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
    BOOL GetButton(int index, LPTBBUTTON button) const { return static_cast<BOOL>(SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(button))); }
    // Bridges the two ways of naming a button: the insert, delete and GetButton calls take a
    // position, while the enable, check and state calls take a command id. The reply is -1 if no
    // button has that id.
    int CommandToIndex(UINT id) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, id)); }
    BOOL SetBitmapSize(CSize s) { return static_cast<BOOL>(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(s.cx, s.cy))); }
    BOOL SetButtonSize(CSize s) { return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(s.cx, s.cy))); }
    BOOL EnableButton(int id, BOOL enable = TRUE) { return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(id), MAKELPARAM(enable, 0))); }
    BOOL CheckButton(int id, BOOL check = TRUE) { return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(id), MAKELPARAM(check, 0))); }
    BOOL IsButtonEnabled(int id) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(id))); }
    BOOL IsButtonChecked(int id) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, static_cast<WPARAM>(id))); }
    // Replaces the whole state, it does not add to it. Sending TBSTATE_CHECKED alone also disables
    // the button, because TBSTATE_ENABLED is then missing.
    BOOL SetState(int id, UINT state) { return static_cast<BOOL>(SendMessage(TB_SETSTATE, static_cast<WPARAM>(id), MAKELPARAM(state, 0))); }
    int GetState(int id) const { return static_cast<int>(SendMessage(TB_GETSTATE, static_cast<WPARAM>(id))); }
    // Call this before adding buttons: those already present are not registered with the new tip
    // control.
    void SetToolTips(CToolTipCtrl* tips) { SendMessage(TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(AfxHwnd(tips))); }
    void AutoSize() { SendMessage(TB_AUTOSIZE); }
    void SetButtonStructSize(int size) { SendMessage(TB_BUTTONSTRUCTSIZE, static_cast<WPARAM>(size)); }
};

