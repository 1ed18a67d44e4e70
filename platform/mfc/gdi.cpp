// CDC and the GDI object wrappers.
#include "platform/mfc/gdi.h"
#include <map>
#include <cstring>
#include <memory>
#include <utility>
#include "platform/mfc/wnd.h"
#include "platform/win/system.h"

// Wraps GDI objects, device contexts and image lists, and keeps track of who must free each
// handle. An object that creates or attaches a handle holds it until it is deleted or detached.
// The FromHandle methods instead give shared wrappers, kept in maps by handle, for handles that
// belong to someone else. For a device context the mark of ownership is m_hAttribDC being equal to
// m_hDC; contexts borrowed from a window are given back by the class that fetched them.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Wrappers handed out for handles the program did not create through a wrapper; they never
// delete the object they stand for.
template <class T, class H>
T* temporaryFor(H h) {
    if (!h) return nullptr;
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<H, T*>& wrappers = *new std::map<H, T*>;
    // There is one wrapper for each handle and type, so asking again gives the same pointer. The
    // handle is stored anew each time because Detach or DeleteObject on the wrapper clears it.
    T*& w = wrappers[h];
    if (!w) w = new T;
    w->m_hObject = h;
    return w;
}

}  // namespace

// The object held before is deleted first, and the new one then belongs to this wrapper. A null
// handle is refused and leaves the old object in place.
BOOL CGdiObject::Attach(HGDIOBJ h) {
    if (!h) return FALSE;
    DeleteObject();
    m_hObject = h;
    return TRUE;
}

// The caller takes over the handle and has to delete it.
HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, nullptr); }

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    // The handle is forgotten even when the system call fails, so a second call returns FALSE
    // instead of trying again.
    m_hObject = nullptr;
    return ok;
}

BOOL CGdiObject::CreateStockObject(int index) {
    m_hObject = ::GetStockObject(index);
    return m_hObject != nullptr;
}

CPen* CPen::FromHandle(HPEN h) { return temporaryFor<CPen>(h); }
CBrush* CBrush::FromHandle(HBRUSH h) { return temporaryFor<CBrush>(h); }
CFont* CFont::FromHandle(HFONT h) { return temporaryFor<CFont>(h); }
CBitmap* CBitmap::FromHandle(HBITMAP h) { return temporaryFor<CBitmap>(h); }
CRgn* CRgn::FromHandle(HRGN h) { return temporaryFor<CRgn>(h); }

