// The wall bodies' corners.
#include "substructure/bodies/wall_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "draw/plane_geometry.h"

PolygonThinWallPlan PolygonThinWallPlanAt(const PolygonThinWallBodyValues& wall, AcGePoint3d P) {
    const double L = wall.L, t = wall.t, E1 = wall.E1, E2 = wall.E2, T1 = wall.T1, T2 = wall.T2;
    const double S = wall.SectionLength();
    // Without an end block or transition an end is as long as the middle part.
    const bool firstEnd = E1 != 0 || T1 != 0, secondEnd = E2 != 0 || T2 != 0;
    const double c1 = firstEnd ? t : 0, w1 = firstEnd ? L : L - 2 * t;
    const double c2 = secondEnd ? t : 0, w2 = secondEnd ? L : L - 2 * t;
    PolygonThinWallPlan shape;
    auto& V = shape.corners;
    V[0] = AcGePoint3d(P.x + (L - 2 * t) / 2, P.y + S / 2 - E1 - T1, P.z);
    V[1] = V[0] + AcGeVector3d(c1, T1, 0);
    V[2] = V[1] + AcGeVector3d(0, E1, 0);
    V[3] = V[2] - AcGeVector3d(w1, 0, 0);
    V[4] = V[3] - AcGeVector3d(0, E1, 0);
    V[5] = V[4] + AcGeVector3d(c1, -T1, 0);
    V[6] = AcGePoint3d(P.x - (L - 2 * t) / 2, P.y - S / 2 + E2 + T2, P.z);
    V[7] = V[6] + AcGeVector3d(-c2, -T2, 0);
    V[8] = V[7] - AcGeVector3d(0, E2, 0);
    V[9] = V[8] + AcGeVector3d(w2, 0, 0);
    V[10] = V[9] + AcGeVector3d(0, E2, 0);
    V[11] = V[10] + AcGeVector3d(-c2, T2, 0);
    if (0 < wall.K && wall.K < S) {
        // Where the section's edges cross the step's line.
        const double y = P.y + S / 2 - wall.K;
        double right = -std::numeric_limits<double>::infinity(), left = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 12; ++i) {
            const AcGePoint3d from = V[i], to = V[(i + 1) % 12];
            if (from.y == to.y || y < std::min(from.y, to.y) || y > std::max(from.y, to.y)) continue;
            const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            right = std::max(right, x);
            left = std::min(left, x);
        }
        shape.hasStep = true;
        shape.stepRight = AcGePoint3d(right, y, P.z);
        shape.stepLeft = AcGePoint3d(left, y, P.z);
    }
    return shape;
}

PolygonThinWallElevation PolygonThinWallElevationAt(const PolygonThinWallBodyValues& wall, double gradient, AcGePoint3d E,
                                                    double scale) {
    const double L = wall.L, t = wall.t, J = wall.J;
    const double s = scale, g = gradient;
    const double a = 0.005 * s * g * L, r = 0.01 * s * g * (L / 2 - t);
    const double U = s * (L / 2 - t), U2 = s * (L / 2 - 2 * t), X = s * L / 2, j = s * J, h = s * wall.Height;
    auto at = [&](double dx, double dy) { return AcGePoint3d(E.x + dx, E.y + dy, E.z); };
    PolygonThinWallElevation shape;
    shape.outline = {at(X, a), at(-X, -a), AcGePoint3d(E.x - X, E.y - h, 0), AcGePoint3d(E.x + X, E.y - h, 0)};
    auto solid = [&](AcGePoint3d p, AcGePoint3d q) { shape.edges.push_back({p, q, true}); };
    auto hidden = [&](AcGePoint3d p, AcGePoint3d q) { shape.edges.push_back({p, q, false}); };
    if (t > 0) {
        if (J > 0) {
            solid(at(X, a + j), at(-X, -a + j));
            solid(at(X, a + j), at(X, a));
            solid(at(-X, -a + j), at(-X, -a));
            hidden(at(U, r + j), at(U, -h));
            hidden(at(-U, -r + j), at(-U, -h));
        } else {
            if (J < 0) hidden(at(X, a + j), at(-X, -a + j));
            hidden(at(U, r), at(U, -h));
            hidden(at(-U, -r), at(-U, -h));
        }
    } else if (t == 0) {
        if (J > 0) {
            solid(at(X, a + j), at(-X, -a + j));
            solid(at(X, a + j), at(X, a));
            solid(at(-X, -a + j), at(-X, -a));
        } else if (J < 0) {
            hidden(at(X, a + j), at(-X, -a + j));
        }
    } else if (J > 0) {
        solid(at(U, a + j), at(-U, -a + j));
        solid(at(U, a + j), at(X, a));
        solid(at(-U, -a + j), at(-X, -a));
        solid(at(U2, r + j), at(U, -h));
        solid(at(-U2, -r + j), at(-U, -h));
        solid(at(U2, r + j), at(X, a));
        solid(at(-U2, -r + j), at(-X, -a));
    } else {
        if (J < 0) hidden(at(U, a + j), at(-U, -a + j));
        solid(at(U, r), at(U, -h));
        solid(at(-U, -r), at(-U, -h));
        solid(at(U, r), at(X, a));
        solid(at(-U, -r), at(-X, -a));
    }
    return shape;
}

