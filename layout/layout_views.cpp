// LM, PM, FactTbl, PrjStake and the sheet clean-up before them.
#include "layout/layout_views.h"

#include <vector>

#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/sheet_blocks.h"
#include "frame/bridge_side_dialog.h"
#include "layout/approach_slabs.h"
#include "layout/boreholes.h"
#include "layout/cone_slopes_elevation.h"
#include "layout/cone_slopes_plan.h"
#include "layout/design_profile.h"
#include "layout/element_pattern.h"
#include "layout/elevation_marks.h"
#include "layout/elevation_ruler.h"
#include "layout/expansion_joints.h"
#include "layout/factor_table.h"
#include "layout/ground_line.h"
#include "layout/guard_rails.h"
#include "layout/half_bridge_calls.h"
#include "layout/navigation_clearance.h"
#include "layout/plan_design_line.h"
#include "layout/plan_outline.h"
#include "layout/plan_pier_axes.h"
#include "layout/site_names.h"
#include "layout/span_rows.h"
#include "layout/substructure_layout.h"
#include "layout/superstructure_elevation.h"
#include "layout/water_levels.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/project_writes.h"
#include "project/refusals.h"
#include "substructure/bodies/body_height_write_back.h"

namespace {

// The first zoom fits the drawing's extents to the window; the second shrinks that view to nine
// tenths, which leaves a margin around it.
void ZoomToDrawing() {
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTNONE);
    acedCommand(RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
}

// The reference goes before the definition it points to, so no insert is left standing without its
// block.
void EraseSheetBlock(const char* name) {
    EraseSheetReference(name);
    EraseBlockDefinition(name);
}

}  // namespace

// Takes the number from the last row in SupportsInOrder, not from the count of rows. After a
// failed read or an empty table n keeps the caller's value.
bool ReadLastSupportNumber(CDaoDatabase* db, int* n) {
    std::vector<SubstructureRow> supports;
    const RowRead read = ReadAllRows(db, supports, SupportsInOrder());
    if (!read || supports.empty()) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return false;
    }
    *n = supports.back().PierAbutNum;
    if (*n == -1) {
        RefuseInMessageBox("获得跨号不对");
        return false;
    }
    return true;
}

// Also the first step of ClearLayoutSheet, where it runs before the supports are read, so these
// views are gone even when that read is refused.
void EraseArrangedViews() {
    EraseNamedGroup("Breadth");
    for (const char* name : {"Element", "Plan", "Parameter"}) EraseSheetBlock(name);
}

// One block for each side value a HalfCall can have: for i = 3 the names are "_3_-1_", "_3_0_" and
// "_3_1_". All three are tried, because the sections may have been drawn under another half-bridge
// choice than the present one.
void EraseSectionBlocks(int i) {
    for (const char* pattern : {"_%d_-1_", "_%d_0_", "_%d_1_"}) {
        CString name;
        name.Format(pattern, i);
        EraseSheetBlock(name);
    }
}

// The last support number is the upper bound of the section numbers cleared. False means that
// number could not be had, and the callers then draw nothing.
bool ClearLayoutSheet(CDaoDatabase* project) {
    EraseArrangedViews();
    int n = 0;
    if (!ReadLastSupportNumber(project, &n)) return false;
    for (int i = 1; i <= n; ++i) EraseSectionBlocks(i);
    return true;
}

// Gives 1 when the side picked in the dialog is the half the open project holds, else 0. Side 0
// goes with "左半桥" and side 1 with "右半桥": picking side 0 while the project holds "右半桥" gives 0.
int DrawProjectHalfForSide(int side, const CString& leftOrRight) {
    return (side == 0 && leftOrRight == "左半桥") || (side == 1 && leftOrRight == "右半桥") ? 1 : 0;
}

