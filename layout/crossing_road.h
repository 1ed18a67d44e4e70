// The road the bridge crosses (被交道路): in the plan its two edge lines across the route and a
// leader with its stake, in the elevation the same stake on a leader from the ground. The sizes
// follow the drawing scale, not the road: one overall scale (TotalScale) is a centimetre on paper.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the crossing road of the open project.
void CrossWay();
// Draws the last row of [被交道路信息表] into "Crossway_H" (plan) and "Crossway_V" (elevation) and
// stores both base points; 1 when all of that was done. Every stake is placed on the route before
// anything is erased; a road off the ground line is drawn in the plan only (0, said).
int DrawCrossingRoad(CDaoDatabase* db, const DrawingParameters& dp);
