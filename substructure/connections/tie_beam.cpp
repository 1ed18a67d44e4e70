// Tie beams: one beam in each span, its long faces drawn hidden in plan (the cap hides them), its
// section in the side view. Where the piles are thinner than the beam, the beam is drawn as wide as
// the piles and spans centre to centre; otherwise it ends where its side faces meet the piles.
#include "substructure/connections/tie_beam.h"

#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/connections/connection_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using TieBeamLayout = values::Item<TieBeamValues, TieBeamRow>;
const TieBeamLayout kTieBeamValues[] = {
    {0, &TieBeamValues::SpanCount},
    {1, &TieBeamValues::ClearLength},
    {2, &TieBeamValues::BeamWidth, &TieBeamRow::b},
    {3, &TieBeamValues::BeamHeight, &TieBeamRow::Hb},
};

}  // namespace

CTieBeamDrawer::CTieBeamDrawer(int pierNumber, const PierPlacement& placement) : CConnectDrawer(pierNumber, placement) {}

int CTieBeamDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    TieBeamRow beam;
    if (const RowRead read = ReadFirstRow(db, beam, MemberRowOf(TieBeamRow::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, TieBeamRow::kTable, PierNumber, "系梁");
        return 0;
    }
    if (!PartSizesNotBelowZero(db, Placement, beam)) return 0;
    values::FromRow(beam, kTieBeamValues, *this);
    SingleRowPileRow piles;
    if (const RowRead read = ReadFirstRow(db, piles, MemberRowOf(SingleRowPileRow::kTable, PierNumber)); !read) {
        SayUnreadMemberRow(read, SingleRowPileRow::kTable, PierNumber, "基础");
        return 0;
    }
    PileCount = piles.PileCount;
    PileDiameter = piles.PileDiameter;
    PileLength = piles.PileLength;
    PileSpacing = piles.PileSpacing;
    if (PileDiameter < BeamWidth) {
        ClearLength = PileSpacing;
        BeamWidth = PileDiameter;
    } else {
        const double Dp = PileDiameter, b = BeamWidth;
        ClearLength = PileSpacing - 2 * std::sqrt(Dp * Dp / 4 - b * b / 4);
    }
    SpanCount = PileCount - 1;
    return 1;
}

void CTieBeamDrawer::ComputeLowerInterface() {
    BottomElevation = TopElevation;
    LastMarkIndex = static_cast<int>(ControlElevations.size()) + FirstMarkIndex - 1;
}

void CTieBeamDrawer::SetUpperInterface(const ConnectInterface& record) {
    TakeOver(record, kTieBeamValues, *this);
}

ConnectInterface* CTieBeamDrawer::GetLowerInterface(ConnectInterface* out, int* pierOut) {
    return HandDown(*this, kTieBeamValues, out, pierOut);
}

void CTieBeamDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double b = BeamWidth, w = Style.ThickLineWidth;
    DrawPartViewTitle(Style, AcGePoint3d(P.x, P.y + b / 2 + 6 * NoteTextHeight(Style), P.z), "平面", group);
    BottomPlanPoint = P;

    ScopedCurrentLayer layer("虚线");
    for (std::array<AcGePoint3d, 4> corner : TieBeamPlanAt(*this, P)) {
        if (LayoutMode)
            for (AcGePoint3d& c : corner) c = RotatedAbout(c, rotation, P);
        // The long faces; the ends meet the piles.
        AddLinePolyline(corner[0], corner[1], group, w);
        AddLinePolyline(corner[2], corner[3], group, w);
    }
    // The width at the last span; without a span there is nothing to dimension.
    if (DrawDimensions && !LayoutMode && SpanCount >= 1) {
        const double x = P.x + SpanOffset(SpanCount - 1);
        const AcGePoint3d first(x, P.y + b / 2, P.z);
        ViewDimensions(Style, group).Vertical(first, AcGePoint3d(x, P.y - b / 2, P.z), first, DimensionText(b, Style));
    }
}

void CTieBeamDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double c = scale, Hb = BeamHeight, w = Style.ThickLineWidth;
    ComputeLowerInterface();
    BottomElevationPoint = E;

    ScopedCurrentLayer layer("桥梁");
    for (const auto& corner : TieBeamElevationAt(*this, E, c)) AddClosedPolyline(corner.data(), 4, group, w);
    if (DrawDimensions && !LayoutMode && SpanCount >= 1) {
        const double x = E.x + SpanOffset(SpanCount - 1);
        const AcGePoint3d first(x, E.y, E.z);
        ViewDimensions(Style, group).Vertical(first, AcGePoint3d(x, E.y - c * Hb, E.z), first, DimensionText(Hb, Style));
    }
}

void CTieBeamDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d D = SideBasePoint;
    const double b = BeamWidth, Hb = BeamHeight, S = Style.SymbolScale, w = Style.ThickLineWidth;
    BottomSidePoint = D;

    ScopedCurrentLayer layer("虚线");
    // The beam's section without its top edge.
    const std::array<AcGePoint3d, 4> section = TieBeamSideAt(*this, D);
    AddPolylineRange(section.data(), 4, group, w, 1);
    SetCurrentLayer("标注");
    if (DrawDimensions && !LayoutMode) {
        ViewDimensions dims(Style, group);
        const AcGePoint3d foot(D.x, D.y - Hb, D.z);
        dims.Vertical(foot, AcGePoint3d(D.x, D.y, D.z), foot, DimensionText(Hb, Style));
        dims.Horizontal(section[1], section[2], AcGePoint3d(D.x - b / 2, D.y - Hb - 6 * S, D.z),
                        DimensionText(b, Style));
    }
}
