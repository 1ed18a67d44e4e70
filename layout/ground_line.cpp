// The ground line: [地形资料表] as one polyline, placed by the picked base point.
//
// The polyline follows the table's rows as they come and is not cut to the layout stretch; the
// stretch only tells whether the ground data reach far enough for the drawing, and where they do not,
// the message says which stakes the line must reach.
#include "layout/ground_line.h"

#include <vector>

#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "layout/auto_layout.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "platform/companion/site_library.h"
#include "platform/mfc/app.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/stake_text.h"
#include "draw/group_base_points.h"
#include "shell/drawing_state.h"
#include "project/drawing_coordinate_systems.h"
#include "project/host_commands.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {


// What ground data that end short of the stretch lack: the stakes the ground line must run between
// (so far before the first support and beyond the last) and those the table gives.
CString GroundShortage(CDaoDatabase* db, const std::vector<GroundPointRow>& ground, const LayoutStretch& stretch,
                       const SubstructureRow& first, const SubstructureRow& last) {
    GeneralInfoRow general;
    const CString mark = ReadFirstRow(db, general) ? general.LineMark : CString("K");
    CString text;
    text.Format("地面线数据不足! 请检查起终点桩号。\n地面线须自%s至%s（%d号墩台前%gm至%d号墩台后%gm），",
                static_cast<LPCTSTR>(FormatStakeText(mark, stretch.start)),
                static_cast<LPCTSTR>(FormatStakeText(mark, stretch.end)), static_cast<int>(first.PierAbutNum),
                first.PierAbutStake - stretch.start, static_cast<int>(last.PierAbutNum), stretch.end - last.PierAbutStake);
    CString given;
    if (ground.empty())
        given = "地形资料表中没有数据。";
    else
        given.Format("地形资料表中为%s至%s。", static_cast<LPCTSTR>(FormatStakeText(mark, ground.front().Stake)),
                     static_cast<LPCTSTR>(FormatStakeText(mark, ground.back().Stake)));
    return text + given;
}

// Ground data that end short of the stretch. Asked, the user may edit them; on an edit the command
// runs again once this one has ended, and nothing is drawn now. True when the line is to be drawn from
// the data there is: the automatic run, which asks nothing (the answers it hands its commands would
// answer the editor's questions), says what is lacking and draws it so.
bool DrawShortGround(CDaoDatabase* db, const CString& shortage) {
    if (g_AutoLayoutRunning) {
        AfxMessageBox(shortage + "\n地面线按现有数据绘制。", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    if (AfxMessageBox(shortage + "\n是否要编辑地面线数据?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
    if (companion::SiteLibrary().EditGroundLine(db, -1.0) == 1) SendCommandToAcad("GroundLine ");
    return false;
}

// The base point offered: the project's stored ground-line point (always the whole bridge's row),
// when it is a sensible one.
AcGePoint3d OfferedBasePoint(CDaoDatabase* project) {
    AcGePoint3d stored(0, 0, 0);
    LoadGroupBasePoint(project, kLayoutStateTable, "GROUNDLINE_V", &stored);
    const double sum = stored.x + stored.y;
    return sum > 1e-20 && sum < 1e20 ? stored : AcGePoint3d(0, 0, 0);
}

}  // namespace

void GroundLine() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    ElementTarget target;
    CDaoDatabase* db = ChoosePerHalfProject(context, &target);
    if (!db) return;
    DrawGroundLine(project, db, ElementGroup("GROUNDLINE", target));
}

void DrawGroundLine(CDaoDatabase* project, CDaoDatabase* db, const char* group) {
    SetCurrentLayer("地形地物");
    std::vector<GroundPointRow> ground;
    if (!ReportRowRead(ReadAllRows(db, ground), {ReadNeed::NoFailure, "数据库中不存在地形资料表！"})) return;
    std::vector<SubstructureRow> supports;
    RowRead supportRead = ReadSupports(db, &supports);
    if (!ReportRowRead(supportRead, {ReadNeed::NoFailure, "数据库中不存在下构布置信息表！"})) return;
    if (!supportRead) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return;
    }

    // An empty ground table reaches nowhere: the same question as ground data that end too soon.
    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    if (ground.empty() || stretch.start < ground.front().Stake || stretch.end > ground.back().Stake) {
        const CString shortage = GroundShortage(db, ground, stretch, supports.front(), supports.back());
        // A line needs two points.
        if (!DrawShortGround(db, shortage) || ground.size() < 2) return;
    }

    AcGePoint3d base = OfferedBasePoint(project);
    CString prompt;
    prompt.Format("\n请选取地面线起点<%lf,%lf>:", base.x, base.y);
    GetPointOrOrigin(&base, prompt, false);

    DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    cs.SECSX = base.x - ground.front().Stake * 100;
    cs.SECSY = base.y - ground.front().Elevation * 100;

    EraseNamedGroup(group);
    std::vector<AcGePoint3d> points;
    for (const GroundPointRow& p : ground) points.emplace_back(p.Stake * 100 + cs.SECSX, p.Elevation * 100 + cs.SECSY, 0);
    AddPolylineRange(points.data(), static_cast<int>(points.size()), group, 0, 1);

    SaveElevationOriginToProject(db, cs);
    SaveElevationOrigin(cs);
    SaveGroupBasePoint(db, group, base, kLayoutStateTable);
}
