// GDI as a display list: a device context records lines, rectangles, ellipses, polygons, texts and
// images with the pen, brush, font and colours selected at the time, into the painting of its window.
// Nothing is rasterised; render.h turns a window tree and its paintings into SVG for a person to see.
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

namespace win {

enum class GdiKind { Pen, Brush, Font, Bitmap, Region, Icon, Cursor };

struct RegionShape {
    enum Kind { Rect, Ellipse, Polygon } kind = Rect;
    RECT box{};
    std::vector<POINT> points;
};

// One recorded drawing operation. Coordinates are in the window's client area, in pixels.
struct DrawOp {
    enum Kind { Line, Rectangle, Ellipse, Polygon, Polyline, Text, FillRect, FrameRect, FillRegion, Image, FocusRect } kind;
    explicit DrawOp(Kind k = Line) : kind(k) {}
    std::vector<POINT> points;  // Line: 2, Polygon/Polyline: n
    RECT box{};                 // Rectangle, Ellipse, FillRect, FrameRect, Text (DrawText), Image
    std::string text;           // Text (code page 936); Image: a label
    COLORREF penColor = 0;
    int penWidth = 1;
    int penStyle = PS_SOLID;    // PS_NULL draws no outline
    COLORREF brushColor = 0;
    bool brushNull = false;     // NULL_BRUSH: no fill
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    bool bkOpaque = true;
    UINT align = 0;             // TA_* for TextOut, DT_* for DrawText
    bool drawText = false;      // the text was placed in a rectangle (DrawText)
    int fontHeight = 12;
    bool underline = false;
    bool bold = false;
    std::string face;
    std::vector<RegionShape> region;  // FillRegion
};

using DisplayList = std::vector<DrawOp>;

// What a GDI handle stands for.
struct GdiObject {
    GdiKind kind;
    explicit GdiObject(GdiKind k = GdiKind::Pen) : kind(k) {}
    bool stock = false;
    int style = 0;  // pen style or brush style
    int width = 1;
    COLORREF color = 0;
    LOGFONT font{};
    SIZE size{};            // bitmaps and icons
    UINT resourceId = 0;    // bitmaps, icons, cursors loaded from resources
    std::vector<RegionShape> region;
};

GdiObject* gdiObject(HGDIOBJ h);
// Text extent in the stand-in font metrics: half the font height per byte, so a two-byte
// character is as wide as the font is high (12 px for the dialogs' 9-point 宋体).
SIZE textExtent(std::string_view cp936, int fontHeight = 12);
HGDIOBJ makeGdiObject(GdiObject o);

}  // namespace win

struct HGDIOBJ__ {
    win::GdiObject object;
};

struct HDC__ {
    HWND window = nullptr;
    win::DisplayList* target = nullptr;
    win::DisplayList own;  // memory DCs draw here
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT current{0, 0};
    POINT origin{0, 0};
    std::vector<HDC__> saved;
};

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HBRUSH GetSysColorBrush(int index);
HFONT CreateFontIndirect(const LOGFONT* lf);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCTSTR face);
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
BOOL DeleteObject(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, LPVOID out);
HBITMAP LoadBitmap(HINSTANCE instance, LPCTSTR name);
HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HICON CopyIcon(HICON icon);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
BOOL PtInRegion(HRGN region, int x, int y);

HDC GetDC(HWND wnd);
HDC GetWindowDC(HWND wnd);
int ReleaseDC(HWND wnd, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HDC BeginPaint(HWND wnd, LPPAINTSTRUCT ps);
BOOL EndPaint(HWND wnd, const PAINTSTRUCT* ps);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int length);
int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int sx, int sy, DWORD rop);
BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int length, LPSIZE size);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old);
namespace win {
// Records an image (an image list entry, a bitmap) as a labelled box.
void drawImage(HDC dc, const RECT& box, const std::string& label);
}  // namespace win
#define SRCCOPY 0x00CC0020
#define ALTERNATE 1
#define WINDING 2
