// EQGJ's three views, built at the origin: the front section across the wall (its base the top left
// corner), the plan (its base the left corner of the free end; the wall runs away from it at the
// angle a + π, "along", and comes back at a) and the side elevation (its base the top of the free
// end, x along the wall).
#include "subrebar/ear_wall_rebar.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "subrebar/oblique_dimensions.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

AcGeVector3d AtAngle(double angle) { return AcGeVector3d(std::cos(angle), std::sin(angle), 0); }

// A chain of dimensions down from y (or along from x): each step with its text, steps of no length
// left out.
struct Step {
    double length;
    const char* text;
};

// The chain down the wall's face at x (EarWallRowChain), a run of equal steps written "n×s".
std::vector<ClearDimensions::Dimension> RowChain(const EarWallLayout& c, double x, std::vector<CString>& texts) {
    const std::vector<EarWallChainLink> links = EarWallRowChain(c);
    texts.reserve(links.size());
    std::vector<ClearDimensions::Dimension> chain;
    for (const EarWallChainLink& link : links) {
        const char* text = nullptr;
        if (link.count > 1) {
            texts.push_back(SpacingChainText(link.count, (link.to - link.from) / link.count));
            text = texts.back();
        }
        chain.push_back({XY(x, -link.from), XY(x, -link.to), text});
    }
    return chain;
}

}  // namespace

void DrawEarWallFrontSection(const EarWallRebarRecord& r, const EarWallLayout& c, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("LM_%d", r.N, "\n请定位耳墙钢筋立面基点(左上角点):");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth, s = c.sinA;
    const double tw = c.tw, H = c.H;

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {XY(0, 0), XY(0, -H), XY(tw, -H), XY(tw, 0)};
    AddClosedPolyline(outline, 4, group, -1);
    // The back wall beside the fixed end, broken off.
    AddLinePolyline(XY(tw, -H), XY(tw + 2 * r.t, -H), group, -1);
    AddLinePolyline(XY(tw, 0), XY(tw + 2 * r.t, 0), group, -1);
    DrawBreakLine(style, XY(tw + 2 * r.t, -H), XY(tw + 2 * r.t, 0), group);

    SetCurrentLayer("钢筋");
    // The rows, and the bottom bar 5 above the bottom, as the side elevation runs it.
    const double left = 5 / s, right = (r.t - 5) / s;
    std::vector<double> depths = c.upper;
    depths.insert(depths.end(), c.lower.begin(), c.lower.end());
    depths.push_back(H - 5);
    for (double depth : depths) {
        AddRebarPoint(XY(left, -depth), wd, group, wd);
        AddRebarPoint(XY(right, -depth), wd, group, wd);
    }
    if (c.middleBar) AddRebarPoint(XY((left + right) / 2, -5), wd, group, wd);
    const double x1 = left + (c.od4 + c.od5) / 2, x2 = right - (c.od4 + c.od5) / 2;
    const AcGePoint3d hoop[4] = {XY(x1, -H + 2.5), XY(x1, -2.5), XY(x2, -2.5), XY(x2, -H + 2.5)};
    AddPolylineRange(hoop, 4, group, wd, 1);

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    std::vector<CString> texts;
    dimensions.Along(RowChain(c, 0, texts), -2 * h);
    dimensions.Along({{XY(0, 0), XY(0, -H), nullptr}}, -4 * h);
    dimensions.Across({{XY(0, 0), XY(left, 0), nullptr}, {XY(left, 0), XY(right, 0), nullptr}, {XY(right, 0), XY(tw, 0), nullptr}},
                      2 * h);
    dimensions.Across({{XY(0, 0), XY(tw, 0), nullptr}}, 4 * h);

    DrawMemberViewTitle(style, XY(1.5 * tw, 8 * h), "立面", group);
}

