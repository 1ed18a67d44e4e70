// BQGJ's three views, built at the origin: the elevation between the ear walls (its base the left
// ear wall's top), the plan skewed by the wall's angle (its base the left ear wall's front corner;
// "back" is away from the road, at the angle a + π) and the side section (the wall's front face at
// its top level with the elevation's wall top).
#include "subrebar/back_wall_rebar.h"

#include <algorithm>
#include <cmath>

#include "draw/annotation_text.h"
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


// Levels count from the ear walls' top, y = 0, so the cap's top is at -Hc and the wall's top at H
// - Hc: with Hc = 200 and H = 150 they stand at -200 and -50. The wall spans x = w to w + L even
// where no left ear wall is drawn, so the layout's stations and bar ends, which start from the
// wall's left end, need w added.
void DrawBackWallElevation(const BackWallRebarRecord& r, const BackWallCap& cap, const BackWallLayout& c,
                           const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("LM_%d", r.N, "\n请定位背墙钢筋立面基点(左上角点):");
    // Points into g, so g has to stay a named local for as long as the view is being drawn.
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth;
    const double w = c.w, L = r.L, capTop = -cap.Hc, top = capTop + r.H, foot = capTop - AnchoringMemberDrawn(r.la);

    SetCurrentLayer("结构");
    auto earWall = [&](double x0) {
        const AcGePoint3d corners[4] = {XY(x0, 0), XY(x0 + w, 0), XY(x0 + w, foot), XY(x0, foot)};
        AddClosedPolyline(corners, 4, group, -1);
    };
    if (c.walls.left) earWall(0);
    if (c.walls.right) earWall(w + L);
    // Runs foot, top, top, foot and stays open below, where the break line closes it; the cap's
    // top is a separate line across the wall.
    const AcGePoint3d wall[4] = {XY(w, foot), XY(w, top), XY(w + L, top), XY(w + L, foot)};
    AddPolylineRange(wall, 4, group, -1, 1);
    DrawBreakLine(style, XY(w, foot), XY(w + L, foot), group);
    AddLinePolyline(XY(w, capTop), XY(w + L, capTop), group, -1);

    SetCurrentLayer("钢筋");
    // From 5 below the wall's top to la below the cap's top, while the outline is cut at foot,
    // which comes from AnchoringMemberDrawn(la) and not from la itself.
    for (double x : c.stations) AddLinePolyline(XY(w + x, top - 5), XY(w + x, capTop - r.la), group, wd);
    for (double depth : c.rows) AddLinePolyline(XY(w + c.xStart, top - depth), XY(w + c.xEnd, top - depth), group, wd);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    // te / 2 / sin a is w / 2, the middle of the left ear wall's width. Half of la below the cap's
    // top the leader crosses the bars' anchored ends, and one level tail serves all the stations.
    const AcGePoint3d tail1 = XY(c.te / 2 / c.sinA, capTop - r.la / 2);
    for (double x : c.stations) DrawArrowText(style, tail1, XY(w + x, tail1.y), "", group);
    circles.Place(tail1 - AcGeVector3d(h, 0, 0), AcGeVector3d(-1, 0, 0), "1");
    const bool leftOnly = c.walls.left && !c.walls.right;
    // The leader to the rows stands lh / 2 in from the bars' ends, on the left only where the left
    // ear wall is the sole one, otherwise on the right.
    const double column = w + (leftOnly ? c.xStart + r.lh / 2 : c.xEnd - r.lh / 2);
    const AcGePoint3d tail2 = XY(column, capTop - r.la / 2);
    for (double depth : c.rows) DrawArrowText(style, tail2, XY(column, top - depth), "", group);
    circles.Place(tail2 - AcGeVector3d(0, h, 0), AcGeVector3d(0, -1, 0), "2");

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    std::vector<ClearDimensions::Dimension> along;
    // The step lists below hold bare const char* pointers, so the chain texts are kept in named
    // strings that outlive them.
    const CString run = SpacingChainText(c.nv, r.s);
    double x = w;
    // The steps add up to L, as the stations run 5, 5 + e, then nv spaces of s, then e and 5: L =
    // 1000 with nv = 48 and s = 20 gives 960 in the middle and e = 15.
    for (const auto& [step, text] : std::vector<std::pair<double, const char*>>{
             {5, nullptr}, {c.e, nullptr}, {c.nv * r.s, run}, {c.e, nullptr}, {5, nullptr}}) {
        along.push_back({XY(x, top), XY(x + step, top), text});
        x += step;
    }
    dimensions.Across(along, 2 * h);
    std::vector<ClearDimensions::Dimension> overall;
    if (c.walls.left) overall.push_back({XY(0, 0), XY(w, 0), nullptr});
    overall.push_back({XY(w, top), XY(w + L, top), nullptr});
    if (c.walls.right) overall.push_back({XY(w + L, 0), XY(2 * w + L, 0), nullptr});
    dimensions.Across(overall, 4 * h);

    // Down the wall from its top, right of the right ear wall (of the wall itself with none there).
    const double right = c.walls.right ? 2 * w + L : w + L;
    const CString zone1 = SpacingChainText(r.m1, r.r1), zone2 = SpacingChainText(r.m2, r.r2);
    std::vector<ClearDimensions::Dimension> down;
    double y = top;
    // Appends one dimension and moves y down by its length, so the calls must follow in order from
    // the wall's top.
    auto step = [&](double length, const char* text) {
        down.push_back({XY(w + L, y), XY(w + L, y - length), text});
        y -= length;
    };
    step(5, nullptr);
    // A zone without spaces or spacing is left out, as it would give a dimension of no length.
    if (r.m1 * r.r1 != 0) step(r.m1 * r.r1, zone1);
    if (r.m2 * r.r2 != 0) step(r.m2 * r.r2, zone2);
    // The rest from the lowest row to the cap's top, which closes the chain on H: with H = 150 and
    // zones of 5×10 and 4×20 it is 150 - 5 - 50 - 80 = 15. It relies on y as the zones left it.
    step(y - capTop, nullptr);
    step(r.la, nullptr);
    dimensions.Along(down, right + 2 * h);
    dimensions.Along({{XY(w + L, top), XY(w + L, capTop - r.la), nullptr}}, right + 4 * h);

    DrawMemberViewTitle(style, XY(w + L / 2, 8 * h), "立面", group);
}

