// Image lists.
#include "platform/win/image_list.h"
#include <algorithm>
#include <set>
#include <string>
#include "platform/win/gdi.h"
#include "platform/win/resources.h"

namespace {
std::set<HIMAGELIST>& lists() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::set<HIMAGELIST>& s = *new std::set<HIMAGELIST>;
    return s;
}
bool live(HIMAGELIST l) { return l && lists().count(l); }
}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    auto* l = new HIMAGELIST__;
    l->cx = cx;
    l->cy = cy;
    l->flags = flags;
    lists().insert(l);
    return l;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    if (!live(list)) return FALSE;
    lists().erase(list);
    delete list;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return live(list) ? static_cast<int>(list->images.size()) : 0; }

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    auto* o = win::gdiObject(image);
    if (!live(list) || !o) return -1;
    int first = static_cast<int>(list->images.size());
    int n = list->cx > 0 ? std::max<int>(1, o->size.cx / list->cx) : 1;
    for (int i = 0; i < n; ++i) list->images.push_back("bitmap " + std::to_string(o->resourceId) + " #" + std::to_string(i));
    return first;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
    if (live(list)) list->mask = mask;
    return ImageList_Add(list, image, nullptr);
}

int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
    auto* o = win::gdiObject(icon);
    if (!live(list) || !o) return -1;
    list->images.push_back("icon " + std::to_string(o->resourceId));
    return static_cast<int>(list->images.size()) - 1;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
    if (!live(list)) return FALSE;
    if (index == -1) {
        list->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    list->images.erase(list->images.begin() + index);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT) {
    if (!live(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    win::drawImage(dc, RECT{x, y, x + list->cx, y + list->cy}, list->images[index]);
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    if (!live(list)) return FALSE;
    if (cx) *cx = list->cx;
    if (cy) *cy = list->cy;
    return TRUE;
}

BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay) {
    if (!live(list) || overlay < 1 || overlay > 15) return FALSE;
    list->overlay[overlay] = image;
    return TRUE;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCTSTR bitmap, int cx, int grow, COLORREF mask) {
    HBITMAP b = LoadBitmap(instance, bitmap);
    if (!b) return nullptr;
    auto* o = win::gdiObject(b);
    HIMAGELIST l = ImageList_Create(cx, o->size.cy, ILC_MASK, 0, grow);
    ImageList_AddMasked(l, b, mask);
    DeleteObject(b);
    return l;
}
