// BQGJ: the back wall's rows, its bars and the command. The vertical bars stand 5 from each end of
// the wall and, between those, nv + 1 stations s apart, the first and the last e from the end bars;
// the horizontal rows go down from 5 below the top, m1 steps of r1, then m2 rows r2 apart.
#include "subrebar/back_wall_rebar.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "draw/value_search.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/rebar_data_table.h"
#include "platform/ge/short_pi.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "substructure/member_rows.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "project/refusals.h"
#include "rebarsheet/bar_outline.h"

const MemberRebarTexts kBackWallTexts = {
    "号桥台", "绘肋板式桥台背墙钢筋构造图", "\n没有建立肋板式桥台背墙钢筋布置信息。", "%d号桥台背墙钢筋明细表",
    "\n请定位背墙钢筋明细表矩形区域左上角点:", "%d号桥台背墙材料数量表"};

BackWallLayout ComputeBackWallLayout(const BackWallRebarRecord& r, const BackWallCap& cap) {
    BackWallLayout c;
    c.a = r.alpha * ge::kDegToRad;
    c.sinA = std::sin(c.a);
    c.te = cap.te;
    c.Hc = cap.Hc;
    c.w = cap.te / c.sinA;
    c.sn = (r.t - 10) / r.nh;
    for (int k = 1; k <= 5; ++k) c.od[k] = RebarSpecOfGrade(r.Diameter(k), r.Grade(k)).outerDiameter * 0.1;
    c.nv = WholePart((r.L - 10) / r.s) - 1;
    c.e = ((r.L - 10) - c.nv * r.s) / 2;
    c.stations = {5, 5 + c.e};
    for (int k = 1; k <= c.nv; ++k) c.stations.push_back(5 + c.e + k * r.s);
    c.stations.push_back(r.L - 5);
    for (int k = 0; k <= r.m1; ++k) c.rows.push_back(5 + k * r.r1);
    for (int k = 1; k <= r.m2; ++k) c.rows.push_back(5 + r.m1 * r.r1 + k * r.r2);
    c.walls = EarWallsOf(cap.arrangement);
    c.xStart = c.walls.left ? -r.lh : 5;
    c.xEnd = c.walls.right ? r.L + r.lh : r.L - 5;
    c.phi = std::atan(r.bs / r.bp);
    c.r = (c.od[1] + c.od[2]) / 2;
    c.c = 5 - (c.od[2] + c.od[4]) / 2;
    c.volume = (r.H * r.t + (2 * r.bv + r.bs) * r.bp * 0.5) * r.L * 1e-6;
    return c;
}

std::optional<BackWallCap> ReadBackWallCap(CDaoDatabase* project, int abutment) {
    std::vector<AbutmentCapRow> rows;
    const CString label = MemberLabel(abutment, kBackWallTexts.suffix);
    if (ReadAllRows(project, rows))
        for (const AbutmentCapRow& row : rows)
            if (MemberLabel(row.PierAbutmentNum, kBackWallTexts.suffix) == label)
                return BackWallCap{row.a6, row.a8 + row.a7 - row.a3, row.EarWallType, row};
    acutPrintf("%s", "\n没有 桩柱式、肋板式桥台帽梁信息表。");
    NoteRefusal("没有 桩柱式、肋板式桥台帽梁信息表。");
    return std::nullopt;
}

