// The rule that a duct stands whole in its member's concrete.
#include "tendons/duct_room.h"

#include <algorithm>
#include <cmath>

#include "draw/plane_geometry.h"
#include "draw/point_in_polygon.h"
#include "draw/number_text.h"

namespace {

using DuctPolygon = std::vector<AcGePoint3d>;

// The least clear concrete round a duct: half its diameter; and what the figures' rounding may lack.
double CoverOf(double radius) { return radius; }
constexpr double kCoverSlack = 1e-6;

double SignedArea(const DuctPolygon& p) {
    double twice = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const AcGePoint3d &a = p[k], &b = p[(k + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

AcGePoint3d NearestOnSide(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b) {
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    if (!(squared > 0)) return a;
    const double t = std::fmax(0.0, std::fmin(1.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared));
    return AcGePoint3d(a.x + t * dx, a.y + t * dy, p.z);
}

// The side of a polygon nearest to a point, and the nearest point on it.
struct NearestSide {
    double distance = 1e300;
    AcGePoint3d point, from, to;
    int polygon = -1;
    bool counterClockwise = true;
};

void TakeNearer(AcGePoint3d p, const DuctPolygon& polygon, int index, NearestSide& nearest) {
    const bool ccw = SignedArea(polygon) > 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const AcGePoint3d &a = polygon[k], &b = polygon[(k + 1) % polygon.size()];
        const AcGePoint3d q = NearestOnSide(p, a, b);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < nearest.distance) nearest = {d, q, a, b, index, ccw};
    }
}

// The side's normal pointing away from the concrete: out of the outline, into a void.
AcGeVector3d AwayFromConcrete(const NearestSide& side) {
    const double dx = side.to.x - side.from.x, dy = side.to.y - side.from.y, length = std::hypot(dx, dy);
    if (!(length > 0)) return AcGeVector3d(0, 1, 0);
    // Right of a counter-clockwise side lies outside its polygon.
    const bool outOfPolygon = side.polygon < 0;
    const double sign = (side.counterClockwise == outOfPolygon) ? 1.0 : -1.0;
    return AcGeVector3d(sign * dy / length, -sign * dx / length, 0);
}

DuctExit ExitOf(const AcGeVector3d& outward) {
    if (outward.y > std::fabs(outward.x)) return DuctExit::Above;
    if (-outward.y > std::fabs(outward.x)) return DuctExit::Below;
    return DuctExit::Beside;
}

}  // namespace

std::optional<DuctBreach> DuctOutOfConcrete(AcGePoint3d centre, double radius, const DuctConcrete& concrete) {
    const DuctPolygon& outline = concrete.outline;
    if (outline.size() < 3) return std::nullopt;
    // Where the centre stands: -2 outside the outline, -1 in the concrete (or on a face), else the
    // void it stands in.
    int region = ClassifyPointInPolygon(outline.data(), static_cast<int>(outline.size()), centre) == 0 ? -2 : -1;
    for (std::size_t k = 0; region == -1 && k < concrete.voids.size(); ++k) {
        const DuctPolygon& v = concrete.voids[k];
        if (v.size() >= 3 && ClassifyPointInPolygon(v.data(), static_cast<int>(v.size()), centre) == 2)
            region = static_cast<int>(k);
    }
    NearestSide nearest;
    if (region != -1) {
        // Out of the concrete: back through the face of the polygon it stands beyond.
        TakeNearer(centre, region == -2 ? outline : concrete.voids[static_cast<std::size_t>(region)], region == -2 ? -1 : region,
                   nearest);
    } else {
        TakeNearer(centre, outline, -1, nearest);
        for (std::size_t k = 0; k < concrete.voids.size(); ++k)
            if (concrete.voids[k].size() >= 3) TakeNearer(centre, concrete.voids[k], static_cast<int>(k), nearest);
        if (nearest.distance >= radius + CoverOf(radius) - kCoverSlack) return std::nullopt;
    }
    DuctBreach breach;
    breach.clear = region == -1 ? nearest.distance - radius : -(nearest.distance + radius);
    breach.cover = CoverOf(radius);
    breach.by = breach.cover - breach.clear;
    breach.face = nearest.polygon;
    breach.from = nearest.from;
    breach.to = nearest.to;
    // The way from the concrete to the duct's furthest point: towards the nearest point of the face
    // from a centre inside, away from it from a centre outside; on the face itself, the face's own.
    const AcGeVector3d towards(nearest.point.x - centre.x, nearest.point.y - centre.y, 0);
    const double length = std::hypot(towards.x, towards.y);
    if (length > 1e-9)
        breach.outward = (region == -1 ? towards : -towards) / length;
    else
        breach.outward = AwayFromConcrete(nearest);
    breach.exit = ExitOf(breach.outward);
    return breach;
}

std::optional<DuctBreach> DuctNearFaces(AcGePoint3d centre, double radius, const std::vector<DuctFace>& faces) {
    std::optional<DuctBreach> nearest;
    for (const DuctFace& face : faces) {
        const AcGePoint3d q = NearestOnSide(centre, face[0], face[1]);
        const double d = std::hypot(q.x - centre.x, q.y - centre.y);
        if (d >= radius + CoverOf(radius) - kCoverSlack || (nearest && d - radius >= nearest->clear)) continue;
        DuctBreach breach;
        breach.clear = d - radius;
        breach.cover = CoverOf(radius);
        breach.by = breach.cover - breach.clear;
        breach.from = face[0];
        breach.to = face[1];
        const AcGeVector3d towards(q.x - centre.x, q.y - centre.y, 0);
        breach.outward = d > 1e-9 ? towards / d : AcGeVector3d(0, -1, 0);
        breach.exit = ExitOf(breach.outward);
        nearest = breach;
    }
    return nearest;
}

std::optional<DuctBreach> DuctNearDucts(AcGePoint3d centre, double radius, const std::vector<AcGePoint3d>& others,
                                        double otherRadius) {
    std::optional<DuctBreach> nearest;
    for (std::size_t k = 0; k < others.size(); ++k) {
        const AcGePoint3d& o = others[k];
        const double d = std::hypot(o.x - centre.x, o.y - centre.y), clear = d - radius - otherRadius;
        if (clear >= CoverOf(radius) - kCoverSlack || (nearest && clear >= nearest->clear)) continue;
        DuctBreach breach;
        breach.clear = clear;
        breach.cover = CoverOf(radius);
        breach.by = breach.cover - breach.clear;
        breach.face = static_cast<int>(k);
        breach.outward = d > 1e-9 ? AcGeVector3d(o.x - centre.x, o.y - centre.y, 0) / d : AcGeVector3d(1, 0, 0);
        const AcGePoint3d wall = o - breach.outward * otherRadius;
        const AcGeVector3d along(-breach.outward.y * otherRadius, breach.outward.x * otherRadius, 0);
        breach.from = wall - along;
        breach.to = wall + along;
        breach.exit = ExitOf(breach.outward);
        nearest = breach;
    }
    return nearest;
}

DuctConcrete DuctConcreteBetween(const DuctConcrete& concrete, double low, double high) {
    // The outline cut by each level in turn, the side beyond it dropped (Sutherland and Hodgman).
    const auto cut = [](const DuctPolygon& in, double level, bool keepAbove) {
        DuctPolygon out;
        const auto kept = [&](const AcGePoint3d& p) { return keepAbove ? p.y >= level : p.y <= level; };
        for (std::size_t k = 0; k < in.size(); ++k) {
            const AcGePoint3d &a = in[k], &b = in[(k + 1) % in.size()];
            if (kept(a)) out.push_back(a);
            if (kept(a) != kept(b)) {
                const double t = (level - a.y) / (b.y - a.y);
                out.emplace_back(a.x + t * (b.x - a.x), level, a.z);
            }
        }
        return out;
    };
    DuctConcrete clipped = concrete;
    clipped.outline = cut(cut(concrete.outline, low, true), high, false);
    if (clipped.outline.size() < 3 || std::fabs(SignedArea(clipped.outline)) < 1e-9) clipped.outline.clear();
    return clipped;
}

std::vector<AcGePoint3d> DuctWallOf(AcGePoint3d centre, double radius) {
    constexpr int kSides = 32;
    constexpr double kTurn = 6.283185307179586;
    const double reach = radius / std::cos(kTurn / (2 * kSides));
    std::vector<AcGePoint3d> wall;
    for (int k = 0; k < kSides; ++k)
        wall.emplace_back(centre.x + reach * std::cos(kTurn * k / kSides), centre.y + reach * std::sin(kTurn * k / kSides), 0);
    return wall;
}

bool DuctPathStaysIn(AcGePoint3d from, AcGePoint3d to, const DuctConcrete& concrete) {
    const auto inConcrete = [&](AcGePoint3d p) {
        if (ClassifyPointInPolygon(concrete.outline.data(), static_cast<int>(concrete.outline.size()), p) == 0) return false;
        for (const DuctPolygon& v : concrete.voids)
            if (v.size() >= 3 && ClassifyPointInPolygon(v.data(), static_cast<int>(v.size()), p) == 2) return false;
        return true;
    };
    constexpr double kPathStep = 0.5;  // cm between two places looked at
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kPathStep)));
    bool entered = false;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const bool in = inConcrete(AcGePoint3d(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), 0));
        if (in) entered = true;
        else if (entered) return false;
    }
    return true;
}


CString DuctAtFace(const DuctBreach& breach, const CString& outThrough, const CString& face) {
    if (breach.clear < 0) return outThrough + FigureText(-breach.clear) + "cm";
    return "距" + face + "的净保护层仅" + FigureText(breach.clear) + "cm，小于孔道直径的一半" + FigureText(breach.cover) + "cm";
}

CString DuctChangesAsked(const std::vector<CString>& changes, const std::vector<CString>& unmendable,
                         const CString& instead) {
    CString asked;
    for (std::size_t k = 0; k < changes.size(); ++k) asked += (k == 0 ? "请将" : k == 1 ? "；另将" : "、") + changes[k];
    if (unmendable.empty()) return asked;
    if (!asked.IsEmpty()) asked += "。";
    for (std::size_t k = 0; k < unmendable.size(); ++k) asked += (k == 0 ? "" : "、") + unmendable[k];
    return asked + "取任何值都不能使孔道在混凝土内留足保护层，" + instead;
}
