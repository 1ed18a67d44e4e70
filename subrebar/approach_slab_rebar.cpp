// DBGJ: the approach slab's row, its plan's measures, its bars and the command. The bars lie 5 inside
// every face; in plan the two layers coincide, the transverse bars follow the skewed ends and the
// longitudinal bars fan out between ends of different widths, so the details take their averages.
#include "subrebar/approach_slab_rebar.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "draw/value_search.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "platform/ge/short_pi.h"
#include "project/refusals.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/bar_room.h"

const MemberRebarTexts kApproachSlabTexts = {
    "号搭板", "绘桥头搭板钢筋构造图", "\n没有建立桥头搭板钢筋布置信息。", "%d号搭板钢筋明细表",
    "\n请定位搭板钢筋明细表矩形区域左上角点:", "%d号搭板材料数量表"};

ApproachSlabLayout ComputeApproachSlabLayout(const ApproachSlabRebarRecord& r) {
    ApproachSlabLayout c;
    c.A = r.StartAngle * ge::kDegToRad;
    c.B = r.EndAngle * ge::kDegToRad;
    for (int k = 1; k <= 5; ++k) c.d[k] = RebarSpecOfGrade(r.Diameter(k), r.Grade(k)).outerDiameter * 0.1;
    // A row without spaces is refused before anything is drawn.
    c.s = r.TransverseSpaces > 0 ? (r.SlabLength - 10) / r.TransverseSpaces : 0;
    return c;
}

ApproachSlabPlan ComputeApproachSlabPlan(const ApproachSlabRebarRecord& r, const ApproachSlabLayout& c, AcGePoint3d Q0) {
    const double pi = ge::kPiShort;
    ApproachSlabPlan p;
    p.V0 = Polar(Q0, c.A, r.StartWidth / 2);
    p.V1 = Polar(Q0, c.A + pi, r.StartWidth / 2);
    const AcGePoint3d Q1 = Polar(Q0, 0, r.SlabLength);
    p.V2 = Polar(Q1, c.B, r.EndWidth / 2);
    p.V3 = Polar(p.V2, c.B + pi, r.EndWidth);
    // The quadrilateral V0, V1, V3, V2 (shoelace).
    const AcGePoint3d outline[4] = {p.V0, p.V1, p.V3, p.V2};
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += outline[i].x * outline[(i + 1) % 4].y - outline[(i + 1) % 4].x * outline[i].y;
    p.result.OutlineArea = std::fabs(twice) / 2;

    // The end lines moved 5 into the slab along the road, cut by the sides.
    const AcGeVector3d inward(5, 0, 0);
    AcGePoint3d G1, G2, H1, H2;
    if (!IntersectLines(p.V0 + inward, p.V1 + inward, p.V1, p.V3, &G1) ||
        !IntersectLines(p.V0 + inward, p.V1 + inward, p.V0, p.V2, &G2)) {
        p.unworkable = "StartAngle";
        return p;
    }
    if (!IntersectLines(p.V3 - inward, p.V2 - inward, p.V1, p.V3, &H1) ||
        !IntersectLines(p.V3 - inward, p.V2 - inward, p.V0, p.V2, &H2)) {
        p.unworkable = "EndAngle";
        return p;
    }
    // 5 inside each side along the moved lines: a line no longer than both covers holds no bars.
    if (!(Distance2d(G1, G2) > 10)) {
        p.unworkable = "StartWidth";
        return p;
    }
    if (!(Distance2d(H1, H2) > 10)) {
        p.unworkable = "EndWidth";
        return p;
    }
    const double g = Angle(G1, G2), hAngle = Angle(H1, H2);
    p.K1 = Polar(G1, g, 5);
    p.K2 = Polar(G2, g + pi, 5);
    p.K3 = Polar(H1, hAngle, 5);
    p.K4 = Polar(H2, hAngle + pi, 5);
    const double alphaD = Angle(p.K1, p.K3), lengthD = Distance2d(p.K1, p.K3);
    const double alphaU = Angle(p.K2, p.K4), lengthU = Distance2d(p.K2, p.K4);

    // The transverse bars from side to side, each with its ties: the even bars at their crossings
    // with the longitudinal bars 0, 2, 4, ..., the odd ones at 1, 3, 5, ..., each tie a little off
    // its crossing, diagonally.
    const int nt = r.TransverseSpaces, nl = r.LongitudinalSpaces;
    const double off = (c.d[5] + c.d[1]) / 2;
    double sum = 0;
    for (int i = 0; i <= nt; ++i) {
        const AcGePoint3d a = Polar(p.K1, alphaD, lengthD * i / nt), b = Polar(p.K2, alphaU, lengthU * i / nt);
        p.transverse.push_back({a, b});
        const double m = Distance2d(a, b), beta = Angle(a, b);
        sum += m;
        p.result.ShortestTransverseLength = i == 0 ? m : std::min(p.result.ShortestTransverseLength, m);
        p.result.LongestTransverseLength = i == 0 ? m : std::max(p.result.LongestTransverseLength, m);
        const int ties = i % 2 == 0 ? nl / 2 + 1 : nl / 2;
        for (int j = 0; j < ties; ++j) {
            const double f = static_cast<double>(i % 2 == 0 ? 2 * j : 2 * j + 1) / nl;
            p.ties.push_back(Polar(Polar(a, beta, m * f), beta - 3 * pi / 4, off));
        }
    }
    p.result.AverageTransverseLength = sum / (nt + 1);
    p.result.TieCount = static_cast<int>(p.ties.size());

    // The longitudinal bars from end to end.
    const double start = Angle(p.K1, p.K2), startLength = Distance2d(p.K1, p.K2);
    const double end = Angle(p.K3, p.K4), endLength = Distance2d(p.K3, p.K4);
    sum = 0;
    for (int k = 0; k <= nl; ++k) {
        const AcGePoint3d a = Polar(p.K1, start, startLength * k / nl), b = Polar(p.K3, end, endLength * k / nl);
        p.longitudinal.push_back({a, b});
        const double m = Distance2d(a, b);
        sum += m;
        p.result.ShortestLongitudinalLength = k == 0 ? m : std::min(p.result.ShortestLongitudinalLength, m);
        p.result.LongestLongitudinalLength = k == 0 ? m : std::max(p.result.LongestLongitudinalLength, m);
    }
    p.result.AverageLongitudinalLength = sum / (nl + 1);
    return p;
}

