// The stretch of the route the layout drawing covers: from 20 m before the first abutment to 20 m
// after the last, 30 m at an end whose abutment is a U abutment ("U型桥台台身"), whose wing walls
// reach farther into the embankment. The ground line, the design line, the cone slopes and the
// design-factor table all cover it.
#pragma once
#include <vector>
#include "layout/span_rows.h"

struct LayoutStretch {
    double start = 0;  // m
    double end = 0;
};

LayoutStretch LayoutStretchOf(const SubstructureRow& first, const SubstructureRow& last);

// The supports in order; Read with at least one row, else the read's failure (an empty table reads
// as NoRow, "下构布置信息表中没有数据。").
RowRead ReadSupports(CDaoDatabase* db, std::vector<SubstructureRow>* supports);
