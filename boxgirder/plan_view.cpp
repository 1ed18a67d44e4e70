// What both plan forms read of their drawer: the members of each girder end, how the ends are drawn
// and whether the pitches can be drawn.
#include "boxgirder/plan_view.h"

#include "platform/ed/print.h"

void UniformPlanEnds(const BoxPlanView& view, PlanEndMembers* start, PlanEndMembers* end) {
    const BoxGirderSpanData& g = view.Girder;
    *start = {view.Continuous ? g.DiaphragmWidthL : g.DiaphragmWidth,
              view.Continuous ? g.WebChangeSect1 : g.WebChangeSect, g.CavityTopWidth, g.CavityBotWidth};
    *end = {view.Continuous ? g.DiaphragmWidthR : g.DiaphragmWidth,
            view.Continuous ? g.WebChangeSect2 : g.WebChangeSect, g.CavityTopWidth, g.CavityBotWidth};
}

void VariablePlanEnds(const BoxPlanView& view, PlanEndMembers* start, PlanEndMembers* end) {
    const BoxGirderSpanData& g = view.Girder;
    if (!view.Continuous) {
        *start = *end = {g.DiaphragmWidth, g.WebChangeSect, g.CavityTopWidth, g.CavityBotWidth};
        return;
    }
    *start = {g.DiaphragmPlyL, g.WebChangeSect1, g.CavityTopWidth1, g.CavityBotWidth1};
    *end = {g.DiaphragmPlyR, g.WebChangeSect2, g.CavityTopWidth2, g.CavityBotWidth2};
}

PlanSpan PlanSpanOf(const BoxPlanView& view) {
    if (!view.Continuous) return PlanSpan::SimplySupported;
    const CString& position = view.Girder.Position;
    if (position == "左边跨") return PlanSpan::LeftSide;
    if (position == "中跨") return PlanSpan::Middle;
    if (position == "右边跨") return PlanSpan::RightSide;
    return PlanSpan::Other;
}

bool PlanPitchesUsable(const BoxPlanView& view) {
    // Every skew distance divides by the sine or the tangent of the pitch, and the route's offset
    // lines take their side from the sign of the end angles: 0, 180 and beyond turn the plan over.
    for (double pitch : {view.Girder.StartPitch, view.Girder.EndPitch}) {
        if (pitch > 0 && pitch < 180) continue;
        acutPrintf("\n第%d跨箱梁的斜交角%g度不在0到180度之间,平面图未绘制。", view.SpanNumber, pitch);
        return false;
    }
    return true;
}
