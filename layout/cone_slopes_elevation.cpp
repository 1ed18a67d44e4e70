// The cone fans and the embankment slope lines of the layout elevation.
#include "layout/cone_slopes_elevation.h"

#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "drafting/slope_lines.h"
#include "layout/bridge_end_rows.h"
#include "layout/cone_ends.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "platform/db/curve.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

// Metres: the stake of a slope line every 0.15 m of paper.
constexpr double kSlopeLineSpacing = 0.15;

// The first entity of a group, open for read while the holder lives; null when the group is missing
// or its first entity is no curve.
class FirstCurveOfGroup {
public:
    explicit FirstCurveOfGroup(const char* group) {
        AcDbObjectIdArray ids = GroupEntityIds(group);
        if (ids.empty()) return;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids.front(), AcDb::kForRead) != Acad::eOk) return;
        if (AcDbCurve::cast(entity)) {
            curve_ = entity;
        } else {
            entity->close();
        }
    }
    ~FirstCurveOfGroup() {
        if (curve_) curve_->close();
    }
    FirstCurveOfGroup(const FirstCurveOfGroup&) = delete;
    FirstCurveOfGroup& operator=(const FirstCurveOfGroup&) = delete;
    const AcDbEntity* get() const { return curve_; }

private:
    AcDbEntity* curve_ = nullptr;
};

// The ground line of the half the cone group is drawn for.
const char* GroundLineGroupFor(const CString& group) {
    if (group == "PRICK_L_V") return "GROUNDLINE_L_V";
    if (group == "PRICK_R_V") return "GROUNDLINE_R_V";
    return "GROUNDLINE_V";
}

}  // namespace

int DrawLayoutConeSlopeElevation(CDaoDatabase* db, const char* group, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("地形地物");
    std::vector<ConeSlopeRow> cones;
    RowRead read = ReadAllRows(db, cones);
    if (read.status == RowStatus::Failed) {
        acutPrintf("\n当前项目中没有锥坡设计信息。");
        return 0;
    }
    if (!ReportRowRead(read, kReadFailure)) return 0;
    if (cones.size() < 2) {
        acutPrintf("\n锥坡信息表中应有起点和终点两行数据。");
        return 0;
    }
    std::vector<SubstructureRow> supports;
    read = ReadSupports(db, &supports);
    if (!ReportRowRead(read, {ReadNeed::NoFailure, "数据库中不存在下构布置信息表！"})) return 0;
    if (!read) {
        RefuseInMessageBox("数据库中没有下构布置信息");
        return 0;
    }

    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    // Each end's cone top T and the embankment's end P on the design line.
    ConeEnd ends[2];
    AcGePoint3d embankmentEnds[2];
    for (int i = 0; i < 2; ++i) {
        double h = 0;
        if (!ConeEndOf(db, cones[i], supports, i == 1, &ends[i]) ||
            DesignElevationAtStake(db, ends[i].embankment, &h) != 1)
            return 0;
        embankmentEnds[i] = AcGePoint3d(ends[i].embankment * 100 + cs.SECSX, h * 100 + cs.SECSY, 0);
    }

    FirstCurveOfGroup ground(GroundLineGroupFor(group));
    if (!ground.get()) {
        acutPrintf("\n图中没有地面线，未绘制锥坡。");
        return 0;
    }
    FirstCurveOfGroup designLine("CENTERLINE_V");
    if (!designLine.get()) {
        acutPrintf("\n图中没有设计线，未绘制锥坡。");
        return 0;
    }

    // An end the ground data cannot give is left out here as in the plan.
    EraseNamedGroup(group);
    const double spacing = kSlopeLineSpacing * dp.TotalScale;
    const AcGeVector3d down(0, -1, 0);
    for (int i = 0; i < 2; ++i) {
        const ConeSlopeRow& cone = cones[i];
        if (cone.ConeSlope == 0 && cone.EmbankmentSlope == 0) continue;
        if (!ConeEndOnGround(db, ends[i], "立面图")) continue;
        if (cone.ConeSlope != 0) DrawConeSlopeElevation(ends[i].topPoint, cone.ConeSlope, ground.get(), i == 0 ? -1 : 1, group);
        if (cone.EmbankmentSlope != 0)
            DrawSlopeLines(ground.get(), designLine.get(), embankmentEnds[i], ends[i].topPoint, spacing, group, down);
    }
    return 1;
}

void PrickLm() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    ElementTarget target;
    CDaoDatabase* db = ChoosePerHalfProject(context, &target);
    if (!db) return;
    DrawLayoutConeSlopeElevation(db, ElementGroup("PRICK", target), context.parameters);
}
