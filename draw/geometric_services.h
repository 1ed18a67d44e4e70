// Small plane-geometry services of the drawers: the centre of an arc from its chord, mid and mirror
// points, text positions in a table grid, and the vertices of a 3D polyline.
#pragma once
#include "platform/ge/point.h"
#include "draw/plane_geometry.h"  // ArcCentreFromChord

class AcDb3dPolyline;

AcGePoint3d* MidPoint(AcGePoint3d* out, AcGePoint3d p1, AcGePoint3d p2);
// The point replaced by its mirror image about the line through a and b; its z becomes 0. A line of
// two equal points mirrors nothing: the point stays.
void MirrorPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d* point);
void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points);
void TableTextPosition(int row, int column, int columnUnit, double h, AcGePoint3d origin, AcGePoint3d* out);
