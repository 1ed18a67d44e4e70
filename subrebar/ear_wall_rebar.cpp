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
#include "draw/value_search.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/project_rows.h"
#include "rebar/bar_sheet.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/bar_room.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "project/refusals.h"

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
    const double full = r.Full();
    c.theta = std::atan((c.H - r.Hf) / (r.L - full));
    c.od4 = RebarSpecOfGrade(r.D4, r.G4).outerDiameter * 0.1;
    c.od5 = RebarSpecOfGrade(r.D5, r.G5).outerDiameter * 0.1;
    c.k1 = WholePart((r.Hf - 5) / r.r1) + 1;
    c.middleBar = r.t > 30;
    EarWallRows rows = EarWallRowsOf(r);
    c.upper = std::move(rows.upper);
    c.lower = std::move(rows.lower);
    // The upper rows no deeper than the free end is high reach it; a free end as high as all of them
    // leaves none to bar 2.
    while (c.reaching < static_cast<int>(c.upper.size()) && c.upper[c.reaching] <= r.Hf + 1e-9) ++c.reaching;
    const int reaching = c.reaching;
    c.c1 = 2 * reaching + (c.middleBar && reaching > 0 ? 1 : 0);
    c.c2 = 2 * (static_cast<int>(c.upper.size()) - reaching);
    c.c3 = 2 * static_cast<int>(c.lower.size());
    c.c5 = r.q2 + 1;
    c.c6 = r.g != 0 ? r.q1 : r.q1 - 1;

    // The bottom bar 5 inside every face it follows: at the free end's foot, where the end meets the
    // slope at 90° + θ, 5·tan(45° − θ/2) above the end's bottom corner; where the slope meets the
    // level bottom at 180° − θ, 5·tan(θ/2) past that corner (the tangents the other way round kept it
    // 1.7 from the slope at the free end, its hoops ending 1.1 clear of the face).
    const double pi = ge::kPiShort;
    c.Q = {XY(5, -5), XY(5, -r.Hf + 5 * std::tan((pi / 2 - c.theta) / 2)),
           XY(r.L - full + 5 * std::tan(c.theta / 2), -c.H + 5), XY(r.L + r.la, -c.H + 5)};
    for (std::size_t i = 0; i + 1 < c.Q.size(); ++i) c.P4 += c.Q[i].distanceTo(c.Q[i + 1]);

    for (int i = 1; i <= c.c6; ++i) c.hoops1.push_back(5 + i * r.s1);
    for (int j = 1; j <= c.c5; ++j) c.hoops2.push_back(5 + r.q1 * r.s1 + r.g + (j - 1) * r.s2);

    // The upper rows' hooks; where one would reach the next row's, every other row ends shorter by a
    // bar's outer diameter and the clear distance between the two (its diameter, 2.5 at least).
    c.leg1 = UpperRowLeg(r, r.D1);
    c.leg2 = UpperRowLeg(r, r.D2);
    const double outer = 0.1 * std::max(RowBarSpec(r, 1).outerDiameter, RowBarSpec(r, 2).outerDiameter);
    double step = r.r1;
    for (std::size_t k = 1; k < c.upper.size(); ++k) step = std::min(step, c.upper[k] - c.upper[k - 1]);
    if (c.upper.size() > 1 && std::max(c.leg1, c.leg2) + outer > step) {
        c.stagger = std::ceil(outer + std::max(2.5, 0.1 * std::max(r.D1, r.D2)));
        c.leg1 = UpperRowLeg(r, r.D1, c.stagger);
        c.leg2 = UpperRowLeg(r, r.D2, c.stagger);
    }

    const AcGeVector3d toFreeEnd(-1, 0, 0), down(0, -1, 0);
    for (int k = 0; k < static_cast<int>(c.upper.size()); ++k)
        Cut(k < reaching ? c.rows1 : c.rows2, XY(UpperRowEnd(r, c, k), -c.upper[k]), toFreeEnd, c.upper[k], c.Q);
    for (double depth : c.lower) Cut(c.rows3, XY(r.L + r.la, -depth), toFreeEnd, depth, c.Q);
    for (double x : c.hoops1) Cut(c.heights6, XY(x, -5), down, x, c.Q);
    for (double x : c.hoops2) Cut(c.heights5, XY(x, -5), down, x, c.Q);
    // The averages over the lines cut, as drawn: two bars a row, one hoop a station.
    c.A2 = c.rows2.Mean();
    c.A3 = c.rows3.Mean();
    c.A6 = c.heights6.Mean() + 5;
    c.A5 = c.heights5.Mean() + 5;

    // The sloping part as a trapezoid, the rest of the full-depth part behind the cap and the part
    // beside the back wall above the cap, times the thickness.
    c.volume = ((r.Hf + c.H) * (r.L - full) * 0.5 + (full - r.b) * c.H + r.b * r.H1) * r.t * 1e-6;
    return c;
}

