// The deck in the layout plan: its edges as curves beside the route over the layout stretch, their
// ends cut along the two abutments' axes. A one-piece deck ("整体式") has a left and a right edge;
// each half of a bridge of two halves an outer and an inner one, the route running in the middle
// of the divider. Placed entirely by the plan frame: no base point is stored.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the outline of every half the drawing shows.
void OutLine();
// The edges of the parts of the deck db holds, into "OutLine_H", "OutLine_H_L" and "OutLine_H_R".
// 1 when drawn; 0 when a table cannot be read or an edge cannot be made (said).
int DrawPlanOutline(CDaoDatabase* db, const DrawingParameters& dp);
