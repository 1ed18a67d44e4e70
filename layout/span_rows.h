// The bridge's spans as rows: the span division of [桥孔划分信息表], the span lengths and structure
// types of [上构布置明细表]; and the supports of [下构布置信息表] (the shell's SubstructureRow) in the
// order of their numbers, the first and the last being the abutments. Stakes and lengths are metres.
#pragma once
#include "project/general_rows.h"

// The supports in the order of their numbers, each with its stake.
RowQuery SupportsInOrder();

struct SpanDivisionRow {
    static constexpr const char* kTable = "桥孔划分信息表";
    static std::span<const rows::Column<SpanDivisionRow>> Columns();
    double CenterStake = 0;  // the bridge centre
    double StartStake = 0;   // the bridge start
};

struct SpanLengthRow {
    static constexpr const char* kTable = "上构布置明细表";
    static std::span<const rows::Column<SpanLengthRow>> Columns();
    double SpanLength = 0;
};

// The structure type of a span, which chooses the drawer of its girders.
struct SpanStructureRow {
    static constexpr const char* kTable = "上构布置明细表";
    static std::span<const rows::Column<SpanStructureRow>> Columns();
    CString StructureType;  // "装配式简支T梁桥", "连续等截面箱梁桥", ...
};
