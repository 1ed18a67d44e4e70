// The plan view of a box girder: the route's design line between the girder's ends (with a margin of
// the top width and the axis offset, kept 1 m inside the alignment) as the control points of a
// spline fitted through it, and the plans of the mode, each carried by the plan transform so that
// the girder's mean direction lies along x and the design line starts at the plan base point, under
// the elevation.
//
// Plans by mode (TOP "Box_f_l_H_TOP", BOTTOM "Box_f_l_H_BOTTOM", H "Box_f_l_H"):
//   0, 9  TOP the top slab with its title;      BOTTOM the bottom slab, no title
//   1     TOP the top slab's upper layer;       BOTTOM its lower layer
//   2     TOP the bottom slab's lower layer;    BOTTOM its upper layer
//   3     TOP the top slab;                     BOTTOM the bottom slab
//   4     H the tendon plan (the girder straight along its centre line) and details only, given the tendons
#include <memory>

#include "boxgirder/uniform_plan.h"
#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "platform/db/spline.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "route/route_offset_spline.h"
#include "project/refusals.h"

namespace {

constexpr double kQuarterTurn = 1.570796326795;

CString PlanGroup(const char* suffix, int firstSpan, int lastSpan) {
    CString name;
    name.Format("Box_%d_%d_%s", firstSpan, lastSpan, suffix);
    return name;
}

}  // namespace

AcGeMatrix3d CBoxGirderRebarDrawer::ComputePlanTransform(AcGePoint3d basePoint) {
    const double start = Spans.front().GirderStartStake, end = Spans.back().GirderEndStake;
    AcGePoint3d p0;
    StakeToPoint(Database, start, &p0);
    double a1 = 0, a2 = 0;
    StakeToAzimuth(Database, start, &a1);
    StakeToAzimuth(Database, end, &a2);
    // The mean of the two end directions, taken the short way round: directions of 359 and 1 degree
    // give 0, not 180 (a girder drawn the wrong way round).
    return PlanTransform(p0, basePoint, PlanRotationAngle(2, a1, a2));
}

int CBoxGirderRebarDrawer::DrawBoxPlanView(bool, GirderSheetViews& views, BoxTendons* tendons) {
    ScopedCurrentLayer keepLayer;
    AcGePoint3d base;
    if (!GetPointOrOrigin(&base, "\n请定位箱梁平面图设计线起点:", true)) return 0;
    base.x = views.bases.elevation.x;
    views.bases.plan = base;
    if ((!DrawsSlabPlans() && Mode != 4) || Spans.empty()) return 1;
    if (Mode == 4) {
        // The tendon plan is the girder's own, straight along its centre line: no route is read.
        const CString group = PlanGroup("H", FirstSpan, LastSpan);
        EraseNamedGroup(group);
        if (tendons) DrawTendonPlanDetails(*tendons, views.bases.plan, group);
        return 1;
    }

    // The stretch of the route was read and checked with the girder (ReadPlanStretch).
    std::unique_ptr<AcDbSpline> spline(
        BuildRouteOffsetSpline(Database, PlanStartStake, PlanEndStake, 0.0, kQuarterTurn, 0.0, kQuarterTurn));
    if (!spline || spline->isNull()) {
        RefuseInMessageBox("无法沿平曲线生成箱梁平面图的设计线!");
        return 0;
    }
    // The spline's control points, not its fit points: within a millimetre of the design line
    // with points a metre apart.
    BoxPointList designLine(static_cast<std::size_t>(spline->numControlPoints()));
    for (int i = 0; i < spline->numControlPoints(); ++i) spline->getControlPointAt(i, designLine[i]);
    spline.reset();

    const CString topGroup = PlanGroup("H_TOP", FirstSpan, LastSpan);
    const CString bottomGroup = PlanGroup("H_BOTTOM", FirstSpan, LastSpan);
    auto plan = [&](bool topSlab, const CString& group, int layerIndex, int titleFlag, AcGePoint3d at) {
        const AcGeMatrix3d transform = ComputePlanTransform(at);
        EraseNamedGroup(group);
        if (topSlab)
            DrawTopSlabPlan(designLine, transform, views, group, layerIndex, titleFlag);
        else
            DrawBottomSlabPlan(designLine, transform, views, group, layerIndex, titleFlag);
    };
    switch (Mode) {
        case 0:
        case 9: {
            plan(true, topGroup, 0, 1, base);
            AcGePoint3d second;
            if (GetPointOrOrigin(&second, "\n请定位底板平面基点:", true)) {
                base.y = second.y;
                plan(false, bottomGroup, 0, 0, base);
            }
            break;
        }
        case 1:
            plan(true, topGroup, 0, 1, base);
            plan(true, bottomGroup, 1, 1, base);
            break;
        case 2:
            plan(false, topGroup, 0, 1, base);
            plan(false, bottomGroup, 1, 1, base);
            break;
        case 3:
            plan(true, topGroup, 0, 1, base);
            plan(false, bottomGroup, 0, 0, base);
            break;
        default: break;
    }
    return 1;
}
