// The area properties come from the boundary by Green's theorem: every integral over the area is an
// integral along the pieces, taken by Gauss quadrature in each piece's own parameter (exact for the
// straight pieces, to rounding for arcs cut into short spans).
#include "platform/db/region.h"

#include <algorithm>
#include <cmath>

ACDB_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, "REGION")

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kJoinTol = 1e-6;

using Loop = std::vector<ge::Piece>;

ge::Piece Reversed(const ge::Piece& p) { return {p.end, p.start, -p.bulge}; }

Loop ReversedLoop(const Loop& loop) {
    Loop r;
    for (auto it = loop.rbegin(); it != loop.rend(); ++it) r.push_back(Reversed(*it));
    return r;
}

// A point of the piece at t in [0, 1] and its derivative with respect to t.
void PieceAt(const ge::Piece& p, double t, AcGePoint2d& at, AcGeVector2d& d) {
    if (std::fabs(p.bulge) < 1e-12) {
        at = p.start + (p.end - p.start) * t;
        d = p.end - p.start;
        return;
    }
    double sweep = 4 * std::atan(p.bulge);
    double chord = p.start.distanceTo(p.end);
    double r = chord / (2 * std::fabs(std::sin(sweep / 2)));
    AcGePoint2d mid = p.start + (p.end - p.start) * 0.5;
    AcGeVector2d along = (p.end - p.start) / chord;
    AcGeVector2d left(-along.y, along.x);
    // The centre lies left of the chord for a counter-clockwise piece of less than half a turn.
    double h = r * std::cos(sweep / 2);
    AcGePoint2d c = mid + left * (sweep > 0 ? h : -h);
    double a0 = std::atan2(p.start.y - c.y, p.start.x - c.x);
    double a = a0 + sweep * t;
    at = AcGePoint2d(c.x + r * std::cos(a), c.y + r * std::sin(a));
    d = AcGeVector2d(-r * std::sin(a), r * std::cos(a)) * sweep;
}

double PieceLength(const ge::Piece& p) {
    double chord = p.start.distanceTo(p.end);
    if (std::fabs(p.bulge) < 1e-12) return chord;
    double sweep = 4 * std::atan(p.bulge);
    return std::fabs(sweep) * chord / (2 * std::fabs(std::sin(sweep / 2)));
}

// The line integrals of one loop in a frame (points mapped by toFrame).
struct Integrals {
    double area = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
};

template <class Map>
Integrals Integrate(const Loop& loop, Map toFrame) {
    static const double kNodes[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                                     0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
    static const double kWeights[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                       0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    Integrals s;
    for (const ge::Piece& p : loop) {
        // Arcs in spans of at most a sixteenth of a turn.
        int spans = std::fabs(p.bulge) < 1e-12 ? 1 : std::max(1, static_cast<int>(std::ceil(std::fabs(4 * std::atan(p.bulge)) / (kPi / 8))));
        for (int k = 0; k < spans; ++k) {
            for (int g = 0; g < 8; ++g) {
                double t = (k + (kNodes[g] + 1) / 2) / spans;
                double w = kWeights[g] / (2 * spans);
                AcGePoint2d at;
                AcGeVector2d d;
                PieceAt(p, t, at, d);
                AcGePoint2d q = toFrame(at);
                AcGeVector2d dq = toFrame(at + d) - q;  // the frame map is affine: derivatives map linearly
                double x = q.x, y = q.y, dx = dq.x * w, dy = dq.y * w;
                s.area += 0.5 * (x * dy - y * dx);
                s.sx += 0.5 * x * x * dy;    // ∫∫ x dA
                s.sy += -0.5 * y * y * dx;   // ∫∫ y dA
                s.iyy += x * x * x / 3 * dy; // ∫∫ x² dA
                s.ixx += -y * y * y / 3 * dx;// ∫∫ y² dA
                s.ixy += 0.5 * x * x * y * dy;// ∫∫ xy dA
            }
        }
    }
    return s;
}

double SignedArea(const Loop& loop) {
    return Integrate(loop, [](const AcGePoint2d& p) { return p; }).area;
}

bool Near(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) <= kJoinTol; }

ge::Curve PieceCurve(const ge::Piece& p) {
    return ge::Curve::polyline({p.start, p.end}, {p.bulge, 0}, false);
}

// Whether two pieces of the loop meet anywhere but at the end they share.
bool LoopCrossesItself(const Loop& loop) {
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            std::vector<AcGePoint3d> x = ge::intersect(PieceCurve(loop[i]), PieceCurve(loop[j]), ge::Extend::kOnBothOperands);
            bool next = j == i + 1, wrap = i == 0 && j == n - 1;
            for (const AcGePoint3d& p : x) {
                AcGePoint2d q(p.x, p.y);
                if (next && Near(q, loop[i].end)) continue;
                if (wrap && Near(q, loop[i].start)) continue;
                return true;
            }
        }
    }
    return false;
}

