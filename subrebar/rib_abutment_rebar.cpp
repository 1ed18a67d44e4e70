// LeBan: the rib plates' rebar drawing. The views are drawn to plate 1's true sizes: the foundation
// and the cap as stubs 1.5 H1 deep, the stirrups in three zones (foundation, plate, cap) whose
// dimension chains join, their leaders alternating half a spacing and a whole spacing beside the
// middle line.
#include "subrebar/rib_abutment_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "drafting/notes_block.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebar/schedule.h"
#include "rebarsheet/bar_room.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "shell/rebar_sheet.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "project/refusals.h"
#include "subrebar/layout_sizes.h"
#include "subrebar/sheet_heights.h"
#include "substructure/body_heights.h"
#include "substructure/member_rows.h"
#include "substructure/pier_abutment_assembly.h"

namespace {

// A dimension's text: the measurement (none given) when the drawing serves one plate, else the
// parameter's name, whose values the parameter table lists.
struct RibTexts {
    bool single;
    const char* Name(const char* parameter) const { return single ? nullptr : parameter; }
    CString Chain(const char* parameter, int count, double spacing) const {
        return single ? RebarChainText(count, spacing) : CString(parameter);
    }
};

// The levels of a zone of stirrups: the first, then `spaces` more at the spacing.
std::vector<double> ZoneLevels(double first, int spaces, double spacing) {
    std::vector<double> levels;
    for (int k = 0; k <= spaces; ++k) levels.push_back(first + k * spacing);
    return levels;
}

// The leaders of a zone of stirrups at the levels, from fromY to each level at x0 + half (even
// stirrups) or x0 + whole (odd ones); the zone's mark stands at markY below (or above) its last
// leader. `skipFirst`: the zone's first stirrup is the zone below's last, already led.
void ZoneLeaders(const DrawingParameters& style, const std::vector<double>& levels, bool skipFirst, double x0,
                 double half, double whole, double fromY, double markY, const char* mark, NumberCircles& circles,
                 const char* group) {
    double lastX = x0 + half;
    for (std::size_t k = skipFirst ? 1 : 0; k < levels.size(); ++k) {
        lastX = x0 + (k % 2 == 0 ? half : whole);
        DrawArrowText(style, AcGePoint3d(lastX, fromY, 0), AcGePoint3d(lastX, levels[k], 0), "", group);
    }
    // Two zones led from the same side would put their marks on one another: the later moves on
    // towards the middle line and past it, away from the dimensions outside the member.
    circles.Place(AcGePoint3d(lastX, markY, 0), AcGeVector3d(1, 0, 0), mark);
}

// Leaders from dots towards a number circle's centre, each ending h short of it.
void LeadersTo(const std::vector<AcGePoint3d>& dots, AcGePoint3d centre, double h, const char* group) {
    for (const AcGePoint3d& p : dots) {
        const AcGeVector3d to = centre - p;
        const double length = to.length();
        if (length > h) AddLinePolyline(p, p + to * ((length - h) / length), group, -1);
    }
}

// The front bars N3 of a plan: each dot with a 2 h leader at 30°, a line from the first leader's end
// to 2 h above the last one's, the number circle one h above that.
void FrontBarMarks(const DrawingParameters& style, const std::vector<AcGePoint3d>& dots, double h, const char* group) {
    if (dots.empty()) return;
    std::vector<AcGePoint3d> ends;
    for (const AcGePoint3d& p : dots) {
        AcGePoint3d e;
        PolarPoint(p, ge::kPiShort / 6, 2 * h, &e);
        AddLinePolyline(p, e, group, -1);
        ends.push_back(e);
    }
    const AcGePoint3d top = ends.back() + AcGeVector3d(0, 2 * h, 0);
    AddLinePolyline(ends.front(), top, group, -1);
    DrawNumberCircle(style, top + AcGeVector3d(0, h, 0), "3", group, "注释");
}

void Dots(const std::vector<AcGePoint3d>& dots, const char* group, double w) {
    ScopedCurrentLayer layer("钢筋");
    for (const AcGePoint3d& p : dots) AddRebarPoint(p, w, group, w);
}

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

// The stirrups of the side view by their levels above its base: the foundation zone's n3 + 1 at D3
// from H1/2 + (H - n2 D2)/2 + 10 up, the plate's n2 more at D2, the cap zone's n3 more at D3 (each
// zone's first level the last of the zone below, drawn with it).
struct RibStirrupLevels {
    std::vector<double> foundation, plate, cap;
};
RibStirrupLevels SideStirrupLevels(const RibPlate& p, double y) {
    const RibPlateRebarRecord& r = p.row;
    const double gs = (r.H - r.n2 * r.D2) / 2 + 10;
    RibStirrupLevels z;
    z.foundation = ZoneLevels(y + p.H1 / 2 + gs, r.n3, r.D3);
    z.plate = ZoneLevels(z.foundation.back(), r.n2, r.D2);
    z.cap = ZoneLevels(z.plate.back(), r.n3, r.D3);
    return z;
}

// How far a stirrup at the level reaches in front of the front row of N1 bars: to the front bar N3,
// on its slope below the cap (the slope's top 1.5 H1 + H above the side view's base y).
double FrontReach(const RibPlate& p, double y, double level) {
    return std::max(0.0, y + 1.5 * p.H1 + p.row.H - level) / p.row.m;
}

const char* const kBarColumns[5] = {"N1钢筋", "N2钢筋", "N3钢筋", "N4钢筋", "N5钢筋"};

}  // namespace

void GradeFromSymbol(const CString& text, double* diameter, double* outerDiameter, int* grade) {
    const std::string t = static_cast<LPCTSTR>(text);
    const std::size_t plain = t.find("φ"), ribbed = t.find("Φ");
    *grade = plain != std::string::npos ? 1 : ribbed != std::string::npos ? 2 : 1;
    // The digits behind the two-byte symbol, however many.
    const std::size_t symbol = plain != std::string::npos ? plain : ribbed != std::string::npos ? ribbed : 0;
    *diameter = t.size() > symbol + 2 ? std::atof(t.c_str() + symbol + 2) : 0;
    *outerDiameter = RebarSpecOfGrade(*diameter, *grade).outerDiameter;
}

