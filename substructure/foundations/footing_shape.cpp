// The spread footings' corners.
#include "substructure/foundations/footing_shape.h"

#include <cmath>
#include "substructure/foundations/footing_support.h"
#include "substructure/view_support.h"

namespace {

// The steps of one footing about the top centre (x, top), half-sizes by step, t high each, at the
// level z, scaled by k about `about`.
template <class HalfSize>
FootingSteps Steps(double x, double top, int N, double t, HalfSize half, double z, double k, AcGePoint3d about) {
    auto place = [&](double px, double py) {
        const AcGePoint3d q(px, py, z);
        return k != 1 ? ScaledAbout(q, k, about) : q;
    };
    FootingSteps steps;
    for (int j = 0; j < N; ++j) {
        const double y = top + (j - N) * t, hx = half(j);
        steps.push_back({place(x + hx, y), place(x + hx, y + t), place(x - hx, y + t), place(x - hx, y)});
    }
    return steps;
}

// T0 … T5 about the top centre (X, Y): top length `top`, base length `base`, height H, slab h1.
std::array<AcGePoint3d, 6> Outline(double X, double Y, double top, double base, double H, double h1) {
    return {AcGePoint3d(X + top / 2, Y, 0),          AcGePoint3d(X - top / 2, Y, 0),
            AcGePoint3d(X - base / 2, Y - (H - h1), 0), AcGePoint3d(X - base / 2, Y - H, 0),
            AcGePoint3d(X + base / 2, Y - H, 0),       AcGePoint3d(X + base / 2, Y - H + h1, 0)};
}

}  // namespace

SteppedFootingPlan SteppedFootingPlanAt(const SteppedFootingValues& footing, AcGePoint3d P) {
    const double cot = std::cos(footing.FootingSkew) / std::sin(footing.FootingSkew);
    SteppedFootingPlan shape;
    for (int i = 0; i < footing.FootingCount; ++i) {
        const AcGePoint3d c(P.x + SideBySideOffset(footing.FootingCount, footing.FootingSpacing, i), P.y, P.z);
        auto& steps = shape.steps.emplace_back();
        for (int j = 0; j < footing.StepCount; ++j) {
            const double hx = footing.HalfLength(j), hy = footing.HalfWidth(j), k = hy * cot;
            steps.push_back({AcGePoint3d(c.x + hx + k, c.y + hy, c.z), AcGePoint3d(c.x - hx + k, c.y + hy, c.z),
                             AcGePoint3d(c.x - hx - k, c.y - hy, c.z), AcGePoint3d(c.x + hx - k, c.y - hy, c.z)});
        }
    }
    return shape;
}

FootingSteps SteppedFootingElevationAt(const SteppedFootingValues& footing, int i, AcGePoint3d E, double scale) {
    const double x = E.x + SideBySideOffset(footing.FootingCount, footing.FootingSpacing, i);
    return Steps(x, E.y, footing.StepCount, footing.StepHeight, [&](int j) { return footing.HalfLength(j); }, E.z,
                 scale, E);
}

FootingSteps SteppedFootingSideAt(const SteppedFootingValues& footing, AcGePoint3d Q) {
    return Steps(Q.x, Q.y, footing.StepCount, footing.StepHeight, [&](int j) { return footing.HalfWidth(j); }, Q.z, 1,
                 Q);
}

TrapezoidFootingPlan TrapezoidFootingPlanAt(const TrapezoidFootingValues& footing, AcGePoint3d P) {
    const double a = footing.TopLength, b = footing.BottomLength, a1 = footing.TopWidth, b1 = footing.BottomWidth;
    const double cot = std::cos(footing.FootingSkew) / std::sin(footing.FootingSkew), kt = a1 / 2 * cot,
                 kb = b1 / 2 * cot;
    TrapezoidFootingPlan shape;
    for (int i = 0; i < footing.FootingCount; ++i) {
        const double cx = P.x + SideBySideOffset(footing.FootingCount, footing.FootingSpacing, i), cy = P.y;
        shape.top.push_back({AcGePoint3d(cx + a / 2 + kt, cy + a1 / 2, P.z), AcGePoint3d(cx - a / 2 + kt, cy + a1 / 2, P.z),
                             AcGePoint3d(cx - a / 2 - kt, cy - a1 / 2, P.z), AcGePoint3d(cx + a / 2 - kt, cy - a1 / 2, P.z)});
        shape.base.push_back({AcGePoint3d(cx + b / 2 + kb, cy + b1 / 2, P.z), AcGePoint3d(cx - b / 2 + kb, cy + b1 / 2, P.z),
                              AcGePoint3d(cx - b / 2 - kb, cy - b1 / 2, P.z), AcGePoint3d(cx + b / 2 - kb, cy - b1 / 2, P.z)});
    }
    return shape;
}

std::array<AcGePoint3d, 6> TrapezoidFootingElevationAt(const TrapezoidFootingValues& footing, int i, AcGePoint3d E,
                                                       double scale) {
    const double x = E.x + SideBySideOffset(footing.FootingCount, footing.FootingSpacing, i);
    auto T = Outline(x, E.y, footing.TopLength, footing.BottomLength, footing.FootingHeight, footing.BaseHeight);
    for (AcGePoint3d& p : T) {
        const AcGePoint3d q(p.x, p.y, E.z);
        p = scale != 1 ? ScaledAbout(q, scale, E) : q;
    }
    return T;
}

std::array<AcGePoint3d, 6> TrapezoidFootingSideAt(const TrapezoidFootingValues& footing, AcGePoint3d Q) {
    auto T = Outline(Q.x, Q.y, footing.TopWidth, footing.BottomWidth, footing.FootingHeight, footing.BaseHeight);
    for (AcGePoint3d& p : T) p.z = Q.z;
    return T;
}
