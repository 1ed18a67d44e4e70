// The hyperlink static: colours by state, fitting to its text, and the opening of its target with
// a readable reason when that fails.
#include "frame/hyper_link_static.h"

#include <string>
#include "platform/win/main_window.h"

// Turns a static control into a clickable link. PreSubclassWindow settles text and target, builds
// the font, fits the window to the text and adds a tooltip showing the target. Mouse moves switch
// m_over, which together with m_visited decides the colour at the next paint. A click hands the
// target to GotoURL, and the numeric result either marks the link visited or is turned into a
// message by ErrorText. The setters may be called before the window exists: they then only store
// their value.
BEGIN_MESSAGE_MAP(CHyperLinkStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CHyperLinkStatic::CHyperLinkStatic() : m_hoverColor(::GetSysColor(COLOR_HIGHLIGHT)) {}

CHyperLinkStatic::~CHyperLinkStatic() = default;

BOOL CHyperLinkStatic::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!CStatic::SubclassDlgItem(id, parent)) return FALSE;
    PreSubclassWindow();
    return TRUE;
}

void CHyperLinkStatic::PreSubclassWindow() {
    // Without SS_NOTIFY a static control gets no mouse input and sends no STN_CLICKED.
    ModifyStyle(0, SS_NOTIFY);
    CString text;
    GetWindowText(text);
    // Target and text stand in for each other: a link without a target opens its own text, and one
    // without text shows its target.
    if (m_target.IsEmpty()) m_target = text;
    if (text.IsEmpty()) SetWindowText(m_target);
    // The font comes before the fitting, because FitToText measures with m_linkFont.
    BuildLinkFont();
    FitToText();
    // The hand of the help viewer, when it can be had; otherwise the system cursor stays.
    char folder[MAX_PATH] = {};
    GetWindowsDirectory(folder, MAX_PATH);
    HCURSOR hand = ::LoadCursor(nullptr, MAKEINTRESOURCE(106));
    m_linkCursor = hand ? ::CopyIcon(hand) : nullptr;
    m_tip.Create(this);
    // Taken after the fitting, so the tip covers the final size. Tool id 1 is the one SetURL uses
    // to change the tip.
    CRect client;
    GetClientRect(&client);
    m_tip.AddTool(this, m_target, &client, 1);
}

// Copies the control's present font and changes only the underline. The description is read before
// m_linkFont is deleted, since on a later call the present font may be m_linkFont itself.
void CHyperLinkStatic::BuildLinkFont() {
    LOGFONT lf{};
    CFont* current = GetFont();
    if (current && current->m_hObject) current->GetLogFont(&lf);
    else lf.lfHeight = 12;
    lf.lfUnderline = m_underline ? 1 : 0;
    // A CFont holds one handle, so the old font has to go before a new one is created in the same
    // object.
    m_linkFont.DeleteObject();
    m_linkFont.CreateFontIndirect(&lf);
    SetFont(&m_linkFont, TRUE);
}

void CHyperLinkStatic::FitToText() {
    if (!m_fitToText || !::IsWindow(m_hWnd)) return;
    CString text;
    GetWindowText(text);
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_linkFont);
    CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(old);
    CRect r;
    GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while SetWindowPos wants those of the parent's
    // client area.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
    DWORD style = GetStyle();
    int width = extent.cx, height = extent.cy;
    CRect fitted(r.left, r.top, r.left + width, r.top + height);
    // Right-aligned text keeps its right edge: a control from 10 to 110 with text 60 wide becomes
    // 50 to 110.
    if ((style & SS_TYPEMASK) == SS_RIGHT) fitted = CRect(r.right - width, r.top, r.right, r.top + height);
    else if ((style & SS_TYPEMASK) == SS_CENTER) {
        // Centred text keeps its middle: 10 to 110 with text 60 wide has an inset of 20 and
        // becomes 30 to 90. An odd difference leaves the control one pixel wider than the text,
        // and text wider than the control gives a negative inset that widens it on both sides.
        int inset = (r.Width() - width) / 2;
        fitted = CRect(r.left + inset, r.top, r.right - inset, r.top + height);
    }
    // Vertically centred text keeps its middle in the same way; only top and bottom are replaced,
    // so the horizontal result above stands.
    if (style & SS_CENTERIMAGE) {
        int inset = (r.Height() - height) / 2;
        fitted.top = r.top + inset;
        fitted.bottom = r.bottom - inset;
    }
    SetWindowPos(nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(), SWP_NOZORDER);
}

// Changes what is opened and what the tip says, not the visible text.
void CHyperLinkStatic::SetURL(const CString& target) {
    m_target = target;
    if (!::IsWindow(m_hWnd)) return;
    FitToText();
    m_tip.UpdateTipText(m_target, this, 1);
}

void CHyperLinkStatic::SetUnderline(bool underline) {
    m_underline = underline;
    if (!::IsWindow(m_hWnd)) return;
    BuildLinkFont();
    Invalidate();
}

void CHyperLinkStatic::SetVisited(bool visited) {
    m_visited = visited;
    if (::IsWindow(m_hWnd)) Invalidate();
}