RibPlate RibPlateOf(const RibPlateRebarRecord& r) {
    RibPlate p;
    p.row = r;
    p.H1 = r.n3 * r.D3 + 10;
    p.L2 = r.L1 + r.H / r.m;
    p.C1 = (r.T - r.n1 * r.D1) / 2;
    p.C2 = (r.L1 - r.n4 * r.D4) / 2;
    p.C3 = r.H / r.m - r.n5 * r.D5 + p.C2;
    const CString bars[5] = {r.N1Bar, r.N2Bar, r.N3Bar, r.N4Bar, r.N5Bar};
    for (int j = 0; j < 5; ++j) GradeFromSymbol(bars[j], &p.d[j], &p.O[j], &p.g[j]);
    return p;
}

CString RibPlateName(const std::vector<RibPlate>& plates, std::size_t i) {
    int place = 0;
    for (std::size_t j = 0; j <= i; ++j)
        if (plates[j].row.PierNo == plates[i].row.PierNo) ++place;
    return MemberLabel(plates[i].row.PierNo, "号桥台") + FormatNumber("第%d块肋板", place);
}

bool CheckRibPlate(const RibPlate& p, const CString& member) {
    using R = RibPlateRebarRecord;
    const RibPlateRebarRecord& r = p.row;
    const BadValue bad{member, RibPlateRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    // The side bars N2 are detailed, marked and scheduled as a bar of the sheet: none of them would
    // schedule a detail of 0 bars.
    if (r.n5 < 1) return bad(rows::LabelOf(&R::n5), r.n5, "须不小于1");
    // A bar text must name a bar of the bar table, or its weight and hooks would be another bar's.
    const CString barTexts[5] = {r.N1Bar, r.N2Bar, r.N3Bar, r.N4Bar, r.N5Bar};
    for (int j = 0; j < 5; ++j)
        if (!(p.d[j] > 0) || RebarSpecOfGrade(p.d[j], p.g[j]).diameter != p.d[j])
            return BadMemberValue(member, RibPlateRebarRecord::kTable, kBarColumns[j], QuotedValue(barTexts[j]),
                                  "不是钢筋表中的钢筋（等级及直径）");
    // The bars stand one diameter apart at least (N1 across the width and the top thickness, N2 along
    // the slope, the stirrups N5 up the plate) and inside the plate: the width, the top thickness, the
    // slope's run and the height each hold their intervals (32767 intervals across the top thickness
    // drew 96 MB without a word).
    const struct {
        double spacing, diameter;
        const char* spacingColumn;
        double run, room;
        const char* countColumn;
        int count;
        const char* roomText;
    } faces[] = {
        {r.D1, p.d[0], rows::LabelOf(&R::D1), r.n1 * r.D1, r.T, rows::LabelOf(&R::n1), r.n1, rows::LabelOf(&R::T)},
        {r.D4, p.d[0], rows::LabelOf(&R::D4), r.n4 * r.D4, r.L1, rows::LabelOf(&R::n4), r.n4, rows::LabelOf(&R::L1)},
        {r.D5, p.d[1], rows::LabelOf(&R::D5), r.n5 * r.D5, r.H / r.m + p.C2, rows::LabelOf(&R::n5), r.n5, "侧面可排长度（高度H/前坡m加顶厚边距）"},
        {r.D2, p.d[4], rows::LabelOf(&R::D2), r.n2 * r.D2, r.H, rows::LabelOf(&R::n2), r.n2, rows::LabelOf(&R::H)},
    };
    for (const auto& f : faces) {
        if (f.spacing < 0.1 * f.diameter)
            return bad(f.spacingColumn, f.spacing, "小于钢筋直径" + FigureText(0.1 * f.diameter));
        if (!(f.run <= f.room)) {
            // The most intervals at this spacing, and the widest spacing for this count, that the
            // face holds with a bar's room to spare at its end (a run as long as the face puts its
            // last bar on the bar or the face there); a spacing below the bar's diameter is none.
            const double spare = LeastRunSpacing(RebarSpecOfGrade(f.diameter, 2).outerDiameter, f.diameter);
            const double room = f.room - spare;
            const int most = static_cast<int>(std::floor(room / f.spacing + 1e-9));
            const double widest = std::floor(room / f.count * 10 + 1e-9) / 10;
            CString change = "请将";
            if (most >= 1) change += CString(f.countColumn) + "改为" + FormatNumber("%d", most) + "或以下";
            if (widest >= 0.1 * f.diameter)
                change += CString(most >= 1 ? "，或将" : "") + f.spacingColumn + "改为" + TableSizeText(widest) + "或以下";
            if (most < 1 && !(widest >= 0.1 * f.diameter))
                change = CString("请减少") + f.countColumn + "或减小" + f.spacingColumn;
            return bad(f.countColumn, f.count,
                       CString("乘") + f.spacingColumn + " " + TableSizeText(f.spacing) + "为" + TableSizeText(f.run) +
                           "，大于" + f.roomText + " " + FigureText(f.room),
                       change);
        }
    }
    // The elevation's plate zone holds a stirrup every D2 up the height.
    if (r.H / r.D2 > kMostBarsInARow)
        return bad(rows::LabelOf(&R::H), r.H,
                   "按箍筋间距D2 " + TableSizeText(r.D2) + "排多于" + TableSizeText(kMostBarsInARow) + "道箍筋",
                   "请修改高度H或箍筋间距D2");
    // The anchorage zones (N4 in the cap, N5 in the foundation) are as deep as their stirrups reach:
    // no more intervals than centimetres of the plate's height (32767 drew 68 MB).
    if (r.D3 < 0.1 * std::min(p.d[3], p.d[4]))
        return bad(rows::LabelOf(&R::D3), r.D3, "小于钢筋直径" + FigureText(0.1 * std::min(p.d[3], p.d[4])));
    if (r.n3 > r.H)
        return bad(rows::LabelOf(&R::n3), r.n3, "多于高度H " + TableSizeText(r.H) + "可排的箍筋数（每厘米至多一道）");
    // The bars reach the plate: the plate's stirrups, centred on its height, leave each end no more
    // than the anchorage zone's stirrups cover (they stand in the cap and the foundation); the outer
    // bars across the width and the top thickness no further from the faces than their spacing, their
    // stirrup inside the concrete.
    const CString table = RibPlateRebarRecord::kTable;
    const double ends = (r.H - r.n2 * r.D2) / 2;
    if (ends > r.n3 * r.D3 + 1e-6)
        return RefuseMemberBars(member,
                                "的箍筋按" + table + "的箍筋间隔数n2 " + TableSizeText(r.n2) + "×箍筋间距D2 " +
                                    TableSizeText(r.D2) + "排于高度H " + TableSizeText(r.H) + "的中部，两端各余" +
                                    FigureText(ends) + "，大于锚固区箍筋间隔数n3 " + TableSizeText(r.n3) +
                                    "×锚固区箍筋间距D3 " + TableSizeText(r.D3) + "，帽梁和基础内没有箍筋",
                                "请增大箍筋间隔数n2，使n2×D2与高度H相差不超过两倍n3×D3，或增大锚固区箍筋间隔数n3");
    const double stirrup = 0.05 * p.O[0] + 0.1 * p.O[4];
    for (const FaceBarRun& run : RibPlateFaceRuns(p))
        if (!FaceBarsReach(member, RibPlateRebarRecord::kTable, "N1钢筋", run, stirrup, "箍筋绕于其外", kLeastStirrupCover)) return false;
    return true;
}

std::vector<FaceBarRun> RibPlateFaceRuns(const RibPlate& p) {
    using R = RibPlateRebarRecord;
    const RibPlateRebarRecord& r = p.row;
    return {FaceBarRun{rows::LabelOf(&R::n1), r.n1, rows::LabelOf(&R::D1), r.D1, rows::LabelOf(&R::T), r.T, p.C1},
            FaceBarRun{rows::LabelOf(&R::n4), r.n4, rows::LabelOf(&R::D4), r.D4, rows::LabelOf(&R::L1), r.L1, p.C2}};
}

std::vector<BarGap> RibPlateBarGaps(const std::vector<RibPlate>& plates) {
    std::vector<BarGap> gaps;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const RibPlateRebarRecord& r = plates[i].row;
        const CString member = RibPlateName(plates, i);
        for (const FaceBarRun& run : RibPlateFaceRuns(plates[i]))
            gaps.push_back(FaceBarsGap(member, RibPlateRebarRecord::kTable, "N1钢筋", run));
        // At the foot the last side bar N2 stands H/m - n5 D5 behind the front bar N3.
        CString row;
        row.Format("侧面N2钢筋（侧面N2根数n5 %d，N2间距D5 %s）", r.n5, static_cast<LPCTSTR>(TableSizeText(r.D5)));
        gaps.push_back({member, row, "在底部距前面N3钢筋", r.H / r.m - r.n5 * r.D5, r.D5, "其间距", "其间没有侧面钢筋"});
    }
    return gaps;
}