// The front line lies on y = 0 and depth is measured along the skewed direction back. A depth d
// square to the wall is drawn as d / sin a along it, which puts the point exactly d below the
// front line: at a = 60° a depth of 40 is 46.2 along the skew. Widths along the wall are plain x
// distances.
void DrawBackWallPlan(const BackWallRebarRecord& r, const BackWallLayout& c, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("PM_%d", r.N, "\n请定位背墙钢筋平面基点:");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth, s = c.sinA;
    const double w = c.w, L = r.L;
    const AcGeVector3d back(std::cos(c.a + ge::kPiShort), std::sin(c.a + ge::kPiShort), 0), right(1, 0, 0);

    SetCurrentLayer("结构");
    auto earWall = [&](double x0) {
        const double deep = 1.5 * (r.bp + r.t);
        // Starts and ends at the back, leaving that side open for the break line between the first
        // and last points.
        const AcGePoint3d pts[4] = {XY(x0, 0) + deep * back, XY(x0, 0), XY(x0 + w, 0), XY(x0 + w, 0) + deep * back};
        AddPolylineRange(pts, 4, group, -1, 1);
        DrawBreakLine(style, pts[0], pts[3], group);
    };
    if (c.walls.left) earWall(0);
    if (c.walls.right) earWall(w + L);
    const BackWallPlan plan = BackWallPlanOf(r, c);
    AddClosedPolyline(plan.wall.data(), 4, group, -1);
    AddClosedPolyline(plan.corbel.data(), 4, group, -1);

    SetCurrentLayer("钢筋");
    std::vector<AcGePoint3d> starts4, ends4, starts1;
    for (double x : c.stations) {
        // Bar 4 runs from 5 behind the front face to 5 short of the corbel's back face, so its
        // square depth goes from 5 to t + bp - 5.
        const AcGePoint3d a4 = XY(w + x, 0) + 5 / s * back, b4 = a4 + (r.bp + r.t - 10) / s * back;
        // Bar 1 shares the station with bar 4 and would coincide with it through the wall's
        // thickness, so it is moved along the wall by half the sum of their outer diameters. od is
        // indexed by bar number, with element 0 unused.
        const AcGePoint3d a1 = a4 + AcGeVector3d((c.od[4] + c.od[1]) / 2, 0, 0);
        AddLinePolyline(a4, b4, group, wd);
        AddLinePolyline(a1, a1 + (r.t - 10) / s * back, group, wd);
        starts4.push_back(a4);
        ends4.push_back(b4);
        starts1.push_back(a1);
    }
    // Draws nh + 1 lines, both ends included: with t = 50 and nh = 4, sn is 10 and they lie at
    // depths 5, 15, 25, 35 and 45. The starts shift with the skew, so the bars' ends follow the
    // ear walls' faces.
    for (int k = 0; k <= r.nh; ++k) {
        const AcGePoint3d a = XY(w + c.xStart, 0) + (5 + k * c.sn) / s * back;
        AddLinePolyline(a, a + (c.xEnd - c.xStart) * right, group, wd);
    }
    // Two lines show the four bars 3, since the upper and lower ones coincide in plan. Their
    // depths are t + bp - 5 and t + (bp - 5) / 2, the same columns as in the side section: with t
    // = 50 and bp = 35, 80 and 65.
    const AcGePoint3d b3 = XY(w + 5, 0) + (r.bp + r.t - 5) / s * back;
    AddLinePolyline(b3, b3 + (L - 10) * right, group, wd);
    const AcGePoint3d b3b = b3 - (r.bp - 5) / 2 / s * back;
    AddLinePolyline(b3b, b3b + (L - 10) * right, group, wd);
    const std::vector<AcGePoint3d> dots5 = BackWallPlanOf(r, c).dots5;
    for (const AcGePoint3d& dot : dots5) AddRebarPoint(dot, wd, group, wd);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    // Takes the first station, at w + 5, back to w / 2, so the tails stand over the middle of the
    // left ear wall's width. It needs at least one station.
    const AcGeVector3d left(-(c.te / 2 / s + 5), 0, 0);
    const AcGePoint3d tail4 = starts4.front() + left, tail1 = starts1.front() + left;
    // ends4 and starts1 gain one point each per station, so one index serves both. Mark 4 points
    // bp / 4 ahead of bar 4's back end, beyond where bar 1 stops; mark 1 points halfway between
    // the first two horizontal lines, clear of both.
    for (std::size_t i = 0; i < ends4.size(); ++i) {
        DrawArrowText(style, tail4, ends4[i] - r.bp / 4 / s * back, "", group);
        DrawArrowText(style, tail1, starts1[i] + c.sn / 2 / s * back, "", group);
    }
    circles.Place(tail4 - AcGeVector3d(h, 0, 0), AcGeVector3d(-1, 0, 0), "4");
    circles.Place(tail1 - AcGeVector3d(h, 0, 0), AcGeVector3d(-1, 0, 0), "1");
    const AcGeVector3d tick(std::cos(3 * ge::kQuarterPiShort), std::sin(3 * ge::kQuarterPiShort), 0);
    // The ticks go up to the left at 135°, and 0.354 × sin 45° is about 0.25, so each ends bp / 4
    // higher than its dot. The line through the first and last tick ends then collects them, which
    // relies on the dots lying at one depth.
    for (const AcGePoint3d& dot : dots5) AddLinePolyline(dot, dot + 0.354 * r.bp * tick, group, -1);
    const AcGePoint3d firstTick = dots5.front() + 0.354 * r.bp * tick, lastTick = dots5.back() + 0.354 * r.bp * tick;
    AddLinePolyline(firstTick - AcGeVector3d(4 * h, 0, 0), lastTick, group, -1);
    circles.Place(firstTick - AcGeVector3d(5 * h, 0, 0), AcGeVector3d(-1, 0, 0), "5");

    // Across the road: rotated dimensions whose extension lines follow the wall's ends.
    ClearDimensions dimensions(style, group, style.DimTextStyle);
    std::vector<double> xs;
    if (c.walls.left) xs.push_back(0);
    for (double x : {0.0, 5.0, 5 + c.e, 5 + c.e + c.nv * r.s, L - 5, L}) xs.push_back(w + x);
    if (c.walls.right) xs.push_back(2 * w + L);
    const CString run = SpacingChainText(c.nv, r.s);
    // This is the index of the interval that carries the run's text. With a left ear wall xs
    // begins 0, w, w + 5, w + 5 + e, so the run starts at index 3; without it the list is one
    // shorter in front. Any point added before the run has to move this index too.
    const std::size_t runAt = c.walls.left ? 3 : 2;  // after the ear wall, 5 and e
    std::vector<ClearDimensions::Dimension> across;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        across.push_back({XY(xs[i], 0), XY(xs[i + 1], 0), i == runAt ? static_cast<const char*>(run) : nullptr});
    ObliqueAcross(dimensions, group, across, 2 * h, c.a);
    std::vector<double> overall;
    if (c.walls.left) overall.push_back(0);
    overall.push_back(w);
    overall.push_back(w + L);
    if (c.walls.right) overall.push_back(2 * w + L);
    std::vector<ClearDimensions::Dimension> whole;
    for (std::size_t i = 0; i + 1 < overall.size(); ++i) whole.push_back({XY(overall[i], 0), XY(overall[i + 1], 0), nullptr});
    ObliqueAcross(dimensions, group, whole, 4 * h, c.a);

    // Back from the front line along the right end: the rows' depths, the corbel.
    const AcGePoint3d end = XY(xs.back(), 0);
    std::vector<ClearDimensions::Dimension> depth;
    double d = 0;
    // Where a is over 90° back leans to the right, and the deeper points pass the front corner;
    // the dimension lines are set out from the rightmost point so that they clear them.
    double farthest = end.x;
    const CString rows = SpacingChainText(r.nh, c.sn), halves = FormatNumber("2×%.1lf", (r.bp - 5) / 2);
    // The third step is what the rows leave of the thickness, so the chain reaches t and then t +
    // bp whatever nh · sn comes to. The step bp - 5 runs from the wall's back face to the outer
    // bar 3, its halves meeting at the inner one.
    for (const auto& [step, text] : std::vector<std::pair<double, const char*>>{
             {5, nullptr}, {r.nh * c.sn, rows}, {r.t - 5 - r.nh * c.sn, nullptr}, {r.bp - 5, halves}, {5, nullptr}}) {
        const AcGePoint3d a = end + d / s * back, b = end + (d + step) / s * back;
        depth.push_back({a, b, text});
        farthest = std::max({farthest, a.x, b.x});
        d += step;
    }
    dimensions.Along(depth, farthest + 2 * h);
    dimensions.Along({{end + r.t / s * back, end + (r.t + r.bp) / s * back, nullptr}, {end, end + r.t / s * back, nullptr}},
                     farthest + 4 * h);

    DrawMemberViewTitle(style, XY(w + L / 2, 8 * h), "平面", group);
}

