// EQGJ: the ear wall's row, its bars and the command. The side elevation's top of the free end is
// the origin: x runs along the wall to the fixed end, y upwards. The bottom bar runs 5 inside the
// free end, the slope and the bottom; every row and hoop that ends on it is as long as its cut, and a
// bar standing for rows or hoops of several lengths is scheduled as their mean with their range.
#include "subrebar/ear_wall_rebar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/layers.h"
#include "draw/rebar_data_table.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "project/project_rows.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"

const MemberRebarTexts kEarWallTexts = {
    "号桥台", "绘肋板式桥台耳墙钢筋构造图", "\n没有建立肋板式桥台耳墙钢筋布置信息。", "%d号桥台耳墙钢筋明细表",
    "\n请定位耳墙钢筋明细表矩形区域左上角点:", "%d号桥台耳墙材料数量表"};

double BottomBarCuts::Mean() const {
    if (lengths.empty()) return 0;
    double sum = 0;
    for (double l : lengths) sum += l;
    return sum / static_cast<double>(lengths.size());
}

std::optional<AcGePoint3d> FirstCut(AcGePoint3d start, AcGeVector3d towards, const std::vector<AcGePoint3d>& polyline) {
    std::optional<double> nearest;
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        const AcGeVector3d side = polyline[i + 1] - polyline[i];
        const double across = towards.x * side.y - towards.y * side.x;
        if (std::fabs(across) < 1e-12) continue;  // parallel: no single cut
        const AcGeVector3d w = polyline[i] - start;
        const double u = (w.x * side.y - w.y * side.x) / across;  // along the line
        const double v = (w.x * towards.y - w.y * towards.x) / across;  // along the segment
        if (v < -1e-9 || v > 1 + 1e-9 || u < -1e-9) continue;
        if (!nearest || u < *nearest) nearest = u;
    }
    if (!nearest) return std::nullopt;
    return start + *nearest * towards;
}

namespace {

// Each line from its start in the direction cut at the bottom bar: its length, or its station
// among the missed.
void Cut(BottomBarCuts& cuts, AcGePoint3d start, AcGeVector3d towards, double station, const std::vector<AcGePoint3d>& Q) {
    if (const std::optional<AcGePoint3d> cut = FirstCut(start, towards, Q))
        cuts.lengths.push_back(start.distanceTo(*cut));
    else
        cuts.missed.push_back(station);
}

}  // namespace

EarWallLayout ComputeEarWallLayout(const EarWallRebarRecord& r) {
    EarWallLayout c;
    c.a = r.alpha * ge::kDegToRad;
    c.sinA = std::sin(c.a);
    c.tw = r.t / c.sinA;
    c.H = r.H1 + r.H2;
    c.theta = std::atan((c.H - r.Hf) / (r.L - r.b));
    c.od4 = RebarSpecOfGrade(r.D4, r.G4).outerDiameter * 0.1;
    c.od5 = RebarSpecOfGrade(r.D5, r.G5).outerDiameter * 0.1;
    c.k1 = WholePart((r.Hf - 5) / r.r1) + 1;
    c.middleBar = r.t > 30;
    c.c1 = 2 * c.k1 + (c.middleBar ? 1 : 0);
    c.c2 = 2 * r.m1 - 2 * c.k1;
    c.c3 = 2 * r.m2 + 2;
    c.c5 = r.q2 + 1;
    c.c6 = r.g != 0 ? r.q1 : r.q1 - 1;

    const double pi = ge::kPiShort;
    c.Q = {XY(5, -5), XY(5, -r.Hf + 5 * std::tan(c.theta / 2)),
           XY(r.L - r.b + 5 * std::tan((pi / 2 - c.theta) / 2), -c.H + 5), XY(r.L + r.la, -c.H + 5)};
    for (std::size_t i = 0; i + 1 < c.Q.size(); ++i) c.P4 += c.Q[i].distanceTo(c.Q[i + 1]);

    for (int i = 1; i <= c.c6; ++i) c.hoops1.push_back(5 + i * r.s1);
    for (int j = 1; j <= c.c5; ++j) c.hoops2.push_back(5 + r.q1 * r.s1 + r.g + (j - 1) * r.s2);

    const AcGeVector3d toFreeEnd(-1, 0, 0), down(0, -1, 0);
    for (int k = c.k1; k < r.m1; ++k)
        Cut(c.rows2, XY(r.L - 5, -5 - k * r.r1), toFreeEnd, 5 + k * r.r1, c.Q);
    for (int j = 0; j <= r.m2; ++j) {
        const double depth = 5 + r.m1 * r.r1 + j * r.r2;
        Cut(c.rows3, XY(r.L + r.la, -depth), toFreeEnd, depth, c.Q);
    }
    for (double x : c.hoops1) Cut(c.heights6, XY(x, -5), down, x, c.Q);
    for (double x : c.hoops2) Cut(c.heights5, XY(x, -5), down, x, c.Q);
    // The averages over the lines cut: two bars a row, one hoop a station.
    c.A2 = c.rows2.Mean() + 6;
    c.A3 = c.rows3.Mean() + 6;
    c.A6 = c.heights6.Mean() + 5;
    c.A5 = c.heights5.Mean() + 5;
    c.leg1 = UpperRowLeg(r, r.D1);
    c.leg2 = UpperRowLeg(r, r.D2);

    // The sloping part as a trapezoid, the full-height part above the cap, times the thickness.
    c.volume = ((r.Hf + r.H1 + r.H2) * (r.L - r.b) * 0.5 + r.b * r.H1) * r.t * 1e-6;
    return c;
}

