// The substructure's reading of the pier rows.
#include "substructure/placement_rows.h"

#include <vector>

#include "platform/ed/print.h"
#include "substructure/component_drawer.h"
#include "substructure/member_rows.h"

RowQuery SubstructureRowOf(int pier) {
    return RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier).Naming(PierLabel(pier));
}

RowQuery PierPlacementRowOf(int pier) {
    return SubstructureRowOf(pier).Requiring({"PierAbutStake", "DeckToCapTop"});
}

double AsReadThroughText(double value) { return rows::NumberOfFieldText(COleVariant(value)); }

void ReadThroughText(SubstructureRow* row) {
    for (double* number : {&row->PierAbutStake, &row->BelowGroundDepth, &row->DeckToCapTop, &row->PierAbutAngle,
                           &row->PierAbutGradient, &row->BriCntrToCapX, &row->StakeOffset, &row->CapOffsetX,
                           &row->CapOffsetY, &row->BodyOffsetX, &row->BodyOffsetY, &row->ConnectOffsetX,
                           &row->ConnectOffsetY})
        *number = AsReadThroughText(*number);
}

int ReadSubstructureRow(CDaoDatabase* db, int pier, SubstructureRow* row) {
    std::vector<SubstructureRow> found;
    const RowRead read = ReadAllRows(db, found, PierPlacementRowOf(pier));
    if (!read || found.empty()) {
        // A value the row cannot hold is said as it is, not as a missing table.
        ShowDataError(read.status == RowStatus::BadValue ? static_cast<LPCTSTR>(read.message)
                      : read                            ? "没有输入下构布置数据！"
                                                        : "没有下构布置信息表！");
        return 0;
    }
    // Two rows for one support: the first is drawn, and the other is not left out unsaid.
    if (found.size() > 1)
        acutPrintf("\n%s中%d号墩台有%zu行数据，只用第一行。", SubstructureRow::kTable, pier, found.size());
    *row = found.front();
    ReadThroughText(row);
    return 1;
}