// The wall's front face is on the left and the corbel on the right. The concrete and the dots of
// bars 2 and 3 are worked out here from S, while bars 1, 4 and 5 come ready from
// BackWallSectionOf, which the details use too, so a change of their shape belongs there.
void DrawBackWallSection(const BackWallRebarRecord& r, const BackWallLayout& c, const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    const std::string g = StartMemberView("CM_%d", r.N, "\n请定位背墙钢筋横断面基点(左上角点):");
    const char* group = g.c_str();
    const double h = AnnotationTextHeight(style), wd = style.ThickLineWidth;
    const BackWallSection sec = BackWallSectionOf(r, c);
    const AcGePoint3d S = sec.S;
    const double t = r.t, bp = r.bp;

    SetCurrentLayer("结构");
    const AcGePoint3d V0 = XY(S.x - AnchoringMemberDrawn(r.la), S.y - r.H), V1 = XY(S.x, S.y - r.H);
    const AcGePoint3d P4 = XY(S.x + t, S.y - r.bt), P5 = P4 + AcGeVector3d(bp, 0, 0), P6 = P5 - AcGeVector3d(0, r.bv, 0);
    const AcGePoint3d P7 = XY(S.x + t, P6.y - r.bs), P8 = XY(S.x + t, V0.y - AnchoringMemberDrawn(r.la)), P9 = XY(V0.x, V0.y - AnchoringMemberDrawn(r.la));
    // Goes from the cap's top left of the wall, up the front face, over the top, round the corbel
    // and down the back face into the cap. The cap's left and bottom cuts stay open for the two
    // break lines, which meet at P9.
    const AcGePoint3d outline[9] = {V0, V1, S, XY(S.x + t, S.y), P4, P5, P6, P7, P8};
    AddPolylineRange(outline, 9, group, -1, 1);
    DrawBreakLine(style, V0, P9, group);
    DrawBreakLine(style, P8, P9, group);

    SetCurrentLayer("钢筋");
    std::vector<AcGePoint3d> dots2;
    // Each row gives a bar 5 inside either face; the additional dot at mid-thickness belongs to
    // the top row alone.
    for (double depth : c.rows)
        for (double x : {S.x + 5, S.x + t - 5}) dots2.push_back(XY(x, S.y - depth));
    for (const AcGePoint3d& p : dots2) AddRebarPoint(p, wd, group, wd);
    const AcGePoint3d middle2 = XY(S.x + t / 2, S.y - 5);
    AddRebarPoint(middle2, wd, group, wd);
    const double tanPhi = std::tan(c.phi), cosPhi = std::cos(c.phi);
    // Bar 3 rests on bar 4's sloping leg, so its centre is c plus half of both diameters from the
    // underside, measured square to the slope. Dividing by cos phi turns that into a height: at
    // 45°, with c = 5 and both diameters 2, 7 / 0.707 = 9.9.
    const double d = ((c.od[4] + c.od[3]) / 2 + c.c) / cosPhi;
    // The underside rises outward from P7 by tan phi per unit, so the lower bars B and D take its
    // height at their own x plus d, while A and C hang 5 below the corbel's top.
    const AcGePoint3d A = XY(S.x + t + (bp - 5) / 2, S.y - r.bt - 5), B = XY(A.x, P7.y + tanPhi * (bp - 5) / 2 + d);
    const AcGePoint3d C = XY(S.x + t + bp - 5, S.y - r.bt - 5), D = XY(C.x, P7.y + tanPhi * (bp - 5) + d);
    for (const AcGePoint3d& p : {A, B, C, D}) AddRebarPoint(p, wd, group, wd);
    AddPolylineRange(sec.W.data(), static_cast<int>(sec.W.size()), group, wd, 1);
    AddPolylineRange(sec.U.data(), static_cast<int>(sec.U.size()), group, wd, 1);
    AddLinePolyline(sec.bar5Top, sec.bar5Bottom, group, wd);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    for (const AcGePoint3d& p : dots2) AddLinePolyline(p, XY(S.x + t / 2, p.y - h), group, -1);
    const AcGePoint3d foot2 = XY(S.x + t / 2, S.y - r.H - r.la);
    AddLinePolyline(middle2, foot2, group, -1);
    circles.Place(foot2 - AcGeVector3d(0, h, 0), AcGeVector3d(0, -1, 0), "2");
    // Midway between the bars' two columns, at (bp - 5) / 2 and bp - 5, so the ticks reach it from
    // both sides. It starts at the highest tick's end and leaves through the sloping underside.
    const double collector = S.x + t + 0.75 * (bp - 5);
    double highest = -1e300;
    for (const AcGePoint3d& p : {A, B, C, D}) {
        AddLinePolyline(p, XY(collector, p.y + h), group, -1);
        highest = std::max(highest, p.y + h);
    }
    const AcGePoint3d under = XY(collector, P7.y + tanPhi * (collector - S.x - t));
    AddLinePolyline(XY(collector, highest), under, group, -1);
    circles.Place(under - AcGeVector3d(0, h, 0), AcGeVector3d(0, -1, 0), "3");
    // Mark 4 sits at the middle of the leg from W[2] to W[3]; its leader follows out4, the unit
    // normal to the underside pointing down and outward. W therefore needs at least four points in
    // this order.
    const AcGePoint3d mid4 = sec.W[2] + (sec.W[3] - sec.W[2]) / 2;
    const AcGeVector3d out4(std::cos(c.phi - ge::kHalfPiShort), std::sin(c.phi - ge::kHalfPiShort), 0);
    const AcGePoint3d tail4 = mid4 + 4 * h * out4;
    DrawArrowText(style, tail4, mid4, "", group);
    circles.Place(tail4 + h * out4, out4, "4");
    // U[0] and U[3] are the feet of bar 1's two legs, so a level leader la / 2 above them meets
    // both within the cap.
    const AcGePoint3d tail1 = XY(sec.U[3].x + 2 * h, sec.U[3].y + r.la / 2);
    DrawArrowText(style, tail1, XY(sec.U[0].x, sec.U[0].y + r.la / 2), "", group);
    DrawArrowText(style, tail1, XY(sec.U[3].x, sec.U[3].y + r.la / 2), "", group);
    circles.Place(tail1 + AcGeVector3d(h, 0, 0), AcGeVector3d(1, 0, 0), "1");
    const AcGePoint3d tail5 = XY(sec.bar5Top.x + 2 * h, S.y - r.bt / 2);
    DrawArrowText(style, tail5, XY(sec.bar5Top.x, tail5.y), "", group);
    circles.Place(tail5 + AcGeVector3d(h, 0, 0), AcGeVector3d(1, 0, 0), "5");

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    const CString rows = SpacingChainText(r.nh, c.sn), corbel = FormatNumber("2×%.1f", (bp - 5) / 2);
    std::vector<ClearDimensions::Dimension> across;
    double x = S.x;
    // Here the closing 5 is fixed, so the chain ends on the wall's back face because nh · sn
    // equals t - 10; a different sn would shift everything after it.
    for (const auto& [step, text] : std::vector<std::pair<double, const char*>>{
             {5, nullptr}, {r.nh * c.sn, rows}, {5, nullptr}, {bp - 5, corbel}, {5, nullptr}}) {
        across.push_back({XY(x, S.y), XY(x + step, S.y), text});
        x += step;
    }
    dimensions.Across(across, S.y + 2 * h);
    dimensions.Across({{XY(S.x, S.y), XY(S.x + t, S.y), nullptr}, {XY(S.x + t, S.y), XY(S.x + t + bp, S.y), nullptr}},
                      S.y + 4 * h);
    const CString zone1 = SpacingChainText(r.m1, r.r1), zone2 = SpacingChainText(r.m2, r.r2);
    // This chain stops at the lowest row; the gap from there to the cap's top is dimensioned in
    // the elevation, and the outer line here gives H and la whole.
    std::vector<ClearDimensions::Dimension> down = {{XY(S.x, S.y), XY(S.x, S.y - 5), nullptr}};
    double y = S.y - 5;
    if (r.m1 * r.r1 != 0) {
        down.push_back({XY(S.x, y), XY(S.x, y - r.m1 * r.r1), zone1});
        y -= r.m1 * r.r1;
    }
    if (r.m2 * r.r2 != 0) down.push_back({XY(S.x, y), XY(S.x, y - r.m2 * r.r2), zone2});
    dimensions.Along(down, S.x - 2 * h);
    dimensions.Along({{XY(S.x, S.y), V1, nullptr}, {V1, XY(S.x, V1.y - r.la), nullptr}}, S.x - 4 * h);
    // The corbel's heights 4h out from its face, and clear of mark 5's circle (h round, 3h right of
    // bar 5), whose texts would otherwise run into it on a short corbel.
    dimensions.Along({{XY(S.x + t, S.y), P5, nullptr}, {P5, P6, nullptr}, {P6, XY(P6.x, P7.y), nullptr}},
                     std::max(S.x + t + bp + 4 * h, sec.bar5Top.x + 6.5 * h));

    DrawMemberViewTitle(style, XY(S.x + (bp + t) / 2, S.y + 8 * h), "侧面", group);
}
