// The polygonal thin wall. Plan x runs across the bridge (along the cap), plan y along it, the first
// end at y = P.y + S/2. In elevation the step and the inner faces show solid or hidden by the signs
// of the side offset t and the step height J.
#include "substructure/bodies/polygon_thin_wall_body.h"

#include <algorithm>
#include <limits>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

struct Segment {
    AcGePoint3d from, to;
};

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PolygonThinWallBodyLayout = values::Item<CPolygonThinWallBodyDrawer, PolygonThinWallBodyRow>;
const PolygonThinWallBodyLayout kPolygonThinWallBodyValues[] = {
    {0, &CPolygonThinWallBodyDrawer::L, &PolygonThinWallBodyRow::L},
    {1, &CPolygonThinWallBodyDrawer::t, &PolygonThinWallBodyRow::t},
    {2, &CPolygonThinWallBodyDrawer::E1, &PolygonThinWallBodyRow::E1},
    {3, &CPolygonThinWallBodyDrawer::E2, &PolygonThinWallBodyRow::E2},
    {4, &CPolygonThinWallBodyDrawer::T1, &PolygonThinWallBodyRow::T1},
    {5, &CPolygonThinWallBodyDrawer::T2, &PolygonThinWallBodyRow::T2},
    {6, &CPolygonThinWallBodyDrawer::M, &PolygonThinWallBodyRow::M},
    {7, &CPolygonThinWallBodyDrawer::K, &PolygonThinWallBodyRow::K},
    {8, &CPolygonThinWallBodyDrawer::Height},
    {9, &CPolygonThinWallBodyDrawer::J, &PolygonThinWallBodyRow::J},
};

}  // namespace

CPolygonThinWallBodyDrawer::CPolygonThinWallBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CShaftBodyDrawer(pierNumber, placement) {}

int CPolygonThinWallBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapDepth = CapAboveOf(cap, Placement.Gradient).Dc;
    if (!BuildCapFootprint(cap, &Footprint)) return 0;
    PolygonThinWallBodyRow row;
    if (!ReadFirstRow(db, row, MemberRowOf(PolygonThinWallBodyRow::kTable, PierNumber))) {
        ShowMissingBodyRow(PierNumber);
        return 0;
    }
    values::FromRow(row, kPolygonThinWallBodyValues, *this);
    // The step, in this order: no height, no step; no length, no step; as long as the section or
    // longer, the whole top and no step.
    if (J == 0) K = 0;
    if (K <= 0) {
        K = 0;
        J = 0;
    }
    if (SectionLength() <= K) {
        K = SectionLength();
        J = 0;
    }
    // The sizes are the table's; only the height must leave a wall under the cap.
    return TakeHeightUnderCap(db, PolygonThinWallBodyRow::kTable, "H", row.H, nullptr);
}

void CPolygonThinWallBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kPolygonThinWallBodyValues, *this);
}

BodyInterface* CPolygonThinWallBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kPolygonThinWallBodyValues, out, pierOut);
}

std::array<AcGePoint3d, 12> CPolygonThinWallBodyDrawer::PlanCorners(AcGePoint3d P) const {
    const double S = SectionLength();
    // Without an end block or transition an end is as long as the middle part.
    const bool firstEnd = E1 != 0 || T1 != 0, secondEnd = E2 != 0 || T2 != 0;
    const double c1 = firstEnd ? t : 0, w1 = firstEnd ? L : L - 2 * t;
    const double c2 = secondEnd ? t : 0, w2 = secondEnd ? L : L - 2 * t;
    std::array<AcGePoint3d, 12> V;
    V[0] = AcGePoint3d(P.x + (L - 2 * t) / 2, P.y + S / 2 - E1 - T1, P.z);
    V[1] = V[0] + AcGeVector3d(c1, T1, 0);
    V[2] = V[1] + AcGeVector3d(0, E1, 0);
    V[3] = V[2] - AcGeVector3d(w1, 0, 0);
    V[4] = V[3] - AcGeVector3d(0, E1, 0);
    V[5] = V[4] + AcGeVector3d(c1, -T1, 0);
    V[6] = AcGePoint3d(P.x - (L - 2 * t) / 2, P.y - S / 2 + E2 + T2, P.z);
    V[7] = V[6] + AcGeVector3d(-c2, -T2, 0);
    V[8] = V[7] - AcGeVector3d(0, E2, 0);
    V[9] = V[8] + AcGeVector3d(w2, 0, 0);
    V[10] = V[9] + AcGeVector3d(0, E2, 0);
    V[11] = V[10] + AcGeVector3d(-c2, T2, 0);
    return V;
}

void CPolygonThinWallBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double S = SectionLength(), w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    std::array<AcGePoint3d, 12> V = PlanCorners(P);
    std::vector<Segment> edges;
    for (int i = 0; i < 12; ++i) edges.push_back({V[i], V[(i + 1) % 12]});
    // The step line runs across the section, from its right edge to its left, at K from the first end.
    if (0 < K && K < S) {
        const double y = P.y + S / 2 - K;
        double right = -std::numeric_limits<double>::infinity(), left = std::numeric_limits<double>::infinity();
        for (const Segment& e : edges) {
            if (e.from.y == e.to.y || y < std::min(e.from.y, e.to.y) || y > std::max(e.from.y, e.to.y)) continue;
            const double x = e.from.x + (e.to.x - e.from.x) * (y - e.from.y) / (e.to.y - e.from.y);
            right = std::max(right, x);
            left = std::min(left, x);
        }
        edges.push_back({AcGePoint3d(right, y, P.z), AcGePoint3d(left, y, P.z)});
    }

    ScopedCurrentLayer layer("虚线");
    if (LayoutMode) {
        for (AcGePoint3d& v : V) v = RotatedAbout(v, rotation, P);
        SetCurrentLayer("虚线");
        AddClosedPolyline(V.data(), 12, group, w);
        if (edges.size() > 12)
            AddLinePolyline(RotatedAbout(edges.back().from, rotation, P), RotatedAbout(edges.back().to, rotation, P),
                            group, w);
        return;
    }
    CapFootprint above = Footprint;
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    for (const Segment& e : edges) {
        // An end without block and transition makes corners meet: such an edge is no line.
        if (e.from.isEqualTo(e.to)) continue;
        SetCurrentLayer("桥梁");
        DrawLineSplitByOutline(above.data(), 8, e.from, e.to, group, w, Style.SolidLinetype, Style.DashedLinetype);
    }
}

void CPolygonThinWallBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, g = Placement.Gradient, w = Style.ThickLineWidth;
    const double a = 0.005 * s * g * L, r = 0.01 * s * g * (L / 2 - t);
    const double U = s * (L / 2 - t), U2 = s * (L / 2 - 2 * t), X = s * L / 2, j = s * J, h = s * Height;
    auto at = [&](double dx, double dy) { return AcGePoint3d(E.x + dx, E.y + dy, E.z); };
    auto line = [&](const char* layer, AcGePoint3d p, AcGePoint3d q) {
        SetCurrentLayer(layer);
        AddLinePolyline(p, q, group, w);
    };

    ScopedCurrentLayer layer("桥梁");
    const AcGePoint3d outline[4] = {at(X, a), at(-X, -a), AcGePoint3d(E.x - X, E.y - h, 0),
                                    AcGePoint3d(E.x + X, E.y - h, 0)};
    AddClosedPolyline(outline, 4, group, w);
    const char* solid = "桥梁";
    const char* hidden = "虚线";
    if (t > 0) {
        if (J > 0) {
            line(solid, at(X, a + j), at(-X, -a + j));
            line(solid, at(X, a + j), at(X, a));
            line(solid, at(-X, -a + j), at(-X, -a));
            line(hidden, at(U, r + j), at(U, -h));
            line(hidden, at(-U, -r + j), at(-U, -h));
        } else {
            if (J < 0) line(hidden, at(X, a + j), at(-X, -a + j));
            line(hidden, at(U, r), at(U, -h));
            line(hidden, at(-U, -r), at(-U, -h));
        }
    } else if (t == 0) {
        if (J > 0) {
            line(solid, at(X, a + j), at(-X, -a + j));
            line(solid, at(X, a + j), at(X, a));
            line(solid, at(-X, -a + j), at(-X, -a));
        } else if (J < 0) {
            line(hidden, at(X, a + j), at(-X, -a + j));
        }
    } else if (J > 0) {
        line(solid, at(U, a + j), at(-U, -a + j));
        line(solid, at(U, a + j), at(X, a));
        line(solid, at(-U, -a + j), at(-X, -a));
        line(solid, at(U2, r + j), at(U, -h));
        line(solid, at(-U2, -r + j), at(-U, -h));
        line(solid, at(U2, r + j), at(X, a));
        line(solid, at(-U2, -r + j), at(-X, -a));
    } else {
        if (J < 0) line(hidden, at(U, a + j), at(-U, -a + j));
        line(solid, at(U, r), at(U, -h));
        line(solid, at(-U, -r), at(-U, -h));
        line(solid, at(U, r), at(X, a));
        line(solid, at(-U, -r), at(-X, -a));
    }
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * Height, 0);
}

void CPolygonThinWallBodyDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double S = SectionLength(), w = Style.ThickLineWidth;
    const double x0 = D.x - S / 2;
    // In the layout elevation the bottom and the step's lower corner drop with the crossfall from
    // the design point to the cap centre.
    const double drop = LayoutMode ? Placement.CapCentreDistance * Placement.Gradient : 0;
    const double yb = D.y - Height - drop;
    auto at = [&](double x, double y) { return AcGePoint3d(x, y, D.z); };

    ScopedCurrentLayer layer("桥梁");
    const AcGePoint3d outline[6] = {at(x0, D.y),     at(x0, yb),     at(x0 + S, yb),
                                    at(x0 + S, D.y), at(x0 + K, D.y), at(x0 + K, D.y - J - drop)};
    AddClosedPolyline(outline, 6, group, w);
    if (t != 0) {
        // The top runs level from the second end back to the step, then straight up to the first end.
        auto topAt = [&](double x) { return K > 0 && x < x0 + K ? D.y - (J + drop) * (x - x0) / K : D.y; };
        auto boundary = [&](double x, const char* layerName) {
            SetCurrentLayer(layerName);
            AddLinePolyline(at(x, topAt(x)), at(x, yb), group, w);
        };
        if (E1 > 0) boundary(x0 + E1, "桥梁");
        if (E2 > 0) boundary(x0 + S - E2, "桥梁");
        if (T1 != 0) boundary(x0 + E1 + T1, T1 > 0 ? "桥梁" : "虚线");
        if (T2 != 0) boundary(x0 + E1 + T1 + M, T2 > 0 ? "桥梁" : "虚线");
    }
    BottomSidePoint = AcGePoint3d(D.x + Placement.BodyOffsetY, yb, D.z);
}
