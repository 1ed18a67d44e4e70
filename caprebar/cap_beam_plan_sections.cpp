// The cap beam's plan "PM" (origin on the centre line at the left end; the ends turned to the pier's
// skew) and its support and mid-span sections "HDM_1", "HDM_2" (origin at the top-left corner, the
// lowered strip of the step on the right). The plan sorts the stirrups into their categories and
// leaves, beyond the right end, where each category's type numbers go; the sections find the
// stirrup types, add them to the sheet's list and put their numbers there.
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_rebar.h"
#include "caprebar/dimension_chain.h"
#include "caprebar/plan_columns.h"
#include "caprebar/stirrup_runs.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "platform/ge/short_pi.h"
#include "draw/point_input.h"
#include "draw/rebar_data_table.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

constexpr const char* kPlan = "PM";

// The stirrups' chain along the top edge, read off the straight stirrups drawn.
double ZoneChain(const CapBeamRun& run, double lineY, double y) {
    std::vector<StirrupStation> drawn;
    for (const PlanStirrup& p : run.field.stirrups)
        if (p.station) drawn.push_back(*p.station);
    DimensionChain zones(false, lineY, 1, run.h, kPlan, run.style.DimTextStyle);
    for (const StirrupChainPiece& piece : StirrupChainPieces(drawn))
        zones.Add(XY(piece.from, y), XY(piece.to, y),
                  piece.spaces > 1 ? SpacingChainText(piece.spaces, piece.pitch) : CString());
    return zones.Draw();
}

}  // namespace

void DrawCapBeamPlan(CapBeamRun& run) {
    const CapBeamRebarLayout& c = run.layout;
    const CapBeamRebarRecord& r = c.row;
    const double h = run.h, L = r.L, W = r.W, cE = r.SideCover, th = c.skew, thick = run.style.ThickLineWidth;
    EraseNamedGroup(kPlan);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋平面基点:", true);
    base.x = 0;
    const double R = (W / 2) / std::sin(th);
    AcGePoint3d UL, LL, stepStart;
    PolarPoint(base, th, R, &UL);
    PolarPoint(base, th + ge::kPiShort, R, &LL);
    const AcGePoint3d LR = LL + AcGeVector3d(L, 0, 0), UR = UL + AcGeVector3d(L, 0, 0);
    // A point of the left end a distance t across the beam from its lower edge.
    auto across = [&](double t) {
        AcGePoint3d p;
        PolarPoint(LL, th, t / std::sin(th), &p);
        return p;
    };

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {UL, LL, LR, UR};
    AddClosedPolyline(outline, 4, kPlan, -1);
    PolarPoint(base, th + ge::kPiShort, (W / 2 - r.StepWidth) / std::sin(th), &stepStart);
    AddLinePolyline(stepStart, stepStart + AcGeVector3d(L, 0, 0), kPlan, -1);

    SetCurrentLayer("虚线");
    for (int i = 0; i < c.n; ++i) DrawPlanColumn(XY(c.Axis(i), 0), r.ColumnShape, r.ColumnAlong, r.ColumnAcross, kPlan);

    SetCurrentLayer("钢筋");
    for (int k = 0; k < c.cages; ++k) {
        const AcGePoint3d start = across(cE + k * c.sp) + AcGeVector3d(5, 0, 0);
        AddLinePolyline(start, start + AcGeVector3d(L - 10, 0, 0), kPlan, thick);
    }
    run.field = PlanStirrups(c, run.stations);
    for (const auto* list : {&run.field.stirrups, &run.field.leftEnd, &run.field.rightEnd})
        for (const PlanStirrup& s : *list) AddLinePolyline(s.lower, s.upper, kPlan, thick);

    DimensionBuilder d;
    // The turned stirrups along each skewed end: their spacings and the cover, beyond the lower edge.
    for (const auto* end : {&run.field.leftEnd, &run.field.rightEnd}) {
        if (end->size() < 2) continue;
        const double foot = cE / std::tan(th);
        const AcGePoint3d a = end->front().lower - AcGeVector3d(foot, cE, 0), b = end->back().lower - AcGeVector3d(foot, cE, 0);
        d.SetAllWithAngles(a, b, XY(a.x, -W / 2 - 2 * h), 0, th - ge::kPiShort / 2, 0,
                           SpacingChainText(static_cast<int>(end->size()) - 1, r.CantileverPitch),
                           run.style.DimTextStyle, kPlan);
        d.CreateRotated();
        d.SetAllWithAngles(a, end->front().lower, a + AcGeVector3d(-2 * h, 0, 0), th, 0, 0, nullptr,
                           run.style.DimTextStyle, kPlan);
        d.CreateRotated();
    }
    const double beyond = ZoneChain(run, W / 2 + 2 * h, W / 2 - cE);
    DimensionAcross(d, UL, UR, W / 2 + 4 * h + beyond, nullptr, kPlan, run.style.DimTextStyle);
    double x = std::min(UL.x, LL.x) - 2 * h;
    DimensionChain cages(true, x, -1, h, kPlan, run.style.DimTextStyle);
    cages.Add(across(0), across(cE));
    cages.Add(across(cE), across(W - cE), SpacingChainText(c.cages - 1, c.sp));
    cages.Add(across(W - cE), across(W));
    x -= 2 * h + cages.Draw();
    DimensionChain parts(true, x, -1, h, kPlan, run.style.DimTextStyle);
    parts.Add(across(0), across(r.StepWidth));
    parts.Add(across(r.StepWidth), across(W));
    x -= 2 * h + parts.Draw();
    DimensionAlong(d, across(0), across(W), x, nullptr, kPlan, run.style.DimTextStyle);

    // Callouts: every stirrup of a category from beyond the right end, the type numbers after the
    // last arrow of the category.
    run.numberAt = {};
    for (int category = 0; category < 4; ++category) {
        for (const auto* list : {&run.field.stirrups, &run.field.leftEnd, &run.field.rightEnd})
            for (const PlanStirrup& s : *list) {
                if (s.category != category) continue;
                const AcGePoint3d at = StirrupCalloutPoint(c, s);
                const AcGePoint3d end = XY(LR.x + (at.y - LR.y) * (UR.x - LR.x) / (UR.y - LR.y) + 2 * h, at.y);
                DrawArrowText(run.style, end, at, "", kPlan);
                run.numberAt[category] = end;
            }
    }
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(L / 2, W / 2 + 10 * h + beyond), "平面", kPlan);
}

