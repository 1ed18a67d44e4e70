// The rule that a duct stands whole in its member's concrete.
#include "tendons/duct_room.h"

#include <cmath>

#include "draw/plane_geometry.h"
#include "draw/point_in_polygon.h"
#include "rebarsheet/member_rebar_frame.h"
#include "draw/number_text.h"

namespace {

using DuctPolygon = std::vector<AcGePoint3d>;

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
        if (nearest.distance >= radius) return std::nullopt;
    }
    DuctBreach breach;
    breach.by = region == -1 ? radius - nearest.distance : radius + nearest.distance;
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

std::optional<double> NearestSoundValue(double from, int direction, double unit, double reach,
                                        const std::function<bool(double)>& sound) {
    const double step = direction > 0 ? unit : -unit;
    // The first multiple of the unit beyond `from`, then every one after it.
    const double first = direction > 0 ? (std::floor(from / unit + 1e-9) + 1) * unit
                                       : (std::ceil(from / unit - 1e-9) - 1) * unit;
    const auto value = [&](long k) { return first + step * static_cast<double>(k); };
    const long most = static_cast<long>(reach / unit);
    // Out in doubling strides to a sound value, then back to the nearest.
    long unsound = -1, found = -1;
    for (long k = 0; k <= most; k = k == 0 ? 1 : 2 * k) {
        if (sound(value(k))) {
            found = k;
            break;
        }
        unsound = k;
        if (k != most && 2 * k > most) {
            if (sound(value(most))) found = most;
            break;
        }
    }
    if (found < 0) return std::nullopt;
    while (found - unsound > 1) {
        const long middle = unsound + (found - unsound) / 2;
        (sound(value(middle)) ? found : unsound) = middle;
    }
    return value(found);
}

CString DuctChangesAsked(const std::vector<CString>& changes) {
    CString asked;
    for (std::size_t k = 0; k < changes.size(); ++k) asked += (k == 0 ? "请将" : k == 1 ? "；另将" : "、") + changes[k];
    return asked;
}

CString DuctRefusal(const CString& member, const CString& table, const CString& field, double value,
                    const CString& why, const CString& change) {
    return BadValueText(member, table, field, TableSizeText(value), why, change);
}
