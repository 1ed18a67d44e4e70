// The solid shafts' corners. A term divided by the slope is left out when the slope is 0.
#include "substructure/bodies/solid_body_shape.h"

#include "draw/plane_geometry.h"
#include "substructure/view_support.h"

RectSolidBodyPlan RectSolidBodyPlanAt(const RectSolidBodyValues& shaft, AcGePoint3d P) {
    const double L = shaft.Length, W = shaft.Width;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    const double e = shaft.Slope > 0 ? shaft.Height / shaft.Slope : 0;
    return {{at(L / 2, W / 2), at(-L / 2, W / 2), at(-L / 2, -W / 2), at(L / 2, -W / 2)},
            {at(L / 2 + e, W / 2 + e), at(-L / 2 - e, W / 2 + e), at(-L / 2 - e, -W / 2 - e),
             at(L / 2 + e, -W / 2 - e)}};
}

RectSolidBodyView RectSolidBodyElevationAt(const RectSolidBodyValues& shaft, double capGradient, AcGePoint3d E,
                                           double scale) {
    const double s = scale, L = shaft.Length, W = shaft.Width, H = shaft.Height;
    const double inv = shaft.Slope != 0 ? 1 / shaft.Slope : 0;  // the batter per unit of height
    const double a = 0.005 * s * capGradient * L;              // the top's rise over half the length
    auto at = [&](double dx, double dy) { return AcGePoint3d(E.x + dx, E.y + dy, E.z); };
    return {{at(s * L / 2 + s * H * inv, -s * H), at(s * L / 2, a), at(-s * L / 2, -a),
             at(-s * L / 2 - s * H * inv, -s * H)},
            {at(s * L / 2 + (3 * s * W + a) * inv, -3 * s * W), at(s * L / 2, a), at(-s * L / 2, -a),
             at(-s * L / 2 - (3 * s * W - a) * inv, -3 * s * W)},
            {at(-s * L / 2 - (s * H - 3 * s * W) * inv, -4 * s * W), at(-s * L / 2 - s * H * inv, -7 * s * W),
             at(s * L / 2 + s * H * inv, -7 * s * W), at(s * L / 2 + (s * H - 3 * s * W) * inv, -4 * s * W)}};
}

RectSolidBodyView RectSolidBodySideAt(const RectSolidBodyValues& shaft, double capGradient, double sideHeight,
                                      AcGePoint3d D) {
    const double W = shaft.Width, H = shaft.Height, Hs = sideHeight;
    const double inv = shaft.Slope != 0 ? 1 / shaft.Slope : 0;
    const double c = 0.005 * capGradient * W;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };
    return {{at(W / 2 + H * inv, -H), at(W / 2, 0), at(-W / 2, 0), at(-W / 2 - H * inv, -H)},
            {at(W / 2 + 3 * W * inv, -3 * W), at(W / 2, 0), at(-W / 2, 0), at(-W / 2 - 3 * W * inv, -3 * W)},
            {at(-W / 2 - (Hs - c - 3 * W) * inv, -4 * W), at(-W / 2 - (Hs - c) * inv, -7 * W),
             at(W / 2 + (Hs + c) * inv, -7 * W), at(W / 2 + (Hs + c - 3 * W) * inv, -4 * W)}};
}

NosedSolidBodyPlan PointedSolidBodyPlanAt(const PointedSolidBodyValues& shaft, AcGePoint3d P) {
    const double t = shaft.NoseLength, L = shaft.MiddleLength, B = shaft.Width;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    NosedSolidBodyPlan shape{{at(L / 2, B / 2), at(-L / 2, B / 2), at(-L / 2 - t, 0), at(-L / 2, -B / 2),
                              at(L / 2, -B / 2), at(L / 2 + t, 0)},
                             {}};
    if (shaft.Slope > 0) {
        // Each edge moved outward by e: the first three edges towards smaller x (or up), the last
        // three towards larger x (or down); a foot corner is where the two moved edges at it meet.
        const auto& top = shape.top;
        const double e = shaft.Height / shaft.Slope;
        AcGePoint3d a[6], b[6];
        for (int i = 0; i < 6; ++i) OffsetSegmentSigned(top[i], top[(i + 1) % 6], i < 3 ? -1 : 1, e, &a[i], &b[i]);
        for (int i = 0; i < 6; ++i) {
            const int before = (i + 5) % 6;
            IntersectLines(a[before], b[before], a[i], b[i], &shape.foot[i]);
            shape.foot[i].z = P.z;
        }
    }
    return shape;
}

