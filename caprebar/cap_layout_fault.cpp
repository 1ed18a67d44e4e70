/*
 * Checks whether a cap beam row's columns, covers and bars fit together, and words the refusal
 * when they do not. Each check returns nothing when the row passes, or a Refusal naming the field
 * to change, mostly with a bound for its value; RefuseCapBeam then shows it. The checks stop at
 * the first fault, so their order decides which field is named, and later steps lean on what
 * earlier ones ruled out. Comparisons mostly allow 1e-9, so that a value exactly on its bound is
 * not refused for a rounding error. AdviceSearch stands apart: it is a scope marker that other
 * code can query.
 */
#include "caprebar/cap_layout_fault.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/value_search.h"
#include "draw/number_text.h"
#include "project/refusals.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/bar_room.h"

// Tests the column against the bottom's middle part first, then the stirrups against the whole
// arms B1+B2 and B3+B4. The order matters: once the arms are tested, B2 and B3 are known to hold
// half the column, so only the ends can still be short.
std::optional<Refusal> SingleColumnOnBeamRefusal(const SingleColumnArms& a) {
    const double w = std::max(0.0, a.width), half = w / 2, left = a.B1 + a.B2, right = a.B3 + a.B4;
    // The column stands under the bottom's middle part (B2 and B3 about its axis; the end parts rise);
    // on the rebar sheet its top's stirrups end the keep inside each end, and the value asked for keeps
    // the dense zones between too where the beam has room for them.
    const double ends = a.reach + a.keep;
    // The dense zones kept by a value asked for where the beam has room for them: the other arm's, or
    // for the column's width both arms'.
    const auto zoneBy = [&](double other) { return other >= ends + a.zone - 1e-9 ? a.zone : 0.0; };
    // Wording shared by the two arm refusals; the dense zone is mentioned only when it was counted
    // into the bound, so text and figure agree.
    const auto kept = [&](double zone) {
        return "柱顶箍筋距柱中线" + FigureText(a.reach) + (zone > 0 ? "，其外加密箍筋长" + FigureText(zone) : CString()) +
               "，梁端须留" + FigureText(a.keep) + "（箍筋在主筋端部竖段以内）";
    };
    const CString under = "（立柱须在帽梁底面中段，即帽梁长度B2、B3之内，其外两端段底面上翘）";
    const bool shortLeft = a.B2 < half - 1e-9, shortRight = a.B3 < half - 1e-9;
    if (shortLeft && shortRight) {
        double most = 2 * std::min(a.B2, a.B3);
        // With both sides short, the width is the field to change, as one smaller value cures
        // both. With a shorter arm of 150, keep 10 and zone 40, the stirrups allow
        // 2*(150-10-40)=200, but a B2 of 80 as the smaller middle part allows only 160, and the
        // lesser figure is asked for. The zone is dropped when the arm has no room for it.
        const double zone = std::min(left, right) - a.keep - a.zone > 0 ? a.zone : 0;
        if (ends > 0) most = std::min(most, 2 * (std::min(left, right) - a.keep - zone));
        return Refusal(a.widthField, w,
                              "立柱伸出帽梁底面中段两端（帽梁长度B2 " + TableSizeText(a.B2) + "、B3 " + TableSizeText(a.B3) +
                                  "均小于立柱半宽" + FigureText(half) + "）" + under + "；须不大于" + FigureText(FigureAtMost(most, false)));
    }
    // One side short: the bound must satisfy the column and the stirrups at once. With half 100,
    // ends 110, zone 40 counted and B1 30, B2 needs max(100, 110+40-30)=120; asking for 100 alone
    // would let the next try fail on the arm.
    if (shortLeft)
        return Refusal(a.b2Field, a.B2,
                              "小于立柱半宽" + FigureText(half) + "，立柱伸出帽梁底面中段左端" + under + "；须不小于" +
                                  FigureText(FigureAtLeast(std::max(half, ends + zoneBy(right) - a.B1), false)));
    if (shortRight)
        return Refusal(a.b3Field, a.B3,
                              "小于立柱半宽" + FigureText(half) + "，立柱伸出帽梁底面中段右端" + under + "；须不小于" +
                                  FigureText(FigureAtLeast(std::max(half, ends + zoneBy(left) - a.B4), false)));
    // Refused only below ends, though the value asked for may add the zone. With ends 110, an arm
    // of 115 passes here even if the dense zone does not fit.
    if (left < ends - 1e-9)
        return Refusal(a.b2Field, a.B2,
                              "加帽梁长度B1 " + TableSizeText(a.B1) + "，柱顶箍筋距帽梁左端仅" + FigureText(left - a.reach) + "；" +
                                  kept(zoneBy(right)) + "，须不小于" + FigureText(FigureAtLeast(ends + zoneBy(right) - a.B1, false)));
    if (right < ends - 1e-9)
        return Refusal(a.b3Field, a.B3,
                              "加帽梁长度B4 " + TableSizeText(a.B4) + "，柱顶箍筋距帽梁右端仅" + FigureText(right - a.reach) + "；" +
                                  kept(zoneBy(left)) + "，须不小于" + FigureText(FigureAtLeast(ends + zoneBy(left) - a.B4, false)));
    return std::nullopt;
}

