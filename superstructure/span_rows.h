// The span rows ([上构布置明细表]), which the superstructure drawers and the layout drawing read, and
// the query of a pier's or abutment's row of [下构布置信息表] (the project's SubstructureRow; piers are
// numbered from 0 at the start abutment).
#pragma once
#include "project/general_rows.h"

struct SpanRow {
    static constexpr const char* kTable = "上构布置明细表";
    static std::span<const rows::Column<SpanRow>> Columns();
    int SpanNumber = 0;
    CString StructureType;  // "简支等截面箱梁桥", "装配式简支T梁桥", ...
    double SpanLength = 0;  // metres; a read that computes with it requires it
};

// The span's row: WHERE (((上构布置明细表.SpanNumber)=span)).
RowQuery SpanRowOf(int span);
// The pier's row: WHERE (((下构布置信息表.PierAbutNum)=pier)), its stake (metres) required.
RowQuery PierRowOf(int pier);
