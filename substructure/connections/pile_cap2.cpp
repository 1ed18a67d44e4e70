// The type-2 pile cap. In plan the blocks are parallelograms whose short edges make the angle θ
// with x; over each gap the two walls' outer faces lie at ±(t + s/2) and the hole between them at
// ±s/2. The elevation and side views are rectangles with the block faces and the walls' faces in them.
#include "substructure/connections/pile_cap2.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/connections/connection_shape.h"
#include "substructure/connections/connection_support.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"
#include "project/refusals.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PileCap2Layout = values::Item<PileCap2Values, PileCap2Row>;
const PileCap2Layout kPileCap2Values[] = {
    {0, &PileCap2Values::BlockCount, &PileCap2Row::n},
    {1, &PileCap2Values::BlockLength, &PileCap2Row::a},
    {2, &PileCap2Values::Gap, &PileCap2Row::g},
    {3, &PileCap2Values::SetBack, &PileCap2Row::e},
    {4, &PileCap2Values::WallThickness, &PileCap2Row::t},
    {5, &PileCap2Values::WallSpacing, &PileCap2Row::s},
    {6, &PileCap2Values::Thickness, &PileCap2Row::H},
    {7, &PileCap2Values::Skew},
};

}  // namespace

CPileCap2Drawer::CPileCap2Drawer(int pierNumber, const PierPlacement& placement)
    : CConnectDrawer(pierNumber, placement) {}

int CPileCap2Drawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    PileCap2Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PileCap2Row::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, PileCap2Row::kTable, PierNumber, "承台");
        return 0;
    }
    values::FromRow(row, kPileCap2Values, *this);
    Skew = row.Theta * ge::kDegToRad;
    if (!PartValuesDrawable(db, Placement, "承台数据错误！", PileCap2Row::kTable,
                            {{BlockCount < 2, "n（承台块数）", double(row.n), "须不小于2"},
                             PartSizesAboveZero(row),
                             {Skew == 0, "Theta（承台斜角）", row.Theta, "不能为0"}},
                            false))
        return 0;
    return BuildCapFootprint(cap, &Footprint);
}

void CPileCap2Drawer::ComputeLowerInterface() { TakeTopAsControlPoint(Thickness); }

void CPileCap2Drawer::SetUpperInterface(const ConnectInterface& record) {
    TakeOver(record, kPileCap2Values, *this);
}

ConnectInterface* CPileCap2Drawer::GetLowerInterface(ConnectInterface* out, int* pierOut) {
    return HandDown(*this, kPileCap2Values, out, pierOut);
}

std::vector<AcGePoint3d> CPileCap2Drawer::PlanOutline(AcGePoint3d P) const { return PileCap2PlanAt(*this, P).outline; }

