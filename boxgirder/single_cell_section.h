// The single-box single-cell section ("单箱单室"): two webs, one cell, a top slab with two
// cantilevers and a bottom slab. The cell's top follows the underside of the top slab through its
// break on the centre line. The general form adds the outline's seventeen dimensions, the left
// web's thickness (square to the web), the bottom and top slab thicknesses and two chamfer labels.
#pragma once

class SectionDrawing;

void DrawSingleCellSection(SectionDrawing& d);
