// The borehole columns. Each borehole takes at most StratumNum strata from [钻孔描述表], in the
// table's order: the column ends at the last one taken, the leader starts at the lowest.
#include "layout/boreholes.h"

#include <algorithm>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "drafting/annotation_symbols.h"
#include "draw/annotation_text.h"
#include "drafting/leader_note.h"
#include "layout/element_pattern.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/stake_labels.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "route/state_tables.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {


std::vector<const StratumRow*> StrataOf(const BoreholeRow& hole, const std::vector<StratumRow>& strata) {
    std::vector<const StratumRow*> taken;
    for (const StratumRow& s : strata) {
        if (static_cast<int>(taken.size()) >= hole.StratumNum) break;
        if (s.DrillNumber == hole.DrillNumber) taken.push_back(&s);
    }
    return taken;
}

// The ground under the column: at its left edge, a metre right of its axis (where the column's
// right edge meets it) and on its axis. False when the ground line does not reach the borehole.
struct ColumnGround {
    double left = 0, right = 0, axis = 0;
};
bool GroundAtColumn(CDaoDatabase* db, double stake, double w, ColumnGround* g) {
    return GroundElevationAtStake(db, stake - w * 0.01, &g->left) == 1 &&
           GroundElevationAtStake(db, stake + 1.0, &g->right) == 1 && GroundElevationAtStake(db, stake, &g->axis) == 1;
}

// One borehole; false when a base point could not be stored (the drawer then stops). A single
// borehole redrawn after an edit stores none.
bool DrawBorehole(CDaoDatabase* db, const BoreholeRow& hole, const std::vector<const StratumRow*>& strata,
                  const ColumnGround& ground, const CString& lineMark, const DrawingParameters& dp,
                  bool storeBasePoints = true) {
    const CString holeGroup = "Drill_" + hole.DrillNumber + "_V";
    const CString strataGroup = "Stratum_" + hole.DrillNumber + "_V";
    EraseNamedGroup(holeGroup);
    EraseNamedGroup(strataGroup);
    SetCurrentLayer("地质");
    const double w = dp.SymbolScale, th = AnnotationTextHeight();
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double x = hole.DrillStake * 100 + cs.SECSX;
    double lowest = strata.front()->StratumElev;
    for (const StratumRow* s : strata) lowest = std::min(lowest, s->StratumElev);
    const double last = strata.back()->StratumElev;
    const AcGePoint3d column[4] = {{x - w, ground.left * 100 + cs.SECSY, 0},
                                   {x - w, last * 100 + cs.SECSY, 0},
                                   {x + w, last * 100 + cs.SECSY, 0},
                                   {x + w, ground.right * 100 + cs.SECSY, 0}};
    AddPolylineRange(column, 4, holeGroup, 0, 1);
    for (const StratumRow* s : strata) {
        const double y = s->StratumElev * 100 + cs.SECSY;
        AddLinePolyline(AcGePoint3d(x - w, y, 0), AcGePoint3d(x + w, y, 0), holeGroup, 0);
    }
    const AcGePoint3d base(x, ground.axis * 100 + cs.SECSY, 0);
    if (storeBasePoints && !SaveGroupBasePoint(db, holeGroup, base, kLayoutStateTable)) return false;

    SetCurrentLayer("注释");
    const AcGePoint3d foot(x, lowest * 100 + cs.SECSY, 0);
    DrawLeaderNote(foot, AcGePoint3d(foot.x, foot.y - 3 * th, 0), hole.DrillNumber,
                   BoreholeStakeLabel(lineMark, hole.DrillStake), holeGroup);
    for (const StratumRow* s : strata) {
        CString text;
        text.Format("%.3f %s", s->StratumElev, static_cast<LPCTSTR>(s->StratumName));
        DrawElevationMark(AcGePoint3d(x + th + w, s->StratumElev * 100 + cs.SECSY, 0), text, holeGroup);
    }
    if (!storeBasePoints) return true;
    return SaveGroupBasePoint(db, strataGroup, base, kLayoutStateTable) && SaveGroupBasePoint(db, "Drill_V", base, kLayoutStateTable);
}

}  // namespace

int DrawBoreholes(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    std::vector<BoreholeRow> holes;
    std::vector<StratumRow> strata;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadAllRows(db, holes), kReadFailure) || !ReportRowRead(ReadAllRows(db, strata), kReadFailure) ||
        ReadFirstRow(db, info).status == RowStatus::Failed)
        return 0;
    if (holes.empty()) acutPrintf("\n钻孔资料表中没有钻孔。");
    const double w = dp.SymbolScale;
    for (const BoreholeRow& hole : holes) {
        if (hole.StratumNum < 1) continue;
        const std::vector<const StratumRow*> taken = StrataOf(hole, strata);
        if (taken.empty()) {
            acutPrintf("\n钻孔%s没有地层描述，未绘制。", static_cast<LPCTSTR>(hole.DrillNumber));
            continue;
        }
        ColumnGround ground;
        if (!GroundAtColumn(db, hole.DrillStake, w, &ground)) {
            acutPrintf("\n钻孔%s处没有地面高程，未绘制。", static_cast<LPCTSTR>(hole.DrillNumber));
            continue;
        }
        if (!DrawBorehole(db, hole, taken, ground, info.LineMark, dp)) return 0;
    }
    return SaveGroupBasePoint(db, "Drill_V", AcGePoint3d(0, 0, 0), kLayoutStateTable);
}

int RedrawBorehole(CDaoDatabase* db, const CString& number, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    std::vector<BoreholeRow> holes;
    std::vector<StratumRow> strata;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadAllRows(db, holes), kReadFailure) || !ReportRowRead(ReadAllRows(db, strata), kReadFailure) ||
        ReadFirstRow(db, info).status == RowStatus::Failed)
        return 0;
    EraseNamedGroup("Drill_" + number + "_V");
    EraseNamedGroup("Stratum_" + number + "_V");
    const BoreholeRow* hole = nullptr;
    for (const BoreholeRow& h : holes)
        if (h.DrillNumber == number) hole = &h;
    if (!hole) {
        acutPrintf("\n钻孔资料表中没有钻孔%s，未绘制。", static_cast<LPCTSTR>(number));
        return 0;
    }
    if (hole->StratumNum < 1) return 0;
    const std::vector<const StratumRow*> taken = StrataOf(*hole, strata);
    ColumnGround ground;
    if (taken.empty() || !GroundAtColumn(db, hole->DrillStake, dp.SymbolScale, &ground)) {
        acutPrintf("\n钻孔%s没有地层描述或地面高程，未绘制。", static_cast<LPCTSTR>(number));
        return 0;
    }
    return DrawBorehole(db, *hole, taken, ground, info.LineMark, dp, false) ? 1 : 0;
}

void Drill() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutProjectOpen(context.project)) return;
    DrawBoreholes(context.project, context.parameters);
}
