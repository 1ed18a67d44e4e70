// The points of a drawn 3D polyline, read back vertex by vertex.
#pragma once
#include "platform/ge/point.h"

class AcDb3dPolyline;

// Appends the positions of the polyline's vertices (open for read) in order; nothing for null.
void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points);
