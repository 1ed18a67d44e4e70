// The level mark's triangle, the symbol every elevation mark of the drawings stands on.
#pragma once
#include "platform/ge/point.h"

// A triangle of half-base s with its apex on P, pointing down onto P for direction >= 0 and up for
// direction < 0, on layer 标注 (left current).
void DrawElevationTriangle(AcGePoint3d P, const char* group, double s, double direction);
