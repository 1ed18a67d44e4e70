// Where the current drawing's sheet frame lies: its paper and length come from the project's layout
// row of the current drawing, its size from the paper table, at the drawing's overall scale.
#pragma once
#include "platform/ge/point.h"
#include "project/drawing_context.h"

// The lower left corner (outCorner[0], outCorner[1]) of a frame of the paper about the centre at the
// scale; the frame is at least the paper's long side long. 0 (corner untouched) for a paper other
// than A0 to A4.
int PlaceDrawingFrame(AcGePoint3d centre, double scale, const char* paper, double length, double* outCorner);
// The context's drawing's frame about the centre at its overall scale: the first layout row of the
// context's project whose DrawingName is the drawing's and whose DrawingType contains its type gives
// the paper and length (A3 and 42 without one). Without the layout table the message is shown and the corner stays.
void GetDrawingFrame(const DrawingContext& context, AcGePoint3d centre, double* outCorner);
