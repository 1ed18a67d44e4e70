// The four kinds' general plans: the plan of boxgirder/ with the kind's girder and section records.
#include "superstructure/box_girder_kinds.h"

// Built anew for each plan, so drawing starts from the drawer's present PlanBasePoint.
BoxPlanView CBoxKindDrawer::PlanView(bool continuous) const {
    BoxPlanView view;
    view.TransectType = TransectType;
    view.MidSpanSection = MidSpanSection;
    view.SupportSection = SupportSection;
    // The drawer itself is handed over as the girder, so it must stay assignable to view.Girder.
    view.Girder = *this;
    view.Continuous = continuous;
    view.SpanNumber = SpanNumber;
    view.Project = Project;
    view.Parameters = Parameters;
    view.PlanBasePoint = PlanBasePoint;
    return view;
}

bool CBoxKindDrawer::DrawUniformPlan(const char* group, AcGePoint3d basePoint, bool continuous) {
    BoxPlanView view = PlanView(continuous);
    const bool drawn = DrawUniformBoxPlan(view, group, basePoint);
    // The plan works on the local view, so the base point it leaves there is carried back, whether
    // or not the drawing succeeded.
    PlanBasePoint = view.PlanBasePoint;
    return drawn;
}

bool CBoxKindDrawer::DrawVariablePlan(const char* group, AcGePoint3d basePoint, bool continuous) {
    BoxPlanView view = PlanView(continuous);
    const bool drawn = DrawVariableBoxPlan(view, group, basePoint);
    PlanBasePoint = view.PlanBasePoint;
    return drawn;
}

bool CBoxKindDrawer::DrawGeneralPlan(const char* group, AcGePoint3d basePoint) {
    // steps_ must be set by now: variablePlan picks the plan, and continuous goes to either one.
    if (steps_.variablePlan) return DrawVariablePlan(group, basePoint, steps_.continuous);
    return DrawUniformPlan(group, basePoint, steps_.continuous);
}
