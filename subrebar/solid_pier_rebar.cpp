// SolidBody: the solid pier body's rebar drawing. The views are drawn to the body's true sizes; the
// vertical bars follow the taper down into the anchorage, and the stirrups widen with it.
#include "subrebar/solid_pier_rebar.h"

#include <algorithm>
#include <cmath>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebar/schedule.h"
#include "subrebar/rect_column_rebar.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/rect_section_rebar.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "subrebar/sheet_heights.h"

namespace {

using Body = SolidPierRebarRecord;

}  // namespace

SolidPierValues SolidPierValuesOf(const Body& b) {
    SolidPierValues v;
    v.k1 = b.m1 - 1;
    v.k2 = b.m2 + 1;
    v.s1t = (b.B1 - 2 * b.e1) / v.k1;
    v.s1b = (b.B2 - 2 * b.e1) / v.k1;
    v.s2t = (b.T1 - 2 * b.e2) / v.k2;
    v.s2b = (b.T2 - 2 * b.e2) / v.k2;
    v.D1 = RebarSpecOfGrade(b.d1, b.g1).outerDiameter;
    v.D2 = RebarSpecOfGrade(b.d2, b.g2).outerDiameter;
    v.D3 = RebarSpecOfGrade(b.d3, b.g3).outerDiameter;
    v.D4 = RebarSpecOfGrade(b.d4, b.g4).outerDiameter;
    const double half = (b.B2 - b.B1) / 2;
    v.F = std::sqrt(half * half + b.H * b.H) / b.H;
    v.L0 = b.La + b.H - b.c;
    v.tied = b.La + b.H - std::max(b.c, 0.0);
    return v;
}

double SolidPierConcreteVolume(const Body& b) {
    const double top = b.B1 * b.T1, bottom = b.B2 * b.T2, middle = (b.B1 + b.B2) / 2 * ((b.T1 + b.T2) / 2);
    return b.K * b.H / 6 * (top + 4 * middle + bottom) * 1e-6;
}