// The pieces of a curve; a circle as two halves.
bool PiecesOf(const AcDbCurve* curve, Loop& pieces, bool& closed, double& z) {
    ge::Curve c;
    if (!curve || !curve->toGeCurve(c)) return false;
    z = c.elevation;
    pieces.clear();
    if (c.kind == ge::Curve::Kind::Circle) {
        AcGePoint2d a = c.center + AcGeVector2d(c.radius, 0), b = c.center - AcGeVector2d(c.radius, 0);
        pieces = {{a, b, 1.0}, {b, a, 1.0}};
        closed = true;
        return c.radius > 0;
    }
    for (int i = 0; i < c.numPieces(); ++i) {
        ge::Piece p = c.piece(i);
        if (!Near(p.start, p.end)) pieces.push_back(p);
    }
    closed = c.kind == ge::Curve::Kind::Polyline && c.closed;
    return !pieces.empty();
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
    std::vector<Loop> loops, open;
    std::vector<double> heights;
    double z = 0;
    for (void* v : curveSegments) {
        const AcDbCurve* curve = AcDbCurve::cast(static_cast<const AcDbObject*>(v));
        Loop pieces;
        bool closed = false;
        if (!PiecesOf(curve, pieces, closed, z)) continue;
        if (closed) loops.push_back(pieces);
        else open.push_back(pieces);
    }
    // Open curves joined end to end until a chain comes back to its start.
    std::vector<bool> used(open.size(), false);
    for (size_t s = 0; s < open.size(); ++s) {
        if (used[s]) continue;
        used[s] = true;
        Loop chain = open[s];
        bool grew = true;
        while (!Near(chain.back().end, chain.front().start) && grew) {
            grew = false;
            for (size_t k = 0; k < open.size(); ++k) {
                if (used[k]) continue;
                if (Near(open[k].front().start, chain.back().end)) {
                    chain.insert(chain.end(), open[k].begin(), open[k].end());
                } else if (Near(open[k].back().end, chain.back().end)) {
                    Loop r = ReversedLoop(open[k]);
                    chain.insert(chain.end(), r.begin(), r.end());
                } else {
                    continue;
                }
                used[k] = true;
                grew = true;
                break;
            }
        }
        if (Near(chain.back().end, chain.front().start)) loops.push_back(chain);
    }
    for (Loop& loop : loops) {
        double a = SignedArea(loop);
        if (std::fabs(a) < 1e-10 || LoopCrossesItself(loop)) continue;
        auto* region = new AcDbRegion;
        region->boundary_ = a > 0 ? loop : ReversedLoop(loop);
        region->elevation_ = z;
        regions.append(region);
    }
    return regions.isEmpty() ? Acad::eInvalidInput : Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    area = SignedArea(boundary_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double& perimeter) const {
    perimeter = 0;
    for (const ge::Piece& p : boundary_) perimeter += PieceLength(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                          double& perimeter, double& area, AcGePoint2d& centroid, double momInertia[2],
                                          double& prodInertia, double prinMoments[2], AcGeVector2d prinAxes[2],
                                          double radiiGyration[2], AcGePoint2d& extentsLow,
                                          AcGePoint2d& extentsHigh) const {
    if (boundary_.empty() || xAxis.isZeroLength() || yAxis.isZeroLength()) return Acad::eInvalidInput;
    AcGeVector3d ux = xAxis.normal(), uy = yAxis.normal();
    auto toFrame = [&](const AcGePoint2d& p) {
        AcGeVector3d v(p.x - origin.x, p.y - origin.y, elevation_ - origin.z);
        return AcGePoint2d(v.dotProduct(ux), v.dotProduct(uy));
    };
    Integrals s = Integrate(boundary_, toFrame);
    // A frame of the other hand reads the boundary clockwise.
    double sign = s.area < 0 ? -1 : 1;
    area = sign * s.area;
    getPerimeter(perimeter);
    centroid = AcGePoint2d(sign * s.sx / area, sign * s.sy / area);
    momInertia[0] = sign * s.ixx;
    momInertia[1] = sign * s.iyy;
    prodInertia = sign * s.ixy;
    // About the centroid, then the principal directions of that tensor.
    double cxx = momInertia[0] - area * centroid.y * centroid.y;
    double cyy = momInertia[1] - area * centroid.x * centroid.x;
    double cxy = prodInertia - area * centroid.x * centroid.y;
    double mean = (cxx + cyy) / 2, radius = std::hypot((cxx - cyy) / 2, cxy);
    prinMoments[0] = mean - radius;
    prinMoments[1] = mean + radius;
    double theta = 0.5 * std::atan2(-2 * cxy, cyy - cxx);
    prinAxes[0] = AcGeVector2d(std::cos(theta), std::sin(theta));
    prinAxes[1] = AcGeVector2d(-std::sin(theta), std::cos(theta));
    radiiGyration[0] = std::sqrt(momInertia[0] / area);
    radiiGyration[1] = std::sqrt(momInertia[1] / area);
    // Extents from the ends and from the pieces finely sampled.
    bool first = true;
    for (const ge::Piece& p : boundary_) {
        for (int k = 0; k <= 64; ++k) {
            AcGePoint2d at;
            AcGeVector2d d;
            PieceAt(p, k / 64.0, at, d);
            AcGePoint2d q = toFrame(at);
            if (first) extentsLow = extentsHigh = q;
            first = false;
            extentsLow = AcGePoint2d(std::min(extentsLow.x, q.x), std::min(extentsLow.y, q.y));
            extentsHigh = AcGePoint2d(std::max(extentsHigh.x, q.x), std::max(extentsHigh.y, q.y));
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getGeomExtents(AcDbExtents& ext) const {
    if (boundary_.empty()) return Acad::eInvalidExtents;
    ext.reset();
    for (const ge::Piece& p : boundary_) {
        for (int k = 0; k <= 64; ++k) {
            AcGePoint2d at;
            AcGeVector2d d;
            PieceAt(p, k / 64.0, at, d);
            ext.addPoint(AcGePoint3d(at.x, at.y, elevation_));
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& m) {
    // Moves, turns, mirrors and uniform scales in the plane keep the pieces circular; a mirror runs
    // the boundary the other way, so it is read backwards to stay counter-clockwise.
    for (ge::Piece& p : boundary_) {
        AcGePoint3d s(p.start.x, p.start.y, elevation_), e(p.end.x, p.end.y, elevation_);
        s.transformBy(m);
        e.transformBy(m);
        p.start = AcGePoint2d(s.x, s.y);
        p.end = AcGePoint2d(e.x, e.y);
    }
    AcGePoint3d z(0, 0, elevation_);
    z.transformBy(m);
    elevation_ = z.z;
    if (m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) < 0) {
        for (ge::Piece& p : boundary_) p.bulge = -p.bulge;
        boundary_ = ReversedLoop(boundary_);
    }
    return Acad::eOk;
}