void CPileCap2Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double th = Skew, S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double dx = Placement.ConnectOffsetX, dy = Placement.ConnectOffsetY;
    const double m = std::max({SetBack, WallThickness, WallSpacing});
    DrawPartViewTitle(Style, AcGePoint3d(P.x, P.y + m / 2 + 6 * NoteTextHeight(Style), P.z), "平面", group);
    BottomPlanPoint = AcGePoint3d(P.x + std::sin(th) * dx - std::cos(th) * dy,
                                  P.y + std::cos(th) * dx - std::sin(th) * dy, P.z);
    PileCap2Plan shape = PileCap2PlanAt(*this, P);
    auto& outline = shape.outline;
    auto& holes = shape.holes;

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    if (LayoutMode) {
        // The piles hang from the turned point, as from every other connection's.
        BottomPlanPoint = RotatedAbout(BottomPlanPoint, rotation, P);
        for (AcGePoint3d& p : outline) p = RotatedAbout(p, rotation, P);
        for (auto& hole : holes)
            for (AcGePoint3d& p : hole) p = RotatedAbout(p, rotation, P);
        SetCurrentLayer("虚线");
        AddClosedPolyline(outline.data(), static_cast<int>(outline.size()), group, w);
        for (const auto& hole : holes) AddClosedPolyline(hole.data(), 4, group, w);
        return;
    }
    CapFootprint above = Footprint;
    for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
    SetCurrentLayer("桥梁");
    auto edge = [&](AcGePoint3d p, AcGePoint3d q) {
        DrawLineSplitByOutline(above.data(), 8, p, q, group, w, Style.SolidLinetype, Style.DashedLinetype);
    };
    for (size_t i = 0; i < outline.size(); ++i) edge(outline[i], outline[(i + 1) % outline.size()]);
    for (const auto& hole : holes)
        for (int i = 0; i < 4; ++i) edge(hole[i], hole[(i + 1) % 4]);

    if (!DrawDimensions) return;
    // Each block, then each gap, along the bottom edge.
    ViewDimensions dims(Style, group);
    const double k = std::cos(th) / std::sin(th), Y = BlockWidth() / 2;
    const AcGePoint3d line(P.x, P.y - Y - 4 * S, P.z);
    auto bottomRight = [&](int i) {
        return AcGePoint3d(P.x + BlockOffset(i) + BlockLength / 2 - k * Y, P.y - Y, P.z);
    };
    auto bottomLeft = [&](int i) { return bottomRight(i) - AcGeVector3d(BlockLength, 0, 0); };
    for (int i = 0; i < BlockCount; ++i)
        dims.Skewed(bottomLeft(i), bottomRight(i), line, th, DimensionText(BlockLength, Style));
    for (int i = 0; i + 1 < BlockCount; ++i)
        dims.Skewed(bottomRight(i), bottomLeft(i + 1), line, th, DimensionText(Gap, Style));
}

void CPileCap2Drawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double c = scale, H = Thickness, S = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomElevationPoint = AcGePoint3d(E.x + c * Placement.ConnectOffsetX, E.y - c * H, E.z);
    const PileCap2Elevation shape = PileCap2ElevationAt(*this, E, c);
    const auto& O = shape.outline;
    auto scaled = [&](AcGePoint3d p) { return c != 1 ? ScaledAbout(p, c, E) : p; };

    ScopedCurrentLayer layer("桥梁");
    // The block faces at each gap.
    for (double x : shape.blockFaces)
        AddLinePolyline(scaled(AcGePoint3d(x, E.y, E.z)), scaled(AcGePoint3d(x, E.y - H, E.z)), group, w);
    AddClosedPolyline(O.data(), 4, group, w);
    DrawConnectionAxis(E, H, S, group);
    if (!LayoutMode) {
        ComputeLowerInterface();
        DrawConnectionTopMark(*this, E, group);
    }
    if (DrawDimensions)
        ViewDimensions(Style, group)
            .Vertical(O[0], O[1], AcGePoint3d(O[0].x + 4 * S, O[0].y, O[0].z), DimensionText(H, Style));
}

void CPileCap2Drawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double H = Thickness, Wb = BlockWidth(), e = SetBack, t = WallThickness, s = WallSpacing;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };
    BottomSidePoint = at(Placement.ConnectOffsetY, -H);
    const PileCap2Side shape = PileCap2SideAt(*this, D);
    const auto& R = shape.outline;

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddClosedPolyline(R.data(), 4, group, w);
    // The walls' faces seen through the block.
    SetCurrentLayer("虚线");
    for (double x : shape.wallFaces) AddLinePolyline(at(x, 0), at(x, -H), group, w);
    if (LayoutMode) DrawBottomElevationMark(Style, R[1], topElevation - H * 0.01, group);

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    const double yExt = -H / 2 - S, yLine = -H / 2;
    auto across = [&](double x1, double x2, double value) {
        dims.Horizontal(at(x1, yExt), at(x2, yExt), at(x1, yLine), DimensionText(value, Style));
    };
    if (e > 0) {
        across(-Wb / 2, -t - s / 2, e);
        across(Wb / 2, t + s / 2, e);
    }
    if (t > 0 && s > 0) {
        across(-t - s / 2, -s / 2, t);
        across(t + s / 2, s / 2, t);
        across(s / 2, -s / 2, s);
    } else {
        across(-t - s / 2, -t - s / 2 + 2 * t + s, 2 * t + s);
    }
    dims.Vertical(R[0], R[1], at(Wb / 2 + 4 * S, 0), DimensionText(H, Style));
}
