// Stepped footings. Plan: step j of footing i is the parallelogram about the footing's centre whose
// sides along y lean by the skew θ. Elevation and side view: the steps stacked from the underside,
// N·t below the top; each step above the bottom one drawn open, its underside being the top of the
// step below.
#include "substructure/foundations/stepped_footing.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "substructure/foundations/footing_shape.h"
#include "substructure/foundations/footing_support.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using SteppedFootingLayout = values::Item<SteppedFootingValues, SteppedFootingRow>;
const SteppedFootingLayout kSteppedFootingValues[] = {
    {0, &SteppedFootingValues::FootingCount, &SteppedFootingRow::m},
    {1, &SteppedFootingValues::StepCount, &SteppedFootingRow::N},
    {2, &SteppedFootingValues::BaseLength, &SteppedFootingRow::a},
    {3, &SteppedFootingValues::BaseWidth, &SteppedFootingRow::b},
    {4, &SteppedFootingValues::StepHeight, &SteppedFootingRow::t},
    {5, &SteppedFootingValues::StepOffsetX, &SteppedFootingRow::dx},
    {6, &SteppedFootingValues::StepOffsetY, &SteppedFootingRow::dy},
    {7, &SteppedFootingValues::FootingSpacing, &SteppedFootingRow::p},
    {8, &SteppedFootingValues::FootingSkew},
};

}  // namespace

CSteppedFootingDrawer::CSteppedFootingDrawer(int pierNumber, const PierPlacement& placement)
    : CFoundationDrawer(pierNumber, placement) {}

int CSteppedFootingDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    // The views draw, mark and dimension the bottom step of the last and first footings.
    return ReadSpreadFooting<SteppedFootingRow>(db, cap, kSteppedFootingValues, *this,
                                                [](const CSteppedFootingDrawer& footing) {
                                                    return footing.FootingCount >= 1 && footing.StepCount >= 1;
                                                });
}

void CSteppedFootingDrawer::ComputeLowerInterface() {
    ControlElevations = {TopElevation, TopElevation - StepCount * StepHeight * 0.01};
}

void CSteppedFootingDrawer::SetUpperInterface(const FoundationInterface& record) {
    TakeOver(record, kSteppedFootingValues, *this);
}

FoundationInterface* CSteppedFootingDrawer::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    return HandDown(*this, 3, kSteppedFootingValues, out, pierOut);
}

void CSteppedFootingDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double a = BaseLength, b = BaseWidth, cot = std::cos(FootingSkew) / std::sin(FootingSkew);
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawFoundationPlanTitle(*this, b / 2, group);
    CapFootprint above = CapOutline;
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    for (const auto& footing : SteppedFootingPlanAt(*this, P).steps) {
        for (std::array<AcGePoint3d, 4> C : footing) {
            if (LayoutMode) {
                for (AcGePoint3d& p : C) p = RotatedAbout(p, rotation, P);
                AddClosedPolyline(C.data(), 4, group, w);
                continue;
            }
            for (int e = 0; e < 4; ++e)
                DrawLineSplitByOutline(above.data(), 8, C[e], C[(e + 1) % 4], group, w, Style.SolidLinetype,
                                       Style.DashedLinetype);
        }
    }
    if (LayoutMode || !DrawDimensions) return;
    const AcGePoint3d c(P.x + SideBySideOffset(FootingCount, FootingSpacing, FootingCount - 1), P.y, P.z);
    const double k = b / 2 * cot, dx = StepOffsetX, dy = StepOffsetY;
    ViewDimensions dims(Style, group);
    dims.Skewed(AcGePoint3d(c.x - a / 2 - k, c.y - b / 2, 0), AcGePoint3d(c.x + a / 2 - k, c.y - b / 2, 0),
                AcGePoint3d(c.x - a / 2 - k, c.y - b / 2 - 6 * S, 0), FootingSkew, DimensionText(a, Style));
    dims.Skewed(AcGePoint3d(c.x + a / 2, c.y, 0), AcGePoint3d(c.x + a / 2 - dx, c.y, 0), AcGePoint3d(c.x + a / 2, c.y, 0),
                FootingSkew, DimensionText(dx, Style));
    const AcGePoint3d b1(c.x + a / 2 + k, c.y + b / 2, 0), b2(c.x + a / 2 - k, c.y - b / 2, 0);
    dims.Vertical(b1, b2, AcGePoint3d(std::max(b1.x, b2.x) + 6 * S, b1.y, 0), DimensionText(b, Style));
    dims.Vertical(AcGePoint3d(c.x, c.y + b / 2, 0), AcGePoint3d(c.x, c.y + b / 2 - dy, 0), AcGePoint3d(c.x, c.y + b / 2, 0),
                  DimensionText(dy, Style));
}

