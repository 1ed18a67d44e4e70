// Points and lines of the box-girder views, in the drawing plane.
#pragma once
#include "platform/ge/point.h"
// XY, a point of a view's plane, as every member sheet's views make one.
#include "rebarsheet/member_rebar_frame.h"

// The infinite line through a and b.
struct ViewLine {
    AcGePoint3d a, b;
};
