// The one state object of the box-girder rebar drawings.
#include "boxrebar/boxrebar_state.h"

namespace {
BoxRebarState state;
}  // namespace

BoxRebarState& g_BoxRebarState = state;

void ResetBoxRebarState() { state = BoxRebarState(); }
