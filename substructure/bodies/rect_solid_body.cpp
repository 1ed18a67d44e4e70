// The rectangular solid body. A term divided by the slope is left out when the slope is 0: the
// faces are then vertical and the broken pieces are rectangles.
#include "substructure/bodies/rect_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "substructure/bodies/solid_body_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RectSolidBodyLayout = values::Item<RectSolidBodyValues, RectSolidBodyRow>;
// The indices are the places in the record handed between parts, and reading, taking over and
// handing down share them. Height has a place in the record but no column here, so the column
// mapping alone does not fill it.
const RectSolidBodyLayout kRectSolidBodyValues[] = {
    {0, &RectSolidBodyValues::Length, &RectSolidBodyRow::L},
    {1, &RectSolidBodyValues::Width, &RectSolidBodyRow::W},
    {2, &RectSolidBodyValues::Height},
    {3, &RectSolidBodyValues::Slope, &RectSolidBodyRow::n},
};

}  // namespace

CRectSolidBodyDrawer::CRectSolidBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CShaftBodyDrawer(pierNumber, placement) {}

int CRectSolidBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    // The whole cap result is kept, not just its depth, because DrawElevation and DrawSide later
    // tilt the shaft's top by Cap.g. It is not among the values in the record, so
    // SetUpperInterface is no substitute for this step.
    Cap = CapAboveOf(cap, Placement.Gradient);
    CapDepth = Cap.Dc;
    // Length and Width must be above zero, while Slope is not tested here since 0 stands for
    // vertical faces.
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
    const double w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    RectSolidBodyPlan shape = RectSolidBodyPlanAt(*this, P);
    auto &top = shape.top, &foot = shape.foot;
    // Without batter the foot coincides with the top, so the visible foot outline and the corner
    // lines are left out and only the hidden top remains.
    const bool battered = Slope > 0;
    if (LayoutMode)
        for (int i = 0; i < 4; ++i) {
            // Top and foot turn about the same P, so corner i of one still belongs to corner i of
            // the other when the edges are joined.
            top[i] = RotatedAbout(top[i], rotation, P);
            foot[i] = RotatedAbout(foot[i], rotation, P);
        }

    ScopedCurrentLayer layer("虚线");
    // The cap above hides the top.
    AddClosedPolyline(top.data(), 4, group, w);
    if (battered) {
        SetCurrentLayer("桥梁");
        AddClosedPolyline(foot.data(), 4, group, w);
        for (int i = 0; i < 4; ++i) AddLinePolyline(top[i], foot[i], group, w);
    }
}

void CRectSolidBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, W = Width, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const RectSolidBodyView shape = RectSolidBodyElevationAt(*this, Cap.g, E, s);

    ScopedCurrentLayer layer("桥梁");
    // The layout view uses the true height, so the part below hangs at s * H. The broken view
    // further down has a fixed height instead, and each branch must set its own bottom point and
    // compute the lower interface before it ends.
    if (LayoutMode) {
        AddClosedPolyline(shape.whole.data(), 4, group, w);
        BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - s * H, 0);
        ComputeLowerInterface();
        return;
    }
    const auto &A = shape.topPiece, &B = shape.footPiece;
    // Each piece is an open run of four points, its missing side running between points 0 and 3.
    // The break line fills that side, so a closed outline would put a straight line across the
    // break.
    AddPolylineRange(A.data(), 4, group, w, 1);
    AddPolylineRange(B.data(), 4, group, w, 1);
    DrawBreakLine(Style, A[0], A[3], group);
    DrawBreakLine(Style, B[0], B[3], group);
    // The foot of the broken shaft lies seven widths down: three for the top piece, one for the
    // gap and three for the bottom piece. With W = 150 at scale 1 that is 1050, whether the real
    // height is 900 or 2000, and the part below must start there to meet the drawn foot.
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - 7 * s * W, 0);
    ComputeLowerInterface();
    DrawTopMark(E, group);
    if (DrawDimensions) {
        SetCurrentLayer("标注");
        ViewDimensions dims(Style, group);
        // Points 1 and 2 are the unbroken edge of each piece: the top edge of A and the foot edge
        // of B. Both dimension lines are set inside their piece, below the top and above the foot,
        // clear of the cap and of the part below.
        dims.Horizontal(A[2], A[1], AcGePoint3d(A[2].x, A[2].y - 3 * S, A[2].z), "");
        dims.Horizontal(B[1], B[2], AcGePoint3d(B[1].x, B[1].y + 3 * S, B[1].z), "");
    }
}

void CRectSolidBodyDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double W = Width, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const RectSolidBodyView shape = RectSolidBodySideAt(*this, Cap.g, ShaftSideHeight(Placement, CapDepth), D);
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };

    ScopedCurrentLayer layer("桥梁");
    if (LayoutMode) {
        AddClosedPolyline(shape.whole.data(), 4, group, w);
        // BodyOffsetY is subtracted because this view hangs the part below to the left: an offset
        // of 20 puts it at D.x - 20.
        BottomSidePoint = at(-Placement.BodyOffsetY, -H);
    } else {
        const auto &A = shape.topPiece, &B = shape.footPiece;
        AddPolylineRange(A.data(), 4, group, w, 1);
        AddPolylineRange(B.data(), 4, group, w, 1);
        DrawBreakLine(Style, A[0], A[3], group);
        DrawBreakLine(Style, B[0], B[3], group);
        // The same seven widths as in the broken elevation, but without a scale, since this view
        // is full size.
        BottomSidePoint = at(-Placement.BodyOffsetY, -7 * W);
        if (DrawDimensions) {
            SetCurrentLayer("标注");
            ViewDimensions(Style, group).Horizontal(B[1], B[2], AcGePoint3d(B[1].x, B[1].y + 3 * S, B[1].z), "");
        }
    }
    // The top width is dimensioned in both modes, whereas the foot width above is dimensioned only
    // on the broken shaft.
    if (DrawDimensions) {
        SetCurrentLayer("标注");
        ViewDimensions(Style, group).Horizontal(at(-W / 2, 0), at(W / 2, 0), at(-W / 2, -3 * S), "");
    }
}
