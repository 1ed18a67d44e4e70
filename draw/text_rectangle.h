// A text's own rectangle on the sheet, turned with the text: what two texts at an angle (a detail's
// lengths along its slanting segments, a skeleton's marks along its bars) take, where their extents,
// boxes square to the sheet, meet long before the texts do.
#pragma once
#include <optional>

#include "platform/ge/point.h"

class AcDbText;

struct TextRectangle {
    AcGePoint3d centre;
    double angle = 0, halfWidth = 0, halfHeight = 0;
};

// The rectangle of the text (open for write: it is turned level for the measure and back).
std::optional<TextRectangle> TextRectangleOf(AcDbText& text);
// The rectangle moved by (dx, dy).
TextRectangle Moved(const TextRectangle& r, double dx, double dy);
// Whether two rectangles come closer than the margin: no axis of either separates them.
bool TextRectanglesMeet(const TextRectangle& p, const TextRectangle& q, double margin);
// Whether the segment a - b passes within the margin of the rectangle; with `entry`, the fraction of
// the segment from a where it first does.
bool SegmentMeetsTextRectangle(AcGePoint3d a, AcGePoint3d b, const TextRectangle& r, double margin,
                               double* entry = nullptr);
