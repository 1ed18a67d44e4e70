// The notes a tendon detail writes along its line, in the text style given at height h into the
// detail's group: thin lines, heights above a level (a tick 3h up or down and the height written
// upwards beside it) and bend marks (a line 9h long and the text at its middle, along it).
#pragma once
#include "platform/ge/point.h"

struct TendonNotes {
    double h;
    const char* style;
    const char* group;

    void Text(AcGePoint3d at, const char* text, double rotation) const;
    void Line(AcGePoint3d a, AcGePoint3d b) const;
    // "%.1f" of at.y − level, over the line (side 1) or under it (side -1).
    void Height(AcGePoint3d at, double level, int side = 1) const;
    // The line from the point at the angle; the text the format makes of the radius.
    void BendMark(AcGePoint3d at, double angle, const char* format, double radius) const;
};
