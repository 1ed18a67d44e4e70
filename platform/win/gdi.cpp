// GDI objects and device contexts recording into display lists.
#include "platform/win/gdi.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <map>
#include <set>
#include <utility>
#include "platform/win/image_list.h"
#include "platform/win/resources.h"
#include "platform/win/system.h"
#include "platform/win/window.h"

namespace win {
namespace {

// The registry of handles that gdiObject accepts. makeGdiObject puts an object in and DeleteObject
// takes it out, so a handle that is in neither state is answered as unknown without being
// dereferenced.
std::set<HGDIOBJ>& liveObjects() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::set<HGDIOBJ>& s = *new std::set<HGDIOBJ>;
    return s;
}

// Serves two purposes: liveDc checks a DC against it before use, and DeleteObject walks it to find
// whether an object is still selected somewhere.
std::set<HDC>& liveDcs() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::set<HDC>& s = *new std::set<HDC>;
    return s;
}

// Makes a stock object at its first request and hands out the same handle from then on, so callers
// can compare and reselect it. An index outside the switch gives nullptr and leaves no entry in
// the map.
HGDIOBJ stockObject(int index) {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<int, HGDIOBJ>& stock = *new std::map<int, HGDIOBJ>;
    auto it = stock.find(index);
    if (it != stock.end()) return it->second;
    GdiObject o(GdiKind::Brush);
    // DeleteObject answers TRUE for an object with this flag and keeps it. Without it, one
    // caller's DeleteObject would leave a dangling handle in the map for the next caller.
    o.stock = true;
    switch (index) {
        case WHITE_BRUSH: o.color = RGB(255, 255, 255); break;
        case LTGRAY_BRUSH: o.color = RGB(192, 192, 192); break;
        case GRAY_BRUSH: o.color = RGB(128, 128, 128); break;
        case DKGRAY_BRUSH: o.color = RGB(64, 64, 64); break;
        case BLACK_BRUSH: o.color = RGB(0, 0, 0); break;
        case NULL_BRUSH: o.style = BS_NULL; break;
        case WHITE_PEN: o.kind = GdiKind::Pen; o.color = RGB(255, 255, 255); break;
        case BLACK_PEN: o.kind = GdiKind::Pen; o.color = RGB(0, 0, 0); break;
        case NULL_PEN: o.kind = GdiKind::Pen; o.style = PS_NULL; break;
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            o.kind = GdiKind::Font;
            // A negative height asks for a character height in LOGFONT; opFor and DrawText take
            // its absolute value, so text in this font is 12 high.
            o.font.lfHeight = -12;
            std::strcpy(o.font.lfFaceName, "\xcb\xce\xcc\xe5");  // 宋体
            o.font.lfCharSet = GB2312_CHARSET;
            break;
        default: return nullptr;
    }
    HGDIOBJ h = makeGdiObject(o);
    stock[index] = h;
    return h;
}

// Makes a DC with its starting pen, brush and font, and registers it. The caller owns it and must
// end it with ReleaseDC, DeleteDC or EndPaint.
HDC makeDc(HWND wnd, DisplayList* target) {
    auto* dc = new HDC__;
    dc->window = wnd;
    // Without a given target the DC records into its own list, which is deleted with it. With one,
    // the DC only points at the list, so that list must outlive the DC.
    dc->target = target ? target : &dc->own;
    dc->pen = stockObject(BLACK_PEN);
    dc->brush = stockObject(WHITE_BRUSH);
    // A window's own font comes first, so text measured through its DC matches what is drawn in
    // it; isLive is asked before the window is read.
    dc->font = (wnd && isLive(wnd) && wnd->font) ? wnd->font : stockObject(SYSTEM_FONT);
    // From here on liveDc accepts the handle; the drawing calls refuse a DC that is not in the
    // set.
    liveDcs().insert(dc);
    return dc;
}

bool liveDc(HDC dc) { return dc && liveDcs().count(dc); }

