// The hollow-slab layout of a span: its row of [空心板布置信息表] (the slabs of the span, their
// pitch, the deck crossfall and the two slab types).
#pragma once
#include "project/project_rows.h"

struct SlabLayoutRow {
    static constexpr const char* kTable = "空心板布置信息表";
    static std::span<const rows::Column<SlabLayoutRow>> Columns();
    short SlabInWhichSpan = 0;
    short SlabsEverySpan = 0;    // edge slabs included
    double TransverseDist = 0;   // pitch of the slabs, cm times the reader's scale
    double TransverseSlope = 0;  // per cent
    CString InsideSlabType;      // key of [中板尺寸信息表]
    CString OutsideSlabType;     // key of [边板尺寸信息表]
};

// WHERE (((空心板布置信息表.SlabInWhichSpan)=span)).
RowQuery SlabLayoutRowOf(int span);
