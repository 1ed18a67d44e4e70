// PileHT: the bored piles' rebar drawing. The elevation is schematic: the pile's foot part is 3.5 D
// high, its head part 3 D (from 3.75 D to 6.75 D, the pile head), the zones without main bars and
// with only the longer ones e and f high; true lengths are written as texts.
#include "subrebar/spiral_zones.h"
#include "subrebar/pile_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/system_variables.h"
#include "draw/view_magnification.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/bar_room.h"
#include "subrebar/circular_section_rebar.h"
#include "subrebar/column_on_pile.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "subrebar/layout_sizes.h"
#include "subrebar/rect_column_rebar.h"
#include "project/refusals.h"

namespace {

// The anchorage hoops stand 20 to 80 above the pile head; the positioning bar is 41.6 long;
// stiffening hoops are 2 m apart.
constexpr double kPositioningLength = 41.6;
constexpr double kHoopSpacing = 200;

double TanOf(const PileRebarRecord& p) { return std::tan(p.FlareAngle * ge::kDegToRad); }
double CosOf(const PileRebarRecord& p) { return std::cos(p.FlareAngle * ge::kDegToRad); }
// Outer diameters, mm.
double MainOuter(const PileRebarRecord& p) { return RebarSpecOfGrade(p.MainDiameter, p.MainGrade).outerDiameter; }
double SpiralOuter(const PileRebarRecord& p) { return RebarSpecOfGrade(p.SpiralDiameter, p.SpiralGrade).outerDiameter; }
double AnchorHoopOuter(const PileRebarRecord& p) {
    return RebarSpecOfGrade(p.AnchorHoopDiameter, p.AnchorHoopGrade).outerDiameter;
}
// A pile whose longer main bars alone reach down a zone L2: half its main bars are shorter.
bool HasShorterBars(const PileRebarRecord& p) { return p.L2 > 0.0001; }

// A pile under a column (no cap over it): its head embeds in nothing, and its main bars go up into
// the column inside the column's main bars, far enough in for the anchorage hoops to pass between
// the two. Where that circle is narrower than the pile's, the bars crank in at 1 : 6 below the pile
// head, so that they stand in it from the head up; they are not flared.
bool UnderColumn(const PileRebarRecord& p) { return p.OnPile.Standing(); }
double EmbedmentOf(const PileRebarRecord& p) { return UnderColumn(p) ? 0 : p.Embedment; }
double PileBarAxis(const PileRebarRecord& p) { return p.D / 2 - p.Cover - 0.05 * MainOuter(p); }
// The main bars' circle over the head of a pile under a column, and the crank in to it below the
// head (subrebar/column_on_pile.h).
double HeadBarAxis(const PileRebarRecord& p) { return UnderColumn(p) ? p.OnPile.top : PileBarAxis(p); }
double CrankRun(const PileRebarRecord& p) { return UnderColumn(p) ? p.OnPile.Run() : 0; }
double CrankRise(const PileRebarRecord& p) { return UnderColumn(p) ? p.OnPile.rise : 0; }
// The first stiffening hoop's depth below the head (subrebar/column_on_pile.h).
double FirstHoopDepth(const PileRebarRecord& p) { return UnderColumn(p) ? p.OnPile.firstHoop : 0; }

// The main bars' length text along the straight leg, by the zones the drawing shows: their zones'
// lengths and what the bar runs beyond them, the embedment into the cap (or, cranked under a column,
// less the crank's rise).
CString StraightLegText(const PileZones& z, bool shorter, double beyond) {
    const char* zones = shorter || (!z.hasL2 && z.hasL3) ? "L1" : z.hasL2 ? "L1+L2" : "L";
    return CString(zones) + FormatNumber("%+.1f", beyond);
}

}  // namespace

PileZones PileZonesOf(const std::vector<PileRebarRecord>& kept) {
    PileZones z;
    for (const PileRebarRecord& row : kept) {
        z.hasL3 = z.hasL3 || row.L3 > 0;
        z.hasL2 = z.hasL2 || row.L2 > 0;
    }
    const double D = kept.empty() ? 0 : kept.front().D;
    z.e = z.hasL3 && z.hasL2 ? D / 2 : z.hasL3 ? D : 0;
    z.f = z.hasL2 ? D : 0;
    return z;
}

PileBarNumbers PileBarNumbersOf(const PileZones& zones) {
    if (!zones.hasL2) return {};
    return {1, 2, 3, 4, 5, 6};
}

double PileMainBarLength(const PileRebarRecord& p, bool shorter) {
    const double body = p.L - p.L3 - (shorter ? p.L2 : 0);
    if (UnderColumn(p)) {
        const double run = CrankRun(p), rise = CrankRise(p);
        return kFlareHeight + std::sqrt(run * run + rise * rise) + body - rise;
    }
    return kFlareHeight / CosOf(p) + body + p.Embedment;
}

double PileStiffenerRadius(const PileRebarRecord& p) {
    return PileStiffenerRing(p);
}

int PileStiffenerCount(const PileRebarRecord& p) {
    // Under a column they tie the bars from the crank's foot down (the bars above it stand narrower),
    // or from below the column's bars where those would run through the first.
    return 1 - static_cast<int>((p.L - p.L3 - FirstHoopDepth(p)) * -0.005);
}

SpiralZones PileSpiralZones(const PileRebarRecord& p) { return ZonesAlong(p.L + EmbedmentOf(p) - p.L3, p.DenseLength, 0); }

double PileSpiralLength(const PileRebarRecord& p) {
    const double C = kPi * (p.D - 2 * p.Cover + 0.1 * SpiralOuter(p));
    const SpiralZones z = PileSpiralZones(p);
    return SpiralLengthOver(z, C, p.DensePitch, p.NormalPitch, z.top != 0 ? 2 : 1);
}

CString ShortenedPileZoneLine(const PileRebarRecord& p) {
    const SpiralZones z = PileSpiralZones(p);
    if (!z.shortened) return {};
    const std::string run = "螺旋筋所绕的桩长" + std::string(TableSizeText(z.top)) + "（桩长" + std::string(TableSizeText(p.L)) +
                            (EmbedmentOf(p) != 0 ? "加桩头嵌入长度" + std::string(TableSizeText(EmbedmentOf(p))) : std::string()) +
                            "减无主筋段长度" + std::string(TableSizeText(p.L3)) + "）";
    return ShortenedZonesLine(static_cast<LPCTSTR>(RebarMemberLabel(p.PierNo)), PileRebarRecord::kTable,
                              rows::LabelOf(&PileRebarRecord::DenseLength) + std::string(TableSizeText(p.DenseLength)), p.DenseLength, run, p.DensePitch,
                              "加密段" + std::string(TableSizeText(z.top)))
        .c_str();
}