bool CheckSolidPierRebarRow(const Body& b) {
    const BadValue bad{RebarMemberLabel(b.PierNo), Body::kTable};
    if (const auto size = FirstNegative(b))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(b))
        return bad(size->field, size->value, kAboveZeroWhy);
    // None of them is no member to schedule.
    if (b.K < 1) return bad(rows::LabelOf(&Body::K), b.K, "须不小于1");
    if (b.m1 < 2) return bad(rows::LabelOf(&Body::m1), b.m1, "须不小于2");
    // The bars of a face stand between its edge distances, a bar's diameter apart at least, clear, at
    // the top and at the bottom (rebarsheet/bar_room.h); the stirrups and the tie levels a diameter
    // apart; a level's ties each hold a bar of a wide face (32767 bars a narrow face drew 100 MB
    // without a word).
    if (!(std::min(b.B1, b.B2) - 2 * b.e1 > 0))
        return bad(
            rows::LabelOf(&Body::e1), b.e1,
            "两侧之和不小于" + CString(b.B1 <= b.B2 ? "顶宽B1 " : "底宽B2 ") + TableSizeText(std::min(b.B1, b.B2)));
    if (!(std::min(b.T1, b.T2) - 2 * b.e2 > 0))
        return bad(
            rows::LabelOf(&Body::e2), b.e2,
            "两侧之和不小于" + CString(b.T1 <= b.T2 ? "顶厚T1 " : "底厚T2 ") + TableSizeText(std::min(b.T1, b.T2)));
    const SolidPierValues v = SolidPierValuesOf(b);
    // A bar's diameter in cm as the bar table gives it (its first, thinnest bar for a pair it lacks).
    auto diameter = [](double d, int grade) { return 0.1 * RebarSpecOfGrade(d, grade).diameter; };
    for (const bool top : {true, false}) {
        CString whose;
        whose.Format("的墩身%s（[%s]，%s%.1fcm、%s%.1fcm、N1边距e1 %.1fcm、N1保护层e2 %.1fcm、N1单面根数m1 %d、"
                     "N2单面根数m2 %d",
                     top ? "顶" : "底", Body::kTable, top ? "顶宽B1 " : "底宽B2 ", top ? b.B1 : b.B2,
                     top ? "顶厚T1 " : "底厚T2 ", top ? b.T1 : b.T2, b.e1, b.e2, b.m1, b.m2);
        const RectCage cage{v.k1, top ? v.s1t : v.s1b, v.k2, top ? v.s2t : v.s2b, b.d1, v.D1, b.d2, v.D2,
                            "宽面钢筋间距", "窄面钢筋间距", rows::LabelOf(&Body::d1), rows::LabelOf(&Body::d2)};
        if (const std::optional<Refusal> refusal = RectCageBarRoomRefusal(static_cast<LPCTSTR>(RebarMemberLabel(b.PierNo)),
                                                           static_cast<LPCTSTR>(whose), cage)) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    }
    // The stirrups N3 wrap the corner bars N1, the N2 between them on their line.
    if (const std::optional<Refusal> refusal = RectCageSideBarRefusal(
            RebarMemberLabel(b.PierNo), Body::kTable,
            {v.k1, v.s1t, v.k2, v.s2t, b.d1, v.D1, b.d2, v.D2, "", "", rows::LabelOf(&Body::d1), rows::LabelOf(&Body::d2)})) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // The stirrups N3 round the vertical bars keep their cover to the faces.
    for (const auto& [edge, column] : {std::pair{b.e1, rows::LabelOf(&Body::e1)}, {b.e2, rows::LabelOf(&Body::e2)}}) {
        CString what;
        what.Format("的墩身（[%s]）箍筋（N3直径 %.0fmm）绕于N1钢筋（N1直径 %.0fmm，%s %.1fcm，计至钢筋中心）以外", Body::kTable,
                    b.d3, b.d1, column, edge);
        if (const std::optional<Refusal> refusal = CoverRefusal(RebarMemberLabel(b.PierNo), what, edge - 0.05 * v.D1 - 0.1 * v.D3,
                                                 "请加大" + CString(column))) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    }
    if (b.t3 < diameter(b.d3, b.g3)) return bad(rows::LabelOf(&Body::t3), b.t3, "小于箍筋（N3）直径" + FigureText(diameter(b.d3, b.g3)));
    if (b.t4 < diameter(b.d4, b.g4)) return bad(rows::LabelOf(&Body::t4), b.t4, "小于拉筋（N4）直径" + FigureText(diameter(b.d4, b.g4)));
    if (v.tied / std::min(b.t3, b.t4) > kMostBarsInARow)
        return bad(rows::LabelOf(&Body::H), b.H,
                   "按" + CString(b.t3 <= b.t4 ? rows::LabelOf(&Body::t3) : rows::LabelOf(&Body::t4)) + TableSizeText(std::min(b.t3, b.t4)) +
                       "排多于" + TableSizeText(kMostBarsInARow) + "层",
                   "请修改高度H、箍筋间距或拉筋层距");
    // Bars reaching into the cap (c below 0) stand no higher there than the body is high: a sign or
    // a digit off in c would draw bars many metres over the pier.
    if (!(-b.c <= b.H) || !(b.c < b.H))
        return bad("竖筋顶距c", b.c, "须在高度H " + TableSizeText(b.H) + "以内（伸入盖梁时为负，其绝对值不大于H）");
    if (b.q4 > b.m1) return bad(rows::LabelOf(&Body::q4), b.q4, "多于N1单面根数" + TableSizeText(b.m1));
    return true;
}

std::vector<double> SolidPierStirrupDepths(double H, double La, double c, double t) {
    const double top = std::max(c, 0.0);
    const int m = static_cast<int>((H + La - top) / t) + 1;
    std::vector<double> depths;
    for (int j = 0; j < m; ++j) depths.push_back(top + j * t);
    return depths;
}

std::vector<double> SolidPierTieDepths(const Body& b) {
    const double top = std::max(b.c, 0.0);
    const int levels = static_cast<int>(SolidPierValuesOf(b).tied / b.t4);
    std::vector<double> depths;
    for (int j = 0; j < levels; ++j) depths.push_back(top + j * b.t4);
    return depths;
}

namespace {

// The mean, the least and the greatest of the values a function takes at the places (all 0 for
// none).
struct Spread {
    double mean = 0, least = 0, most = 0;
};
template <typename F>
Spread SpreadOf(const std::vector<double>& places, F value) {
    Spread s;
    for (std::size_t j = 0; j < places.size(); ++j) {
        const double v = value(places[j]);
        s.mean += v / static_cast<double>(places.size());
        s.least = j == 0 ? v : std::min(s.least, v);
        s.most = j == 0 ? v : std::max(s.most, v);
    }
    return s;
}

}  // namespace

