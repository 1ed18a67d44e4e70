// The substructure in the layout drawing: every pier and abutment, drawn whole by the pier/abutment
// assembly (substructure/), in the elevation (XGLM, also run by LM) and in the plan (XGPM, also run
// by PM). Here is decided from which project and for which half each support is drawn, where it goes
// in the plan and how it is turned there. The support number handed on is the row's position in
// PierAbutNum order.
#pragma once
#include <span>

#include "layout/half_bridge_calls.h"
#include "project/drawing_parameters.h"

void XGLM();
void XGPM();

// The decision tables (data; tests read them as tables).
std::span<const HalfCallRow> ElevationPierTable();
std::span<const HalfCallRow> PlanPierTable();

// Every support of the database's project in the layout elevation, placed by the elevation origin;
// side as in HalfCall. A table that cannot be read ends it without a word.
void DrawLayoutElevationPiers(CDaoDatabase* database, int side, const DrawingParameters& dp);
// Every support in the layout plan, halfOffset metres (the half's centre) beside the route: one
// assembly loaded for each support in turn. The pier count that tells the last abutment is counted
// again from this database on every call, so a project opened later is not turned by an old count.
// "数据库中没有下构布置信息" when the table cannot be read.
void DrawLayoutPlanPiers(CDaoDatabase* database, int side, double halfOffset, const DrawingParameters& dp);
