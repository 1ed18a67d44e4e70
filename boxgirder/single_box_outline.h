// The outer outline of a single box, of one cell or of several: the bottom, two outer webs, the two
// cantilevers and the deck that meets on the centre line at the crown; the lines its cells are
// bounded by; its seventeen dimensions and its centre line. The single-cell and the multi-cell
// sections share it.
#pragma once
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "boxgirder/section_cell.h"
#include "platform/ge/point.h"

class SectionDrawing;

// The deck at horizontal offset u from the centre line (u < 0 on the left) lies at
// crown + TopLeftSlope * u on the left and crown + TopRightSlope * u on the right; the cantilever
// underside lies SuspendHeight1, 2, 3 below it at the tip, at SuspendWidth1 from the tip and at the
// web root.
struct SingleBoxOutline {
    // A0 to A10 in drawing order: bottom left and right corners, right web root, right cantilever
    // break, right tip underside and top, the crown, left tip top and underside, left cantilever
    // break, left web root.
    std::vector<AcGePoint3d> A;
    double X0 = 0;
    double BottomY = 0;  // the bottom on the centre line: the mean of A0 and A1
    double CrownY = 0;
};

// The outline of the section record with the girder height H, its bottom's left corner at y = Y0 of
// the base point and its centre line at x = X0.
SingleBoxOutline BuildSingleBoxOutline(const BoxSectionDims& s, double height, AcGePoint3d base);

// The inner faces of the outer webs: each outer face moved WebPly horizontally into the box.
SectionLine LeftWebInnerFace(const SingleBoxOutline& box, double webPly);
SectionLine RightWebInnerFace(const SingleBoxOutline& box, double webPly);
// The underside of the top slab, TopDeckPly under the deck, left and right of its break on the
// centre line (TopSlabApex); both lines start at the break.
AcGePoint3d TopSlabApex(const SingleBoxOutline& box, const BoxSectionDims& s);
SectionLine TopSlabUndersideLeft(const SingleBoxOutline& box, const BoxSectionDims& s);
SectionLine TopSlabUndersideRight(const SingleBoxOutline& box, const BoxSectionDims& s);
// The top of the bottom slab, BottomDeckPly over the bottom, from right to left.
SectionLine BottomSlabTop(const SingleBoxOutline& box, const BoxSectionDims& s);

// Draws the outline of the drawing's record, makes A6 the crown and, in the general form, adds the
// outline's ten horizontal dimensions (the chain under the bottom, the chains under each cantilever,
// the two halves of the deck and its width above it) and seven vertical ones (the cantilever
// thicknesses at the tips, breaks and roots, the girder height on the centre line).
SingleBoxOutline DrawSingleBoxOutline(SectionDrawing& d);
// From 20 below the bottom to 20 above the crown on the centre line (drawing units, whatever the
// magnification).
void DrawSingleBoxCentreLine(SectionDrawing& d, const SingleBoxOutline& box);
