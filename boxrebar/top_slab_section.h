// The top slab's bars in one cross-section, shared by its two halves: the transverse bars
// (top_slab_section_rebar.cpp) and the longitudinal dots with the dimensions
// (top_slab_section_longitudinal.cpp), drawn in one call of DrawTopSlabSectionRebar.
//
// The outline P runs clockwise from the left top corner: P[0] left top, P[1] crown, P[2] right top,
// P[3] right tip underside, P[4] right cantilever break, P[5] right web junction, …, P[n-5] the
// leftmost web's foot, P[n-4] left web junction, P[n-3] left break, P[n-2] left tip underside,
// P[n-1] = P[0]. A cell C of m points runs clockwise from its ceiling's left end (over the crown in
// the middle cell of an odd count): its left top haunch is C[m-2]–C[m-1], its right one
// C[m-8]–C[m-7], its web faces C[m-3]–C[m-2] and C[m-7]–C[m-6].
#pragma once
#include <vector>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/slab_bar_geometry.h"

struct TopSlabSection {
    CBoxGirderRebarDrawer& drawer;
    DrawnMarks& marks;  // the section's bar marks go in it
    const char* group;
    bool registering;
    int position;
    double h;
    const SectionFaces& section;  // the section being drawn
    int N;          // the first span's cells (boxes of a multi-box section)
    int S;          // the girder's spans less one
    bool multiBox;  // 多箱单室: one cell a box, joints between them
    double base;    // the sections' centre line x
    double offsetY;  // the sections' base point's height over this section's
    TopSlabSectionBars& bars;  // the registering section's bars: it fills them, a later section draws them
    const BoxPointList& P = section.outline;
    const std::vector<BoxPointList>& cells = section.cells;  // from the left

    const BoxRebarTable& rebar() const { return drawer.RebarTable; }
    AcGePoint3d p(int k) const { return P[static_cast<std::size_t>(k < 0 ? static_cast<int>(P.size()) + k : k)]; }
    // The middle cell of an odd count, drawn with its crown.
    bool MiddleCell(int i) const {
        return N % 2 == 1 && i == N / 2 && cells[static_cast<std::size_t>(i)].size() == 10;
    }
};

// The second half: the longitudinal dots, their labels and the dimensions.
void DrawTopSlabLongitudinalBars(TopSlabSection& s);
