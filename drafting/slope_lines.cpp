// Construction lines are temporary lines, never added to the drawing; each is intersected with the
// drawing's curve as the first operand and extended (the curve is not), so the crossings come in
// order along it and "the first" is the first along the construction line.
#include "drafting/slope_lines.h"

#include <cmath>
#include <optional>
#include "draw/entity_creators.h"
#include "platform/db/line.h"
#include "platform/ed/print.h"

namespace {

// Short and long slope lines alternate; the cone plan's and fan's lines follow the same rhythm.
constexpr double kShortLine = 0.6;
constexpr double kLongLine = 0.9;
// The cone plan's foot: 61 points, one every 1.5° of the ellipse's parameter.
constexpr int kConePlanPoints = 61;
constexpr double kConePlanStep = 0.026179938779916666;
// The cone fan: seven rays through a line this far below the apex (one metre).
constexpr double kFanDepth = 100;
constexpr int kFanRays = 7;

AcGePoint3d Flat(AcGePoint3d p) { return AcGePoint3d(p.x, p.y, 0); }

// The point the given share of the way from one point to another.
AcGePoint3d Towards(AcGePoint3d from, AcGePoint3d to, double share) {
    return AcGePoint3d(from.x + share * (to.x - from.x), from.y + share * (to.y - from.y), 0);
}

// The crossings of the infinite line through from and to with the curve, in order along the line.
AcGePoint3dArray Crossings(AcGePoint3d from, AcGePoint3d to, const AcDbEntity* curve) {
    AcDbLine line(from, to);
    AcGePoint3dArray points;
    line.intersectWith(curve, AcDb::kExtendThis, points);
    return points;
}

std::optional<AcGePoint3d> FirstCrossing(AcGePoint3d from, AcGePoint3d to, const AcDbEntity* curve) {
    AcGePoint3dArray points = Crossings(from, to, curve);
    if (points.isEmpty()) return std::nullopt;
    return points[0];
}

// The first crossing on the ray from the apex through the point: crossings behind the apex (and the
// apex itself) are not on the ray.
std::optional<AcGePoint3d> FirstCrossingAhead(AcGePoint3d apex, AcGePoint3d through, const AcDbEntity* curve) {
    double dx = through.x - apex.x, dy = through.y - apex.y;
    for (const AcGePoint3d& p : Crossings(apex, through, curve))
        if ((p.x - apex.x) * dx + (p.y - apex.y) * dy > 0) return p;
    return std::nullopt;
}

}  // namespace

bool DrawSlopeLines(const AcDbEntity* base, const AcDbEntity* bottom, AcGePoint3d P, AcGePoint3d Q, double spacing,
                    const char* group, AcGeVector3d direction) {
    // A spacing of zero or less would never get past the far end.
    if (!base || !bottom || !(spacing > 0)) return true;
    AcGeVector3d along(direction.x, direction.y, 0);
    if (along.x == 0 && along.y == 0) along = AcGeVector3d(0, -1, 0);
    AcGePoint3d lo = P.x < Q.x ? P : Q;
    AcGePoint3d hi = P.x < Q.x ? Q : P;
    if (!(lo.x < hi.x)) return true;
    // A spacing too small for the stretch would draw (and keep) lines without end.
    if (!((hi.x - lo.x) / spacing <= kMostSlopeLines)) {
        acutPrintf("\n示坡线间距%g过小（%g长的范围内多于%.0f条示坡线），未绘制示坡线。", spacing, hi.x - lo.x,
                   kMostSlopeLines);
        return false;
    }
    for (long long i = 0;; ++i) {
        double x = lo.x + static_cast<double>(i) * spacing;
        if (!(x < hi.x)) break;
        AcGePoint3d from(x, lo.y, 0);
        std::optional<AcGePoint3d> onBase = FirstCrossing(from, from + 100 * along, base);
        std::optional<AcGePoint3d> onBottom = FirstCrossing(from, from + 100 * along, bottom);
        if (!onBase || !onBottom) continue;
        bool fromBase = (onBottom->y - onBase->y) * along.y > 0;
        AcGePoint3d start = fromBase ? *onBase : *onBottom;
        AcGePoint3d end = fromBase ? *onBottom : *onBase;
        AddLinePolyline(Flat(start), Towards(start, end, i % 2 == 0 ? kShortLine : kLongLine), group, -1);
    }
    return true;
}

void DrawConeSlopePlan(AcGePoint3d C, AcGePoint3d S, AcGePoint3d E, const char* group) {
    AcGeVector3d toS(S.x - C.x, S.y - C.y, 0), toE(E.x - C.x, E.y - C.y, 0);
    double turn = toS.x * toE.y - toS.y * toE.x;
    // E on the line CS (or on C, or S on C) leaves no ellipse.
    if (!(std::fabs(turn) > 1e-12 * toS.length() * toE.length())) return;
    // The foot runs counter-clockwise about C: from S to E, or from E to S when E lies clockwise of
    // S. CS and CE are conjugate semi-diameters, so taking them the other way round is the same curve.
    AcGeVector3d first = turn >= 0 ? toS : toE, second = turn >= 0 ? toE : toS;
    AcGePoint3d top = Flat(C);
    AcGePoint3d foot[kConePlanPoints];
    for (int k = 0; k < kConePlanPoints; ++k) {
        double t = k * kConePlanStep;
        foot[k] = top + std::cos(t) * first + std::sin(t) * second;
    }
    AddPolylineRange(foot, kConePlanPoints, group, -1, 1);
    struct SlopeLine {
        int point;
        double share;
    };
    const SlopeLine slopeLines[] = {{9, 1.0 / 2}, {19, 2.0 / 3}, {29, 1.0 / 2}, {39, 2.0 / 3}, {49, 1.0 / 2}};
    for (const SlopeLine& line : slopeLines) AddLinePolyline(top, Towards(top, foot[line.point], line.share), group, -1);
    AddLinePolyline(C, S, group, -1);
    AddLinePolyline(C, E, group, -1);
}

void DrawConeSlopeElevation(AcGePoint3d apex, double m, const AcDbEntity* ground, int direction, const char* group) {
    if (!ground || !std::isfinite(m)) return;
    AcGePoint3d top = Flat(apex);
    double y = top.y - kFanDepth;
    double x0 = direction < 0 ? top.x : top.x - kFanDepth * m;
    double x1 = direction < 0 ? top.x + kFanDepth * m : top.x;
    for (int k = 0; k < kFanRays; ++k) {
        AcGePoint3d through(x0 + k * (x1 - x0) / (kFanRays - 1), y, 0);
        std::optional<AcGePoint3d> onGround = FirstCrossingAhead(top, through, ground);
        if (!onGround) {
            acutPrintf("\n锥坡不能完全与地面线相交,请适当延伸地面线!");
            return;
        }
        // The vertical and the 1 : m outline reach the ground; the rays between alternate short, long.
        double share = (k == 0 || k == kFanRays - 1) ? 1.0 : (k % 2 == 0 ? kLongLine : kShortLine);
        AddLinePolyline(top, Towards(top, *onGround, share), group, -1);
    }
}
