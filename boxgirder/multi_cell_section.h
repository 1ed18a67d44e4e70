// The single-box multi-cell section ("单箱多室"): one box of BoxNumber cells divided by vertical
// inner webs of CenterWebPly, the single box's outline. The cells share the clear width between the
// outer webs at the pitch (BottomWidth - 2 WebPly + CenterWebPly) / BoxNumber: with an even count
// an inner web stands on the centre line, with an odd count the middle cell straddles it and its
// top edge is the chord across the top slab's break. A count below 1 draws no cell. The general form
// adds the outline's seventeen dimensions and two chamfer labels in every cell.
#pragma once

class SectionDrawing;

void DrawMultiCellSection(SectionDrawing& d);
