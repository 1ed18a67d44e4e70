// The shape of a box-girder cross-section as the rebar drawings draw it: the outer outline from the
// span's record, the web faces of each box, and the cells with their chamfered outlines; and the
// slab width lists measured on it. Pure geometry: DrawBoxSection draws what BuildBoxSectionShape
// gives.
//
// The section stands with its bottom-edge centre at the point (X, Y), y up. Slopes are fractions
// with one sign convention on both halves: the deck runs through (X, Y + H), at y = Y + H + x'*sTR
// right of the centre and y = Y + H - |x'|*sTL left of it (x' = x - X); the bottom likewise.
//
// Outline vertex order (the slab width lists and the section rebar rely on it): the left tip's top,
// the crown, the right tip's top and underside, the right cantilever's break and root, the bottom
// vertices (a single box: its right and left bottom corners; several boxes: from the rightmost box's
// outer bottom corner, up and down the webs of every gap, to the leftmost box's outer corner), the
// left cantilever's root and break, the left tip's underside, and the first vertex again: twelve
// vertices for a single box, eighteen for two boxes.
#pragma once
#include <vector>

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/box_section_record.h"
#include "platform/ge/point.h"

// The outer web faces of one box, from the left: the bottom corners and where the webs meet the top
// slab (the cantilever roots of the outermost boxes).
struct SectionBoxFaces {
    AcGePoint3d leftBottom, leftTop, rightBottom, rightTop;
    int cell = -1;  // its cell among the shape's cells (a multi-cell box: the first of its cells)
};

// One cell: type 4, corners bottom left, bottom right, top right, top left; type 5, the top apex on
// the centre line fourth and the top left fifth. Its chamfered outline is empty when two of its
// lines are parallel and a corner has no point.
struct SectionCell {
    AcGePoint3d corners[5];
    int type = 4;
    BoxPointList outline;
    bool Built() const { return !outline.empty(); }
};

struct BoxSectionShape {
    BoxPointList outline;
    std::vector<SectionBoxFaces> boxes;  // from the left; one box for a multi-cell section
    std::vector<SectionCell> cells;      // in the order the section draws them
};

// The section of the span's record at the position (-1 the left support, 0 mid-span, 1 the right
// support) standing at the point. A section type none of the three gives the cantilevers and deck
// alone, with no box and no cell.
BoxSectionShape BuildBoxSectionShape(const BoxSectionRecord& record, int position, AcGePoint3d point);

// The cell's lines as the width lists read them: its left and right side (through the two chamfer
// ends on each web, the top end first) and its bottom edge (between the two bottom chamfer ends).
struct CellSides {
    AcGePoint3d leftTop, leftBottom, rightTop, rightBottom, bottomRight, bottomLeft;
};
CellSides SidesOfCell(const SectionCell& cell);

// The widths of the slabs' parts across the girder from left to right (Part of the section drawn
// first): the top slab at its upper and lower bar level, the bottom slab at its lower and upper bar
// level. Each list sums to the slab's width at its level; all four stay empty when a cell was left
// out or a face does not cross its level.
struct SlabWidthLists {
    std::vector<double> topUpper, topLower, bottomLower, bottomUpper;
};
SlabWidthLists MeasureSlabWidthLists(const BoxSectionRecord& record, int position, const BoxSectionShape& shape,
                                     const BoxRebarTable& rebar);
