// The layers reset from the top: the menu window goes while the projects it shows are still open.
#include "app/application_state.h"

#include "boxrebar/boxrebar_state.h"
#include "draw/draw_state.h"
#include "drafting/drafting_state.h"
#include "frame/frame_state.h"
#include "layout/layout_state.h"
#include "rebar/rebar_state.h"
#include "rebartools/rebartools_state.h"
#include "route/route_state.h"
#include "project/project_state.h"
#include "rebarsheet/subrebar_state.h"
#include "substructure/substructure_state.h"
#include "superstructure/superstructure_state.h"
#include "tendons/tendons_state.h"

void ResetApplicationState() {
    ResetTendonsState();
    ResetSubrebarState();
    ResetRebarToolsState();
    ResetBoxRebarState();
    ResetLayoutState();
    ResetSuperstructureState();
    ResetSubstructureState();
    ResetFrameState();
    ResetDraftingState();
    ResetRouteState();
    ResetRebarState();
    ResetDrawState();
    ResetProjectState();
}
