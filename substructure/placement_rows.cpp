// The substructure's reading of the pier rows.
#include "substructure/placement_rows.h"

#include "substructure/component_drawer.h"

RowQuery SubstructureRowOf(int pier) { return RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier); }

double AsReadThroughText(double value) { return rows::NumberOfFieldText(COleVariant(value)); }

void ReadThroughText(SubstructureRow* row) {
    for (double* number : {&row->PierAbutStake, &row->BelowGroundDepth, &row->DeckToCapTop, &row->PierAbutAngle,
                           &row->PierAbutGradient, &row->BriCntrToCapX, &row->StakeOffset, &row->CapOffsetX,
                           &row->CapOffsetY, &row->BodyOffsetX, &row->BodyOffsetY, &row->ConnectOffsetX,
                           &row->ConnectOffsetY})
        *number = AsReadThroughText(*number);
}

int ReadSubstructureRow(CDaoDatabase* db, int pier, SubstructureRow* row) {
    const RowRead read = ReadFirstRow(db, *row, SubstructureRowOf(pier));
    if (!read) {
        ShowDataError(read.status == RowStatus::NoRow ? "没有输入下构布置数据！" : "没有下构布置信息表！");
        return 0;
    }
    ReadThroughText(row);
    return 1;
}
