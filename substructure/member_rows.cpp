// The columns of the member dimension tables, declared once each.
#include "substructure/member_rows.h"

namespace {
constexpr unsigned kNumber = rows::kAsText;
}

CString PierLabel(int pier) {
    CString label;
    label.Format("%d号墩台", pier);
    return label;
}

RowQuery MemberRowOf(const char* table, int pier) {
    return RowQuery::Where(table, "PierAbutmentNum", pier).Naming(PierLabel(pier));
}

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
        {"n", &R::n, kNumber | rows::kCount}, {"D", &R::D, kNumber}, {"H", &R::H, kNumber}, {"S", &R::S, kNumber},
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
        {"PileCount", &R::PileCount, kNumber | rows::kAtMostMembers},
        {"PileDiameter", &R::PileDiameter, kNumber},
        {"PileLength", &R::PileLength, kNumber | rows::kLength},
        {"PileSpacing", &R::PileSpacing, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PierCap2Row>> PierCap2Row::Columns() {
    using R = PierCap2Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"CapShape", &R::CapShape}, {"R", &R::R, kNumber}, {"M", &R::M, kNumber}, {"B", &R::B, kNumber},
        {"H", &R::H, kNumber}, {"t", &R::t, kNumber}, {"hB", &R::hB, kNumber}, {"eL", &R::eL, kNumber},
        {"eR", &R::eR, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PierCap3Row>> PierCap3Row::Columns() {
    using R = PierCap3Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"c1", &R::c1, kNumber}, {"c2", &R::c2, kNumber}, {"c3", &R::c3, kNumber}, {"c4", &R::c4, kNumber},
        {"c5", &R::c5, kNumber}, {"c6", &R::c6, kNumber}, {"c7", &R::c7, kNumber}, {"c8", &R::c8, kNumber},
        {"c9", &R::c9, kNumber}, {"c10", &R::c10, kNumber}, {"c11", &R::c11, kNumber},
        {"c12", &R::c12, kNumber}, {"c13", &R::c13, kNumber}, {"c14", &R::c14, kNumber},
        {"c15", &R::c15, kNumber}, {"c16", &R::c16, kNumber},
    };
    return columns;
}

std::span<const rows::Column<AbutmentCapRow>> AbutmentCapRow::Columns() {
    using R = AbutmentCapRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"a1", &R::a1, kNumber}, {"a2", &R::a2, kNumber}, {"a3", &R::a3, kNumber}, {"a4", &R::a4, kNumber},
        {"a5", &R::a5, kNumber}, {"a6", &R::a6, kNumber}, {"a7", &R::a7, kNumber}, {"a8", &R::a8, kNumber},
        {"EarWallType", &R::EarWallType}, {"a10", &R::a10, kNumber}, {"a11", &R::a11, kNumber},
        {"a12", &R::a12, kNumber}, {"a13", &R::a13, kNumber}, {"a14", &R::a14, kNumber},
        {"a15", &R::a15, kNumber}, {"a16", &R::a16, kNumber}, {"a17", &R::a17, kNumber},
        {"a18", &R::a18, kNumber}, {"a19", &R::a19, kNumber}, {"a20", &R::a20, kNumber},
    };
    return columns;
}

std::span<const rows::Column<RectColumnBodyRow>> RectColumnBodyRow::Columns() {
    using R = RectColumnBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"A", &R::A, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber},
        {"S", &R::S, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PointedSolidBodyRow>> PointedSolidBodyRow::Columns() {
    using R = PointedSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"t", &R::t, kNumber}, {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber},
        {"m", &R::m, kNumber},
    };
    return columns;
}

std::span<const rows::Column<RoundEndSolidBodyRow>> RoundEndSolidBodyRow::Columns() {
    using R = RoundEndSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber}, {"m", &R::m, kNumber},
    };
    return columns;
}

std::span<const rows::Column<RectSolidBodyRow>> RectSolidBodyRow::Columns() {
    using R = RectSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"W", &R::W, kNumber}, {"H", &R::H, kNumber}, {"n", &R::n, kNumber | rows::kCount},
    };
    return columns;
}

std::span<const rows::Column<PolygonThinWallBodyRow>> PolygonThinWallBodyRow::Columns() {
    using R = PolygonThinWallBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"t", &R::t, kNumber}, {"E1", &R::E1, kNumber}, {"E2", &R::E2, kNumber},
        {"T1", &R::T1, kNumber}, {"T2", &R::T2, kNumber}, {"M", &R::M, kNumber}, {"K", &R::K, kNumber},
        {"H", &R::H, kNumber}, {"J", &R::J, kNumber},
    };
    return columns;
}

