// The T-beam layout of a span: its row of [T梁布置信息表] (the beams of the span, their spacing, the
// deck crossfall and the two beam types).
#pragma once
#include "project/project_rows.h"

struct TBeamLayoutRow {
    static constexpr const char* kTable = "T梁布置信息表";
    static std::span<const rows::Column<TBeamLayoutRow>> Columns();
    short TBeamInWhichSpan = 0;
    short TBeamsEverySpan = 0;     // edge beams included
    double TransverseDist = 0;     // centre spacing, cm times the reader's scale
    double TransverseSlope = 0;    // per cent
    CString InsideTBeamType;       // key of [中梁尺寸信息表]
    CString OutsideTBeamType;      // key of [边梁尺寸信息表]
};

// WHERE (((T梁布置信息表.TBeamInWhichSpan)=span)).
RowQuery TBeamLayoutRowOf(int span);