std::vector<EarWallChainLink> EarWallRowChain(const EarWallLayout& c) {
    std::vector<double> levels = {0};
    levels.insert(levels.end(), c.upper.begin(), c.upper.end());
    levels.insert(levels.end(), c.lower.begin(), c.lower.end());
    levels.push_back(c.H - 5);
    levels.push_back(c.H);
    std::vector<EarWallChainLink> chain;
    for (std::size_t i = 0; i + 1 < levels.size();) {
        const double step = levels[i + 1] - levels[i];
        std::size_t j = i + 1;
        // Rows after the first: the top's 5 and the bottom's stand alone.
        if (i > 0)
            while (j + 1 < levels.size() - 1 && std::fabs(levels[j + 1] - levels[j] - step) < 1e-6) ++j;
        if (step > 1e-6) chain.push_back({levels[i], levels[j], static_cast<int>(j - i)});
        i = j;
    }
    return chain;
}

namespace {

// A chain as a note writes it: "5、12×15、5×20、30、5".
CString ChainText(const std::vector<EarWallChainLink>& chain) {
    CString text;
    for (const EarWallChainLink& link : chain) {
        const double step = (link.to - link.from) / link.count;
        text += (text.IsEmpty() ? "" : "、") +
                (link.count > 1 ? FormatNumber("%d", link.count) + "×" + FigureText(step) : FigureText(step));
    }
    return text;
}

}  // namespace

CString EarWallChainDrawn(const EarWallRebarRecord& row, const EarWallRebarRecord& wall, const EarWallLayout& c) {
    if (!wall.RowsLaidForH1) return "";
    const CString drawn = ChainText(EarWallRowChain(c)), own = ChainText(EarWallRowChain(ComputeEarWallLayout(row)));
    if (drawn == own) return "";
    return MemberLabel(row.N, kEarWallTexts.suffix) + "：耳墙水平钢筋自墙顶以下按" + drawn + "绘制，" +
           CString(EarWallRebarRecord::kTable) + "的各区间隔数、间距所排为" + own + "。";
}

EarWallRows EarWallRowsOf(const EarWallRebarRecord& r) {
    EarWallRows rows;
    const double shift = r.RowsLaidForH1 ? r.H1 - *r.RowsLaidForH1 : 0;
    const double zone2 = 5 + r.m1 * r.r1 + shift;
    const double depth = r.H1 + r.H2;
    if (shift == 0)
        for (int k = 0; k < r.m1; ++k) rows.upper.push_back(5 + k * r.r1);
    else
        for (int k = 0; 5 + k * r.r1 <= zone2 - r.r1 + 1e-6 && 5 + k * r.r1 < depth; ++k) rows.upper.push_back(5 + k * r.r1);
    for (int j = 0; j <= r.m2; ++j) {
        const double d = zone2 + j * r.r2;
        // A row above the cap's top, or less than the cover below it, has nothing beyond the fixed end
        // to be anchored in, whichever row gives the wall.
        const bool aboveCap = d < r.H1 + 5 - 1e-6;
        (aboveCap ? rows.upper : rows.lower).push_back(d);
    }
    return rows;
}

double UpperRowAnchorage(const EarWallRebarRecord& r, double diameter) {
    return r.D3 > 0 ? r.la * diameter / r.D3 : 0;
}

double UpperRowLeg(const EarWallRebarRecord& r, double diameter, double stagger) {
    // The rows stop 5 inside the fixed end: b - 5 of them lie in the back wall.
    const double anchorage = UpperRowAnchorage(r, diameter);
    if (!(anchorage > r.b - 5)) return 0;
    return std::max(1.2 * diameter, anchorage - (r.b - 5 - stagger));
}

double UpperRowEnd(const EarWallRebarRecord& r, const EarWallLayout& c, int k) {
    return r.L - 5 - (k % 2 == 1 ? c.stagger : 0);
}

