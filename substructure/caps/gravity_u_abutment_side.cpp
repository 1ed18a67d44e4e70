// The gravity U-abutment in a section along the route: the cap with its back wall and ledge, the
// front wall with its two battered faces, one side wall with its coping, and the footing. Every
// abutment but the start one is drawn as its coordinates are given, the front wall towards -x; the
// start abutment (pier 0) is the mirror image about the side base point's vertical. In the layout
// elevation the footing is hidden, its top and bottom are marked and the pier's number stands in a
// circle under it.
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "project/drawing_parameters.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/caps/gravity_u_abutment_shape.h"
#include "substructure/connections/connection_support.h"
#include "substructure/view_support.h"

#include <cmath>

void CGravityUAbutmentDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint, E = ElevationBasePoint;
    if (!CheckCapSkew(CapSkewAngle)) return;
    const double Dx = D.x, Dy = D.y, s = std::sin(CapSkewAngle);
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double c3 = c[3], c5 = c[5];
    const GravityUAbutmentSide shape = GravityUAbutmentSideAt(*this, *this, *this, FootingKind, FootingDepth(), D);
    const double xf = shape.xf, xg = shape.xg, xt = shape.xt, xw = shape.xw, xr = shape.xr;
    const double Yb = shape.Yb, Yt = shape.Yt, Yw = shape.Yw, Yf = shape.Yf;
    const int kind = FootingKind, n = StepCount();

    // The start abutment mirrored about x = Dx.
    auto M = [&](AcGePoint3d p) {
        AcGePoint3d q(p.x, p.y, 0);
        if (PierNumber == 0) MirrorPoint(AcGePoint3d(Dx, Dy, 0), AcGePoint3d(Dx, Dy + 100, 0), &q);
        return AcGePoint3d(q.x, q.y, D.z);
    };
    auto At = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    auto polyline = [&](std::vector<AcGePoint3d> points, bool closed, const char* into) {
        for (AcGePoint3d& p : points) p = M(p);
        if (closed)
            AddClosedPolyline(points.data(), static_cast<int>(points.size()), into, w);
        else
            AddPolylineRange(points.data(), static_cast<int>(points.size()), into, w, 1);
    };

    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + c3 + c5 + 4 * NoteTextHeight(Style), E.z), "侧面", group);
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    for (const std::vector<AcGePoint3d>& line : shape.footing) polyline(line, shape.footingClosed, group);

    if (LayoutMode) {
        // The footing's top and bottom marked at its rear end (the body's foot without a footing),
        // then the pier's number in a circle under it.
        const double top = Placement.CapTopElevation - (c3 + b[3]) * 0.01;
        const AcGePoint3d rearTop = M(At(xr, Yb));
        DrawBottomElevationMark(Style, rearTop, top, group);
        if (kind) DrawBottomElevationMark(Style, M(At(xr, Yf)), top - FootingDepth() * 0.01, group);
        CString number;
        number.Format("PA_%d_V_Number", PierNumber);
        EraseNamedGroup(number);
        SetCurrentLayer("注释");
        const double h = NoteTextHeight(Style);
        const double xa = kind == 6 ? xf - (f[3] + f[4]) / s : xf;
        const AcGePoint3d centre = M(At((xa + xr) / 2, Yf - 5 * S - h));
        AddRebarDot(centre, h, number, -1);
        CString text;
        text.Format("%d", PierNumber);
        AddText(centre, text, Style.NoteTextStyle, number, -1, -1, -1, -1);
    }

    BottomSidePoint = M(At((xf + xt) / 2, Yb));
    const auto& K = shape.cap;
    const AcGePoint3d frontTop = shape.frontFace[0], rearTop = shape.rearFace[1];
    SetCurrentLayer("桥梁");
    polyline(std::vector<AcGePoint3d>(K.begin(), K.end()), true, group);
    polyline(std::vector<AcGePoint3d>(shape.blocks.begin(), shape.blocks.end()), false, group);
    polyline(std::vector<AcGePoint3d>(shape.frontFace.begin(), shape.frontFace.end()), false, group);
    polyline(std::vector<AcGePoint3d>(shape.rearFace.begin(), shape.rearFace.end()), false, group);
    polyline(std::vector<AcGePoint3d>(shape.sideWall.begin(), shape.sideWall.end()), false, group);
    // The coping's underside, hidden where it runs behind the cap and back wall.
    AcGePoint3d outline[8];
    for (int j = 0; j < 8; ++j) outline[j] = M(K[j]);
    DrawLineSplitByOutline(outline, 8, M(shape.copingUnderside[0]), M(shape.copingUnderside[1]), group, w,
                           Style.SolidLinetype, Style.DashedLinetype);

    if (!DrawDimensions || LayoutMode) return;
    ViewDimensions dims(Style, group);
    auto horizontal = [&](AcGePoint3d a, AcGePoint3d b_, AcGePoint3d through) { dims.Horizontal(M(a), M(b_), M(through), ""); };
    auto vertical = [&](AcGePoint3d a, AcGePoint3d b_, AcGePoint3d through) { dims.Vertical(M(a), M(b_), M(through), ""); };
    vertical(K[1], K[0], At(K[1].x + 5 * S, K[1].y));
    vertical(K[0], K[6], At(K[0].x + 5 * S, K[0].y));
    horizontal(K[5], K[6], At(K[5].x, K[5].y + 5 * S));
    horizontal(K[3], K[5], At(K[3].x, Dy + c5 + 5 * S));
    horizontal(K[6], K[0], At(K[6].x, K[6].y + 5 * S));
    vertical(K[3], K[2], At(K[3].x - 5 * S, K[3].y));
    vertical(K[5], K[3], At(K[3].x - 5 * S, K[5].y));
    horizontal(K[2], rearTop, At(K[2].x, K[2].y - 5 * S));
    horizontal(rearTop, frontTop, At(rearTop.x, Dy - c3 - 5 * S));
    horizontal(frontTop, K[1], At(frontTop.x, Dy - c3 - 5 * S));
    horizontal(At(xg, Yb), At(xf, Yb), At(xg, Yb + 3 * S));
    vertical(At(xf, Yb), K[1], At(K[1].x + 5 * S, Yb));
    vertical(At(xw, Dy + c[7]), At(xw, Dy), At(xw - 3 * S, Dy + c[7]));
    vertical(At(xt, Yb + b[9]), At(xt, Yt), At(xt - 5 * S, Yb + b[9]));
    vertical(At(xt, Yb), At(xt, Yb + b[9]), At(xt - 5 * S, Yb));
    horizontal(At(xt, Yt), At(xw, Yw), At(xt, Yt + 10 * S));
    horizontal(At(xt, Yb), At(xg, Yb), At(xt, Yb + 3 * S));
    // The footing: its reach behind the tail, in front of the front face, and its depth at the rear.
    if (kind == 5) {
        horizontal(At(xr, Yb), At(xt, Yb), At(xr, Yb + 3 * S));
        horizontal(At(xf - f[5] / s, Yb), At(xf, Yb), At(xf - f[5] / s, Yb + 3 * S));
        for (int j = 1; j <= n; ++j)
            vertical(At(xr, Yb - (j - 1) * f[2]), At(xr, Yb - j * f[2]), At(xr + 5 * S, Yb - (j - 1) * f[2]));
    } else if (kind == 6) {
        const double flat = xf - f[3] / s, tip = xf - (f[3] + f[4]) / s;
        horizontal(At(xr, Yb), At(xt, Yb), At(xr, Yb + 3 * S));
        horizontal(At(flat, Yb), At(xf, Yb), At(flat, Yb + 3 * S));
        horizontal(At(tip, Yb), At(flat, Yb), At(tip, Yb + 3 * S));
        vertical(At(xr, Yb), At(xr, Yf), At(xr + 5 * S, Yb));
        vertical(At(tip, Yf), At(tip, Yf + f[6]), At(tip - 5 * S, Yf));
    }
}
