// Arranging the bridge layout drawing onto its sheet: the layout elevation, its plan and the
// design-factor table stacked in one column at the top left, the pier side views packed in a strip
// to their right; then one sheet or two side by side, guided by the largest accepted
// width-to-height ratio ("MaxRatio") and the proportions of the drawing area, with rows or columns
// spread to fill the sheet where the views leave room.
#pragma once
#include "platform/db/object_id.h"

// The scale settled on; 0 with the message "未获得所需要的主要图形组信息" when the drawing has
// neither an elevation nor a plan.
double ArrangeLayoutSheet(const AcDbObjectIdArray& references);

// The largest accepted ratio from the drawing, the default written when absent. A stored ratio
// that is not positive is not used.
double LayoutMaxRatio();
