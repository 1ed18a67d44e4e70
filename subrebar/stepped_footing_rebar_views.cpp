// The three views of the stepped footing's rebar drawing, each with the top-left corner of the
// footing's bounding box at the origin: the elevation and the plan are halves about the centre line
// x = P + W/2 (W across), the side view a section along the length (L across). Outlines, centre
// lines, leaders and ticks take the drawing's polyline width, bars the thick line width.
#include <cmath>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "platform/ge/short_pi.h"
#include "rebarsheet/rebar_view_marks.h"
#include "subrebar/stepped_footing_rebar.h"

namespace {

// One link of a dimension chain: its length and text (empty: the measured length). A link of no
// length is not drawn.
struct Link {
    double length;
    CString text;
};

// Horizontal links from x along y (direction +1 right, -1 left), their line at lineY; the end x.
double ChainAcross(DimensionBuilder& d, double x, int direction, double y, double lineY,
                   std::initializer_list<Link> links, const char* g, const CString& textStyle) {
    for (const Link& link : links) {
        const double next = x + direction * link.length;
        DimensionAcross(d, XY(x, y), XY(next, y), lineY,
                        link.text.IsEmpty() ? nullptr : static_cast<LPCTSTR>(link.text), g, textStyle);
        x = next;
    }
    return x;
}

// Vertical links from y downwards along x, their line at lineX; the end y.
double ChainDown(DimensionBuilder& d, double y, double x, double lineX, std::initializer_list<Link> links,
                 const char* g, const CString& textStyle) {
    for (const Link& link : links) {
        const double next = y - link.length;
        DimensionAlong(d, XY(x, y), XY(x, next), lineX, link.text.IsEmpty() ? nullptr : static_cast<LPCTSTR>(link.text),
                       g, textStyle);
        y = next;
    }
    return y;
}

void StartView(const char* group, const char* prompt) {
    EraseNamedGroup(group);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, prompt, true);
}

// The outline of two stacked steps seen from the side: the upper step `upper` wide from x = side
// on the lower step `side + upper + side` wide.
void StepsOutline(double side, double upper, double H1, double H2, const char* g) {
    SetCurrentLayer("结构");
    const double yb = -H1 - H2, total = 2 * side + upper;
    const AcGePoint3d outline[8] = {XY(side, 0),  XY(side, -H1), XY(0, -H1),            XY(0, yb),
                                    XY(total, yb), XY(total, -H1), XY(side + upper, -H1), XY(side + upper, 0)};
    AddClosedPolyline(outline, 8, g, -1);
}

// A dot of the thick width and its tick 3h long at the angle; the tick's end.
AcGePoint3d DotWithTick(AcGePoint3d p, double angle, double h, double w, const char* g) {
    SetCurrentLayer("钢筋");
    AddRebarPoint(p, w, g, w);
    SetCurrentLayer("注释");
    AcGePoint3d end;
    PolarPoint(p, angle, 3 * h, &end);
    AddLinePolyline(p, end, g, -1);
    return end;
}

// The ties N8 along the side view: every fifth length spacing from each leg of N7 (standing `t`
// outside its dots) towards the middle, a tie on the middle drawn and counted from both sides; none
// where the first stands past the middle of a short upper step.
std::vector<double> TieStations(const SteppedFootingRebarRecord& r, const SteppedFootingBarLayout& f) {
    const double L = r.UpperStepLength, Q = r.LengthProjection, sL = r.LengthSpacing, t = (f.o[7] + f.o[5]) / 2;
    const double xl = Q + 5 - t, xr = Q + L - 5 + t;
    const double first = f.eL != 0 ? 4 * sL + f.eL : 5 * sL, middleX = Q + L / 2;
    std::vector<double> xs;
    for (double x = xl + first; x <= middleX; x += 5 * sL) xs.push_back(x);
    for (double x = xr - first; x >= middleX; x -= 5 * sL) xs.push_back(x);
    return xs;
}

}  // namespace

