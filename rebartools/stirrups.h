// The stirrup commands: SIDE_RECT, a rectangular stirrup around two point bars at opposite corners;
// SIDE_CIRCLE, a circular stirrup around three point bars; SIDE_HELIX, a spiral stirrup drawn in
// elevation from its axis, winding diameter, pitch and turns. Each draws its bar on layer 钢筋 in
// the bar's group and, for a bar defined as a detail, records it (the rectangle by its corners, the
// ring and the spiral as references to the drawn polyline).
#pragma once

void SIDE_RECT();
void SIDE_CIRCLE();
void SIDE_HELIX();
