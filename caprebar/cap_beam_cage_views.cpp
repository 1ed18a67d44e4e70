// One view of a welded cage type ("GuJia_A" … "GuJia_D"), origin at the cage top at the left end,
// titled with its letter.
#include "caprebar/cage_view.h"
#include "caprebar/cap_beam_rebar.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"

void DrawCageView(CapBeamRun& run, const CageType& type) {
    const CapBeamRebarLayout& c = run.layout;
    const CapBeamRebarRecord& r = c.row;
    const double h = run.h, L = r.L, Hc = r.H - r.StepDepth;
    CString ask;
    ask.Format("\n请定位帽梁钢筋骨架%c基点:", type.letter);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, ask, true);
    const std::string name = std::string("GuJia_") + type.letter;
    const char* g = name.c_str();
    EraseNamedGroup(g);

    DrawCageElevation(c.beam, CageViewFrame(c), {type.bent, type.shortBars}, Hc, r.H, h, g,
                      run.cageNumbers[type.letter - 'A'], run.style);
    SetCurrentLayer("标题");
    CString title;
    title.Format("骨架%c", type.letter);
    DrawViewTitle(run.style, XY(L / 2, 10 * h), title, g);
}
