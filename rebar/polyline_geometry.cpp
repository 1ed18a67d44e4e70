// A bar's length along its points, rebar covers on a polyline and line crossings with a polyline.
#include "rebar/polyline_geometry.h"

#include <vector>

#include "draw/document_lock.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "platform/ge/circ_arc2d.h"

namespace {

// The crossing of ab and cd, or `fallback` when they are parallel: a vertex never takes the
// failure value of the intersection.
AcGePoint3d CrossingOr(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d fallback) {
    AcGePoint3d x;
    return IntersectLines(a, b, c, d, &x) ? x : fallback;
}

// The direction from the foot of p on ab towards p, turned over for a negative cover, which is then
// made positive.
double CoverDirection(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p, double* cover, AcGePoint3d* foot) {
    PerpendicularFoot(a, b, p, foot);
    double d = 0.0;
    AngleOfPoints(*foot, p, &d);
    if (*cover < 0) {
        d += kPi;
        *cover = -*cover;
    }
    return d;
}

// The end vertex `end` of the edge end-other moved onto the reference ref0-ref1 shifted by cover.
AcGePoint3d EndOnReference(const AcGePoint3d ref[2], double* cover, AcGePoint3d end, AcGePoint3d other) {
    AcGePoint3d foot;
    const double d = CoverDirection(ref[0], ref[1], end, cover, &foot);
    AcGePoint3d r0, r1;
    PolarPoint(ref[0], d, *cover, &r0);
    PolarPoint(ref[1], d, *cover, &r1);
    return CrossingOr(r0, r1, end, other, end);
}

}  // namespace

double PolylineLength(const std::vector<AcGePoint3d>& vertices) {
    double sum = 0;
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) sum += vertices[k].distanceTo(vertices[k + 1]);
    return sum;
}

void RebuildPolylineWithEdgeCovers(AcDbPolyline* polyline, int count, const AcGePoint3d startRef[2],
                                   const AcGePoint3d endRef[2], double* startCover, double* endCover, double* covers,
                                   AcGePoint3d* vertices, const AcGePoint3d* outline) {
    DocumentLock lock(nullptr);
    if (polyline) polyline->upgradeOpen();

    for (int i = 0; i + 1 < count; ++i) {
        AcGePoint3d f1, f2;
        const double d = CoverDirection(outline[i], outline[i + 1], vertices[i], &covers[i], &f1);
        PerpendicularFoot(outline[i], outline[i + 1], vertices[i + 1], &f2);
        AcGePoint3d p1, p2;
        PolarPoint(f1, d, covers[i], &p1);
        PolarPoint(f2, d, covers[i], &p2);
        vertices[i] = i == 0 ? p1 : CrossingOr(vertices[i - 1], vertices[i], p1, p2, p1);
        vertices[i + 1] = p2;
    }

    if (count >= 2 && outline[0] == outline[count - 1]) {
        const AcGePoint3d x =
            CrossingOr(vertices[0], vertices[1], vertices[count - 1], vertices[count - 2], vertices[0]);
        vertices[0] = vertices[count - 1] = x;
    } else if (count >= 2) {
        vertices[0] = EndOnReference(startRef, startCover, vertices[0], vertices[1]);
        vertices[count - 1] = EndOnReference(endRef, endCover, vertices[count - 1], vertices[count - 2]);
    }

    if (polyline) {
        polyline->reset(false, 0);
        for (int i = 0; i < count; ++i)
            polyline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(vertices[i].x, vertices[i].y), 0.0, -1.0,
                                  -1.0);
    }
}

int IntersectLineWithPolyline(AcGePoint3d a, AcGePoint3d b, AcDbObjectId id, AcGePoint3dArray& crossings) {
    OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbPolyline* polyline = entity ? AcDbPolyline::cast(entity.get()) : nullptr;
    if (!polyline) return 0;
    const int n = static_cast<int>(polyline->numVerts());
    std::vector<AcGePoint3d> p(static_cast<std::size_t>(n));
    std::vector<double> bulges(static_cast<std::size_t>(n), 0.0);
    std::vector<AcGeCircArc2d> arcs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        polyline->getPointAt(static_cast<unsigned>(i), p[i]);
        polyline->getBulgeAt(static_cast<unsigned>(i), bulges[i]);
        if (bulges[i] != 0 && i + 1 < n) polyline->getArcSegAt(static_cast<unsigned>(i), arcs[i]);
    }
    const bool closed = polyline->isClosed();
    entity.close();

    const int before = crossings.length();
    auto straight = [&](AcGePoint3d s, AcGePoint3d e) {
        AcGePoint3d x;
        if (IntersectLines(a, b, s, e, &x) && IsPointOnSegment(s, e, x)) crossings.append(x);
    };
    if (closed && n >= 2) straight(p[n - 1], p[0]);
    for (int i = 0; i + 1 < n; ++i) {
        if (bulges[i] == 0) {
            straight(p[i], p[i + 1]);
            continue;
        }
        const AcGePoint3d c(arcs[i].center().x, arcs[i].center().y, 0);
        const double r = arcs[i].radius();
        double start = 0.0, end = 0.0;
        AngleOfPoints(c, p[i], &start);
        AngleOfPoints(c, p[i + 1], &end);
        if (arcs[i].isClockWise()) std::swap(start, end);
        AcGePoint3d x1, x2;
        if (!IntersectLineArcTemp(c, r, start, end, a, b, &x1, &x2)) continue;
        if (IsPointOnArc(c, r, start, end, x1)) crossings.append(x1);
        if (IsPointOnArc(c, r, start, end, x2)) crossings.append(x2);
    }
    const bool found = crossings.length() > before;

    for (int i = 0; i < crossings.length(); ++i)
        for (int j = crossings.length() - 1; j > i; --j)
            if (crossings.at(i) == crossings.at(j)) crossings.removeAt(j);
    return found ? 1 : 0;
}
