// The set-up of the current drawing for the drawing commands: its parameters from the project, the
// fourteen text styles in the drawing's fonts, the arrow and leader blocks, the dimension styles,
// the layers of its drawing family, the current dimension style, and a save.
#pragma once

void LoadDrawingState();
