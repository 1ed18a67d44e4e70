// Cutting the drawing at a picked closed polyline: CLIP keeps what lies inside it (or outside), and
// AREACOPY copies what lies inside into a new block inserted at a picked point.
#pragma once

void CLIP();
void AREACOPY();
