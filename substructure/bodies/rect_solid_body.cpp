// The rectangular solid body. A term divided by the slope is left out when the slope is 0: the
// faces are then vertical and the broken pieces are rectangles.
#include "substructure/bodies/rect_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RectSolidBodyLayout = values::Item<CRectSolidBodyDrawer, RectSolidBodyRow>;
const RectSolidBodyLayout kRectSolidBodyValues[] = {
    {0, &CRectSolidBodyDrawer::Length, &RectSolidBodyRow::L},
    {1, &CRectSolidBodyDrawer::Width, &RectSolidBodyRow::W},
    {2, &CRectSolidBodyDrawer::Height},
    {3, &CRectSolidBodyDrawer::Slope, &RectSolidBodyRow::n},
};

}  // namespace

CRectSolidBodyDrawer::CRectSolidBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CShaftBodyDrawer(pierNumber, placement) {}

int CRectSolidBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    Cap = CapAboveOf(cap, Placement.Gradient);
    CapDepth = Cap.Dc;
    return ReadSolidShaft<RectSolidBodyRow>(db, kRectSolidBodyValues, *this, [](const CRectSolidBodyDrawer& shaft) {
        return shaft.Length > 0 && shaft.Width > 0;
    });
}

void CRectSolidBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kRectSolidBodyValues, *this);
}

BodyInterface* CRectSolidBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kRectSolidBodyValues, out, pierOut);
}

void CRectSolidBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double L = Length, W = Width, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    AcGePoint3d top[4] = {at(L / 2, W / 2), at(-L / 2, W / 2), at(-L / 2, -W / 2), at(L / 2, -W / 2)};
    const bool battered = Slope > 0;
    const double e = battered ? Height / Slope : 0;
    AcGePoint3d foot[4] = {at(L / 2 + e, W / 2 + e), at(-L / 2 - e, W / 2 + e), at(-L / 2 - e, -W / 2 - e),
                           at(L / 2 + e, -W / 2 - e)};
    if (LayoutMode)
        for (int i = 0; i < 4; ++i) {
            top[i] = RotatedAbout(top[i], rotation, P);
            foot[i] = RotatedAbout(foot[i], rotation, P);
        }

    ScopedCurrentLayer layer("虚线");
    // The cap above hides the top.
    AddClosedPolyline(top, 4, group, w);
    if (battered) {
        SetCurrentLayer("桥梁");
        AddClosedPolyline(foot, 4, group, w);
        for (int i = 0; i < 4; ++i) AddLinePolyline(top[i], foot[i], group, w);
    }
}

void CRectSolidBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, L = Length, W = Width, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double inv = Slope != 0 ? 1 / Slope : 0;  // the batter per unit of height
    const double a = 0.005 * s * Cap.g * L;         // the top's rise over half the length
    auto at = [&](double dx, double dy) { return AcGePoint3d(E.x + dx, E.y + dy, E.z); };

    ScopedCurrentLayer layer("桥梁");
    if (LayoutMode) {
        const AcGePoint3d outline[4] = {at(s * L / 2 + s * H * inv, -s * H), at(s * L / 2, a), at(-s * L / 2, -a),
                                        at(-s * L / 2 - s * H * inv, -s * H)};
        AddClosedPolyline(outline, 4, group, w);
        BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * H, 0);
        ComputeLowerInterface();
        return;
    }
    const AcGePoint3d A[4] = {at(s * L / 2 + (3 * s * W + a) * inv, -3 * s * W), at(s * L / 2, a), at(-s * L / 2, -a),
                              at(-s * L / 2 - (3 * s * W - a) * inv, -3 * s * W)};
    const AcGePoint3d B[4] = {at(-s * L / 2 - (s * H - 3 * s * W) * inv, -4 * s * W),
                              at(-s * L / 2 - s * H * inv, -7 * s * W), at(s * L / 2 + s * H * inv, -7 * s * W),
                              at(s * L / 2 + (s * H - 3 * s * W) * inv, -4 * s * W)};
    AddPolylineRange(A, 4, group, w, 1);
    AddPolylineRange(B, 4, group, w, 1);
    DrawBreakLine(A[0], A[3], group);
    DrawBreakLine(B[0], B[3], group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - 7 * s * W, 0);
    ComputeLowerInterface();
    DrawTopMark(E, group);
    if (DrawDimensions) {
        SetCurrentLayer("标注");
        ViewDimensions dims(Style, group);
        dims.Horizontal(A[2], A[1], AcGePoint3d(A[2].x, A[2].y - 3 * S, A[2].z), "");
        dims.Horizontal(B[1], B[2], AcGePoint3d(B[1].x, B[1].y + 3 * S, B[1].z), "");
    }
}

void CRectSolidBodyDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double W = Width, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double inv = Slope != 0 ? 1 / Slope : 0;
    const double Hs = ShaftSideHeight(Placement, CapDepth), c = 0.005 * Cap.g * W;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };

    ScopedCurrentLayer layer("桥梁");
    if (LayoutMode) {
        const AcGePoint3d outline[4] = {at(W / 2 + H * inv, -H), at(W / 2, 0), at(-W / 2, 0),
                                        at(-W / 2 - H * inv, -H)};
        AddClosedPolyline(outline, 4, group, w);
        BottomSidePoint = at(-Placement.BodyOffsetY, -H);
    } else {
        const AcGePoint3d A[4] = {at(W / 2 + 3 * W * inv, -3 * W), at(W / 2, 0), at(-W / 2, 0),
                                  at(-W / 2 - 3 * W * inv, -3 * W)};
        const AcGePoint3d B[4] = {at(-W / 2 - (Hs - c - 3 * W) * inv, -4 * W), at(-W / 2 - (Hs - c) * inv, -7 * W),
                                  at(W / 2 + (Hs + c) * inv, -7 * W), at(W / 2 + (Hs + c - 3 * W) * inv, -4 * W)};
        AddPolylineRange(A, 4, group, w, 1);
        AddPolylineRange(B, 4, group, w, 1);
        DrawBreakLine(A[0], A[3], group);
        DrawBreakLine(B[0], B[3], group);
        BottomSidePoint = at(-Placement.BodyOffsetY, -7 * W);
        if (DrawDimensions) {
            SetCurrentLayer("标注");
            ViewDimensions(Style, group).Horizontal(B[1], B[2], AcGePoint3d(B[1].x, B[1].y + 3 * S, B[1].z), "");
        }
    }
    if (DrawDimensions) {
        SetCurrentLayer("标注");
        ViewDimensions(Style, group).Horizontal(at(-W / 2, 0), at(W / 2, 0), at(-W / 2, -3 * S), "");
    }
}
