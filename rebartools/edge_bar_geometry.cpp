// Bars along edges: offset lines and their crossings.
#include "rebartools/edge_bar_geometry.h"

#include "draw/plane_geometry.h"
#include "rebartools/polar.h"

namespace {

AcGePoint3d Middle(AcGePoint3d a, AcGePoint3d b) {
    AcGePoint3d m;
    MidPoint(&m, a, b);
    return m;
}

// The end of the line farther from c (the second on equal distances).
AcGePoint3d FartherEnd(const EdgeLine& line, AcGePoint3d c) {
    return Distance2d(line.start, c) > Distance2d(line.end, c) ? line.start : line.end;
}

// The line moved by the distance to the left of its direction.
EdgeLine Offset(const EdgeLine& line, double distance) {
    // A quarter turn from the line's direction points left: (0,0) to (10,0) moved by 3 becomes
    // (0,3) to (10,3). A negative distance moves it right.
    const double a = Angle(line.start, line.end) + kHalfPi;
    return {Polar(line.start, a, distance), Polar(line.end, a, distance)};
}

// The point moved onto the line ab (its foot) and then by the distance at the angle.
AcGePoint3d AcrossEdge(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, double angle, double distance) {
    AcGePoint3d foot = p;
    PerpendicularFoot(a, b, p, &foot);
    return Polar(foot, angle, distance);
}

// The crossing of pq with the line o1o2; p stays where the lines are parallel.
AcGePoint3d OnLine(AcGePoint3d p, AcGePoint3d q, AcGePoint3d o1, AcGePoint3d o2) {
    AcGePoint3d x;
    // Without a crossing q is returned, so callers pass the vertex to be moved as q and its
    // neighbour on the bar as p.
    return IntersectLines(p, q, o1, o2, &x) ? x : q;
}

}  // namespace

bool FirstBarPreview(const std::vector<EdgeLine>& edges, const std::vector<double>& covers,
                     std::vector<AcGePoint3d>* A, std::vector<AcGePoint3d>* B) {
    if (edges.empty()) return false;
    // Built in local chains so that a parallel pair found late still leaves the caller's A and B
    // untouched.
    std::vector<AcGePoint3d> a, b;
    if (edges.size() == 1) {
        const EdgeLine& e = edges[0];
        const double angle = Angle(e.start, e.end), length = Distance2d(e.start, e.end);
        // For an edge (0,0) to (8,0) with cover 2, m is (4,2) and the bar runs from (6,2) to
        // (2,2), a quarter length each way. A therefore starts near the edge's end, while B starts
        // at the edge's start.
        const AcGePoint3d m = Polar(Middle(e.start, e.end), angle + kHalfPi, covers[0]);
        *A = {Polar(m, angle, length / 4), Polar(m, angle + kPi, length / 4)};
        *B = {e.start, e.end};
        return true;
    }
    // Each consecutive pair gives one corner; the first pair also adds the opening point and the
    // last pair the closing one. With k edges both chains get k + 1 points, and with two edges a
    // single pass adds all three.
    for (size_t w = 0; w + 1 < edges.size(); ++w) {
        const EdgeLine &s = edges[w], &t = edges[w + 1];
        AcGePoint3d c;
        if (!IntersectLines(s.start, s.end, t.start, t.end, &c)) return false;
        // Each cover is laid off to the left of its own edge's start to end, so the order of an
        // edge's two points decides the side.
        const EdgeLine s2 = Offset(s, covers[w]), t2 = Offset(t, covers[w + 1]);
        AcGePoint3d c2;
        if (!IntersectLines(s2.start, s2.end, t2.start, t2.end, &c2)) return false;
        if (w == 0) {
            b.push_back(FartherEnd(s, c));
            a.push_back(Middle(c2, FartherEnd(s2, c2)));
        }
        b.push_back(c);
        a.push_back(c2);
        if (w + 2 == edges.size()) {
            b.push_back(FartherEnd(t, c));
            a.push_back(Middle(c2, FartherEnd(t2, c2)));
        }
    }
    *A = a;
    *B = b;
    return true;
}

