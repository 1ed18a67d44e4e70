// The listing part of a box-girder rebar sheet once its bars are numbered 1 … n, all from the one list
// of the numbered bars through the sheet's one road (rebar/bar_sheet.h): one detail per bar traced
// from its reference polyline (on the hidden layer Travenna), the schedule 钢筋明细表, the material
// table 材料数量表 (the weight of every grade and diameter) and the notes, all built at the origin
// for the sheet arrangement to place.
#include <algorithm>
#include <cstdlib>
#include <string>
#include "boxrebar/box_rebar_schedule.h"

#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/rebar_data_table.h"
#include "draw/table.h"
#include "drafting/notes_block.h"
#include "platform/ed/print.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_jigs.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"

namespace {

constexpr const char* kDetailShapeLayer = "Travenna";

// The bars in the order of their numbers 1 … n; a number outside that range (or met twice) keeps its
// place in store order after them.
std::vector<RebarBar> InSlotOrder(const std::vector<RebarBar>& stored) {
    const std::size_t n = stored.size();
    std::vector<const RebarBar*> slots(n, nullptr);
    std::vector<RebarBar> rest;
    for (const RebarBar& bar : stored) {
        const long k = std::strtol(bar.number.c_str(), nullptr, 10);
        if (k >= 1 && static_cast<std::size_t>(k) <= n && !slots[static_cast<std::size_t>(k - 1)])
            slots[static_cast<std::size_t>(k - 1)] = &bar;
        else
            rest.push_back(bar);
    }
    std::vector<RebarBar> ordered;
    for (const RebarBar* bar : slots)
        if (bar) ordered.push_back(*bar);
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    return ordered;
}

}  // namespace

std::string TransverseBarEndsNote(int mode) {
    // Only a bar run out to a face is cut 2 cm inside it: the top slab's upper bar turns down at the
    // cantilever tips outside the edge's longitudinal bars (its legs and the lower cantilever bars
    // they lap stand there, not 2 cm from the tip), and the bottom slab's haunch bars end in the
    // lower mat and an anchorage into the web.
    switch (mode) {
    case 1:
        return "6.横向钢筋伸至混凝土表面者，端头中心距表面2cm；\n  顶板上层横向钢筋两端弯钩及下层悬臂横向钢筋外端"
               "位于悬臂端部纵向钢筋外侧。";
    case 2:
        return "6.横向钢筋伸至混凝土表面者，端头中心距表面2cm；\n  梗腋钢筋下端支于底板下层横向钢筋上，上端伸入腹板"
               "一个锚固长度。";
    default:
        return "6.横向钢筋伸至混凝土表面者，端头中心距表面2cm。";
    }
}

void CBoxGirderRebarDrawer::DrawBoxRebarSchedule(bool stackedMarks) {
    // The transverse bars and stirrups lie outside the longitudinal bars. A skeleton detail of
    // several webs' bars says whose its marks are.
    std::string notes = "4.保护层厚度为纵向钢筋中心至混凝土表面的距离。\n5.横向钢筋及箍筋位于纵向钢筋外侧。\n" +
                        TransverseBarEndsNote(Mode);
    if (stackedMarks) notes += "\n7.骨架大样中上下并列的编号依次为左起各腹板钢筋。";
    DrawRebarDetailsAndTables(Style, notes.c_str());
}

void DrawRebarDetailsAndTables(const DrawingParameters& style, const char* sheetNotes) {
    ScopedCurrentLayer keepLayer("钢筋");
    SetLayerState(kDetailShapeLayer, true, false, false);
    const std::vector<RebarBar> stored = ReadAllRebarBars();
    const std::vector<RebarBar> bars = InSlotOrder(stored);
    acutPrintf("\n当前图形中共包含%d个钢筋大样.", static_cast<int>(bars.size()));
    const AcGePoint3d origin(0, 0, 0);
    // Each bar's detail traced from the polyline its view registered: a bar whose reference is gone
    // is said (by the jig) and passed by; a detail that cannot be drawn ends the details.
    const BarDetailPlacer traced = [&](const RebarBar& bar, PlacedDetail& detail) {
        acutPrintf("\n请选择%s号钢筋大样的放置位置:", bar.number.c_str());
        const double width = GetRebarOuterDiameter(bar.diameter, static_cast<int>(bar.kind)) * 0.1;
        const CString group(detail.group.c_str());
        CRebarReferenceDetailJig jig(bar.number.c_str(), bar, origin, group, width, style);
        if (!jig.m_valid) return true;
        EraseNamedGroup(group);
        return jig.AppendRebarDetailAt(bar.shape) != 0;
    };
    PlaceDetails(bars, traced);
    SetLayerState(kDetailShapeLayer, true, true, true);

    // The schedule and the material table from the one list of the numbered bars: the table adds up
    // the weights the schedule prints, diameter mark by mark in the order the schedule lists them.
    DrawRebarSchedule(style, origin, "钢筋明细表", bars);

    EraseNamedGroup("Table2");
    AcGePoint3d corner;
    GetPointOrOrigin(&corner, "\n请定位材料数量表矩形区域左上角点:", true);
    if (!stored.empty()) {
        const RebarMaterials materials = Materials({{bars, 1}}, 1, nullptr, 0);
        const int columns = static_cast<int>(materials.items.size());
        CStringArray cells;
        for (const CString& item : materials.items) cells.Add(item);
        for (const CString& quantity : materials.quantities) cells.Add(quantity);
        AcGePoint3d far;
        TableTextPosition(2, columns, 6, AnnotationTextHeight(style), corner, &far);
        const AcGePoint3d topLeft(std::min(corner.x, far.x), std::max(corner.y, far.y), 0);
        const AcGePoint3d bottomRight(std::max(corner.x, far.x), std::min(corner.y, far.y), 0);
        const std::vector<int> rowWeights(2, 1), columnWeights(static_cast<std::size_t>(columns), 1);
        DrawWeightedTableInRect(style, topLeft, bottomRight, 2, columns, rowWeights.data(), columnWeights.data(),
                                &cells, "材料数量表", "Table2");
    }
    CString notes = "附注:\n1.图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。\n"
                    "2.钢筋单根长为下料长度，已扣弯曲调整值。\n3.大样所示弯钩及搭接长度均已计入单根长。\n";
    DrawNotesBlock(style, notes + sheetNotes, "Note");
}