bool TakeRibHeights(CDaoDatabase* project, std::vector<RibPlateRebarRecord>& rows, std::vector<CString>* lines) {
    std::vector<int> abutments;
    for (const RibPlateRebarRecord& r : rows)
        if (std::find(abutments.begin(), abutments.end(), r.PierNo) == abutments.end()) abutments.push_back(r.PierNo);
    for (int abutment : abutments) {
        const std::optional<BodyHeights> heights = ComputeBodyHeights(project, abutment);
        if (!heights) {
            acutPrintf("\n%s的肋板高须按布置算出（见上），肋板钢筋图未绘制。",
                       static_cast<LPCTSTR>(MemberLabel(abutment, "号桥台")));
            return false;
        }
        if (heights->bodyType != "肋板式台身" || heights->members.empty()) continue;
        // Ribs the abutment drawings refuse (their feet past the pile cap) are refused here in their words.
        if (!RibFeetOnPileCap(project, abutment)) return false;
        const int ribs = static_cast<int>(heights->members.size());
        int k = 0;
        bool differs = false, alike = true;
        for (double h : heights->members) alike = alike && std::fabs(h - heights->members.front()) <= 0.0005;
        CString stored;
        for (RibPlateRebarRecord& r : rows) {
            if (r.PierNo != abutment) continue;
            // A plate past the body's ribs (said with the counts) keeps its own height.
            if (k >= ribs) break;
            const double height = heights->members[static_cast<std::size_t>(k)];
            differs = differs || std::fabs(r.H - height) > 0.0005;
            stored += (k ? "、" : "") + TableSizeText(r.H);
            r.H = height;
            ++k;
        }
        if (!differs) continue;
        CString line;
        line.Format("%s：%s各肋板的%s为%s，按布置计算为%s", static_cast<LPCTSTR>(MemberLabel(abutment, "号桥台")),
                    RibPlateRebarRecord::kTable, rows::LabelOf(&RibPlateRebarRecord::H), static_cast<LPCTSTR>(stored),
                    static_cast<LPCTSTR>(alike ? "肋板高" + TableSizeText(heights->members.front()) : BodyHeightsText(*heights)));
        if (!alike) line += "（帽梁横坡" + FigureText(heights->gradient, 0.001) + "%）";
        line += "，本图按后者绘制并计入钢筋明细表。";
        lines->push_back(line);
    }
    return true;
}

std::vector<CString> RibPlateCountDifferences(CDaoDatabase* project, const std::vector<RibPlateRebarRecord>& rows) {
    std::vector<CString> said;
    std::vector<int> abutments;
    for (const RibPlateRebarRecord& r : rows)
        if (std::find(abutments.begin(), abutments.end(), r.PierNo) == abutments.end()) abutments.push_back(r.PierNo);
    for (int abutment : abutments) {
        int plates = 0, counted = 0;
        for (const RibPlateRebarRecord& r : rows)
            if (r.PierNo == abutment) ++plates, counted = r.PlateCount;
        const auto body = ReadMemberRow<RibAbutmentBodyRow>(project, abutment);
        const int ribs = body ? body->n : counted;
        if (plates == ribs && plates == counted) continue;
        CString line;
        line.Format("%s：%s有该桥台的%d行（每块肋板一行），其肋板数为%d", static_cast<LPCTSTR>(MemberLabel(abutment, "号桥台")),
                    RibPlateRebarRecord::kTable, plates, counted);
        if (body) line += "，" + CString(RibAbutmentBodyRow::kTable) + FormatNumber("的n（肋板数）为%d", body->n);
        line += FormatNumber("；本图及材料数量按%d块肋板绘制、计算，请为每块肋板各列一行。", plates);
        said.push_back(line);
    }
    return said;
}

