/*
 * Pairs each size that a rebar row repeats with the value the project's layout tables hold for the
 * same pier, abutment or cap. Each entry gives the rebar row's label and value, then the table's
 * name, its column label and its value. The values go in as stored, neither converted nor compared
 * here. The pile, pile-cap and tie-beam functions first read the support's row, whose foundation
 * or body type chooses the table to read; the others go straight to their member's table. A layout
 * row that cannot be read contributes no entries and raises no error.
 */
#include "subrebar/layout_sizes.h"

#include <optional>
#include "draw/number_text.h"
#include "substructure/bodies/column_body.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"

// The foundation type picks the pile table. An empty result covers three cases alike: no support
// row, no row in the chosen pile table, or a foundation of another type.
std::vector<RepeatedLayoutSize> PileLayoutSizes(CDaoDatabase* project, const PileRebarRecord& row) {
    using R = PileRebarRecord;
    SubstructureRow support;
    if (!ReadFirstRow(project, support, SubstructureRowOf(row.PierNo))) return {};
    if (support.FoundationType == "单排桩基础") {
        const auto piles = ReadMemberRow<SingleRowPileRow>(project, row.PierNo);
        if (!piles) return {};
        const char* table = SingleRowPileRow::kTable;
        // The counts are cast because list initialisation rejects narrowing a non-constant integer
        // to double.
        return {{rows::LabelOf(&R::L), row.L, table, "PileLength（桩长）", piles->PileLength},
                {rows::LabelOf(&R::D), row.D, table, "PileDiameter（桩径）", piles->PileDiameter},
                {rows::LabelOf(&R::PileCount), static_cast<double>(row.PileCount), table, "PileCount（桩数）", static_cast<double>(piles->PileCount)}};
    }
    // Multi-row piles pair length and diameter only; their counts n and m are paired in
    // PileCapLayoutSizes, where the rebar row has a count for each direction.
    if (support.FoundationType == "多排桩基础") {
        const auto piles = ReadMemberRow<MultiRowPileRow>(project, row.PierNo);
        if (!piles) return {};
        const char* table = MultiRowPileRow::kTable;
        return {{rows::LabelOf(&R::L), row.L, table, "L（桩长）", piles->L},
                {rows::LabelOf(&R::D), row.D, table, "D（桩径）", piles->D}};
    }
    return {};
}

std::vector<RepeatedLayoutSize> CircularColumnLayoutSizes(CDaoDatabase* project, const CircularColumnRebarRecord& row) {
    using R = CircularColumnRebarRecord;
    // Read by pier number without looking at the support's body type, so a row in this table is
    // enough to give the pairs.
    const auto body = ReadMemberRow<CircularColumnBodyRow>(project, row.PierNo);
    if (!body) return {};
    const char* table = CircularColumnBodyRow::kTable;
    return {{rows::LabelOf(&R::ColumnDiameter), row.ColumnDiameter, table, "D（立柱直径）", body->D},
            {rows::LabelOf(&R::ColumnCount), static_cast<double>(row.ColumnCount), table, "n（立柱数）", static_cast<double>(body->n)}};
}

std::vector<RepeatedLayoutSize> RectColumnLayoutSizes(CDaoDatabase* project, const RectColumnRebarRecord& row) {
    using R = RectColumnRebarRecord;
    const auto body = ReadMemberRow<RectColumnBodyRow>(project, row.PierNo);
    if (!body) return {};
    const char* table = RectColumnBodyRow::kTable;
    // The number of columns is the one size paired for rectangular columns; their section is not
    // compared with the table's here.
    return {{rows::LabelOf(&R::ColumnCount), static_cast<double>(row.ColumnCount), table, "n（立柱数）", static_cast<double>(body->n)}};
}

std::vector<RepeatedLayoutSize> RibPlateLayoutSizes(CDaoDatabase* project, const RibPlateRebarRecord& row) {
    using R = RibPlateRebarRecord;
    const auto body = ReadMemberRow<RibAbutmentBodyRow>(project, row.PierNo);
    if (!body) return {};
    const char* table = RibAbutmentBodyRow::kTable;
    return {{rows::LabelOf(&R::L1), row.L1, table, rows::LabelOf(&RibAbutmentBodyRow::B), body->B},
            {rows::LabelOf(&R::T), row.T, table, "w（肋板横桥向厚）", body->w},
            {rows::LabelOf(&R::m), row.m, table, "m（肋板坡度）", body->m},
            {rows::LabelOf(&R::PlateCount), static_cast<double>(row.PlateCount), table, "n（肋板数）", static_cast<double>(body->n)}};
}