EarWallShape EarWallShapeOf(const EarWallRebarRecord& r, const AbutmentCapRow* cap) {
    EarWallShape shape{r, "", ""};
    EarWallRebarRecord& w = shape.wall;
    const CString member = MemberLabel(r.N, kEarWallTexts.suffix);
    if (cap) {
        // a5 runs along the cap's end, as the wall does, and so does a4; a14 is the back wall's
        // thickness square to the abutment's axis, to which the wall stands at alpha.
        w.L = cap->a5 + cap->a14 / std::sin(r.alpha * ge::kDegToRad);
        w.t = cap->a6;
        w.Hf = cap->a7;
        w.H1 = cap->a7 + cap->a8 - cap->a3;
        w.H2 = cap->a3;
        w.b = cap->a14;
        w.FullDepth = cap->a4;
        if (std::fabs(w.H1 - r.H1) > 0.01) w.RowsLaidForH1 = r.H1;
        std::vector<CString> apart;
        auto differ = [](double a, double b) { return std::fabs(a - b) > 0.01; };
        // A wall at a skew meets the back wall's thickness along itself: said so, to the millimetre.
        const bool skewed = differ(w.L - cap->a5, cap->a14);
        if (differ(r.L, w.L))
            apart.push_back("L（自由端至固定端）为" + TableSizeText(r.L) + "，帽梁表a5（耳墙长）" +
                            TableSizeText(cap->a5) + "与a14（背墙厚）" + TableSizeText(cap->a14) +
                            (skewed ? "沿耳墙方向" + FigureText(w.L - cap->a5) + "合为" + FigureText(w.L)
                                    : "合为" + TableSizeText(w.L)));
        if (differ(r.t, w.t))
            apart.push_back("t（耳墙厚）为" + TableSizeText(r.t) + "，帽梁表a6（耳墙厚）为" + TableSizeText(w.t));
        if (differ(r.Hf, w.Hf))
            apart.push_back("Hf（自由端高）为" + TableSizeText(r.Hf) + "，帽梁表a7（耳墙台阶高）为" +
                            TableSizeText(w.Hf));
        if (differ(r.H1, w.H1))
            apart.push_back("H1（固定端高出帽梁顶）为" + TableSizeText(r.H1) +
                            "，帽梁表a7（耳墙台阶高）+a8（耳墙底角高出帽梁底）-a3（帽梁高）为" + TableSizeText(w.H1));
        if (differ(r.H2, w.H2))
            apart.push_back("H2（帽梁高）为" + TableSizeText(r.H2) + "，帽梁表a3（帽梁高）为" + TableSizeText(w.H2));
        if (differ(r.b, cap->a4))
            apart.push_back("b（固定端全高段长）为" + TableSizeText(r.b) + "，帽梁表a4（背墙前面至耳墙前缘）为" +
                            TableSizeText(cap->a4));
        if (differ(r.b, cap->a14))
            apart.push_back("b（背墙厚）为" + TableSizeText(r.b) + "，帽梁表a14（背墙厚）为" + TableSizeText(cap->a14));
        if (!apart.empty()) {
            shape.said.Format("%s：耳墙按%s绘制，同桥台一般构造图；%s与之不同的有：", static_cast<LPCTSTR>(member),
                              AbutmentCapRow::kTable, EarWallRebarRecord::kTable);
            for (std::size_t i = 0; i < apart.size(); ++i) shape.said += (i == 0 ? "" : "；") + apart[i];
            shape.said += "。";
            if (w.RowsLaidForH1)
                shape.said += "第二区水平钢筋按其距帽梁顶的深度布置于帽梁顶以下，第一区钢筋排至距其不小于一个第一区间距处。";
        }
    }
    // A wall the views and bars cannot follow, in the values of the table it came from.
    const double H = w.H1 + w.H2, full = w.Full();
    // Each fault with what a designer changes in the table the wall came from.
    struct Fault {
        const char* what;
        const char* capChange;
        const char* rowChange;
    };
    const std::optional<Fault> fault =
        !(w.L > full)
            ? Fault{"其底面没有斜坡", "请加大a5（耳墙长）或减小a4（背墙前面至耳墙前缘），使a5+a14大于a4",
                    "请加大L或减小b，使L大于b"}
        : !(w.t > 10) ? Fault{"其厚不大于两面的保护层", "请将a6（耳墙厚）加大到10以上", "请将t加大到10以上"}
        : !(w.Hf > 0 && w.Hf <= H)
            ? Fault{"其自由端高不在0与全高之间", "请修改a7（耳墙台阶高）或a8（耳墙底角高出帽梁底），使a7大于0、a8不小于0",
                    "请修改Hf，使其大于0且不大于H1+H2"}
        : !(w.H1 > 0 && w.H2 > 0)
            ? Fault{"其固定端不高出帽梁顶", "请修改a7（耳墙台阶高）、a8（耳墙底角高出帽梁底）或a3（帽梁高），使a3大于0且a7+a8大于a3",
                    "请将H1、H2改为大于0"}
        : cap && !(full >= w.b) ? Fault{"其全高段短于背墙厚", "", ""}
                                : std::optional<Fault>();
    if (fault) {
        if (cap)
            shape.refused.Format(
                "数据错误：%s的耳墙按%s为自由端至固定端%s（a5+a14）、厚%s（a6）、自由端高%s（a7）、全高%s（a7+a8）、"
                "帽梁高%s（a3）、固定端全高段长%s（a4）、背墙厚%s（a14），%s，不能绘图。",
                static_cast<LPCTSTR>(member), AbutmentCapRow::kTable, static_cast<LPCTSTR>(TableSizeText(w.L)),
                static_cast<LPCTSTR>(TableSizeText(w.t)), static_cast<LPCTSTR>(TableSizeText(w.Hf)),
                static_cast<LPCTSTR>(TableSizeText(H)), static_cast<LPCTSTR>(TableSizeText(w.H2)),
                static_cast<LPCTSTR>(TableSizeText(full)), static_cast<LPCTSTR>(TableSizeText(w.b)), fault->what);
        if (cap)
            shape.refused.Insert(shape.refused.GetLength() - static_cast<int>(std::string("，不能绘图。").size()),
                                 "（" + CString(EarWallRebarRecord::kTable) + "为L " + TableSizeText(r.L) + "、t " +
                                     TableSizeText(r.t) + "、Hf " + TableSizeText(r.Hf) + "、H1+H2 " +
                                     TableSizeText(r.H1 + r.H2) + "、b " + TableSizeText(r.b) + "）");
        else
            shape.refused.Format(
                "数据错误：%s的耳墙按%s为自由端至固定端%s（L）、厚%s（t）、自由端高%s（Hf）、全高%s（H1+H2）、"
                "固定端全高段长%s（b），%s，不能绘图。",
                static_cast<LPCTSTR>(member), EarWallRebarRecord::kTable, static_cast<LPCTSTR>(TableSizeText(w.L)),
                static_cast<LPCTSTR>(TableSizeText(w.t)), static_cast<LPCTSTR>(TableSizeText(w.Hf)),
                static_cast<LPCTSTR>(TableSizeText(H)), static_cast<LPCTSTR>(TableSizeText(full)), fault->what);
        // The back wall stands in the full-depth part: a4 no shorter than a14, either changed.
        CString change = cap ? fault->capChange : fault->rowChange;
        if (cap && !*fault->capChange) {
            change = "请将a4（背墙前面至耳墙前缘）加大到" + TableSizeText(w.b) + "或以上";
            if (full > 0) change += "，或将a14（背墙厚）减小到" + TableSizeText(full) + "或以下";
        }
        shape.refused += change + "。";
    }
    return shape;
}

