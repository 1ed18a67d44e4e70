// The three views of the pile cap's rebar drawing, each from its top-left corner at the origin: the
// elevation looks at a side face (L across), the plan from above (L across, B down; its left half
// read as the bottom face, its right half as the top face), the section at an end face (B across).
// The elevation and the section are one view of a face, drawn with the face's own bars and marks.
// Bars are lines and dots of the thick line width; a bar mark is a leader from a point shared by
// the bars of its kind and one number circle.
#include "subrebar/pile_cap_rebar.h"

#include <cmath>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

// The view's group, erased, and its base (the origin: every view is built there).
std::string StartView(const char* format, int number, const char* prompt) {
    std::string group = FormatGroupName(format, number);
    EraseNamedGroup(group.c_str());
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, prompt, true);
    return group;
}

void Outline(double width, double height, const char* g) {
    SetCurrentLayer("结构");
    AcGePoint3d corners[4] = {XY(0, 0)};
    PolarPoint(corners[0], ge::kThreeHalfPiShort, height, &corners[1]);
    PolarPoint(corners[1], 0, width, &corners[2]);
    PolarPoint(corners[2], ge::kHalfPiShort, height, &corners[3]);
    AddClosedPolyline(corners, 4, g, -1);
}

// The pile stubs under the cap (n piles, the first w/2 from the left face, s apart), cut by break
// lines half a diameter down, with their axes.
void PileStubs(const DrawingParameters& style, int n, double w, double s, double H, double D, const char* g) {
    SetCurrentLayer("结构");
    for (int j = 0; j < n; ++j) {
        const double c = w / 2 + j * s;
        AddLinePolyline(XY(c - D / 2, -H), XY(c - D / 2, -H - D / 2), g, -1);
        AddLinePolyline(XY(c + D / 2, -H), XY(c + D / 2, -H - D / 2), g, -1);
        DrawDoubleBreakLine(style, XY(c - D / 2, -H - D / 2), XY(c + D / 2, -H - D / 2), g);
    }
    SetCurrentLayer("点划线");
    for (int j = 0; j < n; ++j) AddLinePolyline(XY(w / 2 + j * s, -H + D / 4), XY(w / 2 + j * s, -H - 0.75 * D), g, -1);
}

// The lower chain: the corner to the first pile axis, the pile spacings, the last axis to the
// far corner.
void PileChain(DimensionBuilder& d, int n, double w, double s, double length, double H, double D, double h,
               const char* g, const CString& textStyle) {
    const double line = -H - D / 2 - 2 * h;
    const double y = -H - 0.75 * D;
    DimensionAcross(d, XY(0, -H), XY(w / 2, y), line, nullptr, g, textStyle);
    for (int j = 0; j + 1 < n; ++j)
        DimensionAcross(d, XY(w / 2 + j * s, y), XY(w / 2 + (j + 1) * s, y), line, nullptr, g, textStyle);
    DimensionAcross(d, XY(w / 2 + (n - 1) * s, y), XY(length, -H), line, nullptr, g, textStyle);
}

// A chain along one edge from 0: 5, e, m × s (its text), e, 5; `at` makes a point at a distance
// along it.
template <class At, class Dim>
void EndBarChain(DimensionBuilder& d, int m, double e, double s, At at, Dim dim, const char* g) {
    const double marks[] = {0, 5, 5 + e, 5 + e + m * s, 5 + 2 * e + m * s, 10 + 2 * e + m * s};
    const CString chain = SpacingChainText(m, s);
    for (int i = 0; i < 5; ++i) dim(d, at(marks[i]), at(marks[i + 1]), i == 2 ? static_cast<LPCTSTR>(chain) : nullptr, g);
}

// The leader of a dot seen end-on: from the dot at 45° down to the right, 2a across and down.
AcGePoint3d DotLeader(AcGePoint3d q, double a, const char* g) {
    AcGePoint3d end;
    PolarPoint(q, -ge::kQuarterPiShort, 2 * a / std::sin(ge::kQuarterPiShort), &end);
    AddLinePolyline(q, end, g, -1);
    return end;
}

// Where the mark of the lowest bars of a view hangs below the cap, between the pile stubs: a
// quarter of the way from the first pile axis to the second (half-way would put the circle on the
// text of the spacing's dimension below it), or, under a single pile, half-way between the cap's
// face and the pile.
double BetweenPiles(int n, double w, double s, double D) { return n >= 2 ? w / 2 + s / 4 : (w / 2 - D / 2) / 2; }

