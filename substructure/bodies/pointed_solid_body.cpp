// The pointed solid body. In plan the top is a hexagon; battered faces move each edge outward by
// H/m at the foot, whose corners are where the moved edges meet. The elevation draws the faces
// vertical (the batter shows in plan and side view) with the top on the crossfall line.
#include "substructure/bodies/pointed_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "substructure/bodies/column_body.h"
#include "substructure/bodies/solid_body_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// ReadData checks the cap against this form and DrawSide draws with it, so the accepted cap and
// the drawn nose stay of one shape. Both messages are formatted with the pier number and must keep
// their single %d.
const CNosedSolidBodyDrawer::NoseForm kPointed = {
    "尖端形截面实体式墩身对应帽梁必须为2类帽梁。(%d号桥墩)",
    "尖端形帽梁",
    "%d号墩台尖端形截面实体式墩身\n所对应2类帽梁帽梁形状为尖端形！",
    true,
};

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PointedSolidBodyLayout = values::Item<PointedSolidBodyValues, PointedSolidBodyRow>;
// One table serves ReadData, SetUpperInterface and GetLowerInterface, so changing an index changes
// what is read from and written to the record handed between parts. Height names no column, so the
// column mapping alone does not fill it.
const PointedSolidBodyLayout kPointedSolidBodyValues[] = {
    {0, &PointedSolidBodyValues::NoseLength, &PointedSolidBodyRow::t},
    {1, &PointedSolidBodyValues::MiddleLength, &PointedSolidBodyRow::L},
    {2, &PointedSolidBodyValues::Width, &PointedSolidBodyRow::B},
    {3, &PointedSolidBodyValues::Height},
    {4, &PointedSolidBodyValues::Slope, &PointedSolidBodyRow::m},
};

}  // namespace

CPointedSolidBodyDrawer::CPointedSolidBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CNosedSolidBodyDrawer(pierNumber, placement) {}

// The cap is checked first, and a refused cap returns 0 before any value of this body is touched.
// Only the cap's depth is kept; its width goes to a local because no view here needs it.
int CPointedSolidBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    if (!CheckCapAbove(cap, kPointed)) return 0;
    double capWidth = 0;
    CapWidthAndDepth(cap, &capWidth, &CapDepth);
    return ReadSolidShaft<PointedSolidBodyRow>(db, kPointedSolidBodyValues, *this,
                                               [](const CPointedSolidBodyDrawer& shaft) {
                                                   // All three section sizes must be above zero. Slope
                                                   // is left out of the test because 0 is a valid
                                                   // value, meaning vertical faces.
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
    const double w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    NosedSolidBodyPlan shape = PointedSolidBodyPlanAt(*this, P);
    auto &top = shape.top, &foot = shape.foot;
    // With a Slope of 0 there is no H/m to move the edges by, so the foot is not drawn apart from
    // the top. With Height 1000 and Slope 20 each foot edge lies 50 outside the top's.
    const bool battered = Slope > 0;
    if (LayoutMode) {
        // Both hexagons turn about the same point P, which keeps foot[i] under top[i] for the
        // lines joining them below.
        for (AcGePoint3d& p : top) p = RotatedAbout(p, rotation, P);
        for (AcGePoint3d& p : foot) p = RotatedAbout(p, rotation, P);
    }

    ScopedCurrentLayer layer("虚线");
    // The cap above hides the top.
    AddClosedPolyline(top.data(), 6, group, w);
    if (battered) {
        SetCurrentLayer("桥梁");
        AddClosedPolyline(foot.data(), 6, group, w);
        for (int i = 0; i < 6; ++i) AddLinePolyline(foot[i], top[i], group, w);
    }
}

void CPointedSolidBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, w = Style.ThickLineWidth;
    const PointedSolidBodyElevation shape = PointedSolidBodyElevationAt(*this, Placement.Gradient, E, s);
    const auto &T = shape.top, &F = shape.foot;

    ScopedCurrentLayer layer("桥梁");
    // The four top points lie on one crossfall line, so a single line from the first to the last
    // covers the top, and likewise the foot; the loop then adds the two ends and the two nose
    // edges between them.
    AddLinePolyline(T[0], T[3], group, w);
    AddLinePolyline(F[0], F[3], group, w);
    for (int i = 0; i < 4; ++i) AddLinePolyline(T[i], F[i], group, w);
    // This runs in layout mode too, where the top mark is left out, because the results for the
    // part below are needed in both modes.
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * Height, 0);
}

void CPointedSolidBodyDrawer::DrawSide(double, double, double, const char* group) { DrawNosedSide(group, kPointed); }
