// The drafting set-up of interactive rebar drawings: the drawing parameters for a sheet and scale,
// and the layers, text styles and dimension styles at their symbol scale.
#pragma once
#include "project/drawing_parameters.h"

// Fills dp for the sheet and scale: the drawing's own record, else the sheet's styles. 0 for a
// sheet other than A0 to A4 when the drawing holds no record (dp unchanged).
int FillDrawingParameters(const char* sheet, double scale, DrawingParameters* dp);
// Layers, text styles and dimension styles at the symbol scale of dp.
void ApplyDraftingStyles(DrawingParameters dp);
