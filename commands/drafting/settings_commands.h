// The commands that open the drawing-wide settings dialogs of line widths (SetLW), text heights
// (SetTH) and fonts (SetTS); after OK the drawing is regenerated.
#pragma once

void SetLW();
void SetTH();
void SetTS();