double UpperRowAnchorage(const EarWallRebarRecord& r, double diameter) {
    return r.D3 > 0 ? r.la * diameter / r.D3 : 0;
}

double UpperRowLeg(const EarWallRebarRecord& r, double diameter) {
    // The rows stop 5 inside the fixed end: b - 5 of them lie in the back wall.
    return std::max(0.0, UpperRowAnchorage(r, diameter) - (r.b - 5));
}

EarWallLength EarWallLengthOf(const EarWallRebarRecord& r, const AbutmentCapRow* cap) {
    if (!cap) return {r.L, ""};
    // a5 runs along the cap's end, as the wall does; a14 is the back wall's thickness square to the
    // abutment's axis, to which the wall stands at alpha.
    const double fromCap = cap->a5 + cap->a14 / std::sin(r.alpha * ge::kDegToRad);
    if (!(std::fabs(fromCap - r.L) > 0.01)) return {r.L, ""};
    const bool capDrawn = fromCap > r.b;
    CString said;
    said.Format("%d号桥台：%s的L（耳墙自由端至固定端）为%s，%s的a5（帽梁后缘以后的耳墙长）为%s、a14（背墙厚）为%s，"
                "即耳墙自由端至固定端%s，本图按%s绘制，耳墙长%s。",
                r.N, EarWallRebarRecord::kTable, static_cast<LPCTSTR>(TableSizeText(r.L)), AbutmentCapRow::kTable,
                static_cast<LPCTSTR>(TableSizeText(cap->a5)), static_cast<LPCTSTR>(TableSizeText(cap->a14)),
                static_cast<LPCTSTR>(TableSizeText(fromCap)), capDrawn ? "后者" : "前者",
                static_cast<LPCTSTR>(TableSizeText(capDrawn ? fromCap : r.L)));
    return {capDrawn ? fromCap : r.L, said};
}

