// The window tree, message delivery, posted messages, timers and window geometry.
#include "platform/win/window.h"
#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include "platform/win/controls.h"
#include "platform/win/grid.h"
#include "platform/win/ini_file.h"
#include "platform/win/menu.h"

namespace win {
namespace {

// Keeps a whole window system in memory: an HWND points to an object in a parent and child tree,
// and this shared record says which of them exist and which has focus, activation or capture.
// createWindowOf registers a window, SendMessage hands each message to the window's sink or else
// to defaultProc, and DestroyWindow takes the window out again. Posted messages and timers wait
// until dispatchPosted or fireTimers is called. Destroyed windows stay allocated until the
// outermost message returns, so code that sends a message should ask isLive before it relies on
// the handle again.
struct State {
    // A handle is valid exactly while it is in this set. The pointers here do not own the windows.
    std::set<HWND> live;
    std::vector<HWND> order;  // creation order of live windows
    // Owns destroyed windows until the message depth is back at 0.
    std::vector<std::unique_ptr<HWND__>> graveyard;
    std::deque<MSG> posted;
    // Window, then timer id, then interval. The interval is stored, but fireTimers does not look
    // at it.
    std::map<HWND, std::map<UINT_PTR, UINT>> timers;
    // Number of DepthGuards now on the stack, so 0 means that no message is being handled.
    int depth = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

State& state() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static State& s = *new State;
    return s;
}

// Windows destroyed while a message is being handled are freed once the outermost message
// returns, so no handler on the stack is left standing on freed memory.
struct DepthGuard {
    DepthGuard() { ++state().depth; }
    ~DepthGuard() {
        // A nested message going from depth 2 to 1 frees nothing; only the step from 1 to 0 does.
        if (--state().depth == 0) state().graveyard.clear();
    }
};

// Class names are compared without regard to case. A name not listed here gets a plain HWND__,
// whose behaviour then comes from its sink.
std::unique_ptr<HWND__> makeWindow(std::string_view cls) {
    if (equalNoCase(cls, "BUTTON")) return std::make_unique<Button>();
    if (equalNoCase(cls, "EDIT")) return std::make_unique<Edit>();
    if (equalNoCase(cls, "RichEdit20A") || equalNoCase(cls, "RICHEDIT") || equalNoCase(cls, "RichEdit20W"))
        return std::make_unique<RichEdit>();
    if (equalNoCase(cls, "STATIC")) return std::make_unique<Static>();
    if (equalNoCase(cls, "LISTBOX")) return std::make_unique<ListBox>();
    if (equalNoCase(cls, "COMBOBOX")) return std::make_unique<ComboBox>();
    if (equalNoCase(cls, "SysListView32")) return std::make_unique<ListView>();
    if (equalNoCase(cls, "msctls_updown32")) return std::make_unique<UpDown>();
    if (equalNoCase(cls, "tooltips_class32")) return std::make_unique<ToolTip>();
    if (equalNoCase(cls, "ToolbarWindow32")) return std::make_unique<Toolbar>();
    if (equalNoCase(cls, "#32770")) return std::make_unique<DialogWindow>();
    if (equalNoCase(cls, kGridClassName)) return std::make_unique<Grid>();
    return std::make_unique<HWND__>();
}

// The desktop is never put in the live set, so isLive is false for it and SendMessage ignores it.
// Functions that accept it must compare against it by name.
HWND desktopWindow() {
    static HWND__ d = [] {
        HWND__ w;
        w.className = "#32769";
        w.style = WS_VISIBLE;
        w.rect = {0, 0, 1280, 1024};
        return w;
    }();
    return &d;
}

// Reports the client size, not the outer size, so frame, caption and menu are already taken off.
void sendSize(HWND wnd) {
    RECT c{};  // a window that is gone has no client area: a size of 0 by 0
    GetClientRect(wnd, &c);
    SendMessage(wnd, WM_SIZE, IsZoomed(wnd) ? SIZE_MAXIMIZED : (IsIconic(wnd) ? SIZE_MINIMIZED : SIZE_RESTORED),
                MAKELPARAM(c.right, c.bottom));
}

}  // namespace

// Only looks the pointer up and never follows it, so a handle whose window has been freed can be
// passed.
bool isLive(HWND wnd) { return wnd && state().live.count(wnd) > 0; }

HWND desktop() { return desktopWindow(); }

HWND createWindow(std::string_view className, std::string_view text, DWORD style, DWORD exStyle, int x, int y, int cx,
                  int cy, HWND parent, int id, MessageSink* sink, LPVOID createParam) {
    return createWindowOf(makeWindow(className), className, text, style, exStyle, x, y, cx, cy, parent, id, sink,
                          createParam);
}

// Takes over the window object, fills it in, links it into the tree and sends WM_CREATE. Returns
// null when the parent does not fit or the handler refuses; on the early returns the unique_ptr
// still owns the object and frees it.
HWND createWindowOf(std::unique_ptr<HWND__> owned, std::string_view className, std::string_view text, DWORD style,
                    DWORD exStyle, int x, int y, int cx, int cy, HWND parent, int id, MessageSink* sink,
                    LPVOID createParam) {
    if (parent && !isLive(parent) && parent != desktopWindow()) return nullptr;
    // The desktop passes the test above but is not live, so it can stand behind a top-level window
    // and not hold a child.
    if ((style & WS_CHILD) && !isLive(parent)) return nullptr;
    HWND w = owned.get();
    w->className = std::string(className);
    w->text = std::string(text);
    w->style = style;
    w->exStyle = exStyle;
    // Only child windows carry a control id; others get 0.
    w->id = (style & WS_CHILD) ? id : 0;
    w->rect = {x, y, x + cx, y + cy};
    w->sink = sink;
    // A child is linked both ways with its parent, while another window only remembers its owner.
    // DestroyWindow follows both kinds of link.
    if (style & WS_CHILD) {
        w->parent = parent;
        parent->children.push_back(w);
    } else {
        w->owner = parent == desktopWindow() ? nullptr : parent;
    }
    // The list keeps its own copy of the sort flag, so it must be set wherever the style changes;
    // SetWindowLong does the same.
    if (auto* cb = dynamic_cast<ComboBox*>(w)) cb->list.sorted = style & CBS_SORT;
    if (auto* lb = dynamic_cast<ListBox*>(w)) lb->list.sorted = style & LBS_SORT;
    // Registration must come before WM_CREATE, because SendMessage drops messages to windows that
    // are not live.
    state().live.insert(w);
    state().order.push_back(w);
    // From here on no smart pointer owns the window until DestroyWindow hands it to the graveyard.
    owned.release();
    CREATESTRUCT cs{createParam, nullptr, nullptr, parent, cy, cx, y, x, static_cast<LONG>(style), w->text.c_str(),
                    w->className.c_str(), exStyle};
    // A handler that answers -1 cancels the creation. The window is already registered and linked,
    // so it has to go through DestroyWindow.
    if (SendMessage(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(w);
        return nullptr;
    }
    return w;
}

// Sends WM_COMMAND to the explicit notify target, else the parent, else the owner. The id travels
// in the low word and the code in the high word.
void notifyParent(HWND control, UINT code) {
    if (!isLive(control)) return;
    HWND target = control->notifyTarget ? control->notifyTarget : control->parent;
    if (!target) target = control->owner;
    if (!target) return;
    SendMessage(target, WM_COMMAND, MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control));
}

// Unlike the WM_COMMAND form, this one does not fall back to the owner. The handler's answer is
// returned, so callers can read it as a veto, as userType does for an up-down control; 0 also
// means that nobody was there to ask.
LRESULT notifyParent(HWND control, NMHDR& header) {
    if (!isLive(control)) return 0;
    HWND target = control->notifyTarget ? control->notifyTarget : control->parent;
    if (!target) return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(control->id);
    return SendMessage(target, WM_NOTIFY, static_cast<WPARAM>(control->id), reinterpret_cast<LPARAM>(&header));
}

void dispatchPosted() {
    while (!state().posted.empty()) {
        MSG m = state().posted.front();
        // The message leaves the queue before it is sent, so a handler that calls dispatchPosted
        // itself does not deliver it twice. Messages posted by handlers are delivered in this same
        // run.
        state().posted.pop_front();
        // The window may have been destroyed after the message was posted.
        if (isLive(m.hwnd)) SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
    }
}

void fireTimers() {
    // Works on a copy, since handlers may set or kill timers and so change the map during the
    // loop. Each timer in the copy fires once if its window still lives.
    auto timers = state().timers;
    for (const auto& [wnd, ids] : timers)
        for (const auto& [id, elapse] : ids)
            if (isLive(wnd)) SendMessage(wnd, WM_TIMER, id, 0);
}

void paintTree(HWND top) {
    if (!isLive(top)) return;
    if (top->needsPaint) SendMessage(top, WM_PAINT, 0, 0);
    // Parents paint before their children, and the list is copied because a paint handler may add
    // or remove children.
    auto kids = top->children;
    for (HWND c : kids) paintTree(c);
}

// Lists windows without WS_CHILD in creation order. The result is a copy, so windows can be
// destroyed while a caller walks it.
std::vector<HWND> topLevelWindows() {
    std::vector<HWND> out;
    for (HWND w : state().order)
        if (isLive(w) && !(w->style & WS_CHILD)) out.push_back(w);
    return out;
}

// Gives the width of the non-client area on each side. A captioned window without a thick frame
// has 3 at the left, right and bottom and 3 + 18 = 21 at the top; a menu makes the top 40.
RECT frameInsets(HWND wnd) {
    RECT r{0, 0, 0, 0};
    if (!isLive(wnd)) return r;
    int border = 0;
    if (wnd->style & WS_THICKFRAME) border = 4;
    else if ((wnd->style & WS_DLGFRAME) || (wnd->className == "#32770" && !(wnd->style & WS_CHILD))) border = 3;
    else if (wnd->style & WS_BORDER) border = 1;
    r.left = r.right = r.bottom = border;
    r.top = border;
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared;
    // otherwise a plain border would count as a caption.
    if ((wnd->style & WS_CAPTION) == WS_CAPTION) r.top += 18;
    if (wnd->menu && !(wnd->style & WS_CHILD)) r.top += 19;
    return r;
}

// Adds up position and frame from the window to its top-level ancestor, since a child's rect is
// relative to its parent's client area. A frameless child at (10, 10) in a captioned window at
// (100, 50) with 3-wide borders gives (113, 81).
POINT clientOrigin(HWND wnd) {
    POINT p{0, 0};
    for (HWND w = wnd; isLive(w); w = (w->style & WS_CHILD) ? w->parent : nullptr) {
        RECT in = frameInsets(w);
        p.x += w->rect.left + in.left;
        p.y += w->rect.top + in.top;
    }
    return p;
}

}  // namespace win