std::span<const rows::Column<RibAbutmentBodyRow>> RibAbutmentBodyRow::Columns() {
    using R = RibAbutmentBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber}, {"w", &R::w, kNumber},
        {"S", &R::S, kNumber}, {"Theta", &R::Theta, kNumber}, {"m", &R::m, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PileCap2Row>> PileCap2Row::Columns() {
    using R = PileCap2Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"a", &R::a, kNumber}, {"g", &R::g, kNumber}, {"e", &R::e, kNumber},
        {"t", &R::t, kNumber}, {"s", &R::s, kNumber}, {"H", &R::H, kNumber}, {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

std::span<const rows::Column<PileHatRow>> PileHatRow::Columns() {
    using R = PileHatRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"SectionType", &R::SectionType}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber}, {"H", &R::H, kNumber},
    };
    return columns;
}

std::span<const rows::Column<GravityUAbutmentCapRow>> GravityUAbutmentCapRow::Columns() {
    using R = GravityUAbutmentCapRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"c1", &R::c1, kNumber}, {"c2", &R::c2, kNumber}, {"c3", &R::c3, kNumber}, {"c4", &R::c4, kNumber},
        {"c5", &R::c5, kNumber}, {"c6", &R::c6, kNumber}, {"c7", &R::c7, kNumber}, {"c8", &R::c8, kNumber},
        {"c9", &R::c9, kNumber}, {"c10", &R::c10, kNumber}, {"c11", &R::c11, kNumber},
    };
    return columns;
}

std::span<const rows::Column<UAbutmentBodyRow>> UAbutmentBodyRow::Columns() {
    using R = UAbutmentBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"b1", &R::b1, kNumber}, {"b2", &R::b2, kNumber}, {"b3", &R::b3, kNumber}, {"b4", &R::b4, kNumber},
        {"b5", &R::b5, kNumber}, {"b6", &R::b6, kNumber}, {"b7", &R::b7, kNumber}, {"b8", &R::b8, kNumber},
        {"b9", &R::b9, kNumber}, {"b10", &R::b10, kNumber}, {"b11", &R::b11, kNumber},
        {"b12", &R::b12, kNumber}, {"b13", &R::b13},
    };
    return columns;
}

std::span<const rows::Column<UAbutmentSteppedFootingRow>> UAbutmentSteppedFootingRow::Columns() {
    using R = UAbutmentSteppedFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kAtMostMembers}, {"f2", &R::f2, kNumber}, {"f3", &R::f3, kNumber}, {"f4", &R::f4, kNumber},
        {"f5", &R::f5, kNumber},
    };
    return columns;
}

std::span<const rows::Column<UAbutmentToeSlabFootingRow>> UAbutmentToeSlabFootingRow::Columns() {
    using R = UAbutmentToeSlabFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"f1", &R::f1, kNumber}, {"f2", &R::f2, kNumber}, {"f3", &R::f3, kNumber}, {"f4", &R::f4, kNumber},
        {"f5", &R::f5, kNumber}, {"f6", &R::f6, kNumber},
    };
    return columns;
}

std::span<const rows::Column<MultiRowPileRow>> MultiRowPileRow::Columns() {
    using R = MultiRowPileRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"m", &R::m, kNumber}, {"D", &R::D, kNumber}, {"L", &R::L, kNumber | rows::kLength},
        {"S", &R::S, kNumber}, {"R", &R::R, kNumber},
    };
    return columns;
}

std::span<const rows::Column<SteppedFootingRow>> SteppedFootingRow::Columns() {
    using R = SteppedFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"m", &R::m, kNumber}, {"N", &R::N, kNumber}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber},
        {"t", &R::t, kNumber}, {"dx", &R::dx, kNumber}, {"dy", &R::dy, kNumber}, {"p", &R::p, kNumber},
        {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

std::span<const rows::Column<TrapezoidFootingRow>> TrapezoidFootingRow::Columns() {
    using R = TrapezoidFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"m", &R::m, kNumber}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber}, {"a1", &R::a1, kNumber},
        {"b1", &R::b1, kNumber}, {"H", &R::H, kNumber}, {"h1", &R::h1, kNumber}, {"p", &R::p, kNumber},
        {"Theta", &R::Theta, kNumber},
    };
    return columns;
}
