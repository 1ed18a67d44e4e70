// A piece's side is judged at its midpoint: inside the ring for an outside clip (which keeps the
// inside), outside it or on it for an inside clip. The entity is never changed: the cut works on a
// copy prepared in the plane (a closed polyline opened with its first vertex repeated at the end),
// so a cut that fails leaves the caller the entity as it was.
#include "drafting/entity_cut.h"

#include <cmath>
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"

namespace {

// The segment of the polyline a point lies on: the first whose |PA| + |PB| - |AB| falls below
// 1e-10, else the smallest such value below 1000. -1 when none.
int SegmentOf(const AcDbPolyline* pl, const AcGePoint3d& P, double* before, double* alongSegment) {
    double bound = 1000, run = 0;
    int found = -1;
    AcGePoint2d p(P.x, P.y);
    for (unsigned i = 0; i + 1 < pl->numVerts(); ++i) {
        AcGePoint2d A, B;
        pl->getPointAt(i, A);
        pl->getPointAt(i + 1, B);
        double value = p.distanceTo(A) + p.distanceTo(B) - A.distanceTo(B);
        if (value < bound) {
            bound = value;
            found = static_cast<int>(i);
            if (before) *before = run;
            if (alongSegment) *alongSegment = A.distanceTo(p);
        }
        if (value < 1e-10) break;
        run += A.distanceTo(B);
    }
    return found;
}

// A new lightweight polyline through the points, bulge 0 and default widths, at the elevation;
// consecutive equal points are one vertex.
std::unique_ptr<AcDbPolyline> PolylineThrough(const std::vector<AcGePoint2d>& pts, double elevation) {
    auto pl = std::make_unique<AcDbPolyline>();
    unsigned n = 0;
    for (const AcGePoint2d& p : pts) {
        if (n > 0) {
            AcGePoint2d last;
            pl->getPointAt(n - 1, last);
            if (last.isEqualTo(p)) continue;
        }
        pl->addVertexAt(n++, p, 0, -1, -1);
    }
    pl->setElevation(elevation);
    return pl;
}

// What the cut works on: the entity as the plane sees it, and the height and width its pieces get.
struct Prepared {
    std::unique_ptr<AcDbEntity> owned;  // a copy made here
    const AcDbEntity* entity = nullptr;
    double height = 0, width = 0;
    bool isPolyline = false, isLine = false;
};

bool Prepare(const AcDbEntity* entity, Prepared& w) {
    std::unique_ptr<AcDbPolyline> pl;
    if (AcDb2dPolyline::cast(entity) || AcDb3dPolyline::cast(entity)) {
        pl = LightweightCopyOf(entity);
    } else if (const AcDbPolyline* lw = AcDbPolyline::cast(entity)) {
        pl.reset(static_cast<AcDbPolyline*>(lw->clone()));
    }
    if (pl) {
        w.height = pl->elevation();
        if (pl->getConstantWidth(w.width) != Acad::eOk) w.width = 0;
        pl->setElevation(0);
        if (pl->isClosed() && pl->numVerts() > 0) {
            pl->setClosed(false);
            AcGePoint2d first;
            pl->getPointAt(0, first);
            pl->addVertexAt(pl->numVerts(), first, 0, -1, -1);
        }
        w.isPolyline = true;
        w.owned = std::move(pl);
    } else if (const AcDbLine* line = AcDbLine::cast(entity)) {
        w.height = line->endPoint().z;
        auto flat = std::unique_ptr<AcDbLine>(static_cast<AcDbLine*>(line->clone()));
        AcGePoint3d s = line->startPoint(), e = line->endPoint();
        flat->setStartPoint(AcGePoint3d(s.x, s.y, 0));
        flat->setEndPoint(AcGePoint3d(e.x, e.y, 0));
        w.isLine = true;
        w.owned = std::move(flat);
    } else if (AcDbArc::cast(entity) || AcDbCircle::cast(entity)) {
        w.entity = entity;
        return true;
    } else {
        return false;
    }
    w.entity = w.owned.get();
    return true;
}

// A retained piece takes the entity's look; a polyline piece its height and width, a line piece
// its height at both ends.
void Finish(AcDbEntity* piece, const AcDbEntity* entity, const Prepared& w) {
    CopyLook(piece, entity);
    if (auto* pl = AcDbPolyline::cast(piece)) {
        pl->setElevation(w.height);
        pl->setConstantWidth(w.width);
    } else if (auto* line = AcDbLine::cast(piece)) {
        AcGePoint3d s = line->startPoint(), e = line->endPoint();
        line->setStartPoint(AcGePoint3d(s.x, s.y, w.height));
        line->setEndPoint(AcGePoint3d(e.x, e.y, w.height));
    }
}

}  // namespace

