// The sizes a substructure rebar row repeats from the member tables the layout drawing draws the
// member by: a pile's length, diameter and count, a column's diameter and count, a rib plate's, a
// pile cap's, a tie beam's and a footing's sizes; the rebar tables keep theirs, and the sheets say where the two differ (rebarsheet/rebar_drawing_frame.h). A height
// the layout writes back into a body table is no size compared here: the column, solid-body and rib
// sheets take their heights from the one reckoning of them (substructure/body_heights.h).
// A member the layout table has no row for (a design variant of another kind) gives no size.
#pragma once
#include <algorithm>
#include <vector>
#include "platform/ed/print.h"
#include "platform/dao/dao.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/member_rebar_rows.h"
#include "subrebar/rebar_layout_rows.h"

// Against the pile table of the support's FoundationType: [单排桩基础信息表] (PileLength,
// PileDiameter, PileCount) or [多排桩基础信息表] (L, D).
std::vector<RepeatedLayoutSize> PileLayoutSizes(CDaoDatabase* project, const PileRebarRecord& row);
// Against [圆形截面柱式墩身信息表] (D, n): the columns' heights are the layout's own reckoning, never
// the H it writes back (subrebar/sheet_heights.h).
std::vector<RepeatedLayoutSize> CircularColumnLayoutSizes(CDaoDatabase* project, const CircularColumnRebarRecord& row);
// Against [矩形截面柱式墩身信息表] (n).
std::vector<RepeatedLayoutSize> RectColumnLayoutSizes(CDaoDatabase* project, const RectColumnRebarRecord& row);
// A rib plate against its abutment's row of [肋板式台身信息表]: the length along the bridge at the top (the plate's top thickness L1), the thickness across the bridge (the plate's
// width T), the slope and the count.
std::vector<RepeatedLayoutSize> RibPlateLayoutSizes(CDaoDatabase* project, const RibPlateRebarRecord& row);
// A type-1 pile cap against [①类承台信息表] (L, B, H) and its piles against the pile table of the
// support's FoundationType (count, diameter and spacing).
std::vector<RepeatedLayoutSize> PileCapLayoutSizes(CDaoDatabase* project, const PileCapRebarRecord& row);
// A tie beam against [系梁信息表] (b, Hb), the columns over it (the column table of the support's
// BodyType: their count, spacing and width) and the piles under it (the single row's count,
// diameter and spacing).
std::vector<RepeatedLayoutSize> TieBeamLayoutSizes(CDaoDatabase* project, const TieBeamRebarRecord& row);
// A stepped footing of two steps against [台阶状扩大基础信息表]: the steps' count and height, the
// lower step's length and width and the upper step's set-back from it each way.
std::vector<RepeatedLayoutSize> SteppedFootingLayoutSizes(CDaoDatabase* project, const SteppedFootingRebarRecord& row);
