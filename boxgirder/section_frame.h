// The cross-section of a box-girder span at mid-span or at a support, in its two forms:
//   - the layout form, bare (outer outline, cells, centre line), at the base point the bridge
//     layout's cross-section chose; the caller empties the group first;
//   - the general form, for the girder's general drawing: the same figure built at the origin,
//     with its dimensions and chamfer labels; it empties its group itself.
// The section type is the span's TransectType: "单箱单室", "单箱多室" or "多箱单室" (any other text
// draws nothing). Each form saves the current layer and makes it current again on every way out;
// outlines and cells go on "桥梁", the centre line on "点划线", dimensions on "标注" and labels on
// "注释", all into the group.
#pragma once
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The simply supported drawers (and the continuous constant-depth drawer's layout section) and the
// continuous drawers draw the same sections except at two edges:
//   - a multi-cell box of one cell: Simple bounds the cell on the right by the right web's inner
//     face, Continuous by the vertical through that face's foot (the two differ only for a leaning
//     web);
//   - a multi-box section: Simple draws two boxes or more, Continuous one or more.
enum class SectionRules { Simple, Continuous };

// What a section view reads of its drawer, and the point it hands back.
struct BoxSectionView {
    CString TransectType;
    BoxSectionDims Section;        // the record of the drawn position (mid-span or support)
    double SectionHeight = 0;      // H, the girder height on the centre line
    AcGePoint3d SectionBasePoint;  // (X0, Y0, Z0): the centre line's x and the bottom's left corner
    double SectionMagnification = 1;  // K: general form, the divisor of every dimension and label
    SectionRules Rules = SectionRules::Simple;
    DrawingParameters Parameters;  // the drawing's: the outline width, the notes and dimension styles
    // Written by both forms: the crown, the deck's top on the centre line.
    AcGePoint3d DeckCrownPoint;
    // Written by both forms: every outer outline drawn (one for each box standing apart), its
    // points in the order drawn (boxgirder/box_section_layout.h lays the same without drawing).
    std::vector<std::vector<AcGePoint3d>> Outlines;
};

void DrawLayoutBoxSection(BoxSectionView& view, const char* group);
// The general form is built at the origin whatever basePoint is offered (SectionBasePoint becomes
// the origin); basePoint only chooses how the point is asked for, and it is never asked.
void DrawGeneralBoxSection(BoxSectionView& view, const char* group, AcGePoint3d basePoint);