void DrawEarWallPlan(const EarWallRebarRecord& r, const EarWallLayout& c, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("PM_%d", r.N, "\n请定位耳墙钢筋平面基点:");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth, s = c.sinA;
    const double tw = c.tw, L = r.L;
    const AcGeVector3d along = AtAngle(c.a + ge::kPiShort), right(1, 0, 0);

    SetCurrentLayer("结构");
    const AcGePoint3d P0 = XY(0, 0), P1 = P0 + L * along, P2 = P1 + tw * right, P3 = P2 - L * along;
    const AcGePoint3d wall[4] = {P0, P1, P2, P3};
    AddClosedPolyline(wall, 4, group, -1);
    // The back wall beside the fixed end and the cap beyond it, broken off.
    const AcGePoint3d P4 = P1 - r.b / s * along, P5 = P4 + 3 * tw * right, P6 = P5 + r.b / s * along;
    AddLinePolyline(P4, P5, group, -1);
    AddLinePolyline(P1, P6, group, -1);
    DrawBreakLine(style, P5, P6, group);
    const double beyond = AnchoringMemberDrawn(r.la);
    const AcGePoint3d R2 = P1 + beyond * along, R3 = R2 + 3 * tw * right, R4 = R3 - beyond * along;
    AddLinePolyline(P1, R2, group, -1);
    DrawBreakLine(style, R2, R3, group);
    DrawBreakLine(style, R3, R4, group);

    SetCurrentLayer("钢筋");
    // The rows seen from above: la beyond the fixed end where any row is anchored there, else 5
    // inside it with the upper rows.
    const AcGePoint3d E0 = XY(5 / s, 0) + 5 * along;
    const AcGeVector3d bar = (c.lower.empty() ? L - 10 : L + r.la - 5) * along, across = (r.t - 10) / s * right;
    AddLinePolyline(E0, E0 + bar, group, wd);
    AddLinePolyline(E0 + across, E0 + across + bar, group, wd);
    if (c.middleBar) AddLinePolyline(E0 + across / 2, E0 + across / 2 + bar, group, wd);
    // The hoops seen from above: at the free end's bottom bar, then q1 steps of s1, the gap, q2 of s2.
    std::vector<double> places = {0};
    for (int i = 0; i < r.q1; ++i) places.push_back(places.back() + r.s1);
    places.push_back(places.back() + r.g);
    for (int j = 0; j < r.q2; ++j) places.push_back(places.back() + r.s2);
    for (double d : places) AddLinePolyline(E0 + d * along, E0 + d * along + across, group, wd);

    // Across the wall: rotated dimensions along x whose extension lines run along the wall.
    ClearDimensions dimensions(style, group, style.DimTextStyle);
    const CString cover = FormatNumber("%.1lf", 5 / s), inner = FormatNumber("%.1lf", (r.t - 10) / s),
                  width = FormatNumber("%.1lf", tw);
    ObliqueAcross(dimensions, group,
                  {{XY(0, 0), XY(5 / s, 0), cover}, {XY(5 / s, 0), XY((r.t - 5) / s, 0), inner}, {XY((r.t - 5) / s, 0), XY(tw, 0), cover}},
                  2 * h, c.a);
    ObliqueAcross(dimensions, group, {{XY(0, 0), XY(tw, 0), width}}, 4 * h, c.a);

    // Along the wall: rotated at its angle, the extension lines along the free end. The chain runs
    // from the free end by the hoops' steps to the fixed end (measured), then la beyond it.
    SetCurrentLayer("标注");
    auto rotated = [&](double from, double to, double offset, const char* text) {
        if (to == from) return;
        DimensionBuilder d;
        d.SetAllWithAngles(P0 + from * along, P0 + to * along, XY(-offset, 0), c.a, ge::kPiShort - c.a, std::fabs(to - from),
                           text, style.DimTextStyle, group);
        d.CreateRotated();
    };
    const CString five = FormatNumber("%.1lf", 5.0), hoops1 = SpacingChainText(r.q1, r.s1),
                  gap = FormatNumber("%.1lf", r.g), hoops2 = SpacingChainText(r.q2, r.s2), anchor = FormatNumber("%.1lf", r.la),
                  length = FormatNumber("%.1lf", L);
    double d = 0;
    auto step = [&](double length, const char* text) {
        rotated(d, d + length, 2 * h, text);
        d += length;
    };
    step(5, five);
    step(r.q1 * r.s1, hoops1);
    if (r.g != 0) step(r.g, gap);
    if (r.q2 != 0 && r.s2 != 0) step(r.q2 * r.s2, hoops2);
    step(L - d, nullptr);
    if (r.la != 0) step(r.la, anchor);
    rotated(0, L, 4 * h, length);

    // The back wall's depth, its text clear of the break line.
    ClearDimensions member(style, group, style.DimTextStyle);
    member.Along({{P6, P5, nullptr}}, std::max(P5.x, P6.x) + 3 * h);

    DrawMemberViewTitle(style, XY(1.5 * tw, 8 * h), "平面", group);
}

