// The control-elevation table ("控制点高程表", group "PA_Elevation_Table") of a general drawing that
// stands for several piers: one row per chosen pier, one column per control point of its parts,
// titled "H%d(m)" as the general elevation labels the points when it shows no elevations.
#pragma once
#include <vector>
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// Nothing for fewer than two piers, or when a pier does not load or has another number of control
// points than the first (the piers are then not of one kind).
void DrawPierElevationTable(CDaoDatabase* db, const std::vector<int>& piers, const DrawingParameters& dp);
