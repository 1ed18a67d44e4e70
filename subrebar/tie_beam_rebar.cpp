// XLGJ: the tie beam's rebar drawing. Every view is built at the origin: the elevation from the top
// left of the first column's cut top, the plan from the beam's axis at the first column's left edge,
// the section from its top left corner. Column j's axis is x = Dc/2 + j S in the elevation and the
// plan.
#include "subrebar/tie_beam_rebar.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/bar_room.h"
#include "rebarsheet/subrebar_state.h"
#include "subrebar/layout_sizes.h"

// Turns one checked tie beam row into a complete rebar sheet. The row is validated first, because
// the layout divides by the stirrup spacing and takes a square root that needs piles wider than
// the beam. One TieBeamLayout is then computed and handed to the elevation, plan, section, bar
// list and concrete volume, so they agree on positions, counts and lengths. The views write to
// named groups carrying the pier number. Remarks gathered before drawing end up in the notes, and
// the sheet is arranged last.
const MemberRebarTexts kTieBeamTexts = {
    "号墩台", "绘桥墩系梁钢筋构造图", "\n没有建立桥墩系梁钢筋布置信息。", "%d号桥墩系梁钢筋明细表",
    "\n请定位系梁钢筋明细表矩形区域左上角点:", "%d号桥墩系梁材料数量表"};


// Expects a row that CheckTieBeamRecord would pass: a2 must not be 0 and Dp must not be less than
// B. Lengths are in centimetres; the specification's outer diameters are scaled by 0.1 to match.
TieBeamLayout ComputeTieBeamLayout(const TieBeamRebarRecord& r) {
    TieBeamLayout t;
    t.axisStart = r.Dc / 2;
    t.spacing = r.S;
    // Truncating after adding 1 makes n spaces always longer than the clear gap between piles.
    // With S 600, Dp 150 and a2 20, 450 / 20 + 1 = 23.5 gives n = 23: 24 stirrups over 460, so the
    // end ones stand 5 inside each pile.
    t.n = WholePart((r.S - r.Dp) / r.a2 + 1);
    t.e1 = RebarSpecOfGrade(r.d1, r.g1).outerDiameter * 0.1;
    t.e2 = RebarSpecOfGrade(r.d2, r.g2).outerDiameter * 0.1;
    t.off = (t.e1 + t.e2) / 2;
    t.k = r.g2 == 1 && r.d2 < 10.0 ? 5.0 : 9.0;
    // Margins run from the concrete face to the centre of the outer bar, not to its surface: B 120
    // with kx 5 and ax 20 leaves (120 - 100) / 2 = 10.
    t.hm = (r.B - r.kx * r.ax) / 2;
    t.vm = (r.H - r.ky * r.ay) / 2;
    // N1 starts La inside the first pile, measured back from that pile's inner face, and xe
    // mirrors this at the last pile. With Dc 120, Dp 150, S 600, nc 2 and La 100, xs = 135 - 100 =
    // 35 and xe = 685, so L1 = 650. L1 must stay equal to xe - xs, since the detail is drawn from
    // the ends and labelled with L1.
    t.xs = (r.Dp + r.Dc) / 2 - r.La;
    t.xe = (r.nc - 1) * r.S + r.Dc / 2 - r.Dp / 2 + r.La;
    t.L1 = (r.nc - 1) * r.S - r.Dp + 2 * r.La;
    // Bars stand round the perimeter only, and the corners count once: 2(kx + 1) in the top and
    // bottom rows plus 2(ky - 1) at the sides. With kx 5 and ky 4 that is 12 + 6 = 18.
    t.c1 = 2 * (r.kx + r.ky);
    // The stirrup's centre line is off outside the bar centres on each side, so each side is its
    // bar run plus e1 + e2. Four sides and the two end allowances k give the length.
    t.L2 = 2 * (2 * (t.e1 + t.e2) + r.ky * r.ay + r.kx * r.ax + t.k);
    t.c2 = (t.n + 1) * (r.nc - 1);
    // The beam's edge meets a pile circle half a chord from the pile's axis.
    const double R = r.Dp / 2, b = r.B / 2;
    // Dp less than B would put a negative number under the root. With Dp 150 and B 120, R is 75, b
    // is 60 and the half chord is 45; at S 600 the edge is then 510.
    const double halfChord = std::sqrt(R * R - b * b);
    t.edge = r.S - 2 * halfChord;
    // A bay's concrete as the plan draws it: the band between two pile axes less the halves of the
    // two pile circles that stand in it (the piles' own concrete); the rectangle between the edges'
    // ends would count the circles' segments beyond the chords twice.
    const double pileInBand = 2 * (b * halfChord + R * R * std::asin(b / R));
    // Two facing half piles take the same area as one pile's part of the band. For S 600, B 120
    // and Dp 150 that is about 15832 of 72000 cm², leaving about 56168; times H 100 and 1e-6, a
    // bay holds about 5.62 m³.
    t.volume = (r.nc - 1) * (r.S * r.B - pileInBand) * r.H * 1e-6;
    return t;
}

