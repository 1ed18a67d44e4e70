// The variable-depth plan of a single box of several cells: each cell an outline of its own (its
// side faces at the support positions between the end diaphragms, tapering to the mid-span
// positions), a haunch outline inside it cut at the chamfer stations and the lines joining their
// corners; solid below the axis, hidden above. With an even count a centre web stands on the axis,
// with an odd one the centre cell straddles it and each half draws its own half of it.
#include <cmath>

#include "boxgirder/variable_plan.h"
#include "draw/layers.h"

namespace {

AcGePoint3d Mid(AcGePoint3d a, AcGePoint3d b) { return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0); }

// The corners of one cell in one half and of the haunch inside it.
struct CellPlan {
    AcGePoint3d NLS, NLM, NRM, NRS, MR, FRS, FRM, FLM, FLS, ML;
    AcGePoint3d hNL, hNM, hNRM, hNR, hMR, hFR, hFRM, hFLM, hFL, hML;
};

struct Layout {
    double pM, pS, cM, cS, e;
    int K;
};

// s: -1 below the axis, +1 above.
CellPlan PlanCell(const VariablePlan& p, const Layout& lay, int i, int s) {
    const BoxSectionDims& m = p.M();
    const BoxSectionDims& su = p.S();
    const PlanEndMembers& l = p.Left();
    const PlanEndMembers& r = p.Right();
    const double nS = su.CenterWebPly / 2 + (i - lay.e) * lay.pS;
    const double nM = m.CenterWebPly / 2 + (i - lay.e) * lay.pM;
    const double fM = nM + lay.cM;
    // Below, the far faces at the support are laid out inwards from the drawn bottom edge; above,
    // outwards from the centre.
    const double f = s < 0 ? m.BottomWidth / 2 - su.WebPly - (lay.K - 1 - i) * lay.pS : nS + lay.cS;
    const double dl = l.diaphragm, dr = r.diaphragm;
    const double wl = l.diaphragm + l.webChange, wr = r.diaphragm + r.webChange;
    CellPlan c;
    c.NLS = p.XL(dl, s * nS);
    c.NLM = p.XL(wl, s * nM);
    c.NRM = p.XR(wr, s * nM);
    c.NRS = p.XR(dr, s * nS);
    c.FRS = p.XR(dr, s * f);
    c.FRM = p.XR(wr, s * fM);
    c.FLM = p.XL(wl, s * fM);
    c.FLS = p.XL(dl, s * f);
    c.MR = Mid(c.NRS, c.FRS);
    c.ML = Mid(c.FLS, c.NLS);

    const double ch = s < 0 ? m.CavityBotWidth : m.CavityTopWidth;
    const double cl = dl + (s < 0 ? l.cavityBot : l.cavityTop);
    const double cr = dr + (s < 0 ? r.cavityBot : r.cavityTop);
    const double low = -m.BottomWidth / 2, high = m.TopWidth / 2;
    const AcGePoint3d xnl = p.LeftCorner(cl, low, high, c.NLS, c.NLM, c.NLS);
    const AcGePoint3d xfl = p.LeftCorner(cl, low, high, c.FLM, c.FLS, c.FLS);
    const AcGePoint3d xnr = p.RightCorner(cr, low, high, c.NRM, c.NRS, c.NRS);
    const AcGePoint3d xfr = p.RightCorner(cr, low, high, c.FRS, c.FRM, c.FRS);
    // Into the cell: away from the near face, towards the axis from the far one.
    c.hNL = p.AlongLeft(xnl, s * ch);
    c.hNM = p.XL(wl, s * (nM + ch));
    c.hNRM = p.XR(wr, s * (nM + ch));
    c.hNR = p.AlongRight(xnr, s * ch);
    c.hFR = p.AlongRight(xfr, -s * ch);
    c.hFRM = p.XR(wr, s * (fM - ch));
    c.hFLM = p.XL(wl, s * (fM - ch));
    c.hFL = p.AlongLeft(xfl, -s * ch);
    c.hMR = Mid(c.hNR, c.hFR);
    c.hML = Mid(c.hFL, c.hNL);
    return c;
}

