// The water-level symbols SW and LW: one drawing, two levels.
#include "layout/water_levels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/element_pattern.h"
#include "layout/navigation_clearance.h"
#include "draw/annotation_text.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/support_writing.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace {

struct Level {
    double HydrologyRow::*value;
    const char* group;
    const char* label;  // with its blank: "%s %4.2f" writes two before a level under 10
};
const Level kSW = {&HydrologyRow::SW, "WaterLevel_SW_V", "SW "};
const Level kLW = {&HydrologyRow::LW, "WaterLevel_LW_V", "LW "};

// The right end of a level's line: 24 w right of its triangle, or a text height short of a support's
// elevation text standing on its level within that reach (the low water's line ran into pier 4's
// "90.300" and read as its level), never nearer the triangle than 6 w.
double LevelLineEnd(double f, double g, double w, double th) {
    double end = f + 24 * w;
    for (const TextBox& x : ReadSupportWriting().texts) {
        const bool onLevel = x.bottom <= g && g <= x.top;
        if (onLevel && x.left > f + 2 * w && x.left - th < end) end = std::max(f + 6 * w, x.left - th);
    }
    return end;
}

int DrawWaterLevel(CDaoDatabase* project, const Level& level, AcGePoint3d anchor, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    const double th = AnnotationTextHeight(dp), w = dp.SymbolScale;
    HydrologyRow row;
    if (!ReportRowRead(ReadFirstRow(project, row), kReadFailure)) return 0;
    if (row.SW == 0 && row.LW == 0) {
        acutPrintf("\n水文资料表中没有水位，未绘制%.2s水位。", level.label);
        return 0;
    }
    const double value = row.*level.value;

    EraseNamedGroup(level.group);
    SetCurrentLayer("水文");
    const double f = anchor.x, g = value * 100 + g_DrawingCoordinateSystems.SECSY;
    const AcGePoint3d triangle[3] = {{f, g, 0}, {f - w, g + 2 * w, 0}, {f + w, g + 2 * w, 0}};
    AddClosedPolyline(triangle, 3, level.group, 0);
    AddLinePolyline(AcGePoint3d(f - 6 * w, g, 0), AcGePoint3d(LevelLineEnd(f, g, w, th), g, 0), level.group, 0);
    AddLinePolyline(AcGePoint3d(f - 4 * w, g - w, 0), AcGePoint3d(f + 4 * w, g - w, 0), level.group, 0);
    AddLinePolyline(AcGePoint3d(f - 2 * w, g - 2 * w, 0), AcGePoint3d(f + 2 * w, g - 2 * w, 0), level.group, 0);
    SetCurrentLayer("注释");
    CString text;
    text.Format("%s %4.2f", level.label, value);
    // The text stands on the side of the triangle away from the navigation frame.
    ClearanceBox frame;
    const bool framed = NavigationClearanceBox(row, &frame);
    AddText(LevelTextBesideFrame(f, g, 9 * w, text.GetLength(), th, w, framed ? &frame : nullptr), text,
            dp.NoteTextStyle, level.group, -1, -1, -1, -1);
    return SaveGroupBasePoint(project, level.group, anchor, kLayoutStateTable);
}

}  // namespace

double AnchorClearOfFrame(double f, double g, double w, const ClearanceBox* frame) {
    if (!frame || g <= frame->bottom || g >= frame->top || f + 24 * w <= frame->left || f - 6 * w >= frame->right)
        return f;
    return frame->right + 7 * w;
}

int DrawWaterLevelSW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp) {
    return DrawWaterLevel(project, kSW, anchor, dp);
}
int DrawWaterLevelLW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp) {
    return DrawWaterLevel(project, kLW, anchor, dp);
}

void WaterLine() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    std::vector<GroundPointRow> ground;
    if (!ReportRowRead(ReadAllRows(project, ground), kReadFailure)) return;
    if (ground.empty()) {
        acutPrintf("\n地形资料表中没有数据，未绘制水位。");
        return;
    }
    const GroundPointRow* lowest = &ground.front();
    for (const GroundPointRow& p : ground)
        if (p.Elevation < lowest->Elevation) lowest = &p;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double y = lowest->Elevation * 100 + cs.SECSY;
    HydrologyRow row;
    ClearanceBox frame;
    const bool framed = ReadFirstRow(project, row) && NavigationClearanceBox(row, &frame);
    const double w = context.parameters.SymbolScale;
    DrawWaterLevelSW(project,
                     AcGePoint3d(AnchorClearOfFrame((lowest->Stake - 5) * 100 + cs.SECSX, row.SW * 100 + cs.SECSY, w,
                                                    framed ? &frame : nullptr),
                                 y, 0),
                     context.parameters);
    DrawWaterLevelLW(project,
                     AcGePoint3d(AnchorClearOfFrame((lowest->Stake + 5) * 100 + cs.SECSX, row.LW * 100 + cs.SECSY, w,
                                                    framed ? &frame : nullptr),
                                 y, 0),
                     context.parameters);
}
