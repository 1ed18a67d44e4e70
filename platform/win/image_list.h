// Image lists: a count of images of one size, loaded from bitmap resources (which this layer knows
// by id and size only) or added one by one. Drawing one records an image in the display list.
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

struct HIMAGELIST__ {
    int cx = 16, cy = 16;
    UINT flags = 0;
    COLORREF mask = CLR_NONE;
    std::vector<std::string> images;  // a label per image ("bitmap 1041 #0")
    int overlay[16]{};
};

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
int ImageList_AddIcon(HIMAGELIST list, HICON icon);
BOOL ImageList_Remove(HIMAGELIST list, int index);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay);
// A bitmap resource split into images of width cx (the whole bitmap's width is taken from its
// declared size, else one image).
HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCTSTR bitmap, int cx, int grow, COLORREF mask);
