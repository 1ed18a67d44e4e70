/*
 * Two commands that gather picks and dialog values and hand them to the arrangement routines,
 * which do the drawing. Both make 钢筋 the current layer for their duration, propose a bar number
 * from the picked reference and draw a serial for the group name. A cancelled pick or dialog ends
 * the command before anything is arranged.
 */
#include "rebartools/parallel_arrangements.h"

#include <optional>

#include "draw/layers.h"
#include "draw/point_input.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"
#include "rebartools/arrangement_dialogs.h"
#include "rebartools/arrangement_picks.h"
#include "rebartools/arrangements.h"
#include "rebartools/polar.h"
#include "rebartools/edge_picks.h"

namespace {

// Closes the object on every way out.
struct Closing {
    // Stays null until a pick succeeds, so an early return closes just the objects opened so far.
    AcDbObject* object = nullptr;
    ~Closing() {
        if (object) object->close();
    }
};

}  // namespace

void RANGE_LINEAR() {
    acutPrintf("\n 平行等长度布置钢筋!");
    ScopedCurrentLayer layer("钢筋");
    ads_name reference;
    AcGePoint3d pick;
    AcDbObject* picked = PickEntityOrCancel("\n 选择参考钢筋:", reference, &pick, AcDb::kForRead);
    if (!picked) return;
    AcDbEntity* bar = AcDbEntity::cast(picked);
    if (!bar) {
        // The cast failed, so no entity pointer is passed on and the object is closed here.
        picked->close();
        return;
    }
    ads_point at = {pick.x, pick.y, 0};
    AcGePoint3d s1, s2;
    if (!GetPickedSegmentEnds(bar, at, &s1, &s2)) return;
    CParallelRebarDialog dialog;
    dialog.m_number = ProposedBarNumber(reference);
    {
        // The scope covers the dialog alone and ends before the prompts that follow.
        ModuleResourceScope resources;
        if (dialog.DoModal() != IDOK) return;
    }
    double direction = dialog.m_azimuth;
    // Mode 1 takes the typed azimuth; other modes ask for a direction along the picked segment.
    // Both are in degrees and are converted once in the call below, so 90 becomes about 1.5708.
    if (dialog.m_directionMode != 1) {
        const std::optional<double> picked = PickDirectionAlongEdge(pick, s1, s2, true, false);
        if (!picked) return;
        direction = *picked;
    }
    // Requested after the last point where the user can back out; the same serial goes into the
    // group name and the arrangement.
    const int serial = NextLinearRangeSerial();
    ArrangeParallelBars(CommandContext().parameters, RangeGroupName(1, serial).c_str(), reference, dialog.m_number, serial,
                        direction * kRadiansPerDegree, dialog.m_spacing, dialog.m_count, dialog.m_perpendicular,
                        dialog.m_along, dialog.m_labelFlag, s1, s2);
}

void RANGE_LINEAR_N() {
    acutPrintf("\n 平行不等长度布置钢筋!");
    ScopedCurrentLayer layer("钢筋");
    ads_name reference, edge1, edge2;
    AcGePoint3d pick, at1, at2;
    // Declared before the first pick so that the destructors run on each return below, after the
    // arrangement has used the open objects.
    Closing bar, first, second;
    bar.object = PickEntityOrCancel("\n 选择参考钢筋:", reference, &pick, AcDb::kForRead);
    if (!bar.object) return;
    // Offsetting and the side test need a polyline, so other entities are refused.
    auto* polyline = AcDbPolyline::cast(bar.object);
    if (!polyline) {
        AfxMessageBox(" 所选的不是多义线!");
        return;
    }
    first.object = PickEntityOrCancel("\n 选择排列方向边缘线<1>:", edge1, &at1, AcDb::kForRead);
    if (!first.object) return;
    second.object = PickEntityOrCancel("\n 选择排列方向边缘线<2>:", edge2, &at2, AcDb::kForRead);
    if (!second.object) return;
    CParallelUnequalRebarDialog dialog;
    dialog.m_number = ProposedBarNumber(reference);
    {
        ModuleResourceScope resources;
        if (dialog.DoModal() != IDOK) return;
    }
    // The pick on the bar is the base point, from which the prompt stretches its line.
    ads_point base = {pick.x, pick.y, 0}, d;
    if (acedGetPoint(base, "\n 选择放置方向:", d) != RTNORM) return;
    const AcGePoint3d D(d[0], d[1], 0);
    // A point on the bar lies on neither side, so it cannot give the spacing a sign. Otherwise a
    // spacing of 150 becomes -150 for a point on the left and stays 150 on the right.
    if (PointOnCurve(polyline, D)) {
        acutPrintf("\n 所选方向无效!");
        return;
    }
    // Offsets to the left of the bar's direction are negative.
    const double spacing = PointLeftOfCurve(polyline, D) ? -dialog.m_spacing : dialog.m_spacing;
    const int serial = NextLinearRangeSerial();
    ArrangeOffsetBars(RangeGroupName(1, serial).c_str(), dialog.m_number, serial, spacing, 0.0, dialog.m_count,
                      dialog.m_perpendicular, dialog.m_along, dialog.m_alongEdge2, dialog.m_labelFlag, polyline,
                      AcDbEntity::cast(first.object), AcDbEntity::cast(second.object));
}
