// Entity geometry for picks, windows and snaps.
#include "platform/ed/entity_shape.h"
#include <cmath>
#include <limits>
#include <memory>
#include "platform/db/block_expansion.h"
#include "platform/db/block_reference.h"
#include "platform/db/curve.h"
#include "platform/db/dimension.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/hatch.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/solid.h"
#include "platform/db/solid3d.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"

namespace ed {
namespace {

constexpr double kTwoPi = 2 * M_PI;
// How deep the walk is in nested blocks; a reference of the top past the bounds of block expansion
// (a block holding itself, nested ten-fold ten deep) has no shape.
int blockDepth = 0;

AcGePoint2d xy(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The box goes in twice: as an area, so that a point inside it is at distance 0, and as a closed
// curve, so that polygon edges and fences can meet its outline.
void addBox(Shape& s, const AcDbEntity* ent) {
    AcDbExtents e;
    if (ent->getGeomExtents(e) != Acad::eOk || e.isEmpty()) return;
    AcGePoint2d a = xy(e.minPoint()), b = xy(e.maxPoint());
    std::vector<AcGePoint2d> box = {a, {b.x, a.y}, b, {a.x, b.y}};
    s.areas.push_back(box);
    s.curves.push_back(ge::Curve::polyline(box, {}, true));
}

// Works on a clone because the transform must not alter the block's own entity, which is open for
// reading only. Since shapeOf is called on the moved copy, a nested reference comes back to
// addBlockReference with the outer transform already in it, and no matrix has to be handed down.
// An entity that refuses the transform is left out.
void addEntityCopy(Shape& s, const AcDbEntity* ent, const AcGeMatrix3d& m) {
    std::unique_ptr<AcDbObject> copy(ent->clone());
    auto* e = AcDbEntity::cast(copy.get());
    if (!e || e->transformBy(m) != Acad::eOk) return;
    Shape part = shapeOf(e);
    s.curves.insert(s.curves.end(), part.curves.begin(), part.curves.end());
    s.areas.insert(s.areas.end(), part.areas.begin(), part.areas.end());
}

void addBlockReference(Shape& s, const AcDbBlockReference* ref) {
    // Asked only for the outermost reference, at depth 0; a result that tests true leaves the
    // shape without pieces. The depth limit below applies to every level.
    if (blockDepth == 0 && db::BlockExpansion().admit(ref->blockTableRecord())) return;
    if (blockDepth >= db::kDeepestNesting) return;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
    // The ids and the transform are copied out so the block can be closed before the walk, which
    // may open further blocks on the way down.
    std::vector<AcDbObjectId> ids = block->entityIds();
    AcGeMatrix3d m = ref->blockTransform();
    block->close();
    // The counter is shared by the whole recursion, so it must come back down on each path out; a
    // return added inside the loop would leave later shapes starting at the wrong depth.
    ++blockDepth;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        addEntityCopy(s, ent, m);
        ent->close();
    }
    --blockDepth;
}

// Projects p on the line and clamps to the ends. For p (5,3) and the segment (0,0) to (4,0), t is
// 20/16 = 1.25, clamped to 1, so the distance is measured to (4,0) and is about 3.16. A segment of
// no length keeps t at 0 and measures to a.
double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    AcGeVector2d d = b - a;
    double len2 = d.lengthSqrd();
    double t = len2 > 0 ? std::clamp((p - a).dotProduct(d) / len2, 0.0, 1.0) : 0.0;
    return p.distanceTo(a + d * t);
}

// Points of the shape that a polygon test can start from: one on every curve and area.
std::vector<AcGePoint2d> samplePoints(const Shape& s) {
    std::vector<AcGePoint2d> out;
    for (const ge::Curve& c : s.curves) {
        for (const ShapePiece& p : piecesOf(c)) {
            out.push_back(p.start);
            if (p.arc) {
                // The middle of the arc is sampled as well, since its ends say nothing about how
                // far it bulges; for a circle this is the point opposite its start.
                double mid = p.startAngle + p.sweep / 2;
                out.push_back(p.center + AcGeVector2d(std::cos(mid), std::sin(mid)) * p.radius);
            }
        }
        // Each piece gave only its start, so the far end of an open polyline has to be added here.
        if (c.kind == ge::Curve::Kind::Polyline && !c.points.empty()) out.push_back(c.points.back());
    }
    for (const auto& a : s.areas) out.insert(out.end(), a.begin(), a.end());
    return out;
}

bool crossesEdges(const Shape& s, const std::vector<AcGePoint2d>& polygon) {
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last corner to the first, so callers pass the polygon without
        // repeating its first point.
        ge::Curve edge = ge::Curve::line(polygon[i], polygon[(i + 1) % n]);
        for (const ge::Curve& c : s.curves) {
            ge::Curve flat = c;
            // Done on a copy, so that a curve drawn at some height is still compared in plan with
            // edges built from XY points.
            flat.elevation = 0;
            if (!ge::intersect(flat, edge, ge::Extend::kOnBothOperands).empty()) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ShapePiece> piecesOf(const ge::Curve& c) {
    std::vector<ShapePiece> out;
    if (c.kind == ge::Curve::Kind::Circle) {
        ShapePiece p;
        p.arc = true;
        p.center = c.center;
        p.radius = c.radius;
        p.sweep = kTwoPi;
        p.start = p.end = c.center + AcGeVector2d(c.radius, 0);
        out.push_back(p);
        return out;
    }
    int n = c.numPieces();
    for (int i = 0; i < n; ++i) {
        ge::Piece g = c.piece(i);
        ShapePiece p;
        p.start = g.start;
        p.end = g.end;
        // A negligible bulge is a straight piece, and coincident ends would give a zero chord to
        // divide by below.
        if (std::fabs(g.bulge) > 1e-12 && !g.start.isEqualTo(g.end)) {
            // The circle through the chord: sweep = 4 atan(bulge), centre on the chord's normal.
            p.arc = true;
            // For example, (1,0) to (0,1) with bulge 0.4142 gives a sweep of π/2, a chord of 1.414
            // and a radius of 1; d is 0.707, which carries the chord's middle (0.5,0.5) to the
            // centre (0,0).
            double sweep = 4 * std::atan(g.bulge);
            double chord = g.start.distanceTo(g.end);
            p.radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
            AcGeVector2d u = (g.end - g.start) / chord;
            // Signed: left of the chord for a counter-clockwise piece under a half turn.
            double d = chord / 2 / std::tan(sweep / 2);
            AcGePoint2d mid = g.start + (g.end - g.start) * 0.5;
            p.center = mid + u.perpVector() * d;
            double a0 = std::atan2(g.start.y - p.center.y, g.start.x - p.center.x);
            double a1 = std::atan2(g.end.y - p.center.y, g.end.x - p.center.x);
            // Kept counter-clockwise: a clockwise piece runs from its end.
            if (sweep > 0) {
                p.startAngle = a0;
                // The two atan2 angles differ by less than a full turn either way, so adding two
                // turns makes the value positive before fmod. From 3π/4 to -3π/4 the difference is
                // -3π/2, plus 4π is 5π/2, which leaves a sweep of π/2.
                p.sweep = std::fmod(a1 - a0 + 2 * kTwoPi, kTwoPi);
            } else {
                // Only the angles are turned round; start and end keep the curve's direction, so
                // here p.end, not p.start, lies at startAngle.
                p.startAngle = a1;
                p.sweep = std::fmod(a0 - a1 + 2 * kTwoPi, kTwoPi);
            }
        }
        out.push_back(p);
    }
    return out;
}

// The first cast that fits decides, and only the last branch falls back on the box: a curve that
// cannot be converted gives an empty shape. Block references and dimensions call back into this
// function for their parts.
Shape shapeOf(const AcDbEntity* ent) {
    Shape s;
    if (!ent) return s;
    if (auto* curve = AcDbCurve::cast(ent)) {
        ge::Curve c;
        if (curve->toGeCurve(c)) s.curves.push_back(c);
    } else if (auto* ref = AcDbBlockReference::cast(ent)) {
        addBlockReference(s, ref);
    } else if (auto* dim = AcDbDimension::cast(ent)) {
        for (const auto& part : dim->buildGeometry()) {
            Shape p = shapeOf(part.get());
            s.curves.insert(s.curves.end(), p.curves.begin(), p.curves.end());
            s.areas.insert(s.areas.end(), p.areas.begin(), p.areas.end());
        }
    } else if (auto* hatch = AcDbHatch::cast(ent)) {
        // Loops are added as curves and not as areas, so distanceTo measures to the boundary even
        // from a point within the hatch.
        for (int i = 0; i < hatch->numLoops(); ++i) {
            int type = 0;
            AcGePoint2dArray pts;
            AcGeDoubleArray bulges;
            if (hatch->getLoopAt(i, type, pts, bulges) != Acad::eOk) continue;
            s.curves.push_back(ge::Curve::polyline(std::vector<AcGePoint2d>(pts.begin(), pts.end()),
                                                   std::vector<double>(bulges.begin(), bulges.end()), true));
        }
    } else if (auto* solid = AcDbSolid::cast(ent)) {
        AcGePoint3d p[4];
        for (int i = 0; i < 4; ++i) solid->getPointAt(i, p[i]);
        // Corners 0, 1, 3, 2 go round the outline.
        std::vector<AcGePoint2d> ring = {xy(p[0]), xy(p[1]), xy(p[3]), xy(p[2])};
        s.areas.push_back(ring);
        s.curves.push_back(ge::Curve::polyline(ring, {}, true));
    } else if (auto* body = AcDb3dSolid::cast(ent)) {
        // A solid is picked by its edges, seen from above.
        const ge::Polyhedron& p = body->body();
        for (auto [a, b] : ge::edges(p))
            s.curves.push_back(ge::Curve::polyline({xy(p.vertices[a]), xy(p.vertices[b])}, {}, false));
    } else if (auto* point = AcDbPoint::cast(ent)) {
        // An area of one point has no inside; distanceTo measures straight to it and samplePoints
        // passes it on, while crossesFence skips areas of fewer than three points.
        s.areas.push_back({xy(point->position())});
    } else if (auto* kept = AcDbForeignEntity::cast(ent)) {
        // Kept as read: where its kind's points put it (an ellipse by chords, a face round its
        // corners), or where its first point stands.
        const AcDbForeignEntity::Outline o = kept->outline();
        for (const auto& chain : o.chains) {
            std::vector<AcGePoint2d> pts;
            for (const AcGePoint3d& p : chain.points) pts.push_back(xy(p));
            if (pts.size() < 2) continue;
            // A closed chain counts as filled too, so a point within it is at distance 0.
            if (chain.closed) s.areas.push_back(pts);
            s.curves.push_back(ge::Curve::polyline(pts, {}, chain.closed));
        }
        for (const AcGePoint3d& p : o.points) s.areas.push_back({xy(p)});
    } else {
        addBox(s, ent);  // texts, multiline texts and anything else: the box they fill
    }
    return s;
}

bool pointInPolygon(const AcGePoint2d& p, const std::vector<AcGePoint2d>& polygon) {
    bool inside = false;
    size_t n = polygon.size();
    if (n < 3) return false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const AcGePoint2d &a = polygon[i], &b = polygon[j];
        // Counts the edges a ray towards +x meets; an odd number means inside. Comparing both ends
        // with the same > counts a vertex at p's height once per pass through it and skips level
        // edges, which keeps the division away from zero. In a square from (0,0) to (4,4), the
        // point (1,1) meets only the side x = 4.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double distanceTo(const Shape& s, const AcGePoint2d& p) {
    double best = std::numeric_limits<double>::max();
    AcGePoint3d q(p.x, p.y, 0);
    for (const ge::Curve& c : s.curves) {
        ge::Curve flat = c;
        flat.elevation = 0;
        AcGePoint3d near = ge::closestPoint(flat, q);
        best = std::min(best, std::hypot(near.x - p.x, near.y - p.y));
    }
    for (const auto& a : s.areas) {
        if (pointInPolygon(p, a)) return 0;
        if (a.size() == 1) best = std::min(best, p.distanceTo(a[0]));
        // Segments between neighbours first; the closing one is added below only from three points
        // up, since with two it would repeat the same segment.
        for (size_t i = 0; i + 1 < a.size(); ++i) best = std::min(best, distanceToSegment(p, a[i], a[i + 1]));
        if (a.size() > 2) best = std::min(best, distanceToSegment(p, a.back(), a.front()));
    }
    return best;
}

bool touchesPolygon(const Shape& s, const std::vector<AcGePoint2d>& polygon) {
    if (s.empty() || polygon.size() < 3) return false;
    for (const AcGePoint2d& p : samplePoints(s))
        if (pointInPolygon(p, polygon)) return true;
    // Needed when no sample falls inside: a line from (0,0) to (10,0) passes through a window from
    // (4,-1) to (6,1) with both ends outside. Once no edge is crossed, a single polygon corner is
    // enough for the area test that follows.
    if (crossesEdges(s, polygon)) return true;
    // The polygon lying wholly inside a filled area.
    for (const auto& a : s.areas)
        if (pointInPolygon(polygon.front(), a)) return true;
    return false;
}

bool crossesFence(const Shape& s, const std::vector<AcGePoint2d>& fence) {
    if (s.empty() || fence.size() < 2) return false;
    for (size_t i = 0; i + 1 < fence.size(); ++i) {
        ge::Curve leg = ge::Curve::line(fence[i], fence[i + 1]);
        for (const ge::Curve& c : s.curves) {
            ge::Curve flat = c;
            flat.elevation = 0;
            if (!ge::intersect(flat, leg, ge::Extend::kOnBothOperands).empty()) return true;
        }
        for (const auto& a : s.areas) {
            if (a.size() < 3) continue;
            // Catches a leg lying wholly inside the area, which never meets the outline. The
            // fence's last point needs no such test: a leg ending inside either started inside or
            // crossed the ring.
            if (pointInPolygon(fence[i], a)) return true;
            ge::Curve ring = ge::Curve::polyline(a, {}, true);
            if (!ge::intersect(ring, leg, ge::Extend::kOnBothOperands).empty()) return true;
        }
    }
    return false;
}

bool insidePolygon(const Shape& s, const std::vector<AcGePoint2d>& polygon) {
    if (s.empty() || polygon.size() < 3) return false;
    for (const AcGePoint2d& p : samplePoints(s))
        if (!pointInPolygon(p, polygon)) return false;
    // Samples inside are not enough: a piece can leave and re-enter between them, as an arc may,
    // or a line across the notch of a concave polygon.
    return !crossesEdges(s, polygon);
}

}  // namespace ed
