// Each kind has its own construction: a line gives one straight segment between the feet of the
// two picked points; an arc 21 points on a spiral-like track between the radial projections of
// the picked points (the angles interpolated as they are, without bringing their difference into
// a half turn); a polyline the offset points of its segments vertex by vertex, the distance growing
// by one step per vertex; a spline a new spline on its offset control polygon. The picked entity is
// never changed; the result goes to model space on the current layer.
#include "commands/drafting/variable_offset.h"

#include <vector>
#include "draw/entity_creators.h"
#include "draw/geometry_drawing.h"
#include "draw/model_space.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/opened_object.h"
#include "platform/db/arc.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"

namespace {

// The unit normal to the direction u on the side of D, seen from R: ((u x w) x u) with w = D - R.
AcGeVector3d SideNormal(AcGeVector3d u, AcGePoint3d R, AcGePoint3d D) {
    AcGeVector3d w(D.x - R.x, D.y - R.y, 0);
    u.z = 0;
    AcGeVector3d n = u.crossProduct(w).crossProduct(u);
    return n.isZeroLength() ? AcGeVector3d(0, 0, 0) : n.normal();
}

struct OffsetInput {
    AcGePoint3d Ps, Pe;
    double d1 = 0, d2 = 0;
};

bool AskDirection(AcGePoint3d base, AcGePoint3d* D) {
    return GetPointFromBaseOrOrigin(base, D, "\n请定位偏置方向:", false) == 1;
}

// A new lightweight polyline through the points (x and y), bulge 0, default widths, at elevation 0.
void AppendPolylineThrough(const std::vector<AcGePoint3d>& points) {
    auto* pl = new AcDbPolyline(static_cast<unsigned>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), 0, -1, -1);
    AppendToModelSpaceNoId(pl);
}

double AngleFrom(AcGePoint3d c, AcGePoint3d p) {
    double a = 0;
    AngleOfPoints(c, p, &a);
    return a;
}

void OffsetLine(const AcDbLine* line, const OffsetInput& in) {
    AcGePoint3d S = line->startPoint(), E = line->endPoint();
    AcGePoint3d M((S.x + E.x) / 2, (S.y + E.y) / 2, 0), D;
    if (!AskDirection(M, &D)) return;
    AcGeVector3d n = SideNormal(E - S, M, D);
    AcGePoint3d F1, F2;
    if (!PerpendicularFoot(S, E, in.Ps, &F1) || !PerpendicularFoot(S, E, in.Pe, &F2)) return;
    AddLinePolyline(F1 + in.d1 * n, F2 + in.d2 * n, nullptr, -1);
}

void OffsetArc(const AcDbArc* arc, const OffsetInput& in) {
    const AcGePoint3d C = arc->center();
    const double r = arc->radius();
    AcGePoint3d A, B;
    arc->getStartPoint(A);
    arc->getEndPoint(B);
    AcGePoint3d base, D;
    PolarPoint(C, (AngleFrom(C, A) + AngleFrom(C, B)) / 2, r, &base);
    if (!AskDirection(base, &D)) return;
    // The picked points brought radially onto the arc's circle.
    AcGePoint3d F1, F2;
    PolarPoint(C, AngleFrom(C, in.Ps), r, &F1);
    PolarPoint(C, AngleFrom(C, in.Pe), r, &F2);
    const double a1 = AngleFrom(C, F1), a2 = AngleFrom(C, F2);
    const bool inward = Distance2d(D, C) < r;
    std::vector<AcGePoint3d> track;
    for (int i = 0; i <= 20; ++i) {
        double t = 0.05 * i;
        double d = in.d1 + t * (in.d2 - in.d1);
        AcGePoint3d p;
        PolarPoint(C, a1 + t * (a2 - a1), r + (inward ? -d : d), &p);
        track.push_back(p);
    }
    AppendPolylineThrough(track);
}

