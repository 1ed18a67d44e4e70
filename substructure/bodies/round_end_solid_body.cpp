// The round-ended solid body; the width B is also the diameter of the round ends, so the section
// is L + B long. Unlike the pointed body its elevation shows the battered ends: the foot, H under
// the left top corner, is wider than the top by 2·H/m.
#include "substructure/bodies/round_end_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "substructure/bodies/column_body.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

const CNosedSolidBodyDrawer::NoseForm kRoundEnded = {
    "圆端形截面实体式墩身对应帽梁必须为2类帽梁。(%d号桥墩)",
    "圆端形帽梁",
    "%d号墩台圆端形截面实体式墩身\n所对应2类帽梁帽梁形状为圆端形！",
    false,
};

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RoundEndSolidBodyLayout = values::Item<CRoundEndSolidBodyDrawer, RoundEndSolidBodyRow>;
const RoundEndSolidBodyLayout kRoundEndSolidBodyValues[] = {
    {0, &CRoundEndSolidBodyDrawer::MiddleLength, &RoundEndSolidBodyRow::L},
    {1, &CRoundEndSolidBodyDrawer::Width, &RoundEndSolidBodyRow::B},
    {2, &CRoundEndSolidBodyDrawer::Height},
    {3, &CRoundEndSolidBodyDrawer::Slope, &RoundEndSolidBodyRow::m},
};

}  // namespace

CRoundEndSolidBodyDrawer::CRoundEndSolidBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CNosedSolidBodyDrawer(pierNumber, placement) {}

int CRoundEndSolidBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    if (!CheckCapAbove(cap, kRoundEnded)) return 0;
    double capWidth = 0;
    CapWidthAndDepth(cap, &capWidth, &CapDepth);
    return ReadSolidShaft<RoundEndSolidBodyRow>(db, kRoundEndSolidBodyValues, *this,
                                                [](const CRoundEndSolidBodyDrawer& shaft) {
                                                    return shaft.MiddleLength > 0 && shaft.Width > 0;
                                                });
}

void CRoundEndSolidBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kRoundEndSolidBodyValues, *this);
}

BodyInterface* CRoundEndSolidBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kRoundEndSolidBodyValues, out, pierOut);
}

void CRoundEndSolidBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double L = MiddleLength, B = Width, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    AcGePoint3d top[6] = {at(L / 2, B / 2),  at(-L / 2, B / 2), at(-L / 2 - B / 2, 0),
                          at(-L / 2, -B / 2), at(L / 2, -B / 2), at(L / 2 + B / 2, 0)};
    AcGePoint3d foot[6];
    const bool battered = Slope > 0;
    if (battered) {
        // The straight faces move outward by e, the round ends grow by e.
        const double e = Height / Slope;
        OffsetSegmentSigned(top[0], top[1], -1, e, &foot[0], &foot[1]);
        OffsetSegmentSigned(top[3], top[4], 1, e, &foot[3], &foot[4]);
        foot[2] = at(-L / 2 - B / 2 - e, 0);
        foot[5] = at(L / 2 + B / 2 + e, 0);
    }
    if (LayoutMode) {
        for (AcGePoint3d& p : top) p = RotatedAbout(p, rotation, P);
        for (AcGePoint3d& p : foot) p = RotatedAbout(p, rotation, P);
    }
    auto outline = [&](const AcGePoint3d* k) {
        AddLinePolyline(k[0], k[1], group, w);
        AddLinePolyline(k[3], k[4], group, w);
        AddArcThroughThreePoints(k[1], k[2], k[3], group, w);
        AddArcThroughThreePoints(k[4], k[5], k[0], group, w);
    };

    ScopedCurrentLayer layer("虚线");
    outline(top);
    if (battered) {
        SetCurrentLayer("桥梁");
        outline(foot);
    }
}

void CRoundEndSolidBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, Lt = MiddleLength + Width, g = Placement.Gradient, H = Height;
    const double e = Slope > 0 ? H / Slope : 0;
    AcGePoint3d k[4];
    k[0] = AcGePoint3d(E.x + Lt / 2, E.y + Lt * g * 0.005, E.z);  // T0
    k[1] = AcGePoint3d(E.x - Lt / 2, E.y - Lt * g * 0.005, E.z);  // T1
    // The foot lies H under the left top corner.
    k[2] = AcGePoint3d(k[1].x - e, k[1].y - H, E.z);  // F1
    k[3] = AcGePoint3d(k[0].x + e, k[1].y - H, E.z);  // F0
    if (s != 1)
        for (AcGePoint3d& p : k) p = ScaledAbout(p, s, E);

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(k, 4, group, Style.ThickLineWidth);
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, k[3].y, 0);
}

void CRoundEndSolidBodyDrawer::DrawSide(double, double, double, const char* group) {
    DrawNosedSide(group, kRoundEnded);
}
