// Polyline geometry of the rebar and editing commands: a bar's length along its points, a rebar
// polyline moved to new cover distances from the concrete outline it follows, and where a line
// crosses a lightweight polyline.
#pragma once
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbPolyline;

// The length along the straight segments from each point to the next (0 for fewer than two).
double PolylineLength(const std::vector<AcGePoint3d>& vertices);

// Edge i of the rebar (vertices i and i+1) is moved to covers[i] from outline segment i, on the side
// where the rebar lies (a negative cover: the other side, and the array then holds its size); the
// vertices become the crossings of neighbouring moved edges. A closed outline (first point repeated
// last) joins the last edge to the first; an open one ends on the start and end references moved by
// their covers. Where two neighbouring edges are parallel the vertex stays at the moved edge's end.
// The polyline (open for read) receives exactly the new vertices, under a write lock of the document.
void RebuildPolylineWithEdgeCovers(AcDbPolyline* polyline, int count, const AcGePoint3d startRef[2],
                                   const AcGePoint3d endRef[2], double* startCover, double* endCover, double* covers,
                                   AcGePoint3d* vertices, const AcGePoint3d* outline);
// Appends where the infinite line a-b crosses the polyline's segments (straight and arc), the
// closing segment of a closed polyline first, each point once. 1 when any was found; 0 (array
// unchanged) for none or for an object that is not a lightweight polyline.
int IntersectLineWithPolyline(AcGePoint3d a, AcGePoint3d b, AcDbObjectId polyline, AcGePoint3dArray& crossings);
