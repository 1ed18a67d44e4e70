// The outline test first, then the winding of the edges about the point: the turning adds up to a
// full turn inside and to nothing outside.
#include "draw/point_in_polygon.h"

#include <cmath>
#include "draw/plane_geometry.h"

int ClassifyPointInPolygon(const AcGePoint3d* vertices, int count, AcGePoint3d point) {
    if (!vertices || count < 1) return 0;
    if (IsPointOnSegment(vertices[count - 1], vertices[0], point)) return 1;
    for (int i = 0; i + 1 < count; ++i)
        if (IsPointOnSegment(vertices[i], vertices[i + 1], point)) return 1;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        double a = 0, b = 0;
        AngleOfPoints(point, vertices[i], &a);
        AngleOfPoints(point, vertices[(i + 1) % count], &b);
        double turn = b - a;
        while (turn > kPi) turn -= kTwoPi;
        while (turn <= -kPi) turn += kTwoPi;
        sum += turn;
    }
    return std::fabs(std::fabs(sum) - kTwoPi) < 0.0001 ? 2 : 0;
}
