// The constant-depth plan of a single box of several cells: the deck and bottom-slab edges, the
// girder ends and bearing lines as for one cell, then the cells of each half, one pass per cell (the
// bottom view right of the route on "桥梁", the top view left of it hidden on "虚线"), then the outer
// web's outer face and the cantilever's break line. The inner webs are spread evenly over the
// bottom slab and, separately, over the top slab; with an odd count the middle cell straddles the
// route and each half draws it from the route outwards.
#include <cmath>

#include "boxgirder/uniform_plan.h"
#include "draw/layers.h"

namespace {

// The faces of one cell in one half, centimetres from the route: near and far web face at mid-span
// and at the support, the haunch lines inside them.
struct CellFaces {
    double nM, fM, nS, fS, nH, fH, nHS, fHS;
};

struct HalfPitches {
    double p, pS, h, hS;     // pitch at mid-span and at the support, half an inner web
    double cav, cavS;        // the haunch width at mid-span and at the support
};

CellFaces FacesOf(const HalfPitches& q, double u) {
    CellFaces f;
    f.nM = u * q.p + q.h;
    f.fM = (u + 1) * q.p - q.h;
    f.nS = u * q.pS + q.hS;
    f.fS = (u + 1) * q.pS - q.hS;
    f.nH = f.nM + q.cav;
    f.fH = f.fM - q.cav;
    f.nHS = f.nS + q.cavS;
    f.fHS = f.fS - q.cavS;
    return f;
}

// One cell's outlines at one end: the web outline XN, QN, QF, XF and the haunch outline YN, RN, RF, YF.
struct CellEnd {
    AcGePoint3d xn, qn, qf, xf;
    AcGePoint3d yn, rn, rf, yf;
};

struct CellLines {
    PlanOffsetLine nearWeb, farWeb, nearHaunch, farHaunch;
};

CellEnd WebEnd(const UniformPlan& p, const PlanEndStakes& e, PlanSide side, const CellFaces& f, const CellLines& l,
               bool middle) {
    CellEnd c;
    const AcGePoint3d kn = p.PlanSkewPoint(e.w, side, f.nM, e.phi), kf = p.PlanSkewPoint(e.w, side, f.fM, e.phi);
    c.xn = p.CutOnPlanOffsetLine(kn, kf, l.nearWeb, kn);
    c.xf = p.CutOnPlanOffsetLine(kn, kf, l.farWeb, kf);
    c.qn = p.PlanSkewPoint(e.d, side, f.nS, e.phi);
    c.qf = p.PlanSkewPoint(e.d, side, f.fS, e.phi);
    // The middle cell is drawn from the route: its near face is in the other half.
    if (middle) c.xn = c.qn = p.RoutePoint(e.d);
    return c;
}

void HaunchEnd(const UniformPlan& p, const PlanEndStakes& e, PlanSide side, const CellFaces& f, const CellLines& l,
               bool middle, double haunchStake, CellEnd* c) {
    const AcGePoint3d ln = p.PlanSkewPoint(e.w, side, f.nH, e.phi), lf = p.PlanSkewPoint(e.w, side, f.fH, e.phi);
    c->yn = p.CutOnPlanOffsetLine(ln, lf, l.nearHaunch, ln);
    c->yf = p.CutOnPlanOffsetLine(ln, lf, l.farHaunch, lf);
    c->rn = p.PlanSkewPoint(haunchStake, side, f.nHS, e.phi);
    c->rf = p.PlanSkewPoint(haunchStake, side, f.fHS, e.phi);
    if (middle) c->yn = c->rn = p.RoutePoint(haunchStake);
}

void DrawPass(const UniformPlan& p, PlanSide side, const CellFaces& f, bool middle) {
    const double w = p.OutlineWidth();
    const PlanEndStakes e0 = PlanStartStakes(p), e1 = PlanEndStakesOf(p);
    const bool top = side == PlanSide::Left;
    CellLines l;
    if (!middle) l.nearWeb = p.AddPlanOffsetLine(e0.w, e1.w, f.nM, side, w);
    l.farWeb = p.AddPlanOffsetLine(e0.w, e1.w, f.fM, side, w);
    CellEnd c0 = WebEnd(p, e0, side, f, l, middle);
    p.Polyline({c0.xn, c0.qn, c0.qf, c0.xf}, w);
    CellEnd c1 = WebEnd(p, e1, side, f, l, middle);
    p.Polyline({c1.xn, c1.qn, c1.qf, c1.xf}, w);
    if (!middle) l.nearHaunch = p.AddPlanOffsetLine(e0.w, e1.w, f.nH, side, w);
    l.farHaunch = p.AddPlanOffsetLine(e0.w, e1.w, f.fH, side, w);
    for (int end = 0; end < 2; ++end) {
        const PlanEndStakes& e = end == 0 ? e0 : e1;
        CellEnd& c = end == 0 ? c0 : c1;
        HaunchEnd(p, e, side, f, l, middle, top ? e.t : e.b, &c);
        p.Polyline({c.yn, c.rn, c.rf, c.yf}, w);
        p.Line(c.yn, c.xn, w);
        p.Line(c.rn, c.qn, w);
        p.Line(c.rf, c.qf, w);
        p.Line(c.yf, c.xf, w);
    }
}

}  // namespace