namespace {

// The support's row of [下构布置信息表]; none when it has no readable row.
std::optional<SubstructureRow> SupportRow(CDaoDatabase* project, int pier) {
    SubstructureRow support;
    if (!ReadFirstRow(project, support, SubstructureRowOf(pier))) return std::nullopt;
    return support;
}

}  // namespace

// Gathers two independent groups: the cap's own dimensions, then its pile arrangement. Either can
// be absent without losing the other.
std::vector<RepeatedLayoutSize> PileCapLayoutSizes(CDaoDatabase* project, const PileCapRebarRecord& row) {
    using R = PileCapRebarRecord;
    std::vector<RepeatedLayoutSize> sizes;
    if (const auto cap = ReadMemberRow<PileCap1Row>(project, row.CapNumber)) {
        const char* table = PileCap1Row::kTable;
        sizes = {{rows::LabelOf(&R::CapLength), row.CapLength, table, rows::LabelOf(&PileCap1Row::L), cap->L},
                 {rows::LabelOf(&R::CapWidth), row.CapWidth, table, rows::LabelOf(&PileCap1Row::B), cap->B},
                 {rows::LabelOf(&R::CapThickness), row.CapThickness, table, rows::LabelOf(&PileCap1Row::H), cap->H}};
    }
    // Without a support row the foundation type is unknown, so the cap's three dimensions, if
    // found, are returned alone.
    const std::optional<SubstructureRow> support = SupportRow(project, row.CapNumber);
    if (!support) return sizes;
    // The cast applies before the multiplication, so the product is formed in double: 4 piles a
    // row in 2 rows gives 8.0.
    const double piles = static_cast<double>(row.PilesAlongLength) * row.PilesAlongWidth;
    if (support->FoundationType == "单排桩基础") {
        if (const auto p = ReadMemberRow<SingleRowPileRow>(project, row.CapNumber)) {
            const char* table = SingleRowPileRow::kTable;
            // The single-row table holds one total, so the product of both counts is set against
            // it: 4×1 agrees with a PileCount of 4, while 4×2 gives 8 and differs. The label is
            // written out because the value comes from two columns.
            sizes.push_back({"PilesAlongLength（每排桩数）×PilesAlongWidth（桩排数）", piles, table, "PileCount（桩数）",
                             static_cast<double>(p->PileCount)});
            sizes.push_back({rows::LabelOf(&R::PileDiameter), row.PileDiameter, table, "PileDiameter（桩径）", p->PileDiameter});
            // With one pile along the length there is no distance between piles, so the spacing is
            // left out rather than paired with a meaningless figure.
            if (row.PilesAlongLength > 1)
                sizes.push_back({rows::LabelOf(&R::PileSpacingAlongLength), row.PileSpacingAlongLength, table, "PileSpacing（桩距）",
                                 p->PileSpacing});
        }
    } else if (support->FoundationType == "多排桩基础") {
        if (const auto p = ReadMemberRow<MultiRowPileRow>(project, row.CapNumber)) {
            const char* table = MultiRowPileRow::kTable;
            sizes.push_back({rows::LabelOf(&R::PilesAlongLength), static_cast<double>(row.PilesAlongLength), table, "n（每排桩数）",
                             static_cast<double>(p->n)});
            sizes.push_back({rows::LabelOf(&R::PilesAlongWidth), static_cast<double>(row.PilesAlongWidth), table, "m（桩排数）",
                             static_cast<double>(p->m)});
            sizes.push_back({rows::LabelOf(&R::PileDiameter), row.PileDiameter, table, "D（桩径）", p->D});
            if (row.PilesAlongLength > 1)
                sizes.push_back({rows::LabelOf(&R::PileSpacingAlongLength), row.PileSpacingAlongLength, table, "S（桩距）", p->S});
            // Tested separately from the spacing along the length: a 4×1 arrangement pairs S but
            // not R, a 1×2 one R but not S.
            if (row.PilesAlongWidth > 1)
                sizes.push_back({rows::LabelOf(&R::PileSpacingAlongWidth), row.PileSpacingAlongWidth, table, "R（排距）", p->R});
        }
    }
    return sizes;
}