// An operation carrying the DC's current pen, brush, font and colours.
DrawOp opFor(HDC dc, DrawOp::Kind kind) {
    // The operation takes copies of the attributes, not handles, so later changes to the DC or
    // deletion of its objects do not alter what is already recorded. A handle that no longer
    // resolves leaves the operation's defaults in place.
    DrawOp op(kind);
    if (auto* p = gdiObject(dc->pen)) {
        op.penColor = p->color;
        op.penWidth = p->width;
        op.penStyle = p->style;
    }
    if (auto* b = gdiObject(dc->brush)) {
        op.brushColor = b->color;
        op.brushNull = b->style == BS_NULL;
    }
    if (auto* f = gdiObject(dc->font)) {
        // The sign is dropped and 0 becomes 12: -16 gives 16, 0 gives 12. DrawText and
        // GetTextExtentPoint32 repeat this rule, and the three must agree or measured and recorded
        // sizes differ.
        op.fontHeight = f->font.lfHeight ? std::abs(static_cast<int>(f->font.lfHeight)) : 12;
        op.underline = f->font.lfUnderline;
        op.bold = f->font.lfWeight >= FW_BOLD;
        op.face = f->font.lfFaceName;
    }
    op.textColor = dc->textColor;
    op.bkColor = dc->bkColor;
    op.bkOpaque = dc->bkMode == OPAQUE;
    return op;
}

// Shifts a point by the viewport origin when it is recorded: with the origin at (10, 20), the
// point (5, 5) is kept as (15, 25). Operations thus hold target coordinates, while the DC's
// current position stays unshifted.
POINT at(HDC dc, int x, int y) { return POINT{x + dc->origin.x, y + dc->origin.y}; }
RECT box(HDC dc, int l, int t, int r, int b) {
    return RECT{l + dc->origin.x, t + dc->origin.y, r + dc->origin.x, b + dc->origin.y};
}

// Reads the DC without a check of its own, so callers must have passed liveDc first.
void record(HDC dc, DrawOp op) {
    if (dc->target) dc->target->push_back(std::move(op));
}

}  // namespace

// The set is searched by pointer value before the handle is followed, so a null, deleted or
// foreign handle gives nullptr. The pointer returned is good until DeleteObject removes the
// object.
GdiObject* gdiObject(HGDIOBJ h) { return (h && liveObjects().count(h)) ? &h->object : nullptr; }

// The single way into the registry: an object made with a bare new would be refused by
// SelectObject, GetObject and DeleteObject alike.
HGDIOBJ makeGdiObject(GdiObject o) {
    auto* h = new HGDIOBJ__{std::move(o)};
    liveObjects().insert(h);
    return h;
}

// Estimates the size without a real font: half the height for each byte, so a two-byte character
// of code page 936 is as wide as it is high. Four bytes at height 12 give 24 by 12. The product is
// taken before halving, so 3 bytes at 13 give 39 / 2 = 19. A height of 0 or less counts as 12.
SIZE textExtent(std::string_view cp936, int fontHeight) {
    int h = fontHeight > 0 ? fontHeight : 12;
    return SIZE{static_cast<LONG>(cp936.size() * h / 2), h};
}

// Records a box and a label in place of pixels; DrawIcon and BitBlt both end here. The box comes
// in the DC's coordinates and is shifted by its origin, so callers must not shift it themselves.
void drawImage(HDC dc, const RECT& b, const std::string& label) {
    if (!liveDc(dc)) return;
    DrawOp op = opFor(dc, DrawOp::Image);
    op.box = box(dc, b.left, b.top, b.right, b.bottom);
    op.text = label;
    record(dc, op);
}

}  // namespace win

using win::GdiKind;
using win::GdiObject;

HPEN CreatePen(int style, int width, COLORREF color) {
    GdiObject o(GdiKind::Pen);
    o.style = style;
    // GDI takes a pen of width 0 as one pixel wide, so 0 and negative widths are stored as 1.
    o.width = width < 1 ? 1 : width;
    o.color = color;
    return win::makeGdiObject(o);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject o(GdiKind::Brush);
    o.style = BS_SOLID;
    o.color = color;
    return win::makeGdiObject(o);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return nullptr;
    GdiObject o(GdiKind::Brush);
    o.style = static_cast<int>(lb->lbStyle);
    o.color = lb->lbColor;
    return win::makeGdiObject(o);
}

