// The sizes a substructure rebar row repeats from the member tables the layout drawing draws the
// member by: a pile's length, diameter and count, a column's height, diameter and count, a solid
// body's height, a rib plate's, a pile cap's, a tie beam's and a footing's sizes. The layout writes the heights it computes back into its body tables; the rebar
// tables keep theirs, and the sheets say where the two differ (rebarsheet/rebar_drawing_frame.h).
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
// Against [圆形截面柱式墩身信息表] (H, D, n).
std::vector<RepeatedLayoutSize> CircularColumnLayoutSizes(CDaoDatabase* project, const CircularColumnRebarRecord& row);
// Where the cap of a column pier slopes across, its columns differ in height while a column rebar
// row gives one: the line said of it, naming the layout's height of each column and the one the
// sheet draws and schedules every column at ("2号墩台：帽梁横坡-2.17%，各柱高不同（…：左柱1349.017，
// 中柱1339.903，右柱1330.789），本图各柱均按…BodyHeight（立柱高）1349.017绘制并计入钢筋明细表。"); "" where
// they are alike.
CString DifferingColumnHeightsLine(CDaoDatabase* project, int pier, const char* rebarTable, double bodyHeight);
// Says that line for every kept row of a column sheet, once, and adds it to `said`.
template <class Choice>
void SayDifferingColumnHeights(CDaoDatabase* project, const Choice& choice, std::vector<CString>& said) {
    for (const auto& row : choice.kept) {
        const CString line = DifferingColumnHeightsLine(project, row.PierNo, row.kTable, row.BodyHeight);
        if (line.IsEmpty() || std::find(said.begin(), said.end(), line) != said.end()) continue;
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
}
// Against [矩形截面柱式墩身信息表] (H, n).
std::vector<RepeatedLayoutSize> RectColumnLayoutSizes(CDaoDatabase* project, const RectColumnRebarRecord& row);
// Against [矩形截面实体式墩身信息表] (H).
std::vector<RepeatedLayoutSize> SolidPierLayoutSizes(CDaoDatabase* project, const SolidPierRebarRecord& row);
// A rib plate against its abutment's row of [肋板式台身信息表]: the height, the length along the
// bridge at the top (the plate's top thickness L1), the thickness across the bridge (the plate's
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