void DrawSteppedFootingElevation(const SteppedFootingRebarRecord& r, const SteppedFootingBarLayout& f, double h,
                                 double w, const DrawingParameters& style, const char* g) {
    const CString& dimTextStyle = style.DimTextStyle;
    StartView(g, "\n请定位基础钢筋立面基点(左上角点):");
    NumberCircles circles(style, h, g);
    const double W = r.UpperStepWidth, P0 = r.WidthProjection, H1 = r.UpperStepHeight, H2 = r.LowerStepHeight;
    const double sW = r.WidthSpacing, sU = r.UpperSideSpacing, sD = r.LowerSideSpacing;
    const double yb = -H1 - H2, xr = P0 + W - 5, xc = P0 + W / 2, right = 2 * P0 + W;

    StepsOutline(P0, W, H1, H2, g);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(xc, h), XY(xc, yb - h), g, -1);

    // The right half, section Ⅱ-Ⅱ through the upper step.
    SetCurrentLayer("钢筋");
    AddLinePolyline(XY(xc, -5), XY(xr, -5), g, w);
    SetCurrentLayer("注释");
    const double x2 = xr - f.eW - 2.5 * sW;
    DrawArrowText(style, XY(x2, 2 * h), XY(x2, -5), "", g);
    circles.Place(XY(x2, 3 * h), AcGeVector3d(0, 1, 0), "2");
    // N5 from the top down, sU apart after the top cover, the last at the lower step's top cover: as
    // the side view shows them and the right-hand chain measures them.
    const double x5 = xr - f.eW - (f.nW / 3 + 0.5) * sW;
    for (int i = 0; i <= f.nU; ++i) {
        const double y = i < f.nU ? -5 - (i + 1) * sU : -H1 - 5;
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(xc, y), XY(xr, y), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(x5, h), XY(x5, y), "", g);
        if (i == 0) circles.Place(XY(x5, 2 * h), AcGeVector3d(0, 1, 0), "5");
    }
    SetCurrentLayer("钢筋");
    const AcGePoint3d n3[4] = {XY(xc, yb + 5), XY(right - 5, yb + 5), XY(right - 5, -H1 - 5), XY(W - 5, -H1 - 5)};
    AddPolylineRange(n3, 4, g, w, 1);
    SetCurrentLayer("注释");
    const double x3 = (right - 5) - P0 - 2.5 * sW;
    DrawArrowText(style, XY(x3, yb + 5 - 2 * h), XY(x3, yb + 5), "", g);
    circles.Place(XY(x3, yb + 5 - 3 * h), AcGeVector3d(0, -1, 0), "3");
    const double ym = -H1 - H2 / 2 + 5;
    for (double x : StationRun(xr, -1, f.eW, sW, f.nW / 2 + 2, xc).stations) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -5), XY(x, yb + 5), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(right + 2 * h, ym), XY(x, ym), "", g);
    }
    circles.Place(XY(right + 3 * h, ym), AcGeVector3d(1, 0, 0), "7");
    // The ties stand in the planes of the stirrups they join; none on an upper step too short for one.
    if (!TieStations(r, f).empty()) circles.Place(XY(right + 5 * h, ym), AcGeVector3d(1, 0, 0), "8");

    // The left half, section Ⅰ-Ⅰ through the lower step.
    const double x4 = 5 + (f.nW / 3 + f.nP + 0.5) * sW + f.rP + f.eW;
    for (int k = 0; k <= f.nD; ++k) {
        const double y = -H1 - 5 - k * sD;
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(5, y), XY(xc, y), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(x4, -H1 + 2 * h), XY(x4, y), "", g);
    }
    circles.Place(XY(x4, -H1 + 3 * h), AcGeVector3d(0, 1, 0), "4");
    const double y6 = -H1 - 5 - (f.nD / 2 + 0.5) * sD;
    const StationRunResult outer = StationRun(5, 1, f.rP, sW, f.nP + 2, P0);
    std::vector<double> sixes = outer.stations;
    for (double x : StationRun(outer.end, 1, f.eW, sW, f.nW / 2 + 2, xc).stations) sixes.push_back(x);
    for (double x : sixes) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -H1 - 5), XY(x, yb + 5), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(-2 * h, y6), XY(x, y6), "", g);
    }
    circles.Place(XY(-3 * h, y6), AcGeVector3d(-1, 0, 0), "6");
    SetCurrentLayer("钢筋");
    AddLinePolyline(XY(5, yb + 5), XY(xc, yb + 5), g, w);
    SetCurrentLayer("注释");
    const double x1 = 5 + (f.nW / 6 + f.nP + 0.5) * sW + f.rP + f.eW;
    DrawArrowText(style, XY(x1, yb - 2 * h), XY(x1, yb + 5), "", g);
    circles.Place(XY(x1, yb - 3 * h), AcGeVector3d(0, -1, 0), "1");

    // The rows below the footing and over its top stand two text heights further out than the
    // circles of N1, N3, N2 and N5 reach, so that no circle stands on a dimension's text.
    DimensionBuilder d;
    const double end = ChainAcross(d, 0, 1, yb, yb - 6 * h,
                                   {{5, ""}, {f.rP, ""}, {f.nP * sW, SpacingChainText(f.nP, sW)}, {f.eW, ""},
                                    {f.nW / 2 * sW, SpacingChainText(f.nW / 2, sW)}},
                                   g, dimTextStyle);
    DimensionAcross(d, XY(end, yb), XY(xc, yb), yb - 6 * h, nullptr, g, dimTextStyle);
    const double far = ChainAcross(d, xr, -1, yb, yb - 6 * h,
                                   {{f.eW, ""}, {f.nW / 2 * sW, SpacingChainText(f.nW / 2, sW)}}, g, dimTextStyle);
    DimensionAcross(d, XY(far, yb), XY(xc, yb), yb - 6 * h, nullptr, g, dimTextStyle);
    DimensionAcross(d, XY(xr, yb), XY(right, yb), yb - 6 * h, nullptr, g, dimTextStyle);
    DimensionAcross(d, XY(0, yb), XY(right, yb), yb - 8 * h, nullptr, g, dimTextStyle);
    DimensionAcross(d, XY(0, -H1), XY(P0, -H1), -H1 + 2 * h, nullptr, g, dimTextStyle);
    DimensionAcross(d, XY(P0 + W, -H1), XY(right, -H1), -H1 + 2 * h, nullptr, g, dimTextStyle);
    DimensionAcross(d, XY(P0, 0), XY(P0 + W, 0), 6 * h, nullptr, g, dimTextStyle);
    ChainDown(d, -H1, 0, -4 * h, {{5, ""}, {f.nD * sD, SpacingChainText(f.nD, sD)}, {f.rD, ""}, {5, ""}}, g,
              dimTextStyle);
    DimensionAlong(d, XY(0, -H1), XY(0, yb), -6 * h, nullptr, g, dimTextStyle);
    const double chainEnd = ChainDown(d, 0, P0 + W, right + 2 * h, {{5, ""}, {f.nU * sU, SpacingChainText(f.nU, sU)}},
                                      g, dimTextStyle);
    DimensionAlong(d, XY(P0 + W, chainEnd), XY(right, -H1), right + 2 * h, nullptr, g, dimTextStyle);
    DimensionAlong(d, XY(P0 + W, 0), XY(right, -H1), right + 4 * h, nullptr, g, dimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY((P0 + W / 2) * 0.5, 10 * h), "半Ⅰ-Ⅰ", g);
    DrawViewTitle(style, XY((P0 + W / 2) * 1.5, 10 * h), "半Ⅱ-Ⅱ", g);
}

