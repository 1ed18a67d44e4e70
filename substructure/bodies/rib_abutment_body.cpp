// The rib abutment body. A rib point with offsets u across the rib from its centre line and v along
// the bridge is Q(u, v) = (P.x + xi + u + v·cot θ, P.y + v) in plan. The rib feet lie at one level
// in elevation while the tops step with the crossfall.
#include "substructure/bodies/rib_abutment_body.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/bodies/shaft_body.h"
#include "substructure/bodies/wall_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"
#include "project/refusals.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RibAbutmentBodyLayout = values::Item<RibAbutmentBodyValues, RibAbutmentBodyRow>;
// Skew names no column because the table holds the angle in degrees and the member holds radians;
// ReadData converts it. The record handed down therefore carries radians at index 5. Height,
// unlike in the solid shafts, is taken straight from its column.
const RibAbutmentBodyLayout kRibAbutmentBodyValues[] = {
    {0, &RibAbutmentBodyValues::RibCount, &RibAbutmentBodyRow::n},
    {1, &RibAbutmentBodyValues::TopLength, &RibAbutmentBodyRow::B},
    {2, &RibAbutmentBodyValues::Height, &RibAbutmentBodyRow::H},
    {3, &RibAbutmentBodyValues::Thickness, &RibAbutmentBodyRow::w},
    {4, &RibAbutmentBodyValues::Spacing, &RibAbutmentBodyRow::S},
    {5, &RibAbutmentBodyValues::Skew},
    {6, &RibAbutmentBodyValues::Slope, &RibAbutmentBodyRow::m},
};

}  // namespace

CRibAbutmentBodyDrawer::CRibAbutmentBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CRibAbutmentBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapWidth = CapAboveOf(cap, Placement.Gradient).Y;
    RibAbutmentBodyRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(RibAbutmentBodyRow::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, RibAbutmentBodyRow::kTable, PierNumber, "肋板");
        return 0;
    }
    values::FromRow(row, kRibAbutmentBodyValues, *this);
    // The angle is converted once here, so 90 in the table becomes about 1.5708 and the
    // trigonometry in DrawPlan can use Skew directly.
    Skew = row.Theta * ge::kDegToRad;
    // Each condition is true when its value is bad. A zero angle is refused because DrawPlan
    // divides by sin(Skew) to get the cotangent.
    return PartValuesDrawable(db, Placement, "肋板数据错误！", RibAbutmentBodyRow::kTable,
                              {{RibCount < 1, "n（肋板数）", double(row.n), "须不小于1"},
                               PartSizesAboveZero(row),
                               {Skew == 0, "Theta（肋板斜角）", row.Theta, "不能为0"}},
                              false);
}

// Returns an empty text when the rib's foot fits on the pile cap, otherwise the message naming the
// changes that would make it fit. The capWidth passed in is the pile cap's width, not the member
// CapWidth, which comes from the cap above.
CString CRibAbutmentBodyDrawer::FootOffPileCap(CDaoDatabase* db, double capWidth, const char* capTable) const {
    // The crossfall gives the ribs different heights and the batter grows with height, so the
    // tallest rib has the longest foot. Starting from Height keeps a usable value when there are
    // no ribs.
    double tallest = Height;
    for (double h : MemberHeights()) tallest = std::max(tallest, h);
    const double foot = TopLength + Batter(tallest);
    // The foot is the top length plus H/m: a top of 100 and a rib 500 tall with m = 4 give 100 +
    // 125 = 225, too long for a pile cap of 200. The small margin lets a foot exactly as long as
    // the cap pass despite rounding.
    if (!(foot > capWidth + 1e-6)) return "";
    const CString width = "[" + CString(capTable) + "]的B（承台宽）";
    const CString why = "肋板高" + TableSizeText(tallest) + "时，底部顺桥向长为B（肋板顶部顺桥向长）" + TableSizeText(TopLength) +
                        "加H/m " + TableSizeText(Batter(tallest)) + "共" + TableSizeText(foot) + "，大于其下" + width +
                        TableSizeText(capWidth) + "，肋板伸出承台";
    const CString wider = width + "加大到不小于" + TableSizeText(FigureAtLeast(foot));
    CString change = "请将" + wider;
    // A steeper slope helps only if the pile cap is wider than the rib's top; otherwise widening
    // the cap is the sole advice, and the division below never meets zero or a negative room. The
    // figure is rounded up to hundredths: 500 / (250 - 100) = 3.333 becomes 3.34, as 3.33 would
    // still overhang. Taking off 1e-6 first keeps an exact 5.00 from turning into 5.01.
    if (capWidth > TopLength)
        change = "请将m加大到不小于" + TableSizeText(std::ceil(tallest / (capWidth - TopLength) * 100 - 1e-6) / 100) +
                 "，或将" + wider;
    return PartValueText(db, Placement, "肋板数据错误！", RibAbutmentBodyRow::kTable, "m（前坡）", TableSizeText(Slope), why,
                         change);
}

void CRibAbutmentBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kRibAbutmentBodyValues, *this);
}

BodyInterface* CRibAbutmentBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kRibAbutmentBodyValues, out, pierOut);
}

// Gradient is in percent, so a gradient of 2 makes a rib at offset 300 taller by 6, and one at
// -300 shorter by 6. The rib takes up the whole rise of its top, which is what keeps all the feet
// level.
double CRibAbutmentBodyDrawer::RibHeight(int i) const { return Height + Placement.Gradient * RibOffset(i) / 100; }

std::vector<double> CRibAbutmentBodyDrawer::MemberHeights() const {
    std::vector<double> heights;
    for (int i = 0; i < RibCount; ++i) heights.push_back(RibHeight(i));
    return heights;
}

// Elevations are in metres and sizes in centimetres, hence the 100; the 10000 also takes the
// percent out of the gradient. With Height 500, gradient 2 and offset 300 the top is 0.06 higher
// and the rib 5.06 tall, so its foot is still 5.00 below TopElevation, and one BottomElevation
// serves every rib. The list is cleared first so that a repeated call does not add marks twice.
void CRibAbutmentBodyDrawer::ComputeLowerInterface() {
    const double g = Placement.Gradient;
    BottomElevation = TopElevation - Height / 100;
    ControlElevations.clear();
    for (int i = 0; i < RibCount; ++i) ControlElevations.push_back(TopElevation + g * RibOffset(i) / 10000);
    LastMarkIndex = FirstMarkIndex + RibCount - 1;
}

void CRibAbutmentBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double W = Style.ThickLineWidth;
    const double cot = std::cos(Skew) / std::sin(Skew);
    // The batter lengthens the foot to one side only, so the foot's centre lies half the batter
    // back from the top's. That shift follows the skewed rib, hence the cotangent in x: a batter
    // of 125 moves the point by 62.5 in y alone at 90 degrees, and by 62.5 in both x and y at 45
    // degrees.
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX - Batter(Height) * cot / 2,
                                  P.y + Placement.BodyOffsetY - Batter(Height) / 2, P.z);

    ScopedCurrentLayer layer("桥梁");
    for (RibPlan rib : RibAbutmentPlanAt(*this, Placement, CapWidth, P)) {
        if (LayoutMode) {
            for (auto* pair : {&rib.topFar, &rib.topNear, &rib.foot, &rib.capEdge})
                for (AcGePoint3d& p : *pair) p = RotatedAbout(p, rotation, P);
            SetCurrentLayer("虚线");
            // The layout plan draws the rib whole, from the far top edge to the foot, without
            // splitting it at the cap's edge; the near top edge is added as a line across it.
            const AcGePoint3d outline[4] = {rib.topFar[0], rib.topFar[1], rib.foot[1], rib.foot[0]};
            AddClosedPolyline(outline, 4, group, W);
            AddLinePolyline(rib.topNear[0], rib.topNear[1], group, W);
            continue;
        }
        // Beyond the cap the rib shows; under it, and the top's edge, it is hidden.
        SetCurrentLayer("桥梁");
        // This run starts and ends on the cap's edge and stays open there, as does the hidden run
        // below. Together they close the rib's outline without drawing the cap's edge as if it
        // were an edge of the rib.
        const AcGePoint3d beyond[4] = {rib.capEdge[1], rib.foot[1], rib.foot[0], rib.capEdge[0]};
        AddPolylineRange(beyond, 4, group, W, 1);
        SetCurrentLayer("虚线");
        AddLinePolyline(rib.topNear[0], rib.topNear[1], group, W);
        const AcGePoint3d under[4] = {rib.capEdge[0], rib.topFar[0], rib.topFar[1], rib.capEdge[1]};
        AddPolylineRange(under, 4, group, W, 1);
    }
    // The ribs were turned about P above, so the point from which the part below hangs must turn
    // with them.
    if (LayoutMode) BottomPlanPoint = RotatedAbout(BottomPlanPoint, rotation, P);
}

void CRibAbutmentBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, g = Placement.Gradient, w = Thickness, H = Height;
    const double Ss = Style.SymbolScale, W = Style.ThickLineWidth;
    const double yB = RibFootLevel(*this, g, E, s);  // the feet, one level for all ribs
    const auto ribs = RibAbutmentElevationAt(*this, g, E, s);

    ScopedCurrentLayer layer("桥梁");
    // This must come before the loop, which reads ControlElevations[i] for the marks.
    ComputeLowerInterface();
    const double h = NoteTextHeight(Style);
    for (int i = 0; i < RibCount; ++i) {
        // Here ti is the rise of this rib's top above the base point at drawing scale: gradient 2,
        // offset 300 and scale 0.5 give 3. It is negative on the lower side.
        const double Xi = E.x + s * RibOffset(i), ti = 0.01 * s * g * RibOffset(i);
        if (!LayoutMode) {
            const CString text = MarkText(DrawElevationTexts, ControlElevations[i], FirstMarkIndex + i);
            DrawMarkedPoint(AcGePoint3d(Xi, E.y + ti, E.z), text,
                            AcGePoint3d(Xi + 0.5 * text.GetLength() * h, E.y + ti + 2 * Ss, E.z), Style, group);
            SetCurrentLayer("点划线");
            AddLinePolyline(AcGePoint3d(Xi, E.y + ti + 3 * Ss, 0),
                            AcGePoint3d(Xi, E.y + ti - Ss - H - 0.01 * g * Spacing * i, 0), group, -1);
        }
        // Set for each rib, because the centre line just drawn leaves its own layer current.
        SetCurrentLayer("桥梁");
        AddPolylineRange(ribs[i].data(), 4, group, W, 1);
    }
    if (DrawDimensions && RibCount > 0) {
        ViewDimensions dims(Style, group);
        const double x0 = E.x - s * Spacing * (RibCount - 1) / 2, t0 = 0.01 * s * g * RibOffset(0);
        // The first rib runs from E.y + t0 down to E.y - s * H, so this is the mean of the two.
        // The thickness dimensions go below this level and the spacing dimensions above it, which
        // keeps the two rows apart.
        const double Ym = E.y + (t0 - s * H) / 2;  // the first rib's mid-height
        auto at = [](double x, double y) { return AcGePoint3d(x, y, 0); };
        for (int i = 0; i < RibCount; ++i) {
            const double Xi = E.x + s * RibOffset(i);
            // The text comes from the value itself, since the distance between the points is
            // scaled and would not state the real thickness.
            dims.Horizontal(at(Xi - s * w / 2, Ym - 10 * Ss), at(Xi + s * w / 2, Ym - 10 * Ss),
                            at(x0 - s * w / 2, Ym - 7 * Ss), DimensionText(w, Style));
        }
        // One dimension for each gap between neighbours, so a single rib gets none.
        for (int i = 0; i + 1 < RibCount; ++i)
            dims.Horizontal(at(E.x + s * RibOffset(i), Ym), at(E.x + s * RibOffset(i + 1), Ym), at(x0, Ym + 3 * Ss),
                            DimensionText(Spacing, Style));
        dims.Vertical(at(x0, E.y + t0), at(x0, E.y - s * H), at(x0 + s * w / 2 + 4 * Ss, E.y + t0),
                      DimensionText(RibHeight(0), Style));
        // Under a sloped cap every rib has a height of its own, dimensioned beside it.
        if (g != 0 && !LayoutMode)
            for (int i = 1; i < RibCount; ++i) {
                // The loop starts at 1 because rib 0 has its height dimension already. The drawn
                // span ti + s * H agrees with RibHeight(i) at scale 1, as the feet share one
                // level.
                const double Xi = E.x + s * RibOffset(i), ti = 0.01 * s * g * RibOffset(i);
                dims.Vertical(at(Xi, E.y + ti), at(Xi, E.y - s * H), at(Xi + s * w / 2 + 4 * Ss, E.y + ti),
                              DimensionText(RibHeight(i), Style));
            }
    }
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, yB, 0);
}

void CRibAbutmentBodyDrawer::DrawSide(double scale, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double s = scale, H = Height;
    const std::array<AcGePoint3d, 4> side = RibAbutmentSideAt(*this, PierNumber == 0, D, s);
    // The point is first set as for the start abutment, with the foot's centre half the batter to
    // the right, and then mirrored about the vertical through D for the others. With no offset and
    // a batter of 125 it lies at +62.5 for pier 0 and at -62.5 otherwise.
    BottomSidePoint = AcGePoint3d(D.x + s * Placement.BodyOffsetY + Batter(H) / 2, D.y - s * H, D.z);
    // The start abutment faces the other way from every other abutment.
    if (PierNumber != 0) MirrorPoint(D, AcGePoint3d(D.x, D.y + 1, D.z), &BottomSidePoint);
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddPolylineRange(side.data(), 4, group, Style.ThickLineWidth, 1);
}
