// Message maps: a class lists the messages, commands, notifications and command-update queries it
// handles between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP; each entry calls the named member with the
// message's arguments unpacked, and a class's map falls back to its base class's. Handlers are
// named as in MFC 4.2 (ON_BN_CLICKED(IDC_X, OnX)).
#pragma once
#include "platform/win/win32.h"

// Builds, for each class, a static table that ties a message, a code and an ID range to a small
// function calling one member. BEGIN_MESSAGE_MAP opens a function and its array, the ON_ macros
// add rows, and END_MESSAGE_MAP closes both and links to the base class's map. A row's function
// gets the target and an AFX_MSG_CALL, unpacks the arguments, may set the result, and returns
// whether it handled the message. CWnd, CDC, CMenu, CPoint and CCmdUI appear inside macros alone,
// so they must be declared where a map that uses them is written.
class CCmdTarget;

// One message as handed to a map entry; the entry sets the result.
struct AFX_MSG_CALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // For the control colour entries this holds a number and not a pointer: the control type
    // passed to OnCtlColor and CtlColor.
    void* extra;  // CCmdUI* for update queries
    LRESULT result;
};

// The BOOL says whether the message was handled; the value for the sender travels separately in
// call.result.
typedef BOOL (*AFX_ENTRY_HANDLER)(CCmdTarget* target, AFX_MSG_CALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    // First and last ID of the range covered. Entries for a single ID store it in both fields, and
    // window messages store 0.
    UINT nID;
    UINT nLastID;
    AFX_ENTRY_HANDLER handler;
};

struct AFX_MSGMAP {
    // A function and not a map pointer, because each map is a static local of its class's
    // GetThisMessageMap and cannot be named from outside.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define CN_COMMAND 0
// Update queries share WM_COMMAND with real commands, and this code alone tells their rows apart.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// Added to a message that is sent back to the control it came from: WM_COMMAND (0x0111) becomes
// 0xBD11, so a control's own rows do not mix with those for its children.
#define WM_REFLECT_BASE 0xBC00

// Leaves the access level at protected, so members declared after it need their own specifier.
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// Ends inside an open array initializer, so just entry macros may follow until END_MESSAGE_MAP.
// The two aliases let the entries and the closing macro refer to the classes without naming them
// again.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The all-zero row with a null handler marks the end of the table, which stores no length.
#define END_MESSAGE_MAP() \
        {0, 0, 0, 0, nullptr}}; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

// The lambda captures nothing and so converts to the plain AFX_ENTRY_HANDLER pointer. It is
// written inside a static member of the class, so protected and private handlers can be called. A
// comma in body must stand within parentheses, or the preprocessor takes it as an argument
// separator.
#define AFX_ENTRY_(msg, code, id, last, body) \
    {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(last), [](CCmdTarget* _t, AFX_MSG_CALL& _c) -> BOOL { \
         ThisClass* self = static_cast<ThisClass*>(_t); \
         (void)self; \
         (void)_c; \
         body \
     }},

// commands and command updates
#define ON_COMMAND(id, fn) AFX_ENTRY_(WM_COMMAND, CN_COMMAND, id, id, self->fn(); return TRUE;)
// The low word of wParam is the command ID, so one handler can tell which command of the range
// arrived.
#define ON_COMMAND_RANGE(a, b, fn) AFX_ENTRY_(WM_COMMAND, CN_COMMAND, a, b, self->fn((UINT)LOWORD(_c.wParam)); return TRUE;)
// The handler's own return value becomes the entry's, so it can decline the command by returning
// FALSE.
#define ON_COMMAND_EX(id, fn) AFX_ENTRY_(WM_COMMAND, CN_COMMAND, id, id, return self->fn((UINT)LOWORD(_c.wParam));)
#define ON_UPDATE_COMMAND_UI(id, fn) \
    AFX_ENTRY_(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, self->fn(static_cast<CCmdUI*>(_c.extra)); return TRUE;)
#define ON_UPDATE_COMMAND_UI_RANGE(a, b, fn) \
    AFX_ENTRY_(WM_COMMAND, CN_UPDATE_COMMAND_UI, a, b, self->fn(static_cast<CCmdUI*>(_c.extra)); return TRUE;)
// Rows differ from commands by code alone. BN_CLICKED is 0, like CN_COMMAND, so ON_BN_CLICKED and
// ON_COMMAND for one ID produce rows with the same key.
#define ON_CONTROL(code, id, fn) AFX_ENTRY_(WM_COMMAND, code, id, id, self->fn(); return TRUE;)
#define ON_CONTROL_RANGE(code, a, b, fn) AFX_ENTRY_(WM_COMMAND, code, a, b, self->fn((UINT)LOWORD(_c.wParam)); return TRUE;)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
// The ID is 0 because the control is handling its own notification and needs no ID to find itself.
#define ON_CONTROL_REFLECT(code, fn) AFX_ENTRY_(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->fn(); return TRUE;)

// notifications
#define ON_NOTIFY(code, id, fn) \
    AFX_ENTRY_(WM_NOTIFY, code, id, id, self->fn(reinterpret_cast<NMHDR*>(_c.lParam), &_c.result); return TRUE;)
#define ON_NOTIFY_RANGE(code, a, b, fn) \
    AFX_ENTRY_(WM_NOTIFY, code, a, b, \
               self->fn((UINT)reinterpret_cast<NMHDR*>(_c.lParam)->idFrom, reinterpret_cast<NMHDR*>(_c.lParam), &_c.result); \
               return TRUE;)
// As with ON_COMMAND_EX, the handler decides whether the notification counts as handled; its
// answer to the sender goes through the result pointer.
#define ON_NOTIFY_EX(code, id, fn) \
    AFX_ENTRY_(WM_NOTIFY, code, id, id, \
               return self->fn((UINT)reinterpret_cast<NMHDR*>(_c.lParam)->idFrom, reinterpret_cast<NMHDR*>(_c.lParam), &_c.result);)
