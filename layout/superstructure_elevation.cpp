// SGLM: the girders of every span in the layout elevation, through the superstructure drawers.
#include "layout/superstructure_elevation.h"

#include <memory>
#include <vector>

#include "draw/drawing_records.h"
#include "project/read_report.h"
#include "layout/span_rows.h"
#include "layout/support_room.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "shell/project_connection.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/span_stakes.h"
#include "superstructure/support_pedestals.h"
#include "project/refusals.h"

namespace {

constexpr const char* kNoSpans = "数据库中没有上构布置信息";

// The ground line fixes the origin and keeps it in the drawing; before it, every girder would land
// at the survey's own stake and elevation, metres away from the elevation drawn so far. An origin
// of (0, 0) is an origin like any other.
bool ElevationOriginSet() { return ElevationOriginRecorded(); }

// -1 for the left half, +1 for the right half, 0 for a text that names neither.
int HalfSide(const CString& half) {
    if (half == "左半桥") return -1;
    if (half == "右半桥") return 1;
    return 0;
}

}  // namespace

SuperstructureTarget ChooseSuperstructureTarget(const CString& transectType, const CString& halfBridge,
                                                const CString& leftOrRight, int drawProjectHalf) {
    if (transectType != "分离式(左右半桥不同)") return {};
    const int projectSide = HalfSide(leftOrRight);
    int side = 0;
    if (halfBridge == "全桥")
        side = drawProjectHalf == 1 ? projectSide : -projectSide;
    else
        side = HalfSide(halfBridge);
    if (projectSide == 0 || side == 0) return {false};
    return {true, side == projectSide ? ElementDatabase::Project : ElementDatabase::OtherHalf, side};
}

void SGLM() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutSpansReady(project)) return;
    if (!ElevationOriginSet()) {
        acutPrintf("\n立面图原点未定，请先绘制地面线，未绘制上部结构。");
        return;
    }
    GeneralInfoRow info;
    if (ReadFirstRow(project, info).status == RowStatus::Failed) return;
    const SuperstructureTarget target = ChooseSuperstructureTarget(info.TransectType, context.half,
                                                                   info.LeftOrRight, g_DrawProjectHalf);
    if (!target.draw) {
        acutPrintf("\n无法确定要绘制的半桥(半桥设置“%s”，本项目为“%s”)，未绘制上部结构。",
                   static_cast<const char*>(context.half), static_cast<const char*>(info.LeftOrRight));
        return;
    }
    CDaoDatabase* database = target.database == ElementDatabase::OtherHalf ? OtherHalfProject() : project;
    if (database && database != project && !SpanGirdersStand(database)) return;
    // The pedestals and the room at the supports are measured from the same rows, read once.
    SupportRoomMemoScope supportRooms;
    DrawLayoutElevationSpans(project, database, target.side, context.parameters);
    // The girders now hang over every support: each support short of room under them is said,
    // whether a cross-section is drawn there or not.
    SayEverySupportRoom(project, context.half);
}

void DrawLayoutElevationSpans(CDaoDatabase* project, CDaoDatabase* database, int side, const DrawingParameters& dp) {
    if (!database) {
        RefuseInMessageBox(kNoSpans);
        return;
    }
    // Every type is read before the first span is drawn, so a table that fails draws nothing.
    std::vector<SpanRow> spans;
    if (!ReportRowRead(ReadAllRows(database, spans), {ReadNeed::NoFailure, kNoSpans})) return;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const int span = static_cast<int>(i) + 1;
        const CString& type = spans[i].StructureType;
        if (!HasLayoutSuperstructureDrawer(type)) {
            acutPrintf("\n第%d跨的结构类型“%s”无法绘制，未绘制该跨上部结构。", span, static_cast<const char*>(type));
            continue;
        }
        std::unique_ptr<CSuperstructureDrawer> drawer = CreateLayoutSuperstructureDrawer(type);
        drawer->SetDrawingKind(kLayoutDrawing);
        drawer->SetProject(project);
        drawer->SetDrawingParameters(dp);
        drawer->SetSpanNumber(span);
        AcGePoint3d unused(0, 0, 0);
        drawer->DrawElevation(database, side, &unused);
    }
    // A girder end on a support set for a deeper girder beside it stands on a pedestal.
    SupportRoomMemoScope supportRooms;
    std::vector<LayoutSpanGirders> girders;
    for (int span = 0; span <= static_cast<int>(spans.size()) + 1; ++span) girders.push_back(SupportSpanGirders(database, span));
    DrawLayoutElevationPedestals(database, girders, side, dp.ThickLineWidth);
}
