// CDC and the GDI objects (CPen, CBrush, CFont, CBitmap, CRgn): a device context records its
// drawing into the display list of its window (see platform/win/gdi.h); CPaintDC is the one a
// painting handler makes, CClientDC and CWindowDC draw outside painting.
#pragma once
#include "platform/mfc/geometry.h"
#include "platform/mfc/object.h"
#include "platform/win/gdi.h"
#include "platform/win/image_list.h"

// Wraps GDI handles in C++ objects whose inline members mostly forward to the global function of
// the same name. The drawing tools share one handle slot in CGdiObject: a Create or Load call
// makes a handle and passes it to Attach, and the destructor deletes it. CDC holds the device
// context handle that its inline drawing, attribute and save/restore calls work on, and its three
// subclasses also keep a window handle. CImageList ties its list to its own lifetime in the same
// way and draws into a CDC handed to it.
class CWnd;

// The handle lives as long as this object: the destructor runs DeleteObject, so a handle that must
// outlive the wrapper has to be taken out with Detach first. Copying is deleted because two
// wrappers holding one handle would both delete it.
class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    HGDIOBJ m_hObject = nullptr;
    CGdiObject() = default;
    ~CGdiObject() override { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ h);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // The leading :: matters here and in the other wrappers named like the function they call:
    // without it the name would find the member first.
    int GetObject(int size, LPVOID out) const { return ::GetObject(m_hObject, size, out); }
    BOOL CreateStockObject(int index);
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // A constructor has no result, so the BOOL from CreatePen is dropped. Code that must know
    // whether the pen was made can default-construct and call CreatePen itself.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
    operator HPEN() const { return m_hObject; }
    static CPen* FromHandle(HPEN h);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // Explicit, because COLORREF is a plain integer and a stray number would otherwise turn into a
    // brush.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateSysColorBrush(int index);
    BOOL CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(::CreateBrushIndirect(lb)); }
    operator HBRUSH() const { return m_hObject; }
    static CBrush* FromHandle(HBRUSH h);
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lf) { return Attach(::CreateFontIndirect(lf)); }
    // The size is in tenths of a point, so 120 asks for 12 points. Writing "class CDC" in the
    // parameter also declares the name, which is needed because CDC is defined further down.
    BOOL CreatePointFont(int tenthsOfPoint, LPCTSTR face, class CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf) const { return GetObject(sizeof(LOGFONT), lf); }
    operator HFONT() const { return m_hObject; }
    static CFont* FromHandle(HFONT h);
};

