#include "boxgirder/single_cell_section.h"

#include "boxgirder/section_drawing.h"
#include "boxgirder/single_box_outline.h"
#include "draw/plane_geometry.h"

namespace {

// General form: the left web's thickness square to the web, from the middle of its inner edge; the
// bottom slab's beside the lower-left chamfer; the top slab's halfway along the left top chamfer's
// reach to the centre line.
void DimensionCell(SectionDrawing& d, const SingleBoxOutline& box, const ChamferedCell& cell) {
    const BoxSectionDims& s = d.S();
    const double t = d.T();
    const AcGePoint3d web = Midpoint(cell.c[6], cell.c[7]);
    AcGePoint3d foot = web;
    PerpendicularFoot(box.A.at(0), box.A.at(10), web, &foot);
    d.Aligned(web, foot, foot);
    const AcGePoint3d bottom(cell.c[5].x + 3 * t, cell.c[5].y, cell.c[5].z);
    d.Vertical(bottom, Down(bottom, s.BottomDeckPly), AcGePoint3d(bottom.x - t, bottom.y, bottom.z));
    const AcGePoint3d top = Midpoint(cell.c[0], cell.apex);
    d.Vertical(top, Up(top, s.TopDeckPly), AcGePoint3d(top.x - t, top.y, top.z));
}

}  // namespace

void DrawSingleCellSection(SectionDrawing& d) {
    const BoxSectionDims& s = d.S();
    const SingleBoxOutline box = DrawSingleBoxOutline(d);

    const SectionLine bottom = BottomSlabTop(box, s);
    const CellLines lines{LeftWebInnerFace(box, s.WebPly), TopSlabUndersideLeft(box, s),
                          TopSlabUndersideRight(box, s),  RightWebInnerFace(box, s.WebPly),
                          bottom,                         bottom};
    const AcGePoint3d apex = TopSlabApex(box, s);
    ChamferedCell cell;
    if (d.Cell(lines, &apex, 1, &cell) && d.IsGeneral()) {
        DimensionCell(d, box, cell);
        d.ChamferLabels(cell);
    }
    DrawSingleBoxCentreLine(d, box);
}
