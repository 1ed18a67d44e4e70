// The pile hats. Hat i stands on pile i, centred (n - 1)·s/2 - i·s from the base point along x. A
// circular hat wider than the cap above shows its round sides beyond the cap's edges; a rectangular
// one shows its edges solid where they are not under the cap.
#include "substructure/connections/pile_hat.h"

#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/line_split_by_outline.h"
#include "draw/plane_geometry.h"
#include "project/read_report.h"
#include "substructure/connections/connection_shape.h"
#include "substructure/connections/connection_support.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using PileHatLayout = values::Item<PileHatValues, PileHatRow>;
const PileHatLayout kPileHatValues[] = {
    {0, &PileHatValues::PileCount},
    {-1, &PileHatValues::SectionType, &PileHatRow::SectionType},
    {1, &PileHatValues::SizeAlong, &PileHatRow::a},
    {2, &PileHatValues::SizeAcross},
    {3, &PileHatValues::Height, &PileHatRow::H},
    {4, &PileHatValues::PileSpacing},
};

}  // namespace

CPileHatDrawer::CPileHatDrawer(int pierNumber, const PierPlacement& placement)
    : CConnectDrawer(pierNumber, placement) {}

int CPileHatDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CString message;
    if (Placement.FoundationType != "单排桩基础") {
        message.Format("桩帽只能用于单排桩基础。(%d号桥墩)", PierNumber);
        ShowDataError(message);
        return 0;
    }
    PileHatRow hat;
    if (const RowRead read = ReadFirstRow(db, hat, MemberRowOf(PileHatRow::kTable, PierNumber)); !read) {
        if (SaidBadValue(read)) return 0;
        message.Format("没有%d号墩台桩帽数据！", PierNumber);
        ShowDataError(message);
        return 0;
    }
    values::FromRow(hat, kPileHatValues, *this);
    SizeAcross = Circular() ? hat.a : hat.b;
    SingleRowPileRow piles;
    if (const RowRead read = ReadFirstRow(db, piles, MemberRowOf(SingleRowPileRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowDataError("没有基础数据");
        return 0;
    }
    PileCount = piles.PileCount;
    PileSpacing = piles.PileSpacing;
    if (!BuildCapFootprint(cap, &Footprint)) return 0;
    CapWidth = CapFootprintWidth(cap);
    return 1;
}

void CPileHatDrawer::ComputeLowerInterface() { TakeTopAsControlPoint(Height); }

void CPileHatDrawer::SetUpperInterface(const ConnectInterface& record) {
    TakeOver(record, kPileHatValues, *this);
}

ConnectInterface* CPileHatDrawer::GetLowerInterface(ConnectInterface* out, int* pierOut) {
    return HandDown(*this, kPileHatValues, out, pierOut);
}

void CPileHatDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double a = SizeAlong, b = SizeAcross, S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawPartViewTitle(Style, AcGePoint3d(P.x, P.y + b / 2 + 6 * NoteTextHeight(Style), P.z), "平面", group);
    BottomPlanPoint = P;
    std::vector<AcGePoint3d> centres = PileHatCentresAt(*this, P);
    if (LayoutMode)
        for (AcGePoint3d& c : centres) c = RotatedAbout(c, rotation, P);

    ScopedCurrentLayer layer("虚线");
    if (Circular()) {
        if (CapWidth < a && !LayoutMode) {
            // Beyond the cap's edges at ±Y/2 the hat shows; under the cap it is hidden.
            const double phi = std::asin(CapWidth / a);
            for (const AcGePoint3d& c : centres) {
                SetCurrentLayer("桥梁");
                AddArcByCentre(c, a / 2, phi, kPi - phi, group, w);
                SetCurrentLayer("虚线");
                AddArcByCentre(c, a / 2, kPi - phi, kPi + phi, group, w);
                SetCurrentLayer("桥梁");
                AddArcByCentre(c, a / 2, kPi + phi, kTwoPi - phi, group, w);
                SetCurrentLayer("虚线");
                AddArcByCentre(c, a / 2, kTwoPi - phi, phi, group, w);
            }
        } else {
            SetCurrentLayer("虚线");
            for (const AcGePoint3d& c : centres) AddRebarDot(c, a / 2, group, w);
        }
    } else {
        // The rectangles stay square to x about their (turned) centres, also in the layout plan.
        CapFootprint above = Footprint;
        for (AcGePoint3d& p : above) p = AcGePoint3d(p.x + TopPoint.x, p.y + TopPoint.y, p.z + TopPoint.z);
        SetCurrentLayer("桥梁");
        for (const AcGePoint3d& c : centres) {
            const std::array<AcGePoint3d, 4> corners = PileHatCornersAt(*this, c);
            for (int i = 0; i < 4; ++i)
                DrawLineSplitByOutline(above.data(), 8, corners[i], corners[(i + 1) % 4], group, w,
                                       Style.SolidLinetype, Style.DashedLinetype);
        }
    }
    if (DrawDimensions && !LayoutMode && SectionType == "矩形截面" && !centres.empty()) {
        const AcGePoint3d C = centres.back();
        ViewDimensions dims(Style, group);
        dims.Horizontal(AcGePoint3d(C.x - a / 2, C.y + b / 2, C.z), AcGePoint3d(C.x + a / 2, C.y + b / 2, C.z),
                        AcGePoint3d(C.x - a / 2, C.y + b / 2 + 6 * S, C.z), DimensionText(a, Style));
        dims.Vertical(AcGePoint3d(C.x + a / 2, C.y + b / 2, C.z), AcGePoint3d(C.x + a / 2, C.y - b / 2, C.z),
                      AcGePoint3d(C.x + a / 2 + 6 * S, C.y + b / 2, C.z), DimensionText(b, Style));
    }
}

void CPileHatDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double c = scale, a = SizeAlong, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomElevationPoint = AcGePoint3d(E.x + c * Placement.ConnectOffsetX, E.y - c * H, E.z);
    auto scaled = [&](AcGePoint3d p) { return c != 1 ? ScaledAbout(p, c, E) : p; };
    std::array<AcGePoint3d, 4> last;

    ScopedCurrentLayer layer("桥梁");
    for (const auto& K : PileHatElevationAt(*this, E, c)) {
        SetCurrentLayer("桥梁");
        AddClosedPolyline(K.data(), 4, group, w);
        last = K;
    }
    if (!LayoutMode) {
        ComputeLowerInterface();
        DrawConnectionTopMark(*this, AcGePoint3d(E.x + HatOffset(0), E.y, E.z), group);
    }
    SetCurrentLayer("点划线");
    for (int i = 0; i < PileCount; ++i) {
        const double x = scaled(AcGePoint3d(E.x + HatOffset(i), E.y, E.z)).x;
        AddLinePolyline(AcGePoint3d(x, E.y + 2 * S, 0), AcGePoint3d(x, E.y - H - 2 * S, 0), group, -1);
    }
    // The dimensions stand on the last hat: without piles there is none to measure.
    if (DrawDimensions && PileCount > 0) {
        ViewDimensions dims(Style, group);
        dims.Horizontal(last[0], last[1], last[0] + AcGeVector3d(0, 6 * S, 0), DimensionText(a, Style));
        dims.Vertical(last[0], last[3], last[0] + AcGeVector3d(6 * S, 0, 0), DimensionText(H, Style));
    }
}

void CPileHatDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double b = SizeAcross, H = Height, S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(D.x + dx, D.y + dy, D.z); };
    BottomSidePoint = at(Placement.ConnectOffsetY, -H);

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    AddClosedPolyline(PileHatSideAt(*this, D).data(), 4, group, w);
    SetCurrentLayer("标注");
    if (DrawDimensions) {
        ViewDimensions dims(Style, group);
        dims.Horizontal(at(b / 2, 0), at(-b / 2, 0), at(b / 2, 6 * S), DimensionText(b, Style));
        dims.Vertical(at(b / 2, 0), at(b / 2, -H), at(b / 2 + 6 * S, 0), DimensionText(H, Style));
    }
}
