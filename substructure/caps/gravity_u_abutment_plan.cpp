// The gravity U-abutment seen from above: the cap in front of the back wall, the back-wall strip
// and ledge, the block edges, the copings, the hidden top edges of the walls, the feet of the
// battered faces, the valleys where the front wall's rear face meets the side walls' inner faces,
// and the footing. One side wall or two: an end without a wall is the front wall's open end, where
// the cap, the rear foot and the footing stop.
#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/caps/gravity_u_abutment_shape.h"
#include "substructure/view_support.h"

namespace {

struct Dimension {
    bool vertical;
    AcGePoint3d from, to, line;
};

}  // namespace

void CGravityUAbutmentDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double th = CapSkewAngle;
    if (!CheckCapSkew(th)) return;
    const double s = std::sin(th), t = std::cos(th) / s;
    auto place = [&](AcGePoint3d q) { return LayoutMode ? RotatedAbout(q, rotation, P) : q; };
    {
        const double a = (Placement.CapOffsetX + Placement.BodyOffsetX) / s,
                     v = (Placement.CapOffsetY + Placement.BodyOffsetY + b[6] / 2) * s - b[2] / 2;
        BottomPlanPoint = place(AcGePoint3d(P.x + (a + v * t), P.y + v, P.z));
    }
    const USideWalls walls = USideWallsOf(Arrangement);
    if (!walls.known) {
        ShowDataError("耳墙类型错误！");
        return;
    }
    const GravityUAbutmentPlan shape =
        GravityUAbutmentPlanAt(*this, *this, *this, FootingKind, walls, Placement.CapOffsetY, P);
    const int k = FootingKind;
    const bool both = walls.left && walls.right;

    const double w = Style.ThickLineWidth;
    ScopedCurrentLayer layer;
    auto draw = [&](bool hidden, const std::vector<AcGePoint3d>& points, bool closed) {
        SetCurrentLayer(LayoutMode || hidden ? "虚线" : "桥梁");
        std::vector<AcGePoint3d> placed;
        for (const AcGePoint3d& p : points) placed.push_back(place(p));
        if (closed)
            AddClosedPolyline(placed.data(), static_cast<int>(placed.size()), group, w);
        else
            AddPolylineRange(placed.data(), static_cast<int>(placed.size()), group, w, 1);
    };
    for (const auto& piece : shape.footingBelow) draw(false, piece, false);
    for (const auto& piece : shape.wallTops) draw(true, piece, false);
    for (const auto& piece : shape.feet) draw(false, piece, false);
    if (k == 5 || k == 6) draw(false, shape.footing, true);
    draw(false, std::vector<AcGePoint3d>(shape.cap.begin(), shape.cap.end()), true);
    for (const auto& piece : shape.backWall) draw(false, piece.points, piece.closed);
    if (!DrawDimensions || LayoutMode) return;

    // Vertical dimensions "at xm" measure heights along the line x = xm, their line 5·S beside it.
    const double S = Style.SymbolScale, xm = shape.xm, z = P.z;
    std::vector<Dimension> dims;
    auto horizontal = [&](AcGePoint3d a, AcGePoint3d b_, double lineY) {
        dims.push_back({false, a, b_, AcGePoint3d(a.x, lineY, z)});
    };
    auto vertical = [&](AcGePoint3d a, AcGePoint3d b_, double lineX) {
        dims.push_back({true, a, b_, AcGePoint3d(lineX, a.y, z)});
    };
    auto atXm = [&](double y1, double y2) {
        dims.push_back({true, AcGePoint3d(xm, y1, z), AcGePoint3d(xm, y2, z), AcGePoint3d(xm + 5 * S, shape.yFront, z)});
    };
    const AcGePoint3d K1 = shape.cap[0], K2 = shape.cap[1];
    const AcGePoint3d M3 = shape.M3, M4 = shape.M4, M5 = shape.M5, M6 = shape.M6, T8 = shape.T8;
    const double vT = shape.yTail;
    horizontal(K2, K1, K2.y - 5 * S);
    atXm(shape.yFront, shape.yBackWall);
    horizontal(shape.copingOuter, shape.copingInner, vT + 3 * S);
    vertical(shape.copingInnerAtWall, shape.copingInner,
             std::min(shape.copingInnerAtWall.x, shape.copingInner.x) + 5 * S);
    atXm(shape.yLedge, shape.yRear);
    atXm(shape.yBackWall, shape.yLedge);
    if (both) horizontal(M6, T8, vT + 3 * S);
    horizontal(M4, M5, M4.y + 3 * S);
    if (walls.left)
        horizontal(shape.leftCopingInner, M3, vT + 3 * S);
    else
        horizontal(M6, shape.rightCopingInner, vT + 3 * S);
    atXm(shape.yRear, walls.left ? M4.y : M5.y);
    if (k == 5 || k == 6) {
        // The footing outline's dimensions; without a footing there is nothing to measure.
        const AcGePoint3d G1 = shape.G1, G2 = shape.G2, G3 = shape.G3, G4 = shape.G4, G5 = shape.G5, G6 = shape.G6,
                          G7 = shape.G7, G8 = shape.G8;
        if (walls.left) horizontal(G1, G2, G1.y + 5 * S);
        horizontal(G3, G4, G3.y + 5 * S);
        if (walls.right) horizontal(G5, G6, G5.y + 5 * S);
        if (both) horizontal(G2, G5, G2.y + 5 * S);
        if (walls.right)
            vertical(G7, G6, std::max(G7.x, G6.x) + 5 * S);
        else
            vertical(G8, G1, std::min(G8.x, G1.x) - 5 * S);
        atXm(walls.left ? M4.y : M5.y, walls.left ? G3.y : G4.y);
        atXm(G8.y, shape.yFront);
    }
    ViewDimensions builder(Style, group);
    for (const Dimension& dim : dims) {
        if (dim.vertical)
            builder.Vertical(dim.from, dim.to, dim.line, "");
        else
            builder.Horizontal(dim.from, dim.to, dim.line, "");
    }
}