namespace {

// One footing's steps: the bottom one closed, the ones above it open.
void DrawSteps(const FootingSteps& steps, double w, const char* group) {
    for (size_t j = 0; j < steps.size(); ++j) {
        if (j == 0)
            AddClosedPolyline(steps[j].data(), 4, group, w);
        else
            AddPolylineRange(steps[j].data(), 4, group, w, 1);
    }
}

}  // namespace

void CSteppedFootingDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, N = StepCount, t = StepHeight, S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto scaled = [&](AcGePoint3d p) { return k != 1 ? ScaledAbout(AcGePoint3d(p.x, p.y, E.z), k, E) : AcGePoint3d(p.x, p.y, E.z); };
    auto centre = [&](int i) { return AcGePoint3d(E.x + SideBySideOffset(FootingCount, FootingSpacing, i), E.y, E.z); };
    ScopedCurrentLayer layer;
    for (int i = 0; i < FootingCount; ++i) {
        SetCurrentLayer("桥梁");
        DrawSteps(SteppedFootingElevationAt(*this, i, E, k), w, group);
        SetCurrentLayer("点划线");
        const AcGePoint3d c = scaled(centre(i));
        AddLinePolyline(AcGePoint3d(c.x, c.y + 2 * S, 0), AcGePoint3d(c.x, c.y - k * N * t - 2 * S, 0), group, -1);
    }
    if (!LayoutMode) {
        ComputeLowerInterface();
        DrawFootingElevationMarks(*this, centre(0), N * t, group);
    }
    if (!DrawDimensions) return;
    const AcGePoint3d c = scaled(centre(FootingCount - 1));
    const double a = BaseLength, dx = StepOffsetX, yb = c.y - N * k * t;
    ViewDimensions dims(Style, group);
    dims.Horizontal(AcGePoint3d(c.x - k * a / 2, yb, 0), AcGePoint3d(c.x + k * a / 2, yb, 0),
                    AcGePoint3d(c.x - k * a / 2, yb - 6 * S, 0), DimensionText(a, Style));
    const double y1 = yb + k * t;
    dims.Horizontal(AcGePoint3d(c.x - k * a / 2, y1, 0), AcGePoint3d(c.x - k * a / 2 + k * dx, y1, 0),
                    AcGePoint3d(c.x - k * a / 2, y1 + 3 * S, 0), DimensionText(dx, Style));
    dims.Horizontal(AcGePoint3d(c.x + k * a / 2 - k * dx, y1, 0), AcGePoint3d(c.x + k * a / 2, y1, 0),
                    AcGePoint3d(c.x + k * a / 2 - k * dx, y1 + 3 * S, 0), DimensionText(dx, Style));
    dims.Vertical(AcGePoint3d(c.x + k * a / 2, yb, 0), AcGePoint3d(c.x + k * a / 2, y1, 0),
                  AcGePoint3d(c.x + k * a / 2 + 6 * S, yb, 0), DimensionText(t, Style));
}

void CSteppedFootingDrawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double N = StepCount, t = StepHeight, b = BaseWidth, dy = StepOffsetY, S = Style.SymbolScale;
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    DrawSteps(SteppedFootingSideAt(*this, Q), Style.ThickLineWidth, group);
    if (LayoutMode) DrawFootingSideMarks(*this, Q, b / 2, N * t, topElevation, group);
    if (!DrawDimensions) return;
    const double yb = Q.y - N * t;
    ViewDimensions dims(Style, group);
    dims.Horizontal(AcGePoint3d(Q.x - b / 2, yb, 0), AcGePoint3d(Q.x + b / 2, yb, 0), AcGePoint3d(Q.x - b / 2, yb - 6 * S, 0),
                    DimensionText(b, Style));
    dims.Horizontal(AcGePoint3d(Q.x - b / 2, yb + t, 0), AcGePoint3d(Q.x - b / 2 + dy, yb + t, 0),
                    AcGePoint3d(Q.x - b / 2, yb + t + 3 * S, 0), DimensionText(dy, Style));
    dims.Horizontal(AcGePoint3d(Q.x + b / 2 - dy, yb + t, 0), AcGePoint3d(Q.x + b / 2, yb + t, 0),
                    AcGePoint3d(Q.x + b / 2 - dy, yb + t + 3 * S, 0), DimensionText(dy, Style));
    dims.Vertical(AcGePoint3d(Q.x + b / 2, yb, 0), AcGePoint3d(Q.x + b / 2, yb + t, 0),
                  AcGePoint3d(Q.x + b / 2 + 6 * S, yb, 0), DimensionText(t, Style));
}
