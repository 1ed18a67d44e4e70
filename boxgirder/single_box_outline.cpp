/*
 * Computes the eleven outline points from the section record, then draws and dimensions them.
 * BuildSingleBoxOutline fills A, and the face, slab and dimension code reads it by fixed index, so
 * reordering or adding a point means changing those readers too. DrawSingleBoxOutline returns the
 * box it drew, which lets the cell lines and the centre line start from the same points.
 */
#include "boxgirder/single_box_outline.h"

#include "boxgirder/section_drawing.h"

namespace {

void DimensionOutline(SectionDrawing& d, const SingleBoxOutline& box) {
    const std::vector<AcGePoint3d>& a = box.A;
    const BoxSectionDims& s = d.S();
    const double t = d.T(), x0 = box.X0, yc = box.CrownY, y0 = d.Base().y;
    const AcGePoint3d underBottom(a.at(0).x, y0 - 2 * t, a.at(0).z);
    d.Horizontal(a.at(0), a.at(1), underBottom);
    d.Horizontal(a.at(0), a.at(10), underBottom);
    d.Horizontal(a.at(1), a.at(2), underBottom);
    const AcGePoint3d underLeft(a.at(10).x, a.at(10).y - 2 * t, a.at(10).z);
    d.Horizontal(a.at(10), a.at(9), underLeft);
    d.Horizontal(a.at(8), a.at(9), underLeft);
    const AcGePoint3d underRight(a.at(2).x, a.at(2).y - 2 * t, a.at(2).z);
    d.Horizontal(a.at(2), a.at(3), underRight);
    d.Horizontal(a.at(4), a.at(3), underRight);
    const AcGePoint3d overDeck(x0, yc + t, a.at(6).z);
    d.Horizontal(a.at(7), a.at(6), overDeck);
    d.Horizontal(a.at(5), a.at(6), overDeck);
    d.Horizontal(a.at(5), a.at(7), AcGePoint3d(x0, yc + 3 * t, a.at(6).z));

    auto leftOf = [t](AcGePoint3d p) { return AcGePoint3d(p.x - t, p.y, p.z); };
    // A cantilever's depths where they stand apart: an outer part of no width puts its end's depth
    // at the tip (the tip's depth is no edge of the outline), an inner part of none its end's at the root.
    const bool tip = s.SuspendWidth1 > 0, outerEnd = s.SuspendWidth2 > 0;
    if (tip) d.Vertical(a.at(8), a.at(7), leftOf(a.at(7)));
    // Break and root points were built by going down from the deck, so going up by the same depth
    // lands on the deck again, where A holds no point.
    if (outerEnd) d.Vertical(a.at(9), Up(a.at(9), s.SuspendHeight2), leftOf(a.at(9)));
    d.Vertical(a.at(10), Up(a.at(10), s.SuspendHeight3), leftOf(a.at(10)));
    if (outerEnd) d.Vertical(a.at(3), Up(a.at(3), s.SuspendHeight2), leftOf(a.at(3)));
    d.Vertical(a.at(2), Up(a.at(2), s.SuspendHeight3), leftOf(a.at(2)));
    // Going down by H from the crown ends at BottomY, the middle of a sloping bottom and not one
    // of its corners.
    d.Vertical(a.at(6), Down(a.at(6), d.H()), AcGePoint3d(x0 - t, yc, a.at(6).z));
    if (tip) d.Vertical(a.at(4), a.at(5), AcGePoint3d(a.at(5).x + 2 * t, a.at(4).y, a.at(4).z));
}

}  // namespace