void CopyLook(AcDbEntity* to, const AcDbEntity* from) {
    to->setColorIndex(from->colorIndex());
    to->setLinetype(from->linetype().c_str());
    to->setLinetypeScale(from->linetypeScale());
    to->setLayer(from->layer().c_str());
}

bool KeptAt(const ClipContext& context, const AcGePoint3d& p) {
    int where = ClassifyPointInRing(context.ring, AcGePoint2d(p.x, p.y));
    return context.outside ? where == 2 : where != 2;
}

void CollectPolylineVertices(const AcDbEntity* polyline, AcGePoint3dArray& points) {
    if (const AcDb2dPolyline* p2 = AcDb2dPolyline::cast(polyline)) {
        for (const AcGePoint3d& p : p2->vertexPositions()) points.append(AcGePoint3d(p.x, p.y, p2->elevation()));
    } else if (const AcDb3dPolyline* p3 = AcDb3dPolyline::cast(polyline)) {
        for (const AcGePoint3d& p : p3->vertexPositions()) points.append(p);
    }
}

std::unique_ptr<AcDbPolyline> LightweightCopyOf(const AcDbEntity* polyline) {
    AcGePoint3dArray pts;
    CollectPolylineVertices(polyline, pts);
    auto pl = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < pts.length(); ++i) pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), 0, -1, -1);
    CopyLook(pl.get(), polyline);
    pl->setElevation(pts.isEmpty() ? 0 : pts[0].z);
    if (const AcDbCurve* c = AcDbCurve::cast(polyline)) pl->setClosed(c->isClosed());
    return pl;
}

int IntersectWithBoundary(const ClipContext& context, const AcDbEntity* entity, AcGePoint3dArray& points) {
    if (!context.boundaryCurve ||
        context.boundaryCurve->intersectWith(entity, AcDb::kOnBothOperands, points) != Acad::eOk) {
        acutPrintf("intersectWith function error\n");
        return RTERROR;
    }
    return RTNORM;
}

double DistanceAlongEntity(const AcDbEntity* entity, const AcGePoint3d& point) {
    if (const AcDbPolyline* pl = AcDbPolyline::cast(entity)) {
        double before = 0, along = 0;
        if (SegmentOf(pl, point, &before, &along) < 0) return 0;
        return before + along;
    }
    if (const AcDbLine* line = AcDbLine::cast(entity)) return line->startPoint().distanceTo(point);
    double d = 0;
    if (const AcDbCurve* c = AcDbCurve::cast(entity); c && c->getDistAtPoint(point, d) == Acad::eOk) return d;
    return 0;
}

void SortAlongEntity(AcGePoint3dArray& points, const AcDbEntity* entity) {
    for (int i = 0; i < points.length(); ++i) {
        int least = i;
        for (int j = i + 1; j < points.length(); ++j)
            if (DistanceAlongEntity(entity, points[j]) < DistanceAlongEntity(entity, points[least])) least = j;
        std::swap(points[i], points[least]);
    }
}

