// Diagonal bars between picked lines.
#include "rebartools/lean_bar_shapes.h"

#include <cmath>
#include "draw/plane_geometry.h"
#include "rebartools/polar.h"

namespace {

// Two x (or two points) this close count as equal: bends built along a vertical line differ only by
// the rounding of the cosine.
constexpr double kSameX = 1e-9;
constexpr double kSamePoint = 1e-10;

// The normal of the line towards the point (its foot to the point).
double NormalTowards(const EdgeLine& line, AcGePoint3d p) { return Angle(FootOnLine(line, p), p); }

bool SamePoint(AcGePoint3d a, AcGePoint3d b) { return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint; }

// The left and the right bend of a point on line 1: the two points half a bend away along the line,
// ordered by x (by y when the x are the same, the lower first).
void BendsAround(const LeanLines& l, AcGePoint3d p, AcGePoint3d* left, AcGePoint3d* right) {
    AcGePoint3d a = Polar(p, l.theta[0], kLeanHalfBend), b = Polar(p, l.theta[0] + kPi, kLeanHalfBend);
    const bool sameX = std::fabs(a.x - b.x) <= kSameX;
    if ((!sameX && a.x > b.x) || (sameX && a.y > b.y)) std::swap(a, b);
    *left = a;
    *right = b;
}

// The diagonals of the symmetric shapes leave the bends upwards when G is not below the left bend.
void SymmetricDirections(const LeanLines& l, AcGePoint3d leftBend, double* alphaL, double* alphaR) {
    const bool up = l.G.y >= leftBend.y;
    *alphaL = up ? kLean135 : kLean225;
    *alphaR = up ? kLean45 : kLean315;
}

// A half of a symmetric bar: from the bend along alpha to offset line k, then the leg.
void HalfBar(const LeanLines& l, int k, AcGePoint3d bend, double alpha, AcGePoint3d* diagonalEnd, AcGePoint3d* leg) {
    *diagonalEnd = DiagonalEnd(l, k, l.inward[k], bend, alpha);
    *leg = LegEnd(l, k, *diagonalEnd, alpha);
}

// The line the right half of a symmetric bar runs to: line 3 when there is one (asymmetric bar).
int RightLine(const LeanLines& l) { return l.lines.size() > 2 ? 2 : 1; }

void LeftHalf(const LeanLines& l, double alphaL, AcGePoint3d V[6]) { HalfBar(l, 1, V[2], alphaL, &V[1], &V[0]); }
void RightHalf(const LeanLines& l, double alphaR, AcGePoint3d V[6]) { HalfBar(l, RightLine(l), V[3], alphaR, &V[4], &V[5]); }

// One-way bar: the diagonal and the leg from V1, the pair of directions by where G lies.
void SingleDiagonal(const LeanLines& l, AcGePoint3d V[4], bool tieIsRightward) {
    const bool down = l.G.y < V[0].y;
    const bool right = V[1].x > V[0].x || (tieIsRightward && V[1].x == V[0].x);
    const double alpha = down ? (right ? kLean315 : kLean225) : (right ? kLean45 : kLean135);
    V[2] = DiagonalEnd(l, 1, l.inward[1], V[1], alpha);
    V[3] = LegEnd(l, 1, V[2], alpha);
}

}  // namespace

AcGePoint3d FootOnLine(const EdgeLine& line, AcGePoint3d p) {
    AcGePoint3d foot = p;
    PerpendicularFoot(line.start, line.end, p, &foot);
    return foot;
}

LeanLines MakeLeanLines(const std::vector<EdgeLine>& lines, const std::vector<double>& covers, double diameter,
                        int centroidLines) {
    LeanLines l;
    l.lines = lines;
    l.covers = covers;
    l.covers.resize(lines.size(), 0.0);
    l.diameter = diameter;
    const int m = std::min<int>(centroidLines, static_cast<int>(lines.size()));
    double x = 0, y = 0;
    for (int k = 0; k < m; ++k) {
        x += lines[k].start.x + lines[k].end.x;
        y += lines[k].start.y + lines[k].end.y;
    }
    if (m > 0) l.G = AcGePoint3d(x / (2 * m), y / (2 * m), 0);
    for (const EdgeLine& line : lines) {
        l.theta.push_back(Angle(line.start, line.end));
        l.inward.push_back(NormalTowards(line, l.G));
    }
    return l;
}