void DrawSteppedFootingPlan(const SteppedFootingRebarRecord& r, const SteppedFootingBarLayout& f, double h, double w,
                            const DrawingParameters& style, const char* g, SteppedFootingViewCounts& counts) {
    const CString& dimTextStyle = style.DimTextStyle;
    StartView(g, "\n请定位基础钢筋平面基点:");
    NumberCircles circles(style, h, g);
    const double W = r.UpperStepWidth, L = r.UpperStepLength, P0 = r.WidthProjection, Q = r.LengthProjection;
    const double sW = r.WidthSpacing, sL = r.LengthSpacing, sQ = r.ProjectionSpacing;
    const double yB = -(2 * Q + L), xc = P0 + W / 2, right = 2 * P0 + W;

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {XY(0, 0), XY(0, yB), XY(right, yB), XY(right, 0)};
    AddClosedPolyline(outline, 4, g, -1);
    const AcGePoint3d upper[4] = {XY(xc, -Q), XY(P0 + W, -Q), XY(P0 + W, -Q - L), XY(xc, -Q - L)};
    AddPolylineRange(upper, 4, g, -1, 1);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(xc, h), XY(xc, yB - h), g, -1);

    // Each half's lines are counted there: one on the centre line counts for both.
    const double y6 = -5 - (f.nL / 6 + 0.5) * sL - f.nQ * sQ - f.eL - f.rQ;
    const StationRunResult outer = StationRun(5, 1, f.rP, sW, f.nP + 2, P0);
    std::vector<double> sixes = outer.stations;
    for (double x : StationRun(outer.end, 1, f.eW, sW, f.nW / 2 + 2, xc).stations) sixes.push_back(x);
    for (double x : sixes) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -5), XY(x, yB + 5), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(-2 * h, y6), XY(x, y6), "", g);
    }
    circles.Place(XY(-3 * h, y6), AcGeVector3d(-1, 0, 0), "6");
    counts.K6 = static_cast<int>(sixes.size());

    const double y7 = -Q - L + 5 + (f.nL / 3 + 0.5) * sL + f.eL;
    const std::vector<double> sevens = StationRun(P0 + W - 5, -1, f.eW, sW, f.nW / 2 + 2, xc).stations;
    for (double x : sevens) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, -Q - 5), XY(x, -Q - L + 5), g, w);
        SetCurrentLayer("注释");
        DrawArrowText(style, XY(P0 + W + 2 * h, y7), XY(x, y7), "", g);
    }
    circles.Place(XY(P0 + W + 3 * h, y7), AcGeVector3d(1, 0, 0), "7");
    counts.K7 = static_cast<int>(sevens.size());

    const double x1 = 5 + (f.nP / 2 + 0.5) * sW + f.rP;
    auto projection = [&](const StationRunResult& run) {
        for (double y : run.stations) {
            SetCurrentLayer("钢筋");
            AddLinePolyline(XY(5, y), XY(xc, y), g, w);
            SetCurrentLayer("注释");
            DrawArrowText(style, XY(x1, 2 * h), XY(x1, y), "", g);
        }
    };
    projection(StationRun(-5, -1, f.rQ, sQ, f.nQ + 2, -Q));
    projection(StationRun(yB + 5, 1, f.rQ, sQ, f.nQ + 2, -Q - L));
    circles.Place(XY(x1, 3 * h), AcGeVector3d(0, 1, 0), "1");

    const double x3 = 5 + (f.nP + f.nW / 3 + 0.5) * sW + f.rP + f.eW, x2 = (P0 + W - 5) - (f.nW / 3 + 0.5) * sW - f.eW;
    for (double y : StationRun(-Q - L + 5, 1, f.eL, sL, f.nL + 3, -Q, true).stations) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(5, y), XY(P0 + W - 5, y), g, w);
        SetCurrentLayer("注释");
        for (double x : {x1, x3, x2}) DrawArrowText(style, XY(x, 2 * h), XY(x, y), "", g);
    }
    circles.Place(XY(x3, 3 * h), AcGeVector3d(0, 1, 0), "3");
    circles.Place(XY(x2, 3 * h), AcGeVector3d(0, 1, 0), "2");

    DimensionBuilder d;
    ChainAcross(d, 0, 1, yB, yB - 2 * h,
                {{5, ""}, {f.rP, ""}, {f.nP * sW, SpacingChainText(f.nP, sW)}, {f.eW, ""}, {f.nW * sW, SpacingChainText(f.nW, sW)}, {f.eW, ""},
                 {5, ""}},
                g, dimTextStyle);
    ChainAcross(d, P0 + W, -1, yB, yB - 4 * h, {{W / 2, ""}, {P0 + W / 2, ""}}, g, dimTextStyle);
    ChainDown(d, 0, 0, -4 * h,
              {{5, ""}, {f.rQ, ""}, {f.nQ * sQ, SpacingChainText(f.nQ, sQ)}, {f.eL, ""}, {f.nL * sL, SpacingChainText(f.nL, sL)}, {f.eL, ""},
               {f.nQ * sQ, SpacingChainText(f.nQ, sQ)}, {f.rQ, ""}, {5, ""}},
              g, dimTextStyle);
    DimensionAlong(d, XY(0, 0), XY(0, yB), -6 * h, nullptr, g, dimTextStyle);
    ChainDown(d, -Q, P0 + W, right + 2 * h,
              {{5, ""}, {f.eL, ""}, {f.nL * sL, SpacingChainText(f.nL, sL)}, {f.eL, ""}, {5, ""}}, g, dimTextStyle);
    DimensionAlong(d, XY(P0 + W, -Q), XY(P0 + W, -Q - L), right + 4 * h, nullptr, g, dimTextStyle);

    DrawSectionMark(style, XY(-10 * h, -5), XY(right + 10 * h, -5), "Ⅰ", g);
    DrawSectionMark(style, XY(-10 * h, -Q - 5), XY(right + 10 * h, -Q - 5), "Ⅱ", g);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(P0 + W / 4, 8 * h), "半底面", g);
    DrawViewTitle(style, XY(P0 + 3 * W / 4, 8 * h), "半顶面", g);
}