double PolygonThinWallSide::TopAt(double x) const { return K > 0 && x < x0 + K ? y - rise * (x - x0) / K : y; }

PolygonThinWallSide PolygonThinWallSideAt(const PolygonThinWallBodyValues& wall, double drop, AcGePoint3d D) {
    const double S = wall.SectionLength(), K = wall.K, J = wall.J;
    const double x0 = D.x - S / 2;
    const double yb = D.y - wall.Height - drop;
    auto at = [&](double x, double y) { return AcGePoint3d(x, y, D.z); };
    PolygonThinWallSide shape{{at(x0, D.y), at(x0, yb), at(x0 + S, yb), at(x0 + S, D.y), at(x0 + K, D.y),
                               at(x0 + K, D.y - J - drop)},
                              {},
                              x0,
                              D.y,
                              K,
                              J + drop};
    if (wall.t != 0) {
        if (wall.E1 > 0) shape.faces.push_back({x0 + wall.E1, true});
        if (wall.E2 > 0) shape.faces.push_back({x0 + S - wall.E2, true});
        if (wall.T1 != 0) shape.faces.push_back({x0 + wall.E1 + wall.T1, wall.T1 > 0});
        if (wall.T2 != 0) shape.faces.push_back({x0 + wall.E1 + wall.T1 + wall.M, wall.T2 > 0});
    }
    return shape;
}

std::vector<RibPlan> RibAbutmentPlanAt(const RibAbutmentBodyValues& ribs, const PierPlacement& placement,
                                       double capWidth, AcGePoint3d P) {
    const double B = ribs.TopLength, w = ribs.Thickness, g = placement.Gradient;
    const double cot = std::cos(ribs.Skew) / std::sin(ribs.Skew);
    // The crossfall lengthens or shortens each rib's foot; the start abutment sees it reversed.
    const double sigma = placement.PierNumber == 0 ? -1 : 1;
    const double vc = -(placement.BodyOffsetY + capWidth / 2);  // the cap's edge the ribs reach beyond
    std::vector<RibPlan> shape;
    for (int i = 0; i < ribs.RibCount; ++i) {
        const double xi = ribs.RibOffset(i);
        auto Q = [&](double u, double v) { return AcGePoint3d(P.x + xi + u + v * cot, P.y + v, P.z); };
        const double vb = -B / 2 - ribs.Batter(ribs.Height + sigma * g * xi / 100);  // the rib's foot
        shape.push_back({{Q(w / 2, B / 2), Q(-w / 2, B / 2)},
                         {Q(w / 2, -B / 2), Q(-w / 2, -B / 2)},
                         {Q(w / 2, vb), Q(-w / 2, vb)},
                         {Q(w / 2, vc), Q(-w / 2, vc)}});
    }
    return shape;
}

double RibFootLevel(const RibAbutmentBodyValues& ribs, double gradient, AcGePoint3d E, double scale) {
    const double s = scale, g = gradient, w = ribs.Thickness;
    return E.y - s * ribs.Height - 0.005 * s * g * w + 0.005 * g * w;
}

std::vector<std::array<AcGePoint3d, 4>> RibAbutmentElevationAt(const RibAbutmentBodyValues& ribs, double gradient,
                                                               AcGePoint3d E, double scale) {
    const double s = scale, g = gradient, w = ribs.Thickness;
    const double yB = RibFootLevel(ribs, gradient, E, scale);
    std::vector<std::array<AcGePoint3d, 4>> shape;
    for (int i = 0; i < ribs.RibCount; ++i) {
        const double Xi = E.x + s * ribs.RibOffset(i), ti = 0.01 * s * g * ribs.RibOffset(i);
        const double top = E.y + ti - 0.005 * s * g * w;
        shape.push_back({AcGePoint3d(Xi - s * w / 2, top, E.z), AcGePoint3d(Xi - s * w / 2, yB, E.z),
                         AcGePoint3d(Xi + s * w / 2, yB, E.z), AcGePoint3d(Xi + s * w / 2, top + 0.01 * g * w, E.z)});
    }
    return shape;
}

std::array<AcGePoint3d, 4> RibAbutmentSideAt(const RibAbutmentBodyValues& ribs, bool startAbutment, AcGePoint3d D,
                                             double scale) {
    const double s = scale, B = ribs.TopLength, H = ribs.Height;
    std::array<AcGePoint3d, 4> side = {
        AcGePoint3d(D.x - s * B / 2, D.y, D.z), AcGePoint3d(D.x - s * B / 2, D.y - s * H, D.z),
        AcGePoint3d(D.x + s * B / 2 + s * ribs.Batter(H), D.y - s * H, D.z), AcGePoint3d(D.x + s * B / 2, D.y, D.z)};
    // The start abutment faces the other way from every other abutment.
    if (!startAbutment) {
        const AcGePoint3d up(D.x, D.y + 1, D.z);
        for (AcGePoint3d& p : side) MirrorPoint(D, up, &p);
    }
    return side;
}
