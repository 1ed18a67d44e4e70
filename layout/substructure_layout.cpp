// XGLM and XGPM: the supports of the project (or of each half) in the layout elevation and plan.
#include "layout/substructure_layout.h"

#include <algorithm>
#include <vector>

#include "project/read_report.h"
#include "layout/span_rows.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "substructure/layout_pier_count.h"
#include "substructure/pier_abutment_assembly.h"
#include "substructure/pier_views.h"
#include "project/refusals.h"
#include "substructure/bodies/body_height_write_back.h"

namespace {

constexpr ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
constexpr HalfOffset N = HalfOffset::None, Lo = HalfOffset::Left, Ro = HalfOffset::Right;

// The elevation draws a bridge of two halves alike once, whole; two different halves one half at a
// time, the half LM chose when the drawing shows the whole bridge.
constexpr HalfCallRow kElevation[] = {
    {kWholeDeck, nullptr, -1, nullptr, {{P, 0, N}}, 1},
    {kSplitAlike, "全桥", -1, nullptr, {{P, 0, N}}, 1},
    {kSplitAlike, "左半桥", -1, nullptr, {{P, -1, N}}, 1},
    {kSplitAlike, "右半桥", -1, nullptr, {{P, 1, N}}, 1},
    {kSplitDifferent, "全桥", 1, "左半桥", {{P, -1, N}}, 1},
    {kSplitDifferent, "全桥", 1, "右半桥", {{P, 1, N}}, 1},
    {kSplitDifferent, "全桥", 0, "左半桥", {{O, 1, N}}, 1},
    {kSplitDifferent, "全桥", 0, "右半桥", {{O, -1, N}}, 1},
    {kSplitDifferent, "左半桥", -1, "左半桥", {{P, -1, N}}, 1},
    {kSplitDifferent, "左半桥", -1, "右半桥", {{O, -1, N}}, 1},
    {kSplitDifferent, "右半桥", -1, "左半桥", {{O, 1, N}}, 1},
    {kSplitDifferent, "右半桥", -1, "右半桥", {{P, 1, N}}, 1},
};

// The plan shows both halves of a whole bridge of two halves, each beside the route by its centre
// offset; LM's choice of half plays no part.
constexpr HalfCallRow kPlan[] = {
    {kWholeDeck, nullptr, -1, nullptr, {{P, 0, N}}, 1},
    {kSplitAlike, "全桥", -1, nullptr, {{P, -1, Lo}, {P, 1, Ro}}, 2},
    {kSplitAlike, "左半桥", -1, nullptr, {{P, -1, Lo}}, 1},
    {kSplitAlike, "右半桥", -1, nullptr, {{P, 1, Ro}}, 1},
    {kSplitDifferent, "全桥", -1, "左半桥", {{P, -1, Lo}, {O, 1, Ro}}, 2},
    {kSplitDifferent, "全桥", -1, "右半桥", {{P, 1, Ro}, {O, -1, Lo}}, 2},
    {kSplitDifferent, "左半桥", -1, "左半桥", {{P, -1, Lo}}, 1},
    {kSplitDifferent, "左半桥", -1, "右半桥", {{O, -1, Lo}}, 1},
    {kSplitDifferent, "右半桥", -1, "左半桥", {{O, 1, Ro}}, 1},
    {kSplitDifferent, "右半桥", -1, "右半桥", {{P, 1, Ro}}, 1},
};

bool ReadGeneral(CDaoDatabase* project, GeneralInfoRow* info) {
    if (!LayoutSpansReady(project)) return false;
    return ReadFirstRow(project, *info).status != RowStatus::Failed;
}

// The calls of the table; none (a section type or half the table does not know) is said.
std::vector<HalfCall> CallsOf(std::span<const HalfCallRow> table, const GeneralInfoRow& info, const CString& halfBridge,
                              int drawProjectHalf) {
    std::vector<HalfCall> calls = MatchHalfCalls(table, info.TransectType, halfBridge, info.LeftOrRight, drawProjectHalf);
    if (calls.empty())
        acutPrintf("\n无法确定要绘制的半桥(断面类型“%s”，半桥设置“%s”，本项目为“%s”)，未绘制下部结构。",
                   static_cast<const char*>(info.TransectType), static_cast<const char*>(halfBridge),
                   static_cast<const char*>(info.LeftOrRight));
    return calls;
}

// The supports in PierAbutNum order, one row a number; an empty table is said. A failed read is
// left to the caller.
RowRead ReadSupportRows(CDaoDatabase* database, std::vector<SubstructureRow>* supports) {
    const RowRead read = ReadSupportsOnce(database, supports);
    if (read && supports->empty()) acutPrintf("\n下构布置信息表中没有数据，未绘制下部结构。");
    return read;
}

// The spans of the bridge, which say how many supports it has; 0 when they cannot be read.
int SpanCount(CDaoDatabase* database) {
    std::vector<SpanRow> spans;
    return ReadAllRows(database, spans) ? static_cast<int>(spans.size()) : 0;
}

}  // namespace

