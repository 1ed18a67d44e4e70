// The control kinds: button (push, check, radio, group), edit, rich edit, static (text, icon,
// bitmap), list box, combo box (simple, drop-down, drop-down list), list view (report view with
// columns, several selections and state images), up-down, tool tip and tool bar, and the dialog
// window itself, each in a file of its own. Each keeps its state and answers its messages as the
// Windows control does; the user* functions (user_actions.cpp) are a person's actions (typing,
// clicking, picking), each with the notifications that action fires, refused with a reason when
// the control would not take it.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "platform/win/window.h"

// ---- common-control records and messages ----
#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEM (LVM_FIRST + 5)
#define LVM_SETITEM (LVM_FIRST + 6)
#define LVM_INSERTITEM (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_GETSTRINGWIDTH (LVM_FIRST + 17)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_GETCOLUMN (LVM_FIRST + 25)
#define LVM_SETCOLUMN (LVM_FIRST + 26)
#define LVM_INSERTCOLUMN (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXT (LVM_FIRST + 45)
#define LVM_SETITEMTEXT (LVM_FIRST + 46)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)

#define NM_FIRST 0U
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)
#define TTN_FIRST (0U - 520U)
#define TTN_NEEDTEXT (TTN_FIRST - 0)
#define TTN_NEEDTEXTA TTN_NEEDTEXT
#define TBN_FIRST (0U - 700U)
#define EN_MSGFILTER 0x0700
#define EN_SELCHANGE 0x0702

struct LVCOLUMN {
    UINT mask;
    int fmt;
    int cx;
    LPTSTR pszText;
    int cchTextMax;
    int iSubItem;
};
typedef LVCOLUMN* LPLVCOLUMN;
typedef LVCOLUMN LV_COLUMN;

struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};
typedef LVITEM* LPLVITEM;
typedef LVITEM LV_ITEM;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW NM_LISTVIEW;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef NMUPDOWN NM_UPDOWN;

#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

#define TTS_ALWAYSTIP 0x01
#define TTF_IDISHWND 0x0001
#define TTF_SUBCLASS 0x0010
#define LPSTR_TEXTCALLBACK ((LPTSTR)-1L)
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_ADDTOOL (WM_USER + 4)
#define TTM_DELTOOL (WM_USER + 5)
#define TTM_NEWTOOLRECT (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTEXT (WM_USER + 11)
#define TTM_UPDATETIPTEXT (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)

struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPTSTR lpszText;
    LPARAM lParam;
};
typedef TOOLINFO* LPTOOLINFO;

#define TBSTATE_CHECKED 0x01
#define TBSTATE_PRESSED 0x02
#define TBSTATE_ENABLED 0x04
#define TBSTATE_HIDDEN 0x08
#define TBSTATE_INDETERMINATE 0x10
#define TBSTYLE_BUTTON 0x0000
#define TBSTYLE_SEP 0x0001
#define TBSTYLE_CHECK 0x0002
#define TBSTYLE_GROUP 0x0004
#define TBSTYLE_TOOLTIPS 0x0100
#define TBSTYLE_WRAPABLE 0x0200
#define TBSTYLE_FLAT 0x0800
#define CCS_TOP 0x00000001L
#define CCS_NODIVIDER 0x00000040L
#define CCS_NORESIZE 0x00000004L
#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_CHECKBUTTON (WM_USER + 2)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_SETSTATE (WM_USER + 17)
#define TB_GETSTATE (WM_USER + 18)
#define TB_ADDBITMAP (WM_USER + 19)
#define TB_ADDBUTTONS (WM_USER + 20)
#define TB_INSERTBUTTON (WM_USER + 21)
#define TB_DELETEBUTTON (WM_USER + 22)
#define TB_GETBUTTON (WM_USER + 23)
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_BUTTONSTRUCTSIZE (WM_USER + 30)
#define TB_SETBUTTONSIZE (WM_USER + 31)
#define TB_SETBITMAPSIZE (WM_USER + 32)
#define TB_AUTOSIZE (WM_USER + 33)
#define TB_GETTOOLTIPS (WM_USER + 35)
#define TB_SETTOOLTIPS (WM_USER + 36)
#define TB_SETPARENT (WM_USER + 37)

struct TBBUTTON {
    int iBitmap;
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    DWORD_PTR dwData;
    INT_PTR iString;
};
typedef TBBUTTON* LPTBBUTTON;
struct TBADDBITMAP {
    HINSTANCE hInst;
    UINT_PTR nID;
};