// Keeps one brush for each system colour index, so repeated calls in paint code do not add
// objects. The colour is read at the first request and stays with the brush.
HBRUSH GetSysColorBrush(int index) {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<int, HBRUSH>& brushes = *new std::map<int, HBRUSH>;
    auto& b = brushes[index];
    if (!b) {
        b = CreateSolidBrush(GetSysColor(index));
        // The brush is shared by all callers, so it is marked as stock: DeleteObject then reports
        // success and leaves it alive.
        b->object.stock = true;
    }
    return b;
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) return nullptr;
    GdiObject o(GdiKind::Font);
    o.font = *lf;
    return win::makeGdiObject(o);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD, DWORD, DWORD, DWORD pitchAndFamily, LPCTSTR face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // The structure starts zeroed and at most one byte less than the field is copied, so the name
    // stays terminated even when a longer one is cut.
    if (face) std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

HGDIOBJ GetStockObject(int index) { return win::stockObject(index); }

// Puts the object in the slot of its kind and returns the one it replaces. The caller should
// select that one back before deleting its own, since DeleteObject refuses an object that a DC
// still holds. Icons and cursors have no slot and give nullptr.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
    if (!win::liveDc(dc) || !win::gdiObject(obj)) return nullptr;
    HGDIOBJ old = nullptr;
    switch (obj->object.kind) {
        case GdiKind::Pen: old = dc->pen; dc->pen = obj; break;
        case GdiKind::Brush: old = dc->brush; dc->brush = obj; break;
        case GdiKind::Font: old = dc->font; dc->font = obj; break;
        case GdiKind::Bitmap: old = dc->bitmap; dc->bitmap = obj; break;
        // A region has no slot in the DC either. As in GDI, the result is a region type cast to a
        // handle, not an object to select back or delete.
        case GdiKind::Region: return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(SIMPLEREGION));
        default: return nullptr;
    }
    return old;
}

// Deletes an object unless it is stock or in use. FALSE means the handle was unknown, for instance
// already deleted, or is still selected in a live DC; in the second case it stays valid and can be
// deleted later.
BOOL DeleteObject(HGDIOBJ obj) {
    auto* o = win::gdiObject(obj);
    if (!o) return FALSE;
    if (o->stock) return TRUE;
    // An object still selected into a DC stays alive until it is taken out, as GDI refuses it.
    for (HDC dc : win::liveDcs())
        if (dc->pen == obj || dc->brush == obj || dc->font == obj || dc->bitmap == obj) return FALSE;
    // The handle leaves the registry along with its memory; left there, gdiObject would go on
    // accepting it and return a pointer to freed storage.
    win::liveObjects().erase(obj);
    delete obj;
    return TRUE;
}

// Fills the structure that fits the object's kind and returns the bytes written, cut to the
// caller's size. With a null buffer it returns the size needed. Pens, regions and cursors give 0.
int GetObject(HGDIOBJ obj, int size, LPVOID out) {
    auto* o = win::gdiObject(obj);
    if (!o) return 0;
    if (o->kind == GdiKind::Bitmap || o->kind == GdiKind::Icon) {
        if (!out) return sizeof(BITMAP);
        // Zeroed first, so the fields not set below, the pixel pointer among them, are null: the
        // object knows its size but holds no pixels.
        BITMAP b{};
        b.bmWidth = o->size.cx;
        b.bmHeight = o->size.cy;
        b.bmPlanes = 1;
        b.bmBitsPixel = 24;
        b.bmWidthBytes = o->size.cx * 3;
        std::memcpy(out, &b, std::min<size_t>(size, sizeof b));
        return std::min<int>(size, sizeof b);
    }
    if (o->kind == GdiKind::Font) {
        if (!out) return sizeof(LOGFONT);
        std::memcpy(out, &o->font, std::min<size_t>(size, sizeof(LOGFONT)));
        return std::min<int>(size, sizeof(LOGFONT));
    }
    if (o->kind == GdiKind::Brush) {
        if (!out) return sizeof(LOGBRUSH);
        LOGBRUSH lb{static_cast<UINT>(o->style), o->color, 0};
        std::memcpy(out, &lb, std::min<size_t>(size, sizeof lb));
        return std::min<int>(size, sizeof lb);
    }
    return 0;
}

