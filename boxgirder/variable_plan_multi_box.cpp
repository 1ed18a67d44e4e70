// The variable-depth plan of several single-cell boxes under one deck. With an even count the axis
// runs through the middle of a joint and each half holds count / 2 boxes; this form is dimensioned
// (girder, deck edge, half deck width, each box bottom) and follows Position at its ends. With an odd
// count a centre box sits on the axis, each half draws its half of it, and the ends are drawn as
// free ends with no dimension whatever Position is.
#include <cmath>

#include "boxgirder/variable_plan.h"
#include "draw/layers.h"

namespace {

AcGePoint3d Mid(AcGePoint3d a, AcGePoint3d b) { return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0); }

// One cell in plan: web face A (the one at the greater offset) w[1] to w[4] from the left support
// to the right one, web face B w[6] to w[9] back; w[5] and w[10] halfway across the diaphragm
// faces; h[1] to h[10] the haunch line inside them, cut at the chamfer stations.
struct BoxCell {
    AcGePoint3d w[11];
    AcGePoint3d h[11];
};

// The offsets of one cell's two web faces at the support and at mid-span and of the haunch line
// beside each at mid-span.
struct CellOffsets {
    double aSupport, aMid, bSupport, bMid;
    double hauA, hauB;
};

// below: the bottom haunch and its chamfers, else the top one.
BoxCell PlanBoxCell(const VariablePlan& p, const CellOffsets& o, bool below, double low, double high) {
    const PlanEndMembers& l = p.Left();
    const PlanEndMembers& r = p.Right();
    const double c = below ? p.M().CavityBotWidth : p.M().CavityTopWidth;
    const double dl = l.diaphragm, dr = r.diaphragm;
    const double wl = l.diaphragm + l.webChange, wr = r.diaphragm + r.webChange;
    const double cl = dl + (below ? l.cavityBot : l.cavityTop);
    const double cr = dr + (below ? r.cavityBot : r.cavityTop);
    BoxCell k;
    AcGePoint3d* w = k.w;
    w[1] = p.XL(dl, o.aSupport);
    w[2] = p.XL(wl, o.aMid);
    w[3] = p.XR(wr, o.aMid);
    w[4] = p.XR(dr, o.aSupport);
    w[6] = p.XR(dr, o.bSupport);
    w[7] = p.XR(wr, o.bMid);
    w[8] = p.XL(wl, o.bMid);
    w[9] = p.XL(dl, o.bSupport);
    w[5] = Mid(w[4], w[6]);
    w[10] = Mid(w[9], w[1]);
    const AcGePoint3d x1 = p.LeftCorner(cl, low, high, w[1], w[2], w[1]);
    const AcGePoint3d x2 = p.LeftCorner(cl, low, high, w[8], w[9], w[9]);
    const AcGePoint3d x3 = p.RightCorner(cr, high, low, w[3], w[4], w[4]);
    const AcGePoint3d x4 = p.RightCorner(cr, high, low, w[6], w[7], w[6]);
    AcGePoint3d* h = k.h;
    h[1] = p.AlongLeft(x1, -c);
    h[2] = p.XL(wl, o.hauA);
    h[3] = p.XR(wr, o.hauA);
    h[4] = p.AlongRight(x3, -c);
    h[6] = p.AlongRight(x4, c);
    h[5] = Mid(h[4], h[6]);
    h[7] = p.XR(wr, o.hauB);
    h[8] = p.XL(wl, o.hauB);
    h[9] = p.AlongLeft(x2, c);
    h[10] = Mid(h[9], h[1]);
    return k;
}

void DrawWholeCell(const VariablePlan& p, const BoxCell& k, double width) {
    const AcGePoint3d* w = k.w;
    const AcGePoint3d* h = k.h;
    p.Closed({w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10]}, width);
    p.Closed({h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10]}, width);
    for (int j : {1, 2, 3, 4, 6, 7, 8, 9}) p.Line(w[j], h[j], width);
}

// The centre box's half below the axis: web face B from the axis round to the axis.
void DrawLowerCentreCell(const VariablePlan& p, const BoxCell& k, double width) {
    const AcGePoint3d* w = k.w;
    const AcGePoint3d* h = k.h;
    p.Chain({w[5], w[6], w[7], w[8], w[9], w[10]}, width);
    p.Chain({h[5], h[6], h[7], h[8], h[9], h[10]}, width);
    for (int j : {6, 7, 8, 9}) p.Line(w[j], h[j], width);
}

// The centre box's half above it: web face A.
void DrawUpperCentreCell(const VariablePlan& p, const BoxCell& k, double width) {
    const AcGePoint3d* w = k.w;
    const AcGePoint3d* h = k.h;
    p.Chain({w[10], w[1], w[2], w[3], w[4], w[5]}, width);
    p.Chain({h[10], h[1], h[2], h[3], h[4], h[5]}, width);
    for (int j : {1, 2, 3, 4}) p.Line(w[j], h[j], width);
}

