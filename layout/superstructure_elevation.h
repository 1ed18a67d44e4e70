// The superstructure in the layout elevation: the girders of every span, each span drawn by the
// drawer of its structure type (superstructure/), which names, erases and fills the span's groups,
// places them through the elevation origin and stores their base points. The command follows the
// layout element pattern with a rule of its own for a bridge of two different halves: besides the
// whole bridge it also serves the drawing's two single-half choices, and it hands the drawers the
// side rather than a group suffix.
#pragma once
#include "layout/element_pattern.h"

// The command: every span of the half (or the whole bridge) the choice below names.
void SGLM();

struct SuperstructureTarget {
    bool draw = true;  // false: the half to draw cannot be told and nothing is drawn
    ElementDatabase database = ElementDatabase::Project;
    int side = 0;  // -1 the left half bridge, 0 the whole bridge, +1 the right half bridge
};

// Which project and side SGLM draws, from [一般信息表].TransectType and LeftOrRight, the drawing's
// half-bridge choice and g_DrawProjectHalf. Only a bridge of two different halves draws a half; for
// it, "全桥" draws the half LM chose, "左半桥" and "右半桥" that half, from the project holding it.
SuperstructureTarget ChooseSuperstructureTarget(const CString& transectType, const CString& halfBridge,
                                                const CString& leftOrRight, int drawProjectHalf);

// Draws every span of the database's project into the layout elevation with the side given: the
// i-th row of [上构布置明细表], as the table returns them, is span i whatever its SpanNumber. A span
// whose drawer cannot read its data is left out (the drawer says why) and the next one drawn. A null
// database (the other half's project was not opened) reads nothing and tells the table as missing.
// Then the pedestals of the supports that carry girders of two depths, each support's in a group of
// its own (superstructure/support_pedestals.h).
void DrawLayoutElevationSpans(CDaoDatabase* project, CDaoDatabase* database, int side, const DrawingParameters& dp);
