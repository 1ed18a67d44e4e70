// The constant-depth plan of several single-cell boxes under one deck. Right of the route (from
// below): each box's bottom slab as an outline closed at its free ends, its webs' inner faces with
// their thickening and the bottom chamfers. Left of it (from above): the deck edge, and hidden, each
// box's webs where they meet the top slab (shifted by the webs' lean), the thickening, the top
// chamfers, the joints between the boxes and the two lines of the outer cantilever. With an even
// count a joint lies on the route; with an odd one the middle box is centred on it and each half
// draws it from the route outwards.
#include <cmath>

#include "boxgirder/uniform_plan.h"
#include "draw/layers.h"

namespace {

// One box in one half, centimetres from the route (negative: across it): its web faces at mid-span
// and at the support, and its chamfer lines.
struct BoxFaces {
    double eW, fW, eWS, fWS, eC, fC, eCS, fCS;
};

struct Placement {
    double e, f, eS, fS;  // near and far bottom edge at mid-span and at the support
};

Placement PlacementOf(const UniformPlan& p, bool even, int i) {
    const BoxSectionDims& M = p.M();
    const BoxSectionDims& S = p.S();
    const double pitch = S.BottomWidth + S.BottomSpace;
    if (even)
        return {M.BottomSpace / 2 + i * pitch, M.BottomSpace / 2 + M.BottomWidth + i * pitch,
                S.BottomSpace / 2 + i * pitch, S.BottomSpace / 2 + S.BottomWidth + i * pitch};
    return {i * pitch - M.BottomWidth / 2, i * pitch + M.BottomWidth / 2, i * pitch - S.BottomWidth / 2,
            i * pitch + S.BottomWidth / 2};
}

// rI and rO: how far the top of a web lies beyond its foot, towards the route for the near web and
// away from it for the far one (0 for the bottom view).
BoxFaces FacesOf(const UniformPlan& p, const Placement& b, PlanSide side, double rI, double rO) {
    const BoxSectionDims& M = p.M();
    const BoxSectionDims& S = p.S();
    const bool top = side == PlanSide::Left;
    const double cM = top ? M.CavityTopWidth : M.CavityBotWidth;
    const double cS = top ? S.CavityTopWidth : S.CavityBotWidth;
    BoxFaces f;
    f.eW = b.e - rI + M.WebPly;
    f.fW = b.f + rO - M.WebPly;
    f.eWS = b.eS - rI + S.WebPly;
    f.fWS = b.fS + rO - S.WebPly;
    f.eC = f.eW + cM;
    f.fC = f.fW - cM;
    f.eCS = f.eWS + cS;
    f.fCS = f.fWS - cS;
    return f;
}

// Two skew points of one end cut with the line through them onto their two offset lines.
void PairCut(const UniformPlan& p, const PlanOffsetLine& nearLine, const PlanOffsetLine& farLine, AcGePoint3d* n,
             AcGePoint3d* f) {
    const AcGePoint3d a = *n, b = *f;
    *n = p.CutOnPlanOffsetLine(a, b, nearLine, a);
    *f = p.CutOnPlanOffsetLine(a, b, farLine, b);
}

void DrawPass(const UniformPlan& p, PlanSide side, const BoxFaces& f, bool middle) {
    const double w = p.OutlineWidth();
    const PlanEndStakes e0 = PlanStartStakes(p), e1 = PlanEndStakesOf(p);
    const bool top = side == PlanSide::Left;
    // The middle box's near lines lie across the route: built for the cuts, not drawn.
    const PlanOffsetLine nearWeb = p.BuildOffsetLine(e0.w, e1.w, f.eW, side);
    if (!middle) p.DrawOffsetLine(nearWeb, w);
    const PlanOffsetLine farWeb = p.AddPlanOffsetLine(e0.w, e1.w, f.fW, side, w);
    AcGePoint3d web[2][4];
    for (int end = 0; end < 2; ++end) {
        const PlanEndStakes& e = end == 0 ? e0 : e1;
        AcGePoint3d* v = web[end];
        v[0] = p.PlanSkewPoint(e.w, side, f.eW, e.phi);
        v[3] = p.PlanSkewPoint(e.w, side, f.fW, e.phi);
        PairCut(p, nearWeb, farWeb, &v[0], &v[3]);
        v[1] = p.PlanSkewPoint(e.d, side, f.eWS, e.phi);
        v[2] = p.PlanSkewPoint(e.d, side, f.fWS, e.phi);
        if (middle) v[0] = v[1] = p.RoutePoint(e.d);
        p.Polyline({v[0], v[1], v[2], v[3]}, w);
    }
    const PlanOffsetLine nearChamfer = p.BuildOffsetLine(e0.w, e1.w, f.eC, side);
    if (!middle) p.DrawOffsetLine(nearChamfer, w);
    const PlanOffsetLine farChamfer = p.AddPlanOffsetLine(e0.w, e1.w, f.fC, side, w);
    for (int end = 0; end < 2; ++end) {
        const PlanEndStakes& e = end == 0 ? e0 : e1;
        const double stake = top ? e.t : e.b;
        AcGePoint3d k[4];
        k[0] = p.PlanSkewPoint(e.w, side, f.eC, e.phi);
        k[3] = p.PlanSkewPoint(e.w, side, f.fC, e.phi);
        PairCut(p, nearChamfer, farChamfer, &k[0], &k[3]);
        k[1] = p.PlanSkewPoint(stake, side, f.eCS, e.phi);
        k[2] = p.PlanSkewPoint(stake, side, f.fCS, e.phi);
        if (middle) k[0] = k[1] = p.RoutePoint(stake);
        p.Polyline({k[0], k[1], k[2], k[3]}, w);
        for (int j = 0; j < 4; ++j) p.Line(k[j], web[end][j], w);
    }
}

// The joint about the axis at y: the strip's edge and the web's outer face beyond the axis, then on
// the near side (only where they stay on the half's side when nearOnlyPositive).
void DrawJoint(const UniformPlan& p, double y, bool nearOnlyPositive) {
    const BoxSectionDims& M = p.M();
    const double w = p.OutlineWidth();
    const double strip = M.ConnectWidth2 * 0.5;
    p.AddPlanOffsetLine(p.S0(), p.S1(), y + strip, PlanSide::Left, w);
    p.AddPlanOffsetLine(p.S0(), p.S1(), y + strip + M.ConnectWidth1, PlanSide::Left, w);
    if (!nearOnlyPositive || y - strip > 0) p.AddPlanOffsetLine(p.S0(), p.S1(), y - strip, PlanSide::Left, w);
    if (!nearOnlyPositive || y - strip - M.ConnectWidth1 > 0)
        p.AddPlanOffsetLine(p.S0(), p.S1(), y - strip - M.ConnectWidth1, PlanSide::Left, w);
}

// Girder-end lines and bearing lines: the half line from the route to the deck edge at a free end,
// the pier axis from the deck edge to the outer web's outer face over a pier.
void DrawEnds(const UniformPlan& p) {
    const BoxSectionDims& M = p.M();
    const double thick = p.OutlineWidth();
    const double deck = M.TopWidth * 0.5, web = M.TopWidth * 0.5 - M.SuspendWidth1 - M.SuspendWidth2;
    const PlanEndStakes e0 = PlanStartStakes(p), e1 = PlanEndStakesOf(p);
    const PlanSpan span = p.Span();
    const bool simple = span == PlanSpan::SimplySupported;
    const bool freeStart = simple || span == PlanSpan::LeftSide;
    const bool freeEnd = simple || span == PlanSpan::RightSide;
    for (const PlanEndStakes* e : {&e0, &e1}) {
        const bool free = e == &e0 ? freeStart : freeEnd;
        const AcGePoint3d l = p.PlanSkewPoint(e->s, PlanSide::Left, deck, e->phi);
        SetCurrentLayer(free ? "桥梁" : "点划线");
        if (free)
            p.Line(p.RoutePoint(e->s), l, thick);
        else
            p.Line(l, p.PlanSkewPoint(e->s, PlanSide::Right, web, e->phi), -1);
    }
    SetCurrentLayer("点划线");
    for (const PlanEndStakes* e : {&e0, &e1}) {
        if (!(e == &e0 ? freeStart : freeEnd)) continue;
        p.Line(p.PlanSkewPoint(e->g, PlanSide::Left, deck, e->phi), p.PlanSkewPoint(e->g, PlanSide::Right, web, e->phi),
               -1);
    }
}

}  // namespace