namespace {

// The rows as the ear-wall row lays them: "耳墙水平钢筋按…自墙顶以下5起排m1（第一区间隔数）12×…".
CString EarWallRowsLaid(const EarWallRebarRecord& w) {
    return "耳墙水平钢筋按" + CString(EarWallRebarRecord::kTable) + "自墙顶以下5起排m1（第一区间隔数）" +
           TableSizeText(w.m1) + "×r1（第一区间距）" + TableSizeText(w.r1) + "、m2（第二区间隔数）" +
           TableSizeText(w.m2) + "×r2（第二区间距）" + TableSizeText(w.r2);
}

// The hoops as the ear-wall row lays them, up to the last one's station.
CString EarWallHoopsLaid(const EarWallRebarRecord& w) {
    const double last = 5 + w.q1 * w.s1 + w.g + w.q2 * w.s2;
    return "耳墙箍筋按" + CString(EarWallRebarRecord::kTable) + "自自由端以内5起排q1（第一区箍筋间隔数）" +
           TableSizeText(w.q1) + "×s1（第一区箍筋间距）" + TableSizeText(w.s1) + "、g（两区间隙）" +
           TableSizeText(w.g) + "、q2（第二区箍筋间隔数）" + TableSizeText(w.q2) + "×s2（第二区箍筋间距）" +
           TableSizeText(w.s2) + "，末根距自由端" + FigureText(last);
}

}  // namespace

