// The round-ended solid body; the width B is also the diameter of the round ends, so the section
// is L + B long. Unlike the pointed body its elevation shows the battered ends: the foot, H under
// the left top corner, is wider than the top by 2·H/m.
#include "substructure/bodies/round_end_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "substructure/bodies/column_body.h"
#include "substructure/bodies/solid_body_shape.h"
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
using RoundEndSolidBodyLayout = values::Item<RoundEndSolidBodyValues, RoundEndSolidBodyRow>;
const RoundEndSolidBodyLayout kRoundEndSolidBodyValues[] = {
    {0, &RoundEndSolidBodyValues::MiddleLength, &RoundEndSolidBodyRow::L},
    {1, &RoundEndSolidBodyValues::Width, &RoundEndSolidBodyRow::B},
    {2, &RoundEndSolidBodyValues::Height},
    {3, &RoundEndSolidBodyValues::Slope, &RoundEndSolidBodyRow::m},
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
    const double w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    NosedSolidBodyPlan shape = RoundEndSolidBodyPlanAt(*this, P);
    auto &top = shape.top, &foot = shape.foot;
    const bool battered = Slope > 0;
    if (LayoutMode) {
        for (AcGePoint3d& p : top) p = RotatedAbout(p, rotation, P);
        for (AcGePoint3d& p : foot) p = RotatedAbout(p, rotation, P);
    }
    auto outline = [&](const std::array<AcGePoint3d, 6>& k) {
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
    const double s = scale;
    const std::array<AcGePoint3d, 4> k = RoundEndSolidBodyElevationAt(*this, Placement.Gradient, E, s);

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(k.data(), 4, group, Style.ThickLineWidth);
    ComputeLowerInterface();
    if (!LayoutMode) DrawTopMark(E, group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, k[3].y, 0);
}

void CRoundEndSolidBodyDrawer::DrawSide(double, double, double, const char* group) {
    DrawNosedSide(group, kRoundEnded);
}
