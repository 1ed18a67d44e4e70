// DBGJ's two views, built at the origin: the elevation along the road (its base the slab's top left
// corner) and the plan (its base the centre of the start end line, under the elevation's left end),
// whose chains run along the skewed ends and sides as rotated dimensions.
#include "subrebar/approach_slab_rebar.h"

#include <algorithm>
#include <cmath>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_view_marks.h"

void DrawApproachSlabElevation(const ApproachSlabRebarRecord& r, const ApproachSlabLayout& c,
                               const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("LM_%d", r.SlabNumber, "\n请定位搭板钢筋立面基点(左上角点):");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double L = r.SlabLength, T = r.SlabThickness, s = c.s;
    const double* d = c.d;
    const int nt = r.TransverseSpaces;

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {XY(0, 0), XY(0, -T), XY(L, -T), XY(L, 0)};
    AddClosedPolyline(outline, 4, group, -1);

    // The longitudinal bars between the end rows of transverse bars, 5 from each end, as in the plan.
    SetCurrentLayer("钢筋");
    AddLinePolyline(XY(5, -5), XY(L - 5, -5), group, w);
    AddLinePolyline(XY(5, -T + 5), XY(L - 5, -T + 5), group, w);
    // The transverse bars end-on, inside the longitudinal bars of their layer.
    const double top = -5 - (d[4] + d[2]) / 2, bottom = -T + 5 + (d[3] + d[1]) / 2;
    for (int i = 0; i <= nt; ++i) {
        AddRebarPoint(XY(5 + i * s, top), w, group, w);
        AddRebarPoint(XY(5 + i * s, bottom), w, group, w);
    }
    // A tie at every second transverse bar, beside it.
    std::vector<double> ties;
    for (int i = 0; i <= nt / 2; ++i) ties.push_back(5 + 2 * i * s + (std::max(d[3], d[4]) + d[5]) / 2);
    for (double x : ties) AddLinePolyline(XY(x, -5), XY(x, -T + 5), group, w);

    // Each dot's leader runs at 45° to h beyond its face, where one line gathers them to the number.
    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    const double sin45 = std::sin(ge::kQuarterPiShort);
    auto gathered = [&](double y, double angle, double reach, const char* number) {
        AcGePoint3d first;
        for (int i = 0; i <= nt; ++i) {
            AcGePoint3d end;
            PolarPoint(XY(5 + i * s, y), angle, reach / sin45, &end);
            AddLinePolyline(XY(5 + i * s, y), end, group, -1);
            if (i == 0) first = end;
        }
        AddLinePolyline(first, XY(L + 4 * h, first.y), group, -1);
        circles.Place(XY(L + 5 * h, first.y), AcGeVector3d(1, 0, 0), number);
    };
    gathered(top, ge::kQuarterPiShort, (d[4] + d[2]) / 2 + h + 5, "4");
    gathered(bottom, -ge::kQuarterPiShort, (d[3] + d[1]) / 2 + h + 5, "3");
    DrawArrowText(style, XY(L / 3, -5 + 5 * h), XY(L / 3, -5), "", group);
    circles.Place(XY(L / 3, -5 + 6 * h), AcGeVector3d(0, 1, 0), "2");
    DrawArrowText(style, XY(2 * L / 3, -T + 5 - 2 * h), XY(2 * L / 3, -T + 5), "", group);
    circles.Place(XY(2 * L / 3, -T + 5 - 3 * h), AcGeVector3d(0, -1, 0), "1");
    for (double x : ties) DrawArrowText(style, XY(L + 4 * h, -T / 2), XY(x, -T / 2), "", group);
    circles.Place(XY(L + 5 * h, -T / 2), AcGeVector3d(1, 0, 0), "5");

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    const CString run = SpacingChainText(nt, s);
    dimensions.Across({{XY(0, 0), XY(5, 0), nullptr}, {XY(5, 0), XY(5 + nt * s, 0), run}, {XY(5 + nt * s, 0), XY(L, 0), nullptr}},
                      2 * h);
    dimensions.Across({{XY(0, 0), XY(L, 0), nullptr}}, 4 * h);
    dimensions.Along({{XY(0, 0), XY(0, top), nullptr}, {XY(0, top), XY(0, bottom), nullptr}, {XY(0, bottom), XY(0, -T), nullptr}},
                     -2 * h);
    dimensions.Along({{XY(0, 0), XY(0, -T), nullptr}}, -4 * h);

    DrawMemberViewTitle(style, XY(L / 2, 8 * h), "立面", group);
}