std::vector<BarGap> EarWallBarGaps(const EarWallRebarRecord& w) {
    const CString member = MemberLabel(w.N, kEarWallTexts.suffix);
    const EarWallRows rows = EarWallRowsOf(w);
    const double bottomBar = w.H1 + w.H2 - 5;
    const double lowest = rows.lower.empty() ? (rows.upper.empty() ? bottomBar : rows.upper.back()) : rows.lower.back();
    // The lowest row against the widest spacing the row gives: below it the wall has no horizontal
    // bar and none reaches into the cap.
    const double widest = std::max({w.r1, w.m2 > 0 ? w.r2 : 0.0, w.r3});
    const double last = 5 + w.q1 * w.s1 + w.g + w.q2 * w.s2, end = w.L - 5;
    return {{member, EarWallRowsLaid(w),
             "最低一层在墙顶以下" + FigureText(lowest) + "，距底部钢筋（墙顶以下" + FigureText(bottomBar) + "）", bottomBar - lowest,
             widest, rows::LabelOf(&EarWallRebarRecord::r3) + TableSizeText(w.r3) + "及各区间距", "其间没有水平钢筋"},
            {member, EarWallHoopsLaid(w), "距固定端以内5（距自由端" + FigureText(end) + "）", end - last,
             std::max(w.s1, w.s2), "箍筋间距", "其间没有箍筋"}};
}

