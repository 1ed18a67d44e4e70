// The commands that prepare a drawing: Init (choose the current drawing and its settings), InitSteel
// (the same for interactive rebar drawings, then the frame and the rebar defaults), SetPara (the
// drafting settings), TK (the sheet frame at a picked point) and Reset (stretch the sheet).
#pragma once

void Init();
void InitSteel();
void SetPara();
void TK();
void Reset();