CString FewPileMainBarsLine(const PileRebarRecord& p) {
    if (p.MainCount >= kFewestPileMainBars) return {};
    CString line;
    line.Format("%s：%s的%s为%d，少于钻孔灌注桩至少%d根主筋（JTG 3363），按%d根绘制并计入钢筋明细表。",
                static_cast<LPCTSTR>(RebarMemberLabel(p.PierNo)), PileRebarRecord::kTable,
                rows::LabelOf(&PileRebarRecord::MainCount), p.MainCount, kFewestPileMainBars, p.MainCount);
    return line;
}

double PileAnchorHoopRadius(const PileRebarRecord& p) {
    // Under a column: round the bars where they stand in it, inside the column's bars.
    if (UnderColumn(p)) return HeadBarAxis(p) + 0.05 * (MainOuter(p) + AnchorHoopOuter(p));
    const double t = 50 * TanOf(p);
    if (p.FlareAngle > 0) return p.D / 2 - p.Cover - 0.1 * MainOuter(p) - 0.05 * AnchorHoopOuter(p) + t;
    return p.D / 2 - p.Cover + 0.05 * AnchorHoopOuter(p) + t;
}


std::optional<Refusal> PileLengthRefusal(const PileRebarRecord& p) {
    // The shorter main bars stop L2 above the longer ones' foot and reach below the crank (under a
    // column): the pile is longer than the bare zone, the longer bars' zone and the crank together.
    // The stiffening hoops from the first down (at the crank's foot, or below the column's bars)
    // leave a hoop spacing at least above the bars' foot, or the positioning bars with them would
    // count below zero.
    const double rise = CrankRise(p), first = FirstHoopDepth(p);
    const bool shorter = p.L2 > 0;
    const double bars = p.L3 + p.L2 + rise, hoops = p.L3 + first + kHoopSpacing;
    // At least a figure to the millimetre the message gives: a remainder of arithmetic below it is
    // none.
    const bool barsFit = !shorter || p.L > bars, hoopsFit = p.L >= hoops - 1e-6;
    if (barsFit && hoopsFit) return std::nullopt;
    const CString crank = rise > 0 ? "与主筋弯折高" + FigureText(rise) : CString();
    CString why;
    if (shorter)
        why = "须大于无主筋段长度" + TableSizeText(p.L3) + "、长主筋段长度" + TableSizeText(p.L2) + crank + "之和" +
              FigureText(bars) + (rise > 0 ? "（短主筋在弯折以下方有长度）" : "（短主筋方有长度）") + "，且";
    why += "须不小于无主筋段长度" + TableSizeText(p.L3) +
           (first > 0 ? "、第一道加劲箍筋在桩顶以下的深度" + FigureText(first) : CString()) + "与一个加劲箍筋间距" +
           TableSizeText(kHoopSpacing) + "之和" + FigureText(hoops) + "（加劲箍筋至少两道）";
    if (rise > 0)
        why += "；立柱直接立于桩顶，桩基主筋须在桩顶以下按1:6向内弯折" + FigureText(rise) + "cm高，方能立于立柱（" +
               CString(p.OnPile.columnTables.c_str()) + "）主筋以内";
    // What draws: a pile as long as both need, or the zones shortened until they fit it.
    const double longest = std::max(shorter ? FigureAtLeast(bars, true) : 0.0, FigureAtLeast(hoops, false));
    CString change = "请将桩长加长到不小于" + TableSizeText(longest);
    std::vector<CString> zones;
    if (!barsFit && FigureAtMost(p.L - rise, true) > 0)
        zones.push_back("无主筋段长度与长主筋段长度之和不大于" + TableSizeText(FigureAtMost(p.L - rise, true)));
    if (!hoopsFit && FigureAtMost(p.L - first - kHoopSpacing, false) >= 0)
        zones.push_back("无主筋段长度不大于" + TableSizeText(FigureAtMost(p.L - first - kHoopSpacing, false)));
    if (zones.size() == (barsFit ? 0u : 1u) + (hoopsFit ? 0u : 1u)) {
        change += CString("，或减短无主筋段长度") + (barsFit ? "" : "或长主筋段长度") + "，使";
        for (std::size_t i = 0; i < zones.size(); ++i) change += (i == 0 ? "" : "且") + zones[i];
    }
    const char* length = rows::LabelOf(&PileRebarRecord::L);
    return Refusal(BadValueText(RebarMemberLabel(p.PierNo), PileRebarRecord::kTable, length, TableSizeText(p.L), why, change),
                   length);
}

namespace {

// A pile under a column: the two where they meet (subrebar/column_on_pile.h).
bool CheckPileHeadRoom(const PileRebarRecord& p) {
    const std::optional<Refusal> refusal = UnderColumn(p) ? ColumnOnPileRefusal(p.OnPile) : std::nullopt;
    if (!refusal) return true;
    RefuseInMessageBox(refusal->said);
    return false;
}

}  // namespace

