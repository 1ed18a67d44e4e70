// Where the current drawing's sheet frame lies: its paper and length come from the project's layout
// row of the current drawing, its size from the paper table, at the drawing's overall scale.
#pragma once
#include "platform/ge/point.h"

// The lower left corner (outCorner[0], outCorner[1]) of a frame of the paper about the centre at the
// scale; the frame is at least the paper's long side long. 0 (corner untouched) for a paper other
// than A0 to A4.
int PlaceDrawingFrame(AcGePoint3d centre, double scale, const char* paper, double length, double* outCorner);
// The current drawing's frame about the centre: the first layout row whose DrawingName is the
// registry's current drawing and whose DrawingType contains its type gives the paper and length
// (A3 and 42 without one). Without the layout table the message is shown and the corner stays.
void GetDrawingFrame(AcGePoint3d centre, double* outCorner);
