// The points of drawn polylines, read back vertex by vertex.
#pragma once
#include "platform/ge/point.h"

class AcDb3dPolyline;
class AcDbPolyline;

// Appends the positions of the polyline's vertices (open for read) in order; nothing for null.
void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points);
// The vertices of a lightweight polyline as points in its plane (x, y, 0), in order.
AcGePoint3dArray PolylineVertices(const AcDbPolyline* polyline);
