// Single-row piles. Piles longer than drawn are shown broken: the upper part reaches 2·D below the
// reference level, a gap of 0.3·D follows, then a stub of 3·D, so a broken pile always ends 5.3·D
// below the reference level; its true length is given by the length dimension and the tip mark.
// The label height h is the note style's and stays 0 when the drawing lacks the style.
#include "substructure/foundations/single_row_pile.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/text_styles.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "substructure/foundations/footing_support.h"
#include "substructure/foundations/pile_shape.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"
#include "substructure/view_support.h"
#include "project/refusals.h"

namespace {

double LabelHeight(const char* style) {
    double h = 0;
    GetTextStyleHeight(style, &h);
    return h;
}

}  // namespace

namespace {

// The values, each {index in the record handed down, member, column of the table}.
using SingleRowPileLayout = values::Item<SingleRowPileValues, SingleRowPileRow>;
const SingleRowPileLayout kSingleRowPileValues[] = {
    {0, &SingleRowPileValues::PileCount, &SingleRowPileRow::PileCount},
    {1, &SingleRowPileValues::PileDiameter, &SingleRowPileRow::PileDiameter},
    {2, &SingleRowPileValues::PileLength, &SingleRowPileRow::PileLength},
    {3, &SingleRowPileValues::PileSpacing, &SingleRowPileRow::PileSpacing},
};

}  // namespace

CSingleRowPileDrawer::CSingleRowPileDrawer(int pierNumber, const PierPlacement& placement)
    : CFoundationDrawer(pierNumber, placement) {}

int CSingleRowPileDrawer::ReadData(CDaoDatabase* db, CapInterface) {
    TieBeamHeight = 0;
    SingleRowPileRow piles;
    const RowQuery query = MemberRowOf(SingleRowPileRow::kTable, PierNumber).Requiring({"PileLength"});
    if (const RowRead read = ReadFirstRow(db, piles, query); !read) {
        SayUnreadMemberRow(read, SingleRowPileRow::kTable, PierNumber, "基础");
        return 0;
    }
    if (!PileLengthDrawable(piles.PileLength, SingleRowPileRow::kTable, "PileLength", PierNumber)) return 0;
    values::FromRow(piles, kSingleRowPileValues, *this);
    // The views draw, mark and dimension the first pile: a row needs one pile of some thickness.
    if (!PartSizesNotBelowZero(db, Placement, piles)) return 0;
    if (!PilesDrawable(db, Placement, SingleRowPileRow::kTable, {{"PileCount（桩数）", PileCount}}, "PileDiameter（桩径）",
                       PileDiameter))
        return 0;
    if (Placement.ConnectType == "系梁") {
        TieBeamRow beam;
        if (const RowRead read = ReadFirstRow(db, beam, MemberRowOf(TieBeamRow::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) RefuseInMessageBox("系梁数据不完整！");
            return 0;
        }
        TieBeamHeight = beam.Hb;
    }
    return 1;
}

void CSingleRowPileDrawer::ComputeLowerInterface() {
    const double H = TopElevation, g = Placement.Gradient, L = PileLength;
    ControlElevations.clear();
    if (IsColumnCase()) {
        // The pile tops lie on the crossfall through the base point; then the tips.
        for (int i = 0; i < PileCount; ++i)
            ControlElevations.push_back(H - (PileCount - 1) * PileSpacing * g * 0.00005 + g * PileSpacing * i * 0.0001);
        for (int i = 0; i < PileCount; ++i) ControlElevations.push_back(ControlElevations[i] - L * 0.01);
    } else {
        ControlElevations = {H, H - L * 0.01};
    }
}

void CSingleRowPileDrawer::SetUpperInterface(const FoundationInterface& record) {
    TakeOver(record, kSingleRowPileValues, *this);
}

FoundationInterface* CSingleRowPileDrawer::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    return HandDown(*this, 1, kSingleRowPileValues, out, pierOut);
}

