// One span of a variable-depth box girder in the elevation, simply supported or continuous. The
// soffit is made of horizontal stretches at the ends and in the middle joined by circular arcs; the
// cell follows it at the bottom slab's thickness. The outline is drawn as separate lines and arcs.
// The deck lies at By + H over the whole span (H the depth at the left end). The span adds no corner
// points: the rebar of variable-depth girders is not drawn.
//
// Simply supported: the outline P0 .. P7 (the soffit left to right, then the deck's right and left
// ends), the cell Q0 .. Q9 (from the top of the left diaphragm face down, along the bottom, up the
// right face and back under the top slab). Continuous: the outline O0 .. O7 (the left stretch's end,
// the left end, the deck, the right end, the right stretch's end, then the middle stretch of a
// middle span), the cell K0 .. K9 (left bottom haunch, up the left face, under the top slab, down the
// right face, then the middle stretch of a middle span). An end over a pier has the support's bottom
// slab at its diaphragm face, a free end the mid-span one plus the haunch.
#include "boxrebar/elevation_drawing.h"
#include "boxrebar/view_points.h"
#include "draw/layers.h"

namespace {


// The end of a web-thickening line on a haunch, when the web change lies within the haunch.
AcGePoint3d OnHaunch(bool within, AcGePoint3d end, AcGePoint3d a, AcGePoint3d b) {
    return within ? VerticalOnLine(end.x, a, b, end.y) : end;
}

void DrawSimplySupported(ElevationDrawing& d, const BoxSectionRecord& r, double Bx) {
    const double By = d.By, L = r.BoxLength, H = r.EndHeightL, Hc = r.CenterHeight;
    const double eL = r.EndLineLengthL, m = r.CenterLineLength;
    const double tB = r.Section[0].BottomDeckPly, tTs = r.Section[1].TopDeckPly, tBs = r.Section[1].BottomDeckPly;
    const double a = r.CavityTopWidth1, b = r.CavityTopHeight1, c = r.CavityBotWidth1, dd = r.CavityBotHeight1;
    const double wL = r.DiaphragmWidthL, FL = r.WebChangeSect1, FR = r.WebChangeSect2;
    const double nw = d.grooveWidth, nd = d.grooveDepth, top = By + H;

    SetCurrentLayer("结构");
    const AcGePoint3d P2 = XY(Bx + L / 2 - m / 2, top - Hc);
    const BoxPointList O = {XY(Bx, By), XY(Bx + eL, By), P2, XY(P2.x + m, top - Hc), XY(Bx + L - eL, By),
                            XY(Bx + L, By), XY(Bx + L, top), XY(Bx, top)};
    d.outlinePoints.insert(d.outlinePoints.end(), O.begin(), O.end());
    d.Line(O[0], O[1]);
    d.Line(O[2], O[3]);
    d.Line(O[4], O[5]);
    d.SoffitArc(O[1], O[2]);
    d.SoffitArc(O[3], O[4]);
    for (double s : {1.0, -1.0}) {
        const double x = s > 0 ? Bx : Bx + L;
        d.Line(XY(x, top - nd), XY(x, By));
        d.Line(XY(x, top - nd), XY(x + s * nw, top - nd));
        d.Line(XY(x + s * nw, top - nd), XY(x + s * nw, top));
    }
    d.Line(XY(Bx + nw, top), XY(Bx + L - nw, top));
    d.GrooveLabel(Bx + nw / 2, top, true);
    d.GrooveLabel(Bx + L - nw / 2, top, false);

    SetCurrentLayer("虚线");
    // The soffit under the inner face of the left diaphragm: on the end stretch or on its arc.
    const AcGePoint3d S = wL <= eL ? XY(Bx + wL, By) : VerticalOnSoffitArc(Bx + wL, O[1], O[2]);
    const BoxPointList Q = {XY(Bx + wL, top - tTs),         XY(S.x, S.y + tBs),
                            XY(S.x + c, S.y + tBs - dd),     XY(O[2].x, O[2].y + tB),
                            XY(O[3].x, O[3].y + tB),         XY(Bx + L - wL - c, S.y + tBs - dd),
                            XY(Bx + L - wL, S.y + tBs),      XY(Bx + L - wL, top - tTs),
                            XY(Bx + L - wL - a, top - tTs + b), XY(Bx + wL + a, top - tTs + b)};
    d.cavityPoints.insert(d.cavityPoints.end(), Q.begin(), Q.end());
    for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 0}}) d.Line(Q[i], Q[j]);
    d.SoffitArc(Q[2], Q[3]);
    d.SoffitArc(Q[4], Q[5]);

    if (r.Section[0].WebPly != r.Section[1].WebPly) {
        const double xl = Bx + wL + FL, xr = Bx + L - wL - FL;
        d.Line(OnHaunch(a > FL, XY(xl, top - tTs + b), Q[9], Q[0]),
               OnHaunch(c > FL, VerticalOnSoffitArc(xl, Q[2], Q[3]), Q[1], Q[2]));
        d.Line(OnHaunch(a > FR, XY(xr, top - tTs + b), Q[7], Q[8]),
               OnHaunch(c > FR, VerticalOnSoffitArc(xr, Q[4], Q[5]), Q[5], Q[6]));
    }

    d.CentreLine(Bx + r.DistToBearing, By, top, CentreLineKind::Bearing, true);
    d.CentreLine(Bx + L - r.DistToBearing, By, top, CentreLineKind::Bearing, false);
    d.CentreLine(Bx + L / 2, top - Hc, top, CentreLineKind::Symmetry, true);
}

