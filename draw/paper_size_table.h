// The sheet sizes A0 to A4 in centimetres, and where the sheet frame lies about a centre.
#pragma once

struct PaperSizeRow {
    const char* name;
    int unused;  // always 0
    double bindingMargin;
    double shortSide;
    double margin;
    double longSide;
    double frameOffsetX;  // half the difference between the binding margin and the other margins
    double frameOffsetY;
};

inline constexpr int kPaperSizeCount = 5;
extern const PaperSizeRow PaperSizeTable[kPaperSizeCount];

// The row of a sheet name ("A0" to "A4", exact); null for any other name.
const PaperSizeRow* FindPaperSize(const char* name);
