// What the connections' views share (pile caps and pile hats): the axis through the elevation, the
// mark of the top elevation, and the bottom-elevation label the layout elevation writes beside the
// part's lower corner.
#pragma once
#include "platform/ge/point.h"
#include "substructure/component_drawer.h"

// The axis on 点划线 from 2S under the part's bottom to 2S over its top at E (never scaled).
void DrawConnectionAxis(AcGePoint3d E, double thickness, double S, const char* group);
// The mark of the part's top at apex: its first control elevation, or "H%d" of its first mark number.
void DrawConnectionTopMark(const CSubstructureComponentDrawer& part, AcGePoint3d apex, const char* group);
// The elevation (m) on a short rule to the right of corner, a level mark on the rule, on 标注.
void DrawBottomElevationMark(const DrawingParameters& style, AcGePoint3d corner, double elevation,
                             const char* group);