bool CheckPileRebarRow(const PileRebarRecord& p) {
    using R = PileRebarRecord;
    const BadValue bad{RebarMemberLabel(p.PierNo), PileRebarRecord::kTable};
    // No length, count or spacing below 0.
    if (const auto size = FirstNegative(p))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(p))
        return bad(size->field, size->value, kAboveZeroWhy);
    // None of them is no member to schedule.
    if (p.PileCount < 1) return bad(rows::LabelOf(&R::PileCount), p.PileCount, "须不小于1");
    if (p.MainCount < 2) return bad(rows::LabelOf(&R::MainCount), p.MainCount, "须不小于2");
    if (const std::optional<Refusal> refusal =
            RingOfBarsRefusal(RebarMemberLabel(p.PierNo), PileRebarRecord::kTable,
                              {{rows::LabelOf(&R::MainCount), p.MainCount}, {rows::LabelOf(&R::MainDiameter), p.MainDiameter}, {rows::LabelOf(&R::D), p.D}})) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // Round the pile, a bar's diameter apart at least, clear.
    CString what;
    what.Format("的桩（[%s]，桩径%.1fcm，主筋保护层厚度%.1fcm）的%d根主筋（主筋直径%.0fmm，外径%.1fmm）相邻两根之间",
                PileRebarRecord::kTable, p.D, p.Cover, p.MainCount, p.MainDiameter, MainOuter(p));
    if (const std::optional<Refusal> refusal = BarRoomRefusal(static_cast<LPCTSTR>(RebarMemberLabel(p.PierNo)), static_cast<LPCTSTR>(what),
                                               RingClear(p.MainCount, PileBarAxis(p), 0.1 * MainOuter(p)),
                                               0.1 * p.MainDiameter, 0.1 * p.MainDiameter)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // The spiral round the main bars keeps its cover.
    what.Format("的桩（[%s]，桩径%.1fcm）的螺旋筋（螺旋筋直径%.0fmm）绕于主筋（主筋保护层厚度%.1fcm）以外",
                PileRebarRecord::kTable, p.D, p.SpiralDiameter, p.Cover);
    if (const std::optional<Refusal> refusal = CoverRefusal(RebarMemberLabel(p.PierNo), what, p.Cover - 0.1 * SpiralOuter(p),
                                             "请加大主筋保护层厚度")) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    if (!(std::fabs(p.FlareAngle) < 90)) return bad("主筋扩散角", p.FlareAngle, "须在-90与90（度）之间");
    // A spiral's pitch its bar's diameter at least (a pitch of 0.0001 cm drew four million vertices);
    // a pile without a dense zone has no dense pitch to hold.
    const CString spiral = "小于螺旋筋直径" + FigureText(0.1 * p.SpiralDiameter);
    if (p.DenseLength != 0 && p.DensePitch < 0.1 * p.SpiralDiameter) return bad(rows::LabelOf(&R::DensePitch), p.DensePitch, spiral);
    if (p.NormalPitch < 0.1 * p.SpiralDiameter) return bad(rows::LabelOf(&R::NormalPitch), p.NormalPitch, spiral);
    if (!CheckPileHeadRoom(p)) return false;
    if (const std::optional<Refusal> refusal = PileLengthRefusal(p)) {
        RefuseInMessageBox(refusal->said);
        return false;
    }
    return true;
}

void SetPileHeadColumns(CDaoDatabase* db, RebarMemberChoice<PileRebarRecord>& choice) {
    choice.chosen.OnPile = ReadColumnOnPile(db, choice.chosen);
    for (PileRebarRecord& row : choice.kept) {
        row.OnPile = ReadColumnOnPile(db, row);
        if (!row.OnPile.said.empty()) acutPrintf("\n%s", row.OnPile.said.c_str());
    }
    choice.classes = FormRebarClasses(choice.kept);
}

std::vector<RebarBar> PileBars(const PileRebarRecord& p, const PileZones& z, double h) {
    const PileBarNumbers numbers = PileBarNumbersOf(z);
    const double D = p.D, tanA = TanOf(p), cosA = CosOf(p);
    const int n = p.MainCount;
    const bool shorter = HasShorterBars(p);
    const double x0 = PileBarAxis(p);
    std::vector<RebarBar> bars;

    // The main bars, flared above the pile head into the cap (under a column straight up into it,
    // cranked in below the head where its cage is narrower); their length texts along the straight
    // leg, the crank and the leg above the head. A pile without shorter bars among piles with them
    // has none of the shorter.
    auto mainBar = [&](int number, bool isShorter, long count) {
        const AcGePoint3d foot(x0, isShorter ? z.f + z.e : z.e, 0);
        std::vector<AcGePoint3d> points;
        if (UnderColumn(p)) {
            const double top = HeadBarAxis(p), rise = CrankRise(p);
            points = {AcGePoint3d(top, 6.75 * D + kFlareHeight, 0), AcGePoint3d(top, 6.75 * D, 0)};
            if (rise > 0) points.emplace_back(x0, 6.75 * D - rise, 0);
            points.push_back(foot);
        } else {
            points = {AcGePoint3d(x0 + kFlareHeight * tanA, 6.75 * D + kFlareHeight, 0), AcGePoint3d(x0, 6.75 * D, 0),
                      foot};
        }
        const int last = static_cast<int>(points.size()) - 1;
        RebarBar b = GradedBar(number, p.MainGrade, p.MainDiameter, count, PileMainBarLength(p, isShorter), points);
        LabelSegment(b, last, last - 1, StraightLegText(z, isShorter, UnderColumn(p) ? -CrankRise(p) : p.Embedment));
        if (last == 3) LabelSegment(b, 2, 1);
        LabelSegment(b, 1, 0, FormatNumber("%.1f", UnderColumn(p) ? kFlareHeight : kFlareHeight / cosA));
        bars.push_back(b);
    };
    mainBar(numbers.mainLong, false, shorter ? n / 2 : n);
    if (z.hasL2) mainBar(numbers.mainShort, true, shorter ? n / 2 : 0);

    const int hoops = PileStiffenerCount(p);
    const double stiffenerRadius = PileStiffenerRadius(p);
    bars.push_back(
        GradedBar(numbers.stiffener, p.StiffenerGrade, p.StiffenerDiameter, hoops, 2 * kPi * stiffenerRadius + 20));
    bars.back().hoopRadius = stiffenerRadius;

    // The positioning bar, drawn four times its size (more on sheets whose texts would not fit on its
    // runs: 12.8 h tall at least); its true sizes as texts (PileDetailDimensions).
    const double k = std::max(4.0, 0.32 * h);
    std::vector<AcGePoint3d> points;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, -8.0}, {3.5, -15.0}, {3.5, -25.0}, {0.0, -32.0},
                               {0.0, -40.0}})
        points.emplace_back(k * x, k * y, 0);
    bars.push_back(GradedBar(numbers.positioning, p.PositioningGrade, p.PositioningDiameter, 4 * (hoops - 2),
                             kPositioningLength, points));

    // The spiral over the schematic height 6.75 D, dense at its top.
    const double spiralX = D / 2 - p.Cover + 0.05 * SpiralOuter(p);
    const double dense = PileSpiralZones(p).top;
    const double densePoints = dense == 0 ? 0 : 2 * (dense / p.DensePitch);
    const int count = static_cast<int>(((6.75 * D - dense) / p.NormalPitch + densePoints / 2) * 2);
    bars.push_back(GradedBar(numbers.spiral, p.SpiralGrade, p.SpiralDiameter, 1, PileSpiralLength(p),
                             SpiralZigzag(count, spiralX, 6.75 * D, -1, densePoints, p.DensePitch, p.NormalPitch)));

    const double anchorRadius = PileAnchorHoopRadius(p);
    bars.push_back(
        GradedBar(numbers.anchorHoop, p.AnchorHoopGrade, p.AnchorHoopDiameter, 4, 2 * kPi * anchorRadius + 20));
    bars.back().hoopRadius = anchorRadius;
    bars.back().hoopStep = UnderColumn(p) ? 0 : 40 * tanA;
    // Flared, the four hoops grow with the bars they tie: the detail lists their diameters and the
    // length is their mean.
    if (bars.back().hoopStep != 0) {
        const double outer = 2 * kPi * (anchorRadius + 30 * std::fabs(tanA)) + 20;
        const double inner = 2 * kPi * (anchorRadius - 30 * std::fabs(tanA)) + 20;
        bars.back().lengths[1] = outer;
        bars.back().lengths[2] = inner;
    }
    return bars;
}

