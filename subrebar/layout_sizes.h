// The sizes a substructure rebar row repeats from the member tables the layout drawing draws the
// member by: a pile's length, diameter and count, a column's height, diameter and count, a solid
// body's height. The layout writes the heights it computes back into its body tables; the rebar
// tables keep theirs, and the sheets say where the two differ (rebarsheet/rebar_drawing_frame.h).
// A member the layout table has no row for (a design variant of another kind) gives no size.
#pragma once
#include <vector>
#include "platform/dao/dao.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/rebar_layout_rows.h"

// Against the pile table of the support's FoundationType: [单排桩基础信息表] (PileLength,
// PileDiameter, PileCount) or [多排桩基础信息表] (L, D).
std::vector<RepeatedLayoutSize> PileLayoutSizes(CDaoDatabase* project, const PileRebarRecord& row);
// Against [圆形截面柱式墩身信息表] (H, D, n).
std::vector<RepeatedLayoutSize> CircularColumnLayoutSizes(CDaoDatabase* project, const CircularColumnRebarRecord& row);
// Against [矩形截面柱式墩身信息表] (H, n).
std::vector<RepeatedLayoutSize> RectColumnLayoutSizes(CDaoDatabase* project, const RectColumnRebarRecord& row);
// Against [矩形截面实体式墩身信息表] (H).
std::vector<RepeatedLayoutSize> SolidPierLayoutSizes(CDaoDatabase* project, const SolidPierRebarRecord& row);