void CSingleRowPileDrawer::DrawPlan(double, double angle, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double D = PileDiameter;
    if (NoConnectionAbove)
        DrawPartViewTitle(Style, AcGePoint3d(P.x, P.y + D / 2 + 6 * LabelHeight(Style.NoteTextStyle), P.z),
                          "平面", group);
    // Hidden under the cap.
    ScopedCurrentLayer layer("虚线");
    for (AcGePoint3d c : SingleRowPilePlanAt(*this, P)) {
        if (LayoutMode) c = RotatedAbout(c, angle, P);
        AddRebarDot(c, D / 2, group, Style.ThickLineWidth);
    }
}

void CSingleRowPileDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double k = scale, D = PileDiameter, T = TieBeamHeight, g = Placement.Gradient;
    const double s = Style.SymbolScale, w = Style.ThickLineWidth, h = LabelHeight(Style.NoteTextStyle);
    const int n = PileCount;
    auto scaled = [&](AcGePoint3d p) { return k != 1 ? ScaledAbout(p, k, E) : p; };
    auto label = [&](AcGePoint3d apex, const CString& text) {
        DrawMarkedPoint(apex, text, AcGePoint3d(apex.x + text.GetLength() * h / 2, apex.y + 2 * s, E.z), Style,
                        group);
    };

    ScopedCurrentLayer layer("桥梁");
    if (IsColumnCase()) {
        // The piles serve as the cap's columns: their tops follow the crossfall; no dimensions.
        const PileColumnsElevation shape = PileColumnsElevationAt(*this, g, E, k);
        const std::vector<AcGePoint3d>& tops = shape.tops;
        ComputeLowerInterface();
        for (int i = 0; i < n; ++i) {
            const AcGePoint3d t = tops[i];
            if (!LayoutMode) label(t, MarkText(DrawElevationTexts, ControlElevations[i], FirstMarkIndex + i));
            const auto& p = shape.piles[i];
            SetCurrentLayer("桥梁");
            for (int j : {0, 1, 2, 4, 5, 6}) AddLinePolyline(p[j], p[j + 1], group, w);
            DrawDoubleBreakLine(Style, p[3], p[0], group);
            DrawDoubleBreakLine(Style, p[7], p[4], group);
            if (!LayoutMode)
                label(p[6], MarkText(DrawElevationTexts, ControlElevations[n + i], FirstMarkIndex + n + i));
        }
        SetCurrentLayer("点划线");
        for (const AcGePoint3d& top : tops) {
            const AcGePoint3d t = scaled(top);
            AddLinePolyline(AcGePoint3d(t.x, t.y + 2 * s, 0), AcGePoint3d(t.x, t.y - 5.3 * k * D - 2 * s, 0), group, -1);
        }
        return;
    }

    // A body or a connection stands on the piles. With a tie beam the inner sides of the outer
    // piles stop at its underside, T below the tops, where the beam meets them.
    AcGePoint3d lastFoot;
    const auto piles = SingleRowPileElevationAt(*this, T, E, k);
    for (int i = 0; i < n; ++i) {
        const double x = E.x + PileOffset(i);
        const auto& R = piles[i];
        SetCurrentLayer("桥梁");
        if (i == 0) {
            AddPolylineRange(R.data(), 4, group, w, 1);
            AddLinePolyline(R[4], R[5], group, w);
        } else if (i == n - 1) {
            AddLinePolyline(R[0], R[1], group, w);
            AddLinePolyline(R[2], R[3], group, w);
            AddLinePolyline(R[4], R[5], group, w);
            AddLinePolyline(R[5], R[0], group, w);
        } else {
            AddPolylineRange(R.data(), 4, group, w, 1);
            AddLinePolyline(R[4], R[5], group, w);
            AddLinePolyline(R[5], R[0], group, w);
        }
        AddLinePolyline(R[6], R[7], group, w);
        AddLinePolyline(R[7], R[8], group, w);
        AddLinePolyline(R[8], R[9], group, w);
        DrawDoubleBreakLine(Style, R[3], R[4], group);
        DrawDoubleBreakLine(Style, R[9], R[6], group);
        SetCurrentLayer("点划线");
        AddLinePolyline(scaled(AcGePoint3d(x, E.y, 0)), scaled(AcGePoint3d(x, E.y - 5.5 * D - T, 0)), group, -1);
        lastFoot = R[8];
    }
    if (!LayoutMode) {
        ComputeLowerInterface();
        // The top at the first pile; the tip beside the last pile's foot, or, labelled, beside the
        // first pile's.
        const AcGePoint3d t0(E.x + PileOffset(0), E.y, E.z);
        DrawElevationMark(Style, t0, MarkText(DrawElevationTexts, ControlElevations[0], FirstMarkIndex), group);
        const AcGePoint3d tip = DrawElevationTexts ? AcGePoint3d(lastFoot.x + h, lastFoot.y, lastFoot.z)
                                                   : AcGePoint3d(t0.x + D / 2 + h, E.y - 5.3 * D - T, E.z);
        DrawElevationMark(Style, tip, MarkText(DrawElevationTexts, ControlElevations[1], FirstMarkIndex + 1), group);
    }
    if (DrawDimensions) {
        ViewDimensions dims(Style, group);
        CString A;
        A.Format("%.0lf", D * Style.DrawingUnitMm / Style.DimensionUnitMm);
        for (int i = 0; i < n; ++i) {
            const AcGePoint3d t = scaled(AcGePoint3d(E.x + PileOffset(i), E.y, E.z));
            const double y = t.y - (D + T);
            dims.Horizontal(AcGePoint3d(t.x - k * D / 2, y, 0), AcGePoint3d(t.x + k * D / 2, y, 0),
                            AcGePoint3d(t.x - k * D / 2, y - h, 0), A, "foundation.PILEDIAMETER");
        }
        const AcGePoint3d t0 = scaled(AcGePoint3d(E.x + PileOffset(0), E.y, E.z));
        CString length;
        length.Format("%.0lf", PileLength * Style.DrawingUnitMm / Style.DimensionUnitMm);
        // The true pile length on the broken pile.
        dims.Vertical(AcGePoint3d(t0.x - k * D / 2, t0.y, 0), AcGePoint3d(t0.x - k * D / 2, t0.y - k * (5.3 * D + T), 0),
                      AcGePoint3d(t0.x - k * D / 2 - 2 * h, t0.y, 0), length, "foundation.PILELENGTH");
    }
}

