// The stake text every route query and layout label uses.
#include "route/stake_text.h"

#include <cmath>

CString FormatStakeText(const char* lineMark, double stake) {
    // The kilometres as a whole double: no integer type overflows on a stake far along a route.
    double kilometres = std::trunc(stake * 0.001);
    double metres = std::fmod(stake, 1000.0);
    if (1000.0 - metres < 0.0001) {
        kilometres += 1;
        metres = 0.0;
    }
    CString text;
    text.Format("%s%.0f+%.3f", lineMark ? lineMark : "", kilometres + 0.0, metres);
    return text;
}
