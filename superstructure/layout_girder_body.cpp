/*
 * Hangs constant-depth girders in the layout elevation: a stake's design elevation, lowered by the
 * pavement thickness, gives a deck point, and the body spans between two such points.
 */
#include "superstructure/layout_girder_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"
#include "route/profile.h"
#include "project/drawing_coordinate_systems.h"

double PavementThickness(CDaoDatabase* project) {
    // Asked for every girder end the layout hangs: read once while the rows are kept.
    PavementRow pavement;
    return ReadFirstRowKept(project, pavement) ? pavement.CenterThickness : 0;
}

bool DesignDeckPoint(CDaoDatabase* project, double stake, AcGePoint3d* point) {
    double elevation = 0;
    if (DesignElevationAtStake(project, stake, &elevation) != 1) return false;
    // The thickness is in centimetres like the drawing, so it comes off the origin, not off the
    // elevation in metres.
    const AcGePoint3d origin(g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY - PavementThickness(project), 0);
    *point = AcGePoint3d();
    OffsetPointByMetres(origin, stake, elevation, point);
    return true;
}

// The mid-span point is taken from the profile itself, so on a vertical curve it can lie off the
// body's straight top.
int DrawHungGirderBody(CDaoDatabase* project, double midSpanStake, double length, double depth, const char* group,
                       double outlineWidth, AcGePoint3d* midSpanPoint) {
    // The length is centimetres: half of it over 100 is the half length in metres.
    AcGePoint3d start, end, middle;
    // A length of 1996 reaches 9.98 m each way; a failure here leaves midSpanPoint unwritten.
    if (!DesignDeckPoint(project, midSpanStake - length * 0.005, &start) || !DesignDeckPoint(project, midSpanStake + length * 0.005, &end) ||
        !DesignDeckPoint(project, midSpanStake, &middle))
        return 0;
    ScopedCurrentLayer layer("桥梁");
    // Depth is dropped vertically at both ends, keeping them plumb on a grade.
    const AcGePoint3d body[] = {start, AcGePoint3d(start.x, start.y - depth, 0), AcGePoint3d(end.x, end.y - depth, 0),
                                end};
    AddClosedPolyline(body, 4, group, outlineWidth);
    *midSpanPoint = middle;
    return 1;
}
