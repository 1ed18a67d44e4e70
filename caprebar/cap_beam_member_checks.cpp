/*
 * Checks a cap beam's rebar row in three independent ways: its repeated sizes are paired with
 * those of the member tables, its side bars are tested for room beside the main bars, and the gaps
 * they leave below and above are measured. The first reads the project database, starting from the
 * number in the row's name; the other two work on figures already in hand. Nothing is stored
 * between calls, so their order is free. Levels are in cm above the beam's bottom, and diameters
 * in mm are multiplied by 0.1 before they join them.
 */
#include "caprebar/cap_beam_member_checks.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "caprebar/cap_beam_layout.h"
#include "caprebar/cap_layout_fault.h"
#include "draw/rebar_data_table.h"
#include "project/general_rows.h"
#include "project/refusals.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"

std::optional<int> CapBeamPierNumber(const CapBeamRebarRecord& row) {
    const std::string name = static_cast<LPCTSTR>(row.Name);
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    // Six digits at most keep the value well inside an int for atoi: "12号" gives 12, while a name
    // opening with seven digits gives none.
    if (digits == 0 || digits > 6) return std::nullopt;
    return std::atoi(name.substr(0, digits).c_str());
}

// Pairs each size with its label on both sides and leaves the comparing to the caller. A cap or
// body type not named here, or a member row that cannot be read, adds no pairs of its own, so the
// list may hold the cap's sizes, the columns' sizes, both or neither.
std::vector<RepeatedLayoutSize> CapBeamLayoutSizes(CDaoDatabase* project, const CapBeamRebarRecord& row) {
    using R = CapBeamRebarRecord;
    const std::optional<int> pier = CapBeamPierNumber(row);
    if (!pier) return {};
    SubstructureRow support;
    if (!ReadFirstRow(project, support, SubstructureRowOf(*pier))) return {};
    std::vector<RepeatedLayoutSize> sizes;
    if (support.BentCapType == "1类墩帽") {
        if (const auto cap = ReadMemberRow<PierCap1Row>(project, *pier)) {
            const char* table = PierCap1Row::kTable;
            sizes = {{rows::LabelOf(&R::L), row.L, table, "L（帽梁长）", cap->L},
                     {rows::LabelOf(&R::W), row.W, table, "B（帽梁宽）", cap->B},
                     {rows::LabelOf(&R::H), row.H, table, "H（帽梁高）", cap->H},
                     {rows::LabelOf(&R::ChamferLength), row.ChamferLength, table, "cL（端部抹角长）", cap->cL},
                     {rows::LabelOf(&R::ChamferHeight), row.ChamferHeight, table, "cH（端部抹角高）", cap->cH},
                     {rows::LabelOf(&R::BlockThickness), row.BlockThickness, table, "t（挡块厚）", cap->t},
                     {rows::LabelOf(&R::BlockHeight), row.BlockHeight, table, "hB（挡块高）", cap->hB},
                     {rows::LabelOf(&R::BlockLeft), row.BlockLeft, table, "eL（左挡块距梁端）", cap->eL},
                     {rows::LabelOf(&R::BlockRight), row.BlockRight, table, "eR（右挡块距梁端）", cap->eR}};
        }
    } else if (support.BentCapType == "1类台帽") {
        if (const auto cap = ReadMemberRow<AbutmentCapRow>(project, *pier)) {
            const char* table = AbutmentCapRow::kTable;
            sizes = {{rows::LabelOf(&R::L), row.L, table, "a1（帽梁长）", cap->a1},
                     {rows::LabelOf(&R::W), row.W, table, "a2（帽梁宽）", cap->a2},
                     {rows::LabelOf(&R::H), row.H, table, "a3（帽梁高）", cap->a3}};
        }
    }
    const double count = static_cast<double>(row.ColumnCount);
    if (support.BodyType == "圆形截面柱式墩身") {
        if (const auto c = ReadMemberRow<CircularColumnBodyRow>(project, *pier)) {
            const char* table = CircularColumnBodyRow::kTable;
            sizes.push_back({rows::LabelOf(&R::ColumnCount), count, table, "n（立柱数）", static_cast<double>(c->n)});
            // A single column has no neighbour, so its spacing is left out of the comparison.
            if (row.ColumnCount > 1) sizes.push_back({rows::LabelOf(&R::ColumnSpacing), row.ColumnSpacing, table, "S（立柱间距）", c->S});
            // A round column has one diameter, so the row's widths across and along the bridge are
            // both held to D.
            sizes.push_back({rows::LabelOf(&R::ColumnAcross), row.ColumnAcross, table, "D（立柱直径）", c->D});
            sizes.push_back({rows::LabelOf(&R::ColumnAlong), row.ColumnAlong, table, "D（立柱直径）", c->D});
        }
    } else if (support.BodyType == "矩形截面柱式墩身") {
        if (const auto c = ReadMemberRow<RectColumnBodyRow>(project, *pier)) {
            const char* table = RectColumnBodyRow::kTable;
            sizes.push_back({rows::LabelOf(&R::ColumnCount), count, table, "n（立柱数）", static_cast<double>(c->n)});
            if (row.ColumnCount > 1) sizes.push_back({rows::LabelOf(&R::ColumnSpacing), row.ColumnSpacing, table, "S（立柱间距）", c->S});
            sizes.push_back({rows::LabelOf(&R::ColumnAcross), row.ColumnAcross, table, "B（立柱沿帽梁边长）", c->B});
            sizes.push_back({rows::LabelOf(&R::ColumnAlong), row.ColumnAlong, table, "A（立柱顺桥向边长）", c->A});
        }
    }
    return sizes;
}

