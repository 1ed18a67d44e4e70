#include "boxgirder/multi_cell_section.h"

#include <cmath>

#include "boxgirder/section_drawing.h"
#include "boxgirder/single_box_outline.h"

namespace {

// The vertical at x, as a line from the bottom to the crown.
SectionLine Vertical(const SingleBoxOutline& box, double x) {
    const double z = box.A.at(0).z;
    return {AcGePoint3d(x, box.BottomY, z), AcGePoint3d(x, box.CrownY, z)};
}

// The lines of cell i of n at the pitch.
CellLines CellLinesOf(SectionDrawing& d, const SingleBoxOutline& box, int n, double pitch, int i) {
    const BoxSectionDims& s = d.S();
    // The axis of inner web j (1 to n - 1); n / 2 is the exact half.
    auto webAxis = [&](int j) { return box.X0 + (j - n / 2.0) * pitch; };
    const SectionLine left = i == 0 ? LeftWebInnerFace(box, s.WebPly) : Vertical(box, webAxis(i) + s.CenterWebPly / 2);
    SectionLine right = Vertical(box, webAxis(i + 1) - s.CenterWebPly / 2);
    // One cell alone: the continuous drawers keep the vertical through the right web's inner foot.
    if (i == n - 1 && (i != 0 || d.Rules() == SectionRules::Simple)) right = RightWebInnerFace(box, s.WebPly);

    const SectionLine topLeft = TopSlabUndersideLeft(box, s), topRight = TopSlabUndersideRight(box, s);
    bool leftOnLeft, rightOnLeft;  // whether each upper corner takes the left half's top line
    if (std::fmod(n, 2.0) == 0) {
        leftOnLeft = rightOnLeft = i < n / 2;
    } else {
        const int middle = (n - 1) / 2;
        leftOnLeft = i <= middle;
        rightOnLeft = i < middle;
    }
    const SectionLine bottom = BottomSlabTop(box, s);
    return {left, leftOnLeft ? topLeft : topRight, rightOnLeft ? topLeft : topRight, right, bottom, bottom};
}

}  // namespace

void DrawMultiCellSection(SectionDrawing& d) {
    const BoxSectionDims& s = d.S();
    const SingleBoxOutline box = DrawSingleBoxOutline(d);

    const int n = s.BoxNumber;
    if (n > 0) {
        const double pitch = (s.BottomWidth - 2 * s.WebPly + s.CenterWebPly) / n;
        for (int i = 0; i < n; ++i) {
            ChamferedCell cell;
            if (d.Cell(CellLinesOf(d, box, n, pitch, i), nullptr, i + 1, &cell) && d.IsGeneral())
                d.ChamferLabels(cell);
        }
    }
    DrawSingleBoxCentreLine(d, box);
}