namespace {
// Makes an image object from a resource name or number; it carries an id and a size, not an image.
// Bitmaps take their size from the resources and fail when they are not declared. Icons and
// cursors are not looked up, so they keep the fallback size and do not fail.
HGDIOBJ loadImageObject(GdiKind kind, LPCTSTR name, SIZE fallback) {
    GdiObject o{kind};
    // A resource name may be a small integer cast to a pointer. It must be told apart before the
    // name is read as text; a real string gets id 0.
    o.resourceId = IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) : 0;
    o.size = fallback;
    if (kind == GdiKind::Bitmap) {
        // This is a bitmap of the system, not of the program's resources, so its size is given
        // here before the lookup could reject it.
        if (o.resourceId == OBM_SIZE) o.size = {13, 13};
        else if (!o.resourceId && name) {
            // A named bitmap exists only when a script declares it.
            auto s = win::resources().bitmapSize(std::string(name));
            if (!s) return nullptr;
            o.size = *s;
        } else if (auto s = win::resources().bitmapSize(o.resourceId)) o.size = *s;
        else if (o.resourceId) return nullptr;
    }
    return win::makeGdiObject(o);
}
}  // namespace

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR name) { return loadImageObject(GdiKind::Bitmap, name, SIZE{16, 16}); }
HICON LoadIcon(HINSTANCE, LPCTSTR name) { return loadImageObject(GdiKind::Icon, name, SIZE{32, 32}); }
HCURSOR LoadCursor(HINSTANCE, LPCTSTR name) { return loadImageObject(GdiKind::Cursor, name, SIZE{32, 32}); }

// Remembers the handle and returns the one before it, nullptr at the first call. The handle is not
// checked or owned, so the caller still has to destroy it.
HCURSOR SetCursor(HCURSOR cursor) {
    static HCURSOR current = nullptr;
    HCURSOR old = current;
    current = cursor;
    return old;
}

// The copy is an object of its own, so icon and copy must each be destroyed, and destroying one
// leaves the other usable.
HICON CopyIcon(HICON icon) {
    auto* o = win::gdiObject(icon);
    return o ? win::makeGdiObject(*o) : nullptr;
}

BOOL DestroyIcon(HICON icon) { return DeleteObject(icon); }
BOOL DestroyCursor(HCURSOR cursor) { return DeleteObject(cursor); }

// A region is a list of shapes rather than a computed area; this one starts with a single
// rectangle, and CombineRgn can join more to it.
HRGN CreateRectRgn(int l, int t, int r, int b) {
    GdiObject o(GdiKind::Region);
    o.region.push_back({win::RegionShape::Rect, RECT{l, t, r, b}, {}});
    return win::makeGdiObject(o);
}

