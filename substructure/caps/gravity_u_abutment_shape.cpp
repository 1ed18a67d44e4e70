// The gravity U-abutment's corners in its side view.
#include "substructure/caps/gravity_u_abutment_shape.h"

#include <algorithm>
#include <cmath>
#include "draw/plane_geometry.h"
#include "substructure/caps/gravity_u_abutment.h"

// Turns the cap, body and footing values into full-size corner points for the side view, the
// elevation and the plan; nothing is drawn or kept between calls, and each function returns a
// filled struct. The skew enters each view differently: the side view divides lengths square to
// the cap by its sine, the elevation multiplies lengths along the cap by it, and the plan shears
// its points by the cotangent. The batters are divisors and the sine must not be zero, so the
// values have to have passed ReadData. The plan finds its corners by crossing lines, some of them
// first moved sideways.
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
    // A batter is the height gained per unit of run. With b2 = 100, H = 500, b4 = 10 and s = 1 the
    // front foot lies 50 + 50 = 100 before D.
    r.Yb = Dy - c3 - H;
    r.xf = Dx - b2 / (2 * s) - H / (b[4] * s);
    r.xg = Dx + b2 / (2 * s) + H / (b[5] * s);
    // b6 already runs along the route, so it is not divided by s as the square measures are; the
    // plan takes b6·s for the same reason.
    r.xt = Dx + b[6] - b2 / (2 * s);
    r.xw = Dx + c2 / (2 * s) - (c[10] + c[11]) / s;
    r.Yt = r.Yb + b[9] + b[10];
    // b12 is a slope in percent: 2 over a run of 300 puts the wall's top at the back wall 6 below
    // its top at the tail. A negative b12 puts it above.
    r.Yw = r.Yt - (r.xt - r.xw) * b[12] * 0.01;
    // The footing's reach behind the tail sits in f[4] for steps and in f[2] for a slab.
    r.xr = footingKind == 5 ? r.xt + f[4] / s : footingKind == 6 ? r.xt + f[2] / s : r.xt;
    r.Yf = r.Yb - footingDepth;
    const double xf = r.xf, xg = r.xg, xt = r.xt, xw = r.xw, xr = r.xr, Yb = r.Yb, Yt = r.Yt, Yw = r.Yw, Yf = r.Yf;
    auto At = [](double x, double y) { return AcGePoint3d(x, y, 0); };

    if (footingKind == 5) {
        const int n = static_cast<int>(f[1]);
        const double f2 = f[2], f3 = f[3], f5 = f[5];
        // The top step starts at the wall's foot and reaches f5 in front of it; its underside runs
        // back to the common rear line xr.
        r.footing.push_back({At(xf, Yb), At(xf - f5 / s, Yb), At(xf - f5 / s, Yb - f2), At(xr, Yb - f2)});
        for (int j = 2; j <= n; ++j) {
            // Each step begins where the one above ended, so the pieces join. With f5 = 20, f3 =
            // 50 and s = 1 the reaches are 20, 70 and 120.
            const double inner = xf - (f5 + (j - 2) * f3) / s, outer = xf - (f5 + (j - 1) * f3) / s;
            r.footing.push_back(
                {At(inner, Yb - (j - 1) * f2), At(outer, Yb - (j - 1) * f2), At(outer, Yb - j * f2), At(xr, Yb - j * f2)});
        }
        r.footing.push_back({At(xf, Yb), At(xr, Yb), At(xr, Yf)});
    } else if (footingKind == 6) {
        // The slab is flat for f3, then slopes over f4 down to a tip f6 thick. The list ends at
        // the rear top corner, and closing it draws the top edge back to the foot.
        const double tip = xf - (f[3] + f[4]) / s;
        r.footing.push_back({At(xf, Yb), At(xf - f[3] / s, Yb), At(tip, Yb - f[1] + f[6]), At(tip, Yf), At(xr, Yf), At(xr, Yb)});
        r.footingClosed = true;
    }

    // Goes from the front top corner down, along the underside, up c4 to the ledge, in by c11, up
    // the back wall and over its thickness c10. Closing the outline gives the cap's top surface.
    r.cap = {At(Dx - c2 / (2 * s), Dy),
             At(Dx - c2 / (2 * s), Dy - c3),
             At(Dx + c2 / (2 * s), Dy - c3),
             At(Dx + c2 / (2 * s), Dy - c3 + c[4]),
             At(Dx + c2 / (2 * s) - c[11] / s, Dy - c3 + c[4]),
             At(Dx + c2 / (2 * s) - c[11] / s, Dy + c5),
             At(xw, Dy + c5),
             At(xw, Dy)};
    // With c7 = 0, as ReadData sets it when there are no blocks, this line falls onto the cap's
    // top edge.
    r.blocks = {r.cap[0], At(r.cap[0].x, Dy + c[7]), At(xw, Dy + c[7])};
    r.frontFace = {At(Dx - b2 / (2 * s), Dy - c3), At(xf, Yb)};
    r.rearFace = {At(xg, Yb), At(Dx + b2 / (2 * s), Dy - c3)};
    r.sideWall = {At(xw, Dy + c5), At(xw, Yw), At(xt, Yt), At(xt, Yb)};
    r.copingUnderside = {At(xw, Yw - b[10]), At(xt, Yt - b[10])};
    return shape;
}