// Standard handling for windows without a sink, and for messages a sink passes on through
// DefWindowProc.
LRESULT HWND__::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
            needsPaint = true;
            return TRUE;
        case WM_GETTEXT: {
            // A size of 0 must stop here, because wParam - 1 would wrap round to a huge count.
            if (wParam == 0 || !lParam) return 0;
            // One byte is kept for the terminator: a buffer of 4 gets "Hel" from "Hello", and the
            // result is 3.
            size_t n = std::min<size_t>(text.size(), wParam - 1);
            std::memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
            reinterpret_cast<char*>(lParam)[n] = 0;
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(text.size());
        case WM_SETFONT:
            font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font);
        case WM_SETICON: {
            // Any wParam other than ICON_BIG means the small icon. The old handle is returned to
            // the sender.
            HICON old = wParam == ICON_BIG ? bigIcon : smallIcon;
            (wParam == ICON_BIG ? bigIcon : smallIcon) = reinterpret_cast<HICON>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_CLOSE:
            // A sink that wants to keep its window open has to handle WM_CLOSE without passing it
            // on. The guard in the caller keeps this object allocated until the message is done.
            DestroyWindow(this);
            return 0;
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(this, &ps);
            paintSelf(dc);
            EndPaint(this, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_SYSCOMMAND:
            return 0;
        default:
            return 0;
    }
}

