// Plane-geometry services shared by the drawers.
#include "draw/geometric_services.h"
#include <cmath>
#include "platform/mfc/app.h"
#include "platform/db/polyline_vertices.h"
#include "platform/ge/short_pi.h"
#include "draw/plane_geometry.h"

// Computes points from plain values and reads the vertices of a 3D polyline, each function
// standing alone with no shared state.
AcGePoint3d* MidPoint(AcGePoint3d* out, AcGePoint3d p1, AcGePoint3d p2) {
    out->set((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2);
    return out;
}

void MirrorPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d* point) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    if (len2 == 0) return;
    // t is how far along a-b the foot of the perpendicular lies: for a (0,0), b (10,0) and the
    // point (3,4) it is 0.3, the foot is (3,0) and the image (3,-4).
    double t = ((point->x - a.x) * dx + (point->y - a.y) * dy) / len2;
    double fx = a.x + t * dx, fy = a.y + t * dy;
    point->set(2 * fx - point->x, 2 * fy - point->y, 0);
}

void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points) {
    if (!polyline) return;
    AcDbObjectIterator* it = polyline->vertexIterator();
    for (; it && !it->done(); it->step()) {
        AcDb3dPolylineVertex* vertex = nullptr;
        if (acdbOpenObject(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        // Appended after whatever the array already holds.
        points->append(vertex->position());
        vertex->close();
    }
    // The iterator belongs to the caller of vertexIterator.
    delete it;
}

// With h 3 and columnUnit 4 a column is 18 wide and a row 7.5 deep, so row 1, column 2 lies 36
// right of the origin and 7.5 below it.
void TableTextPosition(int row, int column, int columnUnit, double h, AcGePoint3d origin, AcGePoint3d* out) {
    out->x = origin.x + column * columnUnit * h * 1.5;
    out->y = origin.y - row * h * 2.5;
    out->z = origin.z;
}