NosedSolidBodyPlan RoundEndSolidBodyPlanAt(const RoundEndSolidBodyValues& shaft, AcGePoint3d P) {
    const double L = shaft.MiddleLength, B = shaft.Width;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    NosedSolidBodyPlan shape{{at(L / 2, B / 2), at(-L / 2, B / 2), at(-L / 2 - B / 2, 0), at(-L / 2, -B / 2),
                              at(L / 2, -B / 2), at(L / 2 + B / 2, 0)},
                             {}};
    if (shaft.Slope > 0) {
        // The straight faces move outward by e, the round ends grow by e.
        const auto& top = shape.top;
        auto& foot = shape.foot;
        const double e = shaft.Height / shaft.Slope;
        OffsetSegmentSigned(top[0], top[1], -1, e, &foot[0], &foot[1]);
        OffsetSegmentSigned(top[3], top[4], 1, e, &foot[3], &foot[4]);
        foot[2] = at(-L / 2 - B / 2 - e, 0);
        foot[5] = at(L / 2 + B / 2 + e, 0);
    }
    return shape;
}

PointedSolidBodyElevation PointedSolidBodyElevationAt(const PointedSolidBodyValues& shaft, double gradient,
                                                      AcGePoint3d E, double scale) {
    const double s = scale, t = shaft.NoseLength, L = shaft.MiddleLength, g = gradient;
    PointedSolidBodyElevation shape;
    auto &T = shape.top, &F = shape.foot;
    T[0] = AcGePoint3d(E.x + (2 * t + L) / 2, E.y + (2 * t + L) * g * 0.005, E.z);
    T[1] = T[0] - AcGeVector3d(t, t * g * 0.01, 0);
    T[2] = T[1] - AcGeVector3d(L, L * g * 0.01, 0);
    T[3] = T[2] - AcGeVector3d(t, t * g * 0.01, 0);
    for (int i = 0; i < 4; ++i) F[i] = AcGePoint3d(T[i].x, E.y - shaft.Height, E.z);
    if (s != 1)
        for (int i = 0; i < 4; ++i) {
            T[i] = ScaledAbout(T[i], s, E);
            F[i] = ScaledAbout(F[i], s, E);
        }
    return shape;
}

std::array<AcGePoint3d, 4> RoundEndSolidBodyElevationAt(const RoundEndSolidBodyValues& shaft, double gradient,
                                                        AcGePoint3d E, double scale) {
    const double s = scale, Lt = shaft.MiddleLength + shaft.Width, g = gradient, H = shaft.Height;
    const double e = shaft.Slope > 0 ? H / shaft.Slope : 0;
    std::array<AcGePoint3d, 4> k;
    k[0] = AcGePoint3d(E.x + Lt / 2, E.y + Lt * g * 0.005, E.z);  // T0
    k[1] = AcGePoint3d(E.x - Lt / 2, E.y - Lt * g * 0.005, E.z);  // T1
    // The foot lies H under the left top corner.
    k[2] = AcGePoint3d(k[1].x - e, k[1].y - H, E.z);  // F1
    k[3] = AcGePoint3d(k[0].x + e, k[1].y - H, E.z);  // F0
    if (s != 1)
        for (AcGePoint3d& p : k) p = ScaledAbout(p, s, E);
    return k;
}

NosedSolidBodySide NosedSolidBodySideAt(const NosedSolidBodyValues& shaft, double sideHeight, AcGePoint3d Q) {
    const double B = shaft.Width, Hs = sideHeight;
    const double e = shaft.Slope != 0 ? Hs / shaft.Slope : 0;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    return {{at(B / 2, 0), at(-B / 2, 0), at(-B / 2 - e, -Hs), at(B / 2 + e, -Hs)}, Q, at(0, -Hs)};
}
