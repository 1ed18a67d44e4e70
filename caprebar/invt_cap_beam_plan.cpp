// The inverted-T cap beam's half plan "PM" (origin on the beam's centre line at the left end), split at
// mid-length: the left half seen from above (full width W, the main bars of the left ledge, the stem
// and the right ledge), the right half from below (the bottom width W2, the bottom bars). The columns
// hidden, the axes, a line for every stirrup across its half's width, a leader from beyond the right
// end to every stirrup zone, the zones' dimensions and the widths with their layout texts.
#include <algorithm>
#include <cmath>

#include "caprebar/dimension_chain.h"
#include "caprebar/invt_cap_beam_rebar.h"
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

constexpr const char* kInvtPlan = "PM";

// The stations of each zone (by zone, column and side), in the order they were laid out: a leader
// goes to each.
std::vector<std::vector<double>> InvtZones(const std::vector<StirrupStation>& stations) {
    std::vector<std::vector<double>> zones;
    const StirrupStation* previous = nullptr;
    for (const StirrupStation& s : stations) {
        const bool same = previous && previous->zone == s.zone && previous->index == s.index && previous->side == s.side;
        if (!same) zones.emplace_back();
        zones.back().push_back(s.x);
        previous = &s;
    }
    return zones;
}

}  // namespace

void DrawInvtCapBeamPlan(InvtCapBeamRun& run) {
    const InvtCapBeamLayout& c = run.layout;
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double h = run.h, B1 = r.B1, W = r.W, W2 = r.W2, W1 = r.W1, ce = r.SideCover, xm = B1 / 2;
    const double thick = run.style.ThickLineWidth;
    EraseNamedGroup(kInvtPlan);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋平面基点:", true);

    const double axes[2] = {c.Axis(0), c.Axis(1)};
    DrawDoubleColumnCapPlanOutline(B1, W, W2, axes, r.ColumnShape, r.D, r.E, h, kInvtPlan);

    // The main bars: the three top groups on the left half, the bottom group on the right half.
    SetCurrentLayer("钢筋");
    auto topBars = [&](const MainBarSpacingList& list, double first, double towards) {
        for (int i = 0; i < list.Bars(); ++i) {
            const double y = first + towards * list.Sum(0, i);
            AddLinePolyline(XY(5, y), XY(xm, y), kInvtPlan, thick);
        }
    };
    topBars(c.topLeft, -W / 2 + ce, 1);
    topBars(c.topMiddle, -W / 2 + (W - W1) / 2 + ce, 1);
    topBars(c.topRight, W / 2 - ce, -1);
    // The bottom bars: the cages' and the others (a section's x is the plan's y + W/2).
    std::vector<double> bottom = c.cageX;
    for (const InvtOtherBar& b : InvtBottomOtherBars(c)) bottom.push_back(b.x);
    for (double x : bottom) AddLinePolyline(XY(B1 - 5, x - W / 2), XY(xm, x - W / 2), kInvtPlan, thick);
    auto across = [&](double x) { return (x < xm ? W : W2) / 2 - ce; };
    for (const StirrupStation& s : run.stations) AddLinePolyline(XY(s.x, -across(s.x)), XY(s.x, across(s.x)), kInvtPlan, thick);

    // Dimensions: the zones and the length above, the widths with their layout texts at both ends.
    const std::vector<std::vector<double>> zones = InvtZones(run.stations);
    DimensionChain chain(false, W / 2 + 2 * h, 1, h, kInvtPlan, run.style.DimTextStyle);
    for (const StirrupChainPiece& piece : StirrupChainPieces(run.stations))
        chain.Add(XY(piece.from, across(piece.from)), XY(piece.to, across(piece.to)),
                  piece.spaces > 1 ? SpacingChainText(piece.spaces, piece.pitch) : CString());
    const double beyond = chain.Draw();
    DimensionBuilder d;
    DimensionAcross(d, XY(0, W / 2), XY(B1, W2 / 2), W / 2 + 4 * h + beyond, nullptr, kInvtPlan,
                    run.style.DimTextStyle);
    double widthsEnd = B1;
    // At the left end one text over the width between the covers: the top bars' three lists with the
    // room between them, as the sections chain them, so that it adds up to the width it stands on.
    const double xL = (W - W1) / 2, leftEnd = ce + c.topLeft.Sum(0, c.topLeft.Bars());
    const double stemEnd = xL + ce + c.topMiddle.Sum(0, c.topMiddle.Bars());
    const double rightStart = W - ce - c.topRight.Sum(0, c.topRight.Bars());
    CString topLists;
    auto then = [&](const CString& part) {
        if (part.IsEmpty()) return;
        if (!topLists.IsEmpty()) topLists += "+";
        topLists += part;
    };
    auto room = [](double length) {
        CString text;
        if (std::fabs(length) >= 0.05) text.Format("%g", std::round(length * 10) / 10);
        return text;
    };
    then(SpacingListText(r.TopLeftBars));
    then(room(xL + ce - leftEnd));
    then(SpacingListText(r.TopMiddleBars));
    then(room(rightStart - stemEnd));
    then(SpacingListText(r.TopRightBars));
    for (int end = 0; end < 2; ++end) {
        const double x = end == 0 ? 0 : B1, b = end == 0 ? W : W2, out = end == 0 ? -1 : 1;
        DimensionChain widths(true, x + out * 2 * h, static_cast<int>(out), h, kInvtPlan, run.style.DimTextStyle);
        if (end == 0) {
            widths.Add(XY(x, -b / 2), XY(x, -b / 2 + ce));
            widths.Add(XY(x, -b / 2 + ce), XY(x, b / 2 - ce), topLists);
            widths.Add(XY(x, b / 2 - ce), XY(x, b / 2));
        } else {
            AddMainBarListChain(widths, XY(x, -b / 2), AcGeVector3d(0, 1, 0), b, ce, c.bottom, r.BottomBars);
        }
        const double further = widths.Draw();
        DimensionAlong(d, XY(x, -b / 2), XY(x, b / 2), x + out * (5 * h + further), nullptr, kInvtPlan,
                       run.style.DimTextStyle);
        if (end == 1) widthsEnd = B1 + 5 * h + further;
    }

    // A leader to every zone, from beyond the right end, each at its own height across the bottom.
    SetCurrentLayer("注释");
    const double from = widthsEnd + 2 * h;
    const int n = static_cast<int>(zones.size());
    for (int i = 0; i < n; ++i) {
        const double x = zones[i][zones[i].size() / 2];
        const double y = -across(B1) + (i + 1) * 2 * across(B1) / (n + 1);
        DrawArrowText(run.style, XY(from, y), XY(x, std::clamp(y, -across(x), across(x))), "", kInvtPlan);
    }

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(xm, W / 2 + 10 * h + beyond), "平面", kInvtPlan);
}
