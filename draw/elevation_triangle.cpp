// The triangle is a closed polyline of the drawing's default width.
#include "draw/elevation_triangle.h"

#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"

void DrawElevationTriangle(AcGePoint3d P, const char* group, double s, double direction) {
    SetCurrentLayer("标注");
    const double h = std::sqrt(3.0) * s;
    const double sigma = direction >= 0 ? 1.0 : -1.0;
    const AcGePoint3d vertices[3] = {P, AcGePoint3d(P.x - s, P.y + sigma * h, P.z),
                                     AcGePoint3d(P.x + s, P.y + sigma * h, P.z)};
    AddClosedPolyline(vertices, 3, group, -1.0);
}