void DrawEarWallSideElevation(const EarWallRebarRecord& r, const EarWallLayout& c, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("CM_%d", r.N, "\n请定位耳墙钢筋横断面基点(左上角点):");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth;
    const double L = r.L, H = c.H, Hf = r.Hf, la = r.la, full = r.Full(), drawnBeyond = AnchoringMemberDrawn(la);

    SetCurrentLayer("结构");
    const AcGePoint3d outline[7] = {XY(0, 0),           XY(0, -Hf),       XY(L - full, -H), XY(L + drawnBeyond, -H),
                                    XY(L + drawnBeyond, -r.H1), XY(L, -r.H1), XY(L, 0)};
    AddClosedPolyline(outline, 7, group, -1);

    SetCurrentLayer("钢筋");
    AddPolylineRange(c.Q.data(), static_cast<int>(c.Q.size()), group, wd, 1);
    const AcGeVector3d down(0, -1, 0), toFreeEnd(-1, 0, 0);
    for (const std::vector<double>* zone : {&c.hoops1, &c.hoops2})
        for (double x : *zone)
            if (const auto cut = FirstCut(XY(x, -5), down, c.Q)) AddLinePolyline(XY(x, -5), *cut, group, wd);
    // The upper rows from 5 inside the fixed end (every other one the stagger shorter), hooked down
    // the back wall's face where they need it; where bar 2's begin at the slope.
    std::vector<std::pair<AcGePoint3d, double>> slopeRows;  // where each begins on the slope, where it ends
    for (int k = 0; k < static_cast<int>(c.upper.size()); ++k) {
        const AcGePoint3d end = XY(UpperRowEnd(r, c, k), -c.upper[k]);
        const auto cut = FirstCut(end, toFreeEnd, c.Q);
        if (!cut) continue;
        if (k >= c.reaching) slopeRows.push_back({*cut, end.x});
        const double leg = k < c.reaching ? c.leg1 : c.leg2;
        const AcGePoint3d row[3] = {*cut, end, XY(end.x, end.y - leg)};
        if (leg > 0)
            AddPolylineRange(row, 3, group, wd, 1);
        else
            AddLinePolyline(end, *cut, group, wd);
    }
    for (double depth : c.lower) {
        const AcGePoint3d start = XY(L + la, -depth);
        if (const auto cut = FirstCut(start, toFreeEnd, c.Q)) AddLinePolyline(start, *cut, group, wd);
    }

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    auto mark = [&](AcGePoint3d tail, const std::vector<AcGePoint3d>& tips, AcGeVector3d outward, const char* number) {
        if (tips.empty()) return;
        for (const AcGePoint3d& tip : tips) DrawArrowText(style, tail, tip, "", group);
        circles.Place(tail + h * outward, outward, number);
    };
    const AcGeVector3d below(0, -1, 0), beyond(1, 0, 0);
    std::vector<AcGePoint3d> tips;
    // 1: the rows reaching the free end, half a hoop step in.
    const double x1 = 5 + r.s1 / 2;
    for (int k = 0; k < c.reaching; ++k) tips.push_back(XY(x1, -c.upper[k]));
    mark(XY(x1, -1.5 * Hf), tips, below, "1");
    // 2: the rows ending on the slope, in the middle of a hoop space; a row that ends on the slope
    // beyond that space, in the first space past its end.
    tips.clear();
    const double x2 = 5 + (r.q1 % 2 == 1 ? r.q1 : r.q1 + 1) * r.s1 / 2;
    std::vector<double> stations = {5};
    stations.insert(stations.end(), c.hoops1.begin(), c.hoops1.end());
    stations.insert(stations.end(), c.hoops2.begin(), c.hoops2.end());
    std::sort(stations.begin(), stations.end());
    if (c.c2 > 0)
        for (const auto& [start, end] : slopeRows) {
            double x = x2;
            if (!(x > start.x + 1)) {
                x = (start.x + end) / 2;
                for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
                    const double middle = (stations[i] + stations[i + 1]) / 2;
                    if (middle > start.x + 1 && middle < end && stations[i + 1] - stations[i] > 1e-6) {
                        x = middle;
                        break;
                    }
                }
            }
            tips.push_back(XY(x, start.y));
        }
    mark(XY(x2, -Hf - (H - Hf) / 2 - 4 * h), tips, below, "2");
    // 3: the zone-2 rows in the anchorage beyond the fixed end.
    tips.clear();
    const double x3 = L + la / 2;
    for (double depth : c.lower) tips.push_back(XY(x3, -depth));
    mark(XY(x3, -H - 2 * h), tips, below, "3");
    // 4: the bottom bar half-way down the slope, led out square to it.
    const AcGeVector3d slope = AtAngle(-c.theta), inward = AtAngle(ge::kHalfPiShort - c.theta);
    const double slopeLength = std::hypot(H - Hf, L - full);
    const AcGePoint3d tip4 = XY(0, -Hf) + slopeLength / 2 * slope + 5 * inward;
    mark(tip4 - (4 * h + 5) * inward, {tip4}, -inward, "4");
    // 6 and 5: the hoops of zones 1 and 2, led in from beyond the fixed end at two levels.
    tips.clear();
    const double y6 = -5 - 1.5 * r.r1;
    if (c.c6 > 0 && !c.heights6.lengths.empty())
        for (double x : c.hoops1) tips.push_back(XY(x, y6));
    mark(XY(L + 2 * h, y6), tips, beyond, "6");
    tips.clear();
    const double y5 = -5 - (r.m1 / 2 + 0.5) * r.r1;
    if (!c.heights5.lengths.empty())
        for (double x : c.hoops2) tips.push_back(XY(x, y5));
    mark(XY(L + 2 * h, y5), tips, beyond, "5");

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    const CString hoops1 = SpacingChainText(r.q1, r.s1), hoops2 = SpacingChainText(r.q2, r.s2);
    std::vector<ClearDimensions::Dimension> chain;
    double x = 0;
    for (const Step& step : {Step{5, nullptr}, Step{r.q1 * r.s1, hoops1}, Step{r.g, nullptr}, Step{r.q2 * r.s2, hoops2}}) {
        if (step.length == 0) continue;
        chain.push_back({XY(x, 0), XY(x + step.length, 0), step.text});
        x += step.length;
    }
    chain.push_back({XY(x, 0), XY(L, 0), nullptr});
    dimensions.Across(chain, 2 * h);
    dimensions.Across({{XY(0, 0), XY(L, 0), nullptr}}, 4 * h);
    std::vector<CString> texts;
    dimensions.Along(RowChain(c, 0, texts), -2 * h);
    dimensions.Along({{XY(0, -H), XY(0, -Hf), nullptr}, {XY(0, -Hf), XY(0, 0), nullptr}}, -4 * h);
    dimensions.Along({{XY(L, 0), XY(L, -r.H1), nullptr}, {XY(L, -r.H1), XY(L, -H), nullptr}}, L + drawnBeyond + 2 * h);
    dimensions.Across({{XY(L - full, -H), XY(L, -H), nullptr}}, -H - 2 * h);

    DrawMemberViewTitle(style, XY(L / 2, 8 * h), "侧面", group);
}