#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_CANPASTE (WM_USER + 50)
#define EM_SETCHARFORMAT (WM_USER + 68)
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_SETBKGNDCOLOR (WM_USER + 67)
#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_ALL 0x0004
#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_SIZE 0x80000000
#define CFM_COLOR 0x40000000
#define CFM_FACE 0x20000000
#define CFM_CHARSET 0x08000000
#define CFE_BOLD 0x0001
#define CFE_ITALIC 0x0002
#define CFE_UNDERLINE 0x0004
#define CFE_AUTOCOLOR 0x40000000
#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_SELCHANGE 0x00080000
#define ENM_MOUSEEVENTS 0x00020000
#define ES_SAVESEL 0x00008000
#define ES_SUNKEN 0x00004000
#define ES_DISABLENOSCROLL 0x00002000

struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};
struct CHARFORMAT {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[32];
};
struct MSGFILTER {
    NMHDR nmhdr;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

namespace win {

class ImageList;

// The items of a list box or of a combo box's list.
struct ListModel {
    struct Item {
        std::string text;
        LPARAM data = 0;
        bool selected = false;
    };
    std::vector<Item> items;
    bool sorted = false;
    int current = -1;

    int add(std::string text);
    int insert(int index, std::string text);
    int remove(int index);
    int findPrefix(int after, std::string_view text) const;
    int findExact(int after, std::string_view text) const;
};

// Order of a sorted list: code page 936 bytes, unsigned, ASCII letters without regard to case.
int collate(std::string_view a, std::string_view b);

struct Button : HWND__ {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    HGDIOBJ image = nullptr;
    UINT kind() const { return style & BS_TYPEMASK; }
    bool isCheckBox() const;
    bool isRadio() const;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
};

struct Edit : HWND__ {
    int selStart = 0, selEnd = 0;
    bool modified = false;
    int limit = 0;
    std::optional<std::string> undoText;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
    // Replaces the selection as typing or pasting does: remembers the old text for Undo.
    void replaceSelection(std::string_view with, bool canUndo);
    virtual void changed();  // EN_UPDATE, EN_CHANGE
};

struct RichEdit : Edit {
    CHARFORMAT defaultFormat{};
    DWORD eventMask = 0;
    COLORREF background = RGB(255, 255, 255);
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void changed() override;
};

struct Static : HWND__ {
    HGDIOBJ image = nullptr;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
};

struct ListBox : HWND__ {
    ListModel list;
    bool multiple() const { return style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
};

struct ComboBox : HWND__ {
    ListModel list;
    bool dropped = false;
    int limit = 0;
    UINT kind() const { return style & 3; }
    bool hasEdit() const { return kind() != CBS_DROPDOWNLIST; }
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
    void setCurrent(int index);
};

struct ListView : HWND__ {
    struct Column {
        std::string text;
        int width = 50;
        int fmt = LVCFMT_LEFT;
        int subItem = 0;
    };
    struct Item {
        std::vector<std::string> texts;
        UINT state = 0;
        int image = 0;
        LPARAM data = 0;
    };
    std::vector<Column> columns;
    std::vector<Item> items;
    COLORREF textBk;
    COLORREF bk;
    COLORREF textColor = 0;
    HIMAGELIST images[3]{};
    DWORD extendedStyle = 0;
    ListView();
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
    // Sets an item's state bits under the mask, with LVN_ITEMCHANGED when they change.
    bool setState(int index, UINT state, UINT mask);
};

struct UpDown : HWND__ {
    HWND buddy = nullptr;
    int lower = 0, upper = 100, pos = 0;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void setPos(int p);
};

struct ToolTip : HWND__ {
    struct Tool {
        HWND owner;
        UINT_PTR id;
        RECT rect;
        std::string text;
        bool callback;
    };
    std::vector<Tool> tools;
    bool active = true;
    int relayed = 0;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

struct Toolbar : HWND__ {
    std::vector<TBBUTTON> buttons;
    SIZE bitmapSize{16, 15};
    SIZE buttonSize{23, 22};
    int images = 0;
    std::vector<UINT> bitmapIds;
    HWND tooltips = nullptr;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
};

struct DialogWindow : HWND__ {
    int defId = IDOK;
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A person's actions on a control; each returns "" when done, else why it was refused.
std::string userType(HWND control, std::string_view text);
std::string userClick(HWND control);
std::string userCheck(HWND control, UINT state);
std::string userSelect(HWND control, const std::vector<int>& indices);
// The item index of a list box, combo box or list view whose text is exactly `text`, else the
// first that begins with it (without regard to case); -1 when none.
int findItem(HWND control, std::string_view text);
// A control's or menu item's text as a person reads it: mnemonic marks go ("&&" is a plain "&"),
// tabs and line ends become blanks, blanks at the ends go.
std::string readableText(std::string_view cp936);
// Presses a tool-bar button: WM_COMMAND to the bar's notification window when the button is enabled.
std::string userPressToolbarButton(HWND toolbar, int commandId);
// A radio button's group: the siblings from the group's first control up to the next WS_GROUP.
std::vector<HWND> radioGroup(HWND radio);

}  // namespace win
