// The cone slopes (锥坡) in the layout elevation: at each end of the bridge the cone around the
// abutment as a fan of slope lines from its top down to the ground line, and the embankment behind
// it as slope-indication lines between the design line and the ground line. They are drawn against
// the ground line and the design line already in the drawing.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the cones of the half the element pattern chooses, into "PRICK_V", "PRICK_L_V" or
// "PRICK_R_V".
void PrickLm();
// Draws both ends from [锥坡信息表] into the group, against that half's ground line; an end whose
// cone the ground data cannot give (ConeEndOnGround) is left out, said, as the plan leaves it out. 1
// when drawn; 0 when the project lacks the cone or support data, the design elevations, or the
// drawing lacks the ground line or the design line, the old drawing of the group then kept.
int DrawLayoutConeSlopeElevation(CDaoDatabase* db, const char* group, const DrawingParameters& dp);
