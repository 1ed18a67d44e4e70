// The pier and abutment axes in the layout plan: a dash-dot line across the deck at each support's
// stake, skewed like the support; the axis at the bridge centre with the note of its stake; and
// the plan's view title "平面". Placed through the plan frame, so drawn only once the design line
// ("CENTERLINE_H") exists.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_context.h"

// The axes of every half the drawing shows (the whole-plan command runs it).
void DrawLayoutPlanPierNumbers(const DrawingContext& context);
// The axes of db's supports, each into a group of its own ("Abut_%d_H_Number" for the first and the
// last support, "Pier_%d_H_Number" between, by row index; "_L" or "_R" after it for a project that
// holds one of two unlike halves), the centre axis and stake note into "CenterStake_H" and the
// title into "Title_H". 1 when it ran to its end (also when the design line is missing and nothing
// was drawn); 0 when a table cannot be read (a box names it).
int DrawPlanPierNumbers(CDaoDatabase* db, const DrawingParameters& dp);