bool CheckEarWallRecord(const EarWallRebarRecord& r) {
    const CString member = MemberLabel(r.N, kEarWallTexts.suffix);
    if (!(r.alpha > 0 && r.alpha < 180)) return BadMemberValue(member, "alpha");
    if (!(r.r1 > 0)) return BadMemberValue(member, "r1");
    for (const auto& [count, column] : {std::pair{r.q1, "q1"}, {r.q2, "q2"}, {r.m1, "m1"}, {r.m2, "m2"}})
        if (count < 0) return BadMemberValue(member, column);
    // Rows and hoops one bar's diameter apart at least (as the bar table gives it: its thinnest bar
    // for a pair it lacks), and no more of them than centimetres in the wall's full depth and in the
    // bottom bar's run: lines that miss the bottom bar are said and left out, but 32767 rows drew
    // 34 MB and said each one.
    auto d = [&](int bar) { return 0.1 * RowBarSpec(r, bar).diameter; };
    const double depth = r.H1 + r.H2, run = r.L + r.la;
    if (r.r1 < std::min(d(1), d(2))) return BadMemberValue(member, "r1");
    if (r.m2 > 0 && !(r.r2 >= d(3))) return BadMemberValue(member, "r2");
    if (r.q1 > 0 && !(r.s1 >= d(6))) return BadMemberValue(member, "s1");
    if (r.q2 > 0 && !(r.s2 >= d(5))) return BadMemberValue(member, "s2");
    if (!(r.m1 + r.m2 <= depth)) return BadMemberValue(member, r.m1 > depth ? "m1" : "m2");
    if (!(r.q1 + r.q2 <= run)) return BadMemberValue(member, r.q1 > run ? "q1" : "q2");
    return true;
}

std::vector<RebarBar> EarWallBars(const EarWallRebarRecord& r, const EarWallLayout& c) {
    auto allowances = [&](int bar) { return RowBarSpec(r, bar); };
    auto label = [](RebarBar& b, int from, int to, const CString& text) {
        LabelSegment(b, from, to, text);
    };
    std::vector<RebarBar> bars;

    // Bar 1 from 2 inside the free end: to 2 inside the fixed end, or bent down the back wall's face
    // 5 inside it, the bend's deduction off its length.
    if (c.leg1 > 0) {
        const double straight = r.L - 7;
        bars.push_back(RowBar(r, 1, c.c1, straight + c.leg1 - allowances(1).bend90,
                              {XY(2, -5), XY(r.L - 5, -5), XY(r.L - 5, -5 - c.leg1)}));
        label(bars.back(), 0, 1, FormatNumber("%.1f", straight));
        label(bars.back(), 1, 2, FormatNumber("%.1f", c.leg1));
    } else {
        bars.push_back(RowBar(r, 1, c.c1, r.L - 4, {XY(2, -2), XY(r.L - 2, -2)}));
        label(bars.back(), 0, 1, FormatNumber("%.1f", r.L - 4));
    }

    // Bars 2 and 3 end on the sloping bottom, each row as long as its cut and 6 more (bar 2 with its
    // end bend): one detail drawn at their mean stands for all, its straight part labelled with
    // their range; the schedule gives the mean and the total of their own lengths.
    auto ranged = [&](int k, int count, const BottomBarCuts& cuts, double leg) {
        if (count <= 0 || cuts.lengths.empty()) return;
        const auto [shortest, longest] = std::minmax_element(cuts.lengths.begin(), cuts.lengths.end());
        const double straight = cuts.Mean() + 6, bend = leg > 0 ? allowances(k).bend90 : 0;
        std::vector<AcGePoint3d> shape = {XY(0, 0), XY(straight, 0)};
        if (leg > 0) shape.push_back(XY(straight, -leg));
        bars.push_back(RowBar(r, k, count, straight + leg - bend, shape));
        SetBarLengthRange(bars.back(), *shortest + 6 + leg - bend, *longest + 6 + leg - bend);
        LabelSegmentRange(bars.back(), 0, 1, *shortest + 6, *longest + 6);
        if (leg > 0) label(bars.back(), 1, 2, FormatNumber("%.1f", leg));
    };
    ranged(2, c.c2, c.rows2, c.leg2);
    ranged(3, c.c3, c.rows3, 0);

    const AcGePoint3d Q0 = c.Q[0], Q3 = c.Q[3];
    bars.push_back(RowBar(r, 4, 2, c.P4 - 2 * allowances(4).bend45 + 2 * allowances(4).hook90,
                          {XY(Q0.x + 5, Q0.y), Q0, c.Q[1], c.Q[2], Q3, XY(Q3.x, Q3.y + 5)}));
    for (int i = 1; i <= 3; ++i) LabelSegment(bars.back(), i, i + 1);

    // The hoops: the U across the front section, each hoop's legs as high as it hangs and 5 more; the
    // detail drawn with the legs of their mean, labelled with their range, the schedule giving the
    // mean length and the total of the hoops' own.
    const double x1 = 5 / c.sinA + (c.od4 + c.od5) / 2, x2 = (r.t - 5) / c.sinA - (c.od4 + c.od5) / 2;
    const double across = (r.t - 10) / c.sinA;
    auto hoop = [&](int k, int count, const BottomBarCuts& heights, double legs) {
        if (count <= 0 || heights.lengths.empty()) return;
        auto length = [&](double leg) { return across + 2 * leg - (c.od4 + c.od5) - 2 * allowances(k).bend90; };
        const auto [lowest, highest] = std::minmax_element(heights.lengths.begin(), heights.lengths.end());
        bars.push_back(RowBar(r, k, count, length(legs),
                              {XY(x1, -2.5 - legs), XY(x1, -2.5), XY(x2, -2.5), XY(x2, -2.5 - legs)}));
        SetBarLengthRange(bars.back(), length(*lowest + 5), length(*highest + 5));
        LabelSegmentRange(bars.back(), 0, 1, *lowest + 5, *highest + 5);
        LabelSegment(bars.back(), 1, 2);
        LabelSegmentRange(bars.back(), 2, 3, *lowest + 5, *highest + 5);
    };
    hoop(5, c.c5, c.heights5, c.A5);
    hoop(6, c.c6, c.heights6, c.A6);
    return bars;
}