// A vertical dimension H left of the more left of its two points.
AcGePoint3d LeftOf(AcGePoint3d p1, AcGePoint3d p2, double h) {
    const AcGePoint3d& left = p2.x >= p1.x ? p1 : p2;
    return AcGePoint3d(left.x - h, left.y, 0);
}

void DrawEven(const VariablePlan& p, int m) {
    const BoxSectionDims& M = p.M();
    const BoxSectionDims& S = p.S();
    const double pitch = S.BottomSpace + S.BottomWidth;
    const double thick = p.OutlineWidth();
    const double h = p.H();
    const AcGePoint3d o(0, 0, 0), oR(p.L(), 0, 0);
    const AcGePoint3d p2 = p.XL(0, M.TopWidth / 2), p3 = p.XR(0, M.TopWidth / 2);
    // Any Position but the left side span and the middle span is drawn as the right side span.
    const PlanSpan span = p.Span() == PlanSpan::Other ? PlanSpan::RightSide : p.Span();

    SetCurrentLayer("桥梁");
    switch (span) {
        case PlanSpan::SimplySupported:
            p.Open({o, p2, p3, oR}, thick);
            break;
        case PlanSpan::LeftSide:
            p.Line(o, p2, thick);
            p.Line(p2, p3, thick);
            break;
        case PlanSpan::Middle:
            p.Line(p2, p3, thick);
            break;
        default:
            p.Line(p2, p3, thick);
            p.Line(p3, oR, thick);
            break;
    }
    p.Horizontal(o, oR, AcGePoint3d(0, -2 * h, 0));
    p.Horizontal(p2, p3, AcGePoint3d(p2.x, p2.y + h, 0));
    p.Vertical(p2, o, o.x >= p2.x ? AcGePoint3d(p2.x - h, p2.y, 0) : AcGePoint3d(-h, 0, 0));

    for (int i = 0; i < m; ++i) {
        SetCurrentLayer("桥梁");
        const double a = S.BottomSpace / 2 + i * pitch;
        const AcGePoint3d q1 = p.XL(0, -a), q2 = p.XR(0, -a);
        const AcGePoint3d q3 = p.XR(0, -(a + S.BottomWidth)), q4 = p.XL(0, -(a + S.BottomWidth));
        switch (span) {
            case PlanSpan::SimplySupported:
                p.Closed({q1, q2, q3, q4}, thick);
                break;
            case PlanSpan::LeftSide:
                p.Line(q1, q2, thick);
                p.Line(q3, q4, thick);
                p.Line(q4, q1, thick);
                break;
            case PlanSpan::Middle:
                p.Line(q1, q2, thick);
                p.Line(q3, q4, thick);
                break;
            default:
                p.Line(q1, q2, thick);
                p.Line(q2, q3, thick);
                p.Line(q3, q4, thick);
                break;
        }
        p.Horizontal(q3, q4, AcGePoint3d(q3.x, -(a + S.BottomWidth) - 2 * h, 0));
        p.Horizontal(q2, q1, AcGePoint3d(q2.x, -a + h, 0));
        p.Vertical(q4, q1, LeftOf(q4, q1, h));
    }

    const double yLow = m > 0 ? -(S.BottomSpace / 2 + (m - 1) * pitch + S.BottomWidth) : 0;
    p.Axis();
    p.SupportLines(yLow, M.TopWidth / 2, p2, p3, true);

    const double top = M.TopWidth / 2;
    SetCurrentLayer("桥梁");
    for (int i = 0; i < m; ++i) {
        const double a = S.BottomSpace / 2 + i * pitch, e = M.BottomSpace / 2 + i * pitch;
        const double cb = M.CavityBotWidth;
        const CellOffsets below{-(a + S.WebPly),
                                -(a + M.WebPly),
                                -(a + S.BottomWidth - S.WebPly),
                                -(a + S.BottomWidth - M.WebPly),
                                -(e + M.WebPly + cb),
                                -(e + M.BottomWidth - M.WebPly - cb)};
        DrawWholeCell(p, PlanBoxCell(p, below, true, 0, top), thick);
    }
    SetCurrentLayer("虚线");
    for (int i = 0; i < m; ++i) {
        const double a = S.BottomSpace / 2 + i * pitch, e = M.BottomSpace / 2 + i * pitch;
        const double ct = M.CavityTopWidth;
        const CellOffsets above{a + S.BottomWidth - S.WebPly,     a + S.BottomWidth - M.WebPly, a + S.WebPly,
                                a + M.WebPly,                     e + M.BottomWidth - M.WebPly - ct,
                                e + M.WebPly + ct};
        DrawWholeCell(p, PlanBoxCell(p, above, false, 0, top), -1);
        SetCurrentLayer("虚线");
        // The joint's edge and the flange's thinning on the side of box i, and the box's bottom
        // edges seen through the deck.
        p.Along(i * pitch + M.ConnectWidth2 / 2, -1);
        p.Along(i * pitch + M.ConnectWidth2 / 2 + M.ConnectWidth1, -1);
        p.Along(e, -1);
        p.Along(e + M.BottomWidth, -1);
    }
    p.Along(M.TopWidth / 2 - M.SuspendWidth1, -1);
    p.Along(M.TopWidth / 2 - M.SuspendWidth1 - M.SuspendWidth2, -1);
}