std::vector<RebarBar> RibPlateBars(const RibPlate& p, AcGePoint3d elevation, AcGePoint3d side, AcGePoint3d plan) {
    const RibPlateRebarRecord& r = p.row;
    const double H = r.H, H1 = p.H1, m = r.m;
    const std::array<double, 5>& O = p.O;
    auto bar = [&](int j, int count, double length, std::vector<AcGePoint3d> points) {
        return GradedBar(j + 1, p.g[j], p.d[j], count, length, std::move(points));
    };
    auto label = [](RebarBar& b, int from, int to, const CString& text) { LabelSegment(b, from, to, text); };
    std::vector<RebarBar> bars;

    const double x = elevation.x, y = elevation.y;
    bars.push_back(bar(0, r.n1 + 2 * r.n4 + 1, 2 * H1 + H, {At(x, y + H1 / 2), At(x, y + 2.5 * H1 + H)}));
    label(bars.back(), 0, 1, FormatNumber("%.1f", bars.back().lengths[0]));

    // N2: the side faces' bars with their 20 cm leg, each stopping at the slope D5·m lower than the
    // one behind it: the detail drawn at their mean, its leg labelled with the range from the front
    // bar's to the first's.
    const double xs = side.x, ys = side.y;
    const double meanLeg = H1 + H - r.D5 * m * (r.n5 + 1) / 2;
    const double firstLeg = r.n5 > 0 ? H + H1 - m * r.D5 : meanLeg, lastLeg = r.n5 > 0 ? H + H1 - m * r.D5 * r.n5 : meanLeg;
    const AcGePoint3d n2a(xs - p.L2 / 2 + p.C2 + r.n4 * r.D4 + r.D5, ys + H1 / 2, 0);
    const AcGePoint3d n2b = n2a + AcGeVector3d(0, meanLeg, 0);
    const AcGePoint3d n2c = n2b + AcGeVector3d(-1, m, 0) * (20 / std::sqrt(1 + m * m));
    bars.push_back(bar(1, 2 * r.n5, meanLeg + 20, {n2a, n2b, n2c}));
    SetBarLengthRange(bars.back(), lastLeg + 20, firstLeg + 20);
    LabelSegmentRange(bars.back(), 0, 1, lastLeg, firstLeg);
    label(bars.back(), 1, 2, "20");

    const AcGePoint3d n3a(xs - p.L2 + p.C2 + r.n4 * r.D4, ys + 2.5 * H1 + H, 0);
    const AcGePoint3d n3b = n3a - AcGeVector3d(0, H1, 0);
    const AcGePoint3d n3c(n3a.x + (H + H1) / m, ys + H1 / 2, 0);
    bars.push_back(bar(2, r.n1 + 1, H1 + (H + H1) * std::sqrt(m * m + 1) / m, {n3a, n3b, n3c}));
    label(bars.back(), 1, 0, FormatNumber("%.1f", H1));
    label(bars.back(), 2, 1, FormatNumber("%.1f", bars.back().lengths[0] - H1));

    // The stirrups about the plan's middle, their hook a leg at one corner: N4 round the top plan's
    // bars, N5 round the bottom plan's with the N2 bars.
    const double xc = plan.x, yc = plan.y + r.T / 2, across = r.n1 * r.D1 / 2;
    auto stirrup = [&](int j, int count, double length, double halfWidth, double right, double left, double hook) {
        const AcGePoint3d a(xc + halfWidth + right + hook, yc + across + left, 0);
        const AcGePoint3d b(xc - halfWidth - left, a.y, 0);
        const AcGePoint3d c(b.x, yc - across - left, 0);
        const AcGePoint3d d(xc + halfWidth + right, c.y, 0);
        const AcGePoint3d e(d.x, a.y + hook, 0);
        return bar(j, count, length, {a, b, c, d, e});
    };
    const double a4 = O[3] >= 9.0 ? 9 : 5, a5 = O[4] >= 9.0 ? 9 : 5;
    const double around = 2 * (r.n4 * r.D4 + r.n1 * r.D1);
    bars.push_back(stirrup(3, r.n3 + 1, around + 0.2 * (2 * O[3] + O[2] + O[0]) + 2 * a4, r.n4 * r.D4 / 2,
                           0.05 * (O[2] + O[3]), 0.05 * (O[0] + O[3]), a4));
    // The top side's length inside the stirrup, clear of the count label above it.
    label(bars.back(), 0, 1, FormatNumber("%.1f", r.n4 * r.D4 + 0.05 * (O[0] + O[2]) + 0.1 * O[3]));
    label(bars.back(), 2, 1, FormatNumber("%.1f", r.n1 * r.D1 + 0.1 * (O[0] + O[3])));
    // N5: each stirrup of the foundation zone and the plate reaches from the back row to the front
    // bar at its level (the side view's): the detail drawn at their mean reach, its side along the
    // thickness labelled with the range from the shortest stirrup's to the longest's, the length the
    // mean of the stirrups' own.
    const RibStirrupLevels levels = SideStirrupLevels(p, 0);
    std::vector<double> reaches;
    for (double level : levels.foundation) reaches.push_back(FrontReach(p, 0, level));
    for (std::size_t k = 1; k < levels.plate.size(); ++k) reaches.push_back(FrontReach(p, 0, levels.plate[k]));
    double sum = 0;
    for (double e : reaches) sum += e;
    const double mean = sum / static_cast<double>(reaches.size());
    const auto [nearest, farthest] = std::minmax_element(reaches.begin(), reaches.end());
    auto loop = [&](double reach) { return around + 0.4 * (O[4] + O[0]) + 2 * reach + 2 * a5; };
    auto side5 = [&](double reach) { return reach + 0.1 * (O[0] + O[4]) + r.n4 * r.D4; };
    bars.push_back(stirrup(4, r.n3 + r.n2 + 1, loop(mean), (r.n4 * r.D4 + mean) / 2, 0.05 * (O[2] + O[4]),
                           0.05 * (O[0] + O[4]), a5));
    SetBarLengthRange(bars.back(), loop(*nearest), loop(*farthest));
    LabelSegmentRange(bars.back(), 0, 1, side5(*nearest), side5(*farthest));
    label(bars.back(), 2, 1, FormatNumber("%.1f", r.n1 * r.D1 + 0.1 * (O[0] + O[4])));
    return bars;
}

