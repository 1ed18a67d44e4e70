// Trapezoid footings. One footing's outline in elevation (lengths along x) and in the side view
// (widths) is the same six points about its top centre: the top face, the sloping faces down to
// the base slab, the slab's upright sides; the slab's top edge shows across the face only where
// the faces toward the viewer slope.
#include "substructure/foundations/trapezoid_footing.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "substructure/foundations/footing_shape.h"
#include "substructure/foundations/footing_support.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using TrapezoidFootingLayout = values::Item<TrapezoidFootingValues, TrapezoidFootingRow>;
// Reading, taking over and handing down all go through this one table, so an entry cannot change
// for one without changing for the others. The skew names no column: its entry serves the record
// only and does not link it to Theta.
const TrapezoidFootingLayout kTrapezoidFootingValues[] = {
    {0, &TrapezoidFootingValues::FootingCount, &TrapezoidFootingRow::m},
    {1, &TrapezoidFootingValues::TopLength, &TrapezoidFootingRow::a},
    {2, &TrapezoidFootingValues::BottomLength, &TrapezoidFootingRow::b},
    {3, &TrapezoidFootingValues::TopWidth, &TrapezoidFootingRow::a1},
    {4, &TrapezoidFootingValues::BottomWidth, &TrapezoidFootingRow::b1},
    {5, &TrapezoidFootingValues::FootingHeight, &TrapezoidFootingRow::H},
    {6, &TrapezoidFootingValues::BaseHeight, &TrapezoidFootingRow::h1},
    {7, &TrapezoidFootingValues::FootingSpacing, &TrapezoidFootingRow::p},
    {8, &TrapezoidFootingValues::FootingSkew},
};

}  // namespace

CTrapezoidFootingDrawer::CTrapezoidFootingDrawer(int pierNumber, const PierPlacement& placement)
    : CFoundationDrawer(pierNumber, placement) {}

// The row type picks the database table, the layout says which member each column fills, and the
// predicate states what counts as a usable footing.
int CTrapezoidFootingDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    return ReadSpreadFooting<TrapezoidFootingRow>(db, cap, kTrapezoidFootingValues, *this,
                                                  [](const CTrapezoidFootingDrawer& footing) {
                                                      // At least one footing is required because the plan
                                                      // and elevation dimension footing FootingCount - 1,
                                                      // which would be index -1 for a count of zero.
                                                      return footing.FootingCount >= 1;
                                                  });
}

// Elevations are in metres and the height in centimetres, hence the 0.01: a height of 150 puts the
// second level 1.5 below the first. Assigning the whole list keeps repeated calls from piling up
// levels.
void CTrapezoidFootingDrawer::ComputeLowerInterface() {
    ControlElevations = {TopElevation, TopElevation - FootingHeight * 0.01};
}

// Mirrors GetLowerInterface through the same table, so each value returns to the member it was
// taken from.
void CTrapezoidFootingDrawer::SetUpperInterface(const FoundationInterface& record) {
    TakeOver(record, kTrapezoidFootingValues, *this);
}

FoundationInterface* CTrapezoidFootingDrawer::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    return HandDown(*this, 4, kTrapezoidFootingValues, out, pierOut);
}

