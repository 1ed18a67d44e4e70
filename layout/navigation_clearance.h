// The navigation clearance frame (通航净空) of a navigable river in the layout elevation: the clear
// width and height above the water level HW with cut upper corners, its two dimensions and an HW
// symbol, from the last row of [水文资料表].
#pragma once
#include "layout/site_rows.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The command: the frame of the open project.
void Navigate();
// Draws the frame into "SeaRouteFrame_V", erased as soon as the hydrology is read (so a project
// whose values are all 0 loses an old frame and gets none). 1 when drawn and stored. Its width is
// dimensioned under it and its height right of it; a dimension that would meet what is drawn round
// the frame (the ground, a support, a girder, their texts) goes over the frame or left of it, then
// inside it, its text moved along its line where that clears it (draw/dimension_text_placement.h).
int DrawNavigationClearance(CDaoDatabase* db, const DrawingParameters& dp);

// The frame's box in the elevation (drawing units, through the elevation origin); false when the
// row holds no frame (its values all 0).
struct ClearanceBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};
bool NavigationClearanceBox(const HydrologyRow& v, ClearanceBox* box);

// Where the text of a water level's symbol stands, its triangle's tip at (f, g) on the level line:
// `along` from the tip, left of a symbol left of the frame and right of any other (the side away
// from the frame, or the symbol's own side under or over it), over the line unless the text's box
// (half a text height a byte long, a text height high) would then fall in the frame, else under the
// line, clear of the symbol's short lines 2w under it.
AcGePoint3d LevelTextBesideFrame(double f, double g, double along, int bytes, double th, double w,
                                 const ClearanceBox* frame);