std::vector<RebarBar> PileDetailBars(const PileRebarRecord& p, const PileZones& z, double h) {
    return BarsCounted(PileBars(p, z, h));
}

std::vector<RebarBar> PileScheduledBars(const PileRebarRecord& p, const PileZones& z) {
    std::vector<RebarBar> bars = PileBars(p, z, 0);
    // Flared, the four hoops 20, 40, 60 and 80 above the head are as wide as the bars there: the
    // detail's hoop stands at 50.
    if (UnderColumn(p) || p.FlareAngle == 0) return bars;
    const std::string number = std::to_string(PileBarNumbersOf(z).anchorHoop);
    const auto at = std::find_if(bars.begin(), bars.end(), [&](const RebarBar& b) { return b.number == number; });
    std::vector<RebarBar> each;
    for (int k = 20; k <= 80; k += 20) {
        RebarBar hoop = *at;
        hoop.count = 1;
        hoop.lengths.fill(2 * kPi * (PileAnchorHoopRadius(p) + (k - 50) * TanOf(p)) + 20);
        each.push_back(hoop);
    }
    bars.insert(bars.erase(at), each.begin(), each.end());
    return bars;
}

std::vector<RebarScheduleBlock> PileScheduleBlocks(const RebarMemberChoice<PileRebarRecord>& choice,
                                                   const PileZones& zones) {
    std::vector<RebarScheduleBlock> blocks;
    for (const RebarLayoutClass& c : choice.classes) {
        const PileRebarRecord& r = choice.kept[c.rows.front()];
        std::vector<int> piers;
        const int members = ClassMembers(choice, c, &piers);
        RebarScheduleBlock block = ClassBlock(PileScheduledBars(r, zones), members);
        block.pier[zones.hasL2 ? 3 : 2] = ClassPierNumbers(piers);
        if (zones.hasL2) {
            block.parameter[1] = FormatNumber("L=%.1f", r.L);
            block.parameter[2] = FormatNumber("L1=%.1f", r.L - r.L2 - r.L3);
            block.parameter[3] = FormatNumber("L2=%.1f", r.L2);
            block.parameter[4] = FormatNumber("L3=%.1f", r.L3);
        } else if (zones.hasL3) {
            block.parameter[1] = FormatNumber("L=%.1f", r.L);
            block.parameter[2] = FormatNumber("L1=%.1f", r.L - r.L2 - r.L3);
            block.parameter[3] = FormatNumber("L3=%.1f", r.L3);
        } else {
            block.parameter[2] = FormatNumber("L=%.1f", r.L);
        }
        blocks.push_back(block);
    }
    return blocks;
}

double PileConcreteVolume(const RebarMemberChoice<PileRebarRecord>& choice) {
    return ClassesConcreteVolume(
        choice, [](const PileRebarRecord& r) { return kPi * r.D * r.D * (r.L + EmbedmentOf(r)) * 2.5e-7; });
}

namespace {

// Lines said of the piles the kept rows stand for, each once with the piers it holds for, in the
// order first said: "第1、2号墩台" and what follows.
void SayOnce(std::vector<std::pair<std::string, std::vector<int>>>& lines, const std::string& what, int pier) {
    for (auto& [text, piers] : lines)
        if (text == what) {
            piers.push_back(pier);
            return;
        }
    lines.push_back({what, {pier}});
}
std::vector<CString> PierLines(const std::vector<std::pair<std::string, std::vector<int>>>& lines, const char* before) {
    std::vector<CString> out;
    for (const auto& [text, piers] : lines) {
        std::string numbers;
        for (int pier : piers) numbers += (numbers.empty() ? "" : "、") + std::to_string(pier);
        out.push_back((std::string(before) + "第" + numbers + "号墩台" + text).c_str());
    }
    return out;
}

}  // namespace

std::vector<CString> PileColumnCageNotes(const std::vector<PileRebarRecord>& kept, const char* section) {
    std::vector<std::pair<std::string, std::vector<int>>> lines;
    for (const PileRebarRecord& p : kept) {
        const CageCrossing& crossing = p.OnPile.crossing;
        if (!UnderColumn(p) || !crossing.meets) continue;
        const int columnBars = static_cast<int>(p.OnPile.bars.size());
        CString text;
        text.Format("桩基主筋在桩顶以下%.0f～%.0fcm处居于立柱伸入桩内的%d根主筋之间，两圈相错%.1f°（见%s，"
                    "空心圆为立柱主筋），净距不小于%.1fcm。",
                    crossing.from, crossing.to, columnBars, crossing.turn / ge::kDegToRad, section, crossing.clear);
        SayOnce(lines, static_cast<LPCTSTR>(text), p.PierNo);
    }
    return PierLines(lines, "");
}

