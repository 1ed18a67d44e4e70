// A line drawn in one linetype where it runs inside a closed outline and in another outside it: the
// edges of a lower part seen through the part above (hidden under it, visible beside it).
#pragma once
#include "platform/ge/point.h"

// The line P1-P2 in pieces on the current layer: the linetype insideLinetype where it runs inside the
// closed outline (count vertices, the last joined to the first), outsideLinetype outside it. Leaves
// "ByLayer" the current linetype.
void DrawLineSplitByOutline(const AcGePoint3d* outline, int count, AcGePoint3d P1, AcGePoint3d P2, const char* group,
                            double width, const char* outsideLinetype, const char* insideLinetype);
