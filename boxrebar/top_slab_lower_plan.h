// The frame the top slab's lower-layer plan draws in: per span the route directions at its piers
// and its end-diaphragm faces, and the route points where its bars start and end; the cells' zone
// widths across the slab; the girder's limit lines c_l inside its ends. The longitudinal families
// (3a/3b, 4x, 9x) are drawn in top_slab_lower_plan.cpp, the cells' transverse bars (7x, 8x) in
// top_slab_lower_cells.cpp, the cantilevers' and joints' rows (6a–6f, 7x, 8x) in
// top_slab_lower_rows.cpp.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "boxrebar/plan_bars.h"
#include "boxrebar/slab_marks.h"

// The stations of a span's points, by name (P(j, k) of the span).
enum LowerPlanPoint {
    kLpGirderStart,
    kLpGirderEnd,
    kLpDiaphragmStart,  // the inner faces of the end diaphragms
    kLpDiaphragmEnd,
    kLpWebChangeStart,  // the ends of the web transitions
    kLpWebChangeEnd,
    kLpLowerBarStart,  // the span-wise lower longitudinal bars' ends
    kLpLowerBarEnd,
    kLpHaunchStartOuter,  // the longitudinal haunch bars' ends: Rh outside the thickening at the
    kLpHaunchEndOuter,    // span's start and end (in the diaphragms),
    kLpHaunchStartInner,  // and Rh beyond its inner end
    kLpHaunchEndInner,
    kLpPointCount,
};

struct LowerPlanFrame {
    LowerPlanFrame(const PlanBars& bars, const BoxRebarTable& table, const SlabWidthLists& slabWidths,
                   const TopSlabSectionBars& sectionBars)
        : pb(bars), t(table), widths(slabWidths), section(sectionBars) {}
    PlanBars pb;
    const BoxRebarTable& t;
    const SlabWidthLists& widths;         // the slab's parts across the girder
    const TopSlabSectionBars& section;    // the registering section's bars
    int spans = 0;  // n
    int B = 1;      // cells, or boxes of a multi-box girder
    bool multi = false;
    double W = 0;   // the first span's top width
    double cl = 0;  // the lower cover, the girder's limit lines inside its ends
    // Per span: the route directions at its start and end pier and at its diaphragm faces, and its
    // points; the girder's limits Q0, Q1 and the through bars' ends Q2, Q3.
    std::vector<std::array<double, 4>> az;
    std::vector<std::array<AcGePoint3d, kLpPointCount>> P;
    AcGePoint3d Q[4];
    // The cells across the slab from its first edge: where each cell zone starts (from the
    // cantilever zone's end), its width, and the width to the next.
    std::vector<double> cellStart, cellW, gap;
    double stakeL = 0;  // the leader stake: the middle of the first span's girder
    AcDbObjectId startLine, endLine;
    // The label lines of every span's start and end (2j, 2j + 1); the girder's two ends' serve the
    // cantilevers' and joints' rows as well.
    std::vector<EndLabelLines> ends;

    const CBoxGirderRebarDrawer& d() const { return pb.d; }
    const BoxSectionRecord& span(int j) const { return pb.d.Spans[static_cast<std::size_t>(j)]; }
    double X(std::size_t k) const;  // widths.topLower[k], 0 past its end
    double Inner0() const { return X(0) + X(1) + X(2); }
    double Wj(int j) const { return span(j).Section[0].TopWidth; }
    // A limit line through the span's point along its start or end skew, for the top width W.
    AcDbObjectId SpanLimit(int j, LowerPlanPoint p, bool atStart, double width) const;
    // The mark's leader to a guide along the girder 3h outside the edge of the side (top width w).
    void Leader(const std::string& mark, const std::vector<AcGePoint3d>& points, bool positiveSide, double w) const;
};

// The stations (cm) of a row's bars in one span from U to V by the span's place in the girder
// ("单跨", "左边跨", "中跨", "右边跨"): from both ends inward at the spacing st, the end margins c_l at
// a girder end and none at a pier of an end span, st from a middle span's piers; what the count
// leaves over widens the spacings next to the girder ends. A middle bar where the two halves end
// 2 st apart, one bar at the middle of a span that holds only one; pierAfter adds the span's end.
std::vector<double> RowSpanStations(const CString& position, double U, double V, double cl, double st, bool pierAfter);

// The cells' lower transverse bars and haunch bars, span by span.
void DrawTopSlabLowerCellBars(LowerPlanFrame& f);
// The cantilevers' lower transverse bars and the joints' bars, each a row along the whole girder.
void DrawTopSlabLowerRowBars(LowerPlanFrame& f);
