// The pier's row of [下构布置信息表] (SubstructureRow, declared with the project's general rows) as
// the substructure reads it: every number through the text of its field, so it keeps at most three
// decimals, as every number of a member table does.
#pragma once
#include "project/general_rows.h"

// WHERE (((下构布置信息表.PierAbutNum)=pier)), a refused value said as the pier's.
RowQuery SubstructureRowOf(int pier);
// The same for a reader that places the pier: its stake and its cap top's depth below the deck must
// be numbers ("下构布置信息表中3号墩台的DeckToCapTop不是数值。"): a null once
// stood the cap inside the girder.
RowQuery PierPlacementRowOf(int pier);
// The pier's row as PierPlacementRowOf reads it; 0 after the data error "没有下构布置信息表！" (the
// table cannot be read), "没有输入下构布置数据！" (the pier has no row) or the refused value.
int ReadSubstructureRow(CDaoDatabase* db, int pier, SubstructureRow* row);
// A number read elsewhere as the substructure takes it: as its field's text reads (12.3456: 12.345).
double AsReadThroughText(double value);
// Every number of the row so taken.
void ReadThroughText(SubstructureRow* row);
