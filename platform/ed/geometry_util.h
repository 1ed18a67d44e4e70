// The host's small point utilities (acutAngle, acutDistance, acutPolar), in the XY plane.
#pragma once
#include "platform/db/resbuf.h"

// The angle of the line from p1 to p2, counter-clockwise from east, in [0, 2π).
ads_real acutAngle(const ads_point p1, const ads_point p2);
// The distance from p1 to p2 (in 3D, as the host measures it).
ads_real acutDistance(const ads_point p1, const ads_point p2);
// The point at a distance and angle from pt (z kept).
void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result);
