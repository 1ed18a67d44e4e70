// The small geometry routines of the box-girder views: polylines from point lists and the chamfered
// outline of a box cell.
#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/entity_creators.h"
#include "draw/plane_geometry.h"

void CBoxGirderRebarDrawer::AddClosedPolylineFromArray(AcDbObjectId& out, const BoxPointList& points,
                                                       const char* group, double width) {
    out = AddClosedPolyline(points.data(), static_cast<int>(points.size()), group, width);
}

void CBoxGirderRebarDrawer::AddPolylineFromArray(AcDbObjectId& out, const BoxPointList& points, const char* group,
                                                 double width) {
    out = AddPolylineRange(points.data(), static_cast<int>(points.size()), group, width, 1);
}

namespace {

// The point `distance` from `from` along the direction from p to q.
AcGePoint3d Along(AcGePoint3d from, AcGePoint3d p, AcGePoint3d q, double distance) {
    double angle = 0;
    AngleOfPoints(p, q, &angle);
    AcGePoint3d out;
    PolarPoint(from, angle, distance, &out);
    return out;
}

}  // namespace

// a is cut along the top edges, b down the webs from the top, c along the bottom and d up the webs
// from the bottom; the apex of a type-5 cell keeps no chamfer.
void CBoxGirderRebarDrawer::BuildChamferedCellOutline(const AcGePoint3d* P, int type, double a, double b, double c,
                                                      double d, BoxPointList& out) {
    const std::size_t first = out.size();
    if (type == 4) {
        out.push_back(Along(P[3], P[3], P[2], a));
        out.push_back(Along(P[2], P[3], P[2], -a));
        out.push_back(Along(P[2], P[2], P[1], b));
        out.push_back(Along(P[1], P[2], P[1], -d));
        out.push_back(Along(P[1], P[1], P[0], c));
        out.push_back(Along(P[0], P[1], P[0], -c));
        out.push_back(Along(P[0], P[0], P[3], d));
        out.push_back(Along(P[3], P[0], P[3], -b));
    } else if (type == 5) {
        out.push_back(Along(P[4], P[4], P[3], a));
        out.push_back(P[3]);
        out.push_back(Along(P[2], P[3], P[2], -a));
        out.push_back(Along(P[2], P[2], P[1], b));
        out.push_back(Along(P[1], P[2], P[1], -d));
        out.push_back(Along(P[1], P[1], P[0], c));
        out.push_back(Along(P[0], P[1], P[0], -c));
        out.push_back(Along(P[0], P[0], P[4], d));
        out.push_back(Along(P[4], P[0], P[4], -b));
    } else {
        return;
    }
    out.push_back(out[first]);
}