namespace {
constexpr double kMostSlabCrossings = 200000;

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// A field of the plan a skew or a taper may carry the bars out by, with the values it may take.
struct PlanField {
    double ApproachSlabRebarRecord::*value;
    const char* unit;
    bool angle;
};

}  // namespace

bool ApproachSlabBarsInside(const ApproachSlabRebarRecord& r) {
    const ApproachSlabLayout c = ComputeApproachSlabLayout(r);
    const ApproachSlabPlan p = ComputeApproachSlabPlan(r, c, XY(0, 0));
    if (p.unworkable) return false;
    const std::vector<AcGePoint2d> outline = {Flat(p.V0), Flat(p.V1), Flat(p.V3), Flat(p.V2)};
    if (!ConvexOutline(outline)) return false;
    // The bar field's corners hold the bars' ends, the field convex inside the outline; the ties
    // stand off their crossings. Each keeps the least cover of an outermost bar to the faces (a
    // skew or a taper brings the sides nearer than the 5 laid along the ends), held with the
    // thickest bar's outer diameter, as the plan shows them alike.
    const double reach = std::max({c.d[1], c.d[2], c.d[3], c.d[4], c.d[5]}) / 2 + kLeastStirrupCover;
    std::vector<AcGePoint2d> ties;
    for (const AcGePoint3d& tie : p.ties) ties.push_back(Flat(tie));
    return InsideBy(outline, {Flat(p.K1), Flat(p.K2), Flat(p.K3), Flat(p.K4)}, reach) && InsideBy(outline, ties, reach);
}

