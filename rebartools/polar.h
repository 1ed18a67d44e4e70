// The polar point and the direction of two points as values, for the bar and label geometry.
#pragma once

#include "draw/plane_geometry.h"
#include "platform/ge/point.h"

inline double Angle(AcGePoint3d a, AcGePoint3d b) {
    double t = 0;
    AngleOfPoints(a, b, &t);
    return t;
}

inline AcGePoint3d Polar(AcGePoint3d p, double angle, double distance) {
    AcGePoint3d q;
    PolarPoint(p, angle, distance, &q);
    return q;
}
