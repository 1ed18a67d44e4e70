// The crossings of the line with the outline's edges decide the pieces; an end's own place decides
// the linetype of a piece that ends there.
#include "draw/line_split_by_outline.h"

#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "draw/point_in_polygon.h"

void DrawLineSplitByOutline(const AcGePoint3d* outline, int count, AcGePoint3d P1, AcGePoint3d P2, const char* group,
                            double width, const char* outsideLinetype, const char* insideLinetype) {
    // Crossings in edge order; a line through a vertex meets it on both of its edges.
    std::vector<AcGePoint3d> crossings;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d a = outline[i], b = outline[(i + 1) % count];
        AcGePoint3d x;
        if (IntersectLines(P1, P2, a, b, &x) && IsPointOnSegment(P1, P2, x) && IsPointOnSegment(a, b, x))
            crossings.push_back(x);
    }
    auto linetypeAt = [&](AcGePoint3d p) {
        return ClassifyPointInPolygon(outline, count, p) != 0 ? insideLinetype : outsideLinetype;
    };
    auto piece = [&](const char* linetype, AcGePoint3d from, AcGePoint3d to) {
        SetCurrentLinetype(linetype);
        AddLinePolyline(from, to, group, width);
    };
    if (crossings.empty()) {
        piece(linetypeAt(P1), P1, P2);
    } else if (crossings.size() == 1) {
        piece(linetypeAt(P1), P1, crossings[0]);
        piece(linetypeAt(P2), P2, crossings[0]);
    } else if (crossings.size() == 2) {
        const AcGePoint3d X0 = crossings[0], X1 = crossings[1];
        piece(outsideLinetype, P1, Distance2d(P1, X1) > Distance2d(P1, X0) ? X0 : X1);
        piece(outsideLinetype, P2, Distance2d(P2, X1) > Distance2d(P2, X0) ? X0 : X1);
        piece(insideLinetype, X0, X1);
    } else {
        piece(outsideLinetype, P1, P2);
    }
    SetCurrentLinetype("ByLayer");
}
