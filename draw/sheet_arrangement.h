// Arranging the tagged views of a rebar drawing or a general structure drawing onto one sheet at a
// common scale: the main views (elevations, then plans) at the top left, the other views packed
// beside and below them, 10 sheet units apart; separate sheets 45 sheet units apart when one sheet
// of up to 1.5 times the drawing area is not enough. The sheet's top-left corner is the origin.
// A scale r means one sheet unit spans r model units; the references keep their size.
#pragma once
#include "platform/db/object_id.h"

// The scale settled on.
double ArrangeGraphGroups(const AcDbObjectIdArray& references);
// The same for general structure drawings, which need an elevation or a plan: 0 (with the message
// "未获得所需要的主要图形组信息", nothing moved) without them. Shows "多张图纸" before filling
// several sheets.
double ArrangeGeneralSheet(const AcDbObjectIdArray& references);

// The drawing area of one sheet from the drawing, the defaults written when absent. A stored area
// that is not positive is not used.
void SheetDrawingArea(double* width, double* height);
