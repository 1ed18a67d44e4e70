// Plane geometry shared by every drawing: the operations declared in plane_geometry.h.
//
// Line, circle and arc intersections are computed here directly rather than through temporary
// drawing entities; they give the points the curve kernel would: the line infinite, the circle
// whole, the arc between its angles, the points in order along the line.
#include "draw/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ge/matrix.h"
#include "platform/mfc/app.h"

namespace {

// How far (in radians) a point may lie outside an arc's angular span and still count as on it:
// an intersection computed at an arc's end point must not be lost to rounding.
constexpr double kArcAngleTol = 1e-9;

constexpr double kFullTurn = 6.283185307179586;  // the platform's own turn, for wrapping angles

double wrapAngle(double a) {
    a = std::fmod(a, kFullTurn);
    if (a < 0) a += kFullTurn;
    if (a >= kFullTurn) a = 0;
    return a;
}

// The direction from a to b in [0, 2π), as the host's angle function gives it.
double angleFromTo(const AcGePoint3d& a, const AcGePoint3d& b) {
    return wrapAngle(std::atan2(b.y - a.y, b.x - a.x));
}

// Points where the infinite line p -> q meets the circle, in order along p -> q, at the circle's z.
std::vector<AcGePoint3d> lineCirclePoints(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& centre,
                                          double r) {
    std::vector<AcGePoint3d> pts;
    double dx = q.x - p.x, dy = q.y - p.y;
    double len2 = dx * dx + dy * dy;
    if (len2 == 0 || !(r > 0)) return pts;
    double len = std::sqrt(len2);
    double ux = dx / len, uy = dy / len;
    // Foot of the centre on the line, then half the chord either side of it.
    double t0 = (centre.x - p.x) * ux + (centre.y - p.y) * uy;
    double fx = p.x + t0 * ux, fy = p.y + t0 * uy;
    double h = std::hypot(centre.x - fx, centre.y - fy);
    double tol = AcGeContext::gTol.equalPoint();
    if (h > r + tol) return pts;
    if (std::fabs(h - r) <= tol) {
        pts.emplace_back(fx, fy, centre.z);
        return pts;
    }
    double half = std::sqrt(r * r - h * h);
    pts.emplace_back(fx - half * ux, fy - half * uy, centre.z);
    pts.emplace_back(fx + half * ux, fy + half * uy, centre.z);
    return pts;
}

// Whether the direction ang lies on the counter-clockwise arc from startAngle to endAngle.
bool withinArcSpan(double ang, double startAngle, double endAngle) {
    double start = wrapAngle(startAngle);
    double span = wrapAngle(endAngle) - start;
    if (span < 0) span += kFullTurn;
    double d = wrapAngle(ang) - start;
    if (d < 0) d += kFullTurn;
    return d <= span + kArcAngleTol || d >= kFullTurn - kArcAngleTol;
}

std::vector<AcGePoint3d> lineArcPoints(const AcGePoint3d& centre, double r, double startAngle, double endAngle,
                                       const AcGePoint3d& p, const AcGePoint3d& q) {
    std::vector<AcGePoint3d> onArc;
    for (const AcGePoint3d& pt : lineCirclePoints(p, q, centre, r))
        if (withinArcSpan(angleFromTo(centre, pt), startAngle, endAngle)) onArc.push_back(pt);
    return onArc;
}

int giveTwo(const std::vector<AcGePoint3d>& pts, AcGePoint3d* out1, AcGePoint3d* out2) {
    if (pts.empty()) return 0;
    *out1 = pts.front();
    *out2 = pts.size() > 1 ? pts[1] : pts.front();
    return 1;
}

// The arc of radius r through a and b, as the chord-arc operations build it.
struct ChordArc {
    AcGePoint3d centre;
    double startAngle, endAngle;
};

// plusForm chooses the centre on the side the turned chord direction points to.
bool chordArc(const AcGePoint3d& a, const AcGePoint3d& b, double r, double sign, bool plusForm, ChordArc* arc) {
    AcGePoint3d m((a.x + b.x) / 2, (a.y + b.y) / 2, a.z);
    double c = std::sqrt((b.y - a.y) * (b.y - a.y) + (b.x - a.x) * (b.x - a.x));
    double h2 = r * r - c * c / 4;
    if (h2 < 0) {
        // A radius of exactly half the chord may come out a hair short; anything more has no arc.
        if (h2 < -1e-12 * r * r) return false;
        h2 = 0;
    }
    double h = std::sqrt(h2);
    double theta = angleFromTo(a, b);
    AcGePoint3d first = a, second = b;
    if (sign >= 0) {
        theta = theta + kHalfPi;
    } else {
        theta = theta - kHalfPi;
        first = b;
        second = a;
    }
    double k = plusForm ? h : -h;
    arc->centre.set(m.x + k * std::cos(theta), m.y + k * std::sin(theta), m.z);
    arc->startAngle = angleFromTo(arc->centre, first);
    arc->endAngle = angleFromTo(arc->centre, second);
    return true;
}

// One end of OffsetSegmentSigned: the point |d| from `end` perpendicular to ab on the chosen side.
bool offsetEnd(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& end, int side, double d,
               AcGePoint3d* out) {
    AcGePoint3d p1, p2;
    if (!IntersectLineCircle(a, b, end, std::fabs(d), &p1, &p2)) return false;
    AcGePoint3d q1 = p1, q2 = p2;
    q1.rotateBy(kHalfPi, AcGeVector3d(0, 0, 1), end);
    q2.rotateBy(kHalfPi, AcGeVector3d(0, 0, 1), end);
    // By position in the drawing, exact comparisons. The shortened quarter turn is a hair more than
    // a quarter, which leaves the lower offset of a horizontal segment the larger x.
    bool firstOne;
    if (side >= 0)
        firstOne = q1.x != q2.x ? q1.x > q2.x : q1.y < q2.y;
    else
        firstOne = q1.x != q2.x ? q1.x < q2.x : q1.y > q2.y;
    *out = firstOne ? q1 : q2;
    return true;
}

}  // namespace

