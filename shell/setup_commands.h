// The commands that prepare a drawing: Init (choose the current drawing and its settings), InitSteel
// (the same for interactive rebar drawings, then the frame and the rebar defaults), SetPara (the
// drafting settings), TK (the sheet frame at a picked point) and Reset (stretch the sheet); and
// the drafting set-up of interactive rebar drawings.
#pragma once
#include "shell/project/drawing_parameters.h"

void Init();
void InitSteel();
void SetPara();
void TK();
void Reset();

// Fills dp for the sheet and scale: the drawing's own record, else the sheet's styles. 0 for a
// sheet other than A0 to A4 when the drawing holds no record (dp unchanged).
int FillDrawingParameters(const char* sheet, double scale, DrawingParameters* dp);
// Layers, text styles and dimension styles at the symbol scale of dp.
void ApplyDraftingStyles(DrawingParameters dp);