namespace {

// One chain of the plan from a corner along the direction u: 5, the bars' field of `count` spaces,
// 5, their dimension line 2h off the first piece in the direction `out`; then the whole, its line
// 4h off its middle.
struct PlanChain {
    AcGePoint3d corner;
    double u, length;
    int count;
    double out, rotation, oblique;
};

void DrawPlanChain(const PlanChain& k, double h, const char* group, const CString& textStyle) {
    AcGePoint3d p[4] = {k.corner};
    PolarPoint(p[0], k.u, 5, &p[1]);
    PolarPoint(p[1], k.u, k.length, &p[2]);
    PolarPoint(p[2], k.u, 5, &p[3]);
    auto dimension = [&](AcGePoint3d a, AcGePoint3d b, AcGePoint3d line, const char* text) {
        DimensionBuilder d;
        d.SetAllWithAngles(a, b, line, k.rotation, k.oblique, 0, text, textStyle, group);
        d.CreateRotated();
    };
    AcGePoint3d middle, line;
    MidPoint(&middle, p[0], p[1]);
    PolarPoint(middle, k.out, 2 * h, &line);
    const CString run = SpacingChainText(k.count, k.length / k.count);
    dimension(p[0], p[1], line, nullptr);
    dimension(p[1], p[2], line, run);
    dimension(p[2], p[3], line, nullptr);
    MidPoint(&middle, p[0], p[3]);
    PolarPoint(middle, k.out, 4 * h, &line);
    dimension(p[0], p[3], line, nullptr);
}

}  // namespace

ApproachSlabPlanResult DrawApproachSlabRebarPlan(const ApproachSlabRebarRecord& r, const ApproachSlabLayout& c,
                                                 double x0, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("PM_%d", r.SlabNumber, "\n请定位搭板钢筋平面基点:");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth, pi = ge::kPiShort;
    const ApproachSlabPlan p = ComputeApproachSlabPlan(r, c, XY(x0, 0));

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {p.V0, p.V1, p.V3, p.V2};
    AddClosedPolyline(outline, 4, group, -1);

    SetCurrentLayer("钢筋");
    for (const ApproachSlabPlan::Bar& bar : p.transverse) AddLinePolyline(bar.first, bar.second, group, w);
    for (const AcGePoint3d& tie : p.ties) AddRebarPoint(tie, w, group, w);
    for (const ApproachSlabPlan::Bar& bar : p.longitudinal) AddLinePolyline(bar.first, bar.second, group, w);

    // The chains along the ends and the sides, their extension lines turned by the oblique angle.
    SetCurrentLayer("标注");
    double alphaU = 0, alphaD = 0;
    AngleOfPoints(p.K2, p.K4, &alphaU);
    AngleOfPoints(p.K1, p.K3, &alphaD);
    const int nt = r.TransverseSpaces, nl = r.LongitudinalSpaces;
    const PlanChain chains[] = {
        {p.V0, c.A + pi, Distance2d(p.K1, p.K2), nl, c.A + pi / 2, c.A, pi - c.A},
        {p.V2, c.B + pi, Distance2d(p.K3, p.K4), nl, c.B - pi / 2, c.B, pi - c.B},
        {p.V0, alphaU, Distance2d(p.K2, p.K4), nt, alphaU + pi / 2, alphaU, pi / 2 - alphaU},
        {p.V1, alphaD, Distance2d(p.K1, p.K3), nt, alphaD - pi / 2, alphaD, pi / 2 - alphaD},
    };
    for (const PlanChain& chain : chains) DrawPlanChain(chain, h, group, style.DimTextStyle);

    AcGePoint3d title;
    MidPoint(&title, p.V0, p.V2);
    DrawMemberViewTitle(style, title + AcGeVector3d(0, 8 * h, 0), "平面", group);
    return p.result;
}