namespace {

// The lines that miss the bottom bar, each said on the command line: they are left out of the
// average of their bar.
void SayMissed(const EarWallRebarRecord& r, const EarWallLayout& c) {
    const CString member = MemberLabel(r.N, kEarWallTexts.suffix);
    for (const auto* cuts : {&c.rows2, &c.rows3})
        for (double depth : cuts->missed)
            acutPrintf("\n%s耳墙：顶面以下%.1f的水平钢筋与底部钢筋不相交，不计入平均长度。", static_cast<LPCTSTR>(member), depth);
    for (const auto* cuts : {&c.heights6, &c.heights5})
        for (double x : cuts->missed)
            acutPrintf("\n%s耳墙：距自由端%.1f的箍筋与底部钢筋不相交，不计入平均长度。", static_cast<LPCTSTR>(member), x);
}

// The row with the wall's length the sheet draws (EarWallLengthOf), from the abutment's cap row when
// the project has one; a difference said on the command line and added to `said`, which the notes
// repeat.
EarWallRebarRecord AsTheCapRowGivesIt(CDaoDatabase* project, EarWallRebarRecord row, std::vector<CString>& said) {
    std::vector<AbutmentCapRow> caps;
    const AbutmentCapRow* cap = nullptr;
    if (ReadAllRows(project, caps))
        for (const AbutmentCapRow& c : caps)
            if (c.PierAbutmentNum == row.N) {
                cap = &c;
                break;
            }
    const EarWallLength length = EarWallLengthOf(row, cap);
    if (!length.said.IsEmpty()) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(length.said));
        said.push_back(length.said);
    }
    row.L = length.L;
    return row;
}

}  // namespace

void DrawEarWallRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    const std::optional<EarWallRebarRecord> row =
        StartMemberSheet<EarWallRebarRecord>(context.project, kEarWallTexts, CheckEarWallRecord);
    if (!row) return;
    SetCurrentLayer("结构");
    std::vector<CString> said;
    const EarWallRebarRecord wall = AsTheCapRowGivesIt(context.project, *row, said);
    const EarWallLayout layout = ComputeEarWallLayout(wall);
    SayMissed(wall, layout);
    DrawEarWallFrontSection(wall, layout, context.parameters);
    DrawEarWallPlan(wall, layout, context.parameters);
    DrawEarWallSideElevation(wall, layout, context.parameters);
    const std::vector<RebarBar> bars = EarWallBars(wall, layout);
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kEarWallTexts, row->N, bars);
    DrawMaterialTable(kEarWallTexts, row->N, Materials(bars, layout.volume), context.parameters);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(true), said).c_str());
    ArrangeRebarSheet(context, kEarWallTexts, g_MemberRebarOrdinals["EQGJ"]);
}

void EQGJ() {
    const DrawingContext context = CommandContext();
    DrawEarWallRebarSheet(context, DetailPlacer(context.parameters));
}
