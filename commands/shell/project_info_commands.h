// The project information commands: DrawObj (the drawing-target choice of the menu window), PANum
// and SpanNum (the drawing ranges of the substructure and the superstructure) and Test (every
// entity onto the frame layer).
#pragma once

void DrawObj();
void PANum();
void SpanNum();
void Test();
