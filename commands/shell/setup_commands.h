// The commands that prepare a drawing: Init (choose the current drawing and its settings), InitSteel
// (the same for interactive rebar drawings, then the frame and the rebar defaults), SetPara (the
// drafting settings), TK (the sheet frame at a picked point) and Reset (stretch the sheet). The last
// three change a drawing Init set up, and refuse any other (DrawingSetUpByInit).
#pragma once

void Init();
void InitSteel();
void SetPara();
void TK();
void Reset();
