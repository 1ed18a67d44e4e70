// The gravity U-abutment's corners in its side view.
#include "substructure/caps/gravity_u_abutment_shape.h"

#include <algorithm>
#include <cmath>
#include "draw/plane_geometry.h"
#include "substructure/caps/gravity_u_abutment.h"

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

GravityUAbutmentElevation GravityUAbutmentElevationAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                                      const UAbutmentFootingValues& footingValues, int footingKind,
                                                      double footingDepth, const USideWalls& walls, AcGePoint3d E) {
    const auto& c = cap.c;
    const auto& b = body.b;
    const auto& f = footingValues.f;
    const double Ex = E.x, Ey = E.y;
    const double u = std::sin(cap.CapSkewAngle), g = cap.CapGradient / 100;
    auto At = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    // Where the level-following line y = y0 + slope·(x − x0) meets the line pq.
    auto OnFace = [&](double x0, double y0, double slope, AcGePoint3d p, AcGePoint3d q) {
        AcGePoint3d out;
        IntersectLines(At(x0, y0), At(x0 + 1, y0 + slope), p, q, &out);
        return At(out.x, out.y);
    };
    const double b1 = b[1], b6 = b[6], b7 = b[7], b8 = b[8], b10 = b[10], b11 = b[11];
    const double c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7], c8 = c[8], c9 = c[9];
    auto yT = [&](double x) { return Ey + (x - Ex) * g / u; };
    auto yB = [&](double x) { return yT(x) + c5; };
    const double xl = Ex - b1 * u / 2, xr = Ex + b1 * u / 2;
    const bool both = walls.left && walls.right;
    const double xL = both ? Ex - c[1] * u / 2 : walls.left ? xr - c[1] * u : xl;
    const double xR = both ? Ex + c[1] * u / 2 : walls.left ? xr : xl + c[1] * u;
    const double yb = Ey - c3 - b[3];
    const double h1 = b[9] - 0.01 * b[12] * b6;
    const double yc = yb + h1, ycR = both ? yc + g * b1 - g * b7 / u : yc;

    AcGePoint3d Q[13];  // Q[1] … Q[12]
    Q[5] = At(xL, yT(xL));
    Q[6] = At(xL, yT(xL) - c3);
    Q[7] = At(xR, yT(xR) - c3);
    Q[8] = At(xR, yT(xR));
    if (c8 >= 0) {
        Q[1] = At(xL + c8 + c6, yT(xL + c8 + c6));
        Q[2] = At(xL + c8 + c6, yT(xL + c8 + c6 / 2) + c7);
        Q[3] = At(xL + c8, Q[2].y);
        Q[4] = At(xL + c8, yT(xL + c8));
    } else {
        Q[1] = Q[2] = Q[3] = Q[4] = Q[5];
    }
    if (c9 >= 0) {
        Q[9] = At(xR - c9, yT(xR - c9));
        Q[10] = At(xR - c9, yT(xR - c9 - c6 / 2) + c7);
        Q[11] = At(xR - c9 - c6, Q[10].y);
        Q[12] = At(xR - c9 - c6, yT(xR - c9 - c6));
    } else {
        Q[9] = Q[10] = Q[11] = Q[12] = Q[8];
    }
    const AcGePoint3d L1 = At(xl + (b7 - b8) / 2, yc), L2 = At(xl + (b7 + b8) / 2, yc), L3 = At(L2.x, yc + b10),
                      L4 = At(L1.x, yc + b10);
    const AcGePoint3d R1 = At(xr - (b7 + b8) / 2, ycR), R2 = At(xr - (b7 - b8) / 2, ycR), R3 = At(R2.x, ycR + b10),
                      R4 = At(R1.x, ycR + b10);
    AcGePoint3d W[4] = {At(xl, yT(xl)), At(xl, yB(xl)), At(xr, yB(xr)), At(xr, yT(xr))};
    const AcGePoint3d innerLTop = At(xl + b7, yc), Fl = At(xl + b7 + h1 / b11, yb);
    const AcGePoint3d innerRTop = At(xr - b7, ycR);
    const AcGePoint3d Fr = both ? At(xr - b7 - (h1 + g * b1 - g * b7) / b11, yb + g * b7 - g * b7 / u)
                                : At(xr - b7 - h1 / b11, yb);
    const AcGePoint3d Bl = At(xl, yb), Br = At(xr, yb);
    const AcGePoint3d Q6w = At(xl, yT(xl) - c3), Q7w = At(xr, yT(xr) - c3);

    // A level line at (height − c3 + the cap top) ends on the coping's inner edge when it passes
    // above the coping's underside there, else on the inner face; the walled side's test decides
    // both ends. An open end stops it at the front wall's end.
    auto lineEnds = [&](double height, AcGePoint3d* left, AcGePoint3d* right) {
        const double probe = walls.left ? L2.x : R1.x;
        const bool onCoping = height >= (walls.left ? yc : ycR) - yT(probe);
        auto y = [&](double x) { return yT(x) + height; };
        if (walls.left)
            *left = onCoping ? At(L2.x, y(L2.x)) : OnFace(L2.x, y(L2.x), g / u, innerLTop, Fl);
        else
            *left = At(xl, y(xl));
        if (walls.right)
            *right = onCoping ? At(R1.x, y(R1.x)) : OnFace(R1.x, y(R1.x), g / u, innerRTop, Fr);
        else
            *right = At(xr, y(xr));
    };
    AcGePoint3d Nl, Nr, Al, Ar;
    lineEnds(c4 - c3, &Nl, &Nr);
    lineEnds(c5, &Al, &Ar);

    // The footing reaches out on the walled sides; an open end closes it with an upright line.
    const int kind = footingKind, n = static_cast<int>(f[1]);
    const double depth = footingDepth;
    std::vector<std::vector<AcGePoint3d>> footing;
    if (kind == 5) {
        const double f2 = f[2], f4 = f[4];
        for (int j = 1; j <= n; ++j) {
            const double top = yb - (j - 1) * f2, bottom = yb - j * f2;
            std::vector<AcGePoint3d> step;
            if (walls.left)
                step = {At(xl - (j - 1) * f4, top), At(xl - j * f4, top), At(xl - j * f4, bottom)};
            else
                step = {At(xl, bottom)};
            if (walls.right)
                step.insert(step.end(), {At(xr + j * f4, bottom), At(xr + j * f4, top), At(xr + (j - 1) * f4, top)});
            else
                step.push_back(At(xr, bottom));
            footing.push_back(step);
        }
    } else if (kind == 6) {
        const double f1 = f[1], f2 = f[2], f5 = f[5], f6 = f[6];
        std::vector<AcGePoint3d> slab;
        if (walls.left)
            slab = {Bl, At(xl - f2, yb), At(xl - f2 - f5, yb - f1 + f6), At(xl - f2 - f5, yb - f1)};
        else
            slab = {At(xl, yb - f1)};
        if (walls.right)
            slab.insert(slab.end(), {At(xr + f2 + f5, yb - f1), At(xr + f2 + f5, yb - f1 + f6), At(xr + f2, yb), Br});
        else
            slab.push_back(At(xr, yb - f1));
        footing.push_back(slab);
    }
    if (kind && !both) {
        const double x = walls.left ? xr : xl;
        footing.push_back({At(x, yb), At(x, yb - depth)});
    }

    GravityUAbutmentElevation shape;
    std::copy(Q, Q + 13, shape.cap.begin());
    shape.leftCoping = {L1, L2, L3, L4};
    shape.rightCoping = {R1, R2, R3, R4};
    std::copy(W, W + 4, shape.W.begin());
    shape.innerLTop = innerLTop;
    shape.Fl = Fl;
    shape.innerRTop = innerRTop;
    shape.Fr = Fr;
    shape.Bl = Bl;
    shape.Br = Br;
    shape.Q6w = Q6w;
    shape.Q7w = Q7w;
    shape.Nl = Nl;
    shape.Nr = Nr;
    shape.Al = Al;
    shape.Ar = Ar;
    shape.footing = std::move(footing);
    shape.xl = xl;
    shape.xr = xr;
    shape.yb = yb;
    shape.yc = yc;
    shape.ycR = ycR;
    shape.Ex = Ex;
    shape.Ey = Ey;
    shape.g = g;
    shape.u = u;
    return shape;
}