std::vector<RepeatedLayoutSize> TieBeamLayoutSizes(CDaoDatabase* project, const TieBeamRebarRecord& row) {
    using R = TieBeamRebarRecord;
    std::vector<RepeatedLayoutSize> sizes;
    if (const auto beam = ReadMemberRow<TieBeamRow>(project, row.N))
        sizes = {{rows::LabelOf(&R::B), row.B, TieBeamRow::kTable, rows::LabelOf(&TieBeamRow::b), beam->b},
                 {rows::LabelOf(&R::H), row.H, TieBeamRow::kTable, rows::LabelOf(&TieBeamRow::Hb), beam->Hb}};
    const std::optional<SubstructureRow> support = SupportRow(project, row.N);
    if (!support) return sizes;
    // This one count is set against the columns and, on single-row piles, against the piles too,
    // so nc can appear twice in the result.
    const double columns = static_cast<double>(row.nc);
    if (support->BodyType == "圆形截面柱式墩身") {
        if (const auto c = ReadMemberRow<CircularColumnBodyRow>(project, row.N)) {
            const char* table = CircularColumnBodyRow::kTable;
            sizes.push_back({rows::LabelOf(&R::nc), columns, table, "n（立柱数）", static_cast<double>(c->n)});
            sizes.push_back({rows::LabelOf(&R::S), row.S, table, "S（立柱间距）", c->S});
            sizes.push_back({rows::LabelOf(&R::Dc), row.Dc, table, "D（立柱直径）", c->D});
        }
    } else if (support->BodyType == "矩形截面柱式墩身") {
        if (const auto c = ReadMemberRow<RectColumnBodyRow>(project, row.N)) {
            const char* table = RectColumnBodyRow::kTable;
            sizes.push_back({rows::LabelOf(&R::nc), columns, table, "n（立柱数）", static_cast<double>(c->n)});
            sizes.push_back({rows::LabelOf(&R::S), row.S, table, "S（立柱间距）", c->S});
            // Dc is paired with the column's side B here and with the diameter D for circular
            // columns, hence a label written out for the width.
            sizes.push_back({"Dc（立柱宽）", row.Dc, table, "B（立柱沿帽梁边长）", c->B});
        }
    }
    // Not an alternative to the body types above: a support with circular columns on single-row
    // piles adds both groups, and S is then paired with the column spacing and the pile spacing.
    if (support->FoundationType == "单排桩基础")
        if (const auto p = ReadMemberRow<SingleRowPileRow>(project, row.N)) {
            const char* table = SingleRowPileRow::kTable;
            sizes.push_back({"nc（桩数）", columns, table, "PileCount（桩数）", static_cast<double>(p->PileCount)});
            sizes.push_back({"S（桩距）", row.S, table, "PileSpacing（桩距）", p->PileSpacing});
            sizes.push_back({rows::LabelOf(&R::Dp), row.Dp, table, "PileDiameter（桩径）", p->PileDiameter});
        }
    return sizes;
}

// The rebar row describes exactly an upper and a lower step, so the step count is the constant 2,
// and a table N of 3 shows up as a difference. Both step heights are set against the single t, so
// they can both agree only when equal. The bottom step's plan size is built from the upper step
// plus a projection at each side: 400 long with projections of 50 gives 500 to set against a.
std::vector<RepeatedLayoutSize> SteppedFootingLayoutSizes(CDaoDatabase* project, const SteppedFootingRebarRecord& row) {
    using R = SteppedFootingRebarRecord;
    const auto f = ReadMemberRow<SteppedFootingRow>(project, row.PierAbutmentNumber);
    if (!f) return {};
    const char* table = SteppedFootingRow::kTable;
    return {{"台阶数", 2, table, "N（台阶数）", static_cast<double>(f->N)},
            {rows::LabelOf(&R::UpperStepHeight), row.UpperStepHeight, table, "t（台阶高）", f->t},
            {rows::LabelOf(&R::LowerStepHeight), row.LowerStepHeight, table, "t（台阶高）", f->t},
            {"UpperStepLength（上层台阶长）+2×LengthProjection（长向襟边）", row.UpperStepLength + 2 * row.LengthProjection, table,
             "a（底层台阶长）", f->a},
            {"UpperStepWidth（上层台阶宽）+2×WidthProjection（宽向襟边）", row.UpperStepWidth + 2 * row.WidthProjection, table,
             "b（底层台阶宽）", f->b},
            {rows::LabelOf(&R::LengthProjection), row.LengthProjection, table, "dx（台阶长向收进）", f->dx},
            {rows::LabelOf(&R::WidthProjection), row.WidthProjection, table, "dy（台阶宽向收进）", f->dy}};
}
