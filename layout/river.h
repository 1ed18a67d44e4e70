// The river under the bridge in the layout plan: a line along the flow through the route point of
// each of its four banks (top and toe of either bank, picked on the elevation's ground line), slope
// ticks at the two bank tops, and an arrow with "流向" pointing downstream. Its sizes follow the
// drawing scale: one symbol size (SymbolScale) is a millimetre on paper.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the river of the open project.
void River();
// Asks for the four bank points (each snapped to an end point of the ground line) and the angle
// from the route's forward direction to the flow, then draws into "River_H" and stores its base
// point; 1 when all of that was done. A cancel at any request ends it with 0, nothing changed; a
// bank off the route is said and changes nothing either.
int DrawRiverPlan(CDaoDatabase* db, const DrawingParameters& dp);
