// The turns compare against the shortened π and 2π the clip tools were made with; loops are cut
// along the line of a reflex corner's edge, so the corner belongs to both parts.
#include "drafting/clip_ring.h"

#include <cmath>
#include "drafting/drafting_state.h"
#include "platform/db/entity.h"
#include "platform/ge/curve.h"
#include "platform/ge/short_pi.h"

namespace {

AcGePoint2d InPlane(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The first crossing of the segments ab and cd, when they cross.
bool SegmentsCross(AcGePoint2d a, AcGePoint2d b, AcGePoint2d c, AcGePoint2d d, AcGePoint2d* at) {
    if (a.isEqualTo(b) || c.isEqualTo(d)) return false;
    std::vector<AcGePoint3d> x = ge::intersect(ge::Curve::line(a, b), ge::Curve::line(c, d), ge::Extend::kOnBothOperands);
    if (x.empty()) return false;
    *at = AcGePoint2d(x.front().x, x.front().y);
    return true;
}

// The first crossing of the segment ab with the ring's edge from point i to point i + 1.
bool CrossesEdge(AcGePoint2d a, AcGePoint2d b, const ClipRing& ring, size_t i, AcGePoint2d* at) {
    return SegmentsCross(a, b, ring[i], ring[(i + 1) % ring.size()], at);
}

int TurnOfTriple(const ClipRing& ring, size_t i) { return TurnDirection(ring[i], ring[i + 1], ring[i + 2]); }

void CloseRing(ClipRing& ring) {
    if (!ring.empty() && !ring.back().isEqualTo(ring.front())) ring.push_back(ring.front());
}

// Deep enough for any ring a person draws; a ring that would go on splitting is kept as it is.
constexpr int kMaxSplitDepth = 256;

int Split(const ClipRing& R, int o, std::vector<ClipRing>& L, int depth) {
    size_t n = R.size();
    if (n < 4) return 0;
    int g = 0;
    for (size_t i = 0; i + 2 < n && g == 0; ++i) g = TurnOfTriple(R, i);
    // The first turn that differs from the first one: that corner or the one before is reflex.
    size_t h = 1;
    int u = 0;
    for (; h + 2 < n; ++h) {
        u = TurnOfTriple(R, h);
        if (u != 0 && u != g) break;
    }
    if (h + 2 >= n) h = n - 2;
    AcGeVector2d d = (R[h + 1] - R[h]);
    if (d.isZeroLength()) return 0;
    d = d.normal();
    AcGePoint2d from, to;
    if ((o == 1 && u < 0) || (o == -1 && u > 0)) {
        from = R[h];
        to = R[h] + d * 10000000.0;
    } else {
        from = R[h] - d * 10000000.0;
        to = R[h + 1];
    }
    // The edges that do not touch points h and h + 1, in ring order after them.
    std::vector<size_t> edges;
    for (size_t N = h + 2; N + 2 <= n; ++N) edges.push_back(N);
    for (size_t N = 0; N + 2 <= h; ++N) edges.push_back(N);
    bool found = false;
    AcGePoint2d C;
    size_t J = 0;
    double best = 100000;
    for (size_t N : edges) {
        AcGePoint2d x;
        if (!CrossesEdge(from, to, R, N, &x)) continue;
        double dist = x.distanceTo(R[h + 1]);
        if (dist < best) {
            best = dist;
            C = x;
            J = N;
            found = true;
        }
    }
    if (!found) return 0;
    size_t Lx = J + 1;
    ClipRing T{C}, M{C};
    if (h + 1 < J) {
        for (size_t i = h + 1; i <= J; ++i) T.push_back(R[i]);
        for (size_t i = Lx; i <= n - 1; ++i) M.push_back(R[i]);
        for (size_t i = 1; i <= h; ++i) M.push_back(R[i]);
    } else {
        for (size_t i = h + 1; i <= n - 1; ++i) T.push_back(R[i]);
        for (size_t i = 1; i <= J; ++i) T.push_back(R[i]);
        for (size_t i = Lx; i <= h; ++i) M.push_back(R[i]);
    }
    T.push_back(C);
    M.push_back(C);
    for (const ClipRing* part : {&M, &T}) {
        if (IsRingConvex(*part) || depth >= kMaxSplitDepth) L.push_back(*part);
        else Split(*part, o, L, depth + 1);
    }
    return 1;
}

}  // namespace

ClipRing MakeClipRing(const AcGePoint3d* points, int count) {
    ClipRing ring;
    if (!points || count <= 0) return ring;
    ring.push_back(InPlane(points[0]));
    AcGePoint3d taken = points[0];
    for (int i = 1; i < count; ++i) {
        if (points[i].isEqualTo(taken)) continue;
        taken = points[i];
        ring.push_back(InPlane(points[i]));
    }
    CloseRing(ring);
    RemoveRingLoops(ring);
    return ring;
}

void RemoveRingLoops(ClipRing& ring) {
    for (size_t k = 1; k + 1 <= ring.size(); ++k) {
        size_t n = ring.size();
        for (size_t j = k + 1; j + 3 <= n; ++j) {
            AcGePoint2d X;
            if (!SegmentsCross(ring[k - 1], ring[k], ring[j], ring[j + 1], &X)) continue;
            ring.erase(ring.begin() + static_cast<long>(k), ring.begin() + static_cast<long>(j) + 1);
            bool same = X.isEqualTo(ring[k - 1]) || (k < ring.size() && X.isEqualTo(ring[k]));
            if (!same) ring.insert(ring.begin() + static_cast<long>(k), X);
            break;
        }
    }
    CloseRing(ring);
}

int TurnDirection(AcGePoint2d a, AcGePoint2d b, AcGePoint2d c) {
    AcGeVector2d u = b - a, v = c - b;
    if (u.isZeroLength() || v.isZeroLength()) return 0;
    double angle = u.angleTo(v);
    constexpr double kTol = 0.0001;
    if (std::fabs(angle) < kTol || std::fabs(angle - ge::kPiShort) < kTol || std::fabs(angle - ge::kTwoPiShort) < kTol)
        return 0;
    return angle < ge::kPiShort ? 1 : -1;
}

int IsRingConvex(const ClipRing& ring) {
    size_t n = ring.size();
    if (n <= 3) return 1;
    int reference = 0;
    for (size_t i = 0; i + 2 < n && reference == 0; ++i) reference = TurnOfTriple(ring, i);
    for (size_t i = 1; i + 2 < n; ++i) {
        int t = TurnOfTriple(ring, i);
        if (t != 0 && t != reference) return 0;
    }
    return 1;
}

int RingOrientation(const ClipRing& ring) {
    if (ring.size() < 2) return 0;
    size_t m = ring.size() - 1;  // without the repeated last point
    size_t low = 0;
    for (size_t i = 1; i < m; ++i) {
        if (ring[i].y < ring[low].y || (ring[i].y == ring[low].y && ring[i].x > ring[low].x)) low = i;
    }
    const AcGePoint2d& p = ring[(low + m - 1) % m];
    const AcGePoint2d& v = ring[low];
    const AcGePoint2d& q = ring[(low + 1) % m];
    double det = (v - p).crossProduct(q - v);
    return det > 0 ? 1 : det < 0 ? -1 : 0;
}

int SplitIntoConvexLoops(const ClipRing& ring, int orientation, std::vector<ClipRing>& loops) {
    return Split(ring, orientation, loops, 0);
}

int ClassifyPointInRing(const ClipRing& ring, AcGePoint2d point) {
    if (ring.size() < 2) return 1;
    size_t n = ring.size() - 1;
    int right = 0, left = 0;
    for (size_t i = 0; i < n; ++i) {
        double xi = ring[i].x - point.x, yi = ring[i].y - point.y;
        if (xi == 0 && yi == 0) return 0;
        size_t i1 = (i + n - 1) % n;
        double xj = ring[i1].x - point.x, yj = ring[i1].y - point.y;
        if ((yi > 0) != (yj > 0)) {
            double x = (xi * yj - xj * yi) / (yj - yi);
            if (x > 0) ++right;
        }
        if ((yi < 0) != (yj < 0)) {
            double x = (xi * yj - xj * yi) / (yj - yi);
            if (x < 0) ++left;
        }
    }
    if (right % 2 != left % 2) return 0;
    return right % 2 ? 2 : 1;
}

AcGe::ClipCondition ClassifyExtentsAgainstLoop(const AcDbEntity* entity, const ClipRing& loop) {
    AcDbExtents ext;
    if (!entity || entity->getGeomExtents(ext) != Acad::eOk) return AcGe::kInvalid;
    double x0 = ext.minPoint().x, y0 = ext.minPoint().y, x1 = ext.maxPoint().x, y1 = ext.maxPoint().y;
    if (x1 == x0) x1 = x0 + 0.001;
    if (y1 == y0) y1 = y0 + 0.001;
    AcGePoint2dArray rectangle;
    for (const AcGePoint2d& p : {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1),
                                 AcGePoint2d(x0, y0)})
        rectangle.append(p);
    AcGePoint2dArray corners, clipped;
    for (const AcGePoint2d& p : loop) corners.append(p);
    AcGeClipBoundary2d boundary;
    if (boundary.set(corners) != AcGe::eOk) return AcGe::kInvalid;
    AcGe::ClipCondition condition = AcGe::kInvalid;
    if (boundary.clipPolyline(rectangle, clipped, condition) != AcGe::eOk) return AcGe::kInvalid;
    return condition;
}

const std::vector<ClipRing>& ClipLoops(const ClipRing& ring, std::vector<ClipRing>& single) {
    if (!g_ConvexLoops.empty()) return g_ConvexLoops;
    single.assign(1, ring);
    return single;
}

int ExtentsInsideSomeLoop(const AcDbEntity* entity, const ClipRing& ring) {
    std::vector<ClipRing> single;
    for (const ClipRing& loop : ClipLoops(ring, single))
        if (ClassifyExtentsAgainstLoop(entity, loop) == AcGe::kAllSegmentsInside) return 1;
    return 0;
}

int ExtentsEncloseEveryLoop(const AcDbEntity* entity, const ClipRing& ring) {
    std::vector<ClipRing> single;
    for (const ClipRing& loop : ClipLoops(ring, single)) {
        AcGe::ClipCondition c = ClassifyExtentsAgainstLoop(entity, loop);
        if (c == AcGe::kAllSegmentsInside || c == AcGe::kSegmentsIntersect || c == AcGe::kAllSegmentsOutsideZeroWinds)
            return 0;
    }
    return 1;
}
