// The polar point and the direction of two points as values, for the bar and label geometry, and
// the factors between radians and degrees the rebar tools keep in their records.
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

inline constexpr double kDegreesPerRadian = 57.29577951307855;
inline constexpr double kRadiansPerDegree = 0.017453292519944444;
