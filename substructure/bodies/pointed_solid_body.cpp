// The pointed solid body. In plan the top is a hexagon; battered faces move each edge outward by
// H/m at the foot, whose corners are where the moved edges meet. The elevation draws the faces
// vertical (the batter shows in plan and side view) with the top on the crossfall line.
#include "substructure/bodies/pointed_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "substructure/bodies/column_body.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

const CNosedSolidBodyDrawer::NoseForm kPointed = {
    "尖端形截面实体式墩身对应帽梁必须为2类帽梁。(%d号桥墩)",
    "尖端形帽梁",
    "%d号墩台尖端形截面实体式墩身\n所对应2类帽梁帽梁形状为尖端形！",
    true,
};

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PointedSolidBodyLayout = values::Item<CPointedSolidBodyDrawer, PointedSolidBodyRow>;
const PointedSolidBodyLayout kPointedSolidBodyValues[] = {
    {0, &CPointedSolidBodyDrawer::NoseLength, &PointedSolidBodyRow::t},
    {1, &CPointedSolidBodyDrawer::MiddleLength, &PointedSolidBodyRow::L},
    {2, &CPointedSolidBodyDrawer::Width, &PointedSolidBodyRow::B},
    {3, &CPointedSolidBodyDrawer::Height},
    {4, &CPointedSolidBodyDrawer::Slope, &PointedSolidBodyRow::m},
};

}  // namespace

CPointedSolidBodyDrawer::CPointedSolidBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CNosedSolidBodyDrawer(pierNumber, placement) {}

int CPointedSolidBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    if (!CheckCapAbove(cap, kPointed)) return 0;
    double capWidth = 0;
    CapWidthAndDepth(cap, &capWidth, &CapDepth);
    return ReadSolidShaft<PointedSolidBodyRow>(db, kPointedSolidBodyValues, *this,
                                               [](const CPointedSolidBodyDrawer& shaft) {
                                                   return shaft.NoseLength > 0 && shaft.MiddleLength > 0 &&
                                                          shaft.Width > 0;
                                               });
}

void CPointedSolidBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kPointedSolidBodyValues, *this);
}

BodyInterface* CPointedSolidBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kPointedSolidBodyValues, out, pierOut);
}

void CPointedSolidBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double t = NoseLength, L = MiddleLength, B = Width, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    AcGePoint3d top[6] = {at(L / 2, B / 2),  at(-L / 2, B / 2), at(-L / 2 - t, 0),
                          at(-L / 2, -B / 2), at(L / 2, -B / 2), at(L / 2 + t, 0)};
    AcGePoint3d foot[6];
    const bool battered = Slope > 0;
    if (battered) {
        // Each edge moved outward by e: the first three edges towards smaller x (or up), the last
        // three towards larger x (or down); a foot corner is where the two moved edges at it meet.
        const double e = Height / Slope;
        AcGePoint3d a[6], b[6];
        for (int i = 0; i < 6; ++i) OffsetSegmentSigned(top[i], top[(i + 1) % 6], i < 3 ? -1 : 1, e, &a[i], &b[i]);
        for (int i = 0; i < 6; ++i) {
            const int before = (i + 5) % 6;
            IntersectLines(a[before], b[before], a[i], b[i], &foot[i]);
            foot[i].z = P.z;
        }
    }
    if (LayoutMode) {
        for (AcGePoint3d& p : top) p = RotatedAbout(p, rotation, P);
        for (AcGePoint3d& p : foot) p = RotatedAbout(p, rotation, P);
    }

    ScopedCurrentLayer layer("虚线");
    // The cap above hides the top.
    AddClosedPolyline(top, 6, group, w);
    if (battered) {
        SetCurrentLayer("桥梁");
        AddClosedPolyline(foot, 6, group, w);
        for (int i = 0; i < 6; ++i) AddLinePolyline(foot[i], top[i], group, w);
    }
}

void CPointedSolidBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, t = NoseLength, L = MiddleLength, g = Placement.Gradient, w = Style.ThickLineWidth;
    AcGePoint3d T[4], F[4];
    T[0] = AcGePoint3d(E.x + (2 * t + L) / 2, E.y + (2 * t + L) * g * 0.005, E.z);
    T[1] = T[0] - AcGeVector3d(t, t * g * 0.01, 0);
    T[2] = T[1] - AcGeVector3d(L, L * g * 0.01, 0);
    T[3] = T[2] - AcGeVector3d(t, t * g * 0.01, 0);
    for (int i = 0; i < 4; ++i) F[i] = AcGePoint3d(T[i].x, E.y - Height, E.z);
    if (s != 1)
        for (int i = 0; i < 4; ++i) {
            T[i] = ScaledAbout(T[i], s, E);
            F[i] = ScaledAbout(F[i], s, E);
        }

    ScopedCurrentLayer layer("桥梁");
    AddLinePolyline(T[0], T[3], group, w);
    AddLinePolyline(F[0], F[3], group, w);
    for (int i = 0; i < 4; ++i) AddLinePolyline(T[i], F[i], group, w);
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * Height, 0);
}

void CPointedSolidBodyDrawer::DrawSide(double, double, double, const char* group) { DrawNosedSide(group, kPointed); }