std::vector<RepeatedLayoutSize> BackWallLayoutSizes(const BackWallRebarRecord& r, const AbutmentCapRow& cap) {
    using R = BackWallRebarRecord;
    const char* table = AbutmentCapRow::kTable;
    // Between the ear walls the cap row gives, each a6 thick square to the cap's end, which stands at
    // the wall's angle to the road.
    const EarWalls walls = EarWallsOf(cap.EarWallType);
    const int count = (walls.left ? 1 : 0) + (walls.right ? 1 : 0);
    const double between = cap.a1 - count * cap.a6 / std::sin(r.alpha * ge::kDegToRad);
    return {{rows::LabelOf(&R::t), r.t, table, "a14（背墙厚）", cap.a14},
            {rows::LabelOf(&R::H), r.H, table, "a15（背墙高）", cap.a15},
            {rows::LabelOf(&R::L), r.L, table, count == 2 ? "a1（帽梁长）减两侧a6（耳墙厚）" : "a1（帽梁长）减a6（耳墙厚）", between},
            {rows::LabelOf(&R::L), r.L, table, "a16（牛腿长）", cap.a16},
            {rows::LabelOf(&R::bp), r.bp, table, "a17（牛腿挑出长）", cap.a17},
            {rows::LabelOf(&R::bt), r.bt, table, "a20（牛腿顶距背墙顶）", cap.a20},
            {rows::LabelOf(&R::bv), r.bv, table, "a18（牛腿外侧高及斜底高）", cap.a18},
            {rows::LabelOf(&R::bs), r.bs, table, "a18（牛腿外侧高及斜底高）", cap.a18}};
}

namespace {

// The rows as the back-wall row lays them.
CString BackWallRowsLaid(const BackWallRebarRecord& r) {
    return "背墙水平钢筋按" + CString(BackWallRebarRecord::kTable) + "自墙顶以下5起排m1（第一区间隔数）" +
           TableSizeText(r.m1) + "×r1（第一区间距）" + TableSizeText(r.r1) + "、m2（第二区层数）" +
           TableSizeText(r.m2) + "×r2（第二区间距）" + TableSizeText(r.r2);
}

}  // namespace

std::vector<BarGap> BackWallBarGaps(const BackWallRebarRecord& r) {
    // The lowest row against the rows' widest spacing: below it the wall has no horizontal bar.
    const double lowest = 5 + r.m1 * r.r1 + r.m2 * r.r2, widest = std::max(r.m1 > 0 ? r.r1 : 0.0, r.m2 > 0 ? r.r2 : 0.0);
    return {{MemberLabel(r.N, kBackWallTexts.suffix), BackWallRowsLaid(r),
             "最低一层在墙顶以下" + FigureText(lowest) + "，距帽梁顶（H（背墙高）" + TableSizeText(r.H) + "）", r.H - lowest, widest,
             "其间距" + FigureText(widest), "其间没有水平钢筋"}};
}