namespace {

// The distribution bars as the row lays them, up to the highest one's level.
CString SideBarsLaid(const CapBeamRebarRecord& r) {
    // The bars have one space fewer than their count: 5 bars from 20 at a pitch of 15 end at 20 +
    // 4 × 15 = 80.
    const double lowest = r.LowestSideBar, highest = lowest + (r.SideBars - 1) * r.SideBarPitch;
    return "水平分布钢筋按" + CString(CapBeamRebarRecord::kTable) + "自帽梁底以上" + TableSizeText(lowest) +
           "（最下层水平分布钢筋中心至帽梁底距离）起排" + TableSizeText(r.SideBars) + "根（水平分布钢筋根数）、间距" +
           TableSizeText(r.SideBarPitch) + "（水平分布钢筋间距），至帽梁底以上" + FigureText(highest);
}

// Where the cage's top and bottom main bars stand, as the row gives them.
CString CageText(const CapBeamRebarRecord& r) {
    // Measured from the bottom like the side bars: a height of 160, a step of 20 and a top cover
    // of 6 put the top bars at 134.
    const double top = r.H - r.StepDepth - r.TopCover;
    return "（上、下缘主筋在帽梁底以上" + FigureText(top) + "（帽梁高度" + TableSizeText(r.H) +
           (r.StepDepth > 0 ? "减帽梁顶部高度" + TableSizeText(r.StepDepth) : CString("")) + "减上缘保护层" +
           TableSizeText(r.TopCover) + "）与" + TableSizeText(r.BottomCover) + "（下缘保护层））";
}

}  // namespace

std::optional<Refusal> CapBeamSideBarsRefusal(const CapBeamRebarLayout& c) {
    using R = CapBeamRebarRecord;
    const CapBeamRebarRecord& r = c.row;
    auto outer = [](double diameter, int kind) { return GetRebarOuterDiameter(diameter, kind) * 0.1; };
    // The outermost cages stand by the faces: the side bars keep clear of their stacked bars too, the
    // top ones over the supports, the bottom ones in the spans.
    const std::string letters = static_cast<LPCTSTR>(r.Cages);
    // One layer is the main bar alone. The larger stack of the two outermost cages counts, top and
    // bottom separately, since they may be of different types. The cage text must not be empty
    // here, as front and back need a character.
    int topRows = 1, bottomRows = 1;
    for (const char letter : {letters.front(), letters.back()})
        if (letter >= 'A' && letter <= 'D') {
            topRows = std::max(topRows, c.types[letter - 'A'].maxKT);
            bottomRows = std::max(bottomRows, c.types[letter - 'A'].maxKB);
        }
    const double dTop = r.TopMainDiameter * 0.1, dBottom = r.BottomMainDiameter * 0.1;
    const CString stackedTop = topRows > 1 ? "减骨架上层叠筋" + TableSizeText(topRows - 1) + "层" : CString("");
    const CString stackedBottom = bottomRows > 1 ? "加骨架下层叠筋" + TableSizeText(bottomRows - 1) + "层" : CString("");
    const CString top = "帽梁高度" + TableSizeText(r.H) +
                        (r.StepDepth > 0 ? "减帽梁顶部高度" + TableSizeText(r.StepDepth) : CString("")) + "减上缘保护层" +
                        TableSizeText(r.TopCover) + stackedTop;
    // Each limit is the centre of the innermost stacked bar, one nominal diameter further in for
    // each extra layer: a cover of 6 with three layers of 2.8 gives 6 + 2 × 2.8 = 11.6. The
    // wording beside each level names the same terms, so the two must change together.
    return CapSideBarsRefusal(
        r.Name, R::kTable,
        {rows::LabelOf(&R::LowestSideBar), r.LowestSideBar, rows::LabelOf(&R::SideBars), r.SideBars,
         rows::LabelOf(&R::SideBarPitch), r.SideBarPitch, outer(r.SideBarDiameter, CapBeamBarKind(r.SideBarGrade)),
         r.SideBarDiameter * 0.1},
        {r.BottomCover + (bottomRows - 1) * dBottom, "下缘保护层" + TableSizeText(r.BottomCover) + stackedBottom,
         outer(r.BottomMainDiameter, 1), dBottom},
        {r.H - r.StepDepth - r.TopCover - (topRows - 1) * dTop, top, outer(r.TopMainDiameter, 1), dTop});
}

// Measures to the main bars' own layer and ignores stacked bars, unlike the refusal above. With a
// height of 160, no step, covers of 6 and 5 bars from 20 at 15, the gaps are 14 below and 160 - 6
// - 80 = 74 above. Both are returned with the pitch, whatever their width.
std::vector<BarGap> CapBeamSideBarGaps(const CapBeamRebarRecord& r) {
    if (r.SideBars < 2) return {};
    const double bottom = r.BottomCover, top = r.H - r.StepDepth - r.TopCover;
    const double lowest = r.LowestSideBar, highest = lowest + (r.SideBars - 1) * r.SideBarPitch;
    const CString spacing = "其间距" + TableSizeText(r.SideBarPitch);
    return {{r.Name, SideBarsLaid(r), "距下缘主筋" + CageText(r), lowest - bottom, r.SideBarPitch, spacing,
             "其间没有水平分布钢筋"},
            {r.Name, SideBarsLaid(r), "距上缘主筋" + CageText(r), top - highest, r.SideBarPitch, spacing,
             "其间没有水平分布钢筋"}};
}
