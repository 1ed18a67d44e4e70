// What the route keeps for the rest of the run: the crossfall found last. One object owns it;
// g_LastCrossfall is its member.
#pragma once

struct RouteState {
    double lastCrossfall = 0.02;  // g_LastCrossfall
};

// Gives everything the value it has when the program starts.
void ResetRouteState();