void LM() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutSheetReady(project)) return;
    AlignmentCacheScope cache;
    // Declared before the body heights, so it is destroyed after them: the heights' scope ends
    // while the batch is still open. Keep this order, here and in PM.
    ProjectWriteBatch writes(project, ProjectWriteBatch::KeptUnlessRefused);
    // The column heights the piers work out are written once the whole elevation is drawn unrefused.
    BodyHeightsWrittenWhenDrawn heights;
    if (!ClearLayoutSheet(project)) return;
    GeneralInfoRow info;
    if (!ReadFirstRow(project, info)) return;
    // Only a bridge with differing halves drawn whole leaves open which half the elevation shows.
    // In other cases no question is asked and g_DrawProjectHalf keeps the value it had.
    if (info.TransectType == kSplitDifferent && context.half == "全桥") {
        ModuleResourceScope resources;
        CBridgeSideDialog side;
        // Cancelling draws no element, though the arranged views and section blocks have been
        // erased by now.
        if (side.DoModal() != IDOK) return;
        g_DrawProjectHalf = DrawProjectHalfForSide(side.m_side, info.LeftOrRight);
    }
    // Must stay ahead of the other elements: it sets SECSX and SECSY, and what follows is placed
    // by them. The guard rails, for one, take their base point from SECSX.
    GroundLine();
    VertLine();
    Ruler();
    SiteName();
    PrickLm();
    DrawLayoutElevationMarks(context);
    DrawApproachSlabElevation(project);
    DrawGuardRailElevation(project);
    SGLM();
    XGLM();
    // The navigation frame, the boreholes and the water levels once the girders and supports stand:
    // the frame's dimensions go where they meet none of them, a stratum's label keeps clear of what
    // the supports write, a level's line stops short of them.
    Navigate();
    Drill();
    WaterLine();
    ZoomToDrawing();
}

// Runs in the same frame as LM, but asks for no half and picks no ground line; the elevation
// origin is used as it stands, for example for the base point of the plan rails.
void PM() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutSheetReady(project)) return;
    AlignmentCacheScope cache;
    ProjectWriteBatch writes(project, ProjectWriteBatch::KeptUnlessRefused);
    BodyHeightsWrittenWhenDrawn heights;
    if (!ClearLayoutSheet(project)) return;
    // The one element whose failure ends the plan; the results of the later ones are not tested,
    // so one that fails does not keep the rest from being drawn.
    if (!DrawPlanDesignLine(project)) return;
    OutLine();
    DrawGuardRailPlan(project);
    Joint();
    PrickPm();
    DrawLayoutPlanPierNumbers(context);
    DrawApproachSlabPlan(project);
    XGPM();
    ZoomToDrawing();
}

void FactTbl() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutSpansReady(project)) return;
    AlignmentCacheScope cache;
    ProjectWriteBatch writes(project, ProjectWriteBatch::KeptUnlessRefused);
    if (!ClearLayoutSheet(project)) return;
    AcGePoint3d stored(0, 0, 0);
    LoadGroupBasePoint(project, kLayoutStateTable, "FactorTable", &stored);
    const double sum = stored.x + stored.y;
    AcGePoint3d base = sum > 1e-20 && sum < 1e20 ? stored : AcGePoint3d(0, -9000, 0);
    CString prompt;
    prompt.Format("\n定位设计要素表左下角基点<%lf,%lf>:", base.x, base.y);
    GetPointOrOrigin(&base, prompt, false);
    // The table's columns take their x from the elevation origin, so the picked point settles only
    // how high the table stands.
    DrawFactorTable(project, base, context.parameters);
    ZoomToDrawing();
}

void PrjStake() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    AlignmentCacheScope cache;
    AcGePoint3d p(0, 0, 0);
    // Any result but 1 ends the command without a message of its own.
    if (GetPointOrOrigin(&p, "\n在平面设计线附近点取任一点:", false) != 1) return;
    double stake = 0;
    AcGePoint3d foot;
    // The foot of the perpendicular comes back with the stake but is not used here; the command
    // only prints and draws nothing.
    if (PointToStake(project, p, &stake, &foot) == 1) acutPrintf("\n投影桩号: %f", stake);
}