SingleBoxOutline BuildSingleBoxOutline(const BoxSectionDims& s, double height, AcGePoint3d base) {
    const double x0 = base.x, y0 = base.y, z0 = base.z;
    // The left corner stays at y0 and the slope raises the right one, so the centre line gets half
    // the rise. With BottomWidth 600 and BottomSlope 0.02 the right corner is 12 up and yb 6 up; a
    // height of 200 then puts the crown at 206.
    const double yb = y0 + s.BottomSlope * s.BottomWidth / 2;
    const double yc = yb + height;
    // The offset u is signed: a positive left slope lowers the left edge (0.02 at u = -500 gives
    // -10), while the right edge falls with a negative right slope.
    auto top = [&](double u) { return yc + (u <= 0 ? s.TopLeftSlope : s.TopRightSlope) * u; };
    auto at = [z0](double x, double y) { return AcGePoint3d(x, y, z0); };
    const double halfTop = s.TopWidth / 2;
    // With TopWidth 1200, SuspendWidth1 200 and SuspendWidth2 100, halfTop is 600, brk 400 and
    // root 300.
    const double root = halfTop - s.SuspendWidth1 - s.SuspendWidth2;  // the web roots' offset
    const double brk = halfTop - s.SuspendWidth1;                       // the cantilever breaks'
    const double leftBreak = -halfTop + s.SuspendWidth1;
    const double leftRoot = -halfTop + s.SuspendWidth1 + s.SuspendWidth2;

    SingleBoxOutline box;
    box.X0 = x0;
    box.CrownY = yc;
    box.A = {
        at(x0 - s.BottomWidth / 2, y0),
        at(x0 + s.BottomWidth / 2, y0 + s.BottomSlope * s.BottomWidth),
        at(x0 + root, top(root) - s.SuspendHeight3),
        at(x0 + brk, top(brk) - s.SuspendHeight2),
        at(x0 + halfTop, top(halfTop) - s.SuspendHeight1),
        at(x0 + halfTop, top(halfTop)),
        at(x0, yc),
        at(x0 - halfTop, top(-halfTop)),
        at(x0 - halfTop, top(-halfTop) - s.SuspendHeight1),
        at(x0 + leftBreak, top(leftBreak) - s.SuspendHeight2),
        at(x0 + leftRoot, top(leftRoot) - s.SuspendHeight3),
    };
    // Equal to CrownY less the height, which the centre line relies on.
    box.BottomY = (box.A[0].y + box.A[1].y) / 2;
    return box;
}

// Both ends move by the same amount, so the inner face keeps the web's lean, and webPly is
// measured horizontally, not square to the web. This face runs upwards, the right one downwards.
SectionLine LeftWebInnerFace(const SingleBoxOutline& box, double webPly) {
    return {Moved(box.A.at(0), webPly, 0), Moved(box.A.at(10), webPly, 0)};
}

SectionLine RightWebInnerFace(const SingleBoxOutline& box, double webPly) {
    return {Moved(box.A.at(2), -webPly, 0), Moved(box.A.at(1), -webPly, 0)};
}

// TopDeckPly is taken vertically, so the underside keeps the slope of the deck on either side.
AcGePoint3d TopSlabApex(const SingleBoxOutline& box, const BoxSectionDims& s) {
    return Moved(box.A.at(6), 0, -s.TopDeckPly);
}

SectionLine TopSlabUndersideLeft(const SingleBoxOutline& box, const BoxSectionDims& s) {
    return {TopSlabApex(box, s), Moved(box.A.at(7), 0, -s.TopDeckPly)};
}

SectionLine TopSlabUndersideRight(const SingleBoxOutline& box, const BoxSectionDims& s) {
    return {TopSlabApex(box, s), Moved(box.A.at(5), 0, -s.TopDeckPly)};
}

SectionLine BottomSlabTop(const SingleBoxOutline& box, const BoxSectionDims& s) {
    return {Moved(box.A.at(1), 0, s.BottomDeckPly), Moved(box.A.at(0), 0, s.BottomDeckPly)};
}

SingleBoxOutline DrawSingleBoxOutline(SectionDrawing& d) {
    const SingleBoxOutline box = BuildSingleBoxOutline(d.S(), d.H(), d.Base());
    d.Outline(box.A);
    d.SetCrown(box.A.at(6));
    if (d.IsGeneral()) DimensionOutline(d, box);
    return box;
}

void DrawSingleBoxCentreLine(SectionDrawing& d, const SingleBoxOutline& box) {
    // BottomY + H is the crown, so the 40 covers the 20 at each end: BottomY 6 and H 200 give a
    // line from -14 to 226 about a crown at 206.
    const double z = box.A.at(0).z;
    d.CentreLine(AcGePoint3d(box.X0, box.BottomY - 20, z), AcGePoint3d(box.X0, box.BottomY - 20 + d.H() + 40, z));
}