int PolarPoint(AcGePoint3d origin, double angle, double distance, AcGePoint3d* out) {
    out->set(origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle), origin.z);
    return 1;
}

AcGePoint3d* MidPoint(AcGePoint3d* out, AcGePoint3d p1, AcGePoint3d p2) {
    out->set((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2);
    return out;
}

void MirrorPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d* point) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    if (len2 == 0) return;
    double t = ((point->x - a.x) * dx + (point->y - a.y) * dy) / len2;
    double fx = a.x + t * dx, fy = a.y + t * dy;
    point->set(2 * fx - point->x, 2 * fy - point->y, 0);
}

double Distance2d(AcGePoint3d a, AcGePoint3d b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

int AngleOfPoints(AcGePoint3d a, AcGePoint3d b, double* out) {
    *out = angleFromTo(a, b);
    return 1;
}

int UnitVectorAtAngle(AcGePoint3d p, double angle, AcGeVector3d* out) {
    // Formed through the point, as stored drawings were: the rounding of (cos + x) - x is kept.
    AcGeVector3d v((std::cos(angle) + p.x) - p.x, (std::sin(angle) + p.y) - p.y, 0);
    *out = v.normalize(AcGeContext::gTol);
    return 1;
}

int AngleBetweenSegments(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, double* out) {
    AcGeVector3d u = b - a, v = d - c;
    u.normalize(AcGeContext::gTol);
    v.normalize(AcGeContext::gTol);
    *out = u.angleTo(v);
    return 1;
}

int SubtractFromValue(double x, double* value) {
    *value = x - *value;
    return 1;
}

int OffsetPointByMetres(AcGePoint3d origin, double dx, double dy, AcGePoint3d* out) {
    out->x = dx * 100 + origin.x;
    out->y = dy * 100 + origin.y;
    return 1;
}

int PointDeltaInMetres(AcGePoint3d a, AcGePoint3d b, double* dx, double* dy) {
    *dx = (b.x - a.x) * 0.01;
    *dy = (b.y - a.y) * 0.01;
    return 1;
}

int LocalToGlobalPoint(double ox, double oy, double theta, AcGePoint3d local, AcGePoint3d* out) {
    double c = std::cos(theta - kHalfPi), s = std::sin(theta - kHalfPi);
    double along = local.x, right = local.y;
    out->x = c * right - s * along + ox;
    out->y = s * right + c * along + oy;
    return 1;
}

int GlobalToLocalPoint(double ox, double oy, double theta, AcGePoint3d p, AcGePoint3d* out) {
    double c = std::cos(theta - kHalfPi), s = std::sin(theta - kHalfPi);
    double dx = p.x - ox, dy = p.y - oy;
    out->x = dy * c - s * dx;
    out->y = dx * c + dy * s;
    return 1;
}

int IntersectLines(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d* out) {
    // Relative to a, so that large survey coordinates do not swamp the determinant.
    double ax = 0, ay = 0;
    double bx = b.x - a.x, by = b.y - a.y;
    double cx = c.x - a.x, cy = c.y - a.y;
    double dx = d.x - a.x, dy = d.y - a.y;
    double dy1 = by - ay, m1 = ax - bx, c1 = -(ax * dy1 + ay * m1);
    double dy2 = dy - cy, m2 = cx - dx, c2 = -(cx * dy2 + cy * m2);
    auto fail = [out] {
        out->set(0, 0, -1.0);
        return 0;
    };
    if (dy1 == 0 && m1 == 0) return fail();
    if (dy2 == 0 && m2 == 0) return fail();
    if (dy1 == dy2 && m1 == m2) return fail();
    // Horizontal against vertical is answered exactly, without the determinant.
    if (dy1 == 0 && m2 == 0) {
        out->set(c.x, a.y, a.z);
        return 1;
    }
    if (dy2 == 0 && m1 == 0) {
        out->set(a.x, c.y, a.z);
        return 1;
    }
    // The tolerance is absolute on the cross product of the two segments, so short, nearly
    // parallel segments count as parallel even when their lines meet far away.
    double det = m2 * dy1 - dy2 * m1;
    if (std::fabs(det) < 1e-8) return fail();
    double x = (c2 * m1 - m2 * c1) / det;
    double y = (dy2 * c1 - c2 * dy1) / det;
    out->set(a.x + x, a.y + y, a.z);
    return 1;
}

int PerpendicularFoot(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p, AcGePoint3d* out) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    if (len2 == 0) return 0;
    double pd = p.x * dx + p.y * dy;
    double cr = dx * a.y - dy * a.x;
    out->set((dx * pd - dy * cr) / len2, (dx * cr + dy * pd) / len2, p.z);
    return 1;
}