void OffsetPolyline(const AcDbPolyline* pl, const OffsetInput& in) {
    const unsigned m = pl->numVerts();
    AcGePoint3d S0, D;
    pl->getPointAt(0, S0);
    if (!AskDirection(S0, &D)) return;
    if (m < 2) {
        acutPrintf("\n所选多义线只有一个顶点,不能偏置。\n");
        return;
    }
    const double step = (in.d2 - in.d1) / (m - 1);
    std::vector<AcGePoint3d> out;
    AcGePoint3d P = D;
    for (unsigned i = 0; i + 1 < m; ++i) {
        const double di = in.d1 + i * step;
        if (pl->segType(i) == AcDbPolyline::kLine) {
            AcGePoint3d a, b;
            pl->getPointAt(i, a);
            pl->getPointAt(i + 1, b);
            AcGeVector3d n = SideNormal(b - a, S0, D);
            out.push_back(a + di * n);
            P = b + (di + step) * n;
        } else if (pl->segType(i) == AcDbPolyline::kArc) {
            AcGeCircArc3d seg;
            pl->getArcSegAt(i, seg);
            AcGePoint3d c = seg.center(), a = seg.startPoint(), b = seg.endPoint();
            const double rho = seg.radius(), b1 = AngleFrom(c, a), b2 = AngleFrom(c, b);
            const bool inward = Distance2d(P, c) < rho;
            for (int j = 0; j <= 20; ++j) {
                double t = 0.05 * j, d = di + t * step;
                AcGePoint3d p;
                PolarPoint(c, b1 + t * (b2 - b1), rho + (inward ? -d : d), &p);
                if (j < 20) out.push_back(p);
                else P = p;
            }
        }
    }
    out.push_back(P);
    AppendPolylineThrough(out);
}

void OffsetSpline(const AcDbSpline* spline, const OffsetInput& in) {
    const int k = spline->numControlPoints();
    AcGePoint3d S, D;
    spline->getStartPoint(S);
    if (!AskDirection(S, &D)) return;
    if (k < 2) {
        acutPrintf("\n所选样条曲线只有一个控制点,不能偏置。\n");
        return;
    }
    const double step = (in.d2 - in.d1) / (k - 1);
    AcGePoint3dArray polygon;
    AcGePoint3d Q;
    for (int i = 0; i + 1 < k; ++i) {
        AcGePoint3d c0, c1;
        spline->getControlPointAt(i, c0);
        spline->getControlPointAt(i + 1, c1);
        AcGeVector3d n = SideNormal(c1 - c0, S, D);
        const double di = in.d1 + i * step;
        polygon.append(c0 + di * n);
        Q = c1 + (di + step) * n;
    }
    polygon.append(Q);
    // A fit through the polygon gives as many control points as fit points; they then become the
    // polygon itself, so the new spline follows the offset control polygon.
    auto* offset = new AcDbSpline(polygon, 16, 0.0);
    for (int i = 0; i < polygon.length() && i < offset->numControlPoints(); ++i) offset->setControlPointAt(i, polygon[i]);
    AppendToModelSpaceNoId(offset);
}

}  // namespace

void EOffset() {
    ads_name picked;
    AcGePoint3d at;
    if (PickEntity("\n请选取一条直线或圆弧或多义线或样条曲线:", &at, picked) != 1) return;
    OffsetInput in;
    if (GetPointOrOrigin(&in.Ps, "\n请定位偏置起点:", false) != 1 ||
        GetPointOrOrigin(&in.Pe, "\n请定位偏置终点:", false) != 1)
        return;
    const double ps[3] = {in.Ps.x, in.Ps.y, in.Ps.z}, pe[3] = {in.Pe.x, in.Pe.y, in.Pe.z};
    if (acedGetDist(ps, "\n起点偏置距离:", &in.d1) != RTNORM || acedGetDist(pe, "\n终点偏置距离:", &in.d2) != RTNORM)
        return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) return;
    OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return;
    // Tested in this order; any other kind (a circle, an older polyline, ...) gives nothing.
    if (const AcDbLine* line = AcDbLine::cast(entity.get())) OffsetLine(line, in);
    else if (const AcDbArc* arc = AcDbArc::cast(entity.get())) OffsetArc(arc, in);
    else if (const AcDbPolyline* pl = AcDbPolyline::cast(entity.get())) OffsetPolyline(pl, in);
    else if (const AcDbSpline* spline = AcDbSpline::cast(entity.get())) OffsetSpline(spline, in);
}
