// The crossing road. Its edges stand half its width before and after its stake on the route and
// run at its pitch to the route, a centimetre on paper each way; the stake is written on a leader
// that rises at 45° from the route point (plan) and from the ground (elevation).
#include "layout/crossing_road.h"

#include <cmath>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/annotation_text.h"
#include "layout/element_pattern.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/stake_labels.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace {

constexpr double kDegree = 0.017453292519944444;
constexpr double kQuarterPi = 0.7853981633975;

struct RoutePoint {
    AcGePoint3d at;
    double direction = 0;
};

// The route point and direction of a stake; false when the stake lies on no element.
bool OnRoute(const PlacedAlignment& alignment, double stake, RoutePoint* p) {
    return PointAtStake(alignment, stake, &p->at) && DirectionAtStake(alignment, stake, &p->direction);
}

// A leader from the point up at 45° for a tenth of L, then level for L; its label half a text
// height above the middle of the level part.
AcGePoint3d DrawLeader(AcGePoint3d from, double L, const char* group) {
    const AcGePoint3d knee(from.x + 0.1 * L * std::cos(kQuarterPi), from.y + 0.1 * L * std::sin(kQuarterPi), 0);
    const AcGePoint3d leader[3] = {from, knee, {knee.x + L, knee.y, 0}};
    AddPolylineRange(leader, 3, group, 0, 1);
    return knee;
}

// The label in the notes style at its own height and width factor; its position.
AcGePoint3d DrawLabel(const DrawingParameters& dp, AcGePoint3d knee, double L, const CString& label,
                      const char* group) {
    const double th = AnnotationTextHeight(dp);
    const AcGePoint3d at(knee.x + L * 0.5, knee.y + th * 0.5, 0);
    AddText(at, label, AnnotationTextStyle(dp), group, th, 0, -1, 0);
    return at;
}

}  // namespace

int DrawCrossingRoad(CDaoDatabase* db, const DrawingParameters& dp) {
    SetCurrentLayer("桥梁");
    std::vector<CrossingRoadRow> roads;
    if (!ReportRowRead(ReadAllRows(db, roads), kReadFailure)) return 0;
    if (roads.empty()) {
        acutPrintf("\n被交道路信息表中没有数据，未绘制被交道路。");
        return 0;
    }
    const CrossingRoadRow& road = roads.back();
    const double s = road.StartStake, h = road.CrosswayWidth * 0.005, L = dp.TotalScale;
    PlacedAlignment alignment;
    if (!ReportRowRead(LoadAlignment(db, &alignment), kReadFailure)) return 0;
    RoutePoint edges[2], centre;
    if (!OnRoute(alignment, s - h, &edges[0]) || !OnRoute(alignment, s + h, &edges[1]) || !OnRoute(alignment, s, &centre)) {
        acutPrintf("\n被交道路桩号不在平曲线范围内，未绘制被交道路。");
        return 0;
    }
    double ground = 0;
    const bool onGround = GroundElevationAtStake(db, s, &ground) == 1;

    EraseNamedGroup("Crossway_H");
    EraseNamedGroup("Crossway_V");
    const CString label = CrossingRoadStakeLabel(s);
    for (const RoutePoint& edge : edges) {
        const double phi = road.Pitch * kDegree + edge.direction;
        AddLinePolyline(AcGePoint3d(edge.at.x + L * std::cos(phi), edge.at.y + L * std::sin(phi), 0),
                        AcGePoint3d(edge.at.x + L * std::cos(phi - ge::kPiShort), edge.at.y + L * std::sin(phi - ge::kPiShort), 0),
                        "Crossway_H", 0);
    }
    DrawLabel(dp, DrawLeader(centre.at, L, "Crossway_H"), L, label, "Crossway_H");
    if (!SaveGroupBasePoint(db, "Crossway_H", edges[0].at, kLayoutStateTable)) return 0;

    if (!onGround) {
        acutPrintf("\n被交道路桩号处没有地面高程，立面未标注被交道路。");
        return 0;
    }
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const AcGePoint3d knee = DrawLeader(AcGePoint3d(s * 100 + cs.SECSX, ground * 100 + cs.SECSY, 0), L, "Crossway_V");
    return SaveGroupBasePoint(db, "Crossway_V", DrawLabel(dp, knee, L, label, "Crossway_V"), kLayoutStateTable);
}

void CrossWay() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawCrossingRoad(context.project, context.parameters);
}
