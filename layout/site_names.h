// The site names of the layout elevation: at each end of the bridge an arrow with the name of the
// place the road comes from (backward site) and goes to (forward site), 20 m beyond the abutment
// and 2 m above the design elevation there.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: the names of the open project.
void SiteName();
// Draws both names into "BackwardSite_V" and "ForwardSite_V"; 1 when both were drawn and stored.
int DrawSiteNames(CDaoDatabase* db, const DrawingParameters& dp);