void HWND__::paintSelf(HDC) {}

LRESULT SendMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!win::isLive(wnd)) return 0;
    // Must stand before the handler runs, so a window destroyed by its own handler keeps its
    // memory until the outermost message returns.
    win::DepthGuard guard;
    // A sink replaces the default handling completely; defaultProc then runs only if the sink asks
    // for it.
    if (wnd->sink) return wnd->sink->windowProc(wnd, message, wParam, lParam);
    return wnd->defaultProc(message, wParam, lParam);
}

BOOL PostMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!win::isLive(wnd)) return FALSE;
    win::state().posted.push_back(MSG{wnd, message, wParam, lParam, 0, {0, 0}});
    return TRUE;
}

// Goes past the sink on purpose: SendMessage would call the same sink again and recurse without
// end.
LRESULT DefWindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!win::isLive(wnd)) return 0;
    win::DepthGuard guard;
    return wnd->defaultProc(message, wParam, lParam);
}

BOOL IsWindow(HWND wnd) { return win::isLive(wnd) ? TRUE : FALSE; }

// Takes the window down in a fixed order: WM_DESTROY while the children still exist, then the
// children and owned windows, then the links and shared state, and last WM_NCDESTROY.
BOOL DestroyWindow(HWND wnd) {
    // A window stays live while its WM_DESTROY handler runs, so the dead flag is what stops a
    // second destroy from inside it.
    if (!win::isLive(wnd) || wnd->dead) return FALSE;
    // Keeps everything destroyed below allocated until the end. Called outside any message, this
    // is the outermost guard, so wnd itself is freed as the function returns.
    win::DepthGuard guard;
    wnd->dead = true;
    SendMessage(wnd, WM_DESTROY, 0, 0);
    // Children and owned windows go with their parent or owner.
    auto kids = wnd->children;
    // Each child removes itself from wnd->children, so the loop needs the copy.
    for (HWND c : kids) DestroyWindow(c);
    // Destroying one owned window may take others in this list with it. Their memory is held by
    // the guard, so the owner can still be read, and DestroyWindow returns FALSE for them.
    for (HWND w : win::topLevelWindows())
        if (w->owner == wnd) DestroyWindow(w);
    if (wnd->parent && win::isLive(wnd->parent)) {
        auto& siblings = wnd->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), wnd), siblings.end());
    }
    auto& s = win::state();
    // No shared entry may keep the handle, or focus, capture or a timer would later lead to freed
    // memory.
    s.timers.erase(wnd);
    if (s.focus == wnd) s.focus = nullptr;
    if (s.active == wnd) s.active = nullptr;
    if (s.capture == wnd) s.capture = nullptr;
    // Has to be sent before the window leaves the live set, or SendMessage would drop it. It is
    // the last message the sink gets.
    SendMessage(wnd, WM_NCDESTROY, 0, 0);
    wnd->sink = nullptr;
    s.live.erase(wnd);
    s.order.erase(std::remove(s.order.begin(), s.order.end(), wnd), s.order.end());
    // A menu belongs to its top-level window and goes with it; a child's menu is left alone.
    if (wnd->menu && !(wnd->style & WS_CHILD)) DestroyMenu(wnd->menu);
    s.graveyard.emplace_back(wnd);
    return TRUE;
}