void DrawOdd(const VariablePlan& p, int m) {
    const BoxSectionDims& M = p.M();
    const BoxSectionDims& S = p.S();
    const double pitch = S.BottomSpace + S.BottomWidth;
    const double thick = p.OutlineWidth();
    const double top = M.TopWidth / 2, low = -M.BottomWidth / 2;

    SetCurrentLayer("桥梁");
    p.Closed({p.XL(0, low), p.XL(0, top), p.XR(0, top), p.XR(0, low)}, p.Continuous() ? -1 : thick);
    for (int i = 0; i < m; ++i) {
        const double b = M.BottomWidth / 2 + S.BottomSpace + i * pitch;
        p.Closed({p.XL(0, -b), p.XR(0, -b), p.XR(0, -(b + S.BottomWidth)), p.XL(0, -(b + S.BottomWidth))}, thick);
    }

    const double yLow = m > 0 ? -(M.BottomWidth / 2 + S.BottomSpace + (m - 1) * pitch + S.BottomWidth) : 0;
    p.Axis();
    p.SupportLineLeft(p.G().DistToBearing, yLow, top);
    p.SupportLineRight(p.G().DistToBearing, yLow, top);

    SetCurrentLayer("桥梁");
    for (int i = 0; i <= m; ++i) {
        const double c = i * pitch, cb = M.CavityBotWidth;
        const CellOffsets below{-c + S.BottomWidth / 2 - S.WebPly,
                                -c + M.BottomWidth / 2 - M.WebPly,
                                -c - S.BottomWidth / 2 + S.WebPly,
                                -c - S.BottomWidth + M.BottomWidth / 2 + M.WebPly,
                                -c + M.BottomWidth / 2 - M.WebPly - cb,
                                -c - M.BottomWidth / 2 + M.WebPly + cb};
        const BoxCell k = PlanBoxCell(p, below, true, low, top);
        if (i == 0)
            DrawLowerCentreCell(p, k, thick);
        else
            DrawWholeCell(p, k, thick);
    }
    SetCurrentLayer("虚线");
    for (int i = 0; i <= m; ++i) {
        const double c = i * pitch, ct = M.CavityTopWidth;
        const CellOffsets above{c + S.BottomWidth / 2 - S.WebPly,
                                c + S.BottomWidth - M.BottomWidth / 2 - M.WebPly,
                                c - S.BottomWidth / 2 + S.WebPly,
                                c - M.BottomWidth / 2 + M.WebPly,
                                c + M.BottomWidth / 2 - M.WebPly - ct,
                                c - M.BottomWidth / 2 + M.WebPly + ct};
        const BoxCell k = PlanBoxCell(p, above, false, low, top);
        if (i == 0)
            DrawUpperCentreCell(p, k, -1);
        else
            DrawWholeCell(p, k, -1);
        SetCurrentLayer("虚线");
        // The box's outer bottom edge, the joint towards the next box outwards and that box's near
        // bottom edge (drawn beyond the outermost box too).
        const double edge = c + M.BottomWidth / 2;
        p.Along(edge, -1);
        p.Along(edge + M.ConnectWidth1, -1);
        p.Along(edge + M.ConnectWidth1 + M.ConnectWidth2, -1);
        p.Along(edge + 2 * M.ConnectWidth1 + M.ConnectWidth2, -1);
        p.Along(edge + M.BottomSpace, -1);
    }
    p.Along(M.TopWidth / 2 - M.SuspendWidth1, -1);
    p.Along(M.TopWidth / 2 - M.SuspendWidth1 - M.SuspendWidth2, -1);
}

}  // namespace

void DrawVariableMultiBoxPlan(const VariablePlan& p) {
    const int n = p.M().BoxNumber;
    if (std::fmod(static_cast<double>(n), 2.0) == 0.0)
        DrawEven(p, n / 2);
    else
        DrawOdd(p, n / 2);
}