// Works from E, the cap's top at mid-width: first the end positions and levels, then the cap,
// copings and inner faces, then the two lines that must stop at those faces, and last the footing.
// The later steps need the earlier points, so the order matters.
GravityUAbutmentElevation GravityUAbutmentElevationAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                                      const UAbutmentFootingValues& footingValues, int footingKind,
                                                      double footingDepth, const USideWalls& walls, AcGePoint3d E) {
    const auto& c = cap.c;
    const auto& b = body.b;
    const auto& f = footingValues.f;
    const double Ex = E.x, Ey = E.y;
    // The gradient is a fraction here but a percentage in the side view and the plan, which is why
    // those carry factors of 0.005 and 0.01.
    const double u = std::sin(cap.CapSkewAngle), g = cap.CapGradient / 100;
    auto At = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    // Where the level-following line y = y0 + slope·(x − x0) meets the line pq.
    auto OnFace = [&](double x0, double y0, double slope, AcGePoint3d p, AcGePoint3d q) {
        AcGePoint3d out;
        // The second point is one unit along and only gives the line its direction.
        IntersectLines(At(x0, y0), At(x0 + 1, y0 + slope), p, q, &out);
        return At(out.x, out.y);
    };
    const double b1 = b[1], b6 = b[6], b7 = b[7], b8 = b[8], b10 = b[10], b11 = b[11];
    const double c3 = c[3], c4 = c[4], c5 = c[5], c6 = c[6], c7 = c[7], c8 = c[8], c9 = c[9];
    // Widths in this view shrink by u, so the slope grows to g/u. For a wall 1000 long with g =
    // 0.02 and u = 0.8, a width of 800 at slope 0.025 still rises 20.
    auto yT = [&](double x) { return Ey + (x - Ex) * g / u; };
    auto yB = [&](double x) { return yT(x) + c5; };
    const double xl = Ex - b1 * u / 2, xr = Ex + b1 * u / 2;
    const bool both = walls.left && walls.right;
    // With one wall the whole overhang goes to the walled side. For c1 = 1100, b1 = 1000, u = 1
    // and a left wall, the cap runs from Ex − 600 to Ex + 500.
    const double xL = both ? Ex - c[1] * u / 2 : walls.left ? xr - c[1] * u : xl;
    const double xR = both ? Ex + c[1] * u / 2 : walls.left ? xr : xl + c[1] * u;
    const double yb = Ey - c3 - b[3];
    // The side wall's height under the coping, carried from the tail over b6 at b12 percent: b9 =
    // 300, b12 = 2 and b6 = 400 give 292.
    const double h1 = b[9] - 0.01 * b[12] * b6;
    // Only with two walls does the right coping follow the crossfall: g = 0.02, b1 = 1000, b7 = 50
    // and u = 1 set it 19 higher. A single wall, left or right, uses yc.
    const double yc = yb + h1, ycR = both ? yc + g * b1 - g * b7 / u : yc;

    // Q[0] stays unused, so readers of shape.cap must start at index 1. The points run
    // anticlockwise from the inner foot of the left block, and the closing edge from Q[12] to Q[1]
    // is the cap's top between the blocks.
    AcGePoint3d Q[13];  // Q[1] … Q[12]
    Q[5] = At(xL, yT(xL));
    Q[6] = At(xL, yT(xL) - c3);
    Q[7] = At(xR, yT(xR) - c3);
    Q[8] = At(xR, yT(xR));
    // A negative c8 means no block and 0 a block flush with the cap's end. The block's top is
    // level, c7 above the cap at the block's middle: with c6 = 40, c7 = 30 and slope 0.025 it
    // stands 30.5 above the outer foot and 29.5 above the inner one.
    if (c8 >= 0) {
        Q[1] = At(xL + c8 + c6, yT(xL + c8 + c6));
        Q[2] = At(xL + c8 + c6, yT(xL + c8 + c6 / 2) + c7);
        Q[3] = At(xL + c8, Q[2].y);
        Q[4] = At(xL + c8, yT(xL + c8));
    } else {
        // The points collapse onto the cap's corner instead of being dropped, because the drawing
        // code counts on twelve.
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
    // The coping is centred on the wall's top: b7 = 50 and b8 = 60 make it stand out 5 on both
    // sides.
    const AcGePoint3d L1 = At(xl + (b7 - b8) / 2, yc), L2 = At(xl + (b7 + b8) / 2, yc), L3 = At(L2.x, yc + b10),
                      L4 = At(L1.x, yc + b10);
    // Also listed from left to right along the underside, so R1 is the inner corner, whereas L1 is
    // the outer one.
    const AcGePoint3d R1 = At(xr - (b7 + b8) / 2, ycR), R2 = At(xr - (b7 - b8) / 2, ycR), R3 = At(R2.x, ycR + b10),
                      R4 = At(R1.x, ycR + b10);
    // The back wall above the cap's top, between the front wall's ends; the elevation uses it as
    // the outline that hides the copings.
    AcGePoint3d W[4] = {At(xl, yT(xl)), At(xl, yB(xl)), At(xr, yB(xr)), At(xr, yT(xr))};
    const AcGePoint3d innerLTop = At(xl + b7, yc), Fl = At(xl + b7 + h1 / b11, yb);
    const AcGePoint3d innerRTop = At(xr - b7, ycR);
    // The height divided by b11 equals the drop from innerRTop to Fr, which keeps the right inner
    // face at its batter.
    const AcGePoint3d Fr = both ? At(xr - b7 - (h1 + g * b1 - g * b7) / b11, yb + g * b7 - g * b7 / u)
                                : At(xr - b7 - h1 / b11, yb);
    const AcGePoint3d Bl = At(xl, yb), Br = At(xr, yb);
    // The cap's underside at the front wall's ends, where the body's outline begins; Q[6] and Q[7]
    // lie at the cap's own ends and coincide with these only without an overhang.
    const AcGePoint3d Q6w = At(xl, yT(xl) - c3), Q7w = At(xr, yT(xr) - c3);

    // A level line at (height − c3 + the cap top) ends on the coping's inner edge when it passes
    // above the coping's underside there, else on the inner face; the walled side's test decides
    // both ends. An open end stops it at the front wall's end.
    auto lineEnds = [&](double height, AcGePoint3d* left, AcGePoint3d* right) {
        const double probe = walls.left ? L2.x : R1.x;
        // Both sides are heights relative to the cap's top at the probe, and a line exactly level
        // with the underside counts as on the coping.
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
    // The ledge lies c4 above the cap's underside, hence c4 − c3 from the top. If the coping's
    // underside is 20 below the cap's top, a ledge at −60 ends on the inner faces while a
    // back-wall top at +30 ends on the copings.
    lineEnds(c4 - c3, &Nl, &Nr);
    lineEnds(c5, &Al, &Ar);

    // The footing reaches out on the walled sides; an open end closes it with an upright line.
    const int kind = footingKind, n = static_cast<int>(f[1]);
    const double depth = footingDepth;
    std::vector<std::vector<AcGePoint3d>> footing;
    if (kind == 5) {
        const double f2 = f[2], f4 = f[4];
        // On a walled side a step starts at the outer corner of the step above, so the treads
        // connect. At an open end it contributes just the end of its bottom line.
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
        // On a walled side the top is flat for f2 and slopes over f5 to a tip f6 thick; f3 and f4
        // are the matching sizes in front and do not show here.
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
    // The pieces above have only a bottom point at an open end, so one upright over the full depth
    // completes them.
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

namespace {

// Stands for the endless line through two distinct points; how far apart they are does not matter.
struct PlanLine {
    AcGePoint3d p, q;
};

// The lines must not be parallel. The result is flattened to z = 0, as P's z is added on placing.
AcGePoint3d Cross(const PlanLine& l, const PlanLine& m) {
    AcGePoint3d out;
    IntersectLines(l.p, l.q, m.p, m.q, &out);
    return AcGePoint3d(out.x, out.y, 0);
}

// The line moved square to itself by d, to the side `toward` points to.
PlanLine Moved(const PlanLine& l, double d, AcGeVector3d toward) {
    // The sign of the dot product alone picks the side, so `toward` need be neither square to the
    // line nor of unit length. For a line along x the normal is (0, 1); with `toward` (0, −1) it
    // flips, and d = 5 moves the line to y = −5.
    AcGeVector3d n(-(l.q.y - l.p.y), l.q.x - l.p.x, 0);
    n = n / std::hypot(n.x, n.y);
    if (n.x * toward.x + n.y * toward.y < 0) n = -n;
    return {l.p + d * n, l.q + d * n};
}

}  // namespace

// Points are worked out about P in the drawing's own directions (a lies along x, v along y, the lines
// of constant a parallel to the route), so moving an edge square to itself is plain geometry; each
// is placed at P as it is stored.
GravityUAbutmentPlan GravityUAbutmentPlanAt(const GravityUCapValues& cap, const UAbutmentBodyValues& body,
                                            const UAbutmentFootingValues& footingValues, int footingKind,
                                            const USideWalls& walls, double capOffsetY, AcGePoint3d P) {
    const auto& c = cap.c;
    const auto& b = body.b;
    const auto& f = footingValues.f;
    const double th = cap.CapSkewAngle;
    const double s = std::sin(th), t = std::cos(th) / s, i = cap.CapGradient;
    // Shears a point along the route: with t = 0.5, a = 100 and v = 40 become x = 120, y = 40.
    auto pt = [&](double a, double v) { return AcGePoint3d(a + v * t, v, 0); };
    auto at = [&](AcGePoint3d p) { return AcGePoint3d(P.x + p.x, P.y + p.y, P.z); };
    // Takes its points by value, so the originals stay relative to P and can go into further
    // crossings; placing a point twice would add P twice.
    auto placed = [&](std::vector<AcGePoint3d> points) {
        for (AcGePoint3d& p : points) p = at(p);
        return points;
    };

    const double b1 = b[1], b2 = b[2], b6 = b[6], b7 = b[7], b8 = b[8], b9 = b[9], b12 = b[12];
    const double c1 = c[1], c2 = c[2];
    // vW is the back wall's face towards the cap: c2 = 200, c10 = 30 and c11 = 40 give 30. vT is
    // the tail of the side walls.
    const double vW = c2 / 2 - c[10] - c[11], vT = capOffsetY - b2 / 2 + b6 * s;
    // Thicknesses are square to the wall, so they are divided by s to lie along a. With b1 = 1000,
    // b7 = 50, b8 = 60 and s = 1 the left coping spans −505 to −445.
    const double aLo = -b1 / 2 + (b7 - b8) / (2 * s), aLi = -b1 / 2 + (b7 + b8) / (2 * s);
    const double aRo = b1 / 2 - (b7 - b8) / (2 * s), aRi = b1 / 2 - (b7 + b8) / (2 * s);
    // Half the length times the crossfall: i = 2 and b1 = 1000 make the left end 10 lower and the
    // right end 10 higher than b3.
    const double HL = b[3] - 0.005 * i * b1, HR = b[3] + 0.005 * i * b1;  // the front wall at its ends
    const double hL = b9, hL2 = b9 - 0.01 * b12 * b6;
    // hR is the height at the tail and hR2 the height after b6 at b12 percent. The crossfall is
    // added only when there is a left wall too, as in the elevation.
    const double hR = walls.left ? b9 + 0.01 * i * b1 - 0.01 * i * b7 : b9, hR2 = hR - 0.01 * b12 * b6;
    const bool both = walls.left && walls.right;
    // The middle of the cap along a, which shifts towards the walled side: c1 = 1100, b1 = 1000
    // and a left wall give −50.
    const double am = both ? 0 : walls.left ? (b1 - c1) / 2 : (c1 - b1) / 2;
    const double xm = pt(am, -c2 / 2).x;

    const AcGeVector3d front(0, -1, 0), rear(0, 1, 0), rightward(1, 0, 0), leftward(-1, 0, 0);
    auto atA = [&](double a) { return PlanLine{pt(a, 0), pt(a, 1)}; };
    auto atV = [&](double v) { return PlanLine{pt(0, v), pt(1, v)}; };
    // The foot lines are not parallel to the cap under a crossfall, since the higher end runs out
    // further: heights 490 and 510 at b4 = 10 give 49 and 51.
    const PlanLine FF{pt(-b1 / 2, -b2 / 2 - HL / b[4]), pt(b1 / 2, -b2 / 2 - HR / b[4])};
    const PlanLine RF{pt(-b1 / 2, b2 / 2 + HL / b[5]), pt(b1 / 2, b2 / 2 + HR / b[5])};
    // The inner foot joins the run for the height at the tail to the run for the height at the
    // front wall, so b12 turns it slightly.
    const PlanLine LI{pt(-b1 / 2 + (b7 + hL / b[11]) / s, vT), pt(-b1 / 2 + (b7 + hL2 / b[11]) / s, -b2 / 2)};
    const PlanLine RI{pt(b1 / 2 - (b7 + hR / b[11]) / s, vT), pt(b1 / 2 - (b7 + hR2 / b[11]) / s, -b2 / 2)};
    const PlanLine leftEnd = atA(-b1 / 2), rightEnd = atA(b1 / 2);

    const AcGePoint3d T1 = pt(-b1 / 2, -b2 / 2), T2 = pt(b1 / 2, -b2 / 2), T3 = pt(-b1 / 2, vT),
                      T4 = pt(-b1 / 2 + b7 / s, vT), T5 = pt(-b1 / 2 + b7 / s, b2 / 2), T6 = pt(b1 / 2 - b7 / s, b2 / 2),
                      T7 = pt(b1 / 2 - b7 / s, vT), T8 = pt(b1 / 2, vT);
    const AcGePoint3d M1 = Cross(FF, leftEnd), M2 = Cross(FF, rightEnd);
    const AcGePoint3d M3 = Cross(LI, atV(vT)), M6 = Cross(RI, atV(vT));
    // At an open end the rear foot runs on to the end line.
    const AcGePoint3d M4 = walls.left ? Cross(LI, RF) : Cross(RF, leftEnd);
    const AcGePoint3d M5 = walls.right ? Cross(RF, RI) : Cross(RF, rightEnd);
    // The valley: from the foot corner through the point where the two battered faces stand b5·b11
    // high (b11 in front of the rear foot, b5 out from the inner foot) up to the rear face's top; a
    // vertical rear face puts it along that top, to the inner face's top corner.
    auto valley = [&](const PlanLine& inner, AcGePoint3d foot, AcGeVector3d wallward, AcGePoint3d topCorner) {
        // An exact comparison, which works because ReadData stores this very constant for a batter
        // of 0.
        if (b[5] == CGravityUAbutmentDrawer::kVerticalBatter) return topCorner;
        // With b5 = 4 and b11 = 5, moving 4 into the side wall's face rises 4·5 = 20 and moving 5
        // into the rear face rises 5·4 = 20, so the crossing lies on both faces at one height.
        const AcGePoint3d through = Cross(Moved(inner, b[5], wallward), Moved(RF, b[11], front));
        return Cross(PlanLine{foot, through}, atV(b2 / 2));
    };
    const AcGePoint3d V1 = walls.left ? valley(LI, M4, leftward, T5) : M4;
    const AcGePoint3d V2 = walls.right ? valley(RI, M5, rightward, T6) : M5;

    GravityUAbutmentPlan shape;

    // The footing: the top step or the slab's flat top reaches d beyond the walls' feet at the rear,
    // the sides and into the U, e in front of the front foot; an open end stops it.
    const int k = footingKind, n = static_cast<int>(f[1]);
    // The same two reaches sit at different indices for steps and slab. Without a footing f is all
    // zeros after ReadData, so both are 0.
    const double d = k == 5 ? f[4] : f[2], e = k == 5 ? f[5] : f[3];
    const PlanLine tail = atV(vT + d), LIm = Moved(LI, d, rightward), RIm = Moved(RI, d, leftward),
                   RFm = Moved(RF, d, rear), FL = Moved(FF, e, front);
    const PlanLine outerL = walls.left ? atA(-b1 / 2 - d / s) : leftEnd,
                   outerR = walls.right ? atA(b1 / 2 + d / s) : rightEnd;
    // G1 to G8 go round the footing from the rear left corner through the U to the front. An
    // outline with one wall leaves out the two rear corners of the open side.
    const AcGePoint3d G1 = Cross(outerL, tail), G2 = Cross(tail, LIm), G3 = walls.left ? Cross(LIm, RFm) : Cross(RFm, leftEnd),
                      G4 = walls.right ? Cross(RFm, RIm) : Cross(RFm, rightEnd), G5 = Cross(RIm, tail),
                      G6 = Cross(outerR, tail), G7 = Cross(outerR, FL), G8 = Cross(FL, outerL);
    if (k == 5 || k == 6) {
        std::vector<AcGePoint3d> footing;
        if (walls.left) footing.insert(footing.end(), {G1, G2});
        footing.insert(footing.end(), {G3, G4});
        if (walls.right) footing.insert(footing.end(), {G5, G6});
        footing.insert(footing.end(), {G7, G8});
        shape.footing = placed(footing);
    }

    if (k == 5) {
        // Lower step j reaches (j − 1)·f3 beyond the top step at the sides and the front; all share
        // the top step's rear line.
        auto sideEdge = [&](int j, int side) { return atA(side * (b1 / 2 + (f[4] + (j - 1) * f[3]) / s)); };
        // Measured from the front foot itself, not from the step above, and matching the side
        // view's reach for step j.
        auto frontEdge = [&](int j) { return Moved(FF, f[5] + (j - 1) * f[3], front); };
        const PlanLine back = atV(vT + f[4]);
        // Starts at 2 because the top step is already shape.footing. A walled side begins and ends
        // on the rear line, an open one on the front wall's end line.
        for (int j = 2; j <= n; ++j) {
            std::vector<AcGePoint3d> step;
            if (walls.left)
                step = {Cross(sideEdge(j - 1, -1), back), Cross(sideEdge(j, -1), back), Cross(sideEdge(j, -1), frontEdge(j))};
            else
                step = {Cross(frontEdge(j - 1), leftEnd), Cross(frontEdge(j), leftEnd)};
            if (walls.right)
                step.insert(step.end(), {Cross(sideEdge(j, 1), frontEdge(j)), Cross(sideEdge(j, 1), back),
                                         Cross(sideEdge(j - 1, 1), back)});
            else
                step.insert(step.end(), {Cross(frontEdge(j), rightEnd), Cross(frontEdge(j - 1), rightEnd)});
            shape.footingBelow.push_back(placed(step));
        }
    } else if (k == 6) {
        // The slab's outer edge lies beyond the sloping part at the sides and front, but at the
        // rear it shares the flat top's line, so the piece can start at G1 and end at G6.
        const PlanLine slabL = atA(-b1 / 2 - (f[2] + f[5]) / s), slabR = atA(b1 / 2 + (f[2] + f[5]) / s);
        const PlanLine slabFront = Moved(FF, f[3] + f[4], front), slabBack = atV(vT + f[2]);
        const AcGePoint3d cornerL = Cross(slabL, slabFront), cornerR = Cross(slabR, slabFront);
        std::vector<AcGePoint3d> slab;
        if (walls.left)
            slab = {G1, Cross(slabL, slabBack), cornerL};
        else
            slab = {G8, Cross(slabFront, leftEnd)};
        if (walls.right)
            slab.insert(slab.end(), {cornerR, Cross(slabR, slabBack), G6});
        else
            slab.insert(slab.end(), {Cross(slabFront, rightEnd), G7});
        shape.footingBelow.push_back(placed(slab));
        // The sloping edges from the tip's front corners up to the corners of the flat top.
        if (walls.left) shape.footingBelow.push_back(placed({cornerL, G8}));
        if (walls.right) shape.footingBelow.push_back(placed({cornerR, G7}));
    }

    // The walls' top edges.
    auto& tops = shape.wallTops;
    tops.push_back(placed({T2, T1}));
    if (walls.left) {
        tops.push_back(placed({T1, T3}));
        tops.push_back(placed({T4, T5}));
    }
    // The rear top edge stops at the inner corners where side walls join and otherwise runs to the
    // front wall's end.
    tops.push_back(placed({walls.left ? T5 : pt(-b1 / 2, b2 / 2), walls.right ? T6 : pt(b1 / 2, b2 / 2)}));
    if (walls.right) {
        tops.push_back(placed({T6, T7}));
        tops.push_back(placed({T2, T8}));
    }

    // The feet, the front wall's ends and the valleys.
    std::vector<AcGePoint3d> feet;
    // With two walls this is one U-shaped line from the left tail round the inside to the right
    // tail; an open end simply starts or stops it at the rear foot.
    if (walls.left) feet.insert(feet.end(), {T3, M3});
    feet.insert(feet.end(), {M4, M5});
    if (walls.right) feet.insert(feet.end(), {M6, T8});
    shape.feet.push_back(placed(feet));
    shape.feet.push_back(placed({M2, M1}));
    // At a walled end the line stops at the wall's front top corner, since the side wall carries
    // on behind it; at an open end it crosses the full width of the foot.
    shape.feet.push_back(placed({M2, walls.right ? T2 : M5}));
    shape.feet.push_back(placed({M1, walls.left ? T1 : M4}));
    if (walls.left) shape.feet.push_back(placed({V1, M4}));
    if (walls.right) shape.feet.push_back(placed({V2, M5}));

    // The cap in front of the back wall, flush with an open end; the back-wall strip with the copings
    // or, where the side walls end at the back wall, a line at each coping's inner edge.
    const double capL = both ? -c1 / 2 : walls.left ? b1 / 2 - c1 : -b1 / 2, capR = capL + c1;
    const AcGePoint3d K1 = pt(capR, -c2 / 2), K2 = pt(capL, -c2 / 2), K3 = pt(capL, vW), K4 = pt(capR, vW);
    shape.cap = {at(K1), at(K2), at(K3), at(K4)};
    auto& strip = shape.backWall;
    auto add = [&](std::vector<AcGePoint3d> points, bool closed = false) { strip.push_back({placed(points), closed}); };
    auto coping = [&](double ao, double ai) {
        // A coping of no length would be a collapsed rectangle, so its inner edge is drawn across
        // the back wall instead. The test is exact.
        if (vT == vW)
            add({pt(ai, c2 / 2), pt(ai, vW)});
        else
            add({pt(ao, vW), pt(ai, vW), pt(ai, vT), pt(ao, vT)}, true);
    };
    if (walls.right) coping(aRo, aRi);
    if (!walls.right) add({pt(b1 / 2, c2 / 2), pt(b1 / 2, vW)});
    if (walls.left) coping(aLo, aLi);
    if (!walls.left) add({pt(-b1 / 2, c2 / 2), pt(-b1 / 2, vW)});
    // The ledge lines stop at the copings' inner edges, or at the front wall's end where it is
    // open.
    const double ledgeR = walls.right ? aRi : b1 / 2, ledgeL = walls.left ? aLi : -b1 / 2;
    add({pt(ledgeR, c2 / 2 - c[11]), pt(ledgeL, c2 / 2 - c[11])});
    add({pt(ledgeL, c2 / 2), pt(ledgeR, c2 / 2)});
    auto block = [&](double a) { add({pt(a, -c2 / 2), pt(a, vW)}); };
    // At c8 = 0 the outer edge falls on the cap's end, which is already drawn, so only the inner
    // one is added. With c8 = 20, c6 = 40 and s = 0.8 the edges lie 25 and 75 from the end.
    if (c[8] > 0) block(capL + c[8] / s);
    if (c[8] >= 0) block(capL + (c[8] + c[6]) / s);
    if (c[9] > 0) block(capR - c[9] / s);
    if (c[9] >= 0) block(capR - (c[9] + c[6]) / s);

    // The dimensions show one coping: the left if there is one, else the right.
    const double ao = walls.left ? aLo : aRo, ai = walls.left ? aLi : aRi;
    shape.copingOuter = at(pt(ao, vT));
    shape.copingInner = at(pt(ai, vT));
    shape.copingInnerAtWall = at(pt(ai, vW));
    shape.leftCopingInner = at(pt(aLi, vT));
    shape.rightCopingInner = at(pt(aRi, vT));
    shape.T1 = at(T1), shape.T2 = at(T2), shape.T3 = at(T3), shape.T4 = at(T4);
    shape.T5 = at(T5), shape.T6 = at(T6), shape.T7 = at(T7), shape.T8 = at(T8);
    shape.M1 = at(M1), shape.M2 = at(M2), shape.M3 = at(M3), shape.M4 = at(M4), shape.M5 = at(M5), shape.M6 = at(M6);
    shape.V1 = at(V1), shape.V2 = at(V2);
    shape.G1 = at(G1), shape.G2 = at(G2), shape.G3 = at(G3), shape.G4 = at(G4);
    shape.G5 = at(G5), shape.G6 = at(G6), shape.G7 = at(G7), shape.G8 = at(G8);
    // The y values are plain v offsets, which the shear leaves unchanged; xm includes the shear at
    // the cap's front edge.
    shape.xm = P.x + xm;
    shape.yFront = P.y + -c2 / 2;
    shape.yBackWall = P.y + vW;
    shape.yLedge = P.y + (c2 / 2 - c[11]);
    shape.yRear = P.y + c2 / 2;
    shape.yTail = P.y + vT;
    return shape;
}
