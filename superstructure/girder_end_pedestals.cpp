#include "superstructure/girder_end_pedestals.h"

#include <cmath>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "project/drawing_coordinate_systems.h"
#include "project/general_rows.h"
#include "superstructure/layout_girder_body.h"
#include "substructure/pier_views.h"
#include "substructure/placement_rows.h"

namespace {

// How far (m) a girder end may lie from the axis of the support it rests on.
constexpr double kEndReach = 2.0;

// The soffit's y at x on the straight line through a and b.
double SoffitY(AcGePoint3d a, AcGePoint3d b, double x) {
    if (b.x == a.x) return a.y;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace

int PedestalOutline(AcGePoint3d end, AcGePoint3d otherEnd, double distToBearing, double capTopY, AcGePoint3d out[4]) {
    if (!(distToBearing > 0) || otherEnd.x == end.x) return 0;
    const double inward = otherEnd.x > end.x ? 1.0 : -1.0;
    const double bearing = end.x + inward * distToBearing;
    if (!(SoffitY(end, otherEnd, bearing) - capTopY > kBearingRoom)) return 0;
    const double far = end.x + inward * 2 * distToBearing;
    out[0] = AcGePoint3d(end.x, capTopY, 0);
    out[1] = AcGePoint3d(far, capTopY, 0);
    out[2] = AcGePoint3d(far, SoffitY(end, otherEnd, far), 0);
    out[3] = AcGePoint3d(end.x, end.y, 0);
    return 4;
}

void DrawGirderEndPedestals(CDaoDatabase* db, CDaoDatabase* project, int span, double midSpanStake, double length,
                            double depth, double distToBearing, const char* group, double outlineWidth) {
    AcGePoint3d start, end;
    if (!DesignDeckPoint(project, midSpanStake - length * 0.005, &start) ||
        !DesignDeckPoint(project, midSpanStake + length * 0.005, &end))
        return;
    start.y -= depth;
    end.y -= depth;
    const AcGePoint3d origin(g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY, 0);
    ScopedCurrentLayer layer("桥梁");
    for (const int support : {span - 1, span}) {
        const bool atStart = support == span - 1;
        // A support row whose stake is not under the girder end (a stake left empty, which the
        // support's own drawing says) gives the end no pedestal and no second message.
        SubstructureRow row;
        const double endStake = midSpanStake + (atStart ? -0.005 : 0.005) * length;
        if (!ReadFirstRow(db, row, SubstructureRowOf(support)) || std::fabs(row.PierAbutStake - endStake) > kEndReach)
            continue;
        double stake = 0, elevation = 0;
        if (!LayoutElevationCapTop(db, support, &stake, &elevation)) continue;
        AcGePoint3d capTop;
        OffsetPointByMetres(origin, stake, elevation, &capTop);
        AcGePoint3d outline[4];
        if (PedestalOutline(atStart ? start : end, atStart ? end : start, distToBearing, capTop.y, outline) == 4)
            AddClosedPolyline(outline, 4, group, outlineWidth);
    }
}