std::optional<Refusal> ApproachSlabOutsideRefusal(const ApproachSlabRebarRecord& r) {
    using R = ApproachSlabRebarRecord;
    if (ApproachSlabBarsInside(r)) return std::nullopt;
    // The field that draws with the least change, the others as the row holds them: a sharp skew
    // is the angle's, a taper the width's.
    const PlanField fields[] = {
        {&R::StartAngle, "（度）", true}, {&R::EndAngle, "（度）", true}, {&R::StartWidth, "", false}, {&R::EndWidth, "", false}};
    const PlanField* named = nullptr;
    std::optional<FieldRange> range;
    double least = 0;
    for (const PlanField& field : fields) {
        const double value = r.*field.value;
        const double high = field.angle ? 180 : 4 * std::max({r.StartWidth, r.EndWidth, r.SlabLength});
        auto draws = [&](double v) {
            ApproachSlabRebarRecord changed = r;
            changed.*field.value = v;
            return ApproachSlabBarsInside(changed);
        };
        const std::optional<FieldRange> found = RangeThatDraws(draws, value, field.angle ? 0 : 10, high);
        const double off = DistanceToRange(found, value, field.angle ? 180 : value);
        if (!named || off < least) named = &field, range = found, least = off;
    }
    const CString label = rows::LabelOf(named->value);
    const CString why = "钢筋（距两端沿路线5、距两侧沿端线5）伸出搭板平面轮廓（StartWidth" + TableSizeText(r.StartWidth) +
                        "、EndWidth" + TableSizeText(r.EndWidth) + "、StartAngle" + TableSizeText(r.StartAngle) +
                        "、EndAngle" + TableSizeText(r.EndAngle) + "、SlabLength" + TableSizeText(r.SlabLength) +
                        "）或外缘距其边缘小于保护层" + FigureText(kLeastStirrupCover) + "，" + RangeText(range, named->unit);
    const CString column = label.Left(label.Find("（") < 0 ? label.GetLength() : label.Find("（"));
    return Refusal(BadValueText(MemberLabel(r.SlabNumber, kApproachSlabTexts.suffix), R::kTable, label,
                                TableSizeText(r.*named->value), why, "请修改" + column));
}

