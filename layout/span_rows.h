// The bridge's spans as rows: the span division of [桥孔划分信息表] (the project's SpanDivisionRow), the spans of [上构布置明细表]
// (superstructure's SpanRow: lengths and structure types); and the supports of [下构布置信息表] (the
// project's SubstructureRow) in the order of their numbers, the first and the last being the
// abutments. Stakes and lengths are metres, angles degrees (90 square).
#pragma once
#include <vector>

#include "project/general_rows.h"
#include "superstructure/span_rows.h"

// The supports in the order of their numbers, each with its stake.
RowQuery SupportsInOrder();

// The supports in the order of their numbers, one row a number: of two rows for one support the
// first is taken and the others said. A read that fails is left to the caller.
RowRead ReadSupportsOnce(CDaoDatabase* db, std::vector<SubstructureRow>* supports);

// The support numbers from 0 to the last one the bridge has (the highest number among the rows, or
// the span count when there are more spans) that have no row, each said with what is not drawn.
std::vector<int> SayMissingSupports(const std::vector<SubstructureRow>& supports, int spanCount, const char* notDrawn);

// The span division's row, the column named ("StartStake", "CrossAngle") required beside the centre.
RowQuery SpanDivisionWith(const char* column);
// Every span in the table's order, each with its length required.
RowQuery SpanLengths();
