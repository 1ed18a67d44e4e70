// A column under a cap beam as the plan sees it through the beam (hidden, layer 虚线 set by the
// caller): "圆形" a circle of the width along the bridge, "矩形" a rectangle, "圆端形" two straight
// sides between two half circles; any other shape draws nothing.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// `along` the column's width along the bridge (the plan's y), `across` its width along the beam.
void DrawPlanColumn(AcGePoint3d centre, const CString& shape, double along, double across, const char* group);
