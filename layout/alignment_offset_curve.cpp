// The offset curve as a spline in the drawing.
#include "layout/alignment_offset_curve.h"

#include <vector>

#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/spline.h"
#include "platform/ed/print.h"
#include "route/route_offset_spline.h"

// Turns the route's alignment into offset points and those into one spline, appended to model
// space first because the group takes it by the id that yields.
int DrawAlignmentOffsetCurve(CDaoDatabase* db, const char* group, double s0, double s1, double off0, double ang0,
                             double off1, double ang1) {
    // An empty or reversed range, such as 120 to 120, ends without a message.
    if (s0 >= s1) return 0;
    ScopedCurrentLayer layer("路线");
    PlacedAlignment alignment;
    const RowRead read = LoadAlignment(db, &alignment);
    if (!read) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return 0;
    }
    std::vector<AcGePoint3d> points;
    if (!RouteOffsetPoints(alignment, {s0, s1, off0, ang0, off1, ang1}, &points)) {
        acutPrintf("\n%s的偏移线不在路线范围内，未绘制。", group);
        return 0;
    }
    AcDbObjectId id;
    // Zero fit tolerance keeps the curve on the points; they are moved out here, so don't read
    // them afterwards.
    AppendToModelSpace(id, new AcDbSpline(AcGePoint3dArray(std::move(points)), 26, 0.0));
    AddToNamedGroup(id, group);
    return 1;
}