std::vector<RebarBar> SolidPierBars(const Body& b, AcGePoint3d base, AcGePoint3d centre) {
    const SolidPierValues v = SolidPierValuesOf(b);
    std::vector<RebarBar> bars;
    auto at = [](AcGePoint3d o, double x, double y) { return AcGePoint3d(o.x + x, o.y + y, 0); };
    // The faces' widths grow with the depth below the body's top, on down into the anchorage.
    const double widening = (b.B2 - b.B1) / b.H, thickening = (b.T2 - b.T1) / b.H;

    // The wide faces' bars lean with the faces, the more the farther out they stand: from L0 straight
    // at the middle to L0·F at the corners, each face's k1 + 1 bars evenly across it.
    std::vector<double> leans;
    for (int i = 0; i <= v.k1; ++i) leans.push_back((2.0 * i / v.k1 - 1) * widening / 2);
    const Spread n1 = SpreadOf(leans, [&](double lean) { return v.L0 * std::sqrt(1 + lean * lean); });
    const std::vector<AcGePoint3d> vertical = {at(base, 0, 0.5 * b.La), at(base, 0, 0.5 * b.La + n1.mean)};
    bars.push_back(GradedBar(1, b.g1, b.d1, 2 * b.m1, n1.mean, vertical));
    SetBarLengthRange(bars.back(), n1.least, n1.most);
    LabelSegmentRange(bars.back(), 0, 1, n1.least, n1.most);
    bars.push_back(GradedBar(2, b.g2, b.d2, 2 * b.m2, v.L0 * v.F, {vertical[0], at(base, 0, 0.5 * b.La + v.L0 * v.F)}));
    LabelSegment(bars.back(), 0, 1, FormatNumber("%.1f", v.L0 * v.F));

    // The stirrups at the view's levels, each as wide and as thick as the body where it stands: the
    // detail drawn at their mean, its sides labelled with their ranges, the length the mean of theirs.
    const double a = v.D3 > 8.0 ? 9.0 : 5.0, across = 0.1 * (v.D3 + v.D1);
    const std::vector<double> depths = SolidPierStirrupDepths(b.H, b.La, b.c, b.t3);
    auto width = [&](double depth) { return b.B1 - 2 * b.e1 + across + depth * widening; };
    auto thickness = [&](double depth) { return b.T1 - 2 * b.e2 + across + depth * thickening; };
    const Spread W = SpreadOf(depths, width), T = SpreadOf(depths, thickness);
    const Spread loop = SpreadOf(depths, [&](double depth) { return 2 * (width(depth) + thickness(depth)) + 2 * a; });
    // The stirrups and ties hold the bars in the body and its anchorage below, not in the cap the bars
    // reach into.
    const double u = W.mean / 2, w3 = T.mean / 2;
    bars.push_back(GradedBar(3, b.g3, b.d3, static_cast<long>(depths.size()), loop.mean,
                             {at(centre, u + a, w3), at(centre, -u, w3), at(centre, -u, -w3), at(centre, u, -w3),
                              at(centre, u, w3 + a)}));
    RebarBar& stirrup = bars.back();
    SetBarLengthRange(stirrup, loop.least, loop.most);
    LabelSegmentRange(stirrup, 2, 1, T.least, T.most);
    LabelSegmentRange(stirrup, 2, 3, W.least, W.most);
    // The hook's run, from the corner it leaves.
    stirrup.labels.push_back({AcGePoint3d(stirrup.points[3].x, stirrup.points[0].y, 0), stirrup.points[0],
                              FormatNumber("%.0f", a).str()});

    // The ties across the thickness at their levels, q4 a level.
    const double r = RectTieTail(b.d4, b.g4);
    const std::vector<double> levels = SolidPierTieDepths(b);
    // A body too low for a level of ties draws its tie at mid-height.
    const Spread clear = SpreadOf(levels.empty() ? std::vector<double>{b.H / 2} : levels, [&](double depth) {
        return b.T1 - 2 * b.e2 + 0.1 * (v.D4 + v.D1) + depth * thickening;
    });
    const double w4 = clear.mean / 2;
    bars.push_back(GradedBar(4, b.g4, b.d4, static_cast<long>(levels.size()) * b.q4, clear.mean + 2 * r,
                             {at(centre, r, w4), at(centre, 0, w4), at(centre, 0, -w4), at(centre, r, -w4)}));
    SetBarLengthRange(bars.back(), clear.least + 2 * r, clear.most + 2 * r);
    LabelSegmentRange(bars.back(), 2, 1, clear.least, clear.most);
    return bars;
}