void DrawContinuous(ElevationDrawing& d, const BoxSectionRecord& r, double Bx) {
    const double By = d.By, L = r.BoxLength, H = r.EndHeightL, HR = r.EndHeightR, Hc = r.CenterHeight;
    const double eL = r.EndLineLengthL, eR = r.EndLineLengthR, m = r.CenterLineLength;
    const double tT = r.Section[0].TopDeckPly, tB = r.Section[0].BottomDeckPly, tBs = r.Section[1].BottomDeckPly;
    const double a = r.CavityTopWidth1, b = r.CavityTopHeight1, c = r.CavityBotWidth1, dd = r.CavityBotHeight1;
    const double wL = r.DiaphragmWidthL, wR = r.DiaphragmWidthR, FL = r.WebChangeSect1, FR = r.WebChangeSect2;
    const double nw = d.grooveWidth, nd = d.grooveDepth, top = By + H, right = top - HR;
    const CString& position = r.SpanPosition;
    const bool middle = position == "中跨", leftEdge = position == "左边跨";

    SetCurrentLayer("结构");
    const BoxPointList O = {XY(Bx + eL, By),       XY(Bx, By),         XY(Bx, top),
                            XY(Bx + L, top),       XY(Bx + L, right),  XY(Bx + L - eR, right),
                            XY(Bx + (L + m) / 2, top - Hc), XY(Bx + (L - m) / 2, top - Hc)};
    d.outlinePoints.insert(d.outlinePoints.end(), O.begin(), O.begin() + (middle ? 8 : 6));
    d.Line(O[0], O[1]);
    d.Line(O[4], O[5]);
    if (middle) {
        d.Line(O[2], O[3]);
        d.Line(O[6], O[7]);
        d.SoffitArc(O[0], O[7]);
        d.SoffitArc(O[6], O[5]);
    } else if (leftEdge) {
        d.SoffitArc(O[0], O[5]);
        d.Line(XY(Bx, By), XY(Bx, top - nd));
        d.Line(XY(Bx, top - nd), XY(Bx + nw, top - nd));
        d.Line(XY(Bx + nw, top - nd), XY(Bx + nw, top));
        d.Line(XY(Bx + nw, top), XY(Bx + L, top));
        d.GrooveLabel(Bx + nw / 2, top, true);
    } else {
        d.SoffitArc(O[0], O[5]);
        d.Line(XY(Bx + L, right), XY(Bx + L, top - nd));
        d.Line(XY(Bx + L, top - nd), XY(Bx + L - nw, top - nd));
        d.Line(XY(Bx + L - nw, top - nd), XY(Bx + L - nw, top));
        d.Line(XY(Bx + L - nw, top), XY(Bx, top));
        // The right edge span's groove label points inward, over the deck.
        d.GrooveLabel(Bx + L - nw / 2, top, true);
    }

    SetCurrentLayer("虚线");
    const bool leftAtPier = !leftEdge, rightAtPier = leftEdge || middle;
    BoxPointList K = {
        leftAtPier ? XY(Bx + wL + c, By + tBs - dd) : XY(Bx + wL + c, By + tB),
        leftAtPier ? XY(Bx + wL, By + tBs) : XY(Bx + wL, By + tB + dd),
        XY(Bx + wL, top - tT - b),
        XY(Bx + wL + a, top - tT),
        XY(Bx + L - wR - a, top - tT),
        XY(Bx + L - wR, top - tT - b),
        rightAtPier ? XY(Bx + L - wR, right + tBs) : XY(Bx + L - wR, right + tB + dd),
        rightAtPier ? XY(Bx + L - wR - c, right + tBs - dd) : XY(Bx + L - wR - c, right + tB),
    };
    if (middle) {
        K.push_back(XY(Bx + (L + m) / 2, top - Hc + tB));
        K.push_back(XY(Bx + (L - m) / 2, top - Hc + tB));
    }
    d.cavityPoints.insert(d.cavityPoints.end(), K.begin(), K.end());
    for (int i = 0; i < 7; ++i) d.Line(K[i], K[i + 1]);
    if (middle) {
        d.Line(K[8], K[9]);
        d.SoffitArc(K[0], K[9]);
        d.SoffitArc(K[8], K[7]);
    } else {
        d.SoffitArc(K[0], K[7]);
    }

    if (r.Section[0].WebPly != r.Section[1].WebPly) {
        const double xl = Bx + wL + FL, xr = Bx + L - wR - FR;
        const AcGePoint3d leftSoffit = middle ? VerticalOnSoffitArc(xl, K[0], K[9]) : VerticalOnSoffitArc(xl, K[0], K[7]);
        const AcGePoint3d rightSoffit = middle ? VerticalOnSoffitArc(xr, K[8], K[7]) : VerticalOnSoffitArc(xr, K[0], K[7]);
        d.Line(OnHaunch(a > FL, XY(xl, top - tT), K[2], K[3]), OnHaunch(c > FL, leftSoffit, K[0], K[1]));
        d.Line(OnHaunch(a > FR, XY(xr, top - tT), K[4], K[5]), OnHaunch(c > FR, rightSoffit, K[6], K[7]));
    }

    if (leftEdge) {
        d.CentreLine(Bx + r.DistToBearing, By, top, CentreLineKind::Bearing, true);
        d.CentreLine(Bx + L, right, top, CentreLineKind::Pier, false);
    } else if (middle) {
        d.CentreLine(Bx, By, top, CentreLineKind::Pier, true);
        d.CentreLine(Bx + L, right, top, CentreLineKind::Pier, false);
        d.CentreLine(Bx + L / 2, top - Hc, top, CentreLineKind::Symmetry, true);
    } else if (position == "右边跨") {
        d.CentreLine(Bx, By, top, CentreLineKind::Pier, true);
        d.CentreLine(Bx + L - r.DistToBearing, right, top, CentreLineKind::Bearing, false);
    }
}

}  // namespace

void DrawVariableDepthSpan(ElevationDrawing& d, const BoxSectionRecord& r, double Bx, bool continuous) {
    if (continuous)
        DrawContinuous(d, r, Bx);
    else
        DrawSimplySupported(d, r, Bx);
}
