// A column under a cap beam as the plan sees it through the beam (hidden, layer 虚线 set by the
// caller): "圆形" a circle of the width along the bridge, "矩形" a rectangle, "圆端形" two straight
// sides between two half circles; any other shape draws nothing.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// `along` the column's width along the bridge (the plan's y), `across` its width along the beam.
void DrawPlanColumn(AcGePoint3d centre, const CString& shape, double along, double across, const char* group);

// The half plan of a double-column cap beam at the origin: the top face (its width `topWidth`) on the
// left half and the underside (`bottomWidth`) on the right half, each closed at mid-length (layer
// 结构); the centre line and the two column axes 2 h past the top face (点划线); the two columns
// hidden (虚线). Leaves 虚线 current.
void DrawDoubleColumnCapPlanOutline(double length, double topWidth, double bottomWidth, const double axes[2],
                                    const CString& shape, double along, double across, double h, const char* group);
