// Reading and writing the drawing's font list.
#include "shell/text_style_fonts.h"

#include "draw/drawing_records.h"

bool IsChineseShapeFont(const CString& name) {
    for (const char* font : {"FSDB", "FS64F", "GBCBIG", "HZFS", "HTJS", "HZTXT"})
        if (name.CompareNoCase(font) == 0) return true;
    return false;
}

bool ReadDrawingFonts(DrawingFonts* fonts) {
    CStringArray names;
    if (!ReadStringList("strFont", &names) || names.GetSize() < 2) return false;
    CString first = names.GetAt(0), second = names.GetAt(1);
    fonts->trueType = second == kTrueTypeMarker;
    if (!fonts->trueType && IsChineseShapeFont(second) && !IsChineseShapeFont(first)) {
        fonts->chinese = second;  // a pair stored font file first
        fonts->western = first;
    } else {
        fonts->chinese = first;
        fonts->western = second;
    }
    return true;
}

void WriteDrawingFonts(const CString& chinese, const CString& western) {
    CStringArray names;
    names.Add(chinese);
    names.Add(western);
    WriteStringList("strFont", names);
}
