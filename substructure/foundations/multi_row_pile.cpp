// Multi-row piles. In plan the rows stand R apart along the pile cap's skew θ and the piles of a
// row S/sin α apart along x (α the pier's skew); elevation and side view draw the piles broken
// as the single row does.
#include "substructure/foundations/multi_row_pile.h"

#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/foundations/footing_support.h"
#include "substructure/foundations/pile_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/placement_rows.h"
#include "substructure/view_support.h"
#include "project/refusals.h"

namespace {

// "%.0lf" of a length in the style's dimension unit.
CString WholeDimensionText(double length, const DrawingParameters& style) {
    CString text;
    text.Format("%.0lf", length * style.DrawingUnitMm / style.DimensionUnitMm);
    return text;
}

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using MultiRowPileLayout = values::Item<MultiRowPileValues, MultiRowPileRow>;
const MultiRowPileLayout kMultiRowPileValues[] = {
    {0, &MultiRowPileValues::PilesPerRow, &MultiRowPileRow::n},
    {1, &MultiRowPileValues::RowCount, &MultiRowPileRow::m},
    {2, &MultiRowPileValues::PileDiameter, &MultiRowPileRow::D},
    {3, &MultiRowPileValues::PileLength, &MultiRowPileRow::L},
    {4, &MultiRowPileValues::PileSpacing, &MultiRowPileRow::S},
    {5, &MultiRowPileValues::RowSpacing, &MultiRowPileRow::R},
};

}  // namespace

CMultiRowPileDrawer::CMultiRowPileDrawer(int pierNumber, const PierPlacement& placement)
    : CFoundationDrawer(pierNumber, placement) {}

int CMultiRowPileDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    CapSkew = 0;
    MultiRowPileRow piles;
    const RowQuery query = MemberRowOf(MultiRowPileRow::kTable, PierNumber).Requiring({"L"});
    if (const RowRead read = ReadFirstRow(db, piles, query); !read) {
        SayUnreadMemberRow(read, MultiRowPileRow::kTable, PierNumber, "基础");
        return 0;
    }
    if (!PileLengthDrawable(piles.L, MultiRowPileRow::kTable, "L", PierNumber)) return 0;
    values::FromRow(piles, kMultiRowPileValues, *this);
    // The views draw, mark and dimension the first pile of the first row.
    if (!PilesDrawable(db, Placement, MultiRowPileRow::kTable, {{"n（每排桩数）", PilesPerRow}, {"m（桩排数）", RowCount}},
                       "D（桩径）", PileDiameter))
        return 0;
    SubstructureRow row;
    if (!ReadSubstructureRow(db, PierNumber, &row)) return 0;
    double degrees = 0;
    if (row.ConnectType == "1类承台") {
        PileCap1Row cap;
        if (const RowRead read = ReadFirstRow(db, cap, MemberRowOf(PileCap1Row::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) RefuseInMessageBox("①类承台数据不完整！");
            return 0;
        }
        degrees = cap.Theta;
    } else if (row.ConnectType == "2类承台") {
        PileCap2Row cap;
        if (const RowRead read = ReadFirstRow(db, cap, MemberRowOf(PileCap2Row::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) RefuseInMessageBox("②类承台数据不完整！");
            return 0;
        }
        degrees = cap.Theta;
    } else {
        RefuseInMessageBox("多排桩基础须设在承台之下！");
        return 0;
    }
    CapSkew = degrees * ge::kDegToRad;
    if (CapSkew == 0) {
        RefuseInMessageBox("承台斜角不能为零！");
        return 0;
    }
    return 1;
}

void CMultiRowPileDrawer::ComputeLowerInterface() { ControlElevations = {TopElevation, TopElevation - PileLength * 0.01}; }

void CMultiRowPileDrawer::SetUpperInterface(const FoundationInterface& record) {
    TakeOver(record, kMultiRowPileValues, *this);
}

FoundationInterface* CMultiRowPileDrawer::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    return HandDown(*this, 2, kMultiRowPileValues, out, pierOut);
}

AcGePoint3d CMultiRowPileDrawer::PileCentre(int row, int pile) const {
    return MultiRowPilePlanAt(*this, Placement.SkewAngle, CapSkew, PlanBasePoint).centres.at(row).at(pile);
}

