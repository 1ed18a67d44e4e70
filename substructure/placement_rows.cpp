// The columns of [下构布置信息表] in the order of the project schema.
#include "substructure/placement_rows.h"

#include "substructure/component_drawer.h"

std::span<const rows::Column<PierLayoutRow>> PierLayoutRow::Columns() {
    using R = PierLayoutRow;
    constexpr unsigned n = rows::kAsText;
    static const rows::Column<R> columns[] = {
        {"PierAbutNum", &R::PierAbutNum, n},
        {"PierAbutStake", &R::PierAbutStake, n},
        {"BentCapType", &R::BentCapType},
        {"BodyType", &R::BodyType},
        {"ConnectType", &R::ConnectType},
        {"FoundationType", &R::FoundationType},
        {"BelowGroundDepth", &R::BelowGroundDepth, n},
        {"DeckToCapTop", &R::DeckToCapTop, n},
        {"PierAbutAngle", &R::PierAbutAngle, n},
        {"PierAbutGradient", &R::PierAbutGradient, n},
        {"BriCntrToCapX", &R::BriCntrToCapX, n},
        {"StakeOffset", &R::StakeOffset, n},
        {"CapOffsetX", &R::CapOffsetX, n},
        {"CapOffsetY", &R::CapOffsetY, n},
        {"BodyOffsetX", &R::BodyOffsetX, n},
        {"BodyOffsetY", &R::BodyOffsetY, n},
        {"ConnectOffsetX", &R::ConnectOffsetX, n},
        {"ConnectOffsetY", &R::ConnectOffsetY, n},
    };
    return columns;
}

RowQuery PierLayoutRowOf(int pier) { return RowQuery::Where(PierLayoutRow::kTable, "PierAbutNum", pier); }

int ReadPierLayoutRow(CDaoDatabase* db, int pier, PierLayoutRow* row) {
    const RowRead read = ReadFirstRow(db, *row, PierLayoutRowOf(pier));
    if (read) return 1;
    ShowDataError(read.status == RowStatus::NoRow ? "没有输入下构布置数据！" : "没有下构布置信息表！");
    return 0;
}
