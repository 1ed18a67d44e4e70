// EOffset: a new curve beside a picked line, arc, lightweight polyline or spline whose distance
// from it grows linearly from a start distance to an end distance, on the side of a picked point.
#pragma once

void EOffset();