BOOL SetWindowText(HWND wnd, LPCTSTR text) { return SendMessage(wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE; }

int GetWindowText(HWND wnd, LPTSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the caller gets a valid empty string when the window is gone or its sink
    // does not answer.
    buffer[0] = 0;
    return static_cast<int>(SendMessage(wnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND wnd) { return static_cast<int>(SendMessage(wnd, WM_GETTEXTLENGTH, 0, 0)); }

// Changes only style bits and leaves the rect as it is, even for maximize and minimize. Returns
// whether the window was visible before.
BOOL ShowWindow(HWND wnd, int command) {
    if (!win::isLive(wnd)) return FALSE;
    BOOL was = (wnd->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    DWORD old = wnd->style;
    if (show) wnd->style |= WS_VISIBLE;
    else wnd->style &= ~WS_VISIBLE;
    if (command == SW_MAXIMIZE) {
        // The maximized and minimized bits exclude each other, so setting one clears the other.
        wnd->style = (wnd->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    } else if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) {
        wnd->style = (wnd->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    } else if (command == SW_RESTORE || command == SW_SHOWNORMAL) {
        wnd->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    }
    // The XOR picks out the bits that changed, so showing a window that is already visible sends
    // no message.
    if ((old ^ wnd->style) & WS_VISIBLE) SendMessage(wnd, WM_SHOWWINDOW, show, 0);
    if ((old ^ wnd->style) & (WS_MAXIMIZE | WS_MINIMIZE)) win::sendSize(wnd);
    wnd->needsPaint = true;
    return was;
}

// The window and each parent above it must have WS_VISIBLE. The climb ends at the first window
// that is not a child, so a hidden owner does not matter.
BOOL IsWindowVisible(HWND wnd) {
    for (HWND w = wnd; win::isLive(w); w = (w->style & WS_CHILD) ? w->parent : nullptr)
        if (!(w->style & WS_VISIBLE)) return FALSE;
    return win::isLive(wnd) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND wnd, BOOL enable) {
    if (!win::isLive(wnd)) return FALSE;
    BOOL wasDisabled = (wnd->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) wnd->style &= ~WS_DISABLED;
    else wnd->style |= WS_DISABLED;
    // Compares the old disabled state with the wanted one, so WM_ENABLE is sent only on a real
    // change: enabling a disabled window compares 1 with 0 and sends it.
    if (wasDisabled != !enable) {
        SendMessage(wnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
        wnd->needsPaint = true;
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND wnd) { return win::isLive(wnd) && !(wnd->style & WS_DISABLED) ? TRUE : FALSE; }

BOOL SetWindowPos(HWND wnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    if (!win::isLive(wnd)) return FALSE;
    // Kept so that WM_MOVE and WM_SIZE go out only when position or size really changed.
    RECT old = wnd->rect;
    if (!(flags & SWP_NOMOVE)) {
        // Right and bottom are shifted while left and top still hold the old values. Moving from
        // left 10, right 60 to x = 30 gives right 80, and the width stays 50.
        wnd->rect.right += x - wnd->rect.left;
        wnd->rect.bottom += y - wnd->rect.top;
        wnd->rect.left = x;
        wnd->rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        // Builds on the left edge set by the move above, so the move must come first. Negative
        // sizes count as 0.
        wnd->rect.right = wnd->rect.left + std::max(0, cx);
        wnd->rect.bottom = wnd->rect.top + std::max(0, cy);
    }
    // Only the topmost flag is kept; the order among siblings does not change.
    if (!(flags & SWP_NOZORDER)) {
        if (after == HWND_TOPMOST) wnd->exStyle |= WS_EX_TOPMOST;
        else if (after == HWND_NOTOPMOST) wnd->exStyle &= ~WS_EX_TOPMOST;
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(wnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(wnd, SW_HIDE);
    bool sized = (old.right - old.left) != (wnd->rect.right - wnd->rect.left) ||
                 (old.bottom - old.top) != (wnd->rect.bottom - wnd->rect.top);
    if (old.left != wnd->rect.left || old.top != wnd->rect.top) {
        // WM_MOVE carries the corner of the client area, not that of the outer frame.
        POINT o = win::clientOrigin(wnd);
        SendMessage(wnd, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    }
    // A changed frame can alter the client area while the outer size stays the same, so
    // SWP_FRAMECHANGED forces WM_SIZE.
    if (sized || (flags & SWP_FRAMECHANGED)) win::sendSize(wnd);
    if (!(flags & SWP_NOREDRAW)) wnd->needsPaint = true;
    return TRUE;
}

BOOL MoveWindow(HWND wnd, int x, int y, int cx, int cy, BOOL repaint) {
    return SetWindowPos(wnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND wnd, LPRECT rect) {
    if (!win::isLive(wnd) || !rect) return FALSE;
    *rect = wnd->rect;
    // A child's rect is relative to its parent's client area and needs that origin added; a
    // top-level rect is in screen coordinates already.
    if ((wnd->style & WS_CHILD) && wnd->parent) {
        POINT o = win::clientOrigin(wnd->parent);
        rect->left += o.x;
        rect->right += o.x;
        rect->top += o.y;
        rect->bottom += o.y;
    }
    return TRUE;
}

BOOL GetClientRect(HWND wnd, LPRECT rect) {
    if (!rect) return FALSE;
    // Asked before isLive, which is false for the desktop.
    if (wnd == win::desktop()) {
        *rect = wnd->rect;
        return TRUE;
    }
    if (!win::isLive(wnd)) return FALSE;
    RECT in = win::frameInsets(wnd);
    rect->left = rect->top = 0;
    // The client area starts at 0, 0 and never gets negative. A captioned window of 200 by 100
    // with 3-wide borders has 194 by 76 left.
    rect->right = std::max<LONG>(0, wnd->rect.right - wnd->rect.left - in.left - in.right);
    rect->bottom = std::max<LONG>(0, wnd->rect.bottom - wnd->rect.top - in.top - in.bottom);
    return TRUE;
}

BOOL ClientToScreen(HWND wnd, LPPOINT point) {
    if (!win::isLive(wnd) || !point) return FALSE;
    POINT o = win::clientOrigin(wnd);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND wnd, LPPOINT point) {
    if (!win::isLive(wnd) || !point) return FALSE;
    POINT o = win::clientOrigin(wnd);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// Moves points by the difference of the two client origins. A handle that is not live, such as
// null or the desktop, counts as the screen with origin (0, 0).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a = win::isLive(from) ? win::clientOrigin(from) : POINT{0, 0};
    POINT b = win::isLive(to) ? win::clientOrigin(to) : POINT{0, 0};
    for (UINT i = 0; i < count; ++i) {
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
    return MAKELONG(a.x - b.x, a.y - b.y);
}

BOOL GetWindowPlacement(HWND wnd, WINDOWPLACEMENT* placement) {
    if (!win::isLive(wnd) || !placement) return FALSE;
    placement->flags = 0;
    // Hidden wins over maximized, and maximized over minimized.
    placement->showCmd = !(wnd->style & WS_VISIBLE) ? SW_HIDE
                         : (wnd->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                         : (wnd->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                       : SW_SHOWNORMAL;
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    // The current rect serves as the normal position, because ShowWindow does not resize on
    // maximize or minimize.
    placement->rcNormalPosition = wnd->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND wnd, const WINDOWPLACEMENT* placement) {
    if (!win::isLive(wnd) || !placement) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    SetWindowPos(wnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(wnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

LONG GetWindowLong(HWND wnd, int index) {
    if (!win::isLive(wnd)) return 0;
    switch (index) {
        case GWL_STYLE: return static_cast<LONG>(wnd->style);
        case GWL_EXSTYLE: return static_cast<LONG>(wnd->exStyle);
        case GWL_ID: return wnd->id;
        case GWL_USERDATA: return static_cast<LONG>(wnd->userData);
        default: return 0;
    }
}

LONG SetWindowLong(HWND wnd, int index, LONG value) {
    if (!win::isLive(wnd)) return 0;
    LONG old = GetWindowLong(wnd, index);
    switch (index) {
        case GWL_STYLE:
            // DWORD is an unsigned long and may have 64 bits, so the mask cuts off the sign
            // extension of a negative LONG: -1 becomes 0xffffffff.
            wnd->style = static_cast<DWORD>(value) & 0xffffffffUL;
            if (auto* cb = dynamic_cast<win::ComboBox*>(wnd)) cb->list.sorted = wnd->style & CBS_SORT;
            if (auto* lb = dynamic_cast<win::ListBox*>(wnd)) lb->list.sorted = wnd->style & LBS_SORT;
            break;
        case GWL_EXSTYLE: wnd->exStyle = static_cast<DWORD>(value) & 0xffffffffUL; break;
        case GWL_ID: wnd->id = value; break;
        case GWL_USERDATA: wnd->userData = value; break;
        default: break;
    }
    wnd->needsPaint = true;
    return old;
}

// The answer depends on the style: the parent for a child, the owner for any other window.
HWND GetParent(HWND wnd) {
    if (!win::isLive(wnd)) return nullptr;
    return (wnd->style & WS_CHILD) ? wnd->parent : wnd->owner;
}

HWND SetParent(HWND wnd, HWND parent) {
    if (!win::isLive(wnd)) return nullptr;
    HWND old = GetParent(wnd);
    if (wnd->style & WS_CHILD) {
        // A child cannot be without a live parent, so null is refused here, while a top-level
        // window may lose its owner.
        if (!win::isLive(parent)) return nullptr;
        auto& s = wnd->parent->children;
        s.erase(std::remove(s.begin(), s.end(), wnd), s.end());
        wnd->parent = parent;
        // The window goes to the end of the new parent's list, which also decides its place in
        // radio groups and GetWindow.
        parent->children.push_back(wnd);
    } else {
        wnd->owner = parent;
    }
    return old;
}

HWND GetWindow(HWND wnd, UINT command) {
    if (!win::isLive(wnd)) return nullptr;
    switch (command) {
        case GW_CHILD: return wnd->children.empty() ? nullptr : wnd->children.front();
        case GW_OWNER: return wnd->owner;
        case GW_HWNDNEXT: {
            if (!(wnd->style & WS_CHILD) || !wnd->parent) return nullptr;
            auto& s = wnd->parent->children;
            auto it = std::find(s.begin(), s.end(), wnd);
            // Steps past the window itself and gives null at the end of the list.
            return (it == s.end() || ++it == s.end()) ? nullptr : *it;
        }
        case GW_HWNDFIRST:
            return (wnd->style & WS_CHILD) && wnd->parent ? wnd->parent->children.front() : wnd;
        default: return nullptr;
    }
}

// Searches direct children only and returns the first with the id. Null for a missing control is
// harmless to the dialog helpers below, as SendMessage answers 0 for it.
HWND GetDlgItem(HWND dialog, int id) {
    if (!win::isLive(dialog)) return nullptr;
    for (HWND c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND wnd) { return win::isLive(wnd) ? wnd->id : 0; }

// Climbs the parent chain, so descendants at any depth count, but owned windows do not.
BOOL IsChild(HWND parent, HWND wnd) {
    for (HWND w = wnd; win::isLive(w) && (w->style & WS_CHILD); w = w->parent)
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetDesktopWindow() { return win::desktop(); }
HWND GetFocus() { return win::state().focus; }

HWND SetFocus(HWND wnd) {
    auto& s = win::state();
    HWND old = s.focus;
    if (wnd && !win::isLive(wnd)) return nullptr;
    // Setting the focus where it already is sends no messages.
    if (old == wnd) return old;
    // Stored before the messages go out, so a handler that calls GetFocus sees the new window.
    s.focus = wnd;
    if (win::isLive(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd), 0);
    // Asked again because the WM_KILLFOCUS handler may have destroyed the window.
    if (win::isLive(wnd)) SendMessage(wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetActiveWindow() { return win::state().active; }

HWND SetActiveWindow(HWND wnd) {
    HWND old = win::state().active;
    // Null or a dead handle leaves the active window as it was, and no activation message is sent.
    if (win::isLive(wnd)) win::state().active = wnd;
    return old;
}

BOOL SetForegroundWindow(HWND wnd) { return SetActiveWindow(wnd), win::isLive(wnd) ? TRUE : FALSE; }
HWND GetForegroundWindow() { return win::state().active; }
BOOL BringWindowToTop(HWND wnd) { return SetForegroundWindow(wnd); }
HWND GetCapture() { return win::state().capture; }

HWND SetCapture(HWND wnd) {
    HWND old = win::state().capture;
    // Null or a dead handle releases the capture.
    win::state().capture = win::isLive(wnd) ? wnd : nullptr;
    return old;
}

BOOL ReleaseCapture() {
    win::state().capture = nullptr;
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = {0, 0};
    return TRUE;
}

// Marks the whole window whatever rectangle is given; painting waits for UpdateWindow or
// paintTree.
BOOL InvalidateRect(HWND wnd, const RECT*, BOOL) {
    if (!win::isLive(wnd)) return FALSE;
    wnd->needsPaint = true;
    return TRUE;
}

BOOL UpdateWindow(HWND wnd) {
    if (!win::isLive(wnd)) return FALSE;
    if (wnd->needsPaint) SendMessage(wnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL RedrawWindow(HWND wnd, const RECT* rect, HRGN, UINT flags) {
    if (!win::isLive(wnd)) return FALSE;
    if (flags & RDW_INVALIDATE) InvalidateRect(wnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_UPDATENOW) {
        // Children are painted only on request, and paintTree skips windows that are not marked.
        if (flags & RDW_ALLCHILDREN) win::paintTree(wnd);
        else UpdateWindow(wnd);
    }
    return TRUE;
}

int SetWindowRgn(HWND wnd, HRGN region, BOOL redraw) {
    if (!win::isLive(wnd)) return 0;
    // The window owns its region and deletes the old one when another takes its place. Setting the
    // same handle again must not delete it.
    if (wnd->region && wnd->region != region) DeleteObject(wnd->region);
    wnd->region = region;
    if (redraw) wnd->needsPaint = true;
    return 1;
}

UINT_PTR SetTimer(HWND wnd, UINT_PTR id, UINT elapse, void*) {
    if (!win::isLive(wnd)) return 0;
    // Setting a timer again under the same id replaces its interval and adds no second timer.
    win::state().timers[wnd][id] = elapse;
    return id ? id : 1;
}

BOOL KillTimer(HWND wnd, UINT_PTR id) {
    auto it = win::state().timers.find(wnd);
    if (it == win::state().timers.end()) return FALSE;
    return it->second.erase(id) ? TRUE : FALSE;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int size) {
    return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char buf[32];
    // The same bits read two ways: 0xffffffff is written as -1 when signed and as 4294967295
    // otherwise.
    if (isSigned) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    else std::snprintf(buf, sizeof buf, "%u", value);
    return SetDlgItemText(dialog, id, buf);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char buf[64];
    // A missing control leaves an empty string, which fails the test below and gives 0.
    GetDlgItemText(dialog, id, buf, sizeof buf);
    char* p = buf;
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    long long v = std::strtoll(p, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Needs at least one digit, nothing but blanks after the number, and no minus sign unless
    // isSigned: " 42 " gives 42, while "4x" and "" fail.
    bool ok = end != p && end && *end == 0 && (isSigned || v >= 0) && v <= 0xffffffffLL;
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(v) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    // The comma drops the message result; the return value only tells whether the control exists.
    return SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, check, 0), GetDlgItem(dialog, id) ? TRUE : FALSE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    if (!win::isLive(dialog)) return FALSE;
    // Checks one button and clears the rest of the id range: with 10 to 12 and check 11, buttons
    // 10 and 12 are cleared.
    for (HWND c : dialog->children)
        if (c->id >= first && c->id <= last) SendMessage(c, BM_SETCHECK, c->id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL IsIconic(HWND wnd) { return win::isLive(wnd) && (wnd->style & WS_MINIMIZE) ? TRUE : FALSE; }
BOOL IsZoomed(HWND wnd) { return win::isLive(wnd) && (wnd->style & WS_MAXIMIZE) ? TRUE : FALSE; }
BOOL LockWindowUpdate(HWND) { return TRUE; }

int GetSystemMetrics(int index) {
    switch (index) {
        // The screen size must agree with the rect given to the desktop window.
        case SM_CXSCREEN: return 1280;
        case SM_CYSCREEN: return 1024;
        case SM_CXICON: case SM_CYICON: return 32;
        case SM_CXSMICON: case SM_CYSMICON: return 16;
        default: return 0;
    }
}
