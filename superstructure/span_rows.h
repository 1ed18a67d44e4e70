// The span and pier rows the superstructure drawers read: a span's row of [上构布置明细表] and the
// stake of a pier or abutment in [下构布置信息表] (piers are numbered from 0 at the start abutment).
#pragma once
#include "project/project_rows.h"

struct SpanRow {
    static constexpr const char* kTable = "上构布置明细表";
    static std::span<const rows::Column<SpanRow>> Columns();
    int SpanNumber = 0;
    CString StructureType;  // "简支等截面箱梁桥", "装配式简支T梁桥", ...
    double SpanLength = 0;  // metres; a read that computes with it requires it
};

struct PierStakeRow {
    static constexpr const char* kTable = "下构布置信息表";
    static std::span<const rows::Column<PierStakeRow>> Columns();
    int PierAbutNum = 0;
    double PierAbutStake = 0;  // metres, required
};

// The span's row: WHERE (((上构布置明细表.SpanNumber)=span)).
RowQuery SpanRowOf(int span);
// The pier's row: WHERE (((下构布置信息表.PierAbutNum)=pier)).
RowQuery PierRowOf(int pier);
