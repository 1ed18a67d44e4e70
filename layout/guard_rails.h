// The crash barriers (防撞护栏) of the bridge in the layout drawing: in the elevation one line 0.95 m
// above the design profile between the two abutments, in the plan four lines along the route (0.5 m
// inside each deck edge and 0.5 m outside the divider's half on either side), ending along the
// abutment axes.
#pragma once
#include "platform/dao/dao.h"

// The elevation line alone into "Fence_V" (for LM); 1 when drawn and its base point stored.
int DrawGuardRailElevation(CDaoDatabase* db);
// The plan rails alone into "Fence_H" (for PM); 1 when drawn and their base point stored.
int DrawGuardRailPlan(CDaoDatabase* db);
// Both views (the command Fence): the elevation line into "Fence_V", then the plan rails into
// "Fence_H"; 1 when both were drawn and both base points stored. The plan is not drawn when the
// elevation's base point cannot be stored.
int DrawGuardRails(CDaoDatabase* db);
// The command: both views from the open project.
void Fence();