std::optional<Refusal> EarWallBarsRefusal(const EarWallRebarRecord& w, const AbutmentCapRow* cap) {
    const CString member = MemberLabel(w.N, kEarWallTexts.suffix);
    auto refused = [&](const CString& what) { return "数据错误：" + member + what + "，不能绘图。"; };
    const CString table = EarWallRebarRecord::kTable;
    const double H = w.H1 + w.H2, bottomBar = H - 5;

    // The rows from the top's cover down to the bottom bar, none closer to it than the cover below.
    const EarWallRows rows = EarWallRowsOf(w);
    const CString laid = "的" + EarWallRowsLaid(w);
    const double top = rows.upper.empty() ? rows.lower.front() : rows.upper.front();
    const double lowest = rows.lower.empty() ? rows.upper.back() : rows.lower.back();
    // The lowest row stands clear of the bottom bar, a bar's room between their outer diameters.
    const RebarSpecRow& rowBar = RowBarSpec(w, 3);
    const RebarSpecRow& bottom = RowBarSpec(w, 4);
    const double apart = 0.1 * (rowBar.outerDiameter + bottom.outerDiameter) / 2 +
                         BarRoomNeeded(0.1 * rowBar.diameter, 0.1 * bottom.diameter);
    const double lowestAllowed = bottomBar - apart;
    // The rows below zone 1 begin m1 × r1 (moved with the cap's top) under the top's cover.
    const double shift = w.RowsLaidForH1 ? w.H1 - *w.RowsLaidForH1 : 0;
    const CString m1 = rows::LabelOf(&EarWallRebarRecord::m1), m2 = rows::LabelOf(&EarWallRebarRecord::m2),
                  r2 = rows::LabelOf(&EarWallRebarRecord::r2);
    auto name = [](const CString& label) { return label.Left(label.Find("（") < 0 ? label.GetLength() : label.Find("（")); };
    if (top < 5 - 1e-6)
        return Refusal(refused(laid + "，按帽梁顶布置后最高一层在墙顶以下" + FigureText(top) + "，高出墙顶的保护层") +
                       "请将" + name(m1) + "加大到" + TableSizeText(std::ceil(-shift / w.r1 - 1e-9)) + "或以上。");
    if (lowest > lowestAllowed + 1e-6) {
        // The most zone-2 intervals, and the widest r2, that leave the lowest row clear above the
        // bottom bar; where zone 1 alone reaches it, the zone-1 intervals that do.
        const double room = lowestAllowed - 5 - w.m1 * w.r1 - shift;
        CString change;
        if (room >= 0) {
            change = "请将" + name(m2) + "改为" + TableSizeText(std::floor(room / w.r2 + 1e-9)) + "或以下";
            const double widest = w.m2 > 0 ? std::floor(room / w.m2 * 10 + 1e-9) / 10 : 0;
            if (w.m2 > 0 && widest >= LeastRunSpacing(rowBar.outerDiameter, rowBar.diameter))
                change += "，或将" + name(r2) + "改为" + TableSizeText(widest) + "或以下";
        } else {
            change = "请将" + name(m1) + "改为" +
                     TableSizeText(std::max(0.0, std::floor((lowestAllowed - 5 - shift) / w.r1 + 1e-9))) + "或以下，并将" +
                     name(m2) + "改为0";
        }
        return Refusal(refused(laid + "，最低一层在墙顶以下" + FigureText(lowest) + "，须在底部钢筋（墙顶以下" +
                               FigureText(bottomBar) + "）以上至少" + FigureText(apart) + "（两筋半径及净距）") +
                       change + "。");
    }
    // The hoops from the free end's cover to the fixed end's: none past it.
    const double last = 5 + w.q1 * w.s1 + w.g + w.q2 * w.s2, end = w.L - 5;
    if (last > end + 1e-6) {
        // Zone 2 holds what zone 1 and the gap leave: its intervals at s2, or s2 for its intervals.
        const double room = end - 5 - w.q1 * w.s1 - w.g;
        const CString q2 = name(rows::LabelOf(&EarWallRebarRecord::q2)), s2 = name(rows::LabelOf(&EarWallRebarRecord::s2));
        CString change = "请将" + name(rows::LabelOf(&EarWallRebarRecord::q1)) + "改为" +
                         TableSizeText(std::max(0.0, std::floor((end - 5 - w.g) / w.s1 + 1e-9))) + "或以下，并将" + q2 + "改为0";
        if (room >= 0) {
            change = "请将" + q2 + "改为" + TableSizeText(std::floor(room / w.s2 + 1e-9)) + "或以下";
            const double widest = w.q2 > 0 ? std::floor(room / w.q2 * 10 + 1e-9) / 10 : 0;
            if (w.q2 > 0 && widest >= 0.1 * RowBarSpec(w, 5).diameter)
                change += "，或将" + s2 + "改为" + TableSizeText(widest) + "或以下";
        }
        return Refusal(refused("的" + EarWallHoopsLaid(w) + "，在固定端以内5（距自由端" + FigureText(end) +
                               "）以外，伸出耳墙") +
                       change + "。");
    }

    // The lower rows and the bottom bar run la beyond the fixed end, in the cap in front of the back wall.
    if (cap) {
        const double room = (cap->a2 - cap->a14) / std::sin(w.alpha * ge::kDegToRad) - 5;
        if (w.la > room + 1e-6)
            return Refusal(refused("的耳墙下部水平钢筋及底部钢筋按" + table + "伸过固定端la（锚固长度）" +
                                   TableSizeText(w.la) + "，帽梁表a2（帽梁宽）" + TableSizeText(cap->a2) + "减a14（背墙厚）" +
                                   TableSizeText(cap->a14) + "在固定端以外只容" + FigureText(room) +
                                   "（保护层5），伸出帽梁前面") +
                           "请将la减小到" + TableSizeText(std::floor(room * 10 + 1e-9) / 10) + "或以下。");
    }
    return EarWallSkewRefusal(w);
}

std::optional<Refusal> EarWallSkewRefusal(const EarWallRebarRecord& w) {
    // The plan cuts the free end along the abutment: the first hoop, 5 in along the wall, stands
    // 5 sin alpha from that face, its outer face half its outer diameter nearer.
    const double half = 0.05 * std::max(RowBarSpec(w, 5).outerDiameter, RowBarSpec(w, 6).outerDiameter);
    auto clearAt = [&](double alpha) { return 5 * std::sin(alpha * ge::kDegToRad) - half; };
    const double clear = clearAt(w.alpha);
    if (clear >= kLeastStirrupCover - 1e-9) return std::nullopt;
    const std::optional<FieldRange> range =
        RangeThatDraws([&](double alpha) { return clearAt(alpha) >= kLeastStirrupCover - 1e-9; }, w.alpha, 0, 180);
    const CString said = clear <= -0.05 ? "伸出耳墙端面" + FigureText(-clear)
                                        : "距端面仅" + FigureText(FigureAtMost(clear)) + "，小于保护层" +
                                              FigureText(kLeastStirrupCover);
    const char* alpha = rows::LabelOf(&EarWallRebarRecord::alpha);
    return Refusal(BadValueText(MemberLabel(w.N, kEarWallTexts.suffix), EarWallRebarRecord::kTable, alpha,
                                TableSizeText(w.alpha),
                                "平面中自由端的第一道箍筋（沿墙距端面5）外缘" + said + "，" + RangeText(range, "（度）"),
                                "请修改alpha"),
                   alpha);
}

