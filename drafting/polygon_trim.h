// Clearing a closed polygonal area of the drawing: every entity crossing the polygon loses its piece
// inside (cut at the polygon's edges by the host's TRIM), every entity wholly inside is erased, and
// what lies outside stays. The texts of length labels clear the lines under them this way, and
// RectHole clears inside a picked polyline. It runs inside a command (TRIM needs one) and leaves no
// temporary entity behind.
#pragma once
#include <vector>
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

// The rectangle of the size about the centre, its width along the angle (radians from +x). Nothing
// happens when the width or the height is exactly 0; a negative size is the same rectangle.
void TrimInsideRectangle(AcGePoint3d centre, double width, double height, double angle);
// Clears inside the polygon of the points (closed from the last back to the first; x and y count).
void TrimInsidePolygon(const AcGePoint3d* points, int count);
// The entities a crossing polygon through the points finds (z taken as 0): the selection's status,
// RTNORM when it found any.
int SelectCrossingPolygon(const std::vector<AcGePoint3d>& points, ads_name ss);
// 1 and the area centroid (x, y, 0) of the region the polygon bounds; 0, centroid untouched, when its
// edges bound no region (fewer than three distinct points, a polygon that crosses itself).
int PolygonCentroid(const AcGePoint3d* points, int count, AcGePoint3d* centroid);