class CBitmap : public CGdiObject {
public:
    // MAKEINTRESOURCE packs the number into a pointer-shaped name, so the numeric and the string
    // overload end in the same global call.
    BOOL LoadBitmap(UINT id) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(id))); }
    BOOL LoadBitmap(LPCTSTR name) { return Attach(::LoadBitmap(nullptr, name)); }
    BOOL LoadOEMBitmap(UINT id) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(id))); }
    int GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }
    operator HBITMAP() const { return m_hObject; }
    static CBitmap* FromHandle(HBITMAP h);
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(LPCRECT r) { return CreateRectRgn(r->left, r->top, r->right, r->bottom); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
    BOOL CreateEllipticRgnIndirect(LPCRECT r) { return CreateEllipticRgn(r->left, r->top, r->right, r->bottom); }
    BOOL CreatePolygonRgn(const POINT* p, int n, int mode) { return Attach(::CreatePolygonRgn(p, n, mode)); }
    // This region is the destination and its old shape is replaced, so it must already hold a
    // region before the call. Either source may be null and is then passed as a null handle, which
    // suits RGN_COPY, where just the first source counts. The result is the kind of region
    // produced, with ERROR (0) for failure.
    int CombineRgn(CRgn* a, CRgn* b, int mode) { return ::CombineRgn(m_hObject, a ? a->m_hObject : nullptr, b ? b->m_hObject : nullptr, mode); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }
    BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
    operator HRGN() const { return m_hObject; }
    static CRgn* FromHandle(HRGN h);
};

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // A DC from GetDC, owned until ReleaseDC.
    static CDC* fromOwnedHandle(HDC dc);
    static int releaseOwned(HWND wnd, CDC* dc);

    // The typed overloads return the object that was selected before. Keep that pointer and select
    // it back before the new object goes out of scope, since the destructor of a CGdiObject
    // deletes its handle and a selected object should not be deleted.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Returns an int and no previous object: GDI copies a region into the clipping area and
    // reports what kind of region resulted.
    int SelectObject(CRgn* region);
    CGdiObject* SelectStockObject(int index);
    HGDIOBJ SelectObject(HGDIOBJ obj) { return ::SelectObject(m_hDC, obj); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the level that SaveDC returned, or a negative number relative to the current state: -1
    // undoes the latest SaveDC.
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
    CPoint SetViewportOrg(int x, int y) {
        // Zeroed first, so the caller gets (0, 0) and not stray memory if the call leaves it
        // unfilled. The POINT becomes a CPoint through that class's converting constructor.
        POINT old{};
        ::SetViewportOrgEx(m_hDC, x, y, &old);
        return old;
    }

    // Sets the current position, from which the next LineTo starts, and returns the previous one.
    CPoint MoveTo(int x, int y) {
        POINT old{};
        ::MoveToEx(m_hDC, x, y, &old);
        return old;
    }
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Polygon(const POINT* p, int n) { return ::Polygon(m_hDC, p, n); }
    BOOL Polyline(const POINT* p, int n) { return ::Polyline(m_hDC, p, n); }
    BOOL TextOut(int x, int y, LPCTSTR text, int length) { return ::TextOut(m_hDC, x, y, text, length); }
    // Hands on the length the string already knows. The two overloads differ in their number of
    // arguments, so this forwards to the pointer version and does not call itself.
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    int DrawText(LPCTSTR text, int length, LPRECT rect, UINT format) { return ::DrawText(m_hDC, text, length, rect, format); }
    int DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text, text.GetLength(), rect, format); }
    // A null brush is passed on as a null handle, so this call does not dereference it; FillRgn
    // below does dereference both of its pointers and needs them non-null.
    void FillRect(LPCRECT r, CBrush* brush) { ::FillRect(m_hDC, r, brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr); }
    void FillSolidRect(LPCRECT r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FrameRect(LPCRECT r, CBrush* brush) { ::FrameRect(m_hDC, r, brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr); }
    BOOL FillRgn(CRgn* region, CBrush* brush) { return ::FillRgn(m_hDC, *region, *brush); }
    void DrawFocusRect(LPCRECT r) { ::DrawFocusRect(m_hDC, r); }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    BOOL DrawIcon(POINT p, HICON icon) { return DrawIcon(p.x, p.y, icon); }
    // A null src gives a null source DC, which fits raster operations that read no source, such as
    // PATCOPY or BLACKNESS.
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, DWORD rop) {
        return ::BitBlt(m_hDC, x, y, cx, cy, src ? src->m_hDC : nullptr, sx, sy, rop);
    }
    CSize GetTextExtent(LPCTSTR text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    // The struct keyword lets this declaration name TEXTMETRIC before its definition, which
    // follows the class.
    BOOL GetTextMetrics(struct TEXTMETRIC* tm) const;
};

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

protected:
    // Has no initializer, unlike m_ps, so the constructor must set it; the same holds for m_hWnd
    // in CClientDC and CWindowDC.
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

class CImageList : public CObject {
public:
    HIMAGELIST m_hImageList = nullptr;
    CImageList() = default;
    ~CImageList() override { DeleteImageList(); }
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    // The mask is a second bitmap here and a colour in the next overload. A literal 0 fits both
    // and does not compile: pass nullptr for no mask, or a COLORREF value for black.
    int Add(CBitmap* bitmap, CBitmap* mask) { return ImageList_Add(m_hImageList, bitmap ? bitmap->m_hObject : nullptr, mask ? mask->m_hObject : nullptr); }
    int Add(CBitmap* bitmap, COLORREF mask) { return ImageList_AddMasked(m_hImageList, bitmap ? bitmap->m_hObject : nullptr, mask); }
    int Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
    BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
    // The dc is dereferenced without a test and must not be null, while the Add overloads accept a
    // null bitmap pointer and pass on a null handle.
    BOOL Draw(CDC* dc, int image, POINT p, UINT style) { return ImageList_Draw(m_hImageList, image, dc->m_hDC, p.x, p.y, style); }
    // Overlay numbers start at 1; the image is then drawn over another one by putting
    // INDEXTOOVERLAYMASK of that number into the style given to Draw.
    BOOL SetOverlayImage(int image, int overlay) { return ImageList_SetOverlayImage(m_hImageList, image, overlay); }
    static CImageList* FromHandle(HIMAGELIST h);
};