namespace {

// The stirrup types of a section's boxes added to the list, each new one's number in a
// circle beside its category's callouts in the plan.
void RecordStirrupTypes(CapBeamRun& run, const SectionStirrups& stirrups, double diameter, int grade) {
    const std::vector<StirrupType> types = StirrupTypes(run.layout, stirrups.boxes, run.field, diameter, KindCodeOf(grade));
    auto sized = [](const std::array<AcGePoint3d, 5>& shape, double cut) {
        return CapBars::Sized{std::vector<AcGePoint3d>(shape.begin(), shape.end()), cut};
    };
    for (const StirrupType& t : types) {
        const int written = run.bars.AddRange(grade, diameter, t.count, sized(t.shape, t.cutLength),
                                              sized(t.lowest, t.lowestCut), sized(t.highest, t.highestCut));
        AcGePoint3d& at = run.numberAt[t.category];
        at += AcGeVector3d(run.h, 0, 0);
        CString number;
        number.Format("%d", written);
        run.planNumbers.Place(at, AcGeVector3d(1, 0, 0), number);
        at += AcGeVector3d(run.h, 0, 0);
    }
}

// The single tie of an odd leg count: at full height, then with its top lowered by half the chamfer.
void RecordTies(CapBeamRun& run, const SectionStirrups& stirrups, double diameter, int grade) {
    if (!stirrups.tie) return;
    std::vector<AcGePoint3d> tie = {stirrups.tie->top, stirrups.tie->bottom};
    for (int count : {run.fullStirrups, run.cutStirrups}) {
        run.bars.Add(grade, diameter, ComputeBentBarCutLength(diameter, KindCodeOf(grade), tie.data(), 2, 180, 180), count, tie,
                   180, 180);
        tie[0].y -= run.layout.row.ChamferHeight / 2;
    }
}

}  // namespace

