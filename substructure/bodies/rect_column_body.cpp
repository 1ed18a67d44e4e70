// Rectangular columns. Plan x runs along the cap, plan y along the bridge; a column longer along the
// bridge than the cap is wide shows its ends beyond the cap's edges and its sides hidden under it.
#include "substructure/bodies/rect_column_body.h"

#include <vector>
#include "draw/number_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/bodies/column_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using RectColumnBodyLayout = values::Item<RectColumnBodyValues, RectColumnBodyRow>;
const RectColumnBodyLayout kRectColumnBodyValues[] = {
    {0, &RectColumnBodyValues::ColumnCount, &RectColumnBodyRow::n},
    {1, &RectColumnBodyValues::SideAlongBridge, &RectColumnBodyRow::A},
    {2, &RectColumnBodyValues::SideAlongCap, &RectColumnBodyRow::B},
    {3, &RectColumnBodyValues::Height},
    {4, &RectColumnBodyValues::Spacing, &RectColumnBodyRow::S},
};

}  // namespace

CRectColumnBodyDrawer::CRectColumnBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CColumnBodyDrawer(pierNumber, placement) {}

int CRectColumnBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapWidthAndDepth(cap, &CapWidth, &CapDepth);
    RectColumnBodyRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(RectColumnBodyRow::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, RectColumnBodyRow::kTable, PierNumber, "墩台身");
        return 0;
    }
    values::FromRow(row, kRectColumnBodyValues, *this);
    CString badSection;
    if (!(SideAlongBridge > 0))
        badSection = "A（顺桥向边长）为" + TableSizeText(SideAlongBridge);
    else if (SideAlongCap == 0)
        badSection = "B（横桥向边长）为0";
    return TakeHeightUnderCap(db, RectColumnBodyRow::kTable, "H", row.H, badSection, SideAlongCap, "B（横桥向边长）");
}

void CRectColumnBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    TakeOver(record, kRectColumnBodyValues, *this);
}

BodyInterface* CRectColumnBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    return HandDown(*this, kRectColumnBodyValues, out, pierOut);
}

void CRectColumnBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double A = SideAlongBridge, B = SideAlongCap, Wc = CapWidth;
    const double y = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    auto at = [&](double x, double dy) { return AcGePoint3d(x, P.y + dy, P.z); };

    const RectColumnPlan shape = RectColumnPlanAt(*this, P);
    ScopedCurrentLayer layer("虚线");
    for (std::array<AcGePoint3d, 4> corners : shape.sections) {
        if (Wc >= A || LayoutMode) {
            // Hidden under the cap; in the layout plan the corners turn about P, the centres with them.
            if (LayoutMode)
                for (AcGePoint3d& c : corners) c = RotatedAbout(c, rotation, P);
            SetCurrentLayer("虚线");
            AddClosedPolyline(corners.data(), 4, group, w);
            continue;
        }
        // The ends beyond the cap's edges at ±Wc/2 show; the sides under the cap are hidden.
        const double right = corners[0].x, left = corners[2].x;
        SetCurrentLayer("桥梁");
        for (double side : {1.0, -1.0}) {
            const AcGePoint3d end[4] = {at(right, side * Wc / 2), at(right, side * A / 2), at(left, side * A / 2),
                                        at(left, side * Wc / 2)};
            AddPolylineRange(end, 4, group, w, 1);
        }
        SetCurrentLayer("虚线");
        AddLinePolyline(at(right, Wc / 2), at(right, -Wc / 2), group, w);
        AddLinePolyline(at(left, Wc / 2), at(left, -Wc / 2), group, w);
    }
    if (DrawDimensions && !LayoutMode && ColumnCount > 0) {
        // On the last (rightmost) column.
        ViewDimensions dims(Style, group);
        const double kx = P.x + ColumnOffset(ColumnCount - 1);
        dims.Horizontal(at(kx - B / 2, A / 2), at(kx + B / 2, A / 2), at(kx - B / 2, A / 2 + 3 * y),
                        DimensionText(B, Style));
        dims.Vertical(at(kx - B / 2, A / 2), at(kx - B / 2, -A / 2), at(kx - B / 2 - 3 * y, A / 2),
                      DimensionText(A, Style));
    }
}

void CRectColumnBodyDrawer::DrawElevation(double scale, double, const char* group) {
    DrawColumnsElevation(scale, group, {SideAlongCap, DrawBreakLine, false, true, "body.B"});
}

void CRectColumnBodyDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double A = SideAlongBridge, w = Style.ThickLineWidth, y = Style.SymbolScale;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };

    ScopedCurrentLayer layer("桥梁");
    if (LayoutMode) {
        const double Hs = (Placement.DesignCapTopElevation - Placement.GroundElevation) * 100 - CapDepth +
                          Placement.BelowGroundDepth;
        AddPolylineRange(WholeColumnSideAt(A, Hs, Q).data(), 4, group, w, 1);
        BottomSidePoint = at(-Placement.BodyOffsetY, -Hs);
    } else {
        // Never scaled.
        DrawBrokenColumnSide(Style, BrokenColumnSideAt(A, Q, 1), DrawBreakLine, w, group);
        BottomSidePoint = at(-Placement.BodyOffsetY, -5.3 * A);
    }
    if (DrawDimensions) {
        // At half the real height, whatever length the broken column is drawn.
        ViewDimensions dims(Style, group);
        dims.Horizontal(at(-A / 2, -Height / 2), at(A / 2, -Height / 2), at(-A / 2, -Height / 2 + 3 * y), "");
    }
}
