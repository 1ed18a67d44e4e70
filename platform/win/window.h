// The window tree: every window (a frame, a dialog, a control, the host's main window) is an HWND__
// with its class, text, styles, rectangle, parent and children. A window behaves by its class (the
// default procedure of the control kinds in controls.h); a MessageSink attached to it (an MFC CWnd)
// sees every message first, as a subclassed window procedure does. Handles of destroyed windows are
// recognised: calls on them fail instead of touching freed memory.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/win/gdi.h"
#include "platform/win/win32.h"

namespace win {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual LRESULT windowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

}  // namespace win

struct HWND__ {
    virtual ~HWND__() = default;
    // The window class's own handling of a message (what DefWindowProc does for it).
    virtual LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the control's own look into the DC (frames, texts, items).
    virtual void paintSelf(HDC dc);

    std::string className;
    std::string text;  // code page 936
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    RECT rect{};  // in the parent's client coordinates; on the screen for a top-level window
    HWND parent = nullptr;
    HWND owner = nullptr;
    HWND notifyTarget = nullptr;  // where notifications go when not to the parent (TB_SETPARENT)
    std::vector<HWND> children;
    HMENU menu = nullptr;
    HFONT font = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    HRGN region = nullptr;
    win::MessageSink* sink = nullptr;
    LONG_PTR userData = 0;
    win::DisplayList painting;
    bool needsPaint = true;
    bool dead = false;
};

namespace win {

// Creates a window of the class (case-insensitive: "BUTTON", "EDIT", "RichEdit20A", "STATIC",
// "LISTBOX", "COMBOBOX", "SysListView32", "msctls_updown32", "tooltips_class32", "ToolbarWindow32",
// "#32770" dialogs; anything else is a plain window). The sink, when given, receives WM_CREATE.
HWND createWindow(std::string_view className, std::string_view text, DWORD style, DWORD exStyle, int x, int y,
                  int cx, int cy, HWND parent, int id, MessageSink* sink, LPVOID createParam = nullptr);
// The same with a window object of the caller's own kind (the host's main window).
HWND createWindowOf(std::unique_ptr<HWND__> object, std::string_view className, std::string_view text, DWORD style,
                    DWORD exStyle, int x, int y, int cx, int cy, HWND parent, int id, MessageSink* sink,
                    LPVOID createParam = nullptr);
// The window as the given class, or null when it is not a live window of that class.
template <class T>
T* as(HWND wnd);
bool isLive(HWND wnd);
// Sends WM_COMMAND (code, id) from a control to its parent (or its notification target).
void notifyParent(HWND control, UINT code);
// Sends WM_NOTIFY from a control to its parent.
LRESULT notifyParent(HWND control, NMHDR& header);
// Delivers the posted messages; the modal loops and the host call it between answers.
void dispatchPosted();
// Sends WM_TIMER once for every timer that is set (the host's idle tick).
void fireTimers();
// Paints every window of the tree that needs it (WM_PAINT, parents before children).
void paintTree(HWND top);
// Every live top-level window, in creation order.
std::vector<HWND> topLevelWindows();
// Client-area offset inside the window rectangle (borders, caption, menu bar).
RECT frameInsets(HWND wnd);
// The window's client origin in screen coordinates.
POINT clientOrigin(HWND wnd);
// The desktop, parent of nothing and owner of the boxes shown without an owner.
HWND desktop();
// Dialog-unit to pixel conversion for the dialogs' 9-point font (6 x 12 pixel base units).
inline int dluToPixelsX(int dlu) { return dlu * 6 / 4; }
inline int dluToPixelsY(int dlu) { return dlu * 12 / 8; }

}  // namespace win

template <class T>
T* win::as(HWND wnd) {
    return isLive(wnd) ? dynamic_cast<T*>(wnd) : nullptr;
}

LRESULT SendMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND wnd);
BOOL DestroyWindow(HWND wnd);
BOOL SetWindowText(HWND wnd, LPCTSTR text);
int GetWindowText(HWND wnd, LPTSTR buffer, int size);
int GetWindowTextLength(HWND wnd);
BOOL ShowWindow(HWND wnd, int command);
BOOL IsWindowVisible(HWND wnd);
BOOL EnableWindow(HWND wnd, BOOL enable);
BOOL IsWindowEnabled(HWND wnd);
BOOL SetWindowPos(HWND wnd, HWND after, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND wnd, int x, int y, int cx, int cy, BOOL repaint);
BOOL GetWindowRect(HWND wnd, LPRECT rect);
BOOL GetClientRect(HWND wnd, LPRECT rect);
BOOL ClientToScreen(HWND wnd, LPPOINT point);
BOOL ScreenToClient(HWND wnd, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL GetWindowPlacement(HWND wnd, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND wnd, const WINDOWPLACEMENT* placement);
LONG GetWindowLong(HWND wnd, int index);
LONG SetWindowLong(HWND wnd, int index, LONG value);
HWND GetParent(HWND wnd);
HWND SetParent(HWND wnd, HWND parent);
HWND GetWindow(HWND wnd, UINT command);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND wnd);
BOOL IsChild(HWND parent, HWND wnd);
HWND GetDesktopWindow();
HWND GetFocus();
HWND SetFocus(HWND wnd);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND wnd);
BOOL SetForegroundWindow(HWND wnd);
HWND GetForegroundWindow();
BOOL BringWindowToTop(HWND wnd);
HWND GetCapture();
HWND SetCapture(HWND wnd);
BOOL ReleaseCapture();
BOOL GetCursorPos(LPPOINT point);
BOOL InvalidateRect(HWND wnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND wnd);
BOOL RedrawWindow(HWND wnd, const RECT* rect, HRGN region, UINT flags);
int SetWindowRgn(HWND wnd, HRGN region, BOOL redraw);
UINT_PTR SetTimer(HWND wnd, UINT_PTR id, UINT elapse, void* timerProc);
BOOL KillTimer(HWND wnd, UINT_PTR id);
BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsIconic(HWND wnd);
BOOL IsZoomed(HWND wnd);
BOOL LockWindowUpdate(HWND wnd);
int GetSystemMetrics(int index);