bool CheckEarWallRecord(const EarWallRebarRecord& r) {
    using R = EarWallRebarRecord;
    const CString member = MemberLabel(r.N, kEarWallTexts.suffix);
    const BadValue bad{member, EarWallRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    if (!(r.alpha > 0 && r.alpha < 180)) return bad(rows::LabelOf(&R::alpha), r.alpha, "须大于0且小于180（度）");
    // Rows and hoops one bar's diameter apart at least (as the bar table gives it: its thinnest bar
    // for a pair it lacks), and no more of them than centimetres in the wall's full depth and in the
    // bottom bar's run: lines that miss the bottom bar are said and left out, but 32767 rows drew
    // 34 MB and said each one.
    auto d = [&](int bar) { return 0.1 * RowBarSpec(r, bar).diameter; };
    auto thinner = [](double diameter) { return "小于钢筋直径" + FigureText(diameter); };
    const double depth = r.H1 + r.H2, run = r.L + r.la;
    if (r.r1 < std::min(d(1), d(2))) return bad(rows::LabelOf(&R::r1), r.r1, thinner(std::min(d(1), d(2))));
    if (r.m2 > 0 && !(r.r2 >= d(3))) return bad(rows::LabelOf(&R::r2), r.r2, thinner(d(3)));
    if (r.q1 > 0 && !(r.s1 >= d(6))) return bad(rows::LabelOf(&R::s1), r.s1, thinner(d(6)));
    if (r.q2 > 0 && !(r.s2 >= d(5))) return bad(rows::LabelOf(&R::s2), r.s2, thinner(d(5)));
    if (!(r.m1 + r.m2 <= depth))
        return bad(r.m1 > depth ? rows::LabelOf(&R::m1) : rows::LabelOf(&R::m2), r.m1 > depth ? r.m1 : r.m2,
                   "m1+m2为" + TableSizeText(r.m1 + r.m2) + "，多于耳墙全高（H1+H2）" + TableSizeText(depth) +
                       "可排的层数（每厘米至多一层）");
    if (!(r.q1 + r.q2 <= run))
        return bad(r.q1 > run ? rows::LabelOf(&R::q1) : rows::LabelOf(&R::q2), r.q1 > run ? r.q1 : r.q2,
                   "q1+q2为" + TableSizeText(r.q1 + r.q2) + "，多于耳墙全长（L+la）" + TableSizeText(run) +
                       "可排的箍筋数（每厘米至多一道）");
    return true;
}

std::vector<RebarBar> EarWallBars(const EarWallRebarRecord& r, const EarWallLayout& c) {
    auto allowances = [&](int bar) { return RowBarSpec(r, bar); };
    std::vector<RebarBar> bars;

    // Bars 1, 2 and 3: each row from its end at the fixed end (or la beyond it) to the bottom bar at
    // the free end or on the slope, as long as its cut, the zone-1 rows with their hook (its bend's
    // deduction off): one detail drawn at their mean stands for all, its straight part labelled with
    // their range; the schedule gives the mean and the total of their own lengths. Two bars a row, and
    // bar 1's third in row 0 of a wall over 30.
    auto rows = [&](int k, int count, const BottomBarCuts& cuts, double leg, bool middle) {
        if (count <= 0 || cuts.lengths.empty()) return;
        double sum = 0, n = 0;
        for (std::size_t i = 0; i < cuts.lengths.size(); ++i) {
            const double inRow = i == 0 && middle ? 3 : 2;
            sum += inRow * cuts.lengths[i];
            n += inRow;
        }
        const auto [shortest, longest] = std::minmax_element(cuts.lengths.begin(), cuts.lengths.end());
        const double straight = sum / n, bend = leg > 0 ? allowances(k).bend90 : 0;
        std::vector<AcGePoint3d> shape = {XY(0, 0), XY(straight, 0)};
        if (leg > 0) shape.push_back(XY(straight, -leg));
        bars.push_back(RowBar(r, k, count, straight + leg - bend, shape));
        SetBarLengthRange(bars.back(), *shortest + leg - bend, *longest + leg - bend);
        LabelSegmentRange(bars.back(), 0, 1, *shortest, *longest);
        if (leg > 0) LabelSegment(bars.back(), 1, 2, FormatNumber("%.1f", leg));
    };
    rows(1, c.c1, c.rows1, c.leg1, c.middleBar);
    rows(2, c.c2, c.rows2, c.leg2, false);
    rows(3, c.c3, c.rows3, 0, false);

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

// The abutment's cap row, where the project has one.
std::optional<AbutmentCapRow> CapRowOf(CDaoDatabase* project, int abutment) {
    std::vector<AbutmentCapRow> caps;
    if (ReadAllRows(project, caps))
        for (const AbutmentCapRow& c : caps)
            if (c.PierAbutmentNum == abutment) return c;
    return std::nullopt;
}

// The note of the upper rows' hooks: which bars, their legs down the back wall's face and how every
// other row stands back; none without hooks.
CString HookNote(const EarWallRebarRecord& r, const EarWallLayout& c) {
    std::vector<CString> legs;
    if (c.c1 > 0 && c.leg1 > 0) legs.push_back(FormatNumber("N1钢筋弯钩竖直段长%.1fcm", c.leg1));
    if (c.c2 > 0 && !c.rows2.lengths.empty() && c.leg2 > 0) legs.push_back(FormatNumber("N2钢筋弯钩竖直段长%.1fcm", c.leg2));
    if (legs.empty()) return "";
    CString note = "耳墙上部水平钢筋在固定端以90°弯钩沿背墙前面竖直向下伸入背墙，";
    for (std::size_t i = 0; i < legs.size(); ++i) note += (i == 0 ? "" : "、") + legs[i];
    if (c.stagger > 0)
        note += FormatNumber("；相邻两层钢筋端部前后错开%.0fcm，弯钩竖直段置于下层水平钢筋内侧", c.stagger);
    return note + "。";
}

}  // namespace

void DrawEarWallRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    // The wall from the cap row where the project has one, held to what the views can draw before
    // anything is emptied.
    EarWallShape shape;
    const std::optional<EarWallRebarRecord> row = StartMemberSheet<EarWallRebarRecord>(
        context.project, kEarWallTexts, [&](const EarWallRebarRecord& r) {
            if (!CheckEarWallRecord(r)) return false;
            const std::optional<AbutmentCapRow> cap = CapRowOf(context.project, r.N);
            shape = EarWallShapeOf(r, cap ? &*cap : nullptr);
            if (!shape.refused.IsEmpty()) {
                RefuseInMessageBox(shape.refused);
                return false;
            }
            if (!CheckEarWallRecord(shape.wall)) return false;
            const std::optional<Refusal> refusal = EarWallBarsRefusal(shape.wall, cap ? &*cap : nullptr);
            if (!refusal) return true;
            RefuseInMessageBox(refusal->said);
            return false;
        });
    if (!row) return;
    SetCurrentLayer("结构");
    const EarWallRebarRecord& wall = shape.wall;
    std::vector<CString> said;
    if (!shape.said.IsEmpty()) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(shape.said));
        said.push_back(shape.said);
    }
    SayBarGaps(EarWallBarGaps(wall), said);
    const EarWallLayout layout = ComputeEarWallLayout(wall);
    if (const CString chain = EarWallChainDrawn(*row, wall, layout); !chain.IsEmpty()) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(chain));
        said.push_back(chain);
    }
    DrawEarWallFrontSection(wall, layout, context.parameters);
    DrawEarWallPlan(wall, layout, context.parameters);
    DrawEarWallSideElevation(wall, layout, context.parameters);
    const std::vector<RebarBar> bars = EarWallBars(wall, layout);
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kEarWallTexts, row->N, bars);
    DrawMaterialTable(kEarWallTexts, row->N, Materials(bars, layout.volume), context.parameters);
    const CString hooks = HookNote(wall, layout);
    if (!hooks.IsEmpty()) said.insert(said.begin(), hooks);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(true), said).c_str());
    ArrangeRebarSheet(context, kEarWallTexts, g_MemberRebarOrdinals["EQGJ"]);
}

void EQGJ() {
    const DrawingContext context = CommandContext();
    DrawEarWallRebarSheet(context, DetailPlacer(context.parameters));
}