// A refusal that already carries its full text is shown as it stands, and false is returned;
// otherwise the message is put together from beam, table, field, value and reason. Callers return
// this result directly as the outcome of their own check.
bool RefuseCapBeam(const CString& beam, const char* table, const Refusal& refusal) {
    if (!refusal.said.IsEmpty()) {
        RefuseInMessageBox(refusal.said);
        return false;
    }
    return BadValue{beam, table}(refusal.field, refusal.value, refusal.why);
}

// The cover is given to the main bar's centre, so half that bar and the whole stirrup come off it
// before the clear cover is judged. A cover of 6 with outer diameters 2.8 and 1.2 leaves
// 6-1.4-1.2=3.4. All three must be in the same unit.
std::optional<Refusal> CapCoverRefusal(const char* field, double cover, double mainOuter, double stirrupOuter) {
    const double clear = cover - mainOuter / 2 - stirrupOuter;
    if (KeepsClearCover(clear)) return std::nullopt;
    const double least = LeastCoverToCentre(mainOuter / 2 + stirrupOuter);
    return Refusal(field, cover,
                          "量至主筋中心，减主筋半径" + FigureText(mainOuter / 2) + "与箍筋外径" + FigureText(stirrupOuter) +
                              "，箍筋外缘距表面仅" + FigureText(clear) + "，" + ShortOfClearCover() +
                              "（须不小于" + FigureText(least) + "）");
}

std::optional<Refusal> CapSideBarsRefusal(const CString& member, const char* table, const CapSideBarRows& s,
                                               const CapMainBarLevel& bottom, const CapMainBarLevel& top) {
    // No bars, nothing to check; a single bar has no pitch, so the pitch is tested only from two
    // on. The diameters are multiplied by 10 because the run check takes millimetres. The refusal
    // is wrapped again to attach the pitch field to the finished text.
    if (s.count < 1) return std::nullopt;
    if (s.count > 1)
        if (const std::optional<Refusal> refusal =
                BarRunRefusal(member, table, {s.pitchField, s.pitch, s.pitch, "水平分布钢筋", s.nominal * 10, s.outer * 10}))
            return Refusal(refusal->said, s.pitchField);
    // Centre to centre: half of each outer diameter and the clear room between them.
    auto room = [&](const CapMainBarLevel& level) {
        return (s.outer + level.outer) / 2 + BarRoomNeeded(s.nominal, level.nominal);
    };
    const CString rule = "（两筋外径之半与一倍钢筋直径的净距之和）";
    // The message has two forms, as a lowest bar under the main bar's centre has no positive
    // distance to report.
    const double low = bottom.height + room(bottom);
    if (s.lowest < low - 1e-9)
        return Refusal(s.lowestField, s.lowest,
                              (s.lowest >= bottom.height ? "距下缘主筋中心（" + bottom.given + "）仅" + FigureText(s.lowest - bottom.height) +
                                                               "，小于" + FigureText(room(bottom)) + rule
                                                         : "低于下缘主筋中心（帽梁底以上" + FigureText(bottom.height) + "：" +
                                                               bottom.given + "）") +
                                  "，须不小于" + FigureText(FigureAtLeast(low, false)));
    // The top bar lies count-1 pitches above the lowest: 6 bars from 15 at pitch 20 reach
    // 15+5*20=115. The count is the field named, though the text also gives the start and the
    // pitch.
    const double highest = s.lowest + (s.count - 1) * s.pitch, high = top.height - room(top);
    if (highest > high + 1e-9)
        return Refusal(s.countField, s.count,
                              CString("自帽梁底以上") + TableSizeText(s.lowest) + "（" + s.lowestField + "）起按" +
                                  TableSizeText(s.pitch) + "（" + s.pitchField + "）排至帽梁底以上" + FigureText(highest) +
                                  "，距上缘主筋中心（帽梁底以上" + FigureText(top.height) + "：" + top.given + "）不足" +
                                  FigureText(room(top)) + rule + "，最高一层须不高于" + FigureText(FigureAtMost(high, false)));
    return std::nullopt;
}