void DrawSolidBodyElevationRebar(AcGePoint3d base, double Bt, double Bb, double H, double La, int n, double s,
                                 double c, double Dv, double Ds, double t, const char* title, const char* group,
                                 const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    SetCurrentLayer("结构");
    const double h = AnnotationTextHeight(style);
    const double w = style.ThickLineWidth;
    const double x = base.x, y = base.y, yb = y + 1.5 * La, yt = yb + H;
    // Bars reaching into the cap (c below 0): the cap drawn over the body, broken off 1.5 times their
    // anchorage up and 50 beyond the body; the stirrups stop at the body's top.
    const double into = std::max(-c, 0.0), top = yt + 1.5 * into, yStirrup = yt - std::max(c, 0.0);
    auto at = [](double px, double py) { return AcGePoint3d(px, py, 0); };

    const AcGePoint3d R = at(x + Bb / 2 + 50, y), L = at(x - Bb / 2 - 50, y);
    const AcGePoint3d R1 = R + AcGeVector3d(0, 1.5 * La, 0), L1 = L + AcGeVector3d(0, 1.5 * La, 0);
    DrawBreakLine(style, R, L, group);
    DrawBreakLine(style, R1, R, group);
    DrawBreakLine(style, L, L1, group);
    AddLinePolyline(R1, at(x + Bb / 2, yb), group, -1);
    AddLinePolyline(at(x - Bb / 2, yb), L1, group, -1);
    AddLinePolyline(at(x + Bt / 2, yt), at(x + Bb / 2, yb), group, -1);
    AddLinePolyline(at(x - Bb / 2, yb), at(x - Bt / 2, yt), group, -1);
    AddLinePolyline(at(x + Bt / 2, yt), at(x - Bt / 2, yt), group, -1);
    if (into > 0) {
        const AcGePoint3d capRight = at(x + Bt / 2 + 50, yt), capLeft = at(x - Bt / 2 - 50, yt);
        AddLinePolyline(at(x + Bt / 2, yt), capRight, group, -1);
        AddLinePolyline(capLeft, at(x - Bt / 2, yt), group, -1);
        DrawBreakLine(style, capRight, at(capRight.x, top), group);
        DrawBreakLine(style, at(capRight.x, top), at(capLeft.x, top), group);
        DrawBreakLine(style, at(capLeft.x, top), capLeft, group);
    }
    DrawViewTitle(style, at(x, top + 9 * h), title, group);

    DimensionBuilder dimension;
    const double leftLine = x - Bb / 2 - 50 - 2 * h;
    DimensionAlong(dimension, at(x - Bb / 2 - 50, y + 0.5 * La), at(x - Bb / 2 - 50, yb), leftLine, nullptr, group,
                   style.DimTextStyle);
    DimensionAlong(dimension, at(x - Bt / 2, yt), at(x - Bb / 2 - 50, yb), leftLine, nullptr, group,
                   style.DimTextStyle);
    if (into > 0)
        DimensionAlong(dimension, at(x - Bt / 2 - 50, yt), at(x - Bt / 2 - 50, yt + into), leftLine, nullptr, group,
                       style.DimTextStyle);

    SetCurrentLayer("钢筋");
    if (n > 0) {
        // The bars follow the faces' taper, extended down to the anchorage's end.
        const double Wa = Bt + (Bb - Bt) * (H + La) / H;
        const double sa = (Wa - Bt + n * s) / n;
        // Each bar straight on its line through the top (spacing s) and the anchorage's end (sa), up
        // to c below the top (above it, into the cap, where c is below 0).
        for (int i = 0; i <= n; ++i) {
            const double xTop = x - n * s / 2 + i * s, xEnd = x - n * sa / 2 + i * sa;
            AddLinePolyline(at(xEnd, y + 0.5 * La), at(xTop - c * (xTop - xEnd) / (H + La), yt - c), group, w);
        }
    }
    // The bars' spacing where they leave the body.
    const double yBars = yt - std::max(c, 0.0);
    DimensionAcross(dimension, at(x - Bt / 2, yt), at(x - n * s / 2, yBars), top + 2 * h, nullptr, group,
                    style.DimTextStyle);
    DimensionAcross(dimension, at(x + n * s / 2, yBars), at(x - n * s / 2, yBars), top + 2 * h, RebarChainText(n, s),
                    group, style.DimTextStyle);
    DimensionAcross(dimension, at(x + n * s / 2, yBars), at(x + Bt / 2, yt), top + 2 * h, nullptr, group,
                    style.DimTextStyle);
    DimensionAcross(dimension, at(x - Bt / 2, yt), at(x + Bt / 2, yt), top + 4 * h, nullptr, group, style.DimTextStyle);

    const std::vector<double> depths = SolidPierStirrupDepths(H, La, c, t);
    const int m = static_cast<int>(depths.size());
    if (m <= 0) return;
    AcGePoint3d first, last;
    for (int j = 0; j < m; ++j) {
        const double yj = yt - depths[static_cast<std::size_t>(j)], widening = (yt - yj) * (Bb - Bt) / H;
        const AcGePoint3d right = at(x + (widening + n * s) / 2 + 0.05 * (Dv + Ds), yj);
        AddLinePolyline(at(x - n * s / 2 - 0.05 * Dv - 0.05 * Ds - widening / 2, yj), right, group, w);
        if (j == 0) first = right;
        last = right;
    }
    DimensionAlong(dimension, first, last, x + Bb / 2 + 2 * h + 50, RebarChainText(m - 1, t), group,
                   style.DimTextStyle);
    // The stirrups' mark, led from one halfway down between two bars.
    const double yMark = yStirrup - (m / 2) * t;
    const double xMark = x + (n % 2 == 0 ? s / 2 : 0);
    DrawMarkerLeader(style, at(xMark, yMark), at(xMark + 2 * h, yMark + 2 * h), "3", group);
}

