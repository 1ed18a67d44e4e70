// The annotations of the layout elevation drawn by LM: at every pier and abutment a dash-dot axis
// from above the design line to below the ground with the support's number in a circle at its
// foot, the span lengths as a row of dimensions above the deck, a leader note with the stake of
// the bridge centre, and the view title "立面".
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "project/general_rows.h"
#include "project/drawing_context.h"

// The marks of the half the element pattern chooses; their groups are the same for either half.
void DrawLayoutElevationMarks(const DrawingContext& context);
// The marks of the project's supports and spans. 1 when drawn, 0 when a table is missing or a
// support has no design or ground elevation (nothing is drawn then).
int DrawPierMarksAndSpans(CDaoDatabase* project, CDaoDatabase* db, const DrawingParameters& dp);

// The y of the span-dimension line: two notes text heights (of the parameters given) over the highest
// support's design elevation (its y in the elevation).
double SpanDimensionLineY(const DrawingParameters& dp, double highestDesignY);
// The top of the span-dimension texts over the supports given; false when one of them has no
// design elevation.
bool SpanDimensionTextTop(const DrawingParameters& dp, CDaoDatabase* db, const std::vector<SubstructureRow>& supports,
                          double* y);
