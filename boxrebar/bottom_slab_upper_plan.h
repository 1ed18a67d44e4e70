// The frame the bottom slab's upper-layer plan draws in: per span the stations of its bars (where
// the construction bars, the haunch bars and the transverse zone begin and end) with their route
// points, the route directions at its piers, the zones of the upper bar level across the slab, and
// the girder's end lines. The construction and longitudinal haunch bars (2x, 6x) are drawn in
// bottom_slab_upper_plan.cpp, the transverse bars (4x) and transverse haunch bars (5x) with their
// skewed bars and end zones in bottom_slab_upper_transverse.cpp.
#pragma once
#include <vector>

#include "boxrebar/plan_bars.h"

// The stations of span k, at 8k + the name; the girder's start and end at 8n and 8n + 1.
enum UpperPlanStation {
    kUpConstructionStart,  // the span's construction bars: their anchorage back from the thickening
    kUpConstructionEnd,
    kUpHaunchStartOuter,  // the longitudinal haunch bars: the projected anchorage into the diaphragm
    kUpHaunchEndOuter,
    kUpHaunchStartInner,  // and beyond the thickening's inner end
    kUpHaunchEndInner,
    kUpZoneStart,  // the transverse bars' zone: where the webs reach their mid-span thickness
    kUpZoneEnd,
};

struct UpperPlanFrame {
    UpperPlanFrame(const PlanBars& bars, const BoxRebarTable& table, const SlabWidthLists& slabWidths,
                   const BottomSlabSectionBars& sectionBars, const TransverseBarStakes& barStakes)
        : pb(bars), t(table), widths(slabWidths), section(sectionBars), stakes(barStakes) {}
    PlanBars pb;
    const BoxRebarTable& t;
    const SlabWidthLists& widths;           // the slab's parts across the girder
    const BottomSlabSectionBars& section;   // the registering section's bars
    const TransverseBarStakes& stakes;      // the elevation's transverse bars
    int spans = 0;
    int nB = 1;  // the first span's cells, or boxes of a multi-box girder
    CString type;
    bool multiBox = false;
    double BW0 = 0, BS0 = 0;
    double W = 0;                // the upper bar level's width
    std::vector<double> u;       // its parts across the slab from the first edge
    std::vector<double> zone, after;  // per box or cell: its zone's width and the width after it
    std::vector<double> T;       // the stations, 8 a span and the girder's two ends
    std::vector<AcGePoint3d> P;  // their route points
    std::vector<double> az;      // per span the route direction at its start and end pier
    AcDbObjectId EL0, EL1;       // the girder's end lines

    const CBoxGirderRebarDrawer& d() const { return pb.d; }
    const BoxSectionRecord& span(int k) const { return pb.d.Spans[static_cast<std::size_t>(k)]; }
    double U(std::size_t k) const { return k < u.size() ? u[k] : 0.0; }
    std::size_t At(int k, UpperPlanStation s) const { return static_cast<std::size_t>(8 * k + s); }
};

// The transverse bars of the upper layer, span by span.
void DrawBottomSlabUpperTransverseBars(UpperPlanFrame& f);