COLORREF CHyperLinkStatic::CurrentColor() const {
    // Hovering takes precedence over the visited colour.
    if (m_over) return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

// Answers the colour request reflected from the parent. The hollow brush and transparent mode let
// the parent's background show behind the text; a stock brush needs no deleting.
HBRUSH CHyperLinkStatic::CtlColor(CDC* dc, UINT) {
    dc->SetTextColor(CurrentColor());
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}

LRESULT CHyperLinkStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tooltip does not see the control's messages by itself, so the mouse range is passed to
    // it, once it exists, before normal handling goes on.
    if (message >= 0x0200 && message <= 0x020D && ::IsWindow(m_tip.m_hWnd)) {
        MSG msg{m_hWnd, message, wParam, lParam, 0, {0, 0}};
        m_tip.RelayEvent(&msg);
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CHyperLinkStatic::OnMouseMove(UINT, CPoint point) {
    if (!m_over) {
        m_over = true;
        RedrawWindow();
        // With the capture held, moves outside the control still arrive here, which is how leaving
        // it is noticed.
        SetCapture();
        return;
    }
    CRect client;
    GetClientRect(&client);
    // Under capture the point can lie outside the client area, even at negative coordinates.
    if (!client.PtInRect(point)) {
        m_over = false;
        ::ReleaseCapture();
        RedrawWindow();
    }
}

BOOL CHyperLinkStatic::OnSetCursor(CWnd*, UINT, UINT) {
    if (!m_linkCursor) return FALSE;
    ::SetCursor(m_linkCursor);
    return TRUE;
}

void CHyperLinkStatic::OnClicked() {
    HINSTANCE result = GotoURL(m_target, SW_SHOW);
    int code = static_cast<int>(reinterpret_cast<INT_PTR>(result));
    // ShellExecute reports success by a value above 32; up to that it is an error code.
    if (code > 32) {
        SetVisited(true);
        return;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox(ErrorText(code), MB_OK | MB_ICONEXCLAMATION);
}

// Tries the shell first and then the program registered for .htm files. When a registry step of
// the second way fails, the shell's own result is returned, so the message tells why the first
// attempt failed.
HINSTANCE CHyperLinkStatic::GotoURL(const CString& target, int showCommand) {
    HINSTANCE result = ::ShellExecute(nullptr, "open", target, nullptr, nullptr, showCommand);
    if (reinterpret_cast<INT_PTR>(result) > 32) return result;
    char value[MAX_PATH] = {};
    LONG size = MAX_PATH;
    HKEY key = nullptr;
    DWORD type = 0;
    DWORD got = static_cast<DWORD>(size);
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, ".htm", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return result;
    LONG ok = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(value), &got);
    RegCloseKey(key);
    if (ok != ERROR_SUCCESS) return result;
    // The default value of .htm names a file class, whose open command lies below it: "htmlfile"
    // leads to "htmlfile\shell\open\command".
    CString commandKey = CString(value) + "\\shell\\open\\command";
    char command[MAX_PATH] = {};
    // The first query overwrote got with the length it read, so the buffer size is set again.
    got = MAX_PATH;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, commandKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return result;
    ok = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(command), &got);
    RegCloseKey(key);
    if (ok != ERROR_SUCCESS) return result;
    CString line = command;
    // The quoted placeholder is sought first, as cutting at a bare %1 would leave its opening
    // quote behind. The command b.exe "%1" with target a.htm becomes b.exe "a.htm"; whatever
    // followed the placeholder is dropped.
    int at = line.Find("\"%1\"");
    if (at < 0) at = line.Find("%1");
    if (at >= 0) line = line.Left(at);
    line += " ";
    // The target goes in quotes: it is one argument however it is spelt.
    line += "\"" + target + "\"";
    // WinExec also signals failure by a small number, so its result is cast to the type the caller
    // already tests.
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(::WinExec(line, showCommand)));
}

// A code without an entry leaves reason null and is shown by its number instead.
CString CHyperLinkStatic::ErrorText(int code) {
    const char* reason = nullptr;
    switch (code) {
    case 0: reason = "The operating system is out\nof memory or resources."; break;
    case 2: reason = "The specified file was not found."; break;
    case 3: reason = "The specified path was not found."; break;
    case 5: reason = "The operating system denied\naccess to the specified file."; break;
    case 8: reason = "There was not enough memory to complete the operation."; break;
    case 11: reason = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
    case 26: reason = "A sharing violation occurred. "; break;
    case 27: reason = "The filename association is\nincomplete or invalid."; break;
    case 28: reason = "The DDE transaction could not\nbe completed because the request timed out."; break;
    case 29: reason = "The DDE transaction failed."; break;
    case 30: reason = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."; break;
    case 31: reason = "There is no application associated\nwith the given filename extension."; break;
    case 32: reason = "The specified dynamic-link library was not found."; break;
    default: break;
    }
    CString text = "Unable to open hyperlink:\n\n";
    if (reason) return text + reason;
    CString unknown;
    unknown.Format("Unknown Error (%d) occurred.", code);
    return text + unknown;
}