// Reports the first failing face in the order the caller lists them. Equal values pass.
std::optional<Refusal> CapOtherBarsRefusal(std::initializer_list<CapOtherBars> faces) {
    for (const CapOtherBars& f : faces)
        if (f.other > f.cage)
            return Refusal(f.field, f.other,
                                  "大于" + CString(f.cageField) + TableSizeText(f.cage) + "，箍筋按骨架钢筋绕过，穿过此筋");
    return std::nullopt;
}

// Merges cage bars and other bars into one row across the face, since a bar's nearest neighbour
// may be of the other kind. Cage bars at 10 and 30 with another at 12 give gaps of 2 and 18, which
// a check of the cage bars alone would miss. Two bars at one place give a gap of 0.
std::optional<Refusal> CapFaceBarsRefusal(const CString& member, const char* table, const char* field, double value,
                                               const CapFaceBars& bars, const char* what, const CString& change) {
    std::vector<std::pair<double, bool>> across;  // x, a cage's
    for (double x : bars.cages) across.push_back({x, true});
    for (double x : bars.others) across.push_back({x, false});
    std::sort(across.begin(), across.end());
    std::optional<BarRun> worst;
    double most = 0;  // how far the closest two fall short
    for (std::size_t i = 1; i < across.size(); ++i) {
        const bool a = across[i - 1].second, b = across[i].second;
        // A mixed pair is judged by the larger nominal diameter and by the mean of the two outer
        // diameters, which is the centre distance at which the bars touch.
        const double nominal = std::max(a ? bars.cageMm : bars.otherMm, b ? bars.cageMm : bars.otherMm);
        const double outer = ((a ? bars.cageOuterMm : bars.otherOuterMm) + (b ? bars.cageOuterMm : bars.otherOuterMm)) / 2;
        const double spacing = across[i].first - across[i - 1].first;
        const double shortBy = LeastRunSpacing(outer, nominal) - spacing;
        // The worst pair is the one furthest below its own least spacing, not the one with the
        // smallest gap, because thicker bars need more.
        if (shortBy > 1e-9 && (!worst || shortBy > most)) worst = BarRun{field, value, spacing, what, nominal, outer}, most = shortBy;
    }
    if (!worst) return std::nullopt;
    // The result is dereferenced untested, so BarRunRefusal has to refuse whatever falls short of
    // LeastRunSpacing; change the two rules together.
    return Refusal(BarRunRefusal(member, table, *worst, change)->said, field);
}

namespace {

// A count rather than a flag, so that when searches nest, the end of an inner one does not switch
// off the outer one. It is a plain int without locking, meant for one thread.
int g_adviceSearches = 0;

}  // namespace

AdviceSearch::AdviceSearch() { ++g_adviceSearches; }
AdviceSearch::~AdviceSearch() { --g_adviceSearches; }
bool AdviceSearch::Active() { return g_adviceSearches > 0; }

namespace {

// A field and its value as a message names them: "立柱间距600", "立柱间距C 600".
CString Named(const char* field, double value) { return FieldFigure(field, TableSizeText(value)); }

}  // namespace

