// The constant-depth plan of a single box of one cell. Left of the route (from above): the deck edge,
// and hidden, the web's inner face with its thickening towards the end diaphragm, the top haunch,
// the web's outer face at the cantilever root and the break line of the cantilever underside. Right
// of it (from below): the bottom-slab edge, the web's inner face with its thickening and the bottom
// haunch. Across: the girder ends and the bearing lines.
#include "boxgirder/uniform_plan.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"

namespace {

using EndStakes = PlanEndStakes;

// Where the parallel to the web's thickening through the haunch line's end meets the skew line at
// the haunch's end; a thickening along that skew line (no web change) never meets it, and the
// chamfer shrinks to the thickening's end.
AcGePoint3d HaunchCorner(AcGePoint3d skew, AcGePoint3d route, AcGePoint3d haunchEnd, AcGeVector3d thickening) {
    const AcGePoint3d along(haunchEnd.x + thickening.x, haunchEnd.y + thickening.y, 0);
    AcGePoint3d corner;
    return IntersectLines(skew, route, haunchEnd, along, &corner) ? corner : along;
}

// One half's web face at one end: from the mid-span face x (cut onto the web line) along the
// thickening to the support face q on the diaphragm face, then along it to the route at d.
struct WebEnd {
    AcGePoint3d x, q, d;
};

WebEnd WebEndOf(const UniformPlan& p, const EndStakes& e, PlanSide side, double webMid, double webSupport,
                const PlanOffsetLine& webLine) {
    const AcGePoint3d kw = p.PlanSkewPoint(e.w, side, webMid, e.phi);
    return {p.CutOnPlanOffsetLine(kw, p.RoutePoint(e.w), webLine, kw), p.PlanSkewPoint(e.d, side, webSupport, e.phi),
            p.RoutePoint(e.d)};
}

// The haunch beside it: from its line's end x (cut onto the haunch line) along the thickening to the
// corner c on the skew line at the haunch's end, then along that to the route at h.
struct HaunchEnd {
    AcGePoint3d x, c, h;
};

HaunchEnd HaunchEndOf(const UniformPlan& p, const EndStakes& e, PlanSide side, double haunch, double stake,
                      double webSupport, const PlanOffsetLine& haunchLine, const WebEnd& web) {
    const AcGePoint3d kh = p.PlanSkewPoint(e.w, side, haunch, e.phi);
    HaunchEnd h;
    h.x = p.CutOnPlanOffsetLine(kh, p.RoutePoint(e.w), haunchLine, kh);
    h.h = p.RoutePoint(stake);
    h.c = HaunchCorner(p.PlanSkewPoint(stake, side, webSupport, e.phi), h.h, h.x, web.q - web.x);
    return h;
}

// The web face and haunch of one half: the web line and its two end polylines, the haunch line and
// its two, then the lines joining them at the start and at the end.
void DrawHalf(const UniformPlan& p, const EndStakes& e0, const EndStakes& e1, PlanSide side, double webMid,
              double webSupport, double haunch, bool top) {
    const double w = p.OutlineWidth();
    const PlanOffsetLine webLine = p.AddPlanOffsetLine(e0.w, e1.w, webMid, side, w);
    const WebEnd w0 = WebEndOf(p, e0, side, webMid, webSupport, webLine);
    p.Polyline({w0.x, w0.q, w0.d}, w);
    const WebEnd w1 = WebEndOf(p, e1, side, webMid, webSupport, webLine);
    p.Polyline({w1.x, w1.q, w1.d}, w);
    const PlanOffsetLine haunchLine = p.AddPlanOffsetLine(e0.w, e1.w, haunch, side, w);
    const HaunchEnd h0 = HaunchEndOf(p, e0, side, haunch, top ? e0.t : e0.b, webSupport, haunchLine, w0);
    p.Polyline({h0.x, h0.c, h0.h}, w);
    const HaunchEnd h1 = HaunchEndOf(p, e1, side, haunch, top ? e1.t : e1.b, webSupport, haunchLine, w1);
    p.Polyline({h1.x, h1.c, h1.h}, w);
    p.Line(w0.x, h0.x, w);
    p.Line(w0.q, h0.c, w);
    p.Line(w1.x, h1.x, w);
    p.Line(w1.q, h1.c, w);
}

}  // namespace

void DrawUniformSingleCellPlan(const UniformPlan& p) {
    const BoxSectionDims& m = p.M();
    const BoxSectionDims& s = p.S();
    const double w = p.OutlineWidth();
    const EndStakes e0 = PlanStartStakes(p), e1 = PlanEndStakesOf(p);

    const double eT = m.TopWidth * 0.5;
    const double rT = eT - m.SuspendWidth1;
    const double oT = rT - m.SuspendWidth2;
    const double vM = oT - m.WebPly, vS = oT - s.WebPly;
    const double tM = vM - m.CavityTopWidth;
    const double eB = m.BottomWidth * 0.5;
    const double wM = eB - m.WebPly, wS = eB - s.WebPly;
    const double hM = wM - m.CavityBotWidth;

    DrawSingleBoxPlanEdges(p);

    SetCurrentLayer("桥梁");
    DrawHalf(p, e0, e1, PlanSide::Right, wM, wS, hM, false);
    SetCurrentLayer("虚线");
    DrawHalf(p, e0, e1, PlanSide::Left, vM, vS, tM, true);
    p.AddPlanOffsetLine(p.S0(), p.S1(), oT, PlanSide::Left, w);
    p.AddPlanOffsetLine(p.S0(), p.S1(), rT, PlanSide::Left, w);
}
