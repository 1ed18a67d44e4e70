// The gravity U-abutment seen from above: the cap in front of the back wall, the back-wall strip
// and ledge, the block edges, the copings, the hidden top edges of the walls, the feet of the
// battered faces, the valleys where the front wall's rear face meets the side walls' inner faces,
// and the footing. One side wall or two: an end without a wall is the front wall's open end, where
// the cap, the rear foot and the footing stop.
//
// Points are worked out about P in the drawing's own directions (a lies along x, v along y, the
// lines of constant a parallel to the route), so moving an edge square to itself is plain geometry.
#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/gravity_u_abutment.h"
#include "substructure/view_support.h"

namespace {

struct Line {
    AcGePoint3d p, q;
};

AcGePoint3d Cross(const Line& l, const Line& m) {
    AcGePoint3d out;
    IntersectLines(l.p, l.q, m.p, m.q, &out);
    return AcGePoint3d(out.x, out.y, 0);
}

// The line moved square to itself by d, to the side `toward` points to.
Line Moved(const Line& l, double d, AcGeVector3d toward) {
    AcGeVector3d n(-(l.q.y - l.p.y), l.q.x - l.p.x, 0);
    n = n / std::hypot(n.x, n.y);
    if (n.x * toward.x + n.y * toward.y < 0) n = -n;
    return {l.p + d * n, l.q + d * n};
}

enum class Layer { Outline, Hidden };

struct Piece {
    Layer layer;
    std::vector<AcGePoint3d> points;
    bool closed = false;
};

struct Dimension {
    bool vertical;
    AcGePoint3d from, to, line;
};

}  // namespace

void CGravityUAbutmentDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double th = CapSkewAngle;
    if (!CheckCapSkew(th)) return;
    const double s = std::sin(th), t = std::cos(th) / s, i = CapGradient;
    auto pt = [&](double a, double v) { return AcGePoint3d(a + v * t, v, 0); };
    auto place = [&](AcGePoint3d p) {
        AcGePoint3d q(P.x + p.x, P.y + p.y, P.z);
        return LayoutMode ? RotatedAbout(q, rotation, P) : q;
    };
    BottomPlanPoint = place(pt((Placement.CapOffsetX + Placement.BodyOffsetX) / s,
                               (Placement.CapOffsetY + Placement.BodyOffsetY + b[6] / 2) * s - b[2] / 2));
    const USideWalls walls = USideWallsOf(Arrangement);
    if (!walls.known) {
        ShowDataError("耳墙类型错误！");
        return;
    }

    const double b1 = b[1], b2 = b[2], b6 = b[6], b7 = b[7], b8 = b[8], b9 = b[9], b12 = b[12];
    const double c1 = c[1], c2 = c[2];
    const double vW = c2 / 2 - c[10] - c[11], vT = Placement.CapOffsetY - b2 / 2 + b6 * s;
    const double aLo = -b1 / 2 + (b7 - b8) / (2 * s), aLi = -b1 / 2 + (b7 + b8) / (2 * s);
    const double aRo = b1 / 2 - (b7 - b8) / (2 * s), aRi = b1 / 2 - (b7 + b8) / (2 * s);
    const double HL = b[3] - 0.005 * i * b1, HR = b[3] + 0.005 * i * b1;  // the front wall at its ends
    const double hL = b9, hL2 = b9 - 0.01 * b12 * b6;
    const double hR = walls.left ? b9 + 0.01 * i * b1 - 0.01 * i * b7 : b9, hR2 = hR - 0.01 * b12 * b6;
    const bool both = walls.left && walls.right;
    const double am = both ? 0 : walls.left ? (b1 - c1) / 2 : (c1 - b1) / 2;
    const double xm = pt(am, -c2 / 2).x;

    const AcGeVector3d front(0, -1, 0), rear(0, 1, 0), rightward(1, 0, 0), leftward(-1, 0, 0);
    auto atA = [&](double a) { return Line{pt(a, 0), pt(a, 1)}; };
    auto atV = [&](double v) { return Line{pt(0, v), pt(1, v)}; };
    const Line FF{pt(-b1 / 2, -b2 / 2 - HL / b[4]), pt(b1 / 2, -b2 / 2 - HR / b[4])};
    const Line RF{pt(-b1 / 2, b2 / 2 + HL / b[5]), pt(b1 / 2, b2 / 2 + HR / b[5])};
    const Line LI{pt(-b1 / 2 + (b7 + hL / b[11]) / s, vT), pt(-b1 / 2 + (b7 + hL2 / b[11]) / s, -b2 / 2)};
    const Line RI{pt(b1 / 2 - (b7 + hR / b[11]) / s, vT), pt(b1 / 2 - (b7 + hR2 / b[11]) / s, -b2 / 2)};
    const Line leftEnd = atA(-b1 / 2), rightEnd = atA(b1 / 2);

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
    auto valley = [&](const Line& inner, AcGePoint3d foot, AcGeVector3d wallward, AcGePoint3d topCorner) {
        if (b[5] == kVerticalBatter) return topCorner;
        const AcGePoint3d through = Cross(Moved(inner, b[5], wallward), Moved(RF, b[11], front));
        return Cross(Line{foot, through}, atV(b2 / 2));
    };
    const AcGePoint3d V1 = walls.left ? valley(LI, M4, leftward, T5) : M4;
    const AcGePoint3d V2 = walls.right ? valley(RI, M5, rightward, T6) : M5;

    std::vector<Piece> pieces;
    auto add = [&](Layer layer, std::vector<AcGePoint3d> points, bool closed = false) {
        pieces.push_back({layer, std::move(points), closed});
    };

    // The footing: the top step or the slab's flat top reaches d beyond the walls' feet at the rear,
    // the sides and into the U, e in front of the front foot; an open end stops it.
    const int k = FootingKind, n = StepCount();
    const double d = k == 5 ? f[4] : f[2], e = k == 5 ? f[5] : f[3];
    const Line tail = atV(vT + d), LIm = Moved(LI, d, rightward), RIm = Moved(RI, d, leftward),
               RFm = Moved(RF, d, rear), FL = Moved(FF, e, front);
    const Line outerL = walls.left ? atA(-b1 / 2 - d / s) : leftEnd, outerR = walls.right ? atA(b1 / 2 + d / s) : rightEnd;
    const AcGePoint3d G1 = Cross(outerL, tail), G2 = Cross(tail, LIm), G3 = walls.left ? Cross(LIm, RFm) : Cross(RFm, leftEnd),
                      G4 = walls.right ? Cross(RFm, RIm) : Cross(RFm, rightEnd), G5 = Cross(RIm, tail),
                      G6 = Cross(outerR, tail), G7 = Cross(outerR, FL), G8 = Cross(FL, outerL);
    std::vector<AcGePoint3d> footing;
    if (walls.left) footing.insert(footing.end(), {G1, G2});
    footing.insert(footing.end(), {G3, G4});
    if (walls.right) footing.insert(footing.end(), {G5, G6});
    footing.insert(footing.end(), {G7, G8});

    const Layer outer = LayoutMode ? Layer::Hidden : Layer::Outline;
    if (k == 5) {
        // Lower step j reaches (j − 1)·f3 beyond the top step at the sides and the front; all share
        // the top step's rear line.
        auto sideEdge = [&](int j, int side) { return atA(side * (b1 / 2 + (f[4] + (j - 1) * f[3]) / s)); };
        auto frontEdge = [&](int j) { return Moved(FF, f[5] + (j - 1) * f[3], front); };
        const Line back = atV(vT + f[4]);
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
            add(outer, step);
        }
    } else if (k == 6) {
        const Line slabL = atA(-b1 / 2 - (f[2] + f[5]) / s), slabR = atA(b1 / 2 + (f[2] + f[5]) / s);
        const Line slabFront = Moved(FF, f[3] + f[4], front), slabBack = atV(vT + f[2]);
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
        add(outer, slab);
        if (walls.left) add(outer, {cornerL, G8});
        if (walls.right) add(outer, {cornerR, G7});
    }

    // The walls' top edges, hidden under the copings and the cap.
    add(Layer::Hidden, {T2, T1});
    if (walls.left) {
        add(Layer::Hidden, {T1, T3});
        add(Layer::Hidden, {T4, T5});
    }
    add(Layer::Hidden, {walls.left ? T5 : pt(-b1 / 2, b2 / 2), walls.right ? T6 : pt(b1 / 2, b2 / 2)});
    if (walls.right) {
        add(Layer::Hidden, {T6, T7});
        add(Layer::Hidden, {T2, T8});
    }

    // The feet, the front wall's ends and the valleys.
    std::vector<AcGePoint3d> feet;
    if (walls.left) feet.insert(feet.end(), {T3, M3});
    feet.insert(feet.end(), {M4, M5});
    if (walls.right) feet.insert(feet.end(), {M6, T8});
    add(outer, feet);
    add(outer, {M2, M1});
    add(outer, {M2, walls.right ? T2 : M5});
    add(outer, {M1, walls.left ? T1 : M4});
    if (walls.left) add(outer, {V1, M4});
    if (walls.right) add(outer, {V2, M5});
    if (k == 5 || k == 6) add(outer, footing, true);

    // The cap in front of the back wall, flush with an open end; the back-wall strip with the copings
    // or, where the side walls end at the back wall, a line at each coping's inner edge.
    const double capL = both ? -c1 / 2 : walls.left ? b1 / 2 - c1 : -b1 / 2, capR = capL + c1;
    const AcGePoint3d K1 = pt(capR, -c2 / 2), K2 = pt(capL, -c2 / 2), K3 = pt(capL, vW), K4 = pt(capR, vW);
    add(outer, {K1, K2, K3, K4}, true);
    auto coping = [&](double ao, double ai) {
        if (vT == vW)
            add(outer, {pt(ai, c2 / 2), pt(ai, vW)});
        else
            add(outer, {pt(ao, vW), pt(ai, vW), pt(ai, vT), pt(ao, vT)}, true);
    };
    if (walls.right) coping(aRo, aRi);
    if (!walls.right) add(outer, {pt(b1 / 2, c2 / 2), pt(b1 / 2, vW)});
    if (walls.left) coping(aLo, aLi);
    if (!walls.left) add(outer, {pt(-b1 / 2, c2 / 2), pt(-b1 / 2, vW)});
    const double ledgeR = walls.right ? aRi : b1 / 2, ledgeL = walls.left ? aLi : -b1 / 2;
    add(outer, {pt(ledgeR, c2 / 2 - c[11]), pt(ledgeL, c2 / 2 - c[11])});
    add(outer, {pt(ledgeL, c2 / 2), pt(ledgeR, c2 / 2)});
    auto block = [&](double a) { add(outer, {pt(a, -c2 / 2), pt(a, vW)}); };
    if (c[8] > 0) block(capL + c[8] / s);
    if (c[8] >= 0) block(capL + (c[8] + c[6]) / s);
    if (c[9] > 0) block(capR - c[9] / s);
    if (c[9] >= 0) block(capR - (c[9] + c[6]) / s);

    const double w = Style.ThickLineWidth;
    ScopedCurrentLayer layer;
    for (const Piece& piece : pieces) {
        SetCurrentLayer(LayoutMode || piece.layer == Layer::Hidden ? "虚线" : "桥梁");
        std::vector<AcGePoint3d> placed;
        for (const AcGePoint3d& p : piece.points) placed.push_back(place(p));
        if (piece.closed)
            AddClosedPolyline(placed.data(), static_cast<int>(placed.size()), group, w);
        else
            AddPolylineRange(placed.data(), static_cast<int>(placed.size()), group, w, 1);
    }
    if (!DrawDimensions || LayoutMode) return;

    // Vertical dimensions "at xm" measure heights along the line x = xm, their line 5·S beside it.
    const double S = Style.SymbolScale;
    std::vector<Dimension> dims;
    auto horizontal = [&](AcGePoint3d a, AcGePoint3d b_, double lineY) {
        dims.push_back({false, a, b_, AcGePoint3d(a.x, lineY, 0)});
    };
    auto vertical = [&](AcGePoint3d a, AcGePoint3d b_, double lineX) {
        dims.push_back({true, a, b_, AcGePoint3d(lineX, a.y, 0)});
    };
    auto atXm = [&](double y1, double y2) {
        dims.push_back({true, AcGePoint3d(xm, y1, 0), AcGePoint3d(xm, y2, 0), AcGePoint3d(xm + 5 * S, -c2 / 2, 0)});
    };
    horizontal(K2, K1, K2.y - 5 * S);
    atXm(-c2 / 2, vW);
    const double ao = walls.left ? aLo : aRo, ai = walls.left ? aLi : aRi;
    horizontal(pt(ao, vT), pt(ai, vT), vT + 3 * S);
    vertical(pt(ai, vW), pt(ai, vT), std::min(pt(ai, vW).x, pt(ai, vT).x) + 5 * S);
    atXm(c2 / 2 - c[11], c2 / 2);
    atXm(vW, c2 / 2 - c[11]);
    if (both) horizontal(M6, T8, vT + 3 * S);
    horizontal(M4, M5, M4.y + 3 * S);
    if (walls.left)
        horizontal(pt(aLi, vT), M3, vT + 3 * S);
    else
        horizontal(M6, pt(aRi, vT), vT + 3 * S);
    atXm(c2 / 2, walls.left ? M4.y : M5.y);
    if (k == 5 || k == 6) {
        // The footing outline's dimensions; without a footing there is nothing to measure.
        if (walls.left) horizontal(G1, G2, G1.y + 5 * S);
        horizontal(G3, G4, G3.y + 5 * S);
        if (walls.right) horizontal(G5, G6, G5.y + 5 * S);
        if (both) horizontal(G2, G5, G2.y + 5 * S);
        if (walls.right)
            vertical(G7, G6, std::max(G7.x, G6.x) + 5 * S);
        else
            vertical(G8, G1, std::min(G8.x, G1.x) - 5 * S);
        atXm(walls.left ? M4.y : M5.y, walls.left ? G3.y : G4.y);
        atXm(G8.y, -c2 / 2);
    }
    ViewDimensions builder(Style, group);
    for (const Dimension& dim : dims) {
        const AcGePoint3d a = place(dim.from), b_ = place(dim.to), line = place(dim.line);
        if (dim.vertical)
            builder.Vertical(a, b_, line, "");
        else
            builder.Horizontal(a, b_, line, "");
    }
}
