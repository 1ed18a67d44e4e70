// The vertices of a 3D polyline, each opened for read in turn.
#include "draw/polyline_points.h"

#include "draw/opened_object.h"
#include "platform/db/polyline_vertices.h"

void Get3dPolylineVertices(AcDb3dPolyline* polyline, AcGePoint3dArray* points) {
    if (!polyline) return;
    AcDbObjectIterator* it = polyline->vertexIterator();
    for (; it && !it->done(); it->step())
        if (OpenedObject<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead); vertex)
            points->append(vertex->position());
    delete it;
}
