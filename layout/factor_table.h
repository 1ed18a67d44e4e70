// The design-factor table (设计要素表): the strip table under the layout elevation showing, column by
// column along the bridge, the stakes, the design and ground elevations, the grades with their
// lengths and vertical curves, and the horizontal-curve elements, over the layout stretch (cut to
// the ground data). Its columns stand under the elevation: a stake s lies at x = s x 100 + SECSX.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// Draws the table of the project into "FactorTable", its bottom edge at the base point's y, and
// stores the base point. 1 when drawn and stored. A project that lacks a table, or has no ground,
// turn-point, span or support rows, draws nothing and keeps the table drawn before.
int DrawFactorTable(CDaoDatabase* db, AcGePoint3d basePoint, const DrawingParameters& dp);
