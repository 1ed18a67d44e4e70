// Circular columns. Plan x runs along the cap, plan y along the bridge; a column wider than the cap
// shows its round sides beyond the cap's edges. The elevation breaks the columns with the round
// section's symbol.
#include "substructure/bodies/circular_column_body.h"

#include <cmath>
#include <vector>
#include "draw/number_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/bodies/column_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using CircularColumnBodyLayout = values::Item<CircularColumnBodyValues, CircularColumnBodyRow>;
// An item's index is its place in the record passed between drawers, so TakeOver and HandDown
// agree only while both use this one table; renumbering an item changes what the receiving drawer
// reads. Height names no column because the stored H is not the height to draw: ReadData passes
// row.H on separately, and TakeHeightUnderCap sets the member.
const CircularColumnBodyLayout kCircularColumnBodyValues[] = {
    {0, &CircularColumnBodyValues::ColumnCount, &CircularColumnBodyRow::n},
    {1, &CircularColumnBodyValues::Diameter, &CircularColumnBodyRow::D},
    {2, &CircularColumnBodyValues::Height},
    {3, &CircularColumnBodyValues::Spacing, &CircularColumnBodyRow::S},
};

}  // namespace

CCircularColumnBodyDrawer::CCircularColumnBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CColumnBodyDrawer(pierNumber, placement) {}

// Returns 1 only when the row was read and TakeHeightUnderCap accepted the columns. The cap must
// be read first, because its depth is subtracted from the pier height.
int CCircularColumnBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapWidthAndDepth(cap, &CapWidth, &CapDepth);
    CircularColumnBodyRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(CircularColumnBodyRow::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, CircularColumnBodyRow::kTable, PierNumber, "墩台身");
        return 0;
    }
    // Must come before TakeHeightUnderCap, which checks the count, spacing and diameter filled in
    // here.
    values::FromRow(row, kCircularColumnBodyValues, *this);
    // The diameter serves twice: as the section size that must be above 0, where an empty text
    // means it is, and as the width across the cap that must stay below the spacing.
    return TakeHeightUnderCap(db, CircularColumnBodyRow::kTable, "H", row.H,
                              Diameter > 0 ? CString() : "D（立柱直径）为" + TableSizeText(Diameter), Diameter,
                              "D（立柱直径）");
}

void CCircularColumnBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kCircularColumnBodyValues, *this);
}

BodyInterface* CCircularColumnBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kCircularColumnBodyValues, out, pierOut);
}

void CCircularColumnBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double D = Diameter, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    // The row's centres are worked out unturned, and only the layout drawing turns them about the
    // base point.
    std::vector<AcGePoint3d> centres = ColumnCentresAt(*this, P);
    if (LayoutMode)
        for (AcGePoint3d& c : centres) c = RotatedAbout(c, rotation, P);

    ScopedCurrentLayer layer("虚线");
    // The layout drawing also takes this branch, whatever the cap's width, so it shows whole
    // circles.
    if (CapWidth >= D || LayoutMode) {
        // Hidden under the cap.
        SetCurrentLayer("虚线");
        for (const AcGePoint3d& c : centres) AddRebarDot(c, D / 2, group, w);
    } else {
        // Wider than the cap: the parts outside its edges at ±Wc/2 show.
        const double phi = std::asin(CapWidth / D);
        for (const AcGePoint3d& c : centres) {
            SetCurrentLayer("桥梁");
            AddArcByCentre(c, D / 2, phi, kPi - phi, group, w);
            SetCurrentLayer("虚线");
            AddArcByCentre(c, D / 2, kPi - phi, kPi + phi, group, w);
            SetCurrentLayer("桥梁");
            AddArcByCentre(c, D / 2, kPi + phi, kTwoPi - phi, group, w);
            SetCurrentLayer("虚线");
            // This arc passes through angle 0, so its end angle is smaller than its start.
            AddArcByCentre(c, D / 2, kTwoPi - phi, phi, group, w);
        }
    }
    if (DrawDimensions && !LayoutMode) {
        ViewDimensions dims(Style, group);
        for (const AcGePoint3d& c : centres) dims.Diametric(c, D, 0.5235987755983333, DimensionText(D, Style));
    }
}

void CCircularColumnBodyDrawer::DrawElevation(double scale, double, const char* group) {
    // The width dimension's line is lifted by the scaled diameter, and the height dimension ends
    // 5.3 diameters under the base point, not under the first column's top.
    DrawColumnsElevation(scale, group, {Diameter, DrawDoubleBreakLine, true, false, "body.D"});
}

void CCircularColumnBodyDrawer::DrawSide(double scale, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double s = scale, D = Diameter, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };

    ScopedCurrentLayer layer("桥梁");
    if (LayoutMode) {
        // The whole shaft at the design point, unbroken and unscaled.
        const double Hs = (Placement.DesignCapTopElevation - Placement.GroundElevation) * 100 - CapDepth +
                          Placement.BelowGroundDepth;
        BottomSidePoint = at(Placement.BodyOffsetY, -Hs);
        AddPolylineRange(WholeColumnSideAt(D, Hs, Q).data(), 4, group, w, 1);
    } else {
        // The same 5.3 diameters at which BrokenColumnSideAt ends the foot piece, scaled here by
        // hand because that function scales about Q.
        BottomSidePoint = at(s * Placement.BodyOffsetY, -5.3 * s * D);
        DrawBrokenColumnSide(Style, BrokenColumnSideAt(D, Q, s), DrawDoubleBreakLine, w, group);
        SetCurrentLayer("点划线");
        AddLinePolyline(Q, BottomSidePoint, group, -1);
    }
    if (DrawDimensions) {
        // Never scaled; it shows the measured diameter.
        ViewDimensions dims(Style, group);
        dims.Horizontal(at(-D / 2, 0), at(D / 2, 0), at(-D / 2, -D), "");
    }
}
