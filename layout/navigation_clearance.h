// The navigation clearance frame (通航净空) of a navigable river in the layout elevation: the clear
// width and height above the water level HW with cut upper corners, its two dimensions and an HW
// symbol, from the last row of [水文资料表].
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the frame of the open project.
void Navigate();
// Draws the frame into "SeaRouteFrame_V", erased as soon as the hydrology is read (so a project
// whose values are all 0 loses an old frame and gets none). 1 when drawn and stored.
int DrawNavigationClearance(CDaoDatabase* db, const DrawingParameters& dp);
