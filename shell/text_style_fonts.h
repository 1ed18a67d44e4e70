// The drawing's font list "strFont": two names that say how the fourteen text styles are made.
// A second name "Corvane" is TrueType mode, the first name then the Chinese typeface. Otherwise it is
// shape-font mode: a Western font file with a Chinese big-font file. This system writes the pair in
// one order in both modes, the Chinese name first and the Western one second; a stored shape-font
// pair in the other order (Western font file first) is recognised by its Chinese big-font name.
#pragma once
#include "platform/mfc/cstring.h"

struct DrawingFonts {
    bool trueType = false;
    CString chinese;  // the typeface, or the big-font file
    CString western;  // "Corvane", or the font file
};

// False when the drawing holds no list (or one of fewer than two names).
bool ReadDrawingFonts(DrawingFonts* fonts);
void WriteDrawingFonts(const CString& chinese, const CString& western);
// The shape fonts offered for Chinese text (big-font files).
bool IsChineseShapeFont(const CString& name);

inline constexpr const char* kTrueTypeMarker = "Corvane";
// The factor of the TrueType heights against the shape-font heights: the double nearest to 2/3.
inline constexpr double kTrueTypeHeightFactor = 2.0 / 3.0;