// Pairs each run's figures with their column labels, so the cover check and the gap remarks can
// name the field concerned. Width comes first, then height.
std::vector<FaceBarRun> TieBeamFaceRuns(const TieBeamRebarRecord& r, const TieBeamLayout& t) {
    using R = TieBeamRebarRecord;
    return {FaceBarRun{rows::LabelOf(&R::kx), r.kx, rows::LabelOf(&R::ax), r.ax, rows::LabelOf(&R::B), r.B, t.hm},
            FaceBarRun{rows::LabelOf(&R::ky), r.ky, rows::LabelOf(&R::ay), r.ay, rows::LabelOf(&R::H), r.H, t.vm}};
}

// Computes its own layout from the row, so it carries the same preconditions as
// ComputeTieBeamLayout and belongs after the check.
std::vector<BarGap> TieBeamBarGaps(const TieBeamRebarRecord& r) {
    std::vector<BarGap> gaps;
    for (const FaceBarRun& run : TieBeamFaceRuns(r, ComputeTieBeamLayout(r)))
        gaps.push_back(FaceBarsGap(MemberLabel(r.N, kTieBeamTexts.suffix), TieBeamRebarRecord::kTable, "系梁N1钢筋", run));
    return gaps;
}

// Stops at the first failing rule. The order matters: signs and zeros are dealt with before
// anything divides, and the layout is computed only once Dp > B is known, because its chord needs
// that.
bool CheckTieBeamRecord(const TieBeamRebarRecord& r) {
    using R = TieBeamRebarRecord;
    const CString member = MemberLabel(r.N, kTieBeamTexts.suffix);
    const BadValue bad{member, TieBeamRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    // A tie beam joins two columns at least: a pier on one column has none to draw.
    if (r.nc < 2)
        return RefuseMemberBars(member, "的系梁按" + CString(TieBeamRebarRecord::kTable) + "的nc（立柱数）" +
                                            TableSizeText(r.nc) +
                                            "连接立柱，系梁须连接两根及以上立柱（单柱墩没有系梁）",
                                "请将nc改为该墩的立柱数；单柱墩不绘系梁钢筋图");
    // Equality is refused as well: the half chord would be 0 and the beam's edges would run from
    // pile axis to pile axis.
    if (!(r.Dp > r.B)) return bad(rows::LabelOf(&R::Dp), r.Dp, "须大于B（系梁宽）" + TableSizeText(r.B), "请修改Dp或B");
    // The beam runs between columns: a column of no width leaves it nothing to meet.
    // Neighbouring columns stand apart, the beam between them: a column as wide as their spacing
    // stands through the next one (Dc typed ten times, 1200 on columns 600 apart).
    if (!(r.Dc < r.S))
        return bad(rows::LabelOf(&R::Dc), r.Dc,
                   "不小于S（立柱间距）" + TableSizeText(r.S) + "，相邻立柱相交，其间没有系梁",
                   "请将Dc改为该墩的立柱直径（须小于" + TableSizeText(r.S) + "），或将S改为该墩的立柱间距");
    // Keeps a positive clear gap between neighbouring piles for the beam and its stirrups.
    if (!(r.S > r.Dp)) return bad(rows::LabelOf(&R::S), r.S, "须大于Dp（桩径）" + TableSizeText(r.Dp), "请修改S或Dp");
    // The main bars' rows stand inside the beam, at least one space across and one up (a negative
    // count drew the rows outside the beam without a word; 32767 of them for seconds).
    // The main bars stand a bar apart, clear, across and up (rebarsheet/bar_room.h).
    const RebarSpecRow& n1 = RebarSpecOfGrade(r.d1, r.g1);
    // The same clearance test serves both directions. BarRunRefusal hands the refusal back instead
    // of returning a bool, so it has to be shown here before the row is turned down.
    for (const auto& [field, spacing] : {std::pair{rows::LabelOf(&R::ax), r.ax}, {rows::LabelOf(&R::ay), r.ay}})
        if (const std::optional<Refusal> refusal = BarRunRefusal(member, TieBeamRebarRecord::kTable,
                                                  {field, spacing, spacing, "N1钢筋", double(n1.diameter), n1.outerDiameter})) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    if (r.kx < 1) return bad(rows::LabelOf(&R::kx), r.kx, "须不小于1");
    // Strictly less than B, so that the margin hm stays above 0: 6 spaces of 20 in a beam 120 wide
    // would put the outer bars' centres on the faces.
    if (!(r.kx * r.ax < r.B))
        return bad(rows::LabelOf(&R::kx), r.kx,
                   "乘ax（横向间距）" + TableSizeText(r.ax) + "为" + TableSizeText(r.kx * r.ax) +
                       "，不小于B（系梁宽）" + TableSizeText(r.B),
                   "请减少kx或减小ax");
    if (r.ky < 1) return bad(rows::LabelOf(&R::ky), r.ky, "须不小于1");
    if (!(r.ky * r.ay < r.H))
        return bad(rows::LabelOf(&R::ky), r.ky,
                   "乘ay（竖向间距）" + TableSizeText(r.ay) + "为" + TableSizeText(r.ky * r.ay) +
                       "，不小于H（系梁高）" + TableSizeText(r.H),
                   "请减少ky或减小ay");
    // The stirrups of one bay, every a2 between the piles.
    if ((r.S - r.Dp) / r.a2 > kMostBarsInARow)
        return bad(rows::LabelOf(&R::S), r.S,
                   "按a2（箍筋间距）" + TableSizeText(r.a2) + "每跨排多于" + TableSizeText(kMostBarsInARow) + "道箍筋",
                   "请修改S或a2");
    // The stirrup round the main bars inside the concrete; the bars end inside the outer piles, 5
    // from the far face.
    const TieBeamLayout t = ComputeTieBeamLayout(r);
    // From a main bar's centre to the outside of the stirrup is half of N1 plus the whole of N2,
    // hence e1 / 2 + e2 and not the layout's off, which stops at the stirrup's centre line.
    for (const FaceBarRun& run : TieBeamFaceRuns(r, t))
        if (!FaceBarsReach(member, TieBeamRebarRecord::kTable, "系梁N1钢筋", run, t.e1 / 2 + t.e2, "N2箍筋绕于其外", kLeastStirrupCover))
            return false;
    // The bar's end is Dp - La from the outer pile's far face, so La may be at most Dp - 5: 145
    // for a pile of 150. The 1e-6 lets a value exactly on the limit through despite rounding.
    if (r.La > r.Dp - 5 + 1e-6)
        return RefuseMemberBars(member, "的系梁N1钢筋按" + CString(TieBeamRebarRecord::kTable) + "伸入边桩La（伸入桩内长）" +
                                            TableSizeText(r.La) + "，桩径Dp " + TableSizeText(r.Dp) + "（保护层5），伸出桩外",
                                "请减小La，使其不大于Dp减5");
    return true;
}

// The two bars use different frames: N1 lies at the top row's level in the elevation, N2 is given
// in section coordinates from the beam's top left corner. Changes to row or stirrup positions in
// those views have to be repeated here.
std::vector<RebarBar> TieBeamBars(const TieBeamRebarRecord& r, const TieBeamLayout& t) {
    const double top = -r.Dc / 2 - t.vm;
    RebarBar n1 = GradedBar(1, r.g1, r.d1, t.c1, t.L1, {AcGePoint3d(t.xs, top, 0), AcGePoint3d(t.xe, top, 0)});
    n1.labels = {{n1.points[1], n1.points[0], FormatNumber("%.1f", t.L1).str()}};

    // The stirrup's centre line opened at its top right corner, both ends running on by k.
    const double left = t.hm - t.off, right = r.B - t.hm + t.off, upper = -t.vm + t.off, lower = -r.H + t.vm - t.off;
    // Five points, not four: the path begins k to the right of the top right corner, goes round by
    // the left and the bottom, and ends k above that corner. Its drawn length therefore equals L2.
    RebarBar n2 = GradedBar(2, r.g2, r.d2, t.c2, t.L2,
                            {AcGePoint3d(right + t.k, upper, 0), AcGePoint3d(left, upper, 0), AcGePoint3d(left, lower, 0),
                             AcGePoint3d(right, lower, 0), AcGePoint3d(right, upper + t.k, 0)});
    // The labels carry the left side, the bottom and one end allowance. Each side is its bar run
    // plus e1 + e2, the same terms that make up L2.
    n2.labels = {{n2.points[2], n2.points[1], FormatNumber("%.1f", r.ky * r.ay + t.e1 + t.e2).str()},
                 {n2.points[3], n2.points[2], FormatNumber("%.1f", r.kx * r.ax + t.e1 + t.e2).str()},
                 {AcGePoint3d(right, upper, 0), n2.points[0], FormatNumber("%.1f", t.k).str()}};
    return {n1, n2};
}

namespace {

std::string Group(const char* format, const TieBeamRebarRecord& r) { return FormatGroupName(format, r.N); }

}  // namespace

void DrawTieBeamElevation(const TieBeamRebarRecord& r, const TieBeamLayout& t, const DrawingParameters& style) {
    const std::string name = Group("LM_%d", r);
    const char* g = name.c_str();
    // Erased before anything is added under this name, so drawing the same pier again replaces its
    // elevation instead of doubling it.
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位系梁钢筋立面基点(左上角点):", true);
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double S = r.S, Dc = r.Dc, Dp = r.Dp, H = r.H;
    const int nc = r.nc, n = t.n;
    // The column stubs are cut Dc / 2 above the beam and the pile stubs Dp / 2 below it. With Dc
    // 120, H 100 and Dp 150 the levels are -60, -160 and -235.
    const double beamTop = -Dc / 2, beamBottom = -Dc / 2 - H, pileEnd = beamBottom - Dp / 2;

    SetCurrentLayer("结构");
    // How far a pile's face stands outside its column's: 15 for Dp 150 and Dc 120. It is signed,
    // so a column wider than its pile steps the outline inwards.
    const double step = (Dp - Dc) / 2;
    const AcGePoint3d left[4] = {XY(0, 0), XY(0, beamTop), XY(-step, beamTop), XY(-step, pileEnd)};
    AddPolylineRange(left, 4, g, -1, 1);
    // One pass per bay, nc - 1 in all. The upper line goes down one column, along the beam's top
    // and up the next column; the lower one does the same between the pile faces, which are Dp / 2
    // from the axes.
    for (int j = 0; j + 1 < nc; ++j) {
        const AcGePoint3d top[4] = {XY(j * S + Dc, 0), XY(j * S + Dc, beamTop), XY((j + 1) * S, beamTop), XY((j + 1) * S, 0)};
        AddPolylineRange(top, 4, g, -1, 1);
        const double a = t.Axis(j) + Dp / 2, b = t.Axis(j + 1) - Dp / 2;
        const AcGePoint3d bottom[4] = {XY(a, pileEnd), XY(a, beamBottom), XY(b, beamBottom), XY(b, pileEnd)};
        AddPolylineRange(bottom, 4, g, -1, 1);
    }
    const double last = (nc - 1) * S + Dc;
    const AcGePoint3d right[4] = {XY(last, 0), XY(last, beamTop), XY(last + step, beamTop), XY(last + step, pileEnd)};
    AddPolylineRange(right, 4, g, -1, 1);
    for (int j = 0; j < nc; ++j) {
        DrawDoubleBreakLine(style, XY(j * S + Dc, 0), XY(j * S, 0), g);
        DrawDoubleBreakLine(style, XY(t.Axis(j) - Dp / 2, pileEnd), XY(t.Axis(j) + Dp / 2, pileEnd), g);
    }
    SetCurrentLayer("点划线");
    // Each axis overruns the cuts by Dc / 8 above and, once the terms cancel, Dp / 8 below the
    // pile end.
    for (int j = 0; j < nc; ++j)
        AddLinePolyline(XY(t.Axis(j), Dc / 8), XY(t.Axis(j), Dc / 8 - (Dc + Dp) / 2 - (Dc + Dp) / 8 - H), g, -1);

    SetCurrentLayer("钢筋");
    const double firstRow = beamTop - t.vm, lastRow = firstRow - r.ky * r.ay;
    for (int i = 0; i <= r.ky; ++i) AddLinePolyline(XY(t.xs, firstRow - i * r.ay), XY(t.xe, firstRow - i * r.ay), g, w);
    for (int j = 0; j + 1 < nc; ++j)
        for (int i = 0; i <= n; ++i) {
            // The run is centred on the bay. With the bay's middle at 360, n 23 and a2 20, the
            // stirrups go from 130 to 590, while the pile faces are at 135 and 585.
            const double x = t.Middle(j) - n * r.a2 / 2 + i * r.a2;
            AddLinePolyline(XY(x, firstRow), XY(x, lastRow), g, w);
        }

    SetCurrentLayer("注释");
    // With an even ky a bar row lies at mid-height and would hide the leader, so it moves down
    // half a space. For ky 4 and ay 20 the rows are 0, 20, 40, 60 and 80 below the first, and the
    // leader goes to 50 instead of 40.
    const double ym = firstRow - r.ky * r.ay / 2 - (r.ky % 2 == 0 ? r.ay / 2 : 0);
    // Each stirrup gets its own arrow, all starting from one point beyond N1's right end. At a
    // common height they overlap into a single leader that ends at the circle.
    for (int j = 0; j + 1 < nc; ++j)
        for (int i = 0; i <= n; ++i)
            DrawArrowText(style, XY(t.xe + h, ym), XY(t.Middle(j) - n * r.a2 / 2 + i * r.a2, ym), "", g);
    DrawNumberCircle(style, XY(t.xe + 2 * h, ym), "2", g, "注释");
    for (int j = 0; j + 1 < nc; ++j) {
        // A quarter of the stirrup run left of its middle. The number circle for N1 then sits in
        // the gap between the column stubs, above the beam's top.
        const double c = t.Middle(j) - n * r.a2 / 4;
        for (int i = 0; i <= r.ky; ++i)
            DrawArrowText(style, XY(c, -Dc / 4 - h), XY(c, beamBottom + t.vm + i * r.ay), "", g);
        DrawNumberCircle(style, XY(c, -Dc / 4), "1", g, "注释");
    }

    DimensionBuilder d;
    for (int j = 0; j < nc; ++j)
        DimensionAcross(d, XY(j * S, 0), XY(j * S + Dc, 0), Dc / 4, nullptr, g, style.DimTextStyle);
    for (int j = 0; j + 1 < nc; ++j)
        DimensionAcross(d, XY(j * S + Dc, 0), XY((j + 1) * S, 0), Dc / 4, nullptr, g, style.DimTextStyle);
    for (int j = 0; j < nc; ++j) {
        DimensionAcross(d, XY(t.Axis(j) - Dp / 2, pileEnd), XY(t.Axis(j) + Dp / 2, pileEnd), pileEnd - Dp / 4, nullptr,
                        g, style.DimTextStyle);
        // Pile widths and clear gaps alternate along one dimension line; the last pile has no gap
        // after it.
        if (j + 1 < nc)
            DimensionAcross(d, XY(t.Axis(j) + Dp / 2, pileEnd), XY(t.Axis(j + 1) - Dp / 2, pileEnd), pileEnd - Dp / 4,
                            nullptr, g, style.DimTextStyle);
    }
    const double yr = beamBottom + t.vm;
    for (int j = 0; j + 1 < nc; ++j)
        DimensionAcross(d, XY(t.Middle(j) - n * r.a2 / 2, yr), XY(t.Middle(j) + n * r.a2 / 2, yr), yr - Dp / 4,
                        SpacingChainText(n, r.a2), g, style.DimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(((nc - 1) * S + Dc) / 2, h + Dc), "立面", g);
}

void DrawTieBeamPlan(const TieBeamRebarRecord& r, const TieBeamLayout& t, const DrawingParameters& style) {
    const std::string name = Group("PM_%d", r);
    const char* g = name.c_str();
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位系梁钢筋平面基点:", true);
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double B = r.B, Dp = r.Dp;
    const int nc = r.nc, n = t.n;
    // Recovers the half chord from the layout's edge, so the plan cuts the piles exactly where the
    // layout did: (600 - 510) / 2 = 45.
    const double halfChord = (r.S - t.edge) / 2;
    const double first = t.Axis(0), last = t.Axis(nc - 1);

    // The edges run between the cuts of neighbouring piles that face each other; the arcs close
    // each pile outside the beam.
    SetCurrentLayer("结构");
    for (int j = 0; j + 1 < nc; ++j)
        for (double y : {B / 2, -B / 2}) AddLinePolyline(XY(t.Axis(j) + halfChord, y), XY(t.Axis(j + 1) - halfChord, y), g, -1);
    // The middle point decides which part of the circle is drawn. Passing through the pile's
    // outermost point gives the arc away from the beam.
    AddArcThroughThreePoints(XY(first + halfChord, B / 2), XY(first - Dp / 2, 0), XY(first + halfChord, -B / 2), g, -1);
    // Inner piles have a beam on both sides, so only the caps above and below it remain. With two
    // columns this loop does not run.
    for (int j = 1; j + 1 < nc; ++j) {
        const double x = t.Axis(j);
        AddArcThroughThreePoints(XY(x - halfChord, B / 2), XY(x, Dp / 2), XY(x + halfChord, B / 2), g, -1);
        AddArcThroughThreePoints(XY(x - halfChord, -B / 2), XY(x, -Dp / 2), XY(x + halfChord, -B / 2), g, -1);
    }
    AddArcThroughThreePoints(XY(last - halfChord, B / 2), XY(last + Dp / 2, 0), XY(last - halfChord, -B / 2), g, -1);

    SetCurrentLayer("点划线");
    for (int j = 0; j < nc; ++j) AddLinePolyline(XY(t.Axis(j), Dp / 2 + h), XY(t.Axis(j), -Dp / 2 - h), g, -1);
    AddLinePolyline(XY(first - Dp / 2 - h, 0), XY(last + Dp / 2 + h, 0), g, -1);

    SetCurrentLayer("钢筋");
    // Bars are spread about the beam's axis at y = 0; half plus hm reaches the face at B / 2.
    const double half = r.kx * r.ax / 2;
    for (int i = 0; i <= r.kx; ++i) AddLinePolyline(XY(t.xs, -half + i * r.ax), XY(t.xe, -half + i * r.ax), g, w);
    for (int j = 0; j + 1 < nc; ++j)
        for (int i = 0; i <= n; ++i) {
            // The same expression as in the elevation, in the same x frame, so the stirrups of the
            // two views line up. Change both together.
            const double x = t.Middle(j) - n * r.a2 / 2 + i * r.a2;
            AddLinePolyline(XY(x, half), XY(x, -half), g, w);
        }

    SetCurrentLayer("注释");
    // An even kx puts a bar on the axis, so the leader drops half a space; an odd kx leaves the
    // axis free between two bars.
    const double yp = r.kx % 2 == 0 ? -r.ax / 2 : 0;
    for (int j = 0; j + 1 < nc; ++j)
        for (int i = 0; i <= n; ++i)
            DrawArrowText(style, XY(t.xe + h, yp), XY(t.Middle(j) - n * r.a2 / 2 + i * r.a2, yp), "", g);
    DrawNumberCircle(style, XY(t.xe + 2 * h, yp), "2", g, "注释");
    for (int j = 0; j + 1 < nc; ++j) {
        const double c = t.Middle(j) - n * r.a2 / 4;
        for (int i = 0; i <= r.kx; ++i) DrawArrowText(style, XY(c, 2 * h + B / 2), XY(c, -half + i * r.ax), "", g);
        DrawNumberCircle(style, XY(c, 3 * h + B / 2), "1", g, "注释");
    }

    DimensionBuilder d;
    const double chainY = 5 * h + half;
    // Begins a chain that has to close on N1's length: end to first stirrup, each bay's run, the
    // stretches across inner piles, last stirrup to end. With xs 35, xe 685 and stirrups from 130
    // to 590 it reads 95 + 460 + 95 = 650.
    DimensionAcross(d, XY(t.xs, half), XY(t.Middle(0) - n * r.a2 / 2, half), chainY, nullptr, g, style.DimTextStyle);
    for (int j = 0; j + 1 < nc; ++j) {
        DimensionAcross(d, XY(t.Middle(j) - n * r.a2 / 2, half), XY(t.Middle(j) + n * r.a2 / 2, half), chainY,
                        SpacingChainText(n, r.a2), g, style.DimTextStyle);
        // The stretch over an inner pile exists only where another bay follows, so two columns
        // have none.
        if (j + 2 < nc)
            DimensionAcross(d, XY(t.Middle(j) + n * r.a2 / 2, half), XY(t.Middle(j + 1) - n * r.a2 / 2, half), chainY,
                            nullptr, g, style.DimTextStyle);
    }
    // Bay nc - 2 is the last one; the index is valid because the check refuses fewer than two
    // columns.
    DimensionAcross(d, XY(t.Middle(nc - 2) + n * r.a2 / 2, half), XY(t.xe, half), chainY, nullptr, g,
                    style.DimTextStyle);
    DimensionAcross(d, XY(t.xs, half), XY(t.xe, half), 7 * h + half, nullptr, g, style.DimTextStyle);
    for (int j = 0; j + 1 < nc; ++j)
        DimensionAcross(d, XY(t.Axis(j), -Dp / 2 - h), XY(t.Axis(j + 1), -Dp / 2 - h), -Dp / 2 - 3 * h, nullptr, g,
                        style.DimTextStyle);
    const double lineX = t.xs - h;
    // Three dimensions on one line make up the width: the kx spaces between the outer bars and a
    // margin hm on either side.
    DimensionAlong(d, XY(t.xs, -half), XY(t.xs, half), lineX, SpacingChainText(r.kx, r.ax), g, style.DimTextStyle);
    DimensionAlong(d, XY(t.xs, -half), XY(t.xs, -half - t.hm), lineX, nullptr, g, style.DimTextStyle);
    DimensionAlong(d, XY(t.xs, half), XY(t.xs, half + t.hm), lineX, nullptr, g, style.DimTextStyle);

    SetCurrentLayer("标题");
    // Above the overall dimension of N1 when that stands higher than the piles.
    DrawViewTitle(style, XY((nc - 1) * r.S / 2 + r.Dc / 2, std::max(3 * h + Dp, 11 * h + half)), "平面", g);
}

void DrawTieBeamSection(const TieBeamRebarRecord& r, const TieBeamLayout& t, const DrawingParameters& style) {
    const std::string name = Group("CM_%d", r);
    const char* g = name.c_str();
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位系梁钢筋横断面基点(左上角点):", true);
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double B = r.B, H = r.H, hm = t.hm, vm = t.vm, off = t.off;

    SetCurrentLayer("结构");
    const AcGePoint3d outline[4] = {XY(0, 0), XY(0, -H), XY(B, -H), XY(B, 0)};
    AddClosedPolyline(outline, 4, g, -1);

    // A dot with its tick of length h at the angle; the tick's end.
    auto dot = [&](AcGePoint3d p, double angle) {
        // Changes the current layer twice and leaves the annotation layer set, so code after a dot
        // must choose its own layer again.
        SetCurrentLayer("钢筋");
        AddRebarPoint(p, w, g, w);
        SetCurrentLayer("注释");
        AcGePoint3d end;
        PolarPoint(p, angle, h, &end);
        AddLinePolyline(p, end, g, -1);
        return end;
    };
    // Ticks point into the section: down from the top row and the left side, up from the bottom
    // row, and down to the left from the right side.
    const double down = -ge::kQuarterPiShort, up = ge::kQuarterPiShort, back = ge::kPiShort + ge::kQuarterPiShort;
    AcGePoint3d topTick, bottomTick, leftTick, rightTick;
    for (int i = 0; i <= r.kx; ++i) {
        const AcGePoint3d a = dot(XY(hm + i * r.ax, -vm), down), b = dot(XY(hm + i * r.ax, -H + vm), up);
        // One tick per row is enough to remember. All ticks in a row share angle and length, so
        // their ends lie at one height and a straight leader from the first meets the rest.
        if (i == 0) topTick = a, bottomTick = b;
    }
    // Starts at 1 and stops before ky because the corner bars already belong to the top and bottom
    // rows. The dots then number 2(kx + ky), the layout's c1.
    for (int i = 1; i < r.ky; ++i) {
        const AcGePoint3d a = dot(XY(hm, -vm - i * r.ay), down), b = dot(XY(B - hm, -vm - i * r.ay), back);
        if (i == 1) leftTick = a, rightTick = b;
    }

    SetCurrentLayer("钢筋");
    // The same corners as N2 in TieBeamBars, but closed and without the end allowances.
    const AcGePoint3d stirrup[4] = {XY(hm - off, -vm + off), XY(hm - off, -H + vm - off), XY(B - hm + off, -H + vm - off),
                                    XY(B - hm + off, -vm + off)};
    AddClosedPolyline(stirrup, 4, g, w);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, g);
    for (const AcGePoint3d& tick : {topTick, bottomTick}) {
        AddLinePolyline(tick, XY(B + 2 * h, tick.y), g, -1);
        circles.Place(XY(B + 3 * h, tick.y), AcGeVector3d(1, 0, 0), "1");
    }
    // The side columns have dots only with two spaces or more over the height.
    if (r.ky >= 2)
        for (const AcGePoint3d& tick : {leftTick, rightTick}) {
            AddLinePolyline(tick, XY(tick.x, -H - 2 * h), g, -1);
            circles.Place(XY(tick.x, -H - 3 * h), AcGeVector3d(0, -1, 0), "1");
        }
    // Mid-height, lowered half a space when ky is even, because a side bar then stands at the
    // middle.
    const double ys = -H / 2 - (r.ky % 2 == 0 ? r.ay / 2 : 0);
    DrawArrowText(style, XY(B + 2 * h, ys), XY(B - hm + off, ys), "", g);
    circles.Place(XY(B + 3 * h, ys), AcGeVector3d(1, 0, 0), "2");

    DimensionBuilder d;
    // The inner line splits the height into vm, the ky spaces and vm again; the outer one, at -4h,
    // gives H. The width is dimensioned the same way above the section.
    DimensionAlong(d, XY(0, 0), XY(hm, -vm), -2 * h, nullptr, g, style.DimTextStyle);
    DimensionAlong(d, XY(0, -H + vm), XY(hm, -vm), -2 * h, SpacingChainText(r.ky, r.ay), g, style.DimTextStyle);
    DimensionAlong(d, XY(0, -H + vm), XY(hm, -H), -2 * h, nullptr, g, style.DimTextStyle);
    DimensionAlong(d, XY(0, 0), XY(hm, -H), -4 * h, nullptr, g, style.DimTextStyle);
    DimensionAcross(d, XY(0, 0), XY(hm, -vm), 2 * h, nullptr, g, style.DimTextStyle);
    DimensionAcross(d, XY(B - hm, -vm), XY(hm, -vm), 2 * h, SpacingChainText(r.kx, r.ax), g, style.DimTextStyle);
    DimensionAcross(d, XY(B - hm, -vm), XY(B, 0), 2 * h, nullptr, g, style.DimTextStyle);
    DimensionAcross(d, XY(0, 0), XY(B, 0), 4 * h, nullptr, g, style.DimTextStyle);

    SetCurrentLayer("标题");
    DrawViewTitle(style, XY(B / 2, 8 * h), "系梁断面", g);
}

void DrawTieBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    const std::optional<TieBeamRebarRecord> row =
        StartMemberSheet<TieBeamRebarRecord>(context.project, kTieBeamTexts, CheckTieBeamRecord);
    // An empty row means the sheet was not started, and nothing has been drawn at this point.
    if (!row) return;
    SetCurrentLayer("结构");
    // Size differences and wide bar gaps do not stop the sheet; they are collected here and
    // appended to the notes further down.
    std::vector<CString> said;
    SayLayoutSizeDifferences(MemberLabel(row->N, kTieBeamTexts.suffix), TieBeamRebarRecord::kTable,
                             TieBeamLayoutSizes(context.project, *row), said);
    SayBarGaps(TieBeamBarGaps(*row), said);
    const TieBeamLayout layout = ComputeTieBeamLayout(*row);
    DrawTieBeamElevation(*row, layout, context.parameters);
    DrawTieBeamPlan(*row, layout, context.parameters);
    DrawTieBeamSection(*row, layout, context.parameters);
    const std::vector<RebarBar> bars = TieBeamBars(*row, layout);
    // Leaves with the three views already drawn, but without tables, notes or sheet arrangement.
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kTieBeamTexts, row->N, bars);
    DrawMaterialTable(kTieBeamTexts, row->N, Materials(bars, layout.volume), context.parameters);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(false), said).c_str());
    // Runs after the views, details, tables and notes have been drawn.
    ArrangeRebarSheet(context, kTieBeamTexts, g_MemberRebarOrdinals["XLGJ"]);
}

// The command itself supplies the detail placer; DrawTieBeamRebarSheet accepts any other, so the
// drawing can be run with details placed differently.
void XLGJ() {
    const DrawingContext context = CommandContext();
    DrawTieBeamRebarSheet(context, DetailPlacer(context.parameters));
}