void DrawRibElevationRebar(AcGePoint3d base, const RibPlate& p, bool single, const char* group,
                           const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    SetCurrentLayer("结构");
    const RibPlateRebarRecord& r = p.row;
    const RibTexts texts{single};
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double x = base.x, y = base.y, T = r.T, H = r.H, Hf = p.H1, Hc = p.H1;
    const double yb = y + 1.5 * Hf, yt = yb + H, capTop = yt + 1.5 * Hc;
    auto line = [&](double x1, double y1, double x2, double y2, double width) {
        AddLinePolyline(At(x1, y1), At(x2, y2), group, width);
    };

    line(x + T, y, x - T, y, -1);
    DrawBreakLine(style, At(x + T, yb), At(x + T, y), group);
    DrawBreakLine(style, At(x - T, y), At(x - T, yb), group);
    line(x + T, yb, x + T / 2, yb, -1);
    line(x - T / 2, yb, x - T, yb, -1);
    line(x + T / 2, yb, x + T / 2, yt, -1);
    line(x - T / 2, yb, x - T / 2, yt, -1);
    line(x + T / 2, yt, x + 0.9 * T, yt, -1);
    line(x - T / 2, yt, x - 0.9 * T, yt, -1);
    DrawBreakLine(style, At(x + 0.9 * T, capTop), At(x + 0.9 * T, yt), group);
    DrawBreakLine(style, At(x - 0.9 * T, yt), At(x - 0.9 * T, capTop), group);
    line(x + 0.9 * T, capTop, x - 0.9 * T, capTop, -1);
    DrawViewTitle(style, At(x, capTop + 6 * h), "立面", group);

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    dimensions.Along({{At(x - T, y + Hf / 2), At(x - T, yb), texts.Name("H1")},
                      {At(x - T, yb), At(x - T, yt), texts.Name("H")},
                      {At(x - T, yt), At(x - T, yt + Hc), texts.Name("H1")}},
                     x - T - 2 * h);

    SetCurrentLayer("钢筋");
    const double half = r.n1 * r.D1 / 2;
    for (int i = 0; i <= r.n1; ++i)
        line(x - half + i * r.D1, y + Hf / 2, x - half + i * r.D1, y + Hf / 2 + Hf + H + Hc, w);
    const CString n1D1 = texts.Chain("n1×D1", r.n1, r.D1);
    dimensions.Across({{At(x - T / 2, yb), At(x - half, y + Hf / 2), texts.Name("C1")},
                       {At(x + half, y + Hf / 2), At(x - half, y + Hf / 2), n1D1},
                       {At(x + half, y + Hf / 2), At(x + T / 2, yb), texts.Name("C1")}},
                      y - 3 * h);

    // The stirrups in whole spacings, centred on the bars' length: na spaces of D3 in the foundation,
    // nr - 1 of D2 in the plate, na of D3 in the cap, each zone starting at the last one's end.
    const int na = WholePart((Hf + Hc) / r.D3 / 2), whole = WholePart(H / r.D2), nr = whole + 1;
    const double g = (H - whole * r.D2 + Hf + Hc - WholePart(Hf / r.D3) * r.D3 - WholePart(Hc / r.D3) * r.D3) / 2;
    const std::vector<double> foundation = ZoneLevels(y + Hf / 2 + g, na, r.D3);
    const std::vector<double> plate = ZoneLevels(foundation.back(), nr - 1, r.D2);
    const std::vector<double> cap = ZoneLevels(plate.back(), na, r.D3);
    const double X = half + 0.05 * (p.O[0] + p.O[4]);
    for (double level : foundation) line(x - X, level, x + X, level, w);
    for (std::size_t k = 1; k < plate.size(); ++k) line(x - X, plate[k], x + X, plate[k], w);
    for (std::size_t k = 1; k < cap.size(); ++k) line(x - X, cap[k], x + X, cap[k], w);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    const double ya = y + Hf / 2 + g + 10.5 * r.D2;
    for (int i = 0; i <= r.n1; ++i) DrawArrowText(style, At(x - T + h, ya), At(x - half + i * r.D1, ya), "", group);
    circles.Place(At(x - T, ya), AcGeVector3d(-1, 0, 0), "1");
    ZoneLeaders(style, foundation, false, x, -r.D1 / 2, -r.D1, y + h, y, "5", circles, group);
    ZoneLeaders(style, plate, true, x, -r.D1 / 2, -r.D1, y + h, y, "5", circles, group);
    ZoneLeaders(style, cap, false, x, r.D1 / 2, r.D1, capTop + h, capTop + 2 * h, "4", circles, group);

    const CString anchorage = texts.Chain("n3×D3", na, r.D3), body = texts.Chain("n2×D2", nr - 1, r.D2);
    dimensions.Along({{At(x + X, foundation.front()), At(x + X, foundation.back()), anchorage},
                      {At(x + X, plate.front()), At(x + X, plate.back()), body},
                      {At(x + X, cap.front()), At(x + X, cap.back()), anchorage}},
                     x + 1.5 * T);
}