void CSingleRowPileDrawer::DrawSide(double, double, double topElevation, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double D = PileDiameter, L = PileLength, T = TieBeamHeight;
    const double w = Style.ThickLineWidth, h = LabelHeight(Style.NoteTextStyle);
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    if (LayoutMode) {
        // The pile unbroken at its true length, hidden in the ground.
        const AcGePoint3d pile[4] = {at(-D / 2, 0), at(-D / 2, -L), at(D / 2, -L), at(D / 2, 0)};
        AddClosedPolyline(pile, 4, group, w);
        CString top, tip;
        top.Format("%.3lf", topElevation);
        tip.Format("%.3lf", topElevation - L * 0.01);
        // A pile cap above marks its bottom, the piles' top: written once.
        if (!TopMarkedAbove) DrawElevationMark(Style, at(D / 2 + h, 0), top, group);
        DrawElevationMark(Style, at(D / 2 + h, -L), tip, group);
        // The pier's number in a circle under the pile, in a group of its own.
        DrawPierNumberLabel(*this, Q, L, topElevation);
        return;
    }
    SetCurrentLayer("桥梁");
    DrawBrokenPile(Style, Q, D, T, 1, Q, w, group);
    SetCurrentLayer("点划线");
    AddLinePolyline(Q, at(0, -5.5 * D - T), group, -1);
    // Always dimensioned, whatever the flag says.
    ViewDimensions dims(Style, group);
    dims.Horizontal(at(-D / 2, -D - T), at(D / 2, -D - T), at(-D / 2, -D - T + h), DimensionText(D, Style),
                    "foundation.PILEDIAMETER");
    dims.Vertical(at(-D / 2, 0), at(-D / 2, -5.3 * D - T), at(-D / 2 - 2 * h, 0), DimensionText(L, Style),
                  "foundation.PILELENGTH");
}