void DrawUniformMultiCellPlan(const UniformPlan& p) {
    const BoxSectionDims& M = p.M();
    const BoxSectionDims& S = p.S();
    DrawSingleBoxPlanEdges(p);

    const int n = M.BoxNumber, m = S.BoxNumber;
    const bool even = std::fmod(static_cast<double>(n), 2.0) == 0.0;
    const int passes = even ? n / 2 : n / 2 + 1;
    // The support's pitches divide by its own cell count: a support without cells has no cells to
    // draw.
    const bool cells = passes > 0 && m > 0;
    if (passes > 0 && m <= 0)
        p.Refuse("支点断面的箱室数不大于0,箱室未绘制。");
    if (cells) {
        const double cantilevers = 2 * (M.SuspendWidth1 + M.SuspendWidth2 + M.WebPly);
        const double cantileversS = 2 * (S.SuspendWidth1 + S.SuspendWidth2 + S.WebPly);
        const HalfPitches bottom{(M.BottomWidth - 2 * M.WebPly - (n - 1) * M.CenterWebPly) / n + M.CenterWebPly,
                                 (S.BottomWidth - 2 * S.WebPly - (m - 1) * S.CenterWebPly) / m + S.CenterWebPly,
                                 M.CenterWebPly * 0.5,
                                 S.CenterWebPly * 0.5,
                                 M.CavityBotWidth,
                                 S.CavityBotWidth};
        const HalfPitches top{(M.TopWidth - cantilevers - (n - 1) * M.CenterWebPly) / n + M.CenterWebPly,
                              (S.TopWidth - cantileversS - (m - 1) * S.CenterWebPly) / m + S.CenterWebPly,
                              M.CenterWebPly * 0.5,
                              S.CenterWebPly * 0.5,
                              M.CavityTopWidth,
                              S.CavityTopWidth};
        for (PlanSide side : {PlanSide::Right, PlanSide::Left}) {
            SetCurrentLayer(side == PlanSide::Right ? "桥梁" : "虚线");
            const HalfPitches& q = side == PlanSide::Right ? bottom : top;
            for (int k = 0; k < passes; ++k)
                DrawPass(p, side, FacesOf(q, even ? k : k - 0.5), !even && k == 0);
        }
    }
    SetCurrentLayer("虚线");
    const double w = p.OutlineWidth();
    p.AddPlanOffsetLine(p.S0(), p.S1(), M.TopWidth * 0.5 - M.SuspendWidth1 - M.SuspendWidth2, PlanSide::Left, w);
    p.AddPlanOffsetLine(p.S0(), p.S1(), M.TopWidth * 0.5 - M.SuspendWidth1, PlanSide::Left, w);
}