void DrawRibSideRebar(AcGePoint3d base, const RibPlate& p, bool single, const char* group,
                      const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    SetCurrentLayer("结构");
    const RibPlateRebarRecord& r = p.row;
    const RibTexts texts{single};
    const double h = AnnotationTextHeight(style), w = style.ThickLineWidth;
    const double x = base.x, y = base.y, H = r.H, H1 = p.H1, L1 = r.L1, L2 = p.L2, m = r.m;
    const double xb = x - L2 / 2, x3 = xb + p.C2 + r.n4 * r.D4;
    const AcGeVector3d up(0, 1, 0), right(1, 0, 0);

    AcGePoint3d P[13];
    P[1] = At(xb - H1, y);
    P[2] = P[1] + up * (1.5 * H1);
    P[3] = At(xb, y + 1.5 * H1);
    P[4] = P[3] + up * H;
    P[5] = P[4] - right * 10;
    P[6] = P[5] + up * (1.5 * H1);
    P[7] = P[6] + right * (L1 + 20);
    P[8] = P[5] + right * (L1 + 20);
    P[9] = P[8] - right * 10;
    P[10] = P[3] + right * L2;
    P[11] = P[10] + right * H1;
    P[12] = P[1] + right * (2 * H1 + L2);
    AddPolylineRange(P + 1, 12, group, -1, 1);
    DrawBreakLine(style, P[1], P[12], group);
    DrawViewTitle(style, At((P[6].x + P[7].x) / 2, P[6].y + 6 * h), "侧面", group);

    ClearDimensions dimensions(style, group, style.DimTextStyle);
    dimensions.Along({{At(xb, y + H1 / 2), At(P[2].x, y + 1.5 * H1), texts.Name("H1")},
                      {At(P[5].x, P[4].y), At(P[2].x, y + 1.5 * H1), texts.Name("H")},
                      {At(P[5].x, P[4].y + H1), At(P[5].x, P[4].y), texts.Name("H1")}},
                     P[1].x - 2 * h);

    SetCurrentLayer("钢筋");
    for (int i = 0; i <= r.n4; ++i)
        AddLinePolyline(At(xb + p.C2 + i * r.D4, y + H1 / 2), At(xb + p.C2 + i * r.D4, y + 2.5 * H1 + H), group, w);
    const double slopeTop = y + 1.5 * H1 + H;
    const AcGePoint3d front[3] = {At(x3, y + 2.5 * H1 + H), At(x3, slopeTop), At(x3 + (H1 + H) / m, y + H1 / 2)};
    AddPolylineRange(front, 3, group, w, 1);
    const AcGeVector3d leg = AcGeVector3d(-1, m, 0) * (20 / std::sqrt(1 + m * m));
    for (int k = 1; k <= r.n5; ++k) {
        const AcGePoint3d top = At(x3 + k * r.D5, slopeTop - k * m * r.D5);
        const AcGePoint3d bar[3] = {At(x3 + k * r.D5, y + H1 / 2), top, top + leg};
        AddPolylineRange(bar, 3, group, w, 1);
    }

    // The stirrups from the back row to the front bar N3 at their level: on its slope below the cap,
    // on its vertical leg in the cap.
    const double gs = (H - r.n2 * r.D2) / 2 + 10, back = xb + p.C2;
    const RibStirrupLevels levels = SideStirrupLevels(p, y);
    const std::vector<double>&foundation = levels.foundation, &plate = levels.plate, &cap = levels.cap;
    auto stirrup = [&](double level) { AddLinePolyline(At(back, level), At(x3 + FrontReach(p, y, level), level), group, w); };
    for (double level : foundation) stirrup(level);
    for (std::size_t k = 1; k < plate.size(); ++k) stirrup(plate[k]);
    for (std::size_t k = 1; k < cap.size(); ++k) stirrup(cap[k]);

    const double bottom = y + H1 / 2;
    const CString n4D4 = texts.Chain("n4×D4", r.n4, r.D4), n5D5 = texts.Chain("n5×D5", r.n5, r.D5);
    dimensions.Across({{At(xb, y + 1.5 * H1), At(back, bottom), texts.Name("C2")},
                       {At(back, bottom), At(x3, bottom), n4D4},
                       {At(x3, bottom), At(x3 + r.n5 * r.D5, bottom), n5D5},
                       {At(x3 + r.n5 * r.D5, bottom), P[10], texts.Name("C3")}},
                      y - 3 * h);
    dimensions.Across({{P[3], P[10], texts.Name("L2")}}, y - 5 * h);

    SetCurrentLayer("注释");
    NumberCircles circles(style, h, group);
    const double yn1 = y + 2.5 * H1 + H - gs - r.D3 / 2;
    for (int i = 0; i <= r.n4; ++i) DrawArrowText(style, At(P[8].x + 2 * h, yn1), At(back + i * r.D4, yn1), "", group);
    circles.Place(At(P[8].x + 3 * h, yn1), AcGeVector3d(1, 0, 0), "1");
    const double yn2 = y + (H1 + r.D3) / 2 + gs;
    for (int k = 1; k <= r.n5; ++k) DrawArrowText(style, At(P[11].x + h, yn2), At(x3 + k * r.D5, yn2), "", group);
    if (r.n5 > 0) circles.Place(At(P[11].x + 2 * h, yn2), AcGeVector3d(1, 0, 0), "2");
    const double middle = xb + L1 / 2;
    ZoneLeaders(style, foundation, false, middle, -r.D4 / 2, -r.D4, y + h, y, "5", circles, group);
    ZoneLeaders(style, plate, true, middle, -r.D4 / 2, -r.D4, y + h, y, "5", circles, group);
    ZoneLeaders(style, cap, false, middle, r.D4 / 2, r.D4, P[6].y + h, P[6].y + 2 * h, "4", circles, group);

    const CString anchorage = texts.Chain("n3×D3", r.n3, r.D3), body = texts.Chain("n2×D2", r.n2, r.D2);
    dimensions.Along({{At(back, foundation.front()), At(back, foundation.back()), anchorage},
                      {At(back, plate.front()), At(back, plate.back()), body},
                      {At(back, cap.front()), At(back, cap.back()), anchorage}},
                     xb - H1 / 2);
}

namespace {

// The N1 dots of a plan whose back face is at `left`: the back row's ends on the two side rows, and
// the back row's bars between them.
std::vector<AcGePoint3d> BackAndSideBars(const RibPlate& p, double left, double y) {
    const RibPlateRebarRecord& r = p.row;
    std::vector<AcGePoint3d> dots;
    for (int i = 0; i <= r.n4; ++i) {
        dots.push_back(At(left + p.C2 + i * r.D4, y + p.C1));
        dots.push_back(At(left + p.C2 + i * r.D4, y + r.T - p.C1));
    }
    for (int j = 1; j <= r.n1 - 1; ++j) dots.push_back(At(left + p.C2, y + p.C1 + j * r.D1));
    return dots;
}

void PlanOutline(AcGePoint3d base, double thickness, double T, const char* title, const char* lengthName,
                 const RibTexts& texts, double h, ClearDimensions& dimensions, const char* group,
                 const DrawingParameters& style) {
    const double x = base.x, y = base.y;
    const AcGePoint3d corners[4] = {At(x - thickness / 2, y), At(x - thickness / 2, y + T),
                                    At(x + thickness / 2, y + T), At(x + thickness / 2, y)};
    AddClosedPolyline(corners, 4, group, -1);
    DrawViewTitle(style, At(x, y + T + 6 * h), title, group);
    dimensions.Across({{corners[0], corners[3], texts.Name(lengthName)}}, y - 6 * h);
    dimensions.Along({{corners[0], corners[1], texts.Name("T")}}, x - thickness / 2 - 6 * h);
}

// The chain across the width on the plan's left (3 h further left): C1, n1 × D1, C1.
void WidthChain(const RibPlate& p, double left, double y, const RibTexts& texts, double h,
                ClearDimensions& dimensions) {
    const RibPlateRebarRecord& r = p.row;
    const CString n1D1 = texts.Chain("n1×D1", r.n1, r.D1);
    dimensions.Along({{At(left, y), At(left + p.C2, y + p.C1), texts.Name("C1")},
                      {At(left + p.C2, y + p.C1), At(left + p.C2, y + r.T - p.C1), n1D1},
                      {At(left + p.C2, y + r.T - p.C1), At(left, y + r.T), texts.Name("C1")}},
                     left - 3 * h);
}

// The closed stirrup of a plan from its lower-left to its upper-right corner.
void PlanStirrup(AcGePoint3d lowerLeft, AcGePoint3d upperRight, const char* group, double thick) {
    ScopedCurrentLayer layer("钢筋");
    const AcGePoint3d corners[4] = {lowerLeft, At(lowerLeft.x, upperRight.y), upperRight,
                                    At(upperRight.x, lowerLeft.y)};
    AddClosedPolyline(corners, 4, group, thick);
}

}  // namespace