std::string PileNotes(const RebarMemberChoice<PileRebarRecord>& choice, const PileZones& zones) {
    // The hoops' and positioning bars' numbers follow the drawing's numbering, which longer and
    // shorter main bars in any pile of the diameter shift by one.
    std::string notes = zones.hasL2 ? "\n2.N3钢筋为加劲箍筋，沿桩身每2米设1根。\n3.N4钢筋为定位筋，对应N3设置，每圈4根。"
                                    : "\n2.N2钢筋为加劲箍筋，沿桩身每2米设1根。\n3.N3钢筋为定位筋，对应N2设置，每圈4根。";
    char text[256];
    std::snprintf(text, sizeof text, "\n4.本图适用于桩径为%.0fcm的第", choice.chosen.D);
    notes += text;
    notes += KeptPierNumbers(choice);
    // Abutments and piers alike: 墩台.
    notes += "号墩台桩基。";
    // The pile the views and details show: the chosen one (a kind it has none of is said apart).
    std::snprintf(text, sizeof text, "\n5.本图中钢筋大样标注数据为第%d号墩台桩基数据，全部钢筋数量请参见钢筋明细表。",
                  choice.chosen.PierNo);
    notes += text;
    // The piles a column stands on straight: where their bars go.
    // Cranked only where the column's bars leave the pile's no room straight up.
    std::vector<std::pair<std::string, std::vector<int>>> heads;
    for (const PileRebarRecord& row : choice.kept)
        if (UnderColumn(row))
            SayOnce(heads,
                    CrankRise(row) > 0 ? "立柱直接立于桩顶，桩基主筋在桩顶以下按1:6向内弯折，伸入立柱90cm"
                                       : "立柱直接立于桩顶，桩基主筋直接伸入立柱90cm",
                    row.PierNo);
    if (!heads.empty()) {
        std::string line;
        for (const CString& part : PierLines(heads, "")) line += (line.empty() ? "" : "；") + std::string(part);
        notes += "\n6." + line + "，锚固箍筋箍于其外、立柱主筋以内；立柱钢筋伸入桩内见立柱钢筋构造图。";
    }
    std::vector<CString> said = PileColumnCageNotes(choice.kept, PileUpperSectionTitle(zones));
    for (const PileRebarRecord& row : choice.kept)
        if (!row.OnPile.said.empty()) said.push_back(row.OnPile.said.c_str());
    return AppendNotes(notes, said);
}

void DrawColumnBarsInPileSection(AcGePoint3d centre, const PileRebarRecord& p, const char* group,
                                 double ringRadius) {
    const CageCrossing& crossing = p.OnPile.crossing;
    if (!UnderColumn(p) || !crossing.meets) return;
    ScopedCurrentLayer saved("钢筋");
    const double c = std::cos(-crossing.turn), s = std::sin(-crossing.turn);
    // The pile's bars turned against the column's: the column's turned back in the pile's section.
    for (const AcGePoint2d& at : p.OnPile.bars)
        AddRebarRing(AcGePoint3d(centre.x + c * at.x - s * at.y, centre.y + s * at.x + c * at.y, 0),
                     ringRadius, group, 0);
}

const char* PileUpperSectionTitle(const PileZones& z) { return z.hasL2 ? "桩身上部横断面" : "桩身横断面"; }

void DrawPileSection(AcGePoint3d centre, const PileRebarRecord& p, int count, int leaderMode, const char* marker,
                     const char* title, const char* group, const DrawingParameters& sheetStyle) {
    constexpr double kDetailScale = 20;
    const bool columnBars = UnderColumn(p) && p.OnPile.crossing.meets;
    const double m = columnBars && sheetStyle.TotalScale > kDetailScale ? sheetStyle.TotalScale / kDetailScale : 1;
    DrawingParameters style = sheetStyle;
    {
        std::optional<ScopedDrawingScale> asAtTheDetailScale;
        if (m > 1) {
            asAtTheDetailScale.emplace(style, 1 / m);
            for (double* width : {&style.ExtraThickLineWidth, &style.MediumThickLineWidth, &style.ThickLineWidth,
                                  &style.ThinLineWidth})
                *width /= m;
        }
        const CString titled = m > 1 ? CString(title) + FormatNumber(" 1:%.0f", kDetailScale) : CString(title);
        // The section where the column's bars pass the pile's: a first hoop set below them stands in
        // it no more.
        DrawCircularSectionRebar(centre, count, p.D, p.MainDiameter, p.Cover, p.StiffenerDiameter, p.SpiralDiameter,
                                 leaderMode, marker, titled, group, style, m > 1 ? 0.05 * MainOuter(p) : 0,
                                 !(columnBars && p.OnPile.hoopMoved));
        if (columnBars)
            DrawColumnBarsInPileSection(centre, p, group,
                                        m > 1 ? p.OnPile.outer / 2 : style.ThickLineWidth / 2);
    }
    MagnifyView(group, centre, m);
}

namespace {

// The pile's elevation being drawn: where, from which row and zones, into which group and in which
// style, and the figures every step of it takes (the text height, the bars' line width, the pile
// head's and the cap bottom's heights above the foot); one dimension builder for all its steps.
struct PileElevation {
    AcGePoint3d base;
    const PileRebarRecord& p;
    const PileZones& z;
    const char* group;
    const DrawingParameters& style;
    double h, w, D, head, capBottom;
    DimensionBuilder dimension;

