// Turning a spline into a lightweight polyline and a lightweight polyline into a spline, and
// writing distances measured in the drawing into a text file.
#pragma once

void SP2P();
void P2SP();
void D2F();