// What differs between the two face views: the elevation looks at a side face along the length L
// (N2's dots and N4's legs across it, N3 and N6 in the layers, N1 at the bottom), the section at an
// end face across the width B (N1's dots and N3's legs, N4 and N5 in the layers with N6's dots at
// their ends, N2 at the bottom).
struct CapFace {
    const char* group;      // the group's format
    const char* prompt;
    const char* title;
    double length;          // along the view
    double spacing;         // of the bars along the view
    int spaces;             // their spaces
    double endGap;          // their end gaps
    double pileMargin, pileSpacing;
    int piles;
    const std::vector<double>* stations;  // the bars across, from the left face
    bool endStationsBare;   // the first and last station hold only a leg
    AcGeVector3d dot;       // from (station, -H) to the dot of a bar across
    double dotReach;        // in h beyond the face: the dot mark's leader ends there, its circle 1 h further
    const char* dotMark;
    const char* legMark;
    const char* layerMarks[2];  // the top layer's, the lower layers'
    bool sideBarDots;       // the lower layers end in dots of the bars along the other faces
    double bottomBarHeight; // over the soffit
    const char* bottomMark;
    double chainOffset, overallOffset;  // in h left of the face: the side bars' chain, the height
};

// One face view from its top-left corner: outline and pile stubs, the bars across with their legs
// and dots, the layers, the bottom bar, the chains along the top and under the piles and down the
// left face, the title.
void DrawCapFace(const CapFace& f, const PileCapRebarRecord& r, const PileCapBarLayout& c, int number,
                 const DrawingParameters& style) {
    const std::string name = StartView(f.group, number, f.prompt);
    const char* g = name.c_str();
    NumberCircles circles(style, AnnotationTextHeight(style), g);
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double L = f.length, H = r.CapThickness, a = r.BottomLayerHeight, D = r.PileDiameter;
    const double s = f.spacing, s3 = r.SideBarSpacing;
    const std::vector<double>& stations = *f.stations;

    Outline(L, H, g);
    PileStubs(style, f.piles, f.pileMargin, f.pileSpacing, H, D, g);

    // The bars across: their legs at every station, their dots where a bar lies along the bottom.
    const double yA = -5 - 1.5 * s3;
    bool dotMarked = false;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double x = stations[i];
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -5), XY(x, -H + 5), g, w);
        if (f.endStationsBare && (i == 0 || i + 1 == stations.size())) continue;
        // The dot beside its leg on the side towards the middle: the last one inside the cap too.
        const AcGePoint3d q = XY(x, -H) + (x > L / 2 ? AcGeVector3d(-f.dot.x, f.dot.y, 0) : f.dot);
        AddRebarPoint(q, w, g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(L + 2 * h, yA), XY(x, yA), "", g);
        const AcGePoint3d end = DotLeader(q, a, g);
        if (!dotMarked) {
            dotMarked = true;
            AddLinePolyline(end, XY(L + f.dotReach * h, end.y), g, -1);
            circles.Place(XY(L + (f.dotReach + 1) * h, end.y), AcGeVector3d(1, 0, 0), f.dotMark);
        }
    }
    circles.Place(XY(L + 3 * h, yA), AcGeVector3d(1, 0, 0), f.legMark);

    // The layers: the top bars at k = 0, the side bars below; each mark half a spacing beside a bar
    // across.
    const double xTop = 5 + f.endGap + (f.spaces / 3 + 0.5) * s, xSide = 5 + f.endGap + (2 * f.spaces / 3 + 0.5) * s;
    const double diagonal = 2 * h / std::sin(ge::kQuarterPiShort);
    AcGePoint3d E, E2;
    for (int k = 0; k <= c.K; ++k) {
        const double z = -c.t[k];
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(5, z), XY(L - 5, z), g, w);
        if (f.sideBarDots && k >= 1) {
            const AcGePoint3d p = XY(5 + (c.d[6] + c.d[4]) / 2, z + (c.d[6] + c.d[5]) / 2);
            const AcGePoint3d p2 = XY(L - 5 - (c.d[6] + c.d[4]) / 2, z + (c.d[6] + c.d[5]) / 2);
            AddRebarPoint(p, w, g, w);
            AddRebarPoint(p2, w, g, w);
            SetCurrentLayer("注释");
            PolarPoint(p, ge::kThreeQuarterPiShort, diagonal, &E);
            PolarPoint(p2, ge::kQuarterPiShort, diagonal, &E2);
            AddLinePolyline(p, E, g, -1);
            AddLinePolyline(p2, E2, g, -1);
        }
        SetCurrentLayer("注释");
        const double x = k == 0 ? xTop : xSide;
        DrawArrowText(style, XY(x, 2 * h), XY(x, z), "", g);
        // One circle for all the side layers.
        if (k <= 1) circles.Place(XY(x, 3 * h), AcGeVector3d(0, 1, 0), f.layerMarks[k]);
    }
    // The side bars' dots: the lower layers' leaders end on two collectors.
    if (f.sideBarDots && c.K >= 1) {
        for (const AcGePoint3d& e : {E, E2}) {
            AddLinePolyline(e, XY(e.x, h), g, -1);
            circles.Place(XY(e.x, 2 * h), AcGeVector3d(0, 1, 0), "6");
        }
    }

    const double yb = -H + f.bottomBarHeight, xa = BetweenPiles(f.piles, f.pileMargin, f.pileSpacing, D);
    SetCurrentLayer("钢筋");
    AddLinePolyline(XY(5, yb), XY(L - 5, yb), g, w);
    SetCurrentLayer("注释");
    DrawArrowText(style, XY(xa, -H - 2 * h), XY(xa, yb), "", g);
    circles.Place(XY(xa, -H - 3 * h), AcGeVector3d(0, -1, 0), f.bottomMark);

    DimensionBuilder d;
    EndBarChain(d, f.spaces, f.endGap, s, [](double x) { return XY(x, 0); },
                [&](DimensionBuilder& b, AcGePoint3d p, AcGePoint3d q, const char* text, const char* group) {
                    DimensionAcross(b, p, q, 4 * h, text, group, style.DimTextStyle);
                }, g);
    DimensionAcross(d, XY(0, 0), XY(L, 0), 6 * h, nullptr, g, style.DimTextStyle);
    PileChain(d, f.piles, f.pileMargin, f.pileSpacing, L, H, D, h, g, style.DimTextStyle);
    const double chain = -f.chainOffset * h;
    DimensionAlong(d, XY(0, 0), XY(0, -5), chain, nullptr, g, style.DimTextStyle);
    // A cap too thin for a side layer (K = 0) has no spacing chain.
    if (c.K >= 1) DimensionAlong(d, XY(0, -5), XY(0, -5 - c.K * s3), chain, SpacingChainText(c.K, s3), g, style.DimTextStyle);
    DimensionAlong(d, XY(0, -5 - c.K * s3), XY(0, -H), chain, nullptr, g, style.DimTextStyle);
    DimensionAlong(d, XY(0, 0), XY(0, -H), -f.overallOffset * h, nullptr, g, style.DimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(L / 2, 10 * h), f.title, g);
}

}  // namespace