    AcGePoint3d at(double x, double y) const { return AcGePoint3d(base.x + x, base.y + y, 0); }
    // The main bars' axis from the pile's.
    double Axis() const { return D / 2 - p.Cover - 0.05 * p.MainDiameter; }
    // The shorter main bars (odd i) stop f above the zone without main bars, where the pile has
    // them: a pile of the drawing's diameter without them has all its bars reach down to it.
    bool Shorter() const { return z.hasL2 && HasShorterBars(p); }
};

// The foot and the head parts of the pile, and over the head the cap it embeds in, or the column
// standing on it, broken off above the bars' anchorage; the view's title over them.
void DrawPileOutline(PileElevation& v) {
    const PileRebarRecord& p = v.p;
    const double D = v.D, head = v.head, capBottom = v.capBottom;
    const double above = UnderColumn(p) ? kFlareHeight + 60 : 120, Dc = p.OnPile.width;
    const char* group = v.group;
    SetCurrentLayer("结构");
    AddLinePolyline(v.at(D / 2, 0), v.at(D / 2, 3.5 * D), group, -1);
    AddLinePolyline(v.at(-D / 2, 0), v.at(-D / 2, 3.5 * D), group, -1);
    AddArcByChord(v.at(D / 2, 0), v.at(-D / 2, 0), D, -1, group, -1);
    DrawDoubleBreakLine(v.style, v.at(D / 2, 3.5 * D), v.at(-D / 2, 3.5 * D), group);
    const AcGePoint3d headOutline[4] = {v.at(D / 2, 3.75 * D), v.at(D / 2, head), v.at(-D / 2, head),
                                        v.at(-D / 2, 3.75 * D)};
    AddPolylineRange(headOutline, 4, group, -1, 1);
    DrawDoubleBreakLine(v.style, v.at(-D / 2, 3.75 * D), v.at(D / 2, 3.75 * D), group);
    if (UnderColumn(p)) {
        AddLinePolyline(v.at(Dc / 2, head), v.at(Dc / 2, head + above), group, -1);
        AddLinePolyline(v.at(-Dc / 2, head), v.at(-Dc / 2, head + above), group, -1);
        DrawBreakLine(v.style, v.at(Dc / 2, head + above), v.at(-Dc / 2, head + above), group);
        DimensionAcross(v.dimension, v.at(-Dc / 2, head + above), v.at(Dc / 2, head + above),
                        v.base.y + head + above + 2 * v.h, nullptr, group, v.style.DimTextStyle);
    } else {
        AddLinePolyline(v.at(D / 2, capBottom), v.at(0.75 * D, capBottom), group, -1);
        AddLinePolyline(v.at(-D / 2, capBottom), v.at(-0.75 * D, capBottom), group, -1);
        AddLinePolyline(v.at(-0.75 * D, capBottom + 120), v.at(0.75 * D, capBottom + 120), group, -1);
        DrawBreakLine(v.style, v.at(0.75 * D, capBottom), v.at(0.75 * D, capBottom + 120), group);
        DrawBreakLine(v.style, v.at(-0.75 * D, capBottom + 120), v.at(-0.75 * D, capBottom), group);
    }
    DrawViewTitle(v.style, v.at(0, capBottom + above + (UnderColumn(p) ? 8 : 6) * v.h), "基桩钢筋立面", group);
}

// The diameter across the foot; up the left the embedment, the zones and the whole length L.
void DimensionPileLengths(PileElevation& v) {
    const double D = v.D, e = v.z.e, f = v.z.f;
    const CString& style = v.style.DimTextStyle;
    DimensionAcross(v.dimension, v.at(-D / 2, 0), v.at(D / 2, 0), v.base.y - D / 2, nullptr, v.group, style);
    double lineX = v.base.x - D;
    // The embedment, a few centimetres, stands 3 h further out than the "4×20" above it.
    if (EmbedmentOf(v.p) != 0)
        DimensionAlong(v.dimension, v.at(-0.75 * D, v.capBottom), v.at(-0.75 * D, v.head), lineX - 3 * v.h, nullptr,
                       v.group, style);
    if (v.z.hasL3 || v.z.hasL2) {
        DimensionAlong(v.dimension, v.at(-0.75 * D, v.capBottom), v.at(-0.75 * D, f + e), lineX, "L1", v.group, style);
        DimensionAlong(v.dimension, v.at(-0.75 * D, f + e), v.at(-0.75 * D, e), lineX, "L2", v.group, style);
        DimensionAlong(v.dimension, v.at(-0.75 * D, e), v.at(-0.75 * D, 0), lineX, "L3", v.group, style);
        lineX -= 3 * v.h;
    }
    DimensionAlong(v.dimension, v.at(-D / 2, 0), v.at(-0.75 * D, v.capBottom), lineX, "L", v.group, style);
}

// The stiffening hoops every 2 m, in the foot part from the zone without main bars up and in the
// head part from the pile head down (under a column from the crank's foot, or below the column's
// bars); two of the head part's dimensioned.
void DrawStiffeningHoops(PileElevation& v) {
    const PileRebarRecord& p = v.p;
    const double D = v.D;
    SetCurrentLayer("钢筋");
    const double hoopX = D / 2 - p.Cover - 0.1 * p.MainDiameter - 0.05 * p.StiffenerDiameter;
    for (double y = v.z.e; y < 3.5 * D; y += kHoopSpacing)
        AddLinePolyline(v.at(-hoopX, y), v.at(hoopX, y), v.group, v.w);
    const double firstHoop = v.head - FirstHoopDepth(p);
    for (double y = firstHoop; y > 3.75 * D; y -= kHoopSpacing)
        AddLinePolyline(v.at(-hoopX, y), v.at(hoopX, y), v.group, v.w);
    double lower = firstHoop - 2 * kHoopSpacing;
    if (lower < 3.75 * D) lower += kHoopSpacing;
    DimensionAlong(v.dimension, v.at(-D / 2, lower + kHoopSpacing), v.at(-D / 2, lower), v.base.x - D / 2 - 2 * v.h,
                   nullptr, v.group, v.style.DimTextStyle);
}

// The main bars of the half towards the viewer, flared into the cap (under a column straight up into
// it from their circle over the head, cranked out below it, as the schedule has them), the clear
// cover dimensioned at the first; the four anchorage hoops over the head.
void DrawPileMainBars(PileElevation& v) {
    const PileRebarRecord& p = v.p;
    const double D = v.D, c = p.Cover, head = v.head, tanA = TanOf(p);
    const int n = p.MainCount;
    const double axis = v.Axis();
    const bool shorter = v.Shorter();
    const double topAxis = UnderColumn(p) ? axis - CrankRun(p) : axis, rise = CrankRise(p);
    for (int i = 0; i <= n / 2; ++i) {
        const double ci = std::cos(i * kTwoPi / n), xi = ci * axis;
        std::vector<AcGePoint3d> bar;
        if (UnderColumn(p)) {
            bar = {v.at(ci * topAxis, head + kFlareHeight), v.at(ci * topAxis, head)};
            if (rise > 0) bar.push_back(v.at(xi, head - rise));
        } else {
            bar = {v.at(ci * (kFlareHeight * tanA + axis), head + kFlareHeight), v.at(xi, head)};
        }
        bar.push_back(v.at(xi, 3.75 * D));
        AddPolylineRange(bar.data(), static_cast<int>(bar.size()), v.group, v.w, 1);
        if (i == 0)
            DimensionAcross(v.dimension, v.at(D / 2, 2.5 * D), v.at(D / 2 - c, 2.5 * D), v.base.y + 2.5 * D + v.h,
                            FormatNumber("净%.1f", c), v.group, v.style.DimTextStyle);
        AddLinePolyline(v.at(xi, 3.5 * D), v.at(xi, shorter && i % 2 == 1 ? v.z.f + v.z.e : v.z.e), v.group, v.w);
    }
    for (int k = 20; k <= 80; k += 20) {
        const double x = UnderColumn(p)       ? PileAnchorHoopRadius(p)
                         : p.FlareAngle > 0 ? D / 2 - c - 0.1 * p.MainDiameter - 0.05 * p.AnchorHoopDiameter + k * tanA
                                            : D / 2 - c - 0.1 * p.MainDiameter + 0.05 * p.AnchorHoopDiameter + k * tanA;
        AddLinePolyline(v.at(-x, head + k), v.at(x, head + k), v.group, v.w);
    }
    // The crank's rise is written in the main bars' details ("L1+L2-101.7" below it): its text,
    // wider than the crank on this schematic view, found no place clear of the pile and its marks.
    DimensionAlong(v.dimension, v.at(-D / 2, head), v.at(-D / 2, head + 80), v.base.x - D, "4×20", v.group,
                   v.style.DimTextStyle);
}

// The spiral down the head part, dense at its top (that zone dimensioned), and up the foot part.
void DrawPileSpirals(PileElevation& v) {
    const PileRebarRecord& p = v.p;
    const double D = v.D;
    const double spiralX = D / 2 - p.Cover + 0.05 * p.SpiralDiameter;
    const double dense = PileSpiralZones(p).top;
    const double densePoints = dense == 0 ? 0 : 2 * (dense / p.DensePitch);
    const int headPoints = static_cast<int>(((2.5 * D - dense) / p.NormalPitch + densePoints / 2) * 2);
    std::vector<AcGePoint3d> spiral =
        SpiralZigzag(headPoints, spiralX, v.head, -1, densePoints, p.DensePitch, p.NormalPitch);
    for (AcGePoint3d& q : spiral) q += v.base.asVector();
    if (spiral.size() >= 2) AddPolylineRange(spiral.data(), static_cast<int>(spiral.size()), v.group, v.w, 1);
    if (dense != 0)
        DimensionAlong(v.dimension, v.at(D / 2, v.head), v.at(D / 2, v.head - dense),
                       v.base.x + D / 2 + 5 * v.h, nullptr, v.group, v.style.DimTextStyle);
    spiral =
        SpiralZigzag(static_cast<int>(3 * D / p.NormalPitch * 2), spiralX, v.z.e, 1, 0, p.NormalPitch, p.NormalPitch);
    for (AcGePoint3d& q : spiral) q += v.base.asVector();
    if (spiral.size() >= 2) AddPolylineRange(spiral.data(), static_cast<int>(spiral.size()), v.group, v.w, 1);
}

// Markers, each of a bar the pile has. The longer main bars (even i, down to e) are N1 and the
// shorter ones (odd i, down to f + e) N2, as their details and the schedule number them; a pile
// without the shorter bars has N1 alone.
void MarkPileBars(PileElevation& v) {
    const PileRebarRecord& p = v.p;
    const DrawingParameters& style = v.style;
    const double D = v.D, h = v.h, e = v.z.e, f = v.z.f, head = v.head, axis = v.Axis();
    const int n = p.MainCount;
    const char* group = v.group;
    const PileBarNumbers numbers = PileBarNumbersOf(v.z);
    SetCurrentLayer("注释");
    DrawMarkerLeader(style, v.at(D / 4, e + 72.5), v.at(0.75 * D, e + 72.5 + D / 2),
                     std::to_string(numbers.spiral).c_str(), group);
    auto markBars = [&](int first, int step, double y, int number) {
        for (int i = first; i <= n / 2; i += step)
            DrawArrowText(style, v.at(D, y), v.at(std::cos(i * kTwoPi / n) * axis, y), "", group);
        DrawNumberCircle(style, v.at(D + h, y), std::to_string(number).c_str(), group, "注释");
    };
    if (v.Shorter()) {
        markBars(1, 2, 4 * D + f + e, numbers.mainShort);
        markBars(0, 2, 3 * D + f + e, numbers.mainLong);
    } else {
        markBars(0, 1, 3 * D + f + e, numbers.mainLong);
    }
    DrawMarkerLeader(style, v.at(D / 4, f + e + 200), v.at(0.75 * D, f + e + 200 + D / 2),
                     std::to_string(numbers.stiffener).c_str(), group);
    // The positioning bars stand on the outside of the main bars at every hoop but the end ones: led
    // to them at the lower part's first hoop (a pile of two hoops has none).
    if (PileStiffenerCount(p) > 2 && e + kHoopSpacing < 3.5 * D) {
        // Its circle 5 h further out than the others: the spiral's stands just below.
        const double y = e + kHoopSpacing;
        DrawArrowText(style, v.at(D + 5 * h, y), v.at(axis, y), "", group);
        DrawNumberCircle(style, v.at(D + 6 * h, y), std::to_string(numbers.positioning).c_str(), group, "注释");
    }
    // The anchorage hoops' mark over the cap's outline, or beside the column, right of the hoops.
    const std::string hoopNumber = std::to_string(numbers.anchorHoop);
    if (UnderColumn(p)) {
        const double x = PileAnchorHoopRadius(p);
        for (int k = 20; k <= 80; k += 20)
            DrawArrowText(style, v.at(D / 2 + 2 * h, head + 70), v.at(x, head + k), "", group);
        DrawNumberCircle(style, v.at(D / 2 + 3 * h, head + 70), hoopNumber.c_str(), group, "注释");
    } else {
        for (int k = 20; k <= 80; k += 20) DrawArrowText(style, v.at(5, head + 120), v.at(5, head + k), "", group);
        DrawNumberCircle(style, v.at(5, head + 120 + h), hoopNumber.c_str(), group, "注释");
    }
}

}  // namespace

