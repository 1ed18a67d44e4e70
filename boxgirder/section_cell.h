// The hollow of one box cell: the quadrilateral of its four faces (the underside of the top slab,
// the inner faces of its two webs, the top of the bottom slab), each corner cut by a chamfer whose
// legs run along the two faces that meet there. Every cross-section type builds its cells here.
#pragma once
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "platform/ge/point.h"

// The infinite line through two points, running from a to b.
struct SectionLine {
    AcGePoint3d a;
    AcGePoint3d b;
};

// The lines that bound a cell. A top or bottom that breaks under the crown gives each of its two
// corners its own line; an unbroken one is the same line twice.
struct CellLines {
    SectionLine left;
    SectionLine topAtLeft;
    SectionLine topAtRight;
    SectionLine right;
    SectionLine bottomAtRight;
    SectionLine bottomAtLeft;
};

// A built cell. Corners X1 to X4: upper left, upper right, lower right, lower left. Chamfer points
// c1 to c8 (c[0] to c[7]), each on an edge at one leg from a corner:
//   c1, c2  top edge X1-X2, CavityTopWidth from X1 and from X2;
//   c3, c4  right edge X2-X3, CavityTopHeight from X2, CavityBotHeight from X3;
//   c5, c6  bottom edge X3-X4, CavityBotWidth from X3 and from X4;
//   c7, c8  left edge X4-X1, CavityBotHeight from X4, CavityTopHeight from X1.
// A cell with an apex (the underside of the top slab breaking on the centre line) runs its top edge
// X1-apex-X2: c1 lies on X1-apex, c2 on apex-X2.
struct ChamferedCell {
    AcGePoint3d corners[4];
    AcGePoint3d c[8];
    bool hasApex = false;
    AcGePoint3d apex;

    // The outline in drawing order: c1, the apex when there is one, c2, ..., c8.
    std::vector<AcGePoint3d> Polygon() const;
    // The middle of the upper-left chamfer (c8-c1) and of the lower-right one (c4-c5), where their
    // labels start.
    AcGePoint3d TopLeftChamferMiddle() const;
    AcGePoint3d BottomRightChamferMiddle() const;
};

// Builds the cell of the lines with the chamfer legs of the section. false when a corner has no
// point (its two lines parallel, or a line through two equal points): the cell has no shape then,
// and *cell holds nothing to draw.
bool BuildChamferedCell(const CellLines& lines, const BoxSectionDims& section, const AcGePoint3d* apex,
                        ChamferedCell* cell);

// The point of the edge a-b at the distance leg from its end `from` (a or b): of the two points
// where the edge's line meets the circle of that radius round `from`, the first (along a -> b) when
// it lies on the edge, else the second. A leg the circle cannot take (not above 0) gives `from`.
AcGePoint3d ChamferPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d from, double leg);

AcGePoint3d Midpoint(AcGePoint3d p, AcGePoint3d q);
// p moved by dx and dy.
AcGePoint3d Moved(AcGePoint3d p, double dx, double dy);
