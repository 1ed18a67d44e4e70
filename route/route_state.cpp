// The one state object of the route and the names the code knows its members by.
#include "route/route_state.h"

#include "route/crossfall.h"

namespace {
RouteState state;
}  // namespace

double& g_LastCrossfall = state.lastCrossfall;

void ResetRouteState() { state = RouteState(); }