void DrawPileElevationRebar(AcGePoint3d base, const PileRebarRecord& p, const PileZones& z, const char* group,
                            const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    const double head = 6.75 * p.D;
    PileElevation v{base,
                    p,
                    z,
                    group,
                    style,
                    AnnotationTextHeight(style),
                    style.ThickLineWidth,
                    p.D,
                    head,
                    head - EmbedmentOf(p),
                    DimensionBuilder()};
    DrawPileOutline(v);
    DimensionPileLengths(v);
    DrawStiffeningHoops(v);
    DrawPileMainBars(v);
    DrawPileSpirals(v);
    MarkPileBars(v);
}

void PileDetailDimensions(const RebarBar& bar, const PlacedDetail& detail, const PileZones& z,
                          const PileRebarRecord& p, DimensionBuilder& dimension, const DrawingParameters& style) {
    const CString textStyle = style.DimTextStyle;
    const PileBarNumbers numbers = PileBarNumbersOf(z);
    const std::vector<AcGePoint3d>& points = detail.points;
    const double h = AnnotationTextHeight(style);
    const char* g = detail.group.c_str();
    if (bar.number == std::to_string(numbers.positioning)) {
        DimensionAcross(dimension, points[1], points[2], points[0].y + 2 * h, "3.5", g, textStyle);
        const char* runs[] = {"8", "7", "10", "7", "8"};
        for (int i = 0; i < 5; ++i)
            DimensionAlong(dimension, points[i], points[i + 1], points[0].x - 2 * h, runs[i], g, textStyle);
    } else if (bar.number == std::to_string(numbers.spiral)) {
        const int count = static_cast<int>(points.size());
        DimensionAcross(dimension, points[0], points[1], points[0].y + 2 * h, nullptr, g, textStyle);
        DimensionAlong(dimension, points[0], points[count - 1], points[0].x - 2 * h,
                       StraightLegText(z, false, EmbedmentOf(p)), g, textStyle);
        // Two pitches of the dense zone, and the normal pitch near the spiral's end with the next one
        // below it; a pitch is shorter than its text, so the second of a pair stands 3 h further out.
        if (count > 9) {
            DimensionAlong(dimension, points[5], points[7], points[5].x + 3 * h, nullptr, g, textStyle);
            DimensionAlong(dimension, points[7], points[9], points[5].x + 6 * h, nullptr, g, textStyle);
        }
        const int end = count - 9 + count % 2;
        if (end >= 0 && end + 4 < count) {
            DimensionAlong(dimension, points[end], points[end + 2], points[end].x + 3 * h, nullptr, g, textStyle);
            DimensionAlong(dimension, points[end + 2], points[end + 4], points[end].x + 6 * h, nullptr, g, textStyle);
        }
    }
}

