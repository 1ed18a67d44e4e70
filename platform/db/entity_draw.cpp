// How entities draw themselves for a preview: a curve draws the curve the kernel sees; any other
// kind draws nothing of its own.
#include <cmath>
#include "platform/db/curve.h"
#include "platform/db/gi.h"
#include "platform/db/polyline.h"

Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

Adesk::Boolean AcDbCurve::worldDraw(AcGiWorldDraw* draw) {
    if (!draw || draw->regenAbort()) return Adesk::kTrue;
    if (auto* pl = AcDbPolyline::cast(this)) {
        draw->geometry().pline(*pl);
        return Adesk::kTrue;
    }
    ge::Curve c;
    if (!toGeCurve(c)) return Adesk::kTrue;
    const AcGeVector3d up = AcGeVector3d::kZAxis;
    switch (c.kind) {
    case ge::Curve::Kind::Circle:
        draw->geometry().circle(AcGePoint3d(c.center.x, c.center.y, c.elevation), c.radius, up);
        break;
    case ge::Curve::Kind::Arc:
        draw->geometry().circularArc(AcGePoint3d(c.center.x, c.center.y, c.elevation), c.radius, up,
                                     AcGeVector3d(std::cos(c.startAngle), std::sin(c.startAngle), 0),
                                     c.endParam() - c.startParam());
        break;
    case ge::Curve::Kind::Line:
    case ge::Curve::Kind::Polyline: {
        // A line, or a curve the kernel sees as a polyline (a spline, the older polylines): its vertices.
        std::vector<AcGePoint3d> pts;
        for (const AcGePoint2d& p : c.points) pts.emplace_back(p.x, p.y, c.elevation);
        if (c.kind == ge::Curve::Kind::Polyline && c.closed && !pts.empty()) pts.push_back(pts.front());
        draw->geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
        break;
    }
    }
    return Adesk::kTrue;
}
