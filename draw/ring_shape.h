// A circle drawn as a ring: the polyline AddRebarRing draws for a width other than 0, two half
// circles, three vertices with the last on the first and both bulges ±1.
#pragma once
#include "platform/ge/point.h"

class AcDbPolyline;

// Whether the polyline is such a ring; its centre and radius when asked.
bool RingShape(const AcDbPolyline& p, AcGePoint3d* centre = nullptr, double* radius = nullptr);