BOOL CBrush::CreateSysColorBrush(int index) { return Attach(::CreateSolidBrush(GetSysColor(index))); }

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCTSTR face, CDC*) {
    LOGFONT lf{};
    // 96 pixels to the inch: a point is 4/3 pixels.
    lf.lfHeight = -(tenthsOfPoint * 4 / 30);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (face) std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

CDC::~CDC() {
    // CreateCompatibleDC sets both handles alike, and such a context is deleted here. A borrowed
    // one has no matching m_hAttribDC and is left alone.
    if (m_hDC && m_hAttribDC == m_hDC) ::DeleteDC(m_hDC);
}

CDC* CDC::FromHandle(HDC dc) {
    if (!dc) return nullptr;
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HDC, CDC*>& wrappers = *new std::map<HDC, CDC*>;
    CDC*& w = wrappers[dc];
    if (!w) w = new CDC;
    w->m_hDC = dc;
    // Keeps the wrapper from counting as the owner of the context.
    w->m_hAttribDC = nullptr;
    return w;
}

BOOL CDC::Attach(HDC dc) {
    // Unlike CGdiObject::Attach, this refuses when a context is already held instead of replacing
    // it.
    if (!dc || m_hDC) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_hAttribDC = m_hDC;
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    ::DeleteDC(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    return TRUE;
}

// Makes a fresh wrapper that is not in the FromHandle map, so the caller must end it with
// releaseOwned, which gives back the context and deletes the wrapper.
CDC* CDC::fromOwnedHandle(HDC dc) {
    if (!dc) return nullptr;
    auto* w = new CDC;
    w->m_hDC = dc;
    return w;
}

int CDC::releaseOwned(HWND wnd, CDC* dc) {
    if (!dc) return 0;
    int r = ::ReleaseDC(wnd, dc->m_hDC);
    dc->m_hDC = nullptr;
    delete dc;
    return r;
}

// The previous pen comes back as a shared wrapper for its handle, not as the program's own CPen
// object. It can be passed in again to restore the old selection. The brush, font and bitmap
// versions work the same way.
CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr)); }
CBrush* CDC::SelectObject(CBrush* brush) { return CBrush::FromHandle(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr)); }
CFont* CDC::SelectObject(CFont* font) { return CFont::FromHandle(::SelectObject(m_hDC, font ? font->m_hObject : nullptr)); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return CBitmap::FromHandle(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr)); }
int CDC::SelectObject(CRgn* region) {
    // For a region the system returns a small code for its shape, not a handle, so the pointer
    // value is narrowed to an int.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(::SelectObject(m_hDC, region ? region->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectStockObject(int index) {
    HGDIOBJ obj = ::GetStockObject(index);
    HGDIOBJ old = ::SelectObject(m_hDC, obj);
    // The kind of the old object decides which wrapper type fits. A null result does not mean that
    // the selection failed: it also comes back for a kind not listed here.
    auto* o = win::gdiObject(old);
    if (!o) return nullptr;
    switch (o->kind) {
        case win::GdiKind::Pen: return CPen::FromHandle(old);
        case win::GdiKind::Brush: return CBrush::FromHandle(old);
        case win::GdiKind::Font: return CFont::FromHandle(old);
        default: return nullptr;
    }
}

void CDC::FillSolidRect(LPCRECT r, COLORREF c) {
    HBRUSH b = ::CreateSolidBrush(c);
    ::FillRect(m_hDC, r, b);
    ::DeleteObject(b);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    // A rectangle holds edges, not sizes: x = 10 and cx = 5 give a right edge of 15, which the
    // fill itself does not include.
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, c);
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const {
    SIZE s{};
    ::GetTextExtentPoint32(m_hDC, text, length, &s);
    return s;
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm) return FALSE;
    // The figures are estimates from the size of one "x". A height of 16 gives an ascent of 16 *
    // 85 / 100 = 13 and a descent of 3; taking the descent as the remainder makes the two add up
    // to the height. The weight is given as normal whatever the font.
    CSize one = GetTextExtent("x", 1);
    *tm = TEXTMETRIC{one.cy, one.cy * 85 / 100, one.cy - one.cy * 85 / 100, 0, 0, one.cx, one.cx * 2, FW_NORMAL};
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(AfxHwnd(wnd)) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has ended the use of this context, so the base destructor must find no handle. The
    // two classes below do the same after ReleaseDC.
    m_hDC = nullptr;
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(AfxHwnd(wnd)) { m_hDC = ::GetDC(m_hWnd); }
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, m_hDC);
    m_hDC = nullptr;
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(AfxHwnd(wnd)) { m_hDC = ::GetWindowDC(m_hWnd); }
CWindowDC::~CWindowDC() {
    ::ReleaseDC(m_hWnd, m_hDC);
    m_hDC = nullptr;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    // The old list goes before the new one is made, so a failed call leaves the object empty.
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
    DeleteImageList();
    m_hImageList = ImageList_LoadBitmap(nullptr, MAKEINTRESOURCE(bitmapId), cx, grow, mask);
    return m_hImageList != nullptr;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}

CImageList* CImageList::FromHandle(HIMAGELIST h) {
    if (!h) return nullptr;
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HIMAGELIST, CImageList*>& wrappers = *new std::map<HIMAGELIST, CImageList*>;
    CImageList*& w = wrappers[h];
    if (!w) w = new CImageList;
    // Stored again on each call, since DeleteImageList on the shared wrapper clears it.
    w->m_hImageList = h;
    return w;
}
