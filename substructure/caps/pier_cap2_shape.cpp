// The type-2 pier cap's corners.
#include "substructure/caps/pier_cap2_shape.h"

#include <cmath>
#include "substructure/caps/cap_support.h"

PierCap2Plan PierCap2PlanAt(const PierCap2Values& cap, AcGePoint3d P) {
    const double M = cap.MiddleLength, B = cap.CapWidth, Lh = cap.HalfLength(), A = cap.CapSkewAngle;
    const double t = cap.BlockThickness, eL = cap.LeftBlockSetback, eR = cap.RightBlockSetback;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    const double cot = std::cos(A) / std::sin(A);
    const double xL = -Lh + eL, xR = Lh - eR;
    PierCap2Plan shape;
    shape.outline = {at(M / 2, B / 2), at(-M / 2, B / 2), at(-Lh, 0), at(-M / 2, -B / 2), at(M / 2, -B / 2), at(Lh, 0)};
    shape.leftBlock = {at(xL + B / 2 * cot, B / 2), at(xL - B / 2 * cot, -B / 2), at(xL + t + B / 2 * cot, B / 2),
                       at(xL + t - B / 2 * cot, -B / 2)};
    shape.rightBlock = {at(xR + B / 2 * cot, B / 2), at(xR - B / 2 * cot, -B / 2), at(xR - t + B / 2 * cot, B / 2),
                        at(xR - t - B / 2 * cot, -B / 2)};
    return shape;
}

PierCap2Elevation PierCap2ElevationOf(const PierCap2Values& cap) {
    const double H = cap.CapHeight, Lh = cap.HalfLength(), G = cap.CapGradient, k = G / 100;
    const double t = cap.BlockThickness, hB = cap.BlockHeight, eL = cap.LeftBlockSetback, eR = cap.RightBlockSetback;
    PierCap2Elevation shape;
    auto& e = shape.outline;
    e[4] = AcGePoint3d(-Lh, -k * Lh, 0);
    e[5] = AcGePoint3d(-Lh, -k * Lh - H, 0);
    e[6] = AcGePoint3d(Lh, k * Lh - H, 0);
    e[7] = AcGePoint3d(Lh, k * Lh, 0);
    if (eL >= 0) {
        const double a = Lh - eL - t;
        const auto block = ShearBlockProfile(-a, -a - t, hB, G);  // inner foot first
        for (int i = 0; i < 4; ++i) e[i] = block[i];
    } else {
        for (int i = 0; i < 4; ++i) e[i] = e[4];
    }
    if (eR >= 0) {
        const double b = Lh - eR - t;
        const auto block = ShearBlockProfile(b + t, b, hB, G);  // outer foot first
        for (int i = 0; i < 4; ++i) e[8 + i] = block[i];
    } else {
        for (int i = 8; i < 12; ++i) e[i] = e[7];
    }
    return shape;
}

PierCap2Side PierCap2SideAt(const PierCap2Values& cap, AcGePoint3d Q) {
    const double B = cap.CapWidth, H = cap.CapHeight, hB = cap.BlockHeight;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    return {{at(-B / 2, hB), at(-B / 2, -H), at(B / 2, -H), at(B / 2, hB)}};
}
