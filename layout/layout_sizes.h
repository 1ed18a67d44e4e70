// The two sizes the layout elements draw their symbols and notes with: w, the drawing's symbol
// size (paper millimetres to drawing units), and th, the height of the notes text style.
#pragma once

double SymbolSize();
// The notes style's fixed height; 0 when the drawing has no such style.
double NoteHeight();
