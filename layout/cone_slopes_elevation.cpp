// The cone fans and the embankment slope lines of the layout elevation.
#include "layout/cone_slopes_elevation.h"

#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "drafting/slope_lines.h"
#include "layout/bridge_end_rows.h"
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
        AfxMessageBox("数据库中没有下构布置信息", MB_OK);
        return 0;
    }

    const ConeSlopeRow &start = cones[0], &end = cones[1];
    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    const double stakes[4] = {supports.front().PierAbutStake - start.TopOffset,
                              supports.back().PierAbutStake + end.TopOffset, stretch.start, stretch.end};
    AcGePoint3d points[4];  // the cone tops T1, T2 and the embankment ends P1, P2
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    for (int i = 0; i < 4; ++i) {
        double h = 0;
        if (DesignElevationAtStake(db, stakes[i], &h) != 1) return 0;
        points[i] = AcGePoint3d(stakes[i] * 100 + cs.SECSX, h * 100 + cs.SECSY, 0);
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

    EraseNamedGroup(group);
    if (start.ConeSlope != 0) DrawConeSlopeElevation(points[0], start.ConeSlope, ground.get(), -1, group);
    if (end.ConeSlope != 0) DrawConeSlopeElevation(points[1], end.ConeSlope, ground.get(), 1, group);
    const double spacing = kSlopeLineSpacing * dp.TotalScale;
    const AcGeVector3d down(0, -1, 0);
    if (start.EmbankmentSlope != 0)
        DrawSlopeLines(ground.get(), designLine.get(), points[2], points[0], spacing, group, down);
    if (end.EmbankmentSlope != 0)
        DrawSlopeLines(ground.get(), designLine.get(), points[3], points[1], spacing, group, down);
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
