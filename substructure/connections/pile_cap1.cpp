// The type-1 pile cap. In plan it is a parallelogram whose long edges run along x and whose short
// edges make the angle θ with x; the elevation and side views are rectangles.
#include "substructure/connections/pile_cap1.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "platform/ge/short_pi.h"
#include "project/read_report.h"
#include "substructure/connections/connection_shape.h"
#include "substructure/connections/connection_support.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PileCap1Layout = values::Item<PileCap1Values, PileCap1Row>;
const PileCap1Layout kPileCap1Values[] = {
    {0, &PileCap1Values::Length, &PileCap1Row::L},
    {1, &PileCap1Values::Width, &PileCap1Row::B},
    {2, &PileCap1Values::Thickness, &PileCap1Row::H},
    {3, &PileCap1Values::Skew},
};

}  // namespace

CPileCap1Drawer::CPileCap1Drawer(int pierNumber, const PierPlacement& placement)
    : CConnectDrawer(pierNumber, placement) {}

int CPileCap1Drawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CString missing;
    missing.Format("没有%d号墩台承台数据！", PierNumber);
    PileCap1Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PileCap1Row::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowDataError(missing);
        return 0;
    }
    values::FromRow(row, kPileCap1Values, *this);
    Skew = row.Theta * ge::kDegToRad;
    if (!PartSizesNotBelowZero(db, Placement, row) ||
        !PartValuesDrawable(db, Placement, "承台数据错误！", PileCap1Row::kTable,
                            {PartSizesAboveZero(row),
                             {Skew == 0, "Theta（承台斜角）", row.Theta, "不能为0"}},
                            true))
        return 0;
    return BuildCapFootprint(cap, &Footprint);
}

void CPileCap1Drawer::ComputeLowerInterface() { TakeTopAsControlPoint(Thickness); }

void CPileCap1Drawer::SetUpperInterface(const ConnectInterface& record) {
    TakeOver(record, kPileCap1Values, *this);
}

ConnectInterface* CPileCap1Drawer::GetLowerInterface(ConnectInterface* out, int* pierOut) {
    return HandDown(*this, kPileCap1Values, out, pierOut);
}

void CPileCap1Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double L = Length, B = Width, th = Skew, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double dx = Placement.ConnectOffsetX, dy = Placement.ConnectOffsetY;
    DrawPartViewTitle(Style, AcGePoint3d(P.x, P.y + L / 2 + 6 * NoteTextHeight(Style), P.z), "平面", group);
    BottomPlanPoint = AcGePoint3d(P.x + std::sin(th) * dx - std::cos(th) * dy,
                                  P.y + std::cos(th) * dx - std::sin(th) * dy, P.z);
    std::array<AcGePoint3d, 4> K = PileCap1PlanAt(*this, P);

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    if (LayoutMode) {
        BottomPlanPoint = RotatedAbout(BottomPlanPoint, rotation, P);
        for (AcGePoint3d& k : K) k = RotatedAbout(k, rotation, P);
        SetCurrentLayer("虚线");
        AddClosedPolyline(K.data(), 4, group, w);
        return;
    }
    CapFootprint above = Footprint;
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    SetCurrentLayer("桥梁");
    for (int i = 0; i < 4; ++i)
        DrawLineSplitByOutline(above.data(), 8, K[i], K[(i + 1) % 4], group, w, Style.SolidLinetype,
                               Style.DashedLinetype);
    if (DrawDimensions) {
        ViewDimensions dims(Style, group);
        dims.Skewed(K[2], K[3], AcGePoint3d(K[2].x, K[2].y - 6 * S, K[2].z), th, "");
        dims.Vertical(K[0], K[3], AcGePoint3d(std::max(K[0].x, K[3].x) + 6 * S, K[0].y, K[0].z),
                      DimensionText(B, Style));
    }
}

void CPileCap1Drawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double c = scale, H = Thickness, S = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomElevationPoint = AcGePoint3d(E.x + c * Placement.ConnectOffsetX, E.y - c * H, E.z);
    const std::array<AcGePoint3d, 4> Q = PileCap1ElevationAt(*this, E, c);

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(Q.data(), 4, group, w);
    DrawConnectionAxis(E, H, S, group);
    if (!LayoutMode) {
        ComputeLowerInterface();
        DrawConnectionTopMark(*this, E, group);
    }
    if (DrawDimensions) {
        ViewDimensions dims(Style, group);
        dims.Vertical(Q[0], Q[3], AcGePoint3d(Q[0].x + 6 * S, Q[0].y, Q[0].z), DimensionText(H, Style));
    }
}

void CPileCap1Drawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double H = Thickness, S = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomSidePoint = AcGePoint3d(D.x + Placement.ConnectOffsetY, D.y - H, D.z);
    const std::array<AcGePoint3d, 4> R = PileCap1SideAt(*this, D);
    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddClosedPolyline(R.data(), 4, group, w);
    // The bottom-elevation mark beside the cap's lower right corner.
    if (LayoutMode) DrawBottomElevationMark(Style, R[3], topElevation - H * 0.01, group);
    if (DrawDimensions) {
        ViewDimensions dims(Style, group);
        const AcGePoint3d first(R[2].x, R[2].y + H / 2, R[2].z);
        dims.Horizontal(first, AcGePoint3d(R[3].x, R[3].y + H / 2, R[3].z), first, "");
        dims.Vertical(R[0], R[3], AcGePoint3d(R[0].x + 6 * S, R[0].y, R[0].z), DimensionText(H, Style));
    }
}