void DrawPileCapRebarElevation(const PileCapRebarRecord& r, const PileCapBarLayout& c, int number,
                               const DrawingParameters& style) {
    const CapFace side{"LM_%d", "\n请定位承台钢筋立面基点(左上角点):", "立面",
                       r.CapLength, r.SpacingAlongLength, c.m1, c.e1,
                       c.wx, r.PileSpacingAlongLength, r.PilesAlongLength,
                       &c.u, false, AcGeVector3d((c.d[4] + c.d[2]) / 2, r.BottomLayerHeight, 0), 4, "2", "4",
                       {"3", "6"}, false, r.BottomLayerHeight + (c.d[2] + c.d[1]) / 2, "1",
                       2, 4};
    DrawCapFace(side, r, c, number, style);
}

void DrawPileCapRebarSection(const PileCapRebarRecord& r, const PileCapBarLayout& c, int number,
                             const DrawingParameters& style) {
    const CapFace end{"CM_%d", "\n请定位承台钢筋横断面基点(左上角点):", "侧面",
                      r.CapWidth, r.SpacingAcrossWidth, c.m2, c.e2,
                      c.wy, r.PileSpacingAlongWidth, r.PilesAlongWidth,
                      &c.v, true,
                      AcGeVector3d((c.d[3] + c.d[1]) / 2, r.BottomLayerHeight + (c.d[2] + c.d[1]) / 2, 0), 2, "1", "3",
                      {"4", "5"}, true, r.BottomLayerHeight, "2",
                      4, 6};
    DrawCapFace(end, r, c, number, style);
}

