// The rib abutment body. A rib point with offsets u across the rib from its centre line and v along
// the bridge is Q(u, v) = (P.x + xi + u + v·cot θ, P.y + v) in plan. The rib feet lie at one level
// in elevation while the tops step with the crossfall.
#include "substructure/bodies/rib_abutment_body.h"

#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "substructure/bodies/shaft_body.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RibAbutmentBodyLayout = values::Item<CRibAbutmentBodyDrawer, RibAbutmentBodyRow>;
const RibAbutmentBodyLayout kRibAbutmentBodyValues[] = {
    {0, &CRibAbutmentBodyDrawer::RibCount, &RibAbutmentBodyRow::n},
    {1, &CRibAbutmentBodyDrawer::TopLength, &RibAbutmentBodyRow::B},
    {2, &CRibAbutmentBodyDrawer::Height, &RibAbutmentBodyRow::H},
    {3, &CRibAbutmentBodyDrawer::Thickness, &RibAbutmentBodyRow::w},
    {4, &CRibAbutmentBodyDrawer::Spacing, &RibAbutmentBodyRow::S},
    {5, &CRibAbutmentBodyDrawer::Skew},
    {6, &CRibAbutmentBodyDrawer::Slope, &RibAbutmentBodyRow::m},
};

}  // namespace

CRibAbutmentBodyDrawer::CRibAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CRibAbutmentBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapWidth = CapAboveOf(cap, Placement.Gradient).Y;
    RibAbutmentBodyRow row;
    if (!ReadFirstRow(db, row, MemberRowOf(RibAbutmentBodyRow::kTable, PierNumber))) {
        AfxMessageBox("没有肋板数据！");
        return 0;
    }
    values::FromRow(row, kRibAbutmentBodyValues, *this);
    Skew = row.Theta * ge::kDegToRad;
    if (RibCount > 0 && TopLength > 0 && Height > 0 && Thickness > 0 && Spacing > 0 && Skew != 0) return 1;
    AfxMessageBox("肋板数据错误！");
    return 0;
}

void CRibAbutmentBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kRibAbutmentBodyValues, *this);
}

BodyInterface* CRibAbutmentBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kRibAbutmentBodyValues, out, pierOut);
}

void CRibAbutmentBodyDrawer::ComputeLowerInterface() {
    const double g = Placement.Gradient;
    BottomElevation = TopElevation - Height / 100;
    ControlElevations.clear();
    for (int i = 0; i < RibCount; ++i) ControlElevations.push_back(TopElevation + g * RibOffset(i) / 10000);
    LastMarkIndex = FirstMarkIndex + RibCount - 1;
}

void CRibAbutmentBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double B = TopLength, w = Thickness, g = Placement.Gradient, W = Style.ThickLineWidth;
    const double cot = std::cos(Skew) / std::sin(Skew);
    // The crossfall lengthens or shortens each rib's foot; the start abutment sees it reversed.
    const double sigma = PierNumber == 0 ? -1 : 1;
    const double vc = -(Placement.BodyOffsetY + CapWidth / 2);  // the cap's edge the ribs reach beyond
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX - Batter(Height) * cot / 2,
                                  P.y + Placement.BodyOffsetY - Batter(Height) / 2, P.z);

    ScopedCurrentLayer layer("桥梁");
    for (int i = 0; i < RibCount; ++i) {
        const double xi = RibOffset(i);
        auto Q = [&](double u, double v) {
            const AcGePoint3d q(P.x + xi + u + v * cot, P.y + v, P.z);
            return LayoutMode ? RotatedAbout(q, rotation, P) : q;
        };
        const double vb = -B / 2 - Batter(Height + sigma * g * xi / 100);  // the rib's foot
        if (LayoutMode) {
            SetCurrentLayer("虚线");
            const AcGePoint3d rib[4] = {Q(w / 2, B / 2), Q(-w / 2, B / 2), Q(-w / 2, vb), Q(w / 2, vb)};
            AddClosedPolyline(rib, 4, group, W);
            AddLinePolyline(Q(w / 2, -B / 2), Q(-w / 2, -B / 2), group, W);
            continue;
        }
        // Beyond the cap the rib shows; under it, and the top's edge, it is hidden.
        SetCurrentLayer("桥梁");
        const AcGePoint3d beyond[4] = {Q(-w / 2, vc), Q(-w / 2, vb), Q(w / 2, vb), Q(w / 2, vc)};
        AddPolylineRange(beyond, 4, group, W, 1);
        SetCurrentLayer("虚线");
        AddLinePolyline(Q(w / 2, -B / 2), Q(-w / 2, -B / 2), group, W);
        const AcGePoint3d under[4] = {Q(w / 2, vc), Q(w / 2, B / 2), Q(-w / 2, B / 2), Q(-w / 2, vc)};
        AddPolylineRange(under, 4, group, W, 1);
    }
    if (LayoutMode) BottomPlanPoint = RotatedAbout(BottomPlanPoint, rotation, P);
}

void CRibAbutmentBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, g = Placement.Gradient, w = Thickness, H = Height;
    const double Ss = Style.SymbolScale, W = Style.ThickLineWidth;
    const double yB = E.y - s * H - 0.005 * s * g * w + 0.005 * g * w;  // the feet, one level for all ribs

    ScopedCurrentLayer layer("桥梁");
    ComputeLowerInterface();
    const double h = NoteTextHeight(Style);
    for (int i = 0; i < RibCount; ++i) {
        const double Xi = E.x + s * RibOffset(i), ti = 0.01 * s * g * RibOffset(i);
        if (!LayoutMode) {
            const CString text = MarkText(DrawElevationTexts, ControlElevations[i], FirstMarkIndex + i);
            DrawMarkedPoint(AcGePoint3d(Xi, E.y + ti, E.z), text,
                            AcGePoint3d(Xi + 0.5 * text.GetLength() * h, E.y + ti + 2 * Ss, E.z), Style, group);
            SetCurrentLayer("点划线");
            AddLinePolyline(AcGePoint3d(Xi, E.y + ti + 3 * Ss, 0),
                            AcGePoint3d(Xi, E.y + ti - Ss - H - 0.01 * g * Spacing * i, 0), group, -1);
        }
        SetCurrentLayer("桥梁");
        const double top = E.y + ti - 0.005 * s * g * w;
        const AcGePoint3d rib[4] = {AcGePoint3d(Xi - s * w / 2, top, E.z), AcGePoint3d(Xi - s * w / 2, yB, E.z),
                                    AcGePoint3d(Xi + s * w / 2, yB, E.z),
                                    AcGePoint3d(Xi + s * w / 2, top + 0.01 * g * w, E.z)};
        AddPolylineRange(rib, 4, group, W, 1);
    }
    if (DrawDimensions && RibCount > 0) {
        ViewDimensions dims(Style, group);
        const double x0 = E.x - s * Spacing * (RibCount - 1) / 2, t0 = 0.01 * s * g * RibOffset(0);
        const double Ym = E.y + (t0 - s * H) / 2;  // the first rib's mid-height
        auto at = [](double x, double y) { return AcGePoint3d(x, y, 0); };
        for (int i = 0; i < RibCount; ++i) {
            const double Xi = E.x + s * RibOffset(i);
            dims.Horizontal(at(Xi - s * w / 2, Ym - 10 * Ss), at(Xi + s * w / 2, Ym - 10 * Ss),
                            at(x0 - s * w / 2, Ym - 7 * Ss), DimensionText(w, Style));
        }
        for (int i = 0; i + 1 < RibCount; ++i)
            dims.Horizontal(at(E.x + s * RibOffset(i), Ym), at(E.x + s * RibOffset(i + 1), Ym), at(x0, Ym + 3 * Ss),
                            DimensionText(Spacing, Style));
        dims.Vertical(at(x0, E.y + t0), at(x0, E.y - s * H), at(x0 + s * w / 2 + 4 * Ss, E.y + t0),
                      DimensionText(H - 0.005 * g * Spacing * (RibCount - 1), Style));
    }
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, yB, 0);
}

void CRibAbutmentBodyDrawer::DrawSide(double scale, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double s = scale, B = TopLength, H = Height;
    AcGePoint3d side[4] = {AcGePoint3d(D.x - s * B / 2, D.y, D.z), AcGePoint3d(D.x - s * B / 2, D.y - s * H, D.z),
                           AcGePoint3d(D.x + s * B / 2 + s * Batter(H), D.y - s * H, D.z),
                           AcGePoint3d(D.x + s * B / 2, D.y, D.z)};
    BottomSidePoint = AcGePoint3d(D.x + s * Placement.BodyOffsetY + Batter(H) / 2, D.y - s * H, D.z);
    // The start abutment faces the other way from every other abutment.
    if (PierNumber != 0) {
        const AcGePoint3d up(D.x, D.y + 1, D.z);
        for (AcGePoint3d& p : side) MirrorPoint(D, up, &p);
        MirrorPoint(D, up, &BottomSidePoint);
    }
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddPolylineRange(side, 4, group, Style.ThickLineWidth, 1);
}
