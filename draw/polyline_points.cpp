// The vertices of a 3D polyline, each opened for read in turn; those of a lightweight polyline.
#include "draw/polyline_points.h"

#include "draw/opened_object.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"

void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points) {
    if (!polyline) return;
    AcDbObjectIterator* it = polyline->vertexIterator();
    for (; it && !it->done(); it->step())
        if (OpenedObject<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead); vertex)
            points->append(vertex->position());
    delete it;
}

AcGePoint3dArray PolylineVertices(const AcDbPolyline* polyline) {
    AcGePoint3dArray points(polyline->numVerts());
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d p;
        polyline->getPointAt(i, p);
        points[i] = AcGePoint3d(p.x, p.y, 0);
    }
    return points;
}