int IsPointOnSegment(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p) {
    double bx = b.x - a.x, by = b.y - a.y;
    double px = p.x - a.x, py = p.y - a.y;
    bool inX = std::fmin(0.0, bx) <= px && px <= std::fmax(0.0, bx);
    bool inY = std::fmin(0.0, by) <= py && py <= std::fmax(0.0, by);
    bool inRange = bx == 0 ? inY : by == 0 ? inX : (inX && inY);
    if (!inRange) return 0;
    // Absolute tolerance on the cross product: it widens with the segment's length.
    return std::fabs(px * by - py * bx) <= 1e-6 ? 1 : 0;
}

bool SegmentsCross(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d) {
    auto side = [](AcGePoint3d o, AcGePoint3d p, AcGePoint3d q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    auto opposite = [](double s, double t) { return (s < 0 && t > 0) || (s > 0 && t < 0); };
    return opposite(side(c, d, a), side(c, d, b)) && opposite(side(a, b, c), side(a, b, d));
}

double DistanceToSegment(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double SegmentDistance(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d) {
    if (SegmentsCross(a, b, c, d)) return 0;
    return std::min({DistanceToSegment(c, a, b), DistanceToSegment(d, a, b), DistanceToSegment(a, c, d),
                     DistanceToSegment(b, c, d)});
}

int IntersectLineCircle(AcGePoint3d a, AcGePoint3d b, AcGePoint3d centre, double r, AcGePoint3d* out1,
                        AcGePoint3d* out2) {
    return giveTwo(lineCirclePoints(a, b, centre, r), out1, out2);
}

int IntersectLineArcTemp(AcGePoint3d centre, double r, double startAngle, double endAngle, AcGePoint3d p,
                         AcGePoint3d q, AcGePoint3d* out1, AcGePoint3d* out2) {
    return giveTwo(lineArcPoints(centre, r, startAngle, endAngle, p, q), out1, out2);
}

int IntersectLineChordArc(AcGePoint3d p, AcGePoint3d q, AcGePoint3d a, AcGePoint3d b, double r, double sign,
                          int flag, AcGePoint3d* out1, AcGePoint3d* out2) {
    ChordArc arc;
    if (!chordArc(a, b, r, sign, flag < 0, &arc)) return 0;
    return IntersectLineArcTemp(arc.centre, r, arc.startAngle, arc.endAngle, p, q, out1, out2);
}

int IsPointOnChordArc(AcGePoint3d a, AcGePoint3d b, double r, double sign, int flag, AcGePoint3d p) {
    // The centre's form is taken by flag <= 0 here but flag < 0 in IntersectLineChordArc; the one
    // caller passes -1 to both, where the two agree.
    ChordArc arc;
    if (!chordArc(a, b, r, sign, flag <= 0, &arc)) return 0;
    if (std::fabs(arc.centre.distanceTo(p) - r) > 1e-8) return 0;
    return withinArcSpan(angleFromTo(arc.centre, p), arc.startAngle, arc.endAngle) ? 1 : 0;
}

int IsPointOnArc(AcGePoint3d centre, double r, double startAngle, double endAngle, AcGePoint3d p) {
    if (std::fabs(centre.distanceTo(p) - r) > 1e-6) return 0;
    double span = endAngle - startAngle;
    if (span < 0) span += kTwoPi;
    double d = angleFromTo(centre, p) - startAngle;
    if (d < 0) d += kTwoPi;
    return d <= span ? 1 : 0;
}

int ProjectPointOnArc(AcGePoint3d s, AcGePoint3d e, double a1, double a2, double turn, AcGePoint3d p,
                      AcGePoint3d* foot, double* length) {
    // The centre is where the normals at the two ends meet.
    AcGePoint3d n1, n2;
    PolarPoint(s, a1 + kHalfPi, 100.0, &n1);
    PolarPoint(e, a2 + kHalfPi, 100.0, &n2);
    AcGeVector2d u1(n1.x - s.x, n1.y - s.y), u2(n2.x - e.x, n2.y - e.y);
    if (u1.isParallelTo(u2)) return 0;
    double t = AcGeVector2d(e.x - s.x, e.y - s.y).crossProduct(u2) / u1.crossProduct(u2);
    AcGePoint3d c(s.x + t * u1.x, s.y + t * u1.y, s.z);
    double r = c.distanceTo(s);

    double startAngle = turn >= 0 ? a1 - kHalfPi : a2 + kHalfPi;
    double endAngle = turn >= 0 ? a2 - kHalfPi : a1 + kHalfPi;
    std::vector<AcGePoint3d> pts = lineArcPoints(c, r, startAngle, endAngle, p, c);
    if (pts.empty()) return 0;

    double phiS = angleFromTo(c, s), phiF = angleFromTo(c, pts.front());
    double sweep = turn >= 0 ? phiF - phiS : phiS - phiF;
    // A foot on the start radius may come out a rounding before it; that is the start, not a
    // whole turn further on.
    if (sweep < 0) sweep = sweep > -kArcAngleTol ? 0 : sweep + kTwoPi;
    *foot = pts.front();
    *length = r * sweep;
    return 1;
}

int OffsetSegmentSigned(AcGePoint3d a, AcGePoint3d b, int side, double d, AcGePoint3d* outA, AcGePoint3d* outB) {
    if (d == 0) {
        *outA = a;
        *outB = b;
        return 1;
    }
    AcGePoint3d pa, pb;
    if (!offsetEnd(a, b, a, side, d, &pa) || !offsetEnd(a, b, b, side, d, &pb)) return 0;
    *outA = pa;
    *outB = pb;
    return 1;
}

int ArcCentreFromChord(AcGePoint3d p1, AcGePoint3d p2, double radius, int side, AcGePoint3d* centre) {
    double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    double c = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (c > 2 * radius) {
        AfxMessageBox(" 半径太小!");
        centre->z = -1;
        return 0;
    }
    double d = std::sqrt(radius * radius - c * c / 4);
    double a = 0;
    AngleOfPoints(p1, p2, &a);
    a += side >= 0 ? kHalfPi : -kHalfPi;
    centre->x = mx + d * std::cos(a);
    centre->y = my + d * std::sin(a);
    return 1;
}