void DrawRibTopPlanRebar(AcGePoint3d base, const RibPlate& p, bool single, const char* group,
                         const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    SetCurrentLayer("结构");
    const RibPlateRebarRecord& r = p.row;
    const RibTexts texts{single};
    const double h = AnnotationTextHeight(style);
    const double x = base.x, y = base.y, left = x - r.L1 / 2;
    ClearDimensions dimensions(style, group, style.DimTextStyle);
    PlanOutline(base, r.L1, r.T, "顶部平面", "L1", texts, h, dimensions, group, style);

    const std::vector<AcGePoint3d> n1 = BackAndSideBars(p, left, y);
    std::vector<AcGePoint3d> n3;
    for (int j = 0; j <= r.n1; ++j) n3.push_back(At(left + p.C2 + r.n4 * r.D4, y + p.C1 + j * r.D1));
    Dots(n1, group, style.ThickLineWidth);
    Dots(n3, group, style.ThickLineWidth);
    SetCurrentLayer("注释");
    const AcGePoint3d centre(x, y + r.T / 2, 0);
    LeadersTo(n1, centre, h, group);
    DrawNumberCircle(style, centre, "1", group, "注释");
    FrontBarMarks(style, n3, h, group);

    const double c14 = 0.05 * (p.O[0] + p.O[3]);
    const AcGePoint3d lowerLeft(left + p.C2 - c14, y + p.C1 - c14, 0);
    PlanStirrup(lowerLeft,
                lowerLeft + AcGeVector3d(r.n4 * r.D4 + 0.1 * (p.O[2] + p.O[3]), r.n1 * r.D1 + 0.1 * (p.O[0] + p.O[3]), 0),
                group, style.ThickLineWidth);

    const double bottom = y + p.C1;
    const CString n4D4 = texts.Chain("n4×D4", r.n4, r.D4);
    dimensions.Across({{At(left, y), At(left + p.C2, bottom), texts.Name("C2")},
                       {At(left + p.C2, bottom), At(left + p.C2 + r.n4 * r.D4, bottom), n4D4},
                       {At(left + p.C2 + r.n4 * r.D4, bottom), At(x + r.L1 / 2, y), texts.Name("C2")}},
                      y - 3 * h);
    WidthChain(p, left, y, texts, h, dimensions);
}

void DrawRibBottomPlanRebar(AcGePoint3d base, const RibPlate& p, bool single, const char* group,
                            const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    SetCurrentLayer("结构");
    const RibPlateRebarRecord& r = p.row;
    const RibTexts texts{single};
    const double h = AnnotationTextHeight(style);
    const double x = base.x, y = base.y, L2 = p.L2, left = x - L2 / 2;
    ClearDimensions dimensions(style, group, style.DimTextStyle);
    PlanOutline(base, L2, r.T, "底部平面", "L2", texts, h, dimensions, group, style);

    const std::vector<AcGePoint3d> n1 = BackAndSideBars(p, left, y);
    std::vector<AcGePoint3d> n2, n3;
    const double frontRow = left + p.C2 + r.n4 * r.D4;
    for (int k = 1; k <= r.n5; ++k) {
        n2.push_back(At(frontRow + k * r.D5, y + p.C1));
        n2.push_back(At(frontRow + k * r.D5, y + r.T - p.C1));
    }
    for (int j = 0; j <= r.n1; ++j) n3.push_back(At(x + L2 / 2 - p.C2, y + p.C1 + j * r.D1));
    Dots(n1, group, style.ThickLineWidth);
    Dots(n2, group, style.ThickLineWidth);
    Dots(n3, group, style.ThickLineWidth);
    SetCurrentLayer("注释");
    const AcGePoint3d one(x - L2 / 4, y + r.T / 2, 0), two(x + L2 / 4, y + r.T / 2, 0);
    LeadersTo(n1, one, h, group);
    DrawNumberCircle(style, one, "1", group, "注释");
    if (!n2.empty()) {
        LeadersTo(n2, two, h, group);
        DrawNumberCircle(style, two, "2", group, "注释");
    }
    FrontBarMarks(style, n3, h, group);

    const double c15 = 0.05 * (p.O[0] + p.O[4]);
    const AcGePoint3d lowerLeft(left + p.C2 - c15, y + p.C1 - c15, 0);
    PlanStirrup(lowerLeft,
                At(x + L2 / 2 - p.C2 + 0.1 * (p.O[2] + p.O[4]), lowerLeft.y + r.n1 * r.D1 + 0.1 * (p.O[0] + p.O[4])),
                group, style.ThickLineWidth);

    const double bottom = y + p.C1, lastN2 = frontRow + r.n5 * r.D5;
    const CString n4D4 = texts.Chain("n4×D4", r.n4, r.D4), n5D5 = texts.Chain("n5×D5", r.n5, r.D5);
    dimensions.Across({{At(left, y), At(left + p.C2, bottom), texts.Name("C2")},
                       {At(left + p.C2, bottom), At(frontRow, bottom), n4D4},
                       {At(frontRow, bottom), At(lastN2, bottom), n5D5},
                       {At(lastN2, bottom), At(x + L2 / 2, y), texts.Name("C3")}},
                      y - 3 * h);
    WidthChain(p, left, y, texts, h, dimensions);
}

std::vector<RebarScheduleBlock> RibPlateScheduleBlocks(const std::vector<RibPlate>& plates) {
    std::vector<RibPlateRebarRecord> rows;
    for (const RibPlate& p : plates) rows.push_back(p.row);
    std::vector<RebarScheduleBlock> blocks;
    for (const RebarLayoutClass& c : FormRebarClasses(rows)) {
        const RibPlate& p = plates[c.rows.front()];
        RebarScheduleBlock block = ClassBlock(RibPlateBars(p, {}, {}, {}), static_cast<int>(c.rows.size()));
        std::vector<int> numbers;
        for (int i : c.rows) numbers.push_back(i + 1);
        block.pier[2] = ClassPierNumbers(numbers);
        block.parameter[2] = FormatNumber("H=%.1f", p.row.H);
        blocks.push_back(block);
    }
    return blocks;
}

