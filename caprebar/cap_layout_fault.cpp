#include "caprebar/cap_layout_fault.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "project/refusals.h"
#include "rebarsheet/member_rebar_frame.h"
#include "subrebar/bar_room.h"

bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault) {
    if (!fault.said.IsEmpty()) {
        RefuseInMessageBox(fault.said);
        return false;
    }
    return BadValue{beam, table}(fault.column, fault.value, fault.why);
}

std::optional<CapLayoutFault> CapCoverFault(const char* field, double cover, double mainOuter, double stirrupOuter) {
    const double clear = cover - mainOuter / 2 - stirrupOuter;
    if (clear >= kLeastStirrupCover - 1e-9) return std::nullopt;
    const double least = std::ceil((kLeastStirrupCover + mainOuter / 2 + stirrupOuter) * 10 - 1e-6) / 10;
    return CapLayoutFault(field, cover,
                          "量至主筋中心，减主筋半径" + FigureText(mainOuter / 2) + "与箍筋外径" + FigureText(stirrupOuter) +
                              "，箍筋外缘距表面仅" + FigureText(clear) + "，小于保护层" + FigureText(kLeastStirrupCover) +
                              "（须不小于" + FigureText(least) + "）");
}

std::optional<CapLayoutFault> CapSideBarsFault(const CString& member, const char* table, const CapSideBarRows& s,
                                               const CapMainBarLevel& bottom, const CapMainBarLevel& top) {
    if (s.count < 1) return std::nullopt;
    if (s.count > 1)
        if (CString refused = BarRunRefusal(member, table, {s.pitchField, s.pitch, s.pitch, "水平分布钢筋", s.nominal * 10, s.outer * 10});
            !refused.IsEmpty())
            return CapLayoutFault::Said(s.pitchField, std::move(refused));
    // Centre to centre: half of each outer diameter and the clear room between them.
    auto room = [&](const CapMainBarLevel& level) {
        return (s.outer + level.outer) / 2 + BarRoomNeeded(s.nominal, level.nominal);
    };
    const CString rule = "（两筋外径之半与一倍钢筋直径的净距之和）";
    const double low = bottom.height + room(bottom);
    if (s.lowest < low - 1e-9)
        return CapLayoutFault(s.lowestField, s.lowest,
                              (s.lowest >= bottom.height ? "距下缘主筋中心（" + bottom.given + "）仅" + FigureText(s.lowest - bottom.height) +
                                                               "，小于" + FigureText(room(bottom)) + rule
                                                         : "低于下缘主筋中心（帽梁底以上" + FigureText(bottom.height) + "：" +
                                                               bottom.given + "）") +
                                  "，须不小于" + FigureText(FigureAtLeast(low, false)));
    const double highest = s.lowest + (s.count - 1) * s.pitch, high = top.height - room(top);
    if (highest > high + 1e-9)
        return CapLayoutFault(s.countField, s.count,
                              CString("自帽梁底以上") + TableSizeText(s.lowest) + "（" + s.lowestField + "）起按" +
                                  TableSizeText(s.pitch) + "（" + s.pitchField + "）排至帽梁底以上" + FigureText(highest) +
                                  "，距上缘主筋中心（帽梁底以上" + FigureText(top.height) + "：" + top.given + "）不足" +
                                  FigureText(room(top)) + rule + "，最高一层须不高于" + FigureText(FigureAtMost(high, false)));
    return std::nullopt;
}

std::optional<CapLayoutFault> CapOtherBarsFault(std::initializer_list<CapOtherBars> faces) {
    for (const CapOtherBars& f : faces)
        if (f.other > f.cage)
            return CapLayoutFault(f.field, f.other,
                                  "大于" + CString(f.cageField) + TableSizeText(f.cage) + "，箍筋按骨架钢筋绕过，穿过此筋");
    return std::nullopt;
}

std::optional<CapLayoutFault> CapFaceBarsFault(const CString& member, const char* table, const char* field, double value,
                                               const CapFaceBars& bars, const char* what, const CString& change) {
    std::vector<std::pair<double, bool>> across;  // x, a cage's
    for (double x : bars.cages) across.push_back({x, true});
    for (double x : bars.others) across.push_back({x, false});
    std::sort(across.begin(), across.end());
    std::optional<BarRun> worst;
    double most = 0;  // how far the closest two fall short
    for (std::size_t i = 1; i < across.size(); ++i) {
        const bool a = across[i - 1].second, b = across[i].second;
        const double nominal = std::max(a ? bars.cageMm : bars.otherMm, b ? bars.cageMm : bars.otherMm);
        const double outer = ((a ? bars.cageOuterMm : bars.otherOuterMm) + (b ? bars.cageOuterMm : bars.otherOuterMm)) / 2;
        const double spacing = across[i].first - across[i - 1].first;
        const double shortBy = LeastRunSpacing(outer, nominal) - spacing;
        if (shortBy > 1e-9 && (!worst || shortBy > most)) worst = BarRun{field, value, spacing, what, nominal, outer}, most = shortBy;
    }
    if (!worst) return std::nullopt;
    return CapLayoutFault::Said(field, BarRunRefusal(member, table, *worst, change));
}

std::optional<CapLayoutFault> CapColumnsFault(const CapColumns& c) {
    if (!(c.length > 0)) return CapLayoutFault(c.lengthField, c.length, "须大于0");
    if (!(c.spacing > 0)) return CapLayoutFault(c.spacingField, c.spacing, "须大于0");
    const CString length = CString(c.lengthField) + " " + TableSizeText(c.length);
    if (c.first < 0 || c.first >= c.length) {
        if (c.spacing > c.length)
            return CapLayoutFault(c.firstField, c.first, "不在0至" + length + "之间，左立柱不在帽梁上");
        return CapLayoutFault(c.firstField, c.first,
                              "不在0至" + length + "减" + c.spacingField + " " + TableSizeText(c.spacing) + "所余的" +
                                  FigureText(c.length - c.spacing) + "之间，立柱不在帽梁上");
    }
    if (c.first + c.spacing > c.length)
        return CapLayoutFault(c.spacingField, c.spacing,
                              "加" + CString(c.firstField) + " " + TableSizeText(c.first) + "大于" + length +
                                  "，右立柱在帽梁以外；须不大于" + FigureText(c.length - c.first));
    return std::nullopt;
}