// Checks length, then spacing, then whether the columns fit on the beam at all, and last where the
// first one stands. Only after the fit is settled does a range for the first column exist, running
// from least to length-spread-least. A count below 1 is treated as one column.
std::optional<Refusal> CapColumnsRefusal(const CapColumns& c) {
    if (!(c.length > 0)) return Refusal(c.lengthField, c.length, "须大于0");
    const int n = std::max(1, c.count);
    const double w = std::max(0.0, c.width);
    if (n > 1 && !(c.spacing > 0)) return Refusal(c.spacingField, c.spacing, "须大于0");
    if (n > 1 && c.spacing < w - 1e-9)
        return Refusal(c.spacingField, c.spacing,
                              "小于" + Named(c.widthField, w) + "，相邻两立柱相交；须不小于" + FigureText(w));
    // Each end keeps a column's half, and where stirrups stand over the column tops, their reach and
    // the end's keep beyond them; the value asked for keeps the outer dense zone between them too,
    // where the beam has room for it (else the dense zones' rule speaks next, naming their count).
    const double spread = (n - 1) * c.spacing;
    // For a half width of 50, reach 60, keep 10 and outer zone 50, least is 70 and the fuller
    // figure 120. On a beam of 1000 with a spread of 600, the 400 left over exceeds 2*120, so 120
    // is asked for while only positions under 70 are refused.
    const double least = std::max(w / 2, c.reach + c.keep);
    const double drawn = c.length - spread >= 2 * std::max(w / 2, c.reach + c.outerZone + c.keep) - 1e-9
                             ? std::max(w / 2, c.reach + c.outerZone + c.keep)
                             : least;
    const bool stirrups = drawn > w / 2 + 1e-9;
    const CString kept = "柱顶箍筋距柱中线" + FigureText(c.reach) +
                         (drawn > least + 1e-9 ? "，其外加密箍筋长" + FigureText(c.outerZone) : CString()) + "，梁端须留" +
                         FigureText(c.keep) + "（箍筋在主筋端部竖段以内）";
    if (c.length - spread < 2 * least - 1e-9) {
        const CString ends = "立柱中线距帽梁两端各须不小于" + FigureText(least) + "（" +
                             (c.reach + c.keep > w / 2 + 1e-9 ? kept : CString("立柱半宽")) + "）";
        if (n == 1) return Refusal(c.lengthField, c.length, "小于" + FigureText(2 * least) + "，" + ends);
        // No spacing of columns that do not stand through each other keeps them on so short a beam:
        // the length, as long as the columns where they stand and the right end's keep beyond them.
        const double most = (c.length - 2 * least) / (n - 1);
        if (most < std::max(w, 1e-6) - 1e-9)
            return Refusal(c.lengthField, c.length,
                                  "不足" + Named(c.spacingField, c.spacing) + "乘" + FormatNumber("%d", n - 1) + "加两端各" +
                                      FigureText(least) + "（" + (c.reach + c.keep > w / 2 + 1e-9 ? kept : CString("立柱半宽")) +
                                      "），立柱不能都在帽梁上，立柱间距取任何不小于" +
                                      Named(c.widthField, w) + "的值亦然；须不小于" +
                                      FigureText(FigureAtLeast(std::max(c.first, least) + spread +
                                                                   std::max(least, c.reach + c.outerZone + c.keep),
                                                               false)));
        return Refusal(c.spacingField, c.spacing,
                              "乘" + FormatNumber("%d", n - 1) + "大于" + Named(c.lengthField, c.length) + "减两端各" +
                                  FigureText(least) + "，立柱不能都在帽梁上（" + ends + "）；须不大于" +
                                  FigureText(FigureAtMost((c.length - 2 * least) / (n - 1), false)));
    }
    const double last = c.first + spread;
    const CString because = stirrups ? "；" + kept + "，" : CString("；");
    // The bound asked for, and where the rest of the row keeps a nearer one (the cages' bent bars in
    // the cantilevers), the nearest value that draws.
    const auto asked = [&](double bound, bool most) {
        // The plain bound stands alone if it draws, if no draws test was given or if no range is
        // found. Otherwise the range's end is added, but only when stricter: for a bound of at
        // least 120, a range starting at 140 is mentioned and one starting at 110 is not.
        CString text = (most ? "须不大于" : "须不小于") + FigureText(bound);
        if (!c.draws || c.draws(bound)) return text;
        const std::optional<FieldRange> range = RangeThatDraws(c.draws, c.first, 0, c.length);
        if (!range) return text;
        const double drawn = most ? range->high : range->low;
        if (most ? drawn >= bound - 1e-9 : drawn <= bound + 1e-9) return text;
        return text + "，该行其余各项不变时" + (most ? "须不大于" : "须不小于") + FigureText(drawn);
    };
    if (c.first < least - 1e-9) {
        const CString which = n == 1 ? CString("立柱") : CString("左立柱");
        // Names the graver fault first: the column itself past the end, or else its stirrups too
        // near it.
        const CString why = c.first - w / 2 < -1e-9
                                ? which + "自" + FigureText(c.first - w / 2) + "至" + FigureText(c.first + w / 2) + "（" +
                                      Named(c.widthField, w) + "），伸出帽梁左端"
                                : which + "柱顶箍筋距帽梁左端仅" + FigureText(c.first - c.reach);
        return Refusal(c.firstField, c.first, why + because + asked(FigureAtLeast(drawn, false), false));
    }
    // Mirrors the left end, measured from the last column but solved for the first, the field the
    // row holds. With length 1000, spread 600 and 120 kept, the first column may stand at most at
    // 280.
    if (c.first > c.length - spread - least + 1e-9) {
        const CString which = n == 1 ? CString("立柱") : "右立柱（中线距帽梁左端" + FigureText(last) + "）";
        const CString why = last + w / 2 > c.length + 1e-9
                                ? which + "自" + FigureText(last - w / 2) + "至" + FigureText(last + w / 2) + "（" +
                                      Named(c.widthField, w) + "），伸出帽梁右端（" + Named(c.lengthField, c.length) + "）"
                                : which + "柱顶箍筋距帽梁右端仅" + FigureText(c.length - last - c.reach);
        return Refusal(c.firstField, c.first, why + because + asked(FigureAtMost(c.length - spread - drawn, false), true));
    }
    return std::nullopt;
}
