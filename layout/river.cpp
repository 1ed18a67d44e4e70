// The river. Stakes of the picked banks come from their x in the elevation only (SECSX); the bank
// lines reach (LeftBridgeWidth + 5) symbol sizes forward along the flow and (RightBridgeWidth + 5)
// back, so a flow square to the route crosses the deck from its left edge to its right. The arrow
// is drawn pointing up with its label beside it and turned, both together, about its foot by the
// host's ROTATE.
#include "layout/river.h"

#include <cmath>

#include "draw/entity_creators.h"
#include "draw/entity_marker.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/annotation_text.h"
#include "drafting/osnap_mode.h"
#include "layout/element_pattern.h"
#include "platform/ge/measure.h"
#include "project/read_report.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/osnap.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/geometry_drawing.h"
#include "draw/group_base_points.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {

constexpr const char* kGroup = "River_H";
constexpr double kDegree = 0.017453292519944444;

const char* const kBankPrompts[4] = {"\n在地面线上点取左岸坡顶点:", "\n在地面线上点取左岸坡底点:",
                                     "\n在地面线上点取右岸坡顶点:", "\n在地面线上点取右岸坡底点:"};

// A point snapped to an end point; a pick that finds none asks again. False on a cancel.
bool PickBank(const char* prompt, AcGePoint3d* out) {
    for (;;) {
        ads_point picked = {0, 0, 0}, snapped = {0, 0, 0};
        if (acedGetPoint(nullptr, prompt, picked) != RTNORM) return false;
        if (acedOsnap(picked, "End", snapped) != RTNORM) continue;
        *out = AcGePoint3d(snapped[0], snapped[1], 0);
        return true;
    }
}

struct RoutePoint {
    AcGePoint3d at;
    double direction = 0;
};

bool OnRoute(const PlacedAlignment& alignment, double elevationX, RoutePoint* p) {
    const double stake = (elevationX - g_DrawingCoordinateSystems.SECSX) * 0.01;
    return PointAtStake(alignment, stake, &p->at) && DirectionAtStake(alignment, stake, &p->direction);
}

// The line of one bank along the flow; ticks on its left (left bank top) or right (right bank top).
void DrawBank(const RoutePoint& bank, double flow, double wL, double wR, int ticks, double S) {
    const double a = flow * kDegree + bank.direction;
    const AcGePoint3d A(bank.at.x + (wL + 5) * S * std::cos(a), bank.at.y + (wL + 5) * S * std::sin(a), 0);
    const AcGePoint3d B(bank.at.x + (wR + 5) * S * std::cos(a - ge::kPiShort),
                        bank.at.y + (wR + 5) * S * std::sin(a - ge::kPiShort), 0);
    AddLinePolyline(A, B, kGroup, 0);
    if (ticks == 0) return;
    MarkLastEntity(g_EntityMarker);
    DrawSlopeHatchTicks(A, B, 0, 0, ticks, ge::kHalfPiShort, S, 2 * S, 4 * S, 0);
    SelectNewEntities(g_NewEntitySet);
    AddSelectionToGroup(kGroup);
    acedSSFree(g_NewEntitySet);
}

// A deck so wide that its bank lines would reach past any coordinate a drawing holds is named as the
// readers name a number no drawing holds, and the banks are left out (the flow arrow is still drawn).
bool BankLinesFit(const GeneralInfoRow& info, double S) {
    const struct {
        const char* column;
        double width;
    } sides[] = {{"LeftBridgeWidth", info.LeftBridgeWidth}, {"RightBridgeWidth", info.RightBridgeWidth}};
    for (const auto& side : sides)
        if (!IsMeasure((side.width + 5) * S)) {
            acutPrintf("\n%s第1行的%s超出范围（%g），未绘制河岸线。", GeneralInfoRow::kTable, side.column, side.width);
            return false;
        }
    return true;
}

// The arrow pointing up from M with "流向" along its left side, then both turned about M to the
// flow. Its first point, left of M, is the river's base point.
AcGePoint3d DrawFlowArrow(const DrawingParameters& dp, const RoutePoint& M, double flow, double S) {
    const double x = M.at.x, y = M.at.y;
    MarkLastEntity(g_EntityMarker);
    const AcGePoint3d arrow[7] = {{x - 2 * S, y, 0},     {x - 2 * S, y + 6 * S, 0}, {x - 4 * S, y + 6 * S, 0},
                                  {x, y + 8 * S, 0},     {x + 4 * S, y + 6 * S, 0}, {x + 2 * S, y + 6 * S, 0},
                                  {x + 2 * S, y, 0}};
    AddClosedPolyline(arrow, 7, kGroup, -1);
    AddText(AcGePoint3d(x - 3 * S, y + 3 * S, 0), "流向", AnnotationTextStyle(dp), kGroup, AnnotationTextHeight(dp),
            ge::kHalfPiShort, -1, 0);
    ads_name set;
    SelectNewEntities(set);
    ads_point at = {x, y, 0};
    acedCommand(RTSTR, "ROTATE", RTPICKS, set, RTSTR, "", RTPOINT, at, RTREAL,
                M.direction * 57.29577951307855 + flow - 90, RTNONE);
    acedSSFree(set);
    return arrow[0];
}

}  // namespace

int DrawRiverPlan(CDaoDatabase* db, const DrawingParameters& dp) {
    SetCurrentLayer("地形地物");
    ScopedCmdEcho echo;
    GeneralInfoRow info;
    const RowRead read = ReadFirstRow(db, info, RowQuery::All().Requiring({"LeftBridgeWidth", "RightBridgeWidth"}));
    if (!ReportRowRead(read, kReadFailure)) return 0;
    if (!read) {
        acutPrintf("\n一般信息表中没有数据，未绘制河流。");
        return 0;
    }
    AcGePoint3d banks[4];
    {
        ScopedOsnapMode snap(1);  // end points while the banks are picked
        for (int i = 0; i < 4; ++i)
            if (!PickBank(kBankPrompts[i], &banks[i])) return 0;
    }
    double flow = 0;
    if (acedGetReal("\n河流流向与路线前进方向的夹角(度):", &flow) != RTNORM) return 0;

    PlacedAlignment alignment;
    if (!ReportRowRead(LoadAlignment(db, &alignment), kReadFailure)) return 0;
    RoutePoint onRoute[4], middle;
    for (int i = 0; i < 4; ++i)
        if (!OnRoute(alignment, banks[i].x, &onRoute[i])) {
            acutPrintf("\n所选岸坡点不在平曲线范围内，未绘制河流。");
            return 0;
        }
    if (!OnRoute(alignment, (banks[3].x + banks[1].x) * 0.5, &middle)) {
        acutPrintf("\n河流中心不在平曲线范围内，未绘制河流。");
        return 0;
    }

    EraseNamedGroup(kGroup);
    if (BankLinesFit(info, dp.SymbolScale))
        for (int i = 0; i < 4; ++i)
            DrawBank(onRoute[i], flow, info.LeftBridgeWidth, info.RightBridgeWidth, i == 0 ? 1 : i == 2 ? -1 : 0,
                     dp.SymbolScale);
    const AcGePoint3d base = DrawFlowArrow(dp, middle, flow, dp.SymbolScale);
    return SaveGroupBasePoint(db, kGroup, base, kLayoutStateTable);
}

void River() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawRiverPlan(context.project, context.parameters);
}
