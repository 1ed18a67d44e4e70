// The plan elements that show the deck (outline, joints, pier axes) are drawn for every half the
// drawing shows. A bridge of two halves that differ keeps each half in a project of its own: the
// element is drawn from the open project and then, when the drawing shows the whole bridge
// ("全桥"), from the other half's project too. Each drawer tells from the project's section type
// which half or halves that project holds.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_context.h"

// Which parts of the deck a project draws in the plan: the whole deck of a one-piece bridge
// ("整体式"), or its left and right halves.
struct PlanHalves {
    bool whole = false;
    bool left = false;
    bool right = false;
};

// From [一般信息表].TransectType and LeftOrRight and the drawing's half-bridge choice: a one-piece
// bridge draws the whole; a bridge of two like halves ("分离式(左右半桥相同)") both halves; a project
// holding one of two unlike halves that half; a half the drawing does not show is left out.
PlanHalves PlanHalvesOf(const CString& transectType, const CString& leftOrRight, const CString& halfBridge);

// Runs the drawer on the context's project and, for a bridge of two unlike halves drawn whole, on
// the other half's project, opened first when it is not open. A cancelled file choice is said on
// the command line and the other half is not drawn. Nothing is run when [一般信息表] cannot be read
// (said on the command line).
using PlanHalfDrawer = int (*)(CDaoDatabase*, const DrawingParameters&);
void DrawOnEveryHalf(const DrawingContext& context, PlanHalfDrawer drawer);