void DrawUniformMultiBoxPlan(const UniformPlan& p) {
    const BoxSectionDims& M = p.M();
    const double w = p.OutlineWidth();
    const int n = M.BoxNumber, m = n / 2;
    const bool even = std::fmod(static_cast<double>(n), 2.0) == 0.0;
    const int passes = even ? m : m + 1;
    const PlanSpan span = p.Span();
    const bool closeStart = span == PlanSpan::SimplySupported || span == PlanSpan::LeftSide;
    const bool closeEnd = span == PlanSpan::SimplySupported || span == PlanSpan::RightSide;

    SetCurrentLayer("桥梁");
    p.AddPlanOffsetLine(p.S0(), p.S1(), M.TopWidth * 0.5, PlanSide::Left, w);
    for (int i = 0; i < passes; ++i) {
        const Placement b = PlacementOf(p, even, i);
        AcGePoint3d n0 = p.RoutePoint(p.S0()), n1 = p.RoutePoint(p.S1());
        if (even || b.e > 0) {
            const PlanOffsetLine nearEdge = p.AddPlanOffsetLine(p.S0(), p.S1(), b.e, PlanSide::Right, w);
            n0 = nearEdge.points.empty() ? p.PlanSkewPoint(p.S0(), PlanSide::Right, b.e, p.Phi0()) : nearEdge.points.front();
            n1 = nearEdge.points.empty() ? p.PlanSkewPoint(p.S1(), PlanSide::Right, b.e, p.Phi1()) : nearEdge.points.back();
        }
        const PlanOffsetLine farEdge = p.AddPlanOffsetLine(p.S0(), p.S1(), b.f, PlanSide::Right, w);
        const AcGePoint3d f0 =
            farEdge.points.empty() ? p.PlanSkewPoint(p.S0(), PlanSide::Right, b.f, p.Phi0()) : farEdge.points.front();
        const AcGePoint3d f1 =
            farEdge.points.empty() ? p.PlanSkewPoint(p.S1(), PlanSide::Right, b.f, p.Phi1()) : farEdge.points.back();
        if (closeStart) p.Line(n0, f0, w);
        if (closeEnd) p.Line(n1, f1, w);
    }

    DrawEnds(p);

    SetCurrentLayer("桥梁");
    for (int i = 0; i < passes; ++i)
        DrawPass(p, PlanSide::Right, FacesOf(p, PlacementOf(p, even, i), PlanSide::Right, 0, 0), !even && i == 0);

    const double rI = (M.BottomSpace - 2 * M.ConnectWidth1 - M.ConnectWidth2) * 0.5;
    const double rO =
        (M.TopWidth - n * M.BottomWidth - (n - 1) * M.BottomSpace - 2 * (M.SuspendWidth1 + M.SuspendWidth2)) * 0.5;
    const double pitch = p.S().BottomWidth + p.S().BottomSpace;
    SetCurrentLayer("虚线");
    for (int i = 0; i < passes; ++i) {
        DrawPass(p, PlanSide::Left, FacesOf(p, PlacementOf(p, even, i), PlanSide::Left, rI, rO), !even && i == 0);
        if (even) DrawJoint(p, i * pitch, false);
    }
    if (!even)
        for (int i = 0; i < m; ++i) DrawJoint(p, (i + 0.5) * pitch, true);
    p.AddPlanOffsetLine(p.S0(), p.S1(), M.TopWidth * 0.5 - M.SuspendWidth1 - M.SuspendWidth2, PlanSide::Left, w);
    p.AddPlanOffsetLine(p.S0(), p.S1(), M.TopWidth * 0.5 - M.SuspendWidth1, PlanSide::Left, w);
}
