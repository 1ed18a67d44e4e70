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
#include "substructure/caps/gravity_u_abutment_shape.h"
#include "substructure/view_support.h"

namespace {

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

}  // namespace

void CGravityUAbutmentDrawer::DrawElevation(double scale, double rotation, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, Ex = E.x, Ey = E.y, dx = Placement.CapOffsetX;
    const double g = CapGradient / 100;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const USideWalls walls = USideWallsOf(Arrangement);
    // An unknown arrangement has no outline to draw: nothing is drawn, as in the plan.
    if (!walls.known) {
        ShowDataError("耳墙类型错误！");
        return;
    }
    if (!CheckCapSkew(CapSkewAngle)) return;
    DrawPartViewTitle(Style, AcGePoint3d(Ex, Ey + k * (c[3] + c[5]) + 5 * NoteTextHeight(Style), E.z), "立面",
                      group);
    BottomElevationPoint = AcGePoint3d(Ex + k * dx, Ey - k * c[3] + g * k * dx, E.z);

    const GravityUAbutmentElevation shape =
        GravityUAbutmentElevationAt(*this, *this, *this, FootingKind, FootingDepth(), walls, E);
    const double c3 = c[3], xl = shape.xl, xr = shape.xr, yc = shape.yc, ycR = shape.ycR;
    const int kind = FootingKind;
    const auto& Q = shape.cap;
    const auto &L = shape.leftCoping, &R = shape.rightCoping;
    const AcGePoint3d innerLTop = shape.innerLTop, Fl = shape.Fl, innerRTop = shape.innerRTop, Fr = shape.Fr;
    const AcGePoint3d Bl = shape.Bl, Br = shape.Br, Q6w = shape.Q6w, Q7w = shape.Q7w;
    const AcGePoint3d Nl = shape.Nl, Nr = shape.Nr, Al = shape.Al, Ar = shape.Ar;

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
    const std::vector<AcGePoint3d> cap(Q.begin() + 1, Q.end());
    polyline(cap, true);
    // The copings edge by edge, hidden where the back wall stands in front of them.
    for (int i = 0; i < 4; ++i) {
        if (walls.left) split(shape.W.data(), 4, L[i], L[(i + 1) % 4]);
        if (walls.right) split(shape.W.data(), 4, R[i], R[(i + 1) % 4]);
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
    for (const auto& piece : shape.footing) polyline(piece, false);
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
    if (DrawDimensions && !LayoutMode) DrawElevationDimensions(shape, walls, scale, group);
}

// The elevation's sizes on the sheet form: the copings, the cap's blocks and ledge, the back wall
// over the ledge, the walls' heights at the walled ends, the body's foot and the footing.
void CGravityUAbutmentDrawer::DrawElevationDimensions(const GravityUAbutmentElevation& shape, const USideWalls& walls,
                                                      double scale, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double S = Style.SymbolScale, yb = shape.yb;
    auto yB = [&](double x) { return shape.TopAt(x) + c[5]; };
    const bool both = walls.left && walls.right;
    const int kind = FootingKind, n = StepCount();
    const auto& Q = shape.cap;
    const auto &L = shape.leftCoping, &R = shape.rightCoping;
    const AcGePoint3d L1 = L[0], L3 = L[2], L4 = L[3], R2 = R[1], R3 = R[2], R4 = R[3];
    const AcGePoint3d Fl = shape.Fl, Fr = shape.Fr, Bl = shape.Bl, Br = shape.Br;
    const AcGePoint3d Nl = shape.Nl, Nr = shape.Nr, Al = shape.Al, Ar = shape.Ar;
    // Scaled about E: the sheet form is never turned.
    auto T = [&](AcGePoint3d p) {
        const AcGePoint3d q(p.x, p.y, E.z);
        return scale != 1 ? ScaledAbout(q, scale, E) : q;
    };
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
