// The columns of the member dimension tables, declared once each.
#include "substructure/member_rows.h"

namespace {
constexpr unsigned kNumber = rows::kAsText;
}

RowQuery MemberRowOf(const char* table, int pier) { return RowQuery::Where(table, "PierAbutmentNum", pier); }

std::span<const rows::Column<PierCap1Row>> PierCap1Row::Columns() {
    using R = PierCap1Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber},
        {"cL", &R::cL, kNumber}, {"cH", &R::cH, kNumber}, {"cW", &R::cW, kNumber},
        {"t", &R::t, kNumber}, {"hB", &R::hB, kNumber},
        {"eL", &R::eL, kNumber}, {"eR", &R::eR, kNumber},
    };
    return columns;
}

std::span<const rows::Column<CircularColumnBodyRow>> CircularColumnBodyRow::Columns() {
    using R = CircularColumnBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber}, {"D", &R::D, kNumber}, {"H", &R::H, kNumber}, {"S", &R::S, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PileCap1Row>> PileCap1Row::Columns() {
    using R = PileCap1Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber}, {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

std::span<const rows::Column<TieBeamRow>> TieBeamRow::Columns() {
    using R = TieBeamRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"b", &R::b, kNumber}, {"Hb", &R::Hb, kNumber},
    };
    return columns;
}

std::span<const rows::Column<SingleRowPileRow>> SingleRowPileRow::Columns() {
    using R = SingleRowPileRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"PileCount", &R::PileCount, kNumber},
        {"PileDiameter", &R::PileDiameter, kNumber},
        {"PileLength", &R::PileLength, kNumber},
        {"PileSpacing", &R::PileSpacing, kNumber},
    };
    return columns;
}