// The scale is ignored and the rotation counts only in layout mode. That mode draws whole outlines
// without dimensions; otherwise each edge is split against the cap above.
void CTrapezoidFootingDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double a = TopLength, b = BottomLength, a1 = TopWidth, b1 = BottomWidth;
    // The skew is in radians here and its sine must not be zero. kt and kb are how far the top and
    // base edges slide along x at half their width: at 60 degrees and b1 = 300, kb is about 86.6,
    // and at 90 degrees both vanish.
    const double cot = std::cos(FootingSkew) / std::sin(FootingSkew), kt = a1 / 2 * cot, kb = b1 / 2 * cot;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawFoundationPlanTitle(*this, b1 / 2, group);
    CapFootprint above = CapOutline;
    // The shift to the cap's position is made on the local copy, so drawing the plan again does
    // not move CapOutline a second time.
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    // Which of the top face's edges show: all four with the hips where it tapers both ways, else
    // the edges along the direction that does not taper.
    const bool taperBoth = a > 0 && b > a && b1 > a1;
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    const TrapezoidFootingPlan shape = TrapezoidFootingPlanAt(*this, P);
    for (int i = 0; i < FootingCount; ++i) {
        std::array<AcGePoint3d, 4> A = shape.top[i], B = shape.base[i];
        if (LayoutMode)
            for (int j = 0; j < 4; ++j) {
                // All footings turn about the one point P rather than their own centres, which
                // keeps the row together as it rotates.
                A[j] = RotatedAbout(A[j], rotation, P);
                B[j] = RotatedAbout(B[j], rotation, P);
            }
        // The order matters to the layout branch below: base edges take places 0 to 3, and with
        // taper both ways the top edges take 4 to 7 and the hips 8 to 11.
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> edges;
        for (int j = 0; j < 4; ++j) edges.push_back({B[j], B[(j + 1) % 4]});
        if (taperBoth)
            for (int j = 0; j < 4; ++j) edges.push_back({A[j], A[(j + 1) % 4]});
        if (taperBoth)
            for (int j = 0; j < 4; ++j) edges.push_back({A[j], B[j]});
        // With no taper in length the top's ends reach the base's, so only its two lengthwise
        // edges are added. This case and the next both exclude taperBoth, so no top edge is
        // entered twice.
        if (a > 0 && b <= a) {
            edges.push_back({A[0], A[1]});
            edges.push_back({A[2], A[3]});
        }
        if (a > 0 && b1 <= a1) {
            edges.push_back({A[0], A[3]});
            edges.push_back({A[1], A[2]});
        }
        if (LayoutMode) {
            AddClosedPolyline(B.data(), 4, group, w);
            if (taperBoth) AddClosedPolyline(A.data(), 4, group, w);
            // Skips the edges already drawn as closed polylines. With a = 200, b = 400 and a1 = b1
            // = 300 there is no double taper, so it starts at 4 and draws the two crosswise top
            // edges.
            for (size_t e = taperBoth ? 8 : 4; e < edges.size(); ++e)
                AddLinePolyline(edges[e].first, edges[e].second, group, w);
            continue;
        }
        // Edges go in one at a time because a single edge may change linetype where it crosses the
        // cap's eight-point outline.
        for (const auto& [from, to] : edges)
            DrawLineSplitByOutline(above.data(), 8, from, to, group, w, Style.SolidLinetype, Style.DashedLinetype);
    }
    if (LayoutMode || !DrawDimensions) return;
    // Only the last footing of the row is dimensioned.
    const double cx = P.x + SideBySideOffset(FootingCount, FootingSpacing, FootingCount - 1), cy = P.y;
    ViewDimensions dims(Style, group);
    // Skew slides the front edge by -kb without changing its length: for cx = 0, b = 400 and kb =
    // 86.6 it runs from -286.6 to 113.4.
    dims.Skewed(AcGePoint3d(cx - b / 2 - kb, cy - b1 / 2, 0), AcGePoint3d(cx + b / 2 - kb, cy - b1 / 2, 0),
                AcGePoint3d(cx - b / 2 - kb, cy - b1 / 2 - 6 * S, 0), FootingSkew, DimensionText(b, Style));
    // The top length set out along the base's rear edge, centred on it.
    dims.Skewed(AcGePoint3d(cx + a / 2 + kb, cy + b1 / 2, 0), AcGePoint3d(cx - a / 2 + kb, cy + b1 / 2, 0),
                AcGePoint3d(cx + a / 2 + kb, cy + b1 / 2 + 3 * S, 0), FootingSkew, DimensionText(a, Style));
    const AcGePoint3d r1(cx + b / 2 + kb, cy + b1 / 2, 0), r2(cx + b / 2 - kb, cy - b1 / 2, 0);
    // A skew beyond 90 degrees makes kb negative and swaps which corner lies farther out, so the
    // larger x is taken to keep the dimension line clear of both.
    dims.Vertical(r1, r2, AcGePoint3d(std::max(r1.x, r2.x) + 6 * S, r1.y, 0), DimensionText(b1, Style));
    // These points lie on the base's slanting left edge at the height of the top's edges, which is
    // why they combine b / 2 with kt.
    const AcGePoint3d t1(cx - b / 2 + kt, cy + a1 / 2, 0), t2(cx - b / 2 - kt, cy - a1 / 2, 0);
    dims.Vertical(t1, t2, AcGePoint3d(std::min(t1.x, t2.x) - 3 * S, t1.y, 0), DimensionText(a1, Style));
}

