// What the foundation members share beyond the family's records: footings set side by side along
// the pier's axis, the plan title a foundation writes when no connection stands on it, the skew
// check, the elevation marks of a footing's top and bottom, and the layout elevation's marks beside
// a foundation with the pier's number in a circle under it.
#pragma once
#include <initializer_list>
#include <type_traits>
#include "platform/ge/point.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "project/refusals.h"

// 1 for a pile length a pile can have; 0 after "单排桩基础信息表中2号墩台的PileLength超出范围（-2800）。"
// for 0 or less (such piles once stood up through the deck).
int PileLengthDrawable(double length, const char* table, const char* column, int pier);
// 1 for piles the views can draw, mark and dimension: every count of the row (`counts`, each its
// field by its meaning and its value) 1 or more and a diameter above 0; else 0 after "桩基础数据错误！"
// in the one form naming the support, the table, the first such field and its value.
struct PileRowCount {
    const char* field;
    int value;
};
int PilesDrawable(CDaoDatabase* db, const PierPlacement& placement, const char* table,
                  std::initializer_list<PileRowCount> counts, const char* diameterField, double diameter);
// The x of footing i of count from the base point, spacing apart: centred on it.
double SideBySideOffset(int count, double spacing, int i);
// 1 for a footing skew the plan can be drawn with; 0 after "扩大基础斜角不能为零！" for exactly 0
// (the plan divides by its tangent).
int CheckFootingSkew(double skew);
// The steps a spread footing's kind shares: its row of Row::kTable read into it by its layout, the
// skew from the row's degrees, its counts checked (countsValid), the skew checked, and the outline
// of the cap's seat above it taken; 0 after "没有基础数据！" without a row, "扩大基础数据错误！"
// for counts that make no footing, or the skew's or the cap outline's message.
template <class Row, class Layout, class Footing>
int ReadSpreadFooting(CDaoDatabase* db, const CapInterface& cap, const Layout& layout, Footing& footing,
                      std::type_identity_t<bool (*)(const Footing&)> countsValid) {
    Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(Row::kTable, footing.PierNumber)); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("没有基础数据！");
        return 0;
    }
    values::FromRow(row, layout, footing);
    footing.FootingSkew = row.Theta * ge::kDegToRad;
    if (!countsValid(footing)) {
        RefuseInMessageBox("扩大基础数据错误！");
        return 0;
    }
    if (!CheckFootingSkew(footing.FootingSkew)) return 0;
    footing.CapOutline = CapFootprint{};
    return BuildFootingCapOutline(cap, &footing.CapOutline);
}
// "平面" above the plan, halfWidth over the base point, when the foundation is the plan's top part.
void DrawFoundationPlanTitle(const CFoundationDrawer& part, double halfWidth, const char* group);
// The general elevation's marks at a footing's top (apex) and bottom, depth below: the first two
// control elevations or "H%d" from the first mark number, each text to the right of its mark.
void DrawFootingElevationMarks(const CFoundationDrawer& part, AcGePoint3d apex, double depth, const char* group);
// The layout elevation: the top and bottom elevations (depth below the top, m from topElevation) on
// short rules to the right of x = Q.x + halfWidth, then the pier's number label.
void DrawFootingSideMarks(const CFoundationDrawer& part, AcGePoint3d Q, double halfWidth, double depth,
                          double topElevation, const char* group);
// The pier's number in a circle 5·S + h under the foundation's foot (depth below Q), in the group
// "PA_%d_V_Number" (erased first), with the centre line from the deck's design elevation down to it
// unless withLine is false.
void DrawPierNumberLabel(const CFoundationDrawer& part, AcGePoint3d Q, double depth, double topElevation,
                         bool withLine = true);
// A pile longer than drawn, broken: its sides from the top down 2·D (+ T under a tie beam), a gap of
// 0.3·D, a stub of 3·D with the tip, the two break lines between; scaled by k about `about`.
void DrawBrokenPile(const DrawingParameters& style, AcGePoint3d top, double D, double T, double k, AcGePoint3d about,
                    double width, const char* group);
