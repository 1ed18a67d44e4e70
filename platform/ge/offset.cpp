// Offset curves. A positive distance lies to the right of the direction of travel: a line moves
// to its right, a (counter-clockwise) arc or circle grows, and a polyline moves piece by piece,
// each straight piece sideways and each arc piece along its radius (a clockwise arc piece shrinks
// for a positive distance). Neighbouring pieces are then trimmed or extended to meet where their
// lines and circles cross, the last and first too on a closed polyline. A piece that the joins turn
// back on itself (an edge shorter than the offset at an inner corner) or whose radius collapses
// is dropped and its neighbours are joined instead; when nothing sensible remains (every piece
// gone, or a closed outline turned inside out) there is no offset.
#include <cmath>
#include <optional>
#include "platform/ge/curve.h"
#include "platform/ge/segment.h"

namespace ge {

namespace {

using detail::kLengthTol;
using detail::kPi;
using detail::kTwoPi;
using detail::Segment;

// Turn from one angle to another, taken the short way, in (−π, π].
double turn(double from, double to) {
    double d = std::fmod(to - from, kTwoPi);
    if (d > kPi) d -= kTwoPi;
    if (d <= -kPi) d += kTwoPi;
    return d;
}

std::optional<Segment> offsetSegment(const Segment& s, double d) {
    if (s.degenerate()) return std::nullopt;
    Segment o = s;
    if (!s.isArc) {
        AcGeVector2d along = (s.end - s.start).normal();
        AcGeVector2d right(along.y, -along.x);
        o.start = s.start + right * d;
        o.end = s.end + right * d;
        return o;
    }
    // The centre lies left of travel on a counter-clockwise piece, right of it on a clockwise one.
    o.radius = s.radius + (s.sweep > 0 ? d : -d);
    if (o.radius <= kLengthTol) return std::nullopt;
    o.start = o.at(0);
    o.end = o.at(1);
    return o;
}

// Where piece a (going out) and piece b (coming in) meet: their shared end, or the crossing of
// their lines or circles nearest to the gap between them; empty when they never meet.
std::optional<AcGePoint2d> join(const Segment& a, const Segment& b) {
    AcGePoint2d gap = a.end + (b.start - a.end) * 0.5;
    if (a.end.distanceTo(b.start) <= detail::kSamePointTol) return gap;
    std::optional<AcGePoint2d> best;
    for (const AcGePoint2d& p : detail::carrierIntersections(a, b))
        if (!best || p.distanceTo(gap) < best->distanceTo(gap)) best = p;
    return best;
}

// The piece moved to start and end at the given points (on its line or circle); empty when that
// turns it back on itself or leaves nothing of it.
std::optional<Segment> trim(const Segment& s, const AcGePoint2d& from, const AcGePoint2d& to) {
    Segment t = s;
    if (!s.isArc) {
        if ((to - from).dotProduct((s.end - s.start).normal()) <= kLengthTol) return std::nullopt;
        t.start = from;
        t.end = to;
        return t;
    }
    double startTurn = turn(s.startAngle, (from - s.center).angle());
    double endTurn = turn(s.startAngle + s.sweep, (to - s.center).angle());
    t.startAngle = s.startAngle + startTurn;
    t.sweep = s.sweep - startTurn + endTurn;
    if (t.sweep * (s.sweep > 0 ? 1 : -1) * s.radius <= kLengthTol) return std::nullopt;
    t.start = t.at(0);
    t.end = t.at(1);
    return t;
}

// The signed area of a closed polyline, arc pieces included (positive counter-clockwise).
double signedArea(const Curve& c) {
    double area = 0;
    for (const Segment& s : detail::segmentsOf(c, false)) {
        area += (s.start.x * s.end.y - s.end.x * s.start.y) / 2;
        if (s.isArc) area += s.radius * s.radius * (s.sweep - std::sin(s.sweep)) / 2;
    }
    return area;
}

std::vector<Curve> offsetPolyline(const Curve& c, double d) {
    std::vector<Segment> pieces;
    for (const Segment& s : detail::segmentsOf(c, false))
        if (auto o = offsetSegment(s, d)) pieces.push_back(*o);

    // Join neighbours; drop the pieces the joins turn back and join again until all hold.
    std::vector<std::optional<AcGePoint2d>> joins;
    std::vector<Segment> trimmed;
    for (;;) {
        std::size_t m = pieces.size();
        if (m == 0) return {};
        joins.assign(m, std::nullopt);
        for (std::size_t i = 0; i < m; ++i)
            if (i + 1 < m || c.closed) joins[i] = join(pieces[i], pieces[(i + 1) % m]);
        // Two straight pieces left facing each other with nothing between them (the sides of a
        // notch narrower than the offset) cannot meet: both go.
        std::vector<bool> drop(m, false);
        for (std::size_t i = 0; i < m; ++i) {
            const Segment& a = pieces[i];
            const Segment& b = pieces[(i + 1) % m];
            if ((i + 1 < m || c.closed) && !joins[i] && !a.isArc && !b.isArc &&
                (a.end - a.start).dotProduct(b.end - b.start) < 0)
                drop[i] = drop[(i + 1) % m] = true;
        }
        trimmed.clear();
        std::vector<Segment> kept;
        for (std::size_t i = 0; i < m; ++i) {
            const auto& before = joins[(i + m - 1) % m];
            bool hasBefore = (i > 0 || c.closed) && before;
            AcGePoint2d from = hasBefore ? *before : pieces[i].start;
            AcGePoint2d to = joins[i] ? *joins[i] : pieces[i].end;
            auto t = trim(pieces[i], from, to);
            if (t && !drop[i]) {
                trimmed.push_back(*t);
                kept.push_back(pieces[i]);
            }
        }
        if (kept.size() == m) break;
        pieces = std::move(kept);
    }

    // Pieces that never meet are bridged by a straight piece from one's end to the next one's start.
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const Segment& s = trimmed[i];
        pts.push_back(s.start);
        bulges.push_back(s.isArc ? std::tan(s.sweep / 4) : 0.0);
        bool last = i + 1 == trimmed.size();
        if (!joins[i] && (!last || c.closed)) {
            pts.push_back(s.end);
            bulges.push_back(0);
        }
        if (last && !c.closed) {
            pts.push_back(s.end);
            bulges.push_back(0);
        }
    }
    Curve out = Curve::polyline(std::move(pts), std::move(bulges), c.closed, c.elevation);
    if (c.closed) {
        double before = signedArea(c), after = signedArea(out);
        if (std::fabs(after) <= kLengthTol || (before > 0) != (after > 0)) return {};
    }
    return {out};
}

}  // namespace

std::vector<Curve> offset(const Curve& c, double d) {
    if (d == 0) return {c};
    switch (c.kind) {
    case Curve::Kind::Line: {
        auto segs = detail::segmentsOf(c, false);
        auto o = offsetSegment(segs[0], d);
        if (!o) return {};
        return {Curve::line(o->start, o->end, c.elevation)};
    }
    case Curve::Kind::Arc:
    case Curve::Kind::Circle: {
        if (c.radius + d <= kLengthTol) return {};
        Curve o = c;
        o.radius = c.radius + d;
        return {o};
    }
    case Curve::Kind::Polyline:
        break;
    }
    return offsetPolyline(c, d);
}

}  // namespace ge