bool CheckBackWallRecord(const BackWallRebarRecord& r, const BackWallCap& cap) {
    using R = BackWallRebarRecord;
    const CString member = MemberLabel(r.N, kBackWallTexts.suffix);
    const BadValue bad{member, BackWallRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    if (!EarWallsOf(cap.arrangement).known)
        return BadMemberValue(member, AbutmentCapRow::kTable, "EarWallType（耳墙布置）", QuotedValue(cap.arrangement),
                              "须为左有耳墙、右有耳墙或左右有耳墙");
    if (!(r.alpha > 0 && r.alpha < 180)) return bad(rows::LabelOf(&R::alpha), r.alpha, "须大于0且小于180（度）");
    // Bars one diameter apart at least (as the bar table gives it: its thinnest bar for a pair it
    // lacks): the vertical bars along the wall, the top row's across the thickness between the
    // covers, the rows down the wall, all of them inside the wall's height (32767 rows drew 56 MB
    // without a word).
    const double d1 = 0.1 * RowBarSpec(r, 1).diameter, d2 = 0.1 * RowBarSpec(r, 2).diameter;
    auto thinner = [](double diameter) { return "小于钢筋直径" + FigureText(diameter); };
    if (!(r.s >= d1)) return bad(rows::LabelOf(&R::s), r.s, thinner(d1));
    if (!(r.t > 10)) return bad(rows::LabelOf(&R::t), r.t, "须大于两侧保护层之和10");
    if ((r.t - 10) / r.nh < d2) {
        // The most parts of a bar's diameter each; where not one is, a wall thick enough for one.
        const double most = std::floor((r.t - 10) / d2 + 1e-9);
        return bad(rows::LabelOf(&R::nh), r.nh,
                   rows::LabelOf(&R::t) + TableSizeText(r.t) + "减保护层10分为" + TableSizeText(r.nh) + "份，每份" +
                       FigureText((r.t - 10) / r.nh) + "，" + thinner(d2),
                   most >= 1 ? "请将nh改为" + TableSizeText(most) + "或以下"
                             : "请将t加大到不小于" + TableSizeText(FigureAtLeast(10 + d2 * r.nh, false)));
    }
    // Two spacings at least between the end bars, rows at least the top one, a corbel to bend bar 4 in.
    if (!(r.L - 10 >= 2 * r.s))
        return bad(rows::LabelOf(&R::L), r.L, "减保护层10后不足两个s（竖向钢筋间距）" + TableSizeText(r.s));
    if ((r.L - 10) / r.s > kMostBarsInARow)
        return bad(rows::LabelOf(&R::L), r.L, "按s（竖向钢筋间距）" + TableSizeText(r.s) + "排多于" +
                                          TableSizeText(kMostBarsInARow) + "根竖向钢筋");
    if (r.m1 > 0 && !(r.r1 >= d2)) return bad(rows::LabelOf(&R::r1), r.r1, thinner(d2));
    if (r.m2 > 0 && !(r.r2 >= d2)) return bad(rows::LabelOf(&R::r2), r.r2, thinner(d2));
    // The rows down from the top's cover stand inside the wall, none below the cap's top.
    const CString table = BackWallRebarRecord::kTable;
    const double lowest = 5 + r.m1 * r.r1 + r.m2 * r.r2;
    if (lowest > r.H + 1e-6) {
        // The most zone-2 intervals, and the widest r2, that keep the lowest row in the wall; where
        // zone 1 alone runs past it, the zone-1 intervals that leave zone 2 room (else none of it);
        // a wall lower than the top row's cover, a wall as high as the rows.
        const double room = r.H - 5 - r.m1 * r.r1, besideZone2 = r.H - 5 - r.m2 * r.r2;
        CString change;
        if (r.H < 5) {
            change = "请将H加大到不小于" + TableSizeText(FigureAtLeast(lowest, false));
        } else if (room >= 0) {
            change = "请将m2改为" + TableSizeText(std::floor(room / r.r2 + 1e-9)) + "或以下";
            const double widest = r.m2 > 0 ? std::floor(room / r.m2 * 10 + 1e-9) / 10 : 0;
            if (r.m2 > 0 && widest >= d2) change += "，或将r2改为" + TableSizeText(widest) + "或以下";
        } else if (besideZone2 >= 0) {
            change = "请将m1改为" + TableSizeText(std::floor(besideZone2 / r.r1 + 1e-9)) + "或以下";
        } else {
            change = "请将m1改为" + TableSizeText(std::max(0.0, std::floor((r.H - 5) / r.r1 + 1e-9))) + "或以下，并将m2改为0";
        }
        return RefuseMemberBars(member,
                                "的" + BackWallRowsLaid(r) + "，最低一层在墙顶以下" + FigureText(lowest) +
                                    "，低于帽梁顶（H（背墙高）" + TableSizeText(r.H) + "），伸出背墙",
                                change);
    }
    if (!(r.bp > 5)) return bad(rows::LabelOf(&R::bp), r.bp, "须大于保护层5");
    // The corbel hangs from the wall: its top, outer face and sloping underside within its height.
    if (r.bt + r.bv + r.bs > r.H + 1e-6)
        return RefuseMemberBars(member,
                                "的牛腿按" + table + "的bt（牛腿顶距墙顶）" + TableSizeText(r.bt) + "、bv（牛腿外侧高）" +
                                    TableSizeText(r.bv) + "与bs（牛腿斜底高）" + TableSizeText(r.bs) + "之和" +
                                    TableSizeText(r.bt + r.bv + r.bs) + "，大于H（背墙高）" + TableSizeText(r.H) +
                                    "，伸出背墙底面",
                                "请减小bt、bv或bs，使bt+bv+bs不大于" + TableSizeText(r.H));
    // The vertical bars end in the cap, the horizontal bars in the ear walls, each 5 inside.
    if (cap.row && r.la > cap.row->a3 - 5 + 1e-6)
        return RefuseMemberBars(member,
                                "的背墙竖向钢筋按" + table + "伸入帽梁la（锚固长度）" + TableSizeText(r.la) + "，" +
                                    AbutmentCapRow::kTable + "的a3（帽梁高）为" + TableSizeText(cap.row->a3) +
                                    "（保护层5），伸出帽梁底面",
                                cap.row->a3 >= 5 ? "请将la减小到" + TableSizeText(std::floor((cap.row->a3 - 5) * 10 + 1e-9) / 10) + "或以下"
                                                 : "请将" + CString(AbutmentCapRow::kTable) + "的a3加大到不小于" +
                                                       TableSizeText(r.la + 5));
    const double earWall = cap.te / std::sin(r.alpha * ge::kDegToRad) - 5;
    if (r.lh > earWall + 1e-6)
        return RefuseMemberBars(member,
                                "的背墙水平钢筋按" + table + "伸入耳墙lh（伸入耳墙长）" + TableSizeText(r.lh) + "，" +
                                    AbutmentCapRow::kTable + "的a6（耳墙厚）为" + TableSizeText(cap.te) +
                                    "，沿背墙只容" + FigureText(earWall) + "（保护层5），伸出耳墙外侧",
                                earWall >= 0 ? "请将lh减小到" + TableSizeText(std::floor(earWall * 10 + 1e-9) / 10) + "或以下"
                                             : CString("请减小lh"));
    // The ties N5 inside the corbel however the wall is skewed (rebarsheet/bar_outline.h).
    if (const std::optional<Refusal> refusal = BackWallOutsideRefusal(r, cap)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    return true;
}

BackWallPlan BackWallPlanOf(const BackWallRebarRecord& r, const BackWallLayout& c) {
    const double s = c.sinA;
    const AcGeVector3d back(std::cos(c.a + ge::kPiShort), std::sin(c.a + ge::kPiShort), 0), right(1, 0, 0);
    BackWallPlan p;
    const AcGePoint3d Q0 = XY(c.w, 0), Q1 = Q0 + r.t / s * back, Q2 = Q1 + r.L * right, Q3 = Q2 - r.t / s * back;
    p.wall = {Q0, Q1, Q2, Q3};
    p.corbel = {Q1 + r.bp / s * back, Q1, Q2, Q2 + r.bp / s * back};
    const double shift = (c.od[5] + c.od[4]) / 2;
    const AcGePoint3d first5 = XY(c.w + c.e + 5, 0) + ((r.bp - 5) / 2 + r.t) / s * back + AcGeVector3d(shift, shift, 0);
    for (int k = 0; k <= c.nv / 2; ++k) p.dots5.push_back(first5 + AcGeVector3d(2 * k * r.s, 0, 0));
    return p;
}

namespace {

bool BackWallTiesInside(const BackWallRebarRecord& r, const BackWallCap& cap) {
    const BackWallLayout c = ComputeBackWallLayout(r, cap);
    const BackWallPlan p = BackWallPlanOf(r, c);
    std::vector<AcGePoint2d> corbel, dots;
    for (const AcGePoint3d& corner : p.corbel) corbel.emplace_back(corner.x, corner.y);
    for (const AcGePoint3d& dot : p.dots5) dots.emplace_back(dot.x, dot.y);
    return ConvexOutline(corbel) && InsideBy(corbel, dots, c.od[5] / 2);
}

}  // namespace

std::optional<Refusal> BackWallOutsideRefusal(const BackWallRebarRecord& r, const BackWallCap& cap) {
    if (BackWallTiesInside(r, cap)) return std::nullopt;
    auto draws = [&](double alpha) {
        BackWallRebarRecord changed = r;
        changed.alpha = alpha;
        return BackWallTiesInside(changed, cap);
    };
    const char* alpha = rows::LabelOf(&BackWallRebarRecord::alpha);
    return Refusal(BadValueText(MemberLabel(r.N, kBackWallTexts.suffix), BackWallRebarRecord::kTable, alpha,
                                TableSizeText(r.alpha),
                                "牛腿内的N5钢筋在平面中伸出牛腿，" + RangeText(RangeThatDraws(draws, r.alpha, 0, 180), "（度）"),
                                "请修改alpha"),
                   alpha);
}

BackWallSection BackWallSectionOf(const BackWallRebarRecord& r, const BackWallLayout& c) {
    BackWallSection s;
    // Level with the elevation's wall top: both views are built at the origin.
    s.S = XY(AnchoringMemberDrawn(r.la), r.H - c.Hc);
    const AcGePoint3d S = s.S;
    const double P7y = S.y - r.bt - r.bv - r.bs;
    s.U = {XY(S.x + 5 - c.r, S.y - r.H - r.la), XY(S.x + 5 - c.r, S.y - 5 + c.r), XY(S.x + r.t - 5 + c.r, S.y - 5 + c.r),
           XY(S.x + r.t - 5 + c.r, S.y - r.H - r.la)};
    const AcGePoint3d W0 = XY(S.x + 5 - c.r, S.y - r.bt - c.c);
    const AcGePoint3d W1 = XY(S.x + r.t + r.bp - c.c, W0.y);
    const AcGePoint3d W2 = XY(W1.x, S.y - r.bt - r.bv + std::tan(ge::kQuarterPiShort - c.phi / 2) * c.c);
    const double back = (W1.x - W0.x) / std::cos(c.phi);
    const AcGePoint3d W3 = W2 + back * AcGeVector3d(std::cos(c.phi + ge::kPiShort), std::sin(c.phi + ge::kPiShort), 0);
    s.W = {W0, W1, W2, W3};
    s.S1 = W0.distanceTo(W1) / c.sinA;
    s.S2 = W1.distanceTo(W2);
    const double dx = W3.x - W2.x, dy = W3.y - W2.y;
    s.S3 = std::sqrt(dx / c.sinA * (dx / c.sinA) + dy * dy);
    const double x5 = S.x + r.t + (r.bp - 5) / 2 - (c.od[5] + c.od[3]) / 2;
    s.bar5Top = XY(x5, S.y);
    s.bar5Bottom = XY(x5, P7y + c.c / std::cos(c.phi) + std::tan(c.phi) * ((r.bp - 5) / 2 - (c.od[5] + c.od[3]) / 2));
    return s;
}

std::vector<RebarBar> BackWallBars(const BackWallRebarRecord& r, const BackWallLayout& c, double h) {
    auto allowances = [&](int bar) { return RowBarSpec(r, bar); };
    auto label = [](RebarBar& b, int from, int to, double value) {
        LabelSegment(b, from, to, FormatNumber("%.1lf", value));
    };
    const BackWallSection s = BackWallSectionOf(r, c);
    std::vector<RebarBar> bars;

    const double leg = s.U[0].distanceTo(s.U[1]), top = s.U[1].distanceTo(s.U[2]);
    bars.push_back(RowBar(r, 1, c.nv + 3,
                          2 * (r.H + r.la - 5 + c.r) + (r.t - 10 + 2 * c.r) / c.sinA - 2 * allowances(1).bend90,
                          s.U));
    label(bars.back(), 0, 1, leg);
    label(bars.back(), 1, 2, top / c.sinA);
    label(bars.back(), 2, 3, leg);

    // Bar 2 at the top row's level in the elevation, whose wall starts w right of the base.
    const double y2 = r.H - c.Hc - 5;
    bars.push_back(RowBar(r, 2, r.nh + 2 * (r.m1 + r.m2) + 1, c.xEnd - c.xStart,
                          {XY(c.w + c.xStart, y2), XY(c.w + c.xEnd, y2)}));
    LabelSegment(bars.back(), 0, 1);

    const AcGeVector3d back(std::cos(c.a + ge::kPiShort), std::sin(c.a + ge::kPiShort), 0);
    const AcGePoint3d b3 = XY(c.w + 5, 0) + (r.bp + r.t - 5) / c.sinA * back;
    bars.push_back(RowBar(r, 3, 4, r.L - 10, {b3, b3 + AcGeVector3d(r.L - 10, 0, 0)}));
    LabelSegment(bars.back(), 0, 1);

    const AcGePoint3d W0 = s.W[0], W3 = s.W[3];
    const AcGePoint3d tail = W3 + h * AcGeVector3d(std::cos(c.phi + ge::kHalfPiShort), std::sin(c.phi + ge::kHalfPiShort), 0);
    bars.push_back(RowBar(r, 4, c.nv + 3,
                          s.S1 + s.S2 + s.S3 - allowances(4).bend45 - allowances(4).bend90 + 2 * allowances(4).hook90,
                          {W0 - AcGeVector3d(0, h, 0), W0, s.W[1], s.W[2], W3, tail}));
    label(bars.back(), 1, 2, s.S1);
    label(bars.back(), 2, 3, s.S2);
    label(bars.back(), 3, 4, s.S3);

    // Its hook at the lower end, in the corbel, counted in its length: the detail shows it.
    bars.push_back(RowBar(r, 5, c.nv / 2 + 1, s.bar5Top.distanceTo(s.bar5Bottom) + allowances(5).hook90,
                          {s.bar5Top, s.bar5Bottom}));
    bars.back().endHookAngle = 90;
    LabelSegment(bars.back(), 0, 1);
    return bars;
}

void DrawBackWallRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    std::optional<BackWallCap> cap;
    const std::optional<BackWallRebarRecord> row = StartMemberSheet<BackWallRebarRecord>(
        context.project, kBackWallTexts, [&](const BackWallRebarRecord& r) {
            cap = ReadBackWallCap(context.project, r.N);
            return cap && CheckBackWallRecord(r, *cap);
        });
    if (!row) return;
    SetCurrentLayer("结构");
    const BackWallLayout layout = ComputeBackWallLayout(*row, *cap);
    DrawBackWallElevation(*row, *cap, layout, context.parameters);
    DrawBackWallPlan(*row, layout, context.parameters);
    DrawBackWallSection(*row, layout, context.parameters);
    const std::vector<RebarBar> bars = BackWallBars(*row, layout, AnnotationTextHeight(context.parameters));
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kBackWallTexts, row->N, bars);
    DrawMaterialTable(kBackWallTexts, row->N, Materials(bars, layout.volume), context.parameters);
    // The sizes the abutment's member sheet draws from the cap row otherwise, said at the command
    // line and in the notes.
    std::vector<CString> said;
    if (cap->row)
        SayLayoutSizeDifferences(MemberLabel(row->N, kBackWallTexts.suffix), BackWallRebarRecord::kTable,
                                 BackWallLayoutSizes(*row, *cap->row), said);
    SayBarGaps(BackWallBarGaps(*row), said);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(true), said).c_str());
    ArrangeRebarSheet(context, kBackWallTexts, g_MemberRebarOrdinals["BQGJ"]);
}

void BQGJ() {
    const DrawingContext context = CommandContext();
    DrawBackWallRebarSheet(context, DetailPlacer(context.parameters));
}
