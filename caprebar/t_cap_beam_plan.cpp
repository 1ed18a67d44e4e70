// The T cap beam's plan "PM" (origin on the beam's centre line at the left end), split at mid-length:
// the left half seen from above (the flange, the top main bars), the right half from below (the web,
// the bottom main bars). The columns hidden, the axes, a mark for every stirrup on the beam with the
// zones' dimensions, the widths with their spacing lists, and the leaders from beyond the right end
// to every mark, whose ends are where the sections write the stirrups' numbers: the full-height
// class and the end-zone class. When both classes' leaders end at one point (their last marks in one
// half), the end-zone numbers go 2h under the full-height ones.
#include <algorithm>
#include <cmath>
#include <string>

#include "caprebar/dimension_chain.h"
#include "caprebar/plan_columns.h"
#include "caprebar/stirrup_runs.h"
#include "caprebar/t_cap_beam_rebar.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

constexpr const char* kPlan = "PM";

// The stirrups' chain over the marks' upper ends, read off the marks drawn, and from each end of
// the beam to its outermost mark.
double ZoneChain(const TCapBeamRun& run, double lineY) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    const double L = r.L;
    // The upper end of a mark at x: the flange's half left of the split, the web's right of it.
    auto upper = [&](double x) { return XY(x, (x < L / 2 ? r.TopWidth : r.BottomWidth) / 2 - r.SideCover); };
    std::vector<StirrupStation> drawn;
    for (const TPlanMark& m : run.plan.marks) drawn.push_back(*m.station);
    DimensionChain zones(false, lineY, 1, run.h, kPlan, run.style.DimTextStyle);
    const std::vector<StirrupChainPiece> pieces = StirrupChainPieces(drawn);
    if (!pieces.empty()) zones.Add(upper(0), upper(pieces.front().from));
    for (const StirrupChainPiece& piece : pieces)
        zones.Add(upper(piece.from), upper(piece.to),
                  piece.spaces > 1 ? SpacingChainText(piece.spaces, piece.pitch) : CString());
    if (!pieces.empty()) zones.Add(upper(pieces.back().to), upper(L));
    return zones.Draw();
}

}  // namespace

CString SpacingListText(const CString& field) {
    if (field == "NULL") return CString();
    // "8*25" as every chain writes a count of spaces: "8×25".
    std::string text;
    for (const char c : std::string(static_cast<LPCTSTR>(field))) text += c == '*' ? std::string("×") : std::string(1, c);
    return text.c_str();
}

void AddMainBarListChain(DimensionChain& chain, AcGePoint3d from, AcGeVector3d along, double width, double cover,
                         const MainBarSpacingList& list, const CString& field) {
    const double filled = list.Sum(0, list.Bars());
    auto at = [&](double s) { return from + s * along; };
    chain.Add(at(0), at(cover));
    chain.Add(at(cover), at(cover + filled), SpacingListText(field));
    if (cover + filled < width - cover - 1e-9) {
        chain.Add(at(cover + filled), at(width - cover));
        chain.Add(at(width - cover), at(width));
    } else {
        chain.Add(at(cover + filled), at(width));
    }
}

void DrawTCapBeamPlan(TCapBeamRun& run) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    const double h = run.h, L = r.L, Bt = r.TopWidth, Bb = r.BottomWidth, ce = r.SideCover, xm = L / 2;
    const double thick = run.style.ThickLineWidth;
    EraseNamedGroup(kPlan);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋平面基点:", true);

    const double axes[2] = {c.Axis(0), c.Axis(1)};
    DrawDoubleColumnCapPlanOutline(L, Bt, Bb, axes, r.ColumnShape, r.ColumnAlong, r.ColumnAcross, h, kPlan);

    // The main bars, the cages' and the others of the lists (a section's x is the plan's y + Bt/2).
    SetCurrentLayer("钢筋");
    const FaceMainBars topBars = TopFaceBars(c), bottomBars = BottomFaceBars(c);
    for (const std::vector<double>* xs : {&topBars.cages, &topBars.others})
        for (double x : *xs) AddLinePolyline(XY(5, x - Bt / 2), XY(xm, x - Bt / 2), kPlan, thick);
    for (const std::vector<double>* xs : {&bottomBars.cages, &bottomBars.others})
        for (double x : *xs) AddLinePolyline(XY(L - 5, x - Bt / 2), XY(xm, x - Bt / 2), kPlan, thick);
    run.plan = TPlanStirrupMarks(c, run.stations);
    for (const TPlanMark& m : run.plan.marks)
        AddLinePolyline(XY(m.station->x, -m.b / 2 + ce), XY(m.station->x, m.b / 2 - ce), kPlan, thick);

    // Dimensions: the zones and the length above, the widths with their lists at both ends.
    const double beyond = ZoneChain(run, Bt / 2 + 2 * h);
    DimensionBuilder d;
    DimensionAcross(d, XY(0, Bt / 2), XY(L, Bb / 2), Bt / 2 + 4 * h + beyond, nullptr, kPlan, run.style.DimTextStyle);
    double widthsEnd = L;
    for (int end = 0; end < 2; ++end) {
        const double x = end == 0 ? 0 : L, b = end == 0 ? Bt : Bb, out = end == 0 ? -1 : 1;
        DimensionChain widths(true, x + out * 2 * h, static_cast<int>(out), h, kPlan, run.style.DimTextStyle);
        AddMainBarListChain(widths, XY(x, -b / 2), AcGeVector3d(0, 1, 0), b, ce, end == 0 ? c.top : c.bottom,
                            end == 0 ? r.TopBars : r.BottomBars);
        const double further = widths.Draw();
        // The total 3h beyond the chain: its text stands on the chain's side of its line.
        DimensionAlong(d, XY(x, -b / 2), XY(x, b / 2), x + out * (5 * h + further), nullptr, kPlan,
                       run.style.DimTextStyle);
        if (end == 1) widthsEnd = L + 5 * h + further;
    }

    // Leaders: the full-height marks', then the end-zone marks', from beyond the right end and its
    // widths.
    const double from = widthsEnd + 2 * h;
    for (bool endZone : {false, true}) {
        AcGePoint3d& callout = endZone ? run.endZoneCallout : run.fullCallout;
        callout = XY(from, 0);
        for (const TPlanMark& m : run.plan.marks) {
            if (m.endZone != endZone) continue;
            DrawArrowText(run.style, XY(from, m.anchorY), XY(m.station->x, m.anchorY), "", kPlan);
            callout = XY(from, m.anchorY);
        }
    }
    if (run.plan.full > 0 && run.plan.endZone > 0 && run.endZoneCallout.isEqualTo(run.fullCallout))
        run.endZoneCallout.y -= 2 * h;

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(L / 2, Bt / 2 + 10 * h + beyond), "平面", kPlan);
}