bool CheckApproachSlabRecord(const ApproachSlabRebarRecord& r, const ApproachSlabLayout& c) {
    using R = ApproachSlabRebarRecord;
    const CString member = MemberLabel(r.SlabNumber, kApproachSlabTexts.suffix);
    const BadValue bad{member, ApproachSlabRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    const CString transverse = rows::LabelOf(&R::TransverseSpaces), longitudinal = rows::LabelOf(&R::LongitudinalSpaces);
    if (r.TransverseSpaces < 1) return bad(transverse, r.TransverseSpaces, "须不小于1");
    if (r.LongitudinalSpaces < 1) return bad(longitudinal, r.LongitudinalSpaces, "须不小于1");
    // A tie at every second crossing: counts whose crossings run past any slab's are a typing error
    // (the larger count is named), not a sheet to draw dot by dot.
    if ((r.TransverseSpaces + 1.0) * (r.LongitudinalSpaces + 1.0) > kMostSlabCrossings) {
        const bool across = r.TransverseSpaces >= r.LongitudinalSpaces;
        return bad(across ? transverse : longitudinal, across ? r.TransverseSpaces : r.LongitudinalSpaces,
                   "两向钢筋交点多于" + TableSizeText(kMostSlabCrossings) + "个");
    }
    const CString angleWhy = "须大于0且小于180（度）";
    if (!(r.StartAngle > 0 && r.StartAngle < 180)) return bad(rows::LabelOf(&R::StartAngle), r.StartAngle, angleWhy);
    if (!(r.EndAngle > 0 && r.EndAngle < 180)) return bad(rows::LabelOf(&R::EndAngle), r.EndAngle, angleWhy);
    // The bars lie 5 inside every face.
    const CString coversWhy = "须大于两侧保护层之和10";
    if (!(r.SlabLength > 10)) return bad(rows::LabelOf(&R::SlabLength), r.SlabLength, coversWhy);
    if (!(r.SlabThickness > 10)) return bad(rows::LabelOf(&R::SlabThickness), r.SlabThickness, coversWhy);
    if (!(r.StartWidth > 10)) return bad(rows::LabelOf(&R::StartWidth), r.StartWidth, coversWhy);
    if (!(r.EndWidth > 10)) return bad(rows::LabelOf(&R::EndWidth), r.EndWidth, coversWhy);
    // An end line the sides cannot cut 5 inside, or cut shorter than its covers.
    if (const char* column = ComputeApproachSlabPlan(r, c, XY(0, 0)).unworkable) {
        const CString name = column;
        if (name == "StartAngle")
            return bad(rows::LabelOf(&R::StartAngle), r.StartAngle, "起端线内移5后与两侧边不相交", "请修改StartAngle或StartWidth");
        if (name == "EndAngle")
            return bad(rows::LabelOf(&R::EndAngle), r.EndAngle, "终端线内移5后与两侧边不相交", "请修改EndAngle或EndWidth");
        if (name == "StartWidth")
            return bad(rows::LabelOf(&R::StartWidth), r.StartWidth, "起端线内移5后在两侧边间不长于两侧保护层之和10",
                       "请修改StartWidth或StartAngle");
        return bad(rows::LabelOf(&R::EndWidth), r.EndWidth, "终端线内移5后在两侧边间不长于两侧保护层之和10",
                   "请修改EndWidth或EndAngle");
    }
    // Every bar inside the outline (rebarsheet/bar_outline.h).
    if (const std::optional<Refusal> refusal = ApproachSlabOutsideRefusal(r)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // Each run of bars a bar apart, clear (rebarsheet/bar_room.h): the longitudinal bars N1, N2 shared
    // out along the narrower end, the transverse bars N3, N4 along the shorter side; the thicker bar
    // of each pair.
    const ApproachSlabPlan plan = ComputeApproachSlabPlan(r, c, XY(0, 0));
    auto pair = [&](int a, int b) {
        const RebarSpecRow &p = RebarSpecOfGrade(r.Diameter(a), r.Grade(a)), &q = RebarSpecOfGrade(r.Diameter(b), r.Grade(b));
        return p.outerDiameter >= q.outerDiameter ? p : q;
    };
    const RebarSpecRow &longitudinalBar = pair(1, 2), &transverseBar = pair(3, 4);
    const double across = std::min(Distance2d(plan.K1, plan.K2), Distance2d(plan.K3, plan.K4));
    const double along = std::min(Distance2d(plan.K1, plan.K3), Distance2d(plan.K2, plan.K4));
    const BarRun runs[] = {
        {rows::LabelOf(&R::LongitudinalSpaces), double(r.LongitudinalSpaces), across / r.LongitudinalSpaces, "纵向钢筋",
         double(longitudinalBar.diameter), longitudinalBar.outerDiameter},
        {rows::LabelOf(&R::TransverseSpaces), double(r.TransverseSpaces), along / r.TransverseSpaces, "横向钢筋",
         double(transverseBar.diameter), transverseBar.outerDiameter},
    };
    const char* changes[] = {"请减少LongitudinalSpaces，或加大StartWidth、EndWidth", "请减少TransverseSpaces，或加大SlabLength"};
    for (int i = 0; i < 2; ++i)
        if (const std::optional<Refusal> refusal = BarRunRefusal(member, ApproachSlabRebarRecord::kTable, runs[i], changes[i])) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    // The top mesh (N2 over N4) 5 under the top, the bottom one (N1 under N3) 5 over the bottom: the
    // transverse bars of the two meshes a bar apart, clear.
    const double* d = c.d;
    const double clear = r.SlabThickness - 10 - (d[2] + d[3]) / 2 - (d[1] + d[4]) / 2 - (d[3] + d[4]) / 2;
    const double need = BarRoomNeeded(0.1 * r.Diameter(3), 0.1 * r.Diameter(4));
    if (clear < need - 1e-9)
        return bad(rows::LabelOf(&R::SlabThickness), r.SlabThickness,
                   "上下两层钢筋网的横向钢筋之间净距仅" + FigureText(clear) + "，小于钢筋直径" + FigureText(need) +
                       "，须不小于" + FigureText(FigureAtLeast(r.SlabThickness - clear + need, false)));
    return true;
}

std::vector<RebarBar> ApproachSlabBars(const ApproachSlabRebarRecord& r, const ApproachSlabLayout& c,
                                        const ApproachSlabPlanResult& plan) {
    const double L = r.SlabLength, T = r.SlabThickness;
    const double* d = c.d;
    // The bars of a family differ in a skewed or tapered slab: the detail says the mean of their
    // lengths and their range; in a square slab they are one length.
    auto family = [&](int k, int count, double length, double shortest, double longest, std::vector<AcGePoint3d> points) {
        RebarBar b = RowBar(r, k, count, length, std::move(points));
        SetBarLengthRange(b, shortest, longest);
        LabelSegmentRange(b, 0, 1, shortest, longest);
        return b;
    };
    const double longitudinal = plan.AverageLongitudinalLength, transverse = plan.AverageTransverseLength;
    const double l0 = plan.ShortestLongitudinalLength, l1 = plan.LongestLongitudinalLength;
    const double t0 = plan.ShortestTransverseLength, t1 = plan.LongestTransverseLength;
    std::vector<RebarBar> bars;
    bars.push_back(family(1, r.LongitudinalSpaces + 1, longitudinal, l0, l1, {XY(5, -T + 5), XY(L - 5, -T + 5)}));
    bars.push_back(family(2, r.LongitudinalSpaces + 1, longitudinal, l0, l1, {XY(5, -5), XY(L - 5, -5)}));
    bars.push_back(family(3, r.TransverseSpaces + 1, transverse, t0, t1, {XY(2, -5), XY(2 + transverse, -5)}));
    bars.push_back(family(4, r.TransverseSpaces + 1, transverse, t0, t1, {XY(2, -5), XY(2 + transverse, -5)}));

    // The tie: a hook leg at the top pointing back, the leg through the slab, one at the bottom
    // pointing on.
    const double hk = RebarSpecOfGrade(r.BarDiameter5, r.BarGrade5).hook90;
    const AcGePoint3d p0 = XY(5 + (d[5] + d[4]) / 2 - hk, -5 + (d[5] - d[2]) / 2), p1 = p0 + AcGeVector3d(hk, 0, 0);
    const AcGePoint3d p2 = XY(p1.x, -T + 5 + (d[1] - d[5]) / 2), p3 = p2 + AcGeVector3d(hk, 0, 0);
    bars.push_back(RowBar(r, 5, plan.TieCount, T - 10 + d[5] - (d[1] + d[2]) / 2 + 2 * hk, {p0, p1, p2, p3}));
    LabelSegment(bars.back(), 1, 2);
    return bars;
}

double ApproachSlabConcrete(const ApproachSlabRebarRecord& r, const ApproachSlabPlanResult& plan) {
    return plan.OutlineArea * r.SlabThickness * 1e-6;
}

void DrawApproachSlabRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    std::optional<ApproachSlabLayout> computed;
    const std::optional<ApproachSlabRebarRecord> row = StartMemberSheet<ApproachSlabRebarRecord>(
        context.project, kApproachSlabTexts, [&](const ApproachSlabRebarRecord& r) {
            computed = ComputeApproachSlabLayout(r);
            return CheckApproachSlabRecord(r, *computed);
        });
    if (!row) return;
    const ApproachSlabLayout& layout = *computed;
    SetCurrentLayer("结构");
    // Both views start at the origin; the plan's start end lies under the elevation's left end.
    DrawApproachSlabElevation(*row, layout, context.parameters);
    const ApproachSlabPlanResult plan = DrawApproachSlabRebarPlan(*row, layout, 0, context.parameters);
    const std::vector<RebarBar> bars = ApproachSlabBars(*row, layout, plan);
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kApproachSlabTexts, row->SlabNumber, bars);
    DrawMaterialTable(kApproachSlabTexts, row->SlabNumber, Materials(bars, ApproachSlabConcrete(*row, plan)),
                      context.parameters);
    DrawNotes(context.parameters, MemberNotes(false).c_str());
    ArrangeRebarSheet(context, kApproachSlabTexts, g_MemberRebarOrdinals["DBGJ"]);
}

void DBGJ() {
    const DrawingContext context = CommandContext();
    DrawApproachSlabRebarSheet(context, DetailPlacer(context.parameters));
}
