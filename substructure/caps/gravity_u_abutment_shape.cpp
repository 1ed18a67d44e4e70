// The gravity U-abutment's corners in its side view.
#include "substructure/caps/gravity_u_abutment_shape.h"

#include <cmath>

GravityUAbutmentSide GravityUAbutmentSideAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                            const UAbutmentFootingValues& footing, int footingKind,
                                            double footingDepth, AcGePoint3d D) {
    const auto& c = cap.c;
    const auto& b = body.b;
    const auto& f = footing.f;
    const double Dx = D.x, Dy = D.y, s = std::sin(cap.CapSkewAngle), i = cap.CapGradient;
    const double b2 = b[2], c2 = c[2], c3 = c[3], c5 = c[5];
    // The front wall's height at the end of the wall drawn: the right end for a right wall alone.
    const double H = body.Arrangement == "右有侧墙" ? b[3] + i * b[1] * 0.005 : b[3] - i * b[1] * 0.005;
    GravityUAbutmentSide shape;
    auto& r = shape;
    r.Yb = Dy - c3 - H;
    r.xf = Dx - b2 / (2 * s) - H / (b[4] * s);
    r.xg = Dx + b2 / (2 * s) + H / (b[5] * s);
    r.xt = Dx + b[6] - b2 / (2 * s);
    r.xw = Dx + c2 / (2 * s) - (c[10] + c[11]) / s;
    r.Yt = r.Yb + b[9] + b[10];
    r.Yw = r.Yt - (r.xt - r.xw) * b[12] * 0.01;
    r.xr = footingKind == 5 ? r.xt + f[4] / s : footingKind == 6 ? r.xt + f[2] / s : r.xt;
    r.Yf = r.Yb - footingDepth;
    const double xf = r.xf, xg = r.xg, xt = r.xt, xw = r.xw, xr = r.xr, Yb = r.Yb, Yt = r.Yt, Yw = r.Yw, Yf = r.Yf;
    auto At = [](double x, double y) { return AcGePoint3d(x, y, 0); };

    if (footingKind == 5) {
        const int n = static_cast<int>(f[1]);
        const double f2 = f[2], f3 = f[3], f5 = f[5];
        r.footing.push_back({At(xf, Yb), At(xf - f5 / s, Yb), At(xf - f5 / s, Yb - f2), At(xr, Yb - f2)});
        for (int j = 2; j <= n; ++j) {
            const double inner = xf - (f5 + (j - 2) * f3) / s, outer = xf - (f5 + (j - 1) * f3) / s;
            r.footing.push_back(
                {At(inner, Yb - (j - 1) * f2), At(outer, Yb - (j - 1) * f2), At(outer, Yb - j * f2), At(xr, Yb - j * f2)});
        }
        r.footing.push_back({At(xf, Yb), At(xr, Yb), At(xr, Yf)});
    } else if (footingKind == 6) {
        const double tip = xf - (f[3] + f[4]) / s;
        r.footing.push_back({At(xf, Yb), At(xf - f[3] / s, Yb), At(tip, Yb - f[1] + f[6]), At(tip, Yf), At(xr, Yf), At(xr, Yb)});
        r.footingClosed = true;
    }

    r.cap = {At(Dx - c2 / (2 * s), Dy),
             At(Dx - c2 / (2 * s), Dy - c3),
             At(Dx + c2 / (2 * s), Dy - c3),
             At(Dx + c2 / (2 * s), Dy - c3 + c[4]),
             At(Dx + c2 / (2 * s) - c[11] / s, Dy - c3 + c[4]),
             At(Dx + c2 / (2 * s) - c[11] / s, Dy + c5),
             At(xw, Dy + c5),
             At(xw, Dy)};
    r.blocks = {r.cap[0], At(r.cap[0].x, Dy + c[7]), At(xw, Dy + c[7])};
    r.frontFace = {At(Dx - b2 / (2 * s), Dy - c3), At(xf, Yb)};
    r.rearFace = {At(xg, Yb), At(Dx + b2 / (2 * s), Dy - c3)};
    r.sideWall = {At(xw, Dy + c5), At(xw, Yw), At(xt, Yt), At(xt, Yb)};
    r.copingUnderside = {At(xw, Yw - b[10]), At(xt, Yt - b[10])};
    return shape;
}
