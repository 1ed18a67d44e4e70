// Small plane-geometry services of the drawers: the centre of an arc from its chord, mid and mirror
// points, text positions in a table grid, and the vertices of a 3D polyline.
#pragma once
#include "platform/ge/point.h"

class AcDb3dPolyline;

// 1 with the centre of the arc of that radius through p1 and p2, left of p1 -> p2 for side >= 0,
// right for side < 0 (centre.z kept). 0 when the chord is longer than the diameter: the message is
// shown and centre.z becomes -1.
int ArcCentreFromChord(AcGePoint3d p1, AcGePoint3d p2, double radius, int side, AcGePoint3d* centre);
AcGePoint3d* MidPoint(AcGePoint3d* out, AcGePoint3d p1, AcGePoint3d p2);
// The point replaced by its mirror image about the line through a and b; its z becomes 0. A line of
// two equal points mirrors nothing: the point stays.
void MirrorPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d* point);
void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points);
void TableTextPosition(int row, int column, int columnUnit, double h, AcGePoint3d origin, AcGePoint3d* out);
