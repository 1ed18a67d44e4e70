/*
 * Recognises a full circle made of two half-circle arcs from its vertices and bulges, then reads
 * the centre and radius off one diameter.
 */
#include "draw/ring_shape.h"

#include <cmath>

#include "platform/db/polyline.h"

bool RingShape(const AcDbPolyline& p, AcGePoint3d* centre, double* radius) {
    AcGePoint2d a, b, c;
    if (p.numVerts() != 3 || p.getPointAt(0, a) != Acad::eOk || p.getPointAt(1, b) != Acad::eOk ||
        p.getPointAt(2, c) != Acad::eOk)
        return false;
    // A bulge of ±1 spans 180°, so a and b are opposite ends of a diameter.
    if (a.x != c.x || a.y != c.y || !(std::fabs(std::fabs(p.getBulgeAt(0)) - 1) < 1e-9) ||
        !(std::fabs(std::fabs(p.getBulgeAt(1)) - 1) < 1e-9))
        return false;
    if (centre) *centre = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    if (radius) *radius = std::hypot(b.x - a.x, b.y - a.y) / 2;
    return true;
}
