// The boundary is drawn as a temporary closed polyline; TRIM takes it as its one cutting edge, with
// fences along a ring 1 % of each corner's distance inside it (towards the centroid), so a fence
// crosses an entity only inside the boundary and TRIM removes the piece between its crossings with
// the boundary. A crossing entity found by a crossing-polygon selection on that ring is trimmed
// along every ring edge; an entity the ring finds that does not cross the boundary lies inside.
#include "drafting/polygon_trim.h"

#include <cmath>
#include <memory>
#include <vector>
#include "drafting/osnap_mode.h"
#include "draw/model_space.h"
#include "draw/plane_geometry.h"
#include "draw/point_in_polygon.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/region.h"
#include "platform/ed/command_line.h"
#include "platform/ed/selection.h"
#include "project/command_echo.h"

namespace {

AcDbPolyline* ClosedPolylineThrough(const AcGePoint3d* points, int count) {
    auto* outline = new AcDbPolyline(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) outline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), 0, 0, 0);
    outline->setClosed(true);
    return outline;
}

void EraseEntity(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return;
    e->erase();
    e->close();
}

// One TRIM per ring edge, the closing edge last, with the boundary as the one cutting edge.
void TrimAlongRing(const ads_name boundary, const std::vector<AcGePoint3d>& ring) {
    ScopedOsnapMode osnap(0);
    ScopedCmdEcho echo;
    for (size_t i = 0; i < ring.size(); ++i) {
        const AcGePoint3d& a = ring[i];
        const AcGePoint3d& b = ring[(i + 1) % ring.size()];
        const double from[3] = {a.x, a.y, 0}, to[3] = {b.x, b.y, 0};
        acedCommand(RTSTR, "TRIM", RTENAME, boundary, RTSTR, "", RTSTR, "FENCE", RTPOINT, from, RTPOINT, to, RTSTR, "",
                    RTSTR, "", RTNONE);
    }
}

}  // namespace

void TrimInsideRectangle(AcGePoint3d centre, double width, double height, double angle) {
    if (width == 0 || height == 0) return;
    const AcGeVector3d u(std::cos(angle), std::sin(angle), 0), n(-std::sin(angle), std::cos(angle), 0);
    const AcGePoint3d c(centre.x, centre.y, 0);
    const AcGePoint3d corners[4] = {c - width / 2 * u + height / 2 * n, c + width / 2 * u + height / 2 * n,
                                    c + width / 2 * u - height / 2 * n, c - width / 2 * u - height / 2 * n};
    TrimInsidePolygon(corners, 4);
}

void TrimInsidePolygon(const AcGePoint3d* points, int count) {
    if (!points || count < 1) return;
    AcDbObjectId boundaryId;
    AppendToModelSpace(boundaryId, ClosedPolylineThrough(points, count));
    if (boundaryId.isNull()) return;
    ads_name boundary;
    acdbGetAdsName(boundary, boundaryId);

    AcGePoint3d c;
    if (PolygonCentroid(points, count, &c)) {
        std::vector<AcGePoint3d> ring;
        for (int i = 0; i < count; ++i) {
            double angle = 0;
            AngleOfPoints(c, points[i], &angle);
            AcGePoint3d r;
            PolarPoint(c, angle, Distance2d(c, points[i]) * 0.99, &r);
            ring.push_back(r);
        }
        ads_name ss;
        if (SelectCrossingPolygon(ring, ss) == RTNORM) {
            std::unique_ptr<AcDbPolyline> probe(ClosedPolylineThrough(points, count));
            std::int32_t n = 0;
            acedSSLength(ss, &n);
            for (std::int32_t i = 0; i < n; ++i) {
                ads_name name;
                AcDbEntity* e = nullptr;
                if (acedSSName(ss, i, name) != RTNORM ||
                    acdbOpenObject(e, db::nameToId(name), AcDb::kForWrite) != Acad::eOk)
                    continue;  // erased by an earlier pass, or on a locked layer
                AcGePoint3dArray crossings;
                e->intersectWith(probe.get(), AcDb::kOnBothOperands, crossings);
                if (!crossings.isEmpty()) {
                    e->close();
                    TrimAlongRing(boundary, ring);
                    continue;
                }
                AcDbExtents ext;
                if (e->getGeomExtents(ext) == Acad::eOk &&
                    (ClassifyPointInPolygon(points, count, ext.maxPoint()) == 2 ||
                     ClassifyPointInPolygon(points, count, ext.minPoint()) == 2))
                    e->erase();
                e->close();
            }
            acedSSFree(ss);
        }
    }
    EraseEntity(boundaryId);
}

int SelectCrossingPolygon(const std::vector<AcGePoint3d>& points, ads_name ss) {
    resbuf* list = nullptr;
    resbuf* last = nullptr;
    for (const AcGePoint3d& p : points) {
        resbuf* rb = acutNewRb(RT3DPOINT);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = 0;
        if (last) last->rbnext = rb;
        else list = rb;
        last = rb;
    }
    int status = acedSSGet("CP", list, nullptr, nullptr, ss);
    acutRelRb(list);
    return status;
}

int PolygonCentroid(const AcGePoint3d* points, int count, AcGePoint3d* centroid) {
    if (!points || count < 1) return 0;
    std::vector<std::unique_ptr<AcDbLine>> edges;
    AcDbVoidPtrArray curves, regions;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = points[i];
        const AcGePoint3d& b = points[(i + 1) % count];
        edges.push_back(std::make_unique<AcDbLine>(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0)));
        curves.append(edges.back().get());
    }
    AcDbRegion::createFromCurves(curves, regions);
    std::vector<std::unique_ptr<AcDbRegion>> owned;
    for (void* r : regions) owned.emplace_back(static_cast<AcDbRegion*>(r));
    if (owned.empty()) return 0;
    double perimeter = 0, area = 0, mom[2], prod = 0, prin[2], radii[2];
    AcGePoint2d centre, low, high;
    AcGeVector2d axes[2];
    if (owned.front()->getAreaProp(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), perimeter, area,
                                   centre, mom, prod, prin, axes, radii, low, high) != Acad::eOk)
        return 0;
    *centroid = AcGePoint3d(centre.x, centre.y, 0);
    return 1;
}
