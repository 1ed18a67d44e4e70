// The two rebar callouts. The quarter turn across the row is the shortened one the drawings have
// always used (draw/plane_geometry.h), so shoulders land where they always landed.
#include "drafting/rebar_callouts.h"

#include <algorithm>
#include <cmath>
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"

namespace {

constexpr const char* kAnnotationLayer = "注释";

AcGePoint3d Flat(AcGePoint3d p) { return AcGePoint3d(p.x, p.y, 0); }

// The row's frame: u along the row from its first to its last bar, v across it to the shoulder's
// side, and h. The bars are laid flat (z = 0).
struct RowFrame {
    AcGeVector3d u, v;
    double h;
};

RowFrame FrameOf(const DrawingParameters& style, std::vector<AcGePoint3d>& bars, int side) {
    for (AcGePoint3d& p : bars) p = Flat(p);
    double a = 0;
    AngleOfPoints(bars.front(), bars.back(), &a);
    double across = a - (side < 0 ? -1 : 1) * kHalfPi;
    return {AcGeVector3d(std::cos(a), std::sin(a), 0), AcGeVector3d(std::cos(across), std::sin(across), 0),
            AnnotationTextHeight(style)};
}

double Dist(AcGePoint3d a, AcGePoint3d b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point of the segment G1-G2 nearest to p (the segment not extended).
AcGePoint3d NearestOnSegment(AcGePoint3d G1, AcGePoint3d G2, AcGePoint3d p) {
    double dx = G2.x - G1.x, dy = G2.y - G1.y, len2 = dx * dx + dy * dy;
    double s = len2 > 0 ? std::clamp(((p.x - G1.x) * dx + (p.y - G1.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return AcGePoint3d(G1.x + s * dx, G1.y + s * dy, 0);
}

// The first point, from p towards q, where the segment p-q crosses the circle; q itself when it
// does not cross it (a bar lying within h of the circle's centre).
AcGePoint3d FirstCrossingWithCircle(AcGePoint3d p, AcGePoint3d q, AcGePoint3d centre, double r) {
    AcGePoint3d x1, x2;
    if (!IntersectLineCircle(p, q, centre, r, &x1, &x2)) return q;
    double len = Dist(p, q);
    for (AcGePoint3d x : {x1, x2}) {
        double s = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) / (len * len);
        if (s >= -1e-12 && s <= 1 + 1e-12) return Flat(x);
    }
    return q;
}

bool OppositeSides(double a, double q, double c) { return (a < c && q > c) || (a > c && q < c); }

}  // namespace

AcDbObjectId DrawRebarCallout(const DrawingParameters& style, std::vector<AcGePoint3d> bars, const char* mark, double L,
                              int side, int end, const char* group) {
    if (bars.size() < 2) return AcDbObjectId();
    ScopedCurrentLayer scope(kAnnotationLayer);
    const RowFrame f = FrameOf(style, bars, side);
    const double h = f.h, e = end < 0 ? -1 : 1;
    const AcGePoint3d &first = bars.front(), &last = bars.back();

    AcGePoint3d A = first + L * f.v + e * L * f.u;
    AcGePoint3d B = last + L * f.v + e * L * f.u;
    AddLinePolyline(first, A, group, -1);
    AddLinePolyline(last, B, group, -1);
    double d = 0;
    AngleOfPoints(A, first, &d);
    // The shoulder reaches 0.2 h past the last leader at the circle's end.
    if (e > 0) B = B + 0.2 * h * f.u;
    else A = A - 0.2 * h * f.u;
    AddLinePolyline(A, B, group, -1);

    // Every middle leader parallel to the first one, ending on the shoulder.
    for (size_t i = 1; i + 1 < bars.size(); ++i) {
        AcGePoint3d along, X;
        PolarPoint(bars[i], d, L, &along);
        if (IntersectLines(bars[i], along, A, B, &X)) AddLinePolyline(bars[i], Flat(X), group, -1);
    }
    AcGePoint3d C = e > 0 ? B + h * f.u : A - h * f.u;
    return DrawNumberCircle(style, C, mark, group, kAnnotationLayer);
}

AcDbObjectId DrawDotRebarCallout(const DrawingParameters& style, std::vector<AcGePoint3d> bars, const char* mark,
                                 double L, int side, double t, const char* group) {
    if (bars.size() < 2) return AcDbObjectId();
    ScopedCurrentLayer scope(kAnnotationLayer);
    const RowFrame f = FrameOf(style, bars, side);
    const double h = f.h;
    const AcGePoint3d &first = bars.front(), &last = bars.back();

    // The guide line is only the middle leaders' reference: it is computed, never drawn.
    AcGePoint3d G1 = first + L * f.v, G2 = last + L * f.v;
    AcGePoint3d A = G1 + L * f.u, B = G2 - L * f.u;
    AddLinePolyline(first, A, group, -1);
    AddLinePolyline(last, B, group, -1);
    AcGePoint3d C = A + t * Dist(A, B) * f.u;
    AddLinePolyline(A, C - h * f.u, group, -1);
    AddLinePolyline(C + h * f.u, B, group, -1);

    for (size_t i = 1; i + 1 < bars.size(); ++i) {
        const AcGePoint3d& bar = bars[i];
        AcGePoint3d Q = NearestOnSegment(G1, G2, bar);
        double e = Dist(bar, Q);
        AcGePoint3d tip;
        if (Dist(Q, C) < e) {
            // The foot lies near the circle: aim at its centre and stop on it.
            double toCentre = Dist(bar, C);
            tip = bar + (toCentre - h) / toCentre * (C - bar);
        } else {
            // Lean by 45° towards the circle.
            bool back = OppositeSides(A.x, Q.x, C.x) || OppositeSides(A.y, Q.y, C.y);
            tip = back ? Q - e * f.u : Q + e * f.u;
            if (Dist(tip, C) < h) tip = FirstCrossingWithCircle(bar, tip, C, h);
        }
        AddLinePolyline(bar, Flat(tip), group, -1);
    }
    return DrawNumberCircle(style, C, mark, group, kAnnotationLayer);
}
