// The water levels SW and LW in the layout elevation: each an inverted triangle on a water line
// with two shorter lines under it and the level written beside, 5 m before (SW) and after (LW)
// the lowest ground point, at the levels of [水文资料表].
#pragma once
#include "platform/dao/dao.h"
#include "layout/navigation_clearance.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The command: both levels about the lowest point of the open project's ground; a level whose
// water line would run into the navigation frame there stands right of the frame instead (left of
// the channel's lowest point stands the bridge's centre stake with its note).
void WaterLine();
// The level's symbol at the x of the anchor, into "WaterLevel_SW_V" or "WaterLevel_LW_V"; 1 when
// drawn and its base point stored. Nothing when both levels are 0.
int DrawWaterLevelSW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp);
int DrawWaterLevelLW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp);

// The x of a level's symbol at f whose water line (6w before the tip to 24w after it, at g) runs
// into the frame: the line then starts a symbol size after the frame's right side. Else f.
double AnchorClearOfFrame(double f, double g, double w, const ClearanceBox* frame);
