// Text styles: creating them in TrueType or shape-font mode, finding them, their heights, and the
// pairing of each Chinese style with the Western style of the same size.
#pragma once
#include "platform/db/object_id.h"

// Under a write lock of the current document: creates or updates the style. 1, or 0 when the lock
// or a setting fails (a new record is then not added).
int CreateTrueTypeTextStyle(const char* name, const char* typeface, double height, double widthFactor,
                            double obliqueAngle);
int CreateShxTextStyle(const char* name, const char* fontFile, const char* bigFontFile, double height,
                       double widthFactor, double obliqueAngle);
// Whether the working database holds the style with other settings (font, height, width factor,
// oblique angle) than the create function of the same arguments would give it; false when it holds
// no style of that name.
bool TrueTypeTextStyleHeldOtherwise(const char* name, const char* typeface, double height, double widthFactor,
                                    double obliqueAngle);
bool ShxTextStyleHeldOtherwise(const char* name, const char* fontFile, const char* bigFontFile, double height,
                               double widthFactor, double obliqueAngle);
int GetTextStyleId(const char* name, AcDbObjectId* outId);
// 1 and the style's fixed height; 0 with outHeight untouched when the style is missing.
int GetTextStyleHeight(const char* name, double* outHeight);
// A new copy (freed with free()): "中文_0号" to "中文_5号" give "西文_0号" to "西文_5号"; every
// other name gives "西文_6号".
char* ToWesternTextStyle(const char* style);
// True when the text holds one of @ # $ ^ & as a character of its own (never the second byte of a
// Chinese character): such texts are drawn in the Western style.
bool HasWesternMarker(const char* text);