void CMultiRowPileDrawer::DrawPlan(double, double rotation, const char* group) {
    DrawFoundationPlanTitle(*this, (RowCount * RowSpacing + PileDiameter) / 2, group);
    ScopedCurrentLayer layer("虚线");
    for (const auto& row : MultiRowPilePlanAt(*this, Placement.SkewAngle, CapSkew, PlanBasePoint).centres)
        for (AcGePoint3d c : row) {
            if (LayoutMode) c = RotatedAbout(c, rotation, PlanBasePoint);
            AddRebarDot(c, PileDiameter / 2, group, Style.ThickLineWidth);
        }
}

void CMultiRowPileDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, D = PileDiameter, w = Style.ThickLineWidth, h = NoteTextHeight(Style);
    const int n = PilesPerRow;
    auto top = [&](int i) { return AcGePoint3d(E.x + SideBySideOffset(n, PileSpacing, i), E.y, E.z); };
    auto scaled = [&](AcGePoint3d p) { return k != 1 ? ScaledAbout(p, k, E) : p; };
    ScopedCurrentLayer layer;
    for (int i = 0; i < n; ++i) {
        SetCurrentLayer("桥梁");
        DrawBrokenPile(Style, top(i), D, 0, k, E, w, group);
        SetCurrentLayer("点划线");
        const AcGePoint3d t = scaled(top(i));
        AddLinePolyline(AcGePoint3d(t.x, t.y + h, t.z), AcGePoint3d(t.x, t.y - 5.3 * k * D - h, t.z), group, -1);
    }
    if (!LayoutMode) {
        ComputeLowerInterface();
        const AcGePoint3d t0 = top(0);
        DrawElevationMark(Style, t0, MarkText(DrawElevationTexts, ControlElevations[0], FirstMarkIndex), group);
        DrawElevationMark(Style, AcGePoint3d(t0.x + D / 2 + h, E.y - 5.3 * D, E.z),
                          MarkText(DrawElevationTexts, ControlElevations[1], FirstMarkIndex + 1), group);
    }
    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    const CString diameter = WholeDimensionText(D, Style);
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d t = scaled(top(i));
        dims.Horizontal(AcGePoint3d(t.x - k * D / 2, t.y - D, 0), AcGePoint3d(t.x + k * D / 2, t.y - D, 0),
                        AcGePoint3d(t.x - k * D / 2, t.y - D + h, 0), diameter);
    }
    const AcGePoint3d t0 = scaled(top(0));
    dims.Vertical(AcGePoint3d(t0.x - k * D / 2, t0.y, 0), AcGePoint3d(t0.x - k * D / 2, t0.y - 5.3 * k * D, 0),
                  AcGePoint3d(t0.x - k * D / 2 - 2 * h, t0.y, 0), WholeDimensionText(PileLength, Style));
}

void CMultiRowPileDrawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double D = PileDiameter, L = PileLength, w = Style.ThickLineWidth, h = NoteTextHeight(Style);
    const double S = Style.SymbolScale;
    const int m = RowCount;
    auto x = [&](int j) { return Q.x + SideBySideOffset(m, RowSpacing, j); };
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    if (LayoutMode) {
        // The piles whole at their true length, tops open under the pile cap.
        for (const auto& pile : MultiRowPileSideAt(*this, Q)) AddPolylineRange(pile.data(), 4, group, w, 1);
        CString tip;
        tip.Format("%.3lf", topElevation - L * 0.01);
        DrawElevationMark(Style, AcGePoint3d(x(m - 1) + D / 2 + S, Q.y - L, Q.z), tip, group);
        DrawPierNumberLabel(*this, Q, L, topElevation, false);
        return;
    }
    // Every pile of the side view is dimensioned, whatever the flag says.
    const CString diameter = WholeDimensionText(D, Style), length = WholeDimensionText(L, Style);
    for (int j = 0; j < m; ++j) {
        SetCurrentLayer("桥梁");
        DrawBrokenPile(Style, AcGePoint3d(x(j), Q.y, Q.z), D, 0, 1, Q, w, group);
        ViewDimensions dims(Style, group);
        dims.Horizontal(AcGePoint3d(x(j) - D / 2, Q.y - D, Q.z), AcGePoint3d(x(j) + D / 2, Q.y - D, Q.z),
                        AcGePoint3d(x(j) - D / 2, Q.y - D - h, Q.z), diameter);
        dims.Vertical(AcGePoint3d(x(j) - D / 2, Q.y, Q.z), AcGePoint3d(x(j) - D / 2, Q.y - 5.3 * D, Q.z),
                      AcGePoint3d(x(j) - D / 2 - 2 * h, Q.y, Q.z), length);
    }
}