#define ON_NOTIFY_REFLECT(code, fn) \
    AFX_ENTRY_(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, self->fn(reinterpret_cast<NMHDR*>(_c.lParam), &_c.result); return TRUE;)

// window messages
#define ON_MESSAGE(msg, fn) AFX_ENTRY_(msg, 0, 0, 0, _c.result = self->fn(_c.wParam, _c.lParam); return TRUE;)
// The handler's value is passed on as the result: -1 from OnCreate makes window creation fail.
#define ON_WM_CREATE() AFX_ENTRY_(WM_CREATE, 0, 0, 0, _c.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(_c.lParam)); return TRUE;)
#define ON_WM_DESTROY() AFX_ENTRY_(WM_DESTROY, 0, 0, 0, self->OnDestroy(); return TRUE;)
#define ON_WM_NCDESTROY() AFX_ENTRY_(WM_NCDESTROY, 0, 0, 0, self->OnNcDestroy(); return TRUE;)
#define ON_WM_CLOSE() AFX_ENTRY_(WM_CLOSE, 0, 0, 0, self->OnClose(); return TRUE;)
#define ON_WM_PAINT() AFX_ENTRY_(WM_PAINT, 0, 0, 0, self->OnPaint(); return TRUE;)
#define ON_WM_TIMER() AFX_ENTRY_(WM_TIMER, 0, 0, 0, self->OnTimer(_c.wParam); return TRUE;)
// The low word is the width and the high word the height: lParam 0x01E00280 gives 640 by 480.
#define ON_WM_SIZE() \
    AFX_ENTRY_(WM_SIZE, 0, 0, 0, self->OnSize((UINT)_c.wParam, (short)LOWORD(_c.lParam), (short)HIWORD(_c.lParam)); return TRUE;)
#define ON_WM_GETMINMAXINFO() \
    AFX_ENTRY_(WM_GETMINMAXINFO, 0, 0, 0, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(_c.lParam)); return TRUE;)
// CPoint's LPARAM constructor keeps the sign, as screen positions can be negative on a monitor
// left of or above the main one.
#define ON_WM_NCHITTEST() AFX_ENTRY_(WM_NCHITTEST, 0, 0, 0, _c.result = (LRESULT)self->OnNcHitTest(CPoint(_c.lParam)); return TRUE;)
#define AFX_MOUSE_ENTRY_(msg, fn) AFX_ENTRY_(msg, 0, 0, 0, self->fn((UINT)_c.wParam, CPoint(_c.lParam)); return TRUE;)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_SETFOCUS() AFX_ENTRY_(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam))); return TRUE;)
#define ON_WM_KILLFOCUS() AFX_ENTRY_(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam))); return TRUE;)
#define ON_WM_ERASEBKGND() \
    AFX_ENTRY_(WM_ERASEBKGND, 0, 0, 0, _c.result = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(_c.wParam))); return TRUE;)
// One row, keyed on WM_CTLCOLORSTATIC, receives the control type in extra. The cast goes through
// size_t because a pointer cannot be cast directly to a smaller integer. The brush handle returned
// by the handler becomes the message result.
#define ON_WM_CTLCOLOR() \
    AFX_ENTRY_(WM_CTLCOLORSTATIC, 0, 0, 0, \
               _c.result = reinterpret_cast<LRESULT>(self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(_c.wParam)), \
                                                                      CWnd::FromHandle(reinterpret_cast<HWND>(_c.lParam)), (UINT)(size_t)_c.extra)); \
               return TRUE;)
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_ENTRY_(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, 0, \
               _c.result = reinterpret_cast<LRESULT>(self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(_c.wParam)), (UINT)(size_t)_c.extra)); \
               return TRUE;)
#define ON_WM_INITMENU() AFX_ENTRY_(WM_INITMENU, 0, 0, 0, self->OnInitMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(_c.wParam))); return TRUE;)
// The low word of lParam is the popup's position in its parent menu, and the high word is nonzero
// for the window menu.
#define ON_WM_INITMENUPOPUP() \
    AFX_ENTRY_(WM_INITMENUPOPUP, 0, 0, 0, \
               self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(_c.wParam)), (UINT)LOWORD(_c.lParam), (BOOL)HIWORD(_c.lParam)); \
               return TRUE;)
#define ON_WM_DROPFILES() AFX_ENTRY_(WM_DROPFILES, 0, 0, 0, self->OnDropFiles(reinterpret_cast<HDROP>(_c.wParam)); return TRUE;)
#define ON_WM_SHOWWINDOW() AFX_ENTRY_(WM_SHOWWINDOW, 0, 0, 0, self->OnShowWindow((BOOL)_c.wParam, (UINT)_c.lParam); return TRUE;)
// The low word is the hit-test code and the high word the mouse message that caused the request.
#define ON_WM_SETCURSOR() \
    AFX_ENTRY_(WM_SETCURSOR, 0, 0, 0, \
               _c.result = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)), LOWORD(_c.lParam), HIWORD(_c.lParam)); \
               return TRUE;)
#define ON_WM_SYSCOMMAND() AFX_ENTRY_(WM_SYSCOMMAND, 0, 0, 0, self->OnSysCommand((UINT)_c.wParam, _c.lParam); return TRUE;)
#define ON_WM_COPYDATA() \
    AFX_ENTRY_(WM_COPYDATA, 0, 0, 0, \
               _c.result = self->OnCopyData(CWnd::FromHandle(reinterpret_cast<HWND>(_c.wParam)), reinterpret_cast<COPYDATASTRUCT*>(_c.lParam)); \
               return TRUE;)