// Only the geometry is multiplied by k. Annotation offsets stay in units of S and the texts give
// unscaled sizes, so b = 400 at k = 0.5 is drawn 200 wide and still labelled from 400.
void CTrapezoidFootingDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, a = TopLength, b = BottomLength, H = FootingHeight, h1 = BaseHeight;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    // Scaling about E moves the footing centres too: a centre 500 from E lands at 250 when k is
    // 0.5.
    auto scaled = [&](AcGePoint3d p) {
        const AcGePoint3d q(p.x, p.y, E.z);
        return k != 1 ? ScaledAbout(q, k, E) : q;
    };
    auto centre = [&](int i) { return AcGePoint3d(E.x + SideBySideOffset(FootingCount, FootingSpacing, i), E.y, E.z); };
    ScopedCurrentLayer layer;
    for (int i = 0; i < FootingCount; ++i) {
        // The outline is built with k already applied, so it must not go through scaled again.
        const auto T = TrapezoidFootingElevationAt(*this, i, E, k);
        // Set anew for each footing, because the centre line below leaves its own layer current.
        SetCurrentLayer("桥梁");
        AddClosedPolyline(T.data(), 6, group, w);
        // The faces toward the viewer slope: the slab's top edge shows across them.
        if (h1 > 0 && BottomWidth > TopWidth) AddLinePolyline(T[2], T[5], group, w);
        SetCurrentLayer("点划线");
        const AcGePoint3d c = scaled(centre(i));
        AddLinePolyline(AcGePoint3d(c.x, c.y + 2 * S, 0), AcGePoint3d(c.x, c.y - k * H - 2 * S, 0), group, -1);
    }
    if (!LayoutMode) {
        // Brings the control levels in line with the present top elevation and height before the
        // marks are drawn.
        ComputeLowerInterface();
        DrawFootingElevationMarks(*this, centre(0), H, group);
    }
    if (!DrawDimensions) return;
    const AcGePoint3d c = scaled(centre(FootingCount - 1));
    ViewDimensions dims(Style, group);
    dims.Horizontal(AcGePoint3d(c.x - k * b / 2, c.y - k * H, 0), AcGePoint3d(c.x + k * b / 2, c.y - k * H, 0),
                    AcGePoint3d(c.x - k * b / 2, c.y - k * H - 6 * S, 0), DimensionText(b, Style));
    dims.Horizontal(AcGePoint3d(c.x - k * a / 2, c.y, 0), AcGePoint3d(c.x + k * a / 2, c.y, 0),
                    AcGePoint3d(c.x - k * a / 2, c.y - 6 * S, 0), DimensionText(a, Style));
    dims.Vertical(AcGePoint3d(c.x + k * b / 2, c.y, 0), AcGePoint3d(c.x + k * b / 2, c.y - k * H, 0),
                  AcGePoint3d(c.x + k * b / 2 + 6 * S, c.y, 0), DimensionText(H, Style));
    // Without a base slab this dimension would have zero length.
    if (h1 > 0)
        dims.Vertical(AcGePoint3d(c.x - k * b / 2, c.y - k * H, 0), AcGePoint3d(c.x - k * b / 2, c.y - k * H + k * h1, 0),
                      AcGePoint3d(c.x - k * b / 2 - 3 * S, c.y - k * H, 0), DimensionText(h1, Style));
}

void CTrapezoidFootingDrawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double a1 = TopWidth, b1 = BottomWidth, H = FootingHeight, h1 = BaseHeight;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const auto T = TrapezoidFootingSideAt(*this, Q);
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddClosedPolyline(T.data(), 6, group, w);
    // This view looks along the length, so the taper in length decides whether the slab's edge
    // shows; the elevation tests the widths instead.
    if (h1 > 0 && BottomLength > TopLength) AddLinePolyline(T[2], T[5], group, w);
    // The marks belong to layout mode here, the opposite of the elevation, and do not depend on
    // DrawDimensions.
    if (LayoutMode) DrawFootingSideMarks(*this, Q, b1 / 2, H, topElevation, group);
    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    dims.Horizontal(AcGePoint3d(Q.x - b1 / 2, Q.y - H, 0), AcGePoint3d(Q.x + b1 / 2, Q.y - H, 0),
                    AcGePoint3d(Q.x - b1 / 2, Q.y - H - 6 * S, 0), DimensionText(b1, Style));
    dims.Horizontal(AcGePoint3d(Q.x - a1 / 2, Q.y, 0), AcGePoint3d(Q.x + a1 / 2, Q.y, 0),
                    AcGePoint3d(Q.x - a1 / 2, Q.y - 6 * S, 0), DimensionText(a1, Style));
    dims.Vertical(AcGePoint3d(Q.x + b1 / 2, Q.y, 0), AcGePoint3d(Q.x + b1 / 2, Q.y - H, 0),
                  AcGePoint3d(Q.x + b1 / 2 + 6 * S, Q.y, 0), DimensionText(H, Style));
    if (h1 > 0)
        dims.Vertical(AcGePoint3d(Q.x - b1 / 2, Q.y - H, 0), AcGePoint3d(Q.x - b1 / 2, Q.y - H + h1, 0),
                      AcGePoint3d(Q.x - b1 / 2 - 3 * S, Q.y - H, 0), DimensionText(h1, Style));
}