void DrawLowerCell(const VariablePlan& p, const CellPlan& c, bool centre) {
    const double w = p.OutlineWidth();
    if (centre) {
        p.Chain({c.MR, c.FRS, c.FRM, c.FLM, c.FLS, c.ML}, w);
        p.Chain({c.hMR, c.hFR, c.hFRM, c.hFLM, c.hFL, c.hML}, w);
    } else {
        p.Closed({c.NLS, c.NLM, c.NRM, c.NRS, c.MR, c.FRS, c.FRM, c.FLM, c.FLS, c.ML}, w);
        p.Closed({c.hNL, c.hNM, c.hNRM, c.hNR, c.hMR, c.hFR, c.hFRM, c.hFLM, c.hFL, c.hML}, w);
        p.Line(c.NLS, c.hNL, w);
        p.Line(c.NLM, c.hNM, w);
        p.Line(c.NRM, c.hNRM, w);
        p.Line(c.NRS, c.hNR, w);
    }
    p.Line(c.FRS, c.hFR, w);
    p.Line(c.FRM, c.hFRM, w);
    p.Line(c.FLM, c.hFLM, w);
    p.Line(c.FLS, c.hFL, w);
}

void DrawUpperCell(const VariablePlan& p, const CellPlan& c, bool centre) {
    if (centre) {
        p.Chain({c.ML, c.FLS, c.FLM, c.FRM, c.FRS, c.MR}, -1);
        p.Chain({c.hML, c.hFL, c.hFLM, c.hFRM, c.hFR, c.hMR}, -1);
    } else {
        p.Closed({c.FLS, c.FLM, c.FRM, c.FRS, c.MR, c.NRS, c.NRM, c.NLM, c.NLS, c.ML}, -1);
        p.Closed({c.hFL, c.hFLM, c.hFRM, c.hFR, c.hMR, c.hNR, c.hNRM, c.hNM, c.hNL, c.hML}, -1);
    }
    p.Line(c.FLS, c.hFL, -1);
    p.Line(c.FLM, c.hFLM, -1);
    p.Line(c.FRM, c.hFRM, -1);
    p.Line(c.FRS, c.hFR, -1);
    if (centre) return;
    p.Line(c.NRS, c.hNR, -1);
    p.Line(c.NRM, c.hNRM, -1);
    p.Line(c.NLM, c.hNM, -1);
    p.Line(c.NLS, c.hNL, -1);
}

}  // namespace

void DrawVariableMultiCellPlan(const VariablePlan& p) {
    const BoxSectionDims& m = p.M();
    const BoxSectionDims& s = p.S();
    AcGePoint3d leftTop, rightTop;
    DrawSingleBoxPlanOutline(p, true, &leftTop, &rightTop);
    p.Axis();
    p.SupportLines(-m.BottomWidth / 2, m.TopWidth / 2, leftTop, rightTop, true);

    const int n = m.BoxNumber;
    const int half = n / 2;
    const bool even = std::fmod(static_cast<double>(n), 2.0) == 0.0;
    Layout lay{};
    lay.e = even ? 0 : 0.5;
    lay.K = even ? half : half + 1;
    // The support's pitch divides by its own cell count: a support without cells has no cells to
    // draw.
    if (lay.K > 0 && s.BoxNumber <= 0) {
        p.Refuse("支点断面的箱室数不大于0,箱室未绘制。");
        lay.K = 0;
    }
    if (lay.K > 0) {
        lay.pM = (m.BottomWidth - 2 * m.WebPly - (n - 1) * m.CenterWebPly) / n + m.CenterWebPly;
        lay.cM = lay.pM - m.CenterWebPly;
        lay.pS = (s.BottomWidth - 2 * s.WebPly - (s.BoxNumber - 1) * s.CenterWebPly) / s.BoxNumber + s.CenterWebPly;
        lay.cS = lay.pS - s.CenterWebPly;
    }
    SetCurrentLayer("桥梁");
    for (int i = 0; i < lay.K; ++i) DrawLowerCell(p, PlanCell(p, lay, i, -1), !even && i == 0);
    SetCurrentLayer("虚线");
    for (int i = 0; i < lay.K; ++i) DrawUpperCell(p, PlanCell(p, lay, i, +1), !even && i == 0);
    p.Along(m.BottomWidth / 2, -1);
    p.Along(m.TopWidth / 2 - m.SuspendWidth1, -1);
    p.Along(m.TopWidth / 2 - m.SuspendWidth1 - m.SuspendWidth2, -1);
}
