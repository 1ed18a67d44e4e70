// The type-1 pier cap's corners.
#include "substructure/caps/pier_cap1_shape.h"

#include <cmath>

namespace {

AcGePoint3d At(AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); }

}  // namespace

PierCap1Plan PierCap1PlanAt(const PierCap1Values& cap, AcGePoint3d P) {
    const double L = cap.CapLength, B = cap.CapWidth, A = cap.CapSkewAngle;
    const double cL = cap.ChamferLength, cW = cap.ChamferWidth;
    const double t = cap.BlockThickness, eL = cap.LeftBlockSetback, eR = cap.RightBlockSetback;
    const double cot = std::cos(A) / std::sin(A), csc = 1 / std::sin(A);
    PierCap1Plan shape;
    auto& p = shape.outline;
    p[0] = At(P, L / 2 + B / 2 * cot, B / 2);
    p[1] = At(p[0], -L, 0);
    p[2] = At(p[1], -B * cot, -B);
    p[3] = At(p[2], L, 0);
    auto& q = shape.soffit;
    q[0] = At(p[0], -(cL + cW * cot), -cW);
    q[1] = At(q[0], -(L - 2 * cL), 0);
    q[2] = At(p[2], cL + cW * cot, cW);
    q[3] = At(q[2], L - 2 * cL, 0);
    shape.leftBlock = {At(p[1], eL * csc, 0), At(p[2], eL * csc, 0), At(p[1], (eL + t) * csc, 0),
                       At(p[2], (eL + t) * csc, 0)};
    shape.rightBlock = {At(p[0], -eR * csc, 0), At(p[3], -eR * csc, 0), At(p[0], -(eR + t) * csc, 0),
                        At(p[3], -(eR + t) * csc, 0)};
    return shape;
}

PierCap1Elevation PierCap1ElevationAt(const PierCap1Values& cap, AcGePoint3d E, double scale) {
    const double s = scale, L = cap.CapLength, H = cap.CapHeight, k = cap.CapGradient / 100;
    const double cL = cap.ChamferLength, cH = cap.ChamferHeight;
    const double t = cap.BlockThickness, hB = cap.BlockHeight, eL = cap.LeftBlockSetback, eR = cap.RightBlockSetback;
    // In cap units relative to E: the top runs along y = k·x, the soffit H below it.
    double x[14], y[14];
    auto set = [&](int i, double px, double py) { x[i] = px; y[i] = py; };
    set(9, L / 2, k * L / 2);
    if (eL >= 0) {
        const double aL = L / 2 - t - eL;
        set(0, -aL, -k * aL);
        set(1, x[0], y[0] - k * t / 2 + hB);
        set(2, x[0] - t, y[1]);
        set(3, x[0] - t, y[0] - k * t);
        set(4, x[3] - eL, y[3] - k * eL);
    } else {
        for (int i = 0; i <= 4; ++i) set(i, -L / 2, -k * L / 2);
    }
    if (eR >= 0) {
        const double aR = L / 2 - t - eR;
        set(13, aR, k * aR);
        set(12, x[13], y[13] + k * t / 2 + hB);
        set(11, x[13] + t, y[12]);
        set(10, x[13] + t, y[13] + k * t);
    } else {
        for (int i = 10; i <= 13; ++i) set(i, x[9], y[9]);
    }
    set(5, x[4], y[4] - H + cH);
    set(6, x[4] + cL, y[4] - H + k * cL);
    set(7, x[9] - cL, y[9] - H - k * cL);
    set(8, x[9], y[9] - H + cH);
    PierCap1Elevation shape;
    for (int i = 0; i < 14; ++i) shape.outline[i] = AcGePoint3d(E.x + s * x[i], E.y + s * y[i], 0);
    return shape;
}

PierCap1Side PierCap1SideAt(const PierCap1Values& cap, AcGePoint3d Q) {
    const double B = cap.CapWidth, H = cap.CapHeight, hB = cap.BlockHeight;
    const double cH = cap.ChamferHeight, cW = cap.ChamferWidth;
    return {{AcGePoint3d(Q.x - B / 2, Q.y + hB, Q.z), AcGePoint3d(Q.x - B / 2, Q.y - H + cH, Q.z),
             AcGePoint3d(Q.x - B / 2 + cW, Q.y - H, Q.z), AcGePoint3d(Q.x + B / 2 - cW, Q.y - H, Q.z),
             AcGePoint3d(Q.x + B / 2, Q.y - H + cH, Q.z), AcGePoint3d(Q.x + B / 2, Q.y + hB, Q.z)}};
}