void DrawSteppedFootingSideView(const SteppedFootingRebarRecord& r, const SteppedFootingBarLayout& f, double h,
                                double w, const DrawingParameters& style, const char* g,
                                SteppedFootingViewCounts& counts) {
    const CString& dimTextStyle = style.DimTextStyle;
    StartView(g, "\n请定位基础钢筋横断面基点(左上角点):");
    NumberCircles circles(style, h, g);
    const double L = r.UpperStepLength, Q = r.LengthProjection, H1 = r.UpperStepHeight, H2 = r.LowerStepHeight;
    const double sL = r.LengthSpacing, sQ = r.ProjectionSpacing, sU = r.UpperSideSpacing, sD = r.LowerSideSpacing;
    const double yb = -H1 - H2, right = 2 * Q + L;
    const double q45 = ge::kQuarterPiShort, q135 = 2.3561944901925, q225 = 3.9269908169875;

    StepsOutline(Q, L, H1, H2, g);

    // N2 over and N3 under the upper step.
    const std::vector<double> middle = StationRun(Q + 5, 1, f.eL, sL, f.nL + 3, std::nullopt, true).stations;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const AcGePoint3d top = DotWithTick(XY(middle[i], -5), q45, h, w, g);
        const AcGePoint3d bottom = DotWithTick(XY(middle[i], yb + 5), q45, h, w, g);
        if (i == 0) {
            AddLinePolyline(top, XY(Q + L + 2 * h, top.y), g, -1);
            circles.Place(XY(Q + L + 3 * h, top.y), AcGeVector3d(1, 0, 0), "2");
            AddLinePolyline(bottom, XY(right + 2 * h, bottom.y), g, -1);
            circles.Place(XY(right + 3 * h, bottom.y), AcGeVector3d(1, 0, 0), "3");
        }
    }
    // N4 over and N1 under the two length projections, called out at the outer side of each.
    for (int side : {1, -1}) {
        const std::vector<double> xs = StationRun(side > 0 ? 5 : right - 5, side, f.rQ, sQ, f.nQ + 1).stations;
        const double callout = side > 0 ? -2 * h : right + 2 * h, circle = side > 0 ? -3 * h : right + 3 * h;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const AcGePoint3d top = DotWithTick(XY(xs[i], -H1 - 5), side > 0 ? q135 : q45, h, w, g);
            const AcGePoint3d bottom = DotWithTick(XY(xs[i], yb + 5), side > 0 ? q225 : -q45, h, w, g);
            if (i + 1 == xs.size()) {
                AddLinePolyline(top, XY(callout, top.y), g, -1);
                circles.Place(XY(circle, top.y), AcGeVector3d(-side, 0, 0), "4");
                AddLinePolyline(bottom, XY(callout, bottom.y), g, -1);
                circles.Place(XY(circle, bottom.y), AcGeVector3d(-side, 0, 0), "1");
            }
        }
    }
    // The side layers of N4 and the side bars of N5, called out above each face.
    auto sideDots = [&](int layers, double left, double rightX, auto height, double lineTop, const char* number) {
        for (int k = 1; k <= layers; ++k) {
            const double y = height(k);
            const AcGePoint3d a = DotWithTick(XY(left, y), q135, h, w, g);
            const AcGePoint3d b = DotWithTick(XY(rightX, y), q45, h, w, g);
            if (k == layers)
                for (const AcGePoint3d& end : {a, b}) {
                    AddLinePolyline(end, XY(end.x, lineTop), g, -1);
                    circles.Place(XY(end.x, lineTop + h), AcGeVector3d(0, 1, 0), number);
                }
        }
    };
    sideDots(f.nD, 5, right - 5, [&](int k) { return -H1 - 5 - k * sD; }, -H1 + 2 * h, "4");
    sideDots(f.nU + 1, Q + 5, Q + L - 5, [&](int k) { return k <= f.nU ? -5 - k * sU : -H1 - 5; }, 2 * h, "5");

    // N6 round the lower step, N7 over the upper step, both outside the dots they wrap.
    const double u = (f.o[6] + f.o[4]) / 2, v = (f.o[6] + f.o[1]) / 2;
    const double t = (f.o[7] + f.o[5]) / 2, b = (f.o[7] + f.o[3]) / 2;
    const double top6 = -H1 - 5 + u, left6 = 5 - u, right6 = right - 5 + v, bottom6 = yb + 5 - v;
    counts.n6 = {XY(left6 + 2 * Q, top6), XY(left6, top6),    XY(left6, bottom6),
                 XY(right6, bottom6),    XY(right6, top6), XY(right6 - 2 * Q, top6)};
    SetCurrentLayer("钢筋");
    AddPolylineRange(counts.n6.data(), 6, g, w, 1);
    SetCurrentLayer("注释");
    const double x6 = left6 + 1.5 * Q;
    DrawArrowText(style, XY(x6, top6 + 2 * h), XY(x6, top6), "", g);
    circles.Place(XY(x6, top6 + 3 * h), AcGeVector3d(0, 1, 0), "6");

    const double xl = Q + 5 - t, xr = Q + L - 5 + t, yt = -5 + t, y7b = yb + 5 - b;
    counts.n7 = {XY(xl + h, y7b), XY(xl, y7b), XY(xl, yt), XY(xr, yt), XY(xr, y7b), XY(xr - h, y7b)};
    SetCurrentLayer("钢筋");
    AddPolylineRange(counts.n7.data(), 6, g, w, 1);
    SetCurrentLayer("注释");
    const double y7 = y7b + H2 / 2;
    DrawArrowText(style, XY(xl + 2 * h, y7), XY(xl, y7), "", g);
    circles.Place(XY(xl + 3 * h, y7), AcGeVector3d(1, 0, 0), "7");
    DrawArrowText(style, XY(xr - 2 * h, y7), XY(xr, y7), "", g);
    circles.Place(XY(xr - 3 * h, y7), AcGeVector3d(-1, 0, 0), "7");

    // N8 every fifth length spacing from each leg of N7 towards the middle.
    counts.K8 = 0;
    for (double x : TieStations(r, f)) {
        SetCurrentLayer("钢筋");
        AddLinePolyline(XY(x, y7b), XY(x, yt), g, w);
        DrawLengthLabel(style, XY(x, yt), XY(x, y7b), "N8", g, 0);
        ++counts.K8;
    }

    DimensionBuilder d;
    ChainAcross(d, Q, 1, 0, 4 * h, {{5, ""}, {f.eL, ""}, {f.nL * sL, SpacingChainText(f.nL, sL)}, {f.eL, ""}, {5, ""}},
                g, dimTextStyle);
    DimensionAcross(d, XY(Q, 0), XY(Q + L, 0), 6 * h, nullptr, g, dimTextStyle);
    ChainAcross(d, 0, 1, yb, yb - 4 * h,
                {{5, ""}, {f.rQ, ""}, {f.nQ * sQ, SpacingChainText(f.nQ, sQ)}, {f.eL, ""}, {f.nL * sL, SpacingChainText(f.nL, sL)}, {f.eL, ""},
                 {f.nQ * sQ, SpacingChainText(f.nQ, sQ)}, {f.rQ, ""}, {5, ""}},
                g, dimTextStyle);
    DimensionAcross(d, XY(0, yb), XY(right, yb), yb - 6 * h, nullptr, g, dimTextStyle);
    ChainDown(d, 0, 0, -5 * h,
              {{5, ""}, {f.nU * sU, SpacingChainText(f.nU, sU)}, {f.rU - 5, ""}, {5, ""}, {f.nD * sD, SpacingChainText(f.nD, sD)}, {f.rD, ""},
               {5, ""}},
              g, dimTextStyle);
    DimensionAlong(d, XY(0, 0), XY(0, -H1), -7 * h, nullptr, g, dimTextStyle);
    DimensionAlong(d, XY(0, -H1), XY(0, yb), -7 * h, nullptr, g, dimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(Q + L / 2, 10 * h), "侧面", g);
}