AcGePoint3d OntoOffsetLine(const LeanLines& l, int k, double normal, AcGePoint3d p) {
    return Polar(FootOnLine(l.lines[k], p), normal, l.covers[k]);
}

AcGePoint3d DiagonalEnd(const LeanLines& l, int k, double normal, AcGePoint3d p, double alpha) {
    const AcGePoint3d a = Polar(l.lines[k].start, normal, l.covers[k]);
    const AcGePoint3d b = Polar(l.lines[k].end, normal, l.covers[k]);
    const AcGePoint3d reach = Polar(p, alpha, kLeanParallelReach);
    AcGePoint3d end;
    if (!IntersectLines(a, b, p, reach, &end) || !std::isfinite(end.x) || !std::isfinite(end.y)) return reach;
    return end;
}

AcGePoint3d LegEnd(const LeanLines& l, int k, AcGePoint3d p, double alpha) {
    const double theta = l.theta[k];
    double apart = std::fabs(alpha - theta);
    if (apart > kPi) apart = kTwoPi - apart;
    double phi = theta;
    if (apart > kHalfPi) {
        phi = theta + kPi;
        if (phi > kTwoPi) phi -= kTwoPi;
    }
    return Polar(p, phi, l.diameter);
}

void BuildSingleLean(const LeanLines& l, AcGePoint3d* R, AcGePoint3d V[4]) {
    *R = OntoOffsetLine(l, 0, l.inward[0], *R);
    V[0] = *R;
    V[1] = Polar(V[0], l.theta[0], l.diameter);
    SingleDiagonal(l, V, false);
}

void DragSingleLean(const LeanLines& l, AcGePoint3d R, AcGePoint3d cursor, AcGePoint3d V[4]) {
    V[1] = OntoOffsetLine(l, 0, l.inward[0], cursor);
    V[0] = Polar(V[1], Angle(V[1], R), l.diameter);
    SingleDiagonal(l, V, true);
}

void BuildSymmetricLean(const LeanLines& l, AcGePoint3d* R, AcGePoint3d V[6]) {
    *R = OntoOffsetLine(l, 0, l.inward[0], *R);
    BendsAround(l, *R, &V[2], &V[3]);
    double alphaL = 0, alphaR = 0;
    SymmetricDirections(l, V[2], &alphaL, &alphaR);
    LeftHalf(l, alphaL, V);
    RightHalf(l, alphaR, V);
}

void DragSymmetricLean(const LeanLines& l, int stage, AcGePoint3d cursor, AcGePoint3d V[6]) {
    double alphaL = 0, alphaR = 0;
    if (stage == 0) {
        V[2] = OntoOffsetLine(l, 0, l.inward[0], cursor);
        SymmetricDirections(l, V[2], &alphaL, &alphaR);
        LeftHalf(l, alphaL, V);
    } else {
        V[3] = OntoOffsetLine(l, 0, l.inward[0], cursor);
        SymmetricDirections(l, V[2], &alphaL, &alphaR);
        RightHalf(l, alphaR, V);
    }
}

double ArcLeanBendRadius(int diameter, int kind) { return (kind == 0 ? 0.175 : 0.3) * diameter; }

double BuildArcLean(const LeanLines& l, int kind, AcGePoint3d* R, AcGePoint3d V[6]) {
    const double rb = ArcLeanBendRadius(static_cast<int>(l.diameter), kind);
    *R = OntoOffsetLine(l, 0, l.inward[0], *R);
    // The middle of the arc's chord, 1 - cos 45° of the radius above its lowest point.
    const AcGePoint3d E = Polar(*R, l.inward[0], 0.2929 * rb);
    const double half = rb * std::sin(kLean45);
    AcGePoint3d a = Polar(E, l.theta[0], half), b = Polar(E, l.theta[0] + kPi, half);
    const bool sameX = std::fabs(a.x - b.x) <= kSameX;
    if ((!sameX && a.x > b.x) || (sameX && a.y > b.y)) std::swap(a, b);
    V[2] = a;
    V[3] = b;
    double alphaL = 0, alphaR = 0;
    SymmetricDirections(l, V[2], &alphaL, &alphaR);
    LeftHalf(l, alphaL, V);
    RightHalf(l, alphaR, V);
    const double bulge = std::tan(0.39269908169875);
    return l.G.y >= V[2].y ? bulge : -bulge;
}