namespace {

// The parameter table of several plates: a header of 17 names, then each plate's values.
void DrawRibParameterTable(const std::vector<RibPlate>& plates, const DrawingParameters& style) {
    const CString tableTextStyle = style.TableTextStyle;
    CStringArray cells;
    for (const char* name : {"肋板编号", "H", "H1", "T", "L1", "L2", "C1", "C2", "C3", "n1", "n2", "n3", "n4", "D1", "D2",
                             "D3", "D4"})
        cells.Add(name);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const RibPlate& p = plates[i];
        const RibPlateRebarRecord& r = p.row;
        CString number;
        number.Format("%d", static_cast<int>(i) + 1);
        cells.Add(number);
        for (double v : {r.H, p.H1, r.T, r.L1, p.L2, p.C1, p.C2, p.C3}) cells.Add(FormatNumber("%.1lf", v));
        for (int n : {r.n1, r.n2, r.n3, r.n4}) {
            CString text;
            text.Format("%d", n);
            cells.Add(text);
        }
        for (double v : {r.D1, r.D2, r.D3, r.D4}) cells.Add(FormatNumber("%.1lf", v));
    }
    EraseNamedGroup("Table0");
    const int rows = static_cast<int>(plates.size()) + 1;
    AcGePoint3d corner(0, 0, 0), far;
    GetPointOrOrigin(&corner, "\n请定位肋板尺寸参数表矩形区域左上角点:", true);
    TableTextPosition(rows, 17, 4, AnnotationTextHeight(style), corner, &far);
    const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
    // Each column as wide as its longest text: the names head columns of longer values.
    const double h = TextStyleHeightOrDefault(tableTextStyle);
    std::vector<int> widths(17, 0), heights(rows, static_cast<int>(1.8 * h));
    for (int i = 0; i < cells.GetSize(); ++i)
        widths[i % 17] = std::max(widths[i % 17], static_cast<int>((0.4 * cells[i].GetLength() + 2) * h));
    int width = 0;
    for (int w : widths) width += w;
    const AcGePoint3d bottomRight(topLeft.x + width, topLeft.y - rows * heights[0], 0);
    DrawWeightedTableInRect(style, topLeft, bottomRight, rows, 17, heights.data(), widths.data(), &cells, "肋板尺寸参数表",
                            "Table0");
}

}  // namespace

void LeBan() {
    const DrawingContext context = CommandContext();
    std::vector<RibPlateRebarRecord> rows;
    const RowRead read = ReadAllRows(context.project, rows);
    if (!read || rows.empty()) {
        acutPrintf("%s", "\n没有建立肋板式台身钢筋布置信息。");
        NoteRefusal("没有建立肋板式台身钢筋布置信息。");
        if (read.status == RowStatus::BadValue) acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return;
    }
    // Every plate at its rib's height as worked out (under a sloped cap each rib its own), the rows'
    // own heights said where they differ.
    // The rows as read are checked first: a value no plate has is refused as ever.
    std::vector<RibPlate> plates;
    auto checked = [&] {
        plates.clear();
        for (const RibPlateRebarRecord& row : rows) plates.push_back(RibPlateOf(row));
        for (std::size_t i = 0; i < plates.size(); ++i)
            if (!CheckRibPlate(plates[i], RibPlateName(plates, i))) return false;
        return true;
    };
    if (!checked()) return;
    std::vector<CString> heightLines, said;
    if (!TakeRibHeights(context.project, rows, &heightLines)) {
        NoteRefusal("");
        return;
    }
    SayLines(heightLines, said);
    if (!checked()) return;
    // The plates are drawn over what the drawing holds, each view replacing its own group only.
    if (!SheetDrawingSetUp()) return;
    const RibPlate& first = plates.front();
    const bool single = plates.size() <= 1;
    // Each abutment's plates against its body row, once an abutment; the side bars' spacing at the foot.
    for (const RibPlate& p : plates)
        SayLayoutSizeDifferences(MemberLabel(p.row.PierNo, "号桥台"), RibPlateRebarRecord::kTable,
                                 RibPlateLayoutSizes(context.project, p.row), said);
    SayBarGaps(RibPlateBarGaps(plates), said);
    for (const CString& line : RibPlateCountDifferences(context.project, rows)) {
        if (std::find(said.begin(), said.end(), line) != said.end()) continue;
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }

    AcGePoint3d elevation(0, 0, 0), side(0, 0, 0), plan(0, 0, 0);
    GetPointOrOrigin(&elevation, "\n请定位台身钢筋立面基点:", true);
    DrawRibElevationRebar(elevation, first, single, "LM", context.parameters);
    GetPointOrOrigin(&side, "\n请定位台身钢筋侧面基点:", true);
    side.y = elevation.y;
    DrawRibSideRebar(side, first, single, "CM", context.parameters);
    GetPointOrOrigin(&plan, "\n请定位台身钢筋平面基点:", true);
    DrawRibTopPlanRebar(At(elevation.x, plan.y), first, single, "PM1", context.parameters);
    DrawRibBottomPlanRebar(At(side.x, plan.y), first, single, "PM2", context.parameters);

    // Plate 1's details; the schedule and the material table of every plate.
    if (!PlaceDetails(RibPlateBars(first, elevation, side, plan), DetailPlacer(context.parameters))) return;
    double concrete = 0;
    for (const RibPlate& p : plates) concrete += (p.L2 + p.row.L1) * p.row.H * p.row.T * 0.5e-6;
    if (!single) DrawRibParameterTable(plates, context.parameters);

    const std::vector<RebarScheduleBlock> blocks = RibPlateScheduleBlocks(plates);
    DrawRebarScheduleTable(blocks, "桥台肋板钢筋明细表", context.parameters, "STEEL_TABLE", "肋板编号");
    DrawRebarMaterialTable(ClassMaterials(blocks, "25号混凝土(#)", concrete), "桥台肋板材料数量表", context.parameters, "Table2");
    DrawNotesBlock(context.parameters,
                   AppendNotes("附注:\n1.图中尺寸均以cm为单位。\n2.图中钢筋大样系按1号肋板尺寸绘制。\n3.图中钢筋位置尺寸均计至钢筋中心。",
                               said)
                       .c_str(),
                   "Note");
    MakeRebarSheet(context, SubstructureSheetSteps({"PM"}), g_RibAbutmentRebarOrdinals);
}