void PileHT() {
    const DrawingContext context = CommandContext();
    // A column standing on the piles joins their rows before they are checked: its size decides
    // where their bars go.
    const std::optional<RebarMemberChoice<PileRebarRecord>> choice = StartRebarSheet<PileRebarRecord>(
        context.project, "绘桩基础钢筋构造图", "\n没有建立桩基础钢筋布置信息。", CheckPileRebarRow, SetPileHeadColumns);
    if (!choice) return;
    std::vector<CString> said = SayLayoutSizeDifferences(context.project, *choice, PileLayoutSizes);
    for (const PileRebarRecord& row : choice->kept)
        for (const CString& note : {MovedHoopNote(row.OnPile), ShortenedPileZoneLine(row), FewPileMainBarsLine(row)})
            if (!note.IsEmpty() && std::find(said.begin(), said.end(), note) == said.end()) {
                acutPrintf("\n%s", static_cast<LPCTSTR>(note));
                said.push_back(note);
            }
    const PileZones zones = PileZonesOf(choice->kept);
    // The views show the chosen pile; a bar kind the schedule lists that it has none of is detailed
    // from a pile that has it, said.
    const std::vector<BorrowedDetail<PileRebarRecord>> borrowed =
        DetailsBorrowed(*choice, [&](const PileRebarRecord& r) { return PileScheduledBars(r, zones); });
    if (const CString line = BorrowedDetailsLine(*choice, borrowed); !line.IsEmpty()) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
    const PileRebarRecord& pile = choice->chosen;
    const int pier = pile.PierNo;

    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位桩基钢筋立面基点:", true);
    DrawPileElevationRebar(base, pile, zones, FormatGroupName("LM_%d", pier).c_str(), context.parameters);

    AcGePoint3d centre(0, 0, 0);
    if (!zones.hasL2) {
        GetPointOrOrigin(&centre, "\n请定位桩身钢筋横断面中心点:", true);
        DrawPileSection(centre, pile, pile.MainCount, kLeadEveryBar, "1", PileUpperSectionTitle(zones),
                        FormatGroupName("DM_%d", pier).c_str(), context.parameters);
    } else {
        // Above the zone of the longer bars alone both kinds stand round the pile, the shorter (N2)
        // between the longer; below it only the longer (N1), half as many. A pile without the
        // shorter bars has all its bars N1 in both.
        const bool shorter = HasShorterBars(pile);
        GetPointOrOrigin(&centre, "\n请定位桩身上部钢筋横断面中心点:", true);
        DrawPileSection(centre, pile, pile.MainCount, shorter ? kLeadOddBars : kLeadEveryBar, shorter ? "2" : "1",
                        PileUpperSectionTitle(zones), FormatGroupName("DM1_%d", pier).c_str(), context.parameters);
        const bool ortho = GetOrthoMode();
        SetOrthoMode(true);
        AcGePoint3d second = centre;
        GetPointFromBaseOrOrigin(centre, &second, "\n请定位桩身下部钢筋横断面中心点:", true);
        SetOrthoMode(ortho);
        DrawCircularSectionRebar(second, shorter ? pile.MainCount / 2 : pile.MainCount, pile.D, pile.MainDiameter,
                                 pile.Cover, pile.StiffenerDiameter, pile.SpiralDiameter, kLeadEveryBar, "1", "桩身下部横断面",
                                 FormatGroupName("DM2_%d", pier).c_str(), context.parameters);
    }

    // The details of every bar kind in bar-number order, each dimensioned on the pile it is drawn
    // from. The shorter bars' group is no detail group: the sheet takes it as an other view.
    const PileBarNumbers numbers = PileBarNumbersOf(zones);
    const double h = AnnotationTextHeight(context.parameters);
    const auto detailed =
        DetailedBars(*choice, borrowed, [&](const PileRebarRecord& r) { return PileDetailBars(r, zones, h); });
    std::vector<RebarBar> bars;
    for (const auto& [bar, from] : detailed) bars.push_back(bar);
    auto pileOf = [&](const RebarBar& bar) -> const PileRebarRecord& {
        for (const auto& [b, from] : detailed)
            if (b.number == bar.number) return from;
        return pile;
    };
    DimensionBuilder dimension;
    if (!PlaceDetails(
            bars, DetailPlacer(context.parameters),
            [&](const RebarBar& bar, const PlacedDetail& detail) {
                PileDetailDimensions(bar, detail, zones, pileOf(bar), dimension, context.parameters);
            },
            [&](const RebarBar& bar) {
                return zones.hasL2 && bar.number == std::to_string(numbers.mainShort) ? "N2_" + std::to_string(pier)
                                                                                       : DetailGroupOf(bar);
            }))
        return;
    const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(*choice, zones);
    DrawRebarScheduleTable(blocks, FormatNumber("全桥^%.0f桩基单桩钢筋明细表", pile.D), context.parameters,
                           FormatGroupName("Table1_%d", pier).c_str());
    DrawRebarMaterialTable(ClassMaterials(blocks, "25号混凝土(#)", PileConcreteVolume(*choice)), FormatNumber("全桥^%.0f桩基材料数量表", pile.D),
                           context.parameters, FormatGroupName("Table2_%d", pier).c_str());
    DrawRebarNotes(context.parameters, AppendNotes(PileNotes(*choice, zones), said), pier);
    MakeRebarSheet(context, SubstructureSheetSteps(), g_PileRebarOrdinals);
}
