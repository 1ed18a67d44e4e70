#include "subrebar/layout_sizes.h"

#include <optional>
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"

namespace {

// The member's row of the layout table; none when the table gives no readable row for it.
template <class Row>
std::optional<Row> LayoutRow(CDaoDatabase* project, int pier) {
    Row row;
    if (!ReadFirstRow(project, row, MemberRowOf(Row::kTable, pier))) return std::nullopt;
    return row;
}

}  // namespace

std::vector<RepeatedLayoutSize> PileLayoutSizes(CDaoDatabase* project, const PileRebarRecord& row) {
    SubstructureRow support;
    if (!ReadFirstRow(project, support, SubstructureRowOf(row.PierNo))) return {};
    if (support.FoundationType == "单排桩基础") {
        const auto piles = LayoutRow<SingleRowPileRow>(project, row.PierNo);
        if (!piles) return {};
        const char* table = SingleRowPileRow::kTable;
        return {{"桩长", row.L, table, "PileLength", piles->PileLength},
                {"桩径", row.D, table, "PileDiameter", piles->PileDiameter},
                {"桩数", static_cast<double>(row.PileCount), table, "PileCount", static_cast<double>(piles->PileCount)}};
    }
    if (support.FoundationType == "多排桩基础") {
        const auto piles = LayoutRow<MultiRowPileRow>(project, row.PierNo);
        if (!piles) return {};
        const char* table = MultiRowPileRow::kTable;
        return {{"桩长", row.L, table, "L", piles->L}, {"桩径", row.D, table, "D", piles->D}};
    }
    return {};
}

std::vector<RepeatedLayoutSize> CircularColumnLayoutSizes(CDaoDatabase* project, const CircularColumnRebarRecord& row) {
    const auto body = LayoutRow<CircularColumnBodyRow>(project, row.PierNo);
    if (!body) return {};
    const char* table = CircularColumnBodyRow::kTable;
    return {{"BodyHeight", row.BodyHeight, table, "H", body->H},
            {"ColumnDiameter", row.ColumnDiameter, table, "D", body->D},
            {"ColumnCount", static_cast<double>(row.ColumnCount), table, "n", static_cast<double>(body->n)}};
}

std::vector<RepeatedLayoutSize> RectColumnLayoutSizes(CDaoDatabase* project, const RectColumnRebarRecord& row) {
    const auto body = LayoutRow<RectColumnBodyRow>(project, row.PierNo);
    if (!body) return {};
    const char* table = RectColumnBodyRow::kTable;
    return {{"BodyHeight", row.BodyHeight, table, "H", body->H},
            {"ColumnCount", static_cast<double>(row.ColumnCount), table, "n", static_cast<double>(body->n)}};
}

std::vector<RepeatedLayoutSize> SolidPierLayoutSizes(CDaoDatabase* project, const SolidPierRebarRecord& row) {
    const auto body = LayoutRow<RectSolidBodyRow>(project, row.PierNo);
    if (!body) return {};
    return {{"高度H", row.H, RectSolidBodyRow::kTable, "H", body->H}};
}
