// A view too small to read at its sheet's scale (a girder's cross-section beside the girder's
// elevation) drawn at a larger scale in place, as a drafter draws a detail: the view is drawn while a
// ScopedDrawingScale makes what the sheet's scale sizes (text heights, symbols, line widths) m times
// smaller, so that the drawer sets its marks, circles, leaders and chains as it would at the larger
// scale; MagnifyView then grows the whole view m times about its base point. Its member is drawn m
// times larger, its writing comes back to the sheet's sizes, standing where the drawer put it; its
// dimensions keep the lengths they measured and the sheet's dimension style.
#pragma once
#include <utility>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point.h"

struct DrawingParameters;

class ScopedDrawingScale {
public:
    // factor < 1 draws smaller (1/m for a view that MagnifyView grows by m); style is the drawer's
    // copy of the drawing parameters, whose symbol scale follows.
    ScopedDrawingScale(DrawingParameters& style, double factor);
    ~ScopedDrawingScale();
    ScopedDrawingScale(const ScopedDrawingScale&) = delete;
    ScopedDrawingScale& operator=(const ScopedDrawingScale&) = delete;

private:
    DrawingParameters& style_;
    double symbolScale_ = 0, polylineWidth_ = 0, hiddenLineWidth_ = 0;
    std::vector<std::pair<AcDbObjectId, double>> textHeights_, dimensionScales_;
};

// The view is the named group. A magnification of 1 or less changes nothing.
void MagnifyView(const char* group, const AcGePoint3d& base, double magnification);