void DrawPileCapRebarPlan(const PileCapRebarRecord& r, const PileCapBarLayout& c, int number,
                          const DrawingParameters& style) {
    const std::string name = StartView("PM_%d", number, "\n请定位承台钢筋平面基点:");
    const char* g = name.c_str();
    NumberCircles circles(style, AnnotationTextHeight(style), g);
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double L = r.CapLength, B = r.CapWidth, D = r.PileDiameter;
    const double s1 = r.SpacingAlongLength, s2 = r.SpacingAcrossWidth;

    Outline(L, B, g);
    SetCurrentLayer("虚线");
    for (int j = 0; j < r.PilesAlongLength; ++j)
        for (int k = 0; k < r.PilesAlongWidth; ++k)
            AddRebarDot(XY(c.wx / 2 + j * r.PileSpacingAlongLength, -c.wy / 2 - k * r.PileSpacingAlongWidth), D / 2, g, -1);

    // The bars across the width: N2 marked in the left half, N4 in the right.
    const double yL = -5 - c.e2 - (c.m2 / 3 + 0.5) * s2, yR = -B + 5 + c.e2 + (c.m2 / 3 + 0.5) * s2;
    for (double x : c.u) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -5), XY(x, -B + 5), g, w);
        SetCurrentLayer("注释");
        if (x <= L / 2)
            DrawArrowText(style, XY(-2 * h, yL), XY(x, yL), "", g);
        else
            DrawArrowText(style, XY(L + 2 * h, yR), XY(x, yR), "", g);
    }
    circles.Place(XY(-3 * h, yL), AcGeVector3d(-1, 0, 0), "2");
    circles.Place(XY(L + 3 * h, yR), AcGeVector3d(1, 0, 0), "4");

    // The side bars seen from above along the faces, marked only where the cap has a side layer
    // (K = 0: N5 and N6 scheduled at count 0, no mark on the edge bars of the meshes).
    const double y5 = -5 - c.e2 - 2.5 * s2;
    if (c.K >= 1) {
        DrawArrowText(style, XY(L - 5 + 2 * h, y5), XY(L - 5, y5), "", g);
        circles.Place(XY(L - 5 + 3 * h, y5), AcGeVector3d(1, 0, 0), "5");
    }

    // The bars along the length: N1 marked in the left half, N3 in the right; the outer ones N6.
    const double t = (c.m1 / 3 + 0.5) * s1, xl = 5 + c.e1 + t, xr = L - 5 - c.e1 - t;
    for (std::size_t i = 0; i < c.v.size(); ++i) {
        const double y = -c.v[i];
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(5, y), XY(L - 5, y), g, w);
        SetCurrentLayer("注释");
        if (i > 0 && i + 1 < c.v.size()) {
            DrawArrowText(style, XY(xl, 2 * h), XY(xl, y), "", g);
            DrawArrowText(style, XY(xr, 2 * h), XY(xr, y), "", g);
        }
    }
    circles.Place(XY(xl, 3 * h), AcGeVector3d(0, 1, 0), "1");
    circles.Place(XY(xr, 3 * h), AcGeVector3d(0, 1, 0), "3");
    if (c.K >= 1) {
        DrawArrowText(style, XY(L / 2, -5 + 2 * h), XY(L / 2, -5), "", g);
        circles.Place(XY(L / 2, -5 + 3 * h), AcGeVector3d(0, 1, 0), "6");
    }

    DimensionBuilder d;
    EndBarChain(d, c.m1, c.e1, s1, [&](double x) { return XY(x, -B); },
                [&](DimensionBuilder& b, AcGePoint3d p, AcGePoint3d q, const char* text, const char* group) {
                    DimensionAcross(b, p, q, -B - 2 * h, text, group, style.DimTextStyle);
                }, g);
    DimensionAcross(d, XY(0, -B), XY(L, -B), -B - 4 * h, nullptr, g, style.DimTextStyle);
    EndBarChain(d, c.m2, c.e2, s2, [](double y) { return XY(0, -y); },
                [&](DimensionBuilder& b, AcGePoint3d p, AcGePoint3d q, const char* text, const char* group) {
                    DimensionAlong(b, p, q, -4 * h, text, group, style.DimTextStyle);
                }, g);
    DimensionAlong(d, XY(0, 0), XY(0, -B), -6 * h, nullptr, g, style.DimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(L / 4, 8 * h), "半底面", g);
    DrawViewTitle(style, XY(3 * L / 4, 8 * h), "半顶面", g);
}