HRGN CreateEllipticRgn(int l, int t, int r, int b) {
    GdiObject o(GdiKind::Region);
    o.region.push_back({win::RegionShape::Ellipse, RECT{l, t, r, b}, {}});
    return win::makeGdiObject(o);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int) {
    GdiObject o(GdiKind::Region);
    // The points are copied, so the caller's array may go afterwards. A negative count is taken as
    // 0 and gives a polygon without points.
    o.region.push_back({win::RegionShape::Polygon, RECT{}, std::vector<POINT>(points, points + std::max(0, count))});
    return win::makeGdiObject(o);
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    auto* d = win::gdiObject(dest);
    auto* x = win::gdiObject(a);
    if (!d || !x) return ERROR;
    // Union and copy are kept as lists of shapes; the other modes keep the first operand.
    std::vector<win::RegionShape> shapes = x->region;
    if (mode == RGN_OR)
        if (auto* y = win::gdiObject(b)) shapes.insert(shapes.end(), y->region.begin(), y->region.end());
    d->region = shapes;
    // The answer follows the number of shapes, not their outline: two rectangles joined with
    // RGN_OR give COMPLEXREGION even when they touch or overlap.
    return shapes.size() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

BOOL PtInRegion(HRGN region, int x, int y) {
    auto* o = win::gdiObject(region);
    if (!o) return FALSE;
    for (const auto& s : o->region) {
        const RECT& r = s.box;
        // Left and top edges belong to the rectangle, right and bottom do not: in a box from (0,
        // 0) to (10, 10), (0, 0) is inside and (10, 5) is outside.
        if (s.kind == win::RegionShape::Rect && x >= r.left && x < r.right && y >= r.top && y < r.bottom) return TRUE;
        if (s.kind == win::RegionShape::Ellipse) {
            double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
            double ax = (r.right - r.left) / 2.0, ay = (r.bottom - r.top) / 2.0;
            // The ellipse test with its edge included. For a box from (0, 0) to (10, 10) the
            // centre is (5, 5) and both radii are 5: (10, 5) gives 1.0 and is inside, (9, 9) gives
            // 0.64 + 0.64 = 1.28 and is outside. An empty box is skipped first, as its radius of 0
            // would divide by zero.
            if (ax > 0 && ay > 0 && ((x - cx) * (x - cx) / (ax * ax) + (y - cy) * (y - cy) / (ay * ay)) <= 1.0) return TRUE;
        }
    }
    return FALSE;
}

// Each call makes a new DC with starting attributes, to be given back with ReleaseDC. For a window
// it adds to the list already recorded, where BeginPaint starts that list afresh. Without a
// window, the drawing stays in the DC's own list.
HDC GetDC(HWND wnd) {
    if (!wnd) return win::makeDc(nullptr, nullptr);
    if (!win::isLive(wnd)) return nullptr;
    return win::makeDc(wnd, &wnd->painting);
}

HDC GetWindowDC(HWND wnd) { return GetDC(wnd); }

// The window is not used; the DC alone decides. A second release finds it gone from the set and
// returns 0. Objects that were selected into it stay alive, and can now be deleted if no other DC
// holds them.
int ReleaseDC(HWND, HDC dc) {
    if (!win::liveDc(dc)) return 0;
    win::liveDcs().erase(dc);
    delete dc;
    return 1;
}

// The new DC takes nothing from the one passed in. It records into its own list, and BitBlt reads
// just its selected bitmap.
HDC CreateCompatibleDC(HDC) { return win::makeDc(nullptr, nullptr); }
BOOL DeleteDC(HDC dc) { return ReleaseDC(nullptr, dc); }

HDC BeginPaint(HWND wnd, LPPAINTSTRUCT ps) {
    if (!win::isLive(wnd)) return nullptr;
    // A paint replaces the window's picture, so the old operations go first; otherwise the list
    // would grow with each repaint.
    wnd->painting.clear();
    HDC dc = win::makeDc(wnd, &wnd->painting);
    if (ps) {
        ps->hdc = dc;
        ps->fErase = TRUE;
        // The whole client area is reported as needing paint, which fits the list having just been
        // emptied.
        GetClientRect(wnd, &ps->rcPaint);
    }
    return dc;
}

BOOL EndPaint(HWND wnd, const PAINTSTRUCT* ps) {
    // The window may have been destroyed while it was painting, so it is checked again; the DC
    // below is released in either case.
    if (win::isLive(wnd)) wnd->needsPaint = false;
    if (ps) ReleaseDC(wnd, ps->hdc);
    return TRUE;
}

// Pushes a copy of the DC's state and returns its level, counted from 1, for RestoreDC.
int SaveDC(HDC dc) {
    if (!win::liveDc(dc)) return 0;
    HDC__ copy = *dc;
    // The copy drops its own stack and recorded operations. Kept, each save would copy all the
    // earlier ones inside itself, and the stack would double with every level.
    copy.saved.clear();
    copy.own.clear();
    dc->saved.push_back(copy);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int which) {
    if (!win::liveDc(dc) || dc->saved.empty()) return FALSE;
    // A positive number is a level, a negative one counts back from the latest: with 3 saved, 2
    // gives index 1 and -1 gives index 2. Zero, or going back further than the stack, wraps to a
    // huge unsigned value that the next check refuses.
    size_t index = which < 0 ? dc->saved.size() + which : static_cast<size_t>(which - 1);
    if (index >= dc->saved.size()) return FALSE;
    HDC__ s = dc->saved[index];
    // Attributes are put back one by one. Assigning the whole copy would replace the DC's stack
    // and its own recorded operations with the copy's empty ones.
    dc->pen = s.pen;
    dc->brush = s.brush;
    dc->font = s.font;
    dc->textColor = s.textColor;
    dc->bkColor = s.bkColor;
    dc->bkMode = s.bkMode;
    dc->textAlign = s.textAlign;
    dc->origin = s.origin;
    // Drops the restored level and those above it: restoring level 2 of 3 leaves one.
    dc->saved.resize(index);
    return TRUE;
}

// Returns the colour it replaces, so that a caller can put it back; CLR_NONE marks a DC that is
// not live.
COLORREF SetTextColor(HDC dc, COLORREF c) {
    if (!win::liveDc(dc)) return CLR_NONE;
    return std::exchange(dc->textColor, c);
}
COLORREF GetTextColor(HDC dc) { return win::liveDc(dc) ? dc->textColor : 0; }
COLORREF SetBkColor(HDC dc, COLORREF c) {
    if (!win::liveDc(dc)) return CLR_NONE;
    return std::exchange(dc->bkColor, c);
}
COLORREF GetBkColor(HDC dc) { return win::liveDc(dc) ? dc->bkColor : 0; }
int SetBkMode(HDC dc, int mode) {
    if (!win::liveDc(dc)) return 0;
    return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC dc) { return win::liveDc(dc) ? dc->bkMode : 0; }
UINT SetTextAlign(HDC dc, UINT align) {
    if (!win::liveDc(dc)) return 0;
    return std::exchange(dc->textAlign, align);
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
    if (!win::liveDc(dc)) return FALSE;
    if (old) *old = dc->current;
    // Kept without the viewport origin, which is added when LineTo records. A new origin set in
    // between therefore moves the start of the line too.
    dc->current = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (!win::liveDc(dc)) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Line);
    op.points = {win::at(dc, dc->current.x, dc->current.y), win::at(dc, x, y)};
    win::record(dc, op);
    // The end becomes the next start, so a run of LineTo calls draws a connected path.
    dc->current = {x, y};
    return TRUE;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b) {
    if (!win::liveDc(dc)) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Rectangle);
    op.box = win::box(dc, l, t, r, b);
    win::record(dc, op);
    return TRUE;
}

