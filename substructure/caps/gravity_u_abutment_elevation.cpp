// The gravity U-abutment seen along the route: the cap with its stopper blocks on the crossfall,
// the back wall behind it, the front wall, the copings and inner faces of the side walls, and the
// footing. Worked out at full size about E, then scaled by k about E (the bridge cross-sections).
// With one side wall the cap is flush with the open end, and the ledge, the back-wall top and the
// footing stop there.
#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/elevation_triangle.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "draw/plane_geometry.h"
#include "project/drawing_parameters.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/view_support.h"

namespace {

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

// Where the level-following line y = y0 + slope·(x − x0) meets the line pq.
AcGePoint3d OnFace(double x0, double y0, double slope, AcGePoint3d p, AcGePoint3d q) {
    AcGePoint3d out;
    IntersectLines(At(x0, y0), At(x0 + 1, y0 + slope), p, q, &out);
    return At(out.x, out.y);
}

}  // namespace

void CGravityUAbutmentDrawer::DrawElevation(double scale, double rotation, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, Ex = E.x, Ey = E.y, dx = Placement.CapOffsetX;
    const double u = std::sin(CapSkewAngle), g = CapGradient / 100;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const USideWalls walls = USideWallsOf(Arrangement);
    // An unknown arrangement has no outline to draw: nothing is drawn, as in the plan.
    if (!walls.known) {
        ShowDataError("耳墙类型错误！");
        return;
    }
    if (!CheckCapSkew(CapSkewAngle)) return;
    DrawPartViewTitle(AcGePoint3d(Ex, Ey + k * (c[3] + c[5]) + 5 * NoteTextHeight(Style), E.z), "立面",
                      group);
    BottomElevationPoint = AcGePoint3d(Ex + k * dx, Ey - k * c[3] + g * k * dx, E.z);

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
    const int kind = FootingKind, n = StepCount();
    const double depth = FootingDepth();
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

    // Scaled about E, and turned about E in the layout form.
    auto T = [&](AcGePoint3d p) {
        AcGePoint3d q(p.x, p.y, E.z);
        if (k != 1) q = ScaledAbout(q, k, E);
        if (LayoutMode && rotation != 0) q = RotatedAbout(q, rotation, E);
        return q;
    };
    auto line = [&](AcGePoint3d a, AcGePoint3d b_) { AddLinePolyline(T(a), T(b_), group, w); };
    auto polyline = [&](const std::vector<AcGePoint3d>& points, bool closed) {
        std::vector<AcGePoint3d> placed;
        for (const AcGePoint3d& p : points) placed.push_back(T(p));
        if (closed)
            AddClosedPolyline(placed.data(), static_cast<int>(placed.size()), group, w);
        else
            AddPolylineRange(placed.data(), static_cast<int>(placed.size()), group, w, 1);
    };
    auto split = [&](const AcGePoint3d* outline, int count, AcGePoint3d a, AcGePoint3d b_) {
        std::vector<AcGePoint3d> placed;
        for (int i = 0; i < count; ++i) placed.push_back(T(outline[i]));
        DrawLineSplitByOutline(placed.data(), count, T(a), T(b_), group, w, Style.SolidLinetype, Style.DashedLinetype);
    };

    ScopedCurrentLayer layer("桥梁");
    const std::vector<AcGePoint3d> cap(Q + 1, Q + 13);
    polyline(cap, true);
    // The copings edge by edge, hidden where the back wall stands in front of them.
    const AcGePoint3d L[4] = {L1, L2, L3, L4}, R[4] = {R1, R2, R3, R4};
    for (int i = 0; i < 4; ++i) {
        if (walls.left) split(W, 4, L[i], L[(i + 1) % 4]);
        if (walls.right) split(W, 4, R[i], R[(i + 1) % 4]);
    }
    // The side faces at the walled ends, hidden behind the cap.
    if (walls.left) split(cap.data(), 12, Q6w, At(xl, yc));
    if (walls.right) split(cap.data(), 12, At(xr, ycR), Q7w);
    SetCurrentLayer("虚线");
    if (walls.left) polyline({innerLTop, Fl}, false);
    if (walls.right) polyline({innerRTop, Fr}, false);
    line(Nl, Nr);
    SetCurrentLayer("桥梁");
    line(Al, Ar);
    for (const auto& piece : footing) polyline(piece, false);
    line(Q6w, Bl);
    line(Q7w, Br);
    line(Bl, Br);

    if (!LayoutMode) {
        ComputeLowerInterface();
        const double h = NoteTextHeight(Style);
        const int marks = kind ? 4 : 2;
        for (int j = 0; j < marks; ++j) {
            const double y = Ey - (ControlElevations[0] - ControlElevations[j]) * 100;
            const CString text = MarkText(DrawElevationTexts, ControlElevations[j], FirstMarkIndex + j);
            DrawMarkedPoint(AcGePoint3d(Ex, y, E.z), text, AcGePoint3d(Ex + 0.5 * text.GetLength() * h, y + 2 * S, E.z),
                            Style, group);
        }
        DrawCapCentreLine(E, c3, Style, group);
    }
    if (!DrawDimensions || LayoutMode) return;

    ViewDimensions dims(Style, group);
    auto horizontal = [&](AcGePoint3d a, AcGePoint3d b_, AcGePoint3d through) { dims.Horizontal(T(a), T(b_), T(through), ""); };
    auto vertical = [&](AcGePoint3d a, AcGePoint3d b_, AcGePoint3d through) { dims.Vertical(T(a), T(b_), T(through), ""); };
    auto above = [](AcGePoint3d p, double dy) { return At(p.x, p.y + dy); };
    const double blockLine = Q[4].y + 6 * S;
    if (both) {
        horizontal(L4, R3, above(L4, 10 * S));
        horizontal(L4, L3, above(L4, 5 * S));
        horizontal(R4, R3, above(R4, 5 * S));
        horizontal(L3, R4, above(L3, 5 * S));
    } else if (walls.left) {
        horizontal(L4, Ar, above(L4, 10 * S));
        horizontal(L4, L3, above(L4, 5 * S));
        horizontal(L3, Ar, above(L3, 5 * S));
    } else {
        horizontal(Al, R3, above(R3, 10 * S));
        horizontal(R4, R3, above(R4, 5 * S));
        horizontal(Al, R4, above(R4, 5 * S));
    }
    horizontal(Q[3], Q[2], At(Q[4].x, blockLine));
    horizontal(Q[5], Q[3], At(Q[5].x, blockLine));
    horizontal(Q[11], Q[10], At(Q[11].x, blockLine));
    horizontal(Q[10], Q[8], At(Q[8].x, blockLine));
    horizontal(Q[2], Q[11], At(Q[1].x, blockLine));
    // The back wall's height over the ledge, at the walled end of the ledge line.
    const AcGePoint3d N = walls.left ? Nl : Nr;
    vertical(N, At(N.x, yB(N.x)), At(N.x + (walls.left ? 6 : -6) * S, (walls.left ? Al : Ar).y));
    if (walls.left) {
        const double x = L1.x - 6 * S;
        vertical(L4, L1, At(x, L4.y));
        vertical(L1, Q[5], At(x, L1.y));
        vertical(Q[5], Q[6], At(x, Q[5].y));
        vertical(Q[6], Bl, At(x, Q[6].y));
    }
    if (walls.right) {
        const double x = R2.x + 6 * S;
        vertical(R3, R2, At(x, R3.y));
        vertical(R2, Q[8], At(x, R2.y));
        vertical(Q[8], Q[7], At(x, Q[8].y));
        vertical(Q[7], Br, At(x, Q[7].y));
    }
    if (both) {
        horizontal(Bl, Fl, At(Bl.x, yb + 6 * S));
        horizontal(Fr, Br, At(Fr.x, Fr.y + 6 * S));
        horizontal(Fl, Fr, At(Fl.x, yb + 6 * S));
    } else if (walls.left) {
        horizontal(Bl, Fl, At(Bl.x, yb + 6 * S));
        horizontal(Fl, Br, At(Fl.x, yb + 6 * S));
    } else {
        horizontal(Fr, Br, At(Fr.x, yb + 6 * S));
        horizontal(Bl, Fr, At(Bl.x, yb + 6 * S));
    }
    // The footing: the steps' reach and heights, or the slab's own sizes, on the first walled side.
    const double side = walls.left ? -1 : 1;
    const AcGePoint3d B = walls.left ? Bl : Br;
    if (kind == 5) {
        if (walls.left) horizontal(At(Bl.x - f[4], yb), Bl, At(Bl.x - f[4], yb + 6 * S));
        if (walls.right) horizontal(Br, At(Br.x + f[4], yb), At(Br.x, yb + 6 * S));
        for (int j = 1; j <= n; ++j)
            vertical(At(B.x, yb - (j - 1) * f[2]), At(B.x, yb - j * f[2]), At(B.x - side * 10 * S, yb - (j - 1) * f[2]));
    } else if (kind == 6) {
        const double xFlat = B.x + side * f[2], xTip = xFlat + side * f[5];
        horizontal(B, At(xFlat, yb), At(B.x, yb + 6 * S));
        horizontal(At(xFlat, yb), At(xTip, yb), At(xFlat, yb + 6 * S));
        vertical(B, At(B.x, yb - f[1]), At(B.x - side * 10 * S, yb));
        vertical(At(xTip, yb - f[1]), At(xTip, yb - f[1] + f[6]), At(xTip + side * 4 * S, yb - f[1]));
    }
}