void PutBarOnCursorSide(std::vector<AcGePoint3d>& A, const std::vector<AcGePoint3d>& B, int i, double cover,
                        AcGePoint3d cursor) {
    const int n = static_cast<int>(A.size());
    const AcGePoint3d b0 = B[i - 1], b1 = B[i];
    AcGePoint3d foot;
    // A cursor on the edge's line defines no side, so the bar is left alone before any vertex
    // moves.
    if (!PerpendicularFoot(b0, b1, cursor, &foot) || Distance2d(foot, cursor) == 0) return;
    const double side = Angle(foot, cursor);
    const AcGePoint3d o1 = Polar(b0, side, cover), o2 = Polar(b1, side, cover);
    // On a single edge both vertices are free ends, and there is no neighbouring segment to cross
    // with.
    if (n == 2) {
        A[0] = AcrossEdge(A[0], b0, b1, side, cover);
        A[1] = AcrossEdge(A[1], b0, b1, side, cover);
        return;
    }
    // The free end moves square to the edge, while the corner slides along the next segment's
    // line. With the edge on y = 0, that segment on x = 8, the cursor above and cover 2, the
    // corner lands on (8,2).
    if (i == 1) {
        A[0] = AcrossEdge(A[0], b0, b1, side, cover);
        A[1] = OnLine(A[2], A[1], o1, o2);
    } else if (i < n - 1) {
        A[i - 1] = OnLine(A[i - 2], A[i - 1], o1, o2);
        A[i] = OnLine(A[i + 1], A[i], o1, o2);
    }
    // Mirror case for the last edge. The moved corner is crossed with the segment before it, so
    // that segment keeps its line.
    if (i == n - 1) {
        A[n - 1] = AcrossEdge(A[n - 1], b0, b1, side, cover);
        A[n - 2] = OnLine(A[n - 3], A[n - 2], o1, o2);
    }
}

bool ClosesOnItself(const std::vector<AcGePoint3d>& B) { return B.size() > 2 && B.front() == B.back(); }

void CloseBar(std::vector<AcGePoint3d>& A) {
    const size_t n = A.size();
    AcGePoint3d x;
    // Too few points or parallel end segments leave the bar open as it is. A first segment on y =
    // 2 and a last one on x = 2 make both ends (2,2).
    if (n < 3 || !IntersectLines(A[0], A[1], A[n - 1], A[n - 2], &x)) return;
    A[0] = A[n - 1] = x;
}

bool EndOnReference(AcGePoint3d r0, AcGePoint3d r1, double* distance, AcGePoint3d inner, AcGePoint3d* end) {
    AcGePoint3d foot;
    PerpendicularFoot(r0, r1, *end, &foot);
    double towardsBar = Angle(foot, *end);
    // The sign becomes a direction here, and the caller's value is made positive even if the
    // crossing below fails. With the reference on x = 0 and a bar on y = 2 ending at (6,2), a
    // distance of 3 puts the end at (3,2) and -3 puts it at (-3,2).
    if (*distance < 0) {
        *distance = -*distance;
        towardsBar += kPi;
    }
    const AcGePoint3d q0 = Polar(r0, towardsBar, *distance), q1 = Polar(r1, towardsBar, *distance);
    AcGePoint3d x;
    if (!IntersectLines(q0, q1, *end, inner, &x)) return false;
    *end = x;
    return true;
}

void RebuildBarAtCovers(std::vector<AcGePoint3d>& A, const std::vector<AcGePoint3d>& B, const std::vector<double>& covers,
                        const AcGePoint3d startReference[2], const AcGePoint3d endReference[2], double startDistance,
                        double endDistance) {
    const size_t n = A.size();
    // Chains of different length or too few covers leave A unchanged; surplus covers are ignored.
    if (n < 2 || B.size() != n || covers.size() + 1 < n) return;
    std::vector<EdgeLine> offsets;
    for (size_t i = 1; i < n; ++i) {
        const AcGePoint3d b0 = B[i - 1], b1 = B[i], piece = Middle(A[i - 1], A[i]);
        AcGePoint3d foot;
        // Left of the edge is the fallback for a piece lying on the edge itself, where the foot
        // gives no direction.
        double side = Angle(b0, b1) + kHalfPi;
        if (PerpendicularFoot(b0, b1, piece, &foot) && Distance2d(foot, piece) > 0) side = Angle(foot, piece);
        double cover = covers[i - 1];
        // A cover of -3 on a piece above its edge becomes 3 below it.
        if (cover < 0) {
            cover = -cover;
            side += kPi;
        }
        offsets.push_back({Polar(b0, side, cover), Polar(b1, side, cover)});
    }
    std::vector<AcGePoint3d> a = A;
    for (size_t i = 1; i + 1 < n; ++i) {
        AcGePoint3d x;
        if (IntersectLines(offsets[i - 1].start, offsets[i - 1].end, offsets[i].start, offsets[i].end, &x)) a[i] = x;
    }
    // With distance 0 this only drops the ends onto their offset lines. It must come before the
    // trimming, which slides each end along the line to its inner neighbour and so needs both on
    // the same offset.
    a[0] = AcrossEdge(A[0], offsets.front().start, offsets.front().end, 0, 0);
    a[n - 1] = AcrossEdge(A[n - 1], offsets.back().start, offsets.back().end, 0, 0);
    if (ClosesOnItself(B)) {
        CloseBar(a);
    } else {
        // The distances are this function's own copies, so the sign change stays inside. An end
        // that cannot be trimmed remains at its foot on the offset line.
        EndOnReference(startReference[0], startReference[1], &startDistance, a[1], &a[0]);
        EndOnReference(endReference[0], endReference[1], &endDistance, a[n - 2], &a[n - 1]);
    }
    A = a;
}