void SplitAtPoints(const AcDbEntity* entity, const AcGePoint3dArray& points, std::vector<std::unique_ptr<AcDbCurve>>& pieces) {
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        std::vector<AcGePoint3d> cuts{line->startPoint()};
        for (const AcGePoint3d& p : points) cuts.push_back(p);
        cuts.push_back(line->endPoint());
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            // A cut at an end, or twice at one point, makes no piece.
            if (cuts[i].isEqualTo(cuts[i + 1])) continue;
            pieces.push_back(std::make_unique<AcDbLine>(cuts[i], cuts[i + 1]));
        }
        return;
    }
    if (const AcDbPolyline* pl = AcDbPolyline::cast(entity)) {
        unsigned m = pl->numVerts();
        auto vertex = [&](unsigned i) {
            AcGePoint2d v;
            pl->getPointAt(i, v);
            return v;
        };
        int previous = -1;
        std::vector<AcGePoint2d> piece;
        for (const AcGePoint3d& p : points) {
            int s = SegmentOf(pl, p, nullptr, nullptr);
            if (s < 0) continue;
            for (int i = previous + 1; i <= s; ++i) piece.push_back(vertex(static_cast<unsigned>(i)));
            piece.push_back(AcGePoint2d(p.x, p.y));
            auto made = PolylineThrough(piece, pl->elevation());
            if (made->numVerts() >= 2) pieces.push_back(std::move(made));
            piece.assign(1, AcGePoint2d(p.x, p.y));
            previous = s;
        }
        if (previous >= 0 && previous < static_cast<int>(m) - 1) {
            for (unsigned i = static_cast<unsigned>(previous) + 1; i < m; ++i) piece.push_back(vertex(i));
            auto made = PolylineThrough(piece, pl->elevation());
            if (made->numVerts() >= 2) pieces.push_back(std::move(made));
        }
        return;
    }
    if (const AcDbCurve* c = AcDbCurve::cast(entity)) {
        AcDbVoidPtrArray split;
        if (c->getSplitCurves(points, split) != Acad::eOk) return;
        for (void* v : split) pieces.emplace_back(static_cast<AcDbCurve*>(v));
    }
}

int PieceMidpoint(const AcDbCurve* piece, AcGePoint3d& midpoint) {
    AcGePoint3d start, end;
    double endParam = 0, length = 0;
    if (piece->getEndPoint(end) != Acad::eOk) {
        acutPrintf("Error getEndPoint\n");
        return RTERROR;
    }
    if (piece->getStartPoint(start) != Acad::eOk) {
        acutPrintf("Error getStartPoint\n");
        return RTERROR;
    }
    if (piece->getEndParam(endParam) != Acad::eOk) {
        acutPrintf("Error getEndParam\n");
        return RTERROR;
    }
    if (piece->getDistAtParam(endParam, length) != Acad::eOk) {
        acutPrintf("getDistAtPoint Error\n");
        return RTERROR;
    }
    double half = 0;
    if (piece->getParamAtDist(length / 2, half) != Acad::eOk) {
        acutPrintf("getParamtAtDist Error\n");
        return RTERROR;
    }
    if (piece->getPointAtParam(half, midpoint) != Acad::eOk)
        midpoint = AcGePoint3d((start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2);
    return RTNORM;
}

int CutEntity(ClipContext& context, const AcDbEntity* entity) {
    if (const AcDbPoint* point = AcDbPoint::cast(entity)) {
        if (KeptAt(context, point->position())) context.retained.emplace_back(static_cast<AcDbEntity*>(point->clone()));
        return RTNORM;
    }
    Prepared w;
    if (!Prepare(entity, w)) return RTERROR;
    AcGePoint3dArray crossings;
    if (IntersectWithBoundary(context, w.entity, crossings) != RTNORM) return RTERROR;
    SortAlongEntity(crossings, w.entity);
    if (crossings.isEmpty()) {
        // Not settled by the loops and crossing nothing: inside the boundary, across a seam of loops.
        if (context.outside) {
            std::unique_ptr<AcDbEntity> whole(static_cast<AcDbEntity*>(w.entity->clone()));
            Finish(whole.get(), entity, w);
            context.retained.push_back(std::move(whole));
        }
        return RTNORM;
    }
    std::vector<std::unique_ptr<AcDbCurve>> pieces;
    SplitAtPoints(w.entity, crossings, pieces);
    if (pieces.empty()) {
        acutPrintf("intersectWith function error\n");
        return RTERROR;
    }
    for (std::unique_ptr<AcDbCurve>& piece : pieces) {
        AcGePoint3d mid;
        if (PieceMidpoint(piece.get(), mid) != RTNORM || !KeptAt(context, mid)) continue;
        Finish(piece.get(), entity, w);
        context.retained.push_back(std::move(piece));
    }
    return RTNORM;
}