std::span<const HalfCallRow> ElevationPierTable() { return kElevation; }
std::span<const HalfCallRow> PlanPierTable() { return kPlan; }

void XGLM() {
    AlignmentCacheScope cache;
    BodyHeightsWrittenWhenDrawn heights;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    GeneralInfoRow info;
    if (!ReadGeneral(project, &info)) return;
    for (const HalfCall& call : CallsOf(kElevation, info, context.half, g_DrawProjectHalf))
        if (CDaoDatabase* db = HalfCallDatabase(call, project)) DrawLayoutElevationPiers(db, call.side, context.parameters);
}

void XGPM() {
    AlignmentCacheScope cache;
    BodyHeightsWrittenWhenDrawn heights;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    GeneralInfoRow info;
    if (!ReadGeneral(project, &info)) return;
    const double left = (info.DividerWidth + info.LeftBridgeWidth) * 0.5;
    const double right = (info.DividerWidth + info.RightBridgeWidth) * 0.5;
    for (const HalfCall& call : CallsOf(kPlan, info, context.half, -1)) {
        CDaoDatabase* db = HalfCallDatabase(call, project);
        if (!db) continue;
        const double offset = call.offset == HalfOffset::Left ? left : call.offset == HalfOffset::Right ? right : 0;
        DrawLayoutPlanPiers(db, call.side, offset, context.parameters);
    }
}

void DrawLayoutElevationPiers(CDaoDatabase* database, int side, const DrawingParameters& dp) {
    std::vector<SubstructureRow> supports;
    const RowRead read = ReadSupportRows(database, &supports);
    if (read.status == RowStatus::Failed || !ReportRowRead(read, kReadFailure) || supports.empty()) return;
    // Every support drawn by its number, whatever rows are missing before it; a missing one is said.
    SayMissingSupports(supports, SpanCount(database), "未在立面图中绘制");
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    for (const SubstructureRow& support : supports)
        DrawPierInLayoutElevation(database, support.PierAbutNum, cs.SECSX, cs.SECSY, dp, side);
}

void DrawLayoutPlanPiers(CDaoDatabase* database, int side, double halfOffset, const DrawingParameters& dp) {
    std::vector<SubstructureRow> supports;
    const RowRead read = ReadSupportRows(database, &supports);
    if (read.status == RowStatus::Failed) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return;
    }
    if (!ReportRowRead(read, kReadFailure) || supports.empty()) return;
    // The last abutment, turned half a turn, is the last support the bridge has, not the last row.
    const std::vector<int> missing = SayMissingSupports(supports, SpanCount(database), "未在平面图中绘制");
    g_LayoutPierCount = std::max(static_cast<int>(supports.back().PierAbutNum), missing.empty() ? 0 : missing.back()) + 1;
    PierAbutmentAssembly assembly;
    for (const SubstructureRow& support : supports) {
        assembly.LoadAssembly(support.PierAbutNum, database);
        assembly.SetAssemblyDrawingState(dp);
        if (!assembly.IsAssemblyLoaded()) continue;
        DrawLoadedPierInLayoutPlan(assembly, g_LayoutPierCount, side, halfOffset + assembly.Placement.BriCntrToCapX * 0.01);
    }
}
