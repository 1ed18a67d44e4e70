// Point utilities.
#include "platform/ed/geometry_util.h"
#include <cmath>

ads_real acutAngle(const ads_point p1, const ads_point p2) {
    double a = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
    if (a < 0) a += 2 * M_PI;
    // atan2 of a tiny negative y gives 2π after the shift; the range stops short of it.
    return a >= 2 * M_PI ? 0.0 : a;
}

ads_real acutDistance(const ads_point p1, const ads_point p2) {
    return std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                     (p2[2] - p1[2]) * (p2[2] - p1[2]));
}

void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result) {
    // Written through temporaries so result may be pt itself.
    double x = pt[0] + dist * std::cos(angle), y = pt[1] + dist * std::sin(angle), z = pt[2];
    result[0] = x;
    result[1] = y;
    result[2] = z;
}
