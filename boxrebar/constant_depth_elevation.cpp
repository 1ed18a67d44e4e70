// One span of a constant-depth box girder in the elevation, simply supported or continuous: the
// rectangular outline with the expansion-joint grooves at the free ends, the cell with its four
// haunches seen through the web as hidden lines, the web-thickening lines and the centre lines.
//
// The cell's vertices C0 to C7 run from the left bottom haunch's end on the bottom slab round the
// left diaphragm face, under the top slab and down the right diaphragm face:
//   C0 (Bx + wL + c, By + tB)        C4 (Bx + L - wR - a, By + H - tT)
//   C1 (Bx + wL, By + tB + d)        C5 (Bx + L - wR, By + H - tT - b)
//   C2 (Bx + wL, By + H - tT - b)    C6 (Bx + L - wR, By + tB + d)
//   C3 (Bx + wL + a, By + H - tT)    C7 (Bx + L - wR - c, By + tB)
#include "boxrebar/elevation_drawing.h"
#include "boxrebar/view_points.h"
#include "draw/layers.h"

void DrawConstantDepthSpan(ElevationDrawing& d, const BoxSectionRecord& r, double Bx, bool continuous) {
    const double By = d.By, L = r.BoxLength, H = r.EndHeightL;
    const double tT = r.Section[0].TopDeckPly, tB = r.Section[0].BottomDeckPly;
    const double a = r.CavityTopWidth1, b = r.CavityTopHeight1, c = r.CavityBotWidth1, dd = r.CavityBotHeight1;
    const double wL = r.DiaphragmWidthL, wR = r.DiaphragmWidthR;
    const double FL = r.WebChangeSect1, FR = r.WebChangeSect2;
    const double nw = d.grooveWidth, nd = d.grooveDepth, top = By + H;
    const CString& position = r.SpanPosition;

    SetCurrentLayer("结构");
    const BoxPointList corners = {XY(Bx + L, By), XY(Bx, By), XY(Bx, top), XY(Bx + L, top)};
    d.cornerPoints.insert(d.cornerPoints.end(), corners.begin(), corners.end());
    d.outlinePoints.insert(d.outlinePoints.end(), corners.begin(), corners.end());
    if (!continuous) {
        d.Polyline({XY(Bx + L, By), XY(Bx, By), XY(Bx, top - nd), XY(Bx + nw, top - nd), XY(Bx + nw, top),
                    XY(Bx + L - nw, top), XY(Bx + L - nw, top - nd), XY(Bx + L, top - nd)},
                   true);
        d.GrooveLabel(Bx + nw / 2, top, true);
        d.GrooveLabel(Bx + L - nw / 2, top, false);
    } else if (position == "中跨") {
        // The girder runs on over both piers: no ends and no groove.
        d.Line(XY(Bx + L, By), XY(Bx, By));
        d.Line(XY(Bx, top), XY(Bx + L, top));
    } else if (position == "左边跨") {
        d.Polyline({XY(Bx + L, By), XY(Bx, By), XY(Bx, top - nd), XY(Bx + nw, top - nd), XY(Bx + nw, top),
                    XY(Bx + L, top)},
                   false);
        d.GrooveLabel(Bx + nw / 2, top, true);
    } else {
        d.Polyline({XY(Bx, By), XY(Bx + L, By), XY(Bx + L, top - nd), XY(Bx + L - nw, top - nd), XY(Bx + L - nw, top),
                    XY(Bx, top)},
                   false);
        d.GrooveLabel(Bx + L - nw / 2, top, false);
    }

    SetCurrentLayer("虚线");
    const BoxPointList C = {XY(Bx + wL + c, By + tB),      XY(Bx + wL, By + tB + dd),      XY(Bx + wL, top - tT - b),
                            XY(Bx + wL + a, top - tT),     XY(Bx + L - wR - a, top - tT),  XY(Bx + L - wR, top - tT - b),
                            XY(Bx + L - wR, By + tB + dd), XY(Bx + L - wR - c, By + tB)};
    d.cavityPoints.insert(d.cavityPoints.end(), C.begin(), C.end());
    d.Polyline(C, true);
    d.Line(C[1], C[6]);
    d.Line(C[2], C[5]);

    // The webs thicken from the web change towards the diaphragm; where the change lies within a
    // haunch, its line ends on the haunch.
    if (r.Section[0].WebPly != r.Section[1].WebPly) {
        const double xl = Bx + wL + FL, xr = Bx + L - wR - (continuous ? FR : FL);
        AcGePoint3d lower = XY(xl, By + tB), upper = XY(xl, top - tT);
        if (a > FL) upper = VerticalOnLine(xl, C[2], C[3], upper.y);
        if (c > FL) lower = VerticalOnLine(xl, C[0], C[1], lower.y);
        d.Line(lower, upper);
        lower = XY(xr, By + tB), upper = XY(xr, top - tT);
        if (a > FR) upper = VerticalOnLine(xr, C[4], C[5], upper.y);
        if (c > FR) lower = VerticalOnLine(xr, C[6], C[7], lower.y);
        d.Line(lower, upper);
    }

    const double bearing = r.DistToBearing;
    if (!continuous) {
        d.CentreLine(Bx + bearing, By, top, CentreLineKind::Bearing, true);
        d.CentreLine(Bx + L - bearing, By, top, CentreLineKind::Bearing, false);
    } else if (position == "左边跨") {
        d.CentreLine(Bx + bearing, By, top, CentreLineKind::Bearing, true);
        d.CentreLine(Bx + L, By, top, CentreLineKind::Pier, false);
    } else if (position == "中跨") {
        d.CentreLine(Bx, By, top, CentreLineKind::Pier, true);
        d.CentreLine(Bx + L, By, top, CentreLineKind::Pier, false);
    } else if (position == "右边跨") {
        d.CentreLine(Bx, By, top, CentreLineKind::Pier, true);
        d.CentreLine(Bx + L - bearing, By, top, CentreLineKind::Bearing, false);
    }
}