MultiLeanBar BuildMultiLean(const LeanLines& l, const std::vector<AcGePoint3d>& points) {
    MultiLeanBar bar;
    bar.n = static_cast<int>(points.size());
    const EdgeLine& one = l.lines[0];
    bar.e3 = SamePoint(l.lines[2].start, one.start) && SamePoint(l.lines[2].end, one.end) ? 1 : 3;
    bar.e4 = SamePoint(l.lines[3].start, one.start) && SamePoint(l.lines[3].end, one.end) ? 1 : 3;
    const int V = 4 * bar.n - 4 + bar.e3 + bar.e4;
    if (bar.n < 1 || V < 1) return bar;
    bar.V.assign(V, AcGePoint3d());
    const double towardsTwo = NormalTowards(one, l.lines[1].start);
    for (AcGePoint3d p : points) bar.P.push_back(OntoOffsetLine(l, 0, towardsTwo, p));
    const bool up = (l.lines[1].start.y + l.lines[1].end.y) / 2 >= (one.start.y + one.end.y) / 2;
    bar.alphaA = up ? kLean135 : kLean225;
    bar.alphaB = up ? kLean45 : kLean315;
    auto& v = bar.V;
    AcGePoint3d left, right;
    BendsAround(l, bar.P[0], &left, &right);
    v[bar.e3 - 1] = left;
    for (int k = 0; k + 1 < bar.n; ++k) {
        const int b = bar.e3 + 4 * k;
        AcGePoint3d nextLeft, nextRight;
        BendsAround(l, bar.P[k], &left, &right);
        BendsAround(l, bar.P[k + 1], &nextLeft, &nextRight);
        v[b] = right;
        v[b + 1] = DiagonalEnd(l, 1, NormalTowards(l.lines[1], bar.P[k]), v[b], bar.alphaB);
        v[b + 3] = nextLeft;
        v[b + 2] = DiagonalEnd(l, 1, NormalTowards(l.lines[1], bar.P[k + 1]), v[b + 3], bar.alphaA);
    }
    BendsAround(l, bar.P[bar.n - 1], &left, &right);
    v[V - bar.e4] = right;
    if (bar.e3 == 3) {
        v[1] = DiagonalEnd(l, 2, NormalTowards(l.lines[2], v[2]), v[2], bar.alphaA);
        v[0] = LegEnd(l, 2, v[1], bar.alphaA);
    }
    if (bar.e4 == 3) {
        v[V - 2] = DiagonalEnd(l, 3, NormalTowards(l.lines[3], v[V - 3]), v[V - 3], bar.alphaB);
        v[V - 1] = LegEnd(l, 3, v[V - 2], bar.alphaB);
    }
    return bar;
}

int MultiLeanDraggedVertex(const MultiLeanBar& bar, int stage) { return bar.e3 - 1 + 4 * (stage / 2) + stage % 2; }

void DragMultiLean(const LeanLines& l, MultiLeanBar& bar, int stage, AcGePoint3d cursor) {
    if (bar.V.empty() || stage < 0 || stage >= 2 * bar.n) return;
    auto& v = bar.V;
    const int V = static_cast<int>(v.size());
    const int j = MultiLeanDraggedVertex(bar, stage);
    const bool first = stage == 0, last = stage == 2 * bar.n - 1;
    const EdgeLine& one = l.lines[0];
    // The ends stay on the side towards line 2; a bend between may go to either side of line 1.
    const double normal = first || last ? NormalTowards(one, l.lines[1].start) : NormalTowards(one, cursor);
    v[j] = OntoOffsetLine(l, 0, normal, cursor);
    const AcGePoint3d& Pi = bar.P[stage / 2];
    if (first) {
        if (bar.e3 == 3) {
            v[1] = DiagonalEnd(l, 2, NormalTowards(l.lines[2], v[2]), v[2], bar.alphaA);
            v[0] = LegEnd(l, 2, v[1], bar.alphaA);
        }
    } else if (last) {
        if (bar.e4 == 3) {
            v[V - 2] = DiagonalEnd(l, 3, NormalTowards(l.lines[3], v[V - 3]), v[V - 3], bar.alphaB);
            v[V - 1] = LegEnd(l, 3, v[V - 2], bar.alphaB);
        }
    } else if (stage % 2 == 0) {
        v[j - 1] = DiagonalEnd(l, 1, NormalTowards(l.lines[1], Pi), v[j], bar.alphaA);
    } else {
        v[j + 1] = DiagonalEnd(l, 1, NormalTowards(l.lines[1], Pi), v[j], bar.alphaB);
    }
}
