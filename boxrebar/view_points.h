// Points and lines of the box-girder views, in the drawing plane.
#pragma once
#include "platform/ge/point.h"

inline AcGePoint3d XY(double x, double y) { return AcGePoint3d(x, y, 0); }

// The infinite line through a and b.
struct ViewLine {
    AcGePoint3d a, b;
};
