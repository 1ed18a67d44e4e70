// Where a point lies against a polygon: on its outline, inside or outside.
#pragma once
#include "platform/ge/point.h"

// 1 on an edge (the closing edge included), 2 inside, 0 outside. The vertices are taken in order.
int ClassifyPointInPolygon(const AcGePoint3d* vertices, int count, AcGePoint3d point);
