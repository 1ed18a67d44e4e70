// The elevation ruler (高程标尺): the vertical scale bar at the left end of the layout elevation, a
// column of equal steps, alternately hatched, with the elevation in metres beside each step and
// "(m)" over the top. Its style, stake, top, bottom and step are kept in the drawing (the record
// RULER_INFO), so that a later Ruler draws the same ruler while the ground data start at the same
// stake. Drawn before any ground line, it puts its bottom at the design elevation of its stake and
// sets the elevation origin's y so that later elements line up with it.
#pragma once
#include <optional>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The command: the range worked out from the ground data and the profile (or the stored ruler),
// drawn into "Scale_V".
void Ruler();
// The command: the stored ruler's style, top, bottom and step edited in the dialog and drawn again.
void EditRuler();

// Draws the ruler at the stake (m) into "Scale_V", which the caller has erased. 1 when drawn and
// grouped; 0 for a range RulerRangeRefusal refuses, or when the group would not take the entities.
int DrawElevationRuler(CDaoDatabase* project, double stake, int style, double top, double bottom, double step,
                       const DrawingParameters& dp);

// The range a project's ruler covers: whole metres, the bottom 5 m and more below the lowest
// ground on a multiple of 5, the top up to 5 m above the highest turn point (96.7 and 123.2 give
// 90 and 125).
struct RulerRange {
    double top = 0;
    double bottom = 0;
};
RulerRange RulerRangeOf(double lowestGround, double highestTurnPoint);

// The label of a step's elevation: a "%lf" text holding ".0" is cut at its point (105, and 92.05
// as 92), any other keeps one decimal (102.5).
CString RulerLabelText(double value);

// Why a ruler cannot be drawn of the range: a step not above 0, a top below the bottom, or more steps
// than kMaxRulerSteps; none where it can.
std::optional<Refusal> RulerRangeRefusal(double top, double bottom, double step);
inline constexpr int kMaxRulerSteps = 1000;