BOOL Ellipse(HDC dc, int l, int t, int r, int b) {
    if (!win::liveDc(dc)) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Ellipse);
    op.box = win::box(dc, l, t, r, b);
    win::record(dc, op);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    // Fewer than two points make no edge, so nothing is recorded and the call fails.
    if (!win::liveDc(dc) || !points || count < 2) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Polygon);
    for (int i = 0; i < count; ++i) op.points.push_back(win::at(dc, points[i].x, points[i].y));
    win::record(dc, op);
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    if (!win::liveDc(dc) || !points || count < 2) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Polyline);
    for (int i = 0; i < count; ++i) op.points.push_back(win::at(dc, points[i].x, points[i].y));
    win::record(dc, op);
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int length) {
    if (!win::liveDc(dc) || !text) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::Text);
    // A negative length means the text ends at its null byte; otherwise exactly that many bytes
    // are taken, and no terminator is needed.
    op.text = std::string(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    op.points = {win::at(dc, x, y)};
    op.align = dc->textAlign;
    SIZE ext = win::textExtent(op.text, op.fontHeight);
    int left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so it is compared whole and tested first. For 4
    // bytes at height 12, 24 wide, with x = 100, centred text starts at 88 and right-aligned text
    // at 76. The recorded point stays at x; the box alone is moved.
    if ((dc->textAlign & TA_CENTER) == TA_CENTER) left = x - ext.cx / 2;
    else if (dc->textAlign & TA_RIGHT) left = x - ext.cx;
    op.box = win::box(dc, left, y, left + ext.cx, y + ext.cy);
    win::record(dc, op);
    return TRUE;
}

