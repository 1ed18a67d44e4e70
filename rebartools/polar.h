// The polar point and the direction of two points as values (draw/plane_geometry.h), for the bar and
// label geometry, and the factors between radians and degrees the rebar tools keep in their records.
#pragma once

#include "draw/plane_geometry.h"
#include "platform/ge/point.h"

inline constexpr double kDegreesPerRadian = 57.29577951307855;
inline constexpr double kRadiansPerDegree = 0.017453292519944444;
