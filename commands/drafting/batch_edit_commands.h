// Trimming and extending everything a fence line crosses in one go, and clearing a hole inside a
// picked closed polyline.
#pragma once

void BatTrim();
void BatExt();
void RectHole();
void CircleHole();
