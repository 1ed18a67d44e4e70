// The variable-depth plan of a single box of one cell: below the axis the inner face of the web with
// its thickening towards the end diaphragms, the bottom haunch inside it and the chamfers cut at the
// haunch stations; above the axis the same with the top haunch as hidden lines, and the hidden
// edges of the bottom slab and the cantilever underside.
#include "boxgirder/variable_plan.h"
#include "draw/layers.h"

void DrawVariableSingleCellPlan(const VariablePlan& p) {
    const BoxSectionDims& m = p.M();
    const BoxSectionDims& s = p.S();
    const PlanEndMembers& l = p.Left();
    const PlanEndMembers& r = p.Right();
    AcGePoint3d leftTop, rightTop;
    DrawSingleBoxPlanOutline(p, false, &leftTop, &rightTop);
    p.Axis();
    p.SupportLines(-m.BottomWidth / 2, m.TopWidth / 2, leftTop, rightTop, false);

    const double yS = s.BottomWidth / 2 - s.WebPly;
    const double yM = m.BottomWidth / 2 - m.WebPly;
    const double low = -m.BottomWidth / 2, high = m.TopWidth / 2;

    // Below the axis: web face and bottom haunch.
    const AcGePoint3d a1 = p.XL(l.diaphragm, 0), a2 = p.XL(l.diaphragm, -yS);
    const AcGePoint3d a3 = p.XL(l.diaphragm + l.webChange, -yM), a4 = p.XR(r.diaphragm + r.webChange, -yM);
    const AcGePoint3d a5 = p.XR(r.diaphragm, -yS), a6 = p.XR(r.diaphragm, 0);
    const double cb = m.CavityBotWidth;
    const AcGePoint3d x1 = p.LeftCorner(l.diaphragm + l.cavityBot, low, high, a2, a3, a2);
    const AcGePoint3d x2 = p.RightCorner(r.diaphragm + r.cavityBot, high, low, a4, a5, a5);
    const AcGePoint3d c1 = p.XL(l.diaphragm + l.cavityBot, 0), c2 = p.AlongLeft(x1, cb);
    const AcGePoint3d c3 = p.XL(l.diaphragm + l.webChange, -yM + cb);
    const AcGePoint3d c4 = p.XR(r.diaphragm + r.webChange, -yM + cb);
    const AcGePoint3d c5 = p.AlongRight(x2, cb), c6 = p.XR(r.diaphragm + r.cavityBot, 0);

    const double w = p.OutlineWidth();
    SetCurrentLayer("桥梁");
    p.Open({a1, a2, a3, a4, a5, a6}, w);
    p.Open({c1, c2, c3, c4, c5, c6}, w);
    p.Line(a2, c2, w);
    p.Line(a3, c3, w);
    p.Line(a4, c4, w);
    p.Line(a5, c5, w);

    // Above the axis, hidden: the same web face mirrored and the top haunch.
    const AcGePoint3d u1 = p.XL(l.diaphragm, 0), u2 = p.XL(l.diaphragm, yS);
    const AcGePoint3d u3 = p.XL(l.diaphragm + l.webChange, yM), u4 = p.XR(r.diaphragm + r.webChange, yM);
    const AcGePoint3d u5 = p.XR(r.diaphragm, yS), u6 = p.XR(r.diaphragm, 0);
    const double ct = m.CavityTopWidth;
    const AcGePoint3d x3 = p.LeftCorner(l.diaphragm + l.cavityTop, low, high, u2, u3, u2);
    const AcGePoint3d x4 = p.RightCorner(r.diaphragm + r.cavityTop, high, low, u4, u5, u5);
    const AcGePoint3d e1 = p.XL(l.diaphragm + l.cavityTop, 0), e2 = p.AlongLeft(x3, -ct);
    const AcGePoint3d e3 = p.XL(l.diaphragm + l.webChange, yM - ct);
    const AcGePoint3d e4 = p.XR(r.diaphragm + r.webChange, yM - ct);
    const AcGePoint3d e5 = p.AlongRight(x4, -ct), e6 = p.XR(r.diaphragm + r.cavityTop, 0);

    SetCurrentLayer("虚线");
    p.Open({u1, u2, u3, u4, u5, u6}, -1);
    p.Open({e1, e2, e3, e4, e5, e6}, -1);
    p.Line(u2, e2, -1);
    p.Line(u3, e3, -1);
    p.Line(u4, e4, -1);
    p.Line(u5, e5, -1);
    p.Along(m.BottomWidth / 2, -1);
    p.Along(m.TopWidth / 2 - m.SuspendWidth1, -1);
    p.Along(m.TopWidth / 2 - m.SuspendWidth1 - m.SuspendWidth2, -1);
}