void SolidBody() {
    const DrawingContext context = CommandContext();
    // The row checked as read, then the shaft at its height as worked out.
    const std::optional<RebarMemberChoice<Body>> choice = StartRebarSheet<Body>(
        context.project, "绘矩形截面实体式墩身钢筋构造图", "\n没有建立矩形截面实体式墩身钢筋布置信息。",
        CheckSolidPierRebarRow, &KeepRowsAsRead<Body>, &RowsAllDrawable<Body>,
        [](CDaoDatabase* project, RebarMemberChoice<Body>& c) {
            return TakeShaftHeight(project, c, "矩形截面实体式墩身", rows::LabelOf(&Body::H));
        });
    if (!choice) return;
    std::vector<CString> said;
    SayLines(choice->said, said);
    const Body& b = choice->chosen;
    const SolidPierValues v = SolidPierValuesOf(b);
    const int pier = b.PierNo;

    AcGePoint3d base(0, 0, 0), side(0, 0, 0), upper(0, 0, 0), lower(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位墩身钢筋立面基点:", true);
    DrawSolidBodyElevationRebar(base, b.B1, b.B2, b.H, b.La, v.k1, v.s1t, b.c, v.D1, v.D3, b.t3, "墩身钢筋立面",
                                FormatGroupName("LM_%d", pier).c_str(), context.parameters);
    GetPointFromBaseOrOrigin(base, &side, "\n请定位墩身钢筋侧面基点:", true);
    DrawSolidBodyElevationRebar(side, b.T1, b.T2, b.H, b.La, v.k2, v.s2t, b.c, v.D1, v.D3, b.t3, "墩身钢筋侧面",
                                FormatGroupName("CM_%d", pier).c_str(), context.parameters);
    GetPointFromBaseOrOrigin(base, &upper, "\n请定位墩身上部钢筋横断面中心点:", true);
    DrawRectSectionRebar(upper, b.B1, b.T1, v.k1, v.s1t, v.k2, v.s2t, v.D1, v.D3, v.D4, b.q4, "墩身上部钢筋横断面",
                         FormatGroupName("DM1_%d", pier).c_str(), context.parameters);
    GetPointFromBaseOrOrigin(upper, &lower, "\n请定位墩身下部钢筋横断面中心点:", true);
    DrawRectSectionRebar(lower, b.B2, b.T2, v.k1, v.s1b, v.k2, v.s2b, v.D1, v.D3, v.D4, b.q4, "墩身下部钢筋横断面",
                         FormatGroupName("DM2_%d", pier).c_str(), context.parameters);

    // The body's bars, but those it has none of (no N2 on narrow faces without bars between the
    // corners, no N4 without ties).
    const std::vector<RebarBar> bars = BarsCounted(SolidPierBars(b, base, upper));
    if (!PlaceDetails(bars, DetailPlacer(context.parameters))) return;
    AcGePoint3d corner(0, 0, 0);
    GetPointOrOrigin(&corner, "\n请定位钢筋明细表矩形区域左上角点:", true);
    EraseNamedGroup("STEEL_TABLE");
    DrawRebarSchedule(context.parameters, corner, "墩身钢筋明细表", bars);
    DrawRebarMaterialTable(Materials({{bars, b.K}}, 1, "30号混凝土(#)", SolidPierConcreteVolume(b)),
                           RebarMemberLabel(pier) + "墩身材料数量表", context.parameters,
                           FormatGroupName("Table2_%d", pier).c_str());
    DrawRebarNotes(context.parameters, AppendNotes("\n2.图中钢筋位置及保护层尺寸均计至钢筋中心。", said), pier);
    MakeRebarSheet(context, SubstructureSheetSteps({"DM", "PM"}), g_SolidPierRebarOrdinals);
}
