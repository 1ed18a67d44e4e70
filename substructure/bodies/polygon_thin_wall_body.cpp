// The polygonal thin wall, drawn from its shape (bodies/wall_shape.h). Plan x runs across the bridge
// (along the cap), plan y along it, the first end at y = P.y + S/2.
#include "substructure/bodies/polygon_thin_wall_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "project/read_report.h"
#include "substructure/bodies/wall_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PolygonThinWallBodyLayout = values::Item<PolygonThinWallBodyValues, PolygonThinWallBodyRow>;
const PolygonThinWallBodyLayout kPolygonThinWallBodyValues[] = {
    {0, &PolygonThinWallBodyValues::L, &PolygonThinWallBodyRow::L},
    {1, &PolygonThinWallBodyValues::t, &PolygonThinWallBodyRow::t},
    {2, &PolygonThinWallBodyValues::E1, &PolygonThinWallBodyRow::E1},
    {3, &PolygonThinWallBodyValues::E2, &PolygonThinWallBodyRow::E2},
    {4, &PolygonThinWallBodyValues::T1, &PolygonThinWallBodyRow::T1},
    {5, &PolygonThinWallBodyValues::T2, &PolygonThinWallBodyRow::T2},
    {6, &PolygonThinWallBodyValues::M, &PolygonThinWallBodyRow::M},
    {7, &PolygonThinWallBodyValues::K, &PolygonThinWallBodyRow::K},
    {8, &PolygonThinWallBodyValues::Height},
    {9, &PolygonThinWallBodyValues::J, &PolygonThinWallBodyRow::J},
};

}  // namespace

CPolygonThinWallBodyDrawer::CPolygonThinWallBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CShaftBodyDrawer(pierNumber, placement) {}

int CPolygonThinWallBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapDepth = CapAboveOf(cap, Placement.Gradient).Dc;
    if (!BuildCapFootprint(cap, &Footprint)) return 0;
    PolygonThinWallBodyRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PolygonThinWallBodyRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingBodyRow(PierNumber);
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
    return PolygonThinWallPlanAt(*this, P).corners;
}

void CPolygonThinWallBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    PolygonThinWallPlan shape = PolygonThinWallPlanAt(*this, P);
    auto& V = shape.corners;

    ScopedCurrentLayer layer("虚线");
    if (LayoutMode) {
        for (AcGePoint3d& v : V) v = RotatedAbout(v, rotation, P);
        SetCurrentLayer("虚线");
        AddClosedPolyline(V.data(), 12, group, w);
        if (shape.hasStep)
            AddLinePolyline(RotatedAbout(shape.stepRight, rotation, P), RotatedAbout(shape.stepLeft, rotation, P),
                            group, w);
        return;
    }
    CapFootprint above = Footprint;
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    auto edge = [&](AcGePoint3d from, AcGePoint3d to) {
        // An end without block and transition makes corners meet: such an edge is no line.
        if (from.isEqualTo(to)) return;
        SetCurrentLayer("桥梁");
        DrawLineSplitByOutline(above.data(), 8, from, to, group, w, Style.SolidLinetype, Style.DashedLinetype);
    };
    for (int i = 0; i < 12; ++i) edge(V[i], V[(i + 1) % 12]);
    if (shape.hasStep) edge(shape.stepRight, shape.stepLeft);
}

void CPolygonThinWallBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, w = Style.ThickLineWidth;
    const PolygonThinWallElevation shape = PolygonThinWallElevationAt(*this, Placement.Gradient, E, s);

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(shape.outline.data(), 4, group, w);
    for (const PolygonThinWallElevation::Edge& edge : shape.edges) {
        SetCurrentLayer(edge.solid ? "桥梁" : "虚线");
        AddLinePolyline(edge.from, edge.to, group, w);
    }
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * Height, 0);
}

void CPolygonThinWallBodyDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double w = Style.ThickLineWidth;
    // In the layout elevation the bottom and the step's lower corner drop with the crossfall from
    // the design point to the cap centre.
    const double drop = LayoutMode ? Placement.CapCentreDistance * Placement.Gradient : 0;
    const PolygonThinWallSide shape = PolygonThinWallSideAt(*this, drop, D);
    const double yb = shape.outline[1].y;

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(shape.outline.data(), 6, group, w);
    for (const PolygonThinWallSide::Face& face : shape.faces) {
        SetCurrentLayer(face.solid ? "桥梁" : "虚线");
        AddLinePolyline(AcGePoint3d(face.x, shape.TopAt(face.x), D.z), AcGePoint3d(face.x, yb, D.z), group, w);
    }
    BottomSidePoint = AcGePoint3d(D.x + Placement.BodyOffsetY, yb, D.z);
}
