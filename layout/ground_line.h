// The ground line: the terrain profile along the route in the layout elevation, and the only
// element that asks where the elevation goes. The point picked for the first ground point fixes
// the elevation origin (SECSX, SECSY) every later element is placed by.
#pragma once
#include "platform/dao/dao.h"

// The command: the ground line of the half the element pattern chooses, into "GROUNDLINE_V",
// "GROUNDLINE_L_V" or "GROUNDLINE_R_V".
void GroundLine();
// Draws the ground line of the project into the group. Ground data that do not reach the layout
// stretch are said with the stakes the line must reach and those the table gives; the command then
// offers the site library's ground-line editor instead and draws nothing, the automatic run (which
// asks nothing) draws the line the data give.
void DrawGroundLine(CDaoDatabase* project, CDaoDatabase* db, const char* group);