void DrawCapBeamSection(CapBeamRun& run, int section) {
    const CapBeamRebarLayout& c = run.layout;
    const CapBeamRebarRecord& r = c.row;
    const double h = run.h, W = r.W, H = r.H, SD = r.StepDepth, SW = r.StepWidth, cE = r.SideCover,
                 cT = r.TopCover, cB = r.BottomCover, thick = run.style.ThickLineWidth;
    const std::string name = FormatGroupName("HDM_%d", section);
    const char* g = name.c_str();
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, section == 1 ? "\n请定位支点横断面基点:" : "\n请定位跨中横断面基点:", true);
    base.y = 0;

    SetCurrentLayer("结构");
    const AcGePoint3d outline[6] = {XY(0, 0), XY(0, -H), XY(W, -H), XY(W, -SD), XY(W - SW, -SD), XY(W - SW, 0)};
    AddClosedPolyline(outline, 6, g, -1);
    const double col = r.ColumnAlong;
    AddLinePolyline(XY((W - col) / 2, -H), XY((W - col) / 2, -1.5 * H), g, -1);
    AddLinePolyline(XY((W + col) / 2, -H), XY((W + col) / 2, -1.5 * H), g, -1);
    DrawBreakLine(run.style, XY((W - col) / 2, -1.5 * H), XY((W + col) / 2, -1.5 * H), g);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(W / 2, 0.25 * H), XY(W / 2, -1.75 * H), g, -1);

    // The cages: their bars as dots, stacked at the top over the support and at the bottom in the
    // span; under each its letter in a box.
    const double dTop = r.TopMainDiameter * 0.1, dBottom = r.BottomMainDiameter * 0.1;
    auto dot = [&](AcGePoint3d p, double diameter) { AddRebarPoint(p, diameter / 2, g, diameter / 2); };
    for (int k = 0; k < c.cages; ++k) {
        const char letter = static_cast<LPCTSTR>(r.Cages)[k];
        const CageType& type = c.types[letter - 'A'];
        const double x = cE + k * c.sp;
        SetCurrentLayer("钢筋");
        if (section == 1) {
            for (int j = 0; j < type.maxKT; ++j) dot(XY(x, -SD - cT - j * dTop), dTop);
            dot(XY(x, -H + cB), dBottom);
        } else {
            for (int j = 0; j < type.maxKB; ++j) dot(XY(x, -H + cB + j * dBottom), dBottom);
            dot(XY(x, -SD - cT), dTop);
        }
        SetCurrentLayer("注释");
        const AcGePoint3d box[4] = {XY(x - c.sp / 2, -1.1 * H), XY(x + c.sp / 2, -1.1 * H),
                                    XY(x + c.sp / 2, -1.1 * H - 1.5 * c.sp), XY(x - c.sp / 2, -1.1 * H - 1.5 * c.sp)};
        AddClosedPolyline(box, 4, g, -1);
        const char text[2] = {letter, 0};
        AddText(XY(x, -1.1 * H - 0.75 * c.sp - h / 2), text, AnnotationTextStyle(run.style), g, h, 0, -1, -1);
    }

    DimensionBuilder d;
    DimensionChain covers(false, 2 * h, 1, h, g, run.style.DimTextStyle);
    covers.Add(XY(0, 0), XY(cE, 0));
    covers.Add(XY(cE, 0), XY(W - cE, 0), SpacingChainText(c.cages - 1, c.sp));
    covers.Add(XY(W - cE, 0), XY(W, 0));
    DimensionAcross(d, XY(0, 0), XY(W, 0), 4 * h + covers.Draw(), nullptr, g, run.style.DimTextStyle);
    DimensionChain depths(true, -2 * h, -1, h, g, run.style.DimTextStyle);
    depths.Add(XY(0, 0), XY(0, -cT));
    depths.Add(XY(0, -cT), XY(0, -SD - cT));
    depths.Add(XY(0, -SD - cT), XY(0, -H + cB));
    depths.Add(XY(0, -H + cB), XY(0, -H));
    DimensionAlong(d, XY(0, 0), XY(0, -H), -4 * h - depths.Draw(), nullptr, g, run.style.DimTextStyle);
    const double lowest = -H + r.LowestSideBar, highest = lowest + (r.SideBars - 1) * r.SideBarPitch;
    DimensionChain side(true, W + 3 * h, 1, h, g, run.style.DimTextStyle);
    side.Add(XY(W, -H), XY(W, lowest));
    if (r.SideBars > 1) side.Add(XY(W, lowest), XY(W, highest), SpacingChainText(r.SideBars - 1, r.SideBarPitch));
    side.Add(XY(W, highest), XY(W, 0));
    side.Draw();

    // The horizontal distribution bars on both faces (the right one on the raised part's face above
    // the strip), each inside the outermost stirrup leg against it, led down to their number.
    const double dSide = r.SideBarDiameter * 0.1, oSide = GetRebarOuterDiameter(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade)) * 0.1;
    const SectionStirrups main = MainStirrups(c), top = TopStirrups(c);
    const double leftInside = main.legs.front().top.x + (c.Dstirrup + oSide) / 2;
    const double rightInside = main.legs.back().top.x - (c.Dstirrup + oSide) / 2;
    const double raisedInside = top.legs.empty() ? rightInside : top.legs.back().top.x - (c.DtopStirrup + oSide) / 2;
    AcGePoint3d leaderEnd;
    for (int j = 0; j < r.SideBars; ++j) {
        const double y = lowest + j * r.SideBarPitch;
        const AcGePoint3d left = XY(leftInside, y);
        const double right = y - (-H) <= H - SD - cT ? rightInside : raisedInside;
        SetCurrentLayer("钢筋");
        dot(left, dSide);
        dot(XY(right, y), dSide);
        SetCurrentLayer("注释");
        const AcGePoint3d leader[3] = {left, left + AcGeVector3d(-h, -h, 0), XY(left.x - h, -1.5 * H)};
        AddPolylineRange(leader, 3, g, -1, 1);
        leaderEnd = leader[2];
    }
    CString number;
    number.Format("%d", run.sideBarNumber);
    DrawNumberCircle(run.style, leaderEnd + AcGeVector3d(0, -h, 0), number, g, "注释");
    if (c.hasTop) {
        const double dBar = r.TopBarDiameter * 0.1, y = -cT - dBar / 2;
        const int count = static_cast<int>((W - SW - 2 * cE) / r.TopBarPitch);
        std::vector<AcGePoint3d> bars;
        for (int j = 0; j < count; ++j) bars.push_back(XY(cE + j * r.TopBarPitch + dBar / 2, y));
        bars.push_back(XY(W - SW - cE - dBar / 2, y));
        for (const AcGePoint3d& bar : bars) {
            SetCurrentLayer("钢筋");
            dot(bar, dBar);
            SetCurrentLayer("注释");
            const AcGePoint3d leader[3] = {bar, bar + AcGeVector3d(-h, h, 0), XY(-(W - SW) / 2, bar.y + h)};
            AddPolylineRange(leader, 3, g, -1, 1);
            leaderEnd = leader[2];
        }
        number.Format("%d", run.topBarNumber);
        DrawNumberCircle(run.style, leaderEnd + AcGeVector3d(-h, 0, 0), number, g, "注释");
    }

    // The stirrups: overlapping closed boxes and the middle tie of an odd leg count.
    SetCurrentLayer("钢筋");
    for (const SectionStirrups* stirrups : {&main, &top}) {
        for (const StirrupBox& box : stirrups->boxes) AddClosedPolyline(box.Corners().data(), 4, g, thick);
        if (stirrups->tie) AddLinePolyline(stirrups->tie->top, stirrups->tie->bottom, g, thick);
    }
    if (section == 1) {
        run.grade = CapBeamGradeCode(r.StirrupGrade, run.grade);
        RecordStirrupTypes(run, main, r.StirrupDiameter, run.grade);
        RecordTies(run, main, r.StirrupDiameter, run.grade);
        if (c.hasTop) {
            run.grade = CapBeamGradeCode(r.TopStirrupGrade, run.grade);
            RecordTies(run, top, r.TopStirrupDiameter, run.grade);
        }
    } else if (c.hasTop) {
        run.grade = CapBeamGradeCode(r.TopStirrupGrade, run.grade);
        RecordStirrupTypes(run, top, r.TopStirrupDiameter, run.grade);
    }
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(W / 2, 10 * h), section == 1 ? "Ⅰ-Ⅰ" : "Ⅱ-Ⅱ", g);
}