int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format) {
    if (!win::liveDc(dc) || !text || !rect) return 0;
    std::string s(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    int h = 12;
    if (auto* f = win::gdiObject(dc->font); f && f->font.lfHeight) h = std::abs(static_cast<int>(f->font.lfHeight));
    // With this flag the call measures and records nothing: the rectangle keeps its left and top
    // corner and gets the text's estimated right and bottom.
    if (format & DT_CALCRECT) {
        SIZE e = win::textExtent(s, h);
        rect->right = rect->left + e.cx;
        rect->bottom = rect->top + e.cy;
        return e.cy;
    }
    auto op = win::opFor(dc, win::DrawOp::Text);
    op.text = s;
    // Tells the reader of the list that align holds DT_ flags to be applied within the box; for
    // TextOut it holds TA_ flags about a point.
    op.drawText = true;
    op.align = format;
    op.box = win::box(dc, rect->left, rect->top, rect->right, rect->bottom);
    win::record(dc, op);
    return h;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!win::liveDc(dc) || !rect) return 0;
    auto op = win::opFor(dc, win::DrawOp::FillRect);
    // The brush passed in replaces the DC's, which opFor has already filled in. A handle that does
    // not resolve leaves the DC's brush in the operation.
    if (auto* b = win::gdiObject(brush)) {
        op.brushColor = b->color;
        op.brushNull = b->style == BS_NULL;
    }
    op.box = win::box(dc, rect->left, rect->top, rect->right, rect->bottom);
    win::record(dc, op);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!win::liveDc(dc) || !rect) return 0;
    auto op = win::opFor(dc, win::DrawOp::FrameRect);
    // A frame is an outline, so the brush's colour goes where the operation keeps its line colour.
    if (auto* b = win::gdiObject(brush)) op.penColor = b->color;
    op.box = win::box(dc, rect->left, rect->top, rect->right, rect->bottom);
    win::record(dc, op);
    return 1;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    auto* r = win::gdiObject(region);
    if (!win::liveDc(dc) || !r) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::FillRegion);
    if (auto* b = win::gdiObject(brush)) op.brushColor = b->color;
    // The shapes are copied, so the caller may delete the region as soon as this returns.
    op.region = r->region;
    win::record(dc, op);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    if (!win::liveDc(dc) || !rect) return FALSE;
    auto op = win::opFor(dc, win::DrawOp::FocusRect);
    op.box = win::box(dc, rect->left, rect->top, rect->right, rect->bottom);
    win::record(dc, op);
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    auto* o = win::gdiObject(icon);
    if (!win::liveDc(dc) || !o) return FALSE;
    // The label names the icon by its resource number, such as "icon 128"; an icon loaded by a
    // string name has number 0.
    win::drawImage(dc, RECT{x, y, x + o->size.cx, y + o->size.cy}, "icon " + std::to_string(o->resourceId));
    return TRUE;
}

// Records where the bitmap lands and which one it is, such as "bitmap 210". The source position
// and raster operation are not kept. A source without a live bitmap still records the box, with
// the plain label.
BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int, int, DWORD) {
    if (!win::liveDc(dest)) return FALSE;
    std::string label = "bitmap";
    if (win::liveDc(src))
        if (auto* b = win::gdiObject(src->bitmap)) label += " " + std::to_string(b->resourceId);
    win::drawImage(dest, RECT{x, y, x + cx, y + cy}, label);
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int length, LPSIZE size) {
    if (!size || !text) return FALSE;
    // Also the height used when the DC is not live: the text is then still measured, and the call
    // succeeds.
    int h = 12;
    if (win::liveDc(dc))
        if (auto* f = win::gdiObject(dc->font); f && f->font.lfHeight) h = std::abs(static_cast<int>(f->font.lfHeight));
    *size = win::textExtent(std::string_view(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length)), h);
    return TRUE;
}

// Applies to what is recorded from now on; earlier operations have their old origin already added.
// The previous origin is returned so a caller can restore it.
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) {
    if (!win::liveDc(dc)) return FALSE;
    if (old) *old = dc->origin;
    dc->origin = {x, y};
    return TRUE;
}
